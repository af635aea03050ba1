// The AAF import: the file is read line by line, each record is gathered in memory and stored with
// one insert when it is complete. The inserts go through a connection of their own on natal.db
// with event.db attached, so that a natal record and its events share the write transaction;
// transactions are committed every fraction of a second (and before the import returns), so that
// a large file is not held up by one disk flush per record. The tables of the data module are
// re-read at the end.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "database/DbVerbinding.h"
#include "database/HorVelden.h"
#include "database/Q4ImportExport.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "time_place/Cp1252.h"
#include "time_place/NaamBew.h"
#include "time_place/PltsTijdRec.h"

namespace orvan {

namespace {

using TKlok = std::chrono::steady_clock;
inline constexpr auto BevestigNa = std::chrono::milliseconds(250);
inline constexpr auto MeldNa = std::chrono::milliseconds(100);

// Whether `s` is valid UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int n = 0;
    char32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) n = 1, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 2, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 3, cp = c & 0x07;
    else return false;
    if (i + static_cast<std::size_t>(n) >= s.size()) return false;
    for (int k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += static_cast<std::size_t>(n) + 1;
  }
  return true;
}

// One line of the file as UTF-8 without its line end, leading blanks, control characters.
std::string RegelTekst(std::string_view ruw) {
  std::string s;
  s.reserve(ruw.size());
  for (char c : ruw)
    if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') s += c;
  std::size_t begin = 0;
  while (begin < s.size() && (s[begin] == ' ' || s[begin] == '\t')) ++begin;
  s.erase(0, begin);
  return IsUtf8(s) ? s : Cp1252NaarUtf8(s);
}

bool BegintMet(const std::string& regel, std::string_view tag) {
  if (regel.size() < tag.size()) return false;
  for (std::size_t i = 0; i < tag.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(regel[i])) != tag[i]) return false;
  return true;
}

// The next field of a record line: the text up to the next comma (which is consumed) without the
// blanks around it; the last field is the whole remaining text.
std::string NeemVeld(std::string_view& rest, bool laatste = false) {
  std::string_view veld = rest;
  if (!laatste) {
    const auto komma = rest.find(',');
    if (komma == std::string_view::npos) {
      rest = {};
    } else {
      veld = rest.substr(0, komma);
      rest.remove_prefix(komma + 1);
    }
  } else {
    rest = {};
  }
  return Snoei(std::string(veld));
}

// An integer from the front of `tekst`: everything before the first digit (or "-" before a digit)
// is skipped, the number is taken off; 0 when no digit is left. Magnitudes are capped far beyond
// any field's range, so that the table refuses them instead of an overflow.
std::int64_t NeemGetal(std::string& tekst) {
  std::size_t i = 0;
  while (i < tekst.size()) {
    const char c = tekst[i];
    if (c >= '0' && c <= '9') break;
    if (c == '-' && i + 1 < tekst.size() && tekst[i + 1] >= '0' && tekst[i + 1] <= '9') break;
    ++i;
  }
  if (i >= tekst.size()) {
    tekst.clear();
    return 0;
  }
  const bool negatief = tekst[i] == '-';
  if (negatief) ++i;
  std::int64_t w = 0;
  while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9') {
    if (w < 1'000'000'000'000LL) w = w * 10 + (tekst[i] - '0');
    ++i;
  }
  tekst.erase(0, i);
  return negatief ? -w : w;
}

bool BevatLetter(const std::string& s, char groot) {
  const char klein = static_cast<char>(std::tolower(static_cast<unsigned char>(groot)));
  return s.find(groot) != std::string::npos || s.find(klein) != std::string::npos;
}

// The record being read.
struct TLopendRecord {
  bool actief = false;
  bool moment = false;
  std::vector<TVeldWaarde> waarden;
  std::vector<std::string> commentaar;
  std::vector<std::string> letterlijk;
};

class TAafLezer {
 public:
  TAafLezer(TPelqTabel& geb, TPelqTabel& mom, TImportLog& log, TImportUitslag& uitslag, TAafWijze wijze)
      : geb_(geb), mom_(mom), log_(log), u_(uitslag), wijze_(wijze) {}

