// Every translation key the program uses must have a text in all four languages in the shipped
// language table. Keys are found in the sources as the literal argument of Vertaal(...) or
// TaalSleutel(...); tests are not scanned. A `ui/` file may not pass a literal text with letters to
// a caption, label or message box either: such a text would stay the same in every language.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "shell/tests/support/BronBestanden.h"

namespace fs = std::filesystem;

namespace {

// Where a text was found: the source file path and the 1-based line of the start of the match.
struct TGebruik {
  std::string bestand;
  int regel = 0;
};

// The pattern takes Vertaal or TaalSleutel only as a whole word, followed by exactly one string
// literal and a closing parenthesis. So MijnVertaal("Nee") and Vertaal(naam) are not taken. The
// key is stored as written, with any escapes left undecoded.
std::multimap<std::string, TGebruik> ZoekSleutels(const std::string& tekst, const std::string& bestand) {
  static const std::regex patroon(R"re(\b(?:Vertaal|TaalSleutel)\s*\(\s*"((?:[^"\\]|\\.)*)"\s*\))re");
  std::multimap<std::string, TGebruik> gevonden;
  for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), patroon);
       it != std::sregex_iterator(); ++it) {
    const auto positie = static_cast<std::size_t>(it->position(0));
    const int regel = 1 + static_cast<int>(std::count(tekst.begin(), tekst.begin() + positie, '\n'));
    gevonden.emplace((*it)[1].str(), TGebruik{bestand, regel});
  }
  return gevonden;
}

std::multimap<std::string, TGebruik> SleutelsInDeBron() {
  std::multimap<std::string, TGebruik> alle;
  const fs::path bron = ORVAN_SOURCE_DIR;
  for (const fs::path& relatief : orvan::test::BronBestanden(bron)) {
    std::ifstream in(bron / relatief);
    std::stringstream inhoud;
    inhoud << in.rdbuf();
    // merge moves every entry into `alle`, so a key used in several places keeps all its uses.
    alle.merge(ZoekSleutels(inhoud.str(), relatief.string()));
  }
  return alle;
}

// The literal texts with letters given to a caption, label, tool tip or message box call.
std::multimap<std::string, TGebruik> ZoekVasteTeksten(const std::string& tekst,
                                                      const std::string& bestand) {
  // The first branch matches a caption, label or tip setter whose argument is a literal,
  // optionally wrapped in a QString constructor or tr(; that literal lands in group 1. The second
  // branch matches a QMessageBox static call and takes its first literal, reached without crossing
  // a semicolon or quote, into group 2.
  static const std::regex patroon(
      R"re(\b(?:setWindowTitle|setText|setToolTip|setStatusTip|setPlaceholderText|setTitle)\s*\()re"
      R"re(\s*(?:QString(?:Literal|::fromLatin1|::fromUtf8)?\s*\(\s*|tr\s*\(\s*)?"((?:[^"\\]|\\.)*)")re"
      R"re(|\bQMessageBox::(?:information|warning|critical|question|about)\s*\([^;"]*"((?:[^"\\]|\\.)*)")re");
  // A letter counts only at the start or after a character other than a backslash. So "\n\n" and
  // "%1" have no letters and are skipped.
  static const std::regex letter("(?:^|[^\\\\])[A-Za-z]");   // a letter that is no escape
  static const std::regex sleutel(R"re(\b(?:Vertaal|TaalSleutel)\s*\(\s*$)re");
  std::multimap<std::string, TGebruik> gevonden;
  for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), patroon);
       it != std::sregex_iterator(); ++it) {
    const std::string vast = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
    const int groep = (*it)[1].matched ? 1 : 2;
    // `lengte` is the offset of the literal's content from the start of the match, minus one for
    // the opening quote. `ervoor` is therefore everything before that quote.
    const auto lengte = static_cast<std::size_t>(it->position(groep) - it->position(0) - 1);
    const std::string ervoor = it->str(0).substr(0, lengte);
    // A literal that sits directly inside Vertaal( or TaalSleutel( is a key and is not reported.
    // In "QMessageBox::critical(this, QString::fromStdString(Vertaal(\"Fout\")), tekst)", `ervoor`
    // ends in "Vertaal(", so "Fout" is skipped.
    if (!std::regex_search(vast, letter) || std::regex_search(ervoor, sleutel)) continue;
    const auto positie = static_cast<std::size_t>(it->position(0));
    const int regel = 1 + static_cast<int>(std::count(tekst.begin(), tekst.begin() + positie, '\n'));
    gevonden.emplace(vast, TGebruik{bestand, regel});
  }
  return gevonden;
}

// Texts that are the same in every language: names and symbols.
const std::set<std::string>& VrijgesteldeTeksten() {
  static const std::set<std::string> vrij = {
      "Orvan - ", "A", "B", "DB: ",
  };
  return vrij;
}

bool IsUiBestand(const fs::path& relatief) {
  // True when any component of the relative path is exactly "ui", at any depth, for example
  // "shell/ui/Venster.cpp".
  return std::any_of(relatief.begin(), relatief.end(), [](const fs::path& d) { return d == "ui"; });
}

