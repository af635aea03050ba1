// Every help topic the program opens has a page written for a user in each of the four languages.
// Topics are found in the sources: help context numbers given to a dialog, a window or a report,
// and help keywords given to a topic or to a message or question. Tests are not scanned.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "shell/tests/support/BronBestanden.h"

namespace fs = std::filesystem;

namespace {

// The folders of the four languages, named as the language table names them.
const char* const Talen[] = {"Nederlands", "English", "Français", "Deutsch"};

// A page shorter than this says too little to help anyone.
constexpr int MinsteWoorden = 120;

std::string Lees(const fs::path& pad) {
  std::ifstream in(pad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The help topics named in one source text, each with where it was found.
std::map<std::string, std::string> ZoekOnderwerpen(const std::string& tekst,
                                                   const std::string& bestand) {
  // Numbers: constants and fields whose name starts with Help (one value or a list), and numbers
  // given straight to a topic, a dialog or a report window.
  static const std::regex constante(
      R"(\b[A-Za-z]*Help[A-Za-z]*(?:\[[^\]]*\])?\s*=\s*\{?([0-9,\s]+)\}?)");
  static const std::regex aanroep(
      R"(\b(?:ZetHelpContext|THelpOnderwerp|ToonHelp)\(\s*([0-9]+)\s*\))"
      R"(|\bToonTekst\([^;]*?,\s*([0-9]+)\s*\))");
  // Keywords: a topic named by a string, a constant holding one, and the last argument of a
  // message or question.
  static const std::regex sleutel(
      R"re(\b(?:THelpOnderwerp\(\s*(?:std::string\()?|HelpSleutel\s*=\s*)"([A-Za-z]+)")re");
  static const std::regex melding(R"re(\b(?:Melding|Vraag)\([^;]*?,\s*"([A-Za-z]+)"\s*\))re");
  std::map<std::string, std::string> gevonden;
  const auto voegToe = [&](const std::string& onderwerp) {
    if (!onderwerp.empty() && onderwerp != "0") gevonden.emplace(onderwerp, bestand);
  };
  for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), constante);
       it != std::sregex_iterator(); ++it) {
    const std::string lijst = (*it)[1].str();
    static const std::regex getal("[0-9]+");
    for (auto g = std::sregex_iterator(lijst.begin(), lijst.end(), getal);
         g != std::sregex_iterator(); ++g)
      voegToe(g->str());
  }
  for (const std::regex* r : {&aanroep, &sleutel, &melding})
    for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), *r);
         it != std::sregex_iterator(); ++it)
      for (std::size_t i = 1; i < it->size(); ++i) voegToe((*it)[i].str());
  return gevonden;
}

std::map<std::string, std::string> OnderwerpenInDeBron() {
  std::map<std::string, std::string> alle;
  const fs::path bron = ORVAN_SOURCE_DIR;
  for (const fs::path& relatief : orvan::test::BronBestanden(bron))
    alle.merge(ZoekOnderwerpen(Lees(bron / relatief), relatief.string()));
  return alle;
}

int Woorden(const std::string& html) {
  const std::string tekst = std::regex_replace(html, std::regex("<[^>]*>"), " ");
  std::istringstream in(tekst);
  int n = 0;
  for (std::string w; in >> w;) ++n;
  return n;
}

TEST(HelpPages, TheScannerFindsEveryFormOfTopic) {
  const auto gevonden = ZoekOnderwerpen(
      "inline constexpr std::int32_t HelpAtlas = 3011;\n"
      "static constexpr std::int32_t PaginaHelp[AantalPaginas] = {3600, 3005};\n"
      "ZetHelpContext(3700); ToonTekst(rapport.BestandsNaam(), 3028);\n"
      "ZetHelpOnderwerp(THelpOnderwerp(\"Horoskoopdatabanken\"));\n"
      "Meldingen().Vraag(Vertaal(\"Opgelet\"), Vertaal(\"X\"),\n  \"EigenschBijHor\") != Ja;\n"
      "Meldingen().Melding(\"\", tekst, \"\"); ToonHelp(THelpOnderwerp(0));\n",
      "f.cpp");
  std::set<std::string> namen;
  for (const auto& [naam, waar] : gevonden) namen.insert(naam);
  EXPECT_EQ(namen, (std::set<std::string>{"3011", "3600", "3005", "3700", "3028",
                                          "Horoskoopdatabanken", "EigenschBijHor"}));
}

TEST(HelpPages, EveryTopicUsedInTheCodeHasAPageInEveryLanguage) {
  const auto onderwerpen = OnderwerpenInDeBron();
  ASSERT_GE(onderwerpen.size(), 10u) << "too few help topics found under " << ORVAN_SOURCE_DIR;
  const fs::path help = fs::path(ORVAN_SOURCE_DIR) / "data" / "help";
  for (const char* taal : Talen) {
    ASSERT_TRUE(fs::exists(help / taal / "index.html")) << taal << " has no contents page";
    for (const auto& [onderwerp, waar] : onderwerpen) {
      const fs::path pagina = help / taal / (onderwerp + ".html");
      if (!fs::exists(pagina)) {
        ADD_FAILURE() << "help topic " << onderwerp << " (used in " << waar << ") has no page "
                      << pagina.string();
        continue;
      }
      EXPECT_GE(Woorden(Lees(pagina)), MinsteWoorden)
          << pagina.string() << " is too short to help a user";
    }
  }
}

}  // namespace