  bool Open(std::string& fout);
  // Handles one line (already without leading blanks); false with the reason when it cannot.
  bool Regel(const std::string& regel, std::string& fout);
  // Finishes the record being read at the end of the file.
  bool Laatste(std::string& fout) { return Voltooi(fout); }
  bool Bevestig(std::string& fout);
  void Staak() { lopend_.actief = false; }
  // Drops every record not yet committed.
  void DraaiTerug() {
    transaktie_.reset();
    geboortesInBlok_ = momentenInBlok_ = 0;
  }

 private:
  bool Begin(bool moment, std::string_view velden, std::string& fout);
  bool Zet(int veld, const TVeldWaarde& w, std::string& fout);
  bool B93(std::string_view velden, std::string& fout);
  bool Voltooi(std::string& fout);
  const std::vector<TVeldDef>& Velden() const {
    return lopend_.moment ? mom_.Velden() : geb_.Velden();
  }

  TPelqTabel& geb_;
  TPelqTabel& mom_;
  TImportLog& log_;
  TImportUitslag& u_;
  TAafWijze wijze_;
  TDbVerbinding db_;
  TDbOpdracht geboorte_, moment_;
  std::unique_ptr<TDbTransaktie> transaktie_;
  TKlok::time_point transaktieBegin_;
  TLopendRecord lopend_;
  std::int64_t laatsteGeboorte_ = -1;
  bool inCommentaar_ = false;
  bool slaSubOver_ = false;
  int geboortesInBlok_ = 0;   // stored in the transaction not yet committed
  int momentenInBlok_ = 0;
};

std::string InsertSql(const std::string& schema, const TPelqTabel& t) {
  std::string kolommen, plaatsen;
  for (int i = 1; i <= t.LaatsteVastVeld; ++i) {
    kolommen += (i > 1 ? ", " : "") + CiteerNaam(t.Veld(i).naam);
    plaatsen += i > 1 ? ", ?" : "?";
  }
  return "insert into " + schema + "." + CiteerNaam(t.TabelNaam()) + " (" + kolommen + ") values (" + plaatsen + ")";
}

bool TAafLezer::Open(std::string& fout) {
  if (wijze_ == TAafWijze::Proef) return true;
  if (!db_.Open(geb_.Pad(), false, false, fout)) return false;
  TDbOpdracht koppel;
  if (!koppel.Bereid(db_, "attach database ?1 as ev", fout)) return false;
  koppel.Bind(1, TVeldWaarde(mom_.Pad()));
  if (koppel.Stap() != TDbOpdracht::TStap::Klaar) {
    fout = db_.Fout();
    return false;
  }
  koppel.Wis();
  return geboorte_.Bereid(db_, InsertSql("main", geb_), fout) &&
         moment_.Bereid(db_, InsertSql("ev", mom_), fout);
}

bool TAafLezer::Bevestig(std::string& fout) {
  if (!transaktie_) return true;
  const bool ok = transaktie_->Bevestig(fout);
  transaktie_.reset();
  if (ok) {
    u_.geboortes += geboortesInBlok_;
    u_.momenten += momentenInBlok_;
  } else {
    log_.Regel(std::to_string(geboortesInBlok_ + momentenInBlok_) + " records above were not stored: " + fout);
  }
  geboortesInBlok_ = momentenInBlok_ = 0;
  return ok;
}

bool TAafLezer::Zet(int veld, const TVeldWaarde& w, std::string& fout) {
  const auto& velden = Velden();
  if (veld >= static_cast<int>(velden.size())) {
    fout = "the table has no field " + std::to_string(veld);
    return false;
  }
  TVeldWaarde uit;
  if (!ZetOmVoorVeld(velden[static_cast<std::size_t>(veld)], w, uit, fout)) return false;
  lopend_.waarden[static_cast<std::size_t>(veld)] = std::move(uit);
  return true;
}