TEST(TranslationKeys, ScannerFindsBothForms) {
  const auto gevonden = ZoekSleutels(
      "x = Vertaal(\"Opgelet\");\n  TaalSleutel( \"geoNB\" ), MijnVertaal(\"Nee\"); Vertaal(naam);",
      "f.cpp");
  ASSERT_EQ(gevonden.size(), 2u);
  EXPECT_EQ(gevonden.count("Opgelet"), 1u);
  EXPECT_EQ(gevonden.find("geoNB")->second.regel, 2);
}

TEST(TranslationKeys, FixedTextScannerFindsCaptionsAndMessages) {
  struct TGeval {
    const char* bron;
    const char* vast;   // "" when nothing may be found
  };
  const TGeval gevallen[] = {
      {"setWindowTitle(\"Add new relationship\");", "Add new relationship"},
      {"w->setText( QStringLiteral(\"Cancel\") );", "Cancel"},
      {"QMessageBox::warning(this, t, \"cannot open\");", "cannot open"},
      {"QMessageBox::critical(this, QString::fromStdString(Vertaal(\"Fout\")), tekst);", ""},
      {"label->setText(\" (\" + naam + \")\");", ""},
      {"setText(\"%1\");", ""},
      {"edit->setText(\"\\n\\n\");", ""},
      {"setWindowTitle(QString::fromStdString(Vertaal(\"OptieVoorTek\")));", ""},
  };
  for (const auto& g : gevallen) {
    const auto gevonden = ZoekVasteTeksten(g.bron, "f.cpp");
    // An empty expected text marks a case in which the scanner must find nothing.
    if (*g.vast) {
      ASSERT_EQ(gevonden.size(), 1u) << g.bron;
      EXPECT_EQ(gevonden.begin()->first, g.vast) << g.bron;
    } else {
      EXPECT_TRUE(gevonden.empty()) << g.bron;
    }
  }
}

TEST(TranslationKeys, NoFixedTextInACaptionOrMessageOfTheUserInterface) {
  const fs::path bron = ORVAN_SOURCE_DIR;
  for (const fs::path& relatief : orvan::test::BronBestanden(bron)) {
    if (!IsUiBestand(relatief)) continue;
    std::ifstream in(bron / relatief);
    std::stringstream inhoud;
    inhoud << in.rdbuf();
    for (const auto& [vast, gebruik] : ZoekVasteTeksten(inhoud.str(), relatief.string())) {
      // Exempt texts such as "A" or "DB: " read the same in every language.
      if (VrijgesteldeTeksten().count(vast)) continue;
      ADD_FAILURE() << gebruik.bestand << ":" << gebruik.regel << ": the fixed text \"" << vast
                    << "\" is not a translation key";
    }
  }
}

TEST(TranslationKeys, EveryKeyUsedInTheCodeHasFourTexts) {
  const auto gebruikt = SleutelsInDeBron();
  // An empty result means the scan saw no sources, for instance because ORVAN_SOURCE_DIR is wrong.
  // Without this check, the test would pass while checking nothing.
  ASSERT_FALSE(gebruikt.empty()) << "no translation keys found under " << ORVAN_SOURCE_DIR;

  const std::string pad = std::string(ORVAN_BUILD_DATA_DIR) + "/strings.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(pad.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << pad;
  sqlite3_stmt* stmt = nullptr;
  // The one prepared statement is reused for every key, and only parameter ?1 changes.
  ASSERT_EQ(sqlite3_prepare_v2(db, "select NL, EN, FR, DU from strings where identifier = ?1", -1,
                               &stmt, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);

  const char* talen[] = {"NL", "EN", "FR", "DU"};
  std::set<std::string> gemeld;
  for (const auto& [sleutel, gebruik] : gebruikt) {
    // Each key is looked up only once and reported at the first use the multimap holds for it.
    if (!gemeld.insert(sleutel).second) continue;
    // The statement must be reset before its parameter is bound again and it is stepped once more.
    sqlite3_reset(stmt);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the key text.
    sqlite3_bind_text(stmt, 1, sleutel.c_str(), -1, SQLITE_TRANSIENT);
    // No row means the key is missing from the language table altogether.
    if (sqlite3_step(stmt) != SQLITE_ROW) {
      ADD_FAILURE() << gebruik.bestand << ":" << gebruik.regel << ": the key \"" << sleutel
                    << "\" is not in the language table";
      continue;
    }
    for (int i = 0; i < 4; ++i) {
      const unsigned char* t = sqlite3_column_text(stmt, i);
      // An SQL NULL and an empty string both count as a missing text. Column i matches talen[i]
      // because of the order in the select.
      if (!t || !*t)
        ADD_FAILURE() << gebruik.bestand << ":" << gebruik.regel << ": the key \"" << sleutel
                      << "\" has no " << talen[i] << " text";
    }
  }
  // The statement is finalized before the database is closed.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

}  // namespace
