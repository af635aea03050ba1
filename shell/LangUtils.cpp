#include "shell/LangUtils.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "shell/Interaktie.h"
#include "shell/ProgrammaMap.h"
#include "shell/Sqlite.h"

namespace orvan {

// Besides the language number, this is the result column Vertaal reads, because column 0 holds the
// key.
std::uint8_t HuidigeTaal = 1;

namespace {

// The language names as the program knows them, in language-number order, and the primary
// language identifiers of the system locale that select them.
constexpr const char* TaalNamen[AantalTalen] = {"Nederlands", "English", "Français", "Deutsch"};
// These are the primary identifiers SysteemTaal returns, in the same order as TaalNamen.
constexpr int TaalIdentifiers[AantalTalen] = {19, 9, 12, 7};
constexpr const char* TaalKodes[AantalTalen] = {"NL", "EN", "FR", "DU"};

TSqliteDb stringsDb;
TSqliteStmt zoekStmt;
// The one look-up statement is bound, stepped and reset per text: one thread at a time (a pass
// over many records calculates on several threads, and a failing chart asks for its message).
std::mutex zoekSlot;
TSqliteDb langIdDb;
std::string helpBestand;

// ok is false when the query cannot be prepared or the stepping ends in an error rather than
// SQLITE_DONE.
std::vector<std::string> LeesTaalNamen(bool& ok) {
  std::vector<std::string> namen;
  TSqliteStmt stmt;
  std::string fout;
  ok = stmt.Bereid(langIdDb, "select LangName from LangID order by rowid", fout);
  if (!ok) return namen;
  int rc;
  while ((rc = sqlite3_step(stmt.Handle())) == SQLITE_ROW) {
    const unsigned char* tekst = sqlite3_column_text(stmt.Handle(), 0);
    namen.emplace_back(tekst ? reinterpret_cast<const char*>(tekst) : "");
  }
  ok = rc == SQLITE_DONE;
  return namen;
}

// Returns false for its caller to return, because Beeindig may come back, for example in a test
// fake.
bool StartFout(const std::string& tekst) {
  Meldingen().Melding("", tekst, "");
  SluitTaalTabel();
  Toepassing().Beeindig(1);
  return false;
}

}  // namespace

std::string Vertaal(std::string_view sleutel) {
  std::unique_lock<std::mutex> slot(zoekSlot);
  sqlite3_stmt* stmt = zoekStmt.Handle();
  // The statement exists only between StartTaalTabel and SluitTaalTabel.
  if (!stmt) return "???" + std::string(sleutel);
  sqlite3_reset(stmt);
  // SQLITE_TRANSIENT makes SQLite copy the key, since the view need not stay alive or be
  // null-terminated.
  sqlite3_bind_text(stmt, 1, sleutel.data(), static_cast<int>(sleutel.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) return "???" + std::string(sleutel);
  std::string tekst;
  bool gelezen = false;
  // For language 2 the text is read from column 2. A missing column or a NULL there leads to the
  // error message below.
  if (rc == SQLITE_ROW && HuidigeTaal < sqlite3_column_count(stmt) &&
      sqlite3_column_type(stmt, HuidigeTaal) != SQLITE_NULL) {
    const unsigned char* veld = sqlite3_column_text(stmt, HuidigeTaal);
    if (veld) {
      tekst = reinterpret_cast<const char*>(veld);
      gelezen = true;
    }
  }
  sqlite3_reset(stmt);
  // The lock is released before the message, so that a message implementation that itself
  // translates does not deadlock on this non-recursive mutex.
  slot.unlock();
  if (!gelezen)
    Meldingen().Melding("", "Error reading string: " + std::string(sleutel) +
                                " - Install the program again.", "");
  return tekst;
}

bool KiesTaal(int n) {
  bool ok = false;
  const std::vector<std::string> namen = LeesTaalNamen(ok);
  if (!ok || namen.empty()) {
    Meldingen().Melding("", "Translation text strings not found.", "");
    return false;
  }
  // A number outside the languages that LangID lists falls back to 1; for example 7 with four
  // names gives 1.
  HuidigeTaal = static_cast<std::uint8_t>(n >= 1 && n <= static_cast<int>(namen.size()) ? n : 1);
  // Rebuilds the help file name from the current one for the new language. It does nothing when no
  // help file has been set.
  ZetHelpBestand(helpBestand);
  return true;
}

std::string TaalNaam(int n) {
  bool ok = false;
  const std::vector<std::string> namen = LeesTaalNamen(ok);
  if (!ok || n < 1 || n > static_cast<int>(namen.size())) return "English";
  return namen[n - 1];
}

std::string TaalKode(std::string anders) {
  if (HuidigeTaal >= 1 && HuidigeTaal <= AantalTalen) return TaalKodes[HuidigeTaal - 1];
  return anders;
}

void ZetHelpBestand(const std::string& bestandsnaam) {
  if (bestandsnaam.empty()) return;
  // When there is no '/', npos + 1 wraps to 0 and the whole name is kept. The base is then cut at
  // the first '.' and the first '-', so "orvan-English.chm" gives "orvan".
  std::string basis = bestandsnaam.substr(bestandsnaam.find_last_of('/') + 1);
  basis = basis.substr(0, basis.find('.'));
  basis = basis.substr(0, basis.find('-'));
  helpBestand = ProgrammaMap() + basis + "-" + TaalNaam(HuidigeTaal) + ".chm";
}

const std::string& HelpBestand() { return helpBestand; }

TSysteemTaal SysteemTaal() {
  std::string locale;
  for (const char* naam : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* waarde = std::getenv(naam);
    if (waarde && *waarde) {
      locale = waarde;
      break;
    }
  }
  // For "nl_BE.UTF-8" the language is "nl" and the region is "BE". When no variable is set, the
  // language is empty and maps to 9.
  const std::string::size_type eindTaal = locale.find_first_of("_.@");
  std::string taal = locale.substr(0, eindTaal);
  for (char& c : taal) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string gebied;
  if (eindTaal != std::string::npos && locale[eindTaal] == '_')
    gebied = locale.substr(eindTaal + 1, locale.find_first_of(".@", eindTaal) - eindTaal - 1);

  TSysteemTaal resultaat;
  if (taal == "nl") resultaat.primair = 19;
  else if (taal == "fr") resultaat.primair = 12;
  else if (taal == "de") resultaat.primair = 7;
  else resultaat.primair = 9;
  // Only "en" with region exactly "US" gives sub-language 1.
  resultaat.sub = (taal == "en" && gebied == "US") ? 1 : 0;
  return resultaat;
}

bool StartTaalTabel() {
  // Closing first lets a repeated start reopen the tables cleanly.
  SluitTaalTabel();
  std::string fout;
  const std::string stringsPad = ProgrammaMap() + "strings.db";
  if (!stringsDb.OpenLeesbaar(stringsPad, fout) ||
      !zoekStmt.Bereid(stringsDb, "select * from strings where identifier = ?1", fout))
    return StartFout("Cannot open the language table \"" + stringsPad + "\": " + fout);
  const std::string langIdPad = ProgrammaMap() + "LangID";
  if (!langIdDb.OpenLeesbaar(langIdPad, fout))
    return StartFout("Cannot open the language list \"" + langIdPad + "\": " + fout);

  const int identifier = SysteemTaal().primair;
  const char* gekozen = "English";
  // The locale identifier is turned into the program's name for the language, defaulting to
  // "English".
  for (int i = 0; i < AantalTalen; ++i)
    if (TaalIdentifiers[i] == identifier) gekozen = TaalNamen[i];
  bool ok = false;
  const std::vector<std::string> namen = LeesTaalNamen(ok);
  if (!ok) return StartFout("Translation text strings not found.");
  int nummer = 0;
  // The 1-based position of that name in LangID. When the name is absent, 0 stays, and KiesTaal
  // turns it into 1.
  for (std::size_t i = 0; i < namen.size() && nummer == 0; ++i)
    if (namen[i] == gekozen) nummer = static_cast<int>(i) + 1;
  // KiesTaal has already shown its message but neither closes the tables nor ends the program, so
  // both happen here.
  if (!KiesTaal(nummer)) {
    SluitTaalTabel();
    Toepassing().Beeindig(1);
    return false;
  }
  return true;
}

void SluitTaalTabel() {
  // The statement is dropped before the database it belongs to is closed.
  zoekStmt.Wis();
  stringsDb.Sluit();
  langIdDb.Sluit();
}

std::string VulIn(const std::string& tekst, const std::string& waarde) {
  const auto p = tekst.find("%s");
  // Only the first "%s" is replaced, and the inserted value is not scanned again; for example
  // "Open %s?" with "x" gives "Open x?".
  return p == std::string::npos ? tekst : tekst.substr(0, p) + waarde + tekst.substr(p + 2);
}

}  // namespace orvan