bool TAafLezer::Begin(bool moment, std::string_view velden, std::string& fout) {
  if (!Voltooi(fout)) return false;
  lopend_ = TLopendRecord();
  lopend_.actief = true;
  lopend_.moment = moment;
  const int vast = moment ? mom_.LaatsteVastVeld : geb_.LaatsteVastVeld;
  lopend_.waarden.assign(static_cast<std::size_t>(vast) + 1, TVeldWaarde());
  // Defaults; a record without "#B93:" line lies at 0, 0 in universal time.
  for (int v : {VeldLat, VeldLong, VeldDiffH, VeldDiffM, VeldDiffS, VeldPrecM, VeldPrecS})
    lopend_.waarden[static_cast<std::size_t>(v)] = TVeldWaarde(0);
  lopend_.waarden[VeldPrecH] = TVeldWaarde(1);
  // Empty texts, as the program itself stores them.
  for (int v : {VeldKeyWords, VeldPlace, VeldZone}) lopend_.waarden[static_cast<std::size_t>(v)] = TVeldWaarde("");
  lopend_.waarden[VeldClockTime] = TVeldWaarde(true);
  lopend_.waarden[VeldSelekt] = TVeldWaarde(false);
  if (moment) lopend_.waarden[VeldOrvanNr] = TVeldWaarde(laatsteGeboorte_);

  const std::string achternaam = NeemVeld(velden);
  const std::string voornaam = NeemVeld(velden);
  const std::string naam = voornaam == "*" || voornaam.empty() ? achternaam : achternaam + ", " + voornaam;
  if (!Zet(VeldName, naam, fout)) return false;
  const std::string opgeslagen = lopend_.waarden[VeldName].AlsTekst();
  if (!Zet(VeldSName, Vouw35(opgeslagen), fout)) return false;

  const std::string sex = NeemVeld(velden);
  if (sex.empty()) {
    fout = "the sex field is empty";
    return false;
  }
  const char s = static_cast<char>(std::toupper(static_cast<unsigned char>(sex[0])));
  const int sexWaarde = s == '*' ? 2 : (s == 'F' || s == 'W') ? 1 : s == 'M' ? 0 : 3;
  if (!Zet(VeldSex, sexWaarde, fout)) return false;

  std::string datum = NeemVeld(velden);
  const std::int64_t dag = NeemGetal(datum);
  const std::int64_t maand = NeemGetal(datum);
  const std::int64_t jaar = NeemGetal(datum);
  const std::string naJaar = Snoei(datum);
  const std::int64_t sleutel = jaar * 10000 + maand * 100 + dag;
  const bool juliaans =
      sleutel <= 15821014 || (!naJaar.empty() && (naJaar[0] == 'J' || naJaar[0] == 'j'));
  if (!Zet(VeldDateD, dag, fout) || !Zet(VeldDateM, maand, fout) || !Zet(VeldDateY, jaar, fout) ||
      !Zet(VeldGregKal, !juliaans, fout))
    return false;

  std::string tijd = NeemVeld(velden);
  const std::int64_t uur = NeemGetal(tijd);
  const std::int64_t minuut = NeemGetal(tijd);
  const std::int64_t seconde = NeemGetal(tijd);
  if (!Zet(VeldTimeH, uur, fout) || !Zet(VeldTimeM, minuut, fout) || !Zet(VeldTimeS, seconde, fout))
    return false;

  std::string plaats = NeemVeld(velden);
  if (plaats == "*") plaats.clear();
  const std::string land = NeemVeld(velden, true);
  if (land.empty()) {
    fout = "the country field is empty";
    return false;
  }
  if (land[0] != '*') plaats += " (" + land + ")";
  return Zet(VeldPlace, plaats, fout);
}

bool TAafLezer::B93(std::string_view velden, std::string& fout) {
  NeemVeld(velden);
  auto coordinaat = [](std::string veld, char negatief) {
    const bool min = BevatLetter(veld, negatief);
    const double graden = static_cast<double>(NeemGetal(veld));
    const double minuten = static_cast<double>(NeemGetal(veld));
    const double w = std::fabs(graden) + minuten / 100.0;
    return min ? -w : w;
  };
  const double breedte = coordinaat(NeemVeld(velden), 'S');
  const double lengte = coordinaat(NeemVeld(velden), 'W');
  if (!(std::fabs(breedte) <= 90.0) || !(std::fabs(lengte) <= 180.0)) {
    fout = "the coordinates lie outside the globe";
    return false;
  }
  std::string zone = NeemVeld(velden);
  if (zone.empty()) {
    fout = "the zone field is empty";
    return false;
  }
  std::int64_t totaal = 0;
  if (zone[0] != '*') {
    const bool west = BevatLetter(zone, 'W');
    const std::int64_t h = NeemGetal(zone);
    const std::int64_t m = NeemGetal(zone);
    const std::int64_t s = NeemGetal(zone);
    totaal = h * 3600 + m * 60 + s;
    if (west) totaal = -totaal;
  }
  const std::string zomer = NeemVeld(velden, true);
  if (zomer.empty()) {
    fout = "the summer-time field is empty";
    return false;
  }
  switch (zomer[0]) {
    case '1': case 'W': case 'w': totaal += 3600; break;
    case '2': totaal += 7200; break;
    case 'H': case 'h': totaal += 1800; break;
    case 'L': case 'l': totaal = std::llround(DmInGraden(lengte) / 15.0 * 3600.0); break;
    default: break;
  }
  return Zet(VeldLat, breedte, fout) && Zet(VeldLong, lengte, fout) &&
         Zet(VeldDiffH, totaal / 3600, fout) && Zet(VeldDiffM, (totaal % 3600) / 60, fout) &&
         Zet(VeldDiffS, totaal % 60, fout);
}

bool TAafLezer::Voltooi(std::string& fout) {
  if (!lopend_.actief) return true;
  std::string info;
  for (const auto& r : lopend_.commentaar) info += r + "\n";
  info += " \n";
  for (const auto& r : lopend_.letterlijk) info += r + "\n";
  if (!Zet(VeldInfo, info, fout)) return false;
  if (wijze_ == TAafWijze::Proef) {
    ++(lopend_.moment ? u_.momenten : u_.geboortes);
    lopend_.actief = false;
    return true;
  }

  if (wijze_ == TAafWijze::PerRecord && transaktie_ && TKlok::now() - transaktieBegin_ > BevestigNa &&
      !Bevestig(fout))
    return false;
  if (!transaktie_) {
    transaktie_ = std::make_unique<TDbTransaktie>(db_);
    if (!transaktie_->Begin(fout)) {
      transaktie_.reset();
      return false;
    }
    transaktieBegin_ = TKlok::now();
  }
  TDbOpdracht& o = lopend_.moment ? moment_ : geboorte_;
  o.Herstel();
  for (std::size_t i = 1; i < lopend_.waarden.size(); ++i) o.Bind(static_cast<int>(i), lopend_.waarden[i]);
  if (o.Stap() != TDbOpdracht::TStap::Klaar) {
    fout = db_.Fout();
    o.Herstel();
    return false;
  }
  o.Herstel();
  const std::string naam = lopend_.waarden[VeldName].AlsTekst();
  if (lopend_.moment) {
    ++momentenInBlok_;
    log_.Regel("  " + naam);
  } else {
    laatsteGeboorte_ = sqlite3_last_insert_rowid(db_.Handle());
    ++geboortesInBlok_;
    log_.Regel(naam);
  }
  lopend_.actief = false;
  return true;
}

bool TAafLezer::Regel(const std::string& regel, std::string& fout) {
  if (regel.empty()) return true;
  const bool tag = regel[0] == '#';
  if (slaSubOver_) {
    if (!BegintMet(regel, "#A93:") && !BegintMet(regel, "#SUB1_EV:")) return true;
    slaSubOver_ = false;
  }
  if (!tag) {
    if (inCommentaar_) lopend_.commentaar.push_back(regel);
    return true;
  }
  inCommentaar_ = false;
  if (BegintMet(regel, "#A93:")) return Begin(false, std::string_view(regel).substr(5), fout);
  if (BegintMet(regel, "#SUB1_EV:")) return Begin(true, std::string_view(regel).substr(9), fout);
  if (BegintMet(regel, "#SUB")) {
    slaSubOver_ = true;
    return true;
  }
  const bool b93 = BegintMet(regel, "#B93:");
  const bool cword = BegintMet(regel, "#CWORD:");
  const bool com = BegintMet(regel, "#COM:");
  if (b93 || cword || com) {
    if (!lopend_.actief) {
      fout = "a record line comes before the first \"#A93:\" line";
      return false;
    }
    if (b93) return B93(std::string_view(regel).substr(5), fout);
    if (cword) return Zet(VeldKeyWords, regel.substr(7), fout);
    lopend_.commentaar.push_back(regel.substr(5));
    inCommentaar_ = true;
    return true;
  }
  for (const char* t : {"#ZNAM:", "#GZQ:", "#SRC:", "#VIA:", "#ATTRB:"})
    if (BegintMet(regel, t)) {
      if (lopend_.actief) lopend_.letterlijk.push_back(regel);
      return true;
    }
  return true;
}

TImportUitslag LeesAaf(TPelqTabel& geb, TPelqTabel& mom, const std::string& bestand, TImportLog& log,
                       TAafWijze wijze) {
  TImportUitslag u;
  std::string inhoud;
  {
    std::ifstream in(bestand, std::ios::binary);
    if (!in) {
      u.fout = "cannot open " + bestand;
      return u;
    }
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) {
      u.fout = "cannot read " + bestand;
      return u;
    }
    inhoud = std::move(s).str();
  }
  std::string_view tekst = inhoud;
  if (tekst.substr(0, 3) == "\xEF\xBB\xBF") tekst.remove_prefix(3);

  TAafLezer lezer(geb, mom, log, u, wijze);
  std::string fout;
  if (!lezer.Open(fout)) {
    u.fout = fout;
    return u;
  }
  Voortgang().Toon(Vertaal("AanHetOmzetten") + "...", true);
  bool ok = true;
  int nummer = 0;
  std::size_t pos = 0;
  auto gemeld = TKlok::now();
  while (pos < tekst.size()) {
    std::size_t eind = tekst.find_first_of("\r\n", pos);
    if (eind == std::string_view::npos) eind = tekst.size();
    const std::string regel = RegelTekst(tekst.substr(pos, eind - pos));
    // LF, CR LF and CR each end one line.
    pos = eind + (eind + 1 < tekst.size() && tekst[eind] == '\r' && tekst[eind + 1] == '\n' ? 2 : 1);
    ++nummer;
    if (!lezer.Regel(regel, fout)) {
      ok = false;
      break;
    }
    if (TKlok::now() - gemeld > MeldNa) {
      gemeld = TKlok::now();
      Voortgang().Zet(static_cast<int>(std::min(pos, tekst.size()) * 100 / tekst.size()));
      Toepassing().VerwerkBerichten();
      if (Voortgang().AfbrekenGevraagd()) {
        u.afgebroken = true;
        break;
      }
    }
  }
  if (ok && !u.afgebroken) ok = lezer.Laatste(fout);
  // A record being read when the import stops is dropped.
  if (!ok || u.afgebroken) lezer.Staak();
  if (wijze == TAafWijze::HeelBestand && (!ok || u.afgebroken)) {
    lezer.DraaiTerug();
  } else {
    // Every record finished before the stop stays stored.
    std::string f2;
    if (!lezer.Bevestig(f2) && ok) {
      ok = false;
      fout = f2;
    }
  }
  if (!ok) {
    u.regel = nummer;
    u.fout = fout;
    log.Regel(AafFoutRegel);
  }
  u.gelukt = ok && !u.afgebroken;
  Voortgang().Verberg();
  return u;
}

}  // namespace

TImportUitslag ImporteerAaf(TQ4DataModule& dm, const std::string& bestand, TImportLog& log, TAafWijze wijze) {
  if (!dm.IsOpen()) {
    TImportUitslag u;
    u.fout = "no horoscope database is open";
    return u;
  }
  dm.GebTabel.SchakelBesturingUit();
  dm.MomentTabel.SchakelBesturingUit();
  const auto u = LeesAaf(dm.GebTabel, dm.MomentTabel, bestand, log, wijze);
  dm.GebTabel.Ververs();
  dm.MomentTabel.Ververs();
  dm.MomentTabel.SchakelBesturingIn();
  dm.GebTabel.SchakelBesturingIn();
  return u;
}

TImportUitslag ToetsAaf(TPelqTabel& geboortes, TPelqTabel& momenten, const std::string& bestand) {
  struct TGeenLog : TImportLog {
    void Regel(const std::string&) override {}
  } log;
  return LeesAaf(geboortes, momenten, bestand, log, TAafWijze::Proef);
}

}  // namespace orvan
