// The positions report of one fixed chart in the four languages, pinned as golden files (the rich
// text as written, and its plain-text rendering for review), and the parts of its layout that
// depend on the chart and the settings.
//
// The chart is calculated from the test planetary terms (mean elements, no periodic terms) and the
// slow circular orbits of the test ephemeris, so the report does not change when the shipped
// ephemeris data is refitted. ORVAN_UPDATE_GOLDEN=1 writes the golden files anew (review the
// difference of the .txt files before keeping them).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "astro/AstroTermen.h"
#include "astro/PlaCalculator.h"
#include "astro/tests/AstroFixture.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "horoscope/TKomposietHoroskoop.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/tests/ProefKaart.h"
#include "reports/PositieRapport.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/Utf8Tekst.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/Bestanden.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

// Checks the positions report of one fixed chart: golden files in all four languages, and the
// layout rules that depend on the chart or on the settings. The fixture writes test constants and
// a test ephemeris into a temporary folder and resets the calculator and the settings before each
// test and again after it. Each test then computes a chart with Bereken, renders it with Rapport
// and usually reads it back as lines of plain text through RtfNaarTekst and Regels. Language 2 is
// selected by default, which is why most expected headings are English.
constexpr auto Lees = test::LeesBestand;

// Splits on '\n' with getline, so a final line end adds no empty element but an empty line inside
// the text stays an empty string. The check for a missing last table row relies on that.
std::vector<std::string> Regels(const std::string& tekst) {
  std::vector<std::string> regels;
  std::istringstream in(tekst);
  for (std::string r; std::getline(in, r);) regels.push_back(r);
  return regels;
}

class PositieRapportTest : public ::testing::Test {
 protected:
  // The constants and ephemeris files are written before HerstelPlaCalculator, so the calculator
  // starts from these test files rather than the shipped data.
  void SetUp() override {
    test::SchrijfProefConstanten(map_.Pad());
    test::SchrijfProefEfemeris(map_.Pad(), 23, 25, test::CirkelBaan);
    HerstelPlaCalculator();
    HerstelInstellingen();
    // Language 2 is the default, so the English headings searched for by the tests below are
    // found.
    KiesTaalEnAspekten(2);
  }
  // Settings are reset here as well, so a flag a test changed (OokAspektenOpKuspen,
  // GebruikWareKnoop, Gewicht) does not carry over into the next test.
  void TearDown() override {
    HerstelInstellingen();
    HerstelPlaCalculator();
  }

  void KiesTaalEnAspekten(int taal) {
    ASSERT_TRUE(test::StartTaal(taal));
    ASSERT_TRUE(LeesAspekten());
  }

  // Zürich, 12 March 1990, 14:35 clock time one hour east of Greenwich.
  void Bereken(TOrvanHoroskoop& h) {
    // The name holds braces, a backslash and non-ASCII bytes, so the escaping tests have something
    // to escape. The literal is split because a hex escape would otherwise take in the hex digit
    // 'd' that follows.
    test::ZetProefKaart(h.Data,
                        "Anna {Zo\xC3\xAB} \\ \xC5\x81\xC3\xB3"
                        "d\xC5\xBA");
    ASSERT_TRUE(h.Bereken());
  }

  // Writes through a file in the temporary folder and returns the text the writer still holds in
  // memory after closing. EXPECT rather than ASSERT lets the content come back even when closing
  // fails.
  std::string Rapport(const TZelfstHoroskoop& h) {
    TRTFUitBestand uit;
    uit.Maak(map_.Pad() + "positions.rtf");
    PositieRapport(h, uit);
    EXPECT_TRUE(uit.Sluit());
    return uit.Inhoud();
  }

  test::TTijdelijkeMap map_;
  test::TOpnameInteraktie interaktie_;
};

TEST_F(PositieRapportTest, GoldenReportsInTheFourLanguages) {
  // The variable only has to exist; its value is ignored.
  const bool bijwerken = std::getenv("ORVAN_UPDATE_GOLDEN") != nullptr;
  // Each pass selects the language and its aspects again, then computes a fresh chart, so nothing
  // computed in one language is reused in the next.
  for (int taal = 1; taal <= 4; ++taal) {
    KiesTaalEnAspekten(taal);
    TOrvanHoroskoop h;
    Bereken(h);
    const std::string rtf = Rapport(h);
    const std::string tekst = RtfNaarTekst(rtf);
    // The file name carries the language code, so each language has its own pair of .rtf and .txt
    // golden files.
    const std::string basis =
        std::string(ORVAN_SOURCE_DIR) + "/reports/tests/data/positions_" + TaalKode() + ".";
    // When updating, the files are written before they are compared, so the comparisons pass in
    // that run; the review of the .txt differences is what catches a wrong change.
    if (bijwerken) {
      std::ofstream(basis + "rtf", std::ios::binary) << rtf;
      std::ofstream(basis + "txt", std::ios::binary) << tekst;
    }
    EXPECT_EQ(rtf, Lees(basis + "rtf")) << basis << "rtf";
    EXPECT_EQ(tekst, Lees(basis + "txt")) << basis << "txt";
    EXPECT_EQ(tekst.find("???"), std::string::npos) << "a key without text in language " << taal;
  }
  // The whole run, across all four languages, must not raise a single message.
  EXPECT_TRUE(interaktie_.meldingen.empty());
}

TEST_F(PositieRapportTest, NamesAreEscapedAndTheDocumentStaysBalanced) {
  TOrvanHoroskoop h;
  Bereken(h);
  const std::string rtf = Rapport(h);
  // Every group opens inside the document's own group, which closes at the end.
  const std::size_t einde = rtf.rfind('}');
  int diepte = 0;
  // The loop stops before the document's final brace. After the document's own opening brace the
  // depth must never fall below 1, or a group would close the document early.
  for (std::size_t i = 0; i < einde; ++i) {
    if (rtf[i] == '\\') {
      // Skipping the byte after a backslash keeps the escaped braces "\{" and "\}" out of the
      // count.
      ++i;  // an escaped character or the first letter of a control word
      continue;
    }
    if (rtf[i] == '{') ++diepte;
    if (rtf[i] == '}') --diepte;
    ASSERT_GE(diepte, 1) << "at byte " << i;
  }
  // Accounts for the final brace, which the loop did not count.
  --diepte;
  EXPECT_EQ(diepte, 0);
  // Counts the bytes with the high bit set, so every non-ASCII character of the name has to reach
  // the file as an escape.
  EXPECT_EQ(std::count_if(rtf.begin(), rtf.end(), [](char c) { return c & 0x80; }), 0)
      << "the rich text is plain ASCII";
  const std::string tekst = RtfNaarTekst(rtf);
  // The plain-text rendering turns the escapes back into the original UTF-8 name on the first
  // line.
  EXPECT_EQ(Regels(tekst)[0], h.Data.Name);
  // rfind with position 0 can only match at the start, so this checks that the third line begins
  // with the place name and the start of its latitude.
  EXPECT_EQ(Regels(tekst)[2].rfind("Z\xC3\xBCrich (47\xC2\xB0"
                                   "22'",
                                   0),
            0u)
      << Regels(tekst)[2];
  EXPECT_NE(
      rtf.find(
          "{\\footer \\pard \\f0\\fs15 \\i Anna \\{Zo\\u235\\'eb\\} \\\\ \\u321?\\u243\\'f3d\\u378?"
          "  -  \\chpgn\\i0 }"),
      std::string::npos);
}

// The rows of the two-dimensional table and of the planet-house matrix follow the aspect objects:
// every aspect object moves the next row eight places right, and the last one has no row.
TEST_F(PositieRapportTest, TablesFollowTheAspectObjects) {
  // The test runs once without and once with house cusps as aspect objects. Cusps add objects 15,
  // 16, 24 and 25 (h2, h3, h11, h12), so there are 15 or 19 rows and columns.
  for (const bool metKuspen : {false, true}) {
    Instellingen.OokAspektenOpKuspen = metKuspen;
    TOrvanHoroskoop h;
    Bereken(h);
    const std::vector<std::string> regels = Regels(RtfNaarTekst(Rapport(h)));
    const std::vector<int> objekten =
        metKuspen
            ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 23, 24, 25}
            : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 23};
    const std::vector<std::string> afk =
        metKuspen ? std::vector<std::string>{"sun", "moo", "mer", "ven", "mar", "jup", "sat",
                                             "ura", "nep", "plu", "nod", "chi", "lil", "ASC",
                                             "h2 ", "h3 ", "MC ", "h11", "h12"}
                  : std::vector<std::string>{"sun", "moo", "mer", "ven", "mar", "jup", "sat", "ura",
                                             "nep", "plu", "nod", "chi", "lil", "ASC", "MC "};
    const auto titel = std::find(regels.begin(), regels.end(), "Two-dimensional angles:");
    ASSERT_NE(titel, regels.end());
    // The header has 7 spaces, then each abbreviation except the first followed by 5 spaces, with
    // the trailing spaces trimmed. The first object only ever heads a row.
    std::string kop(7, ' ');
    for (std::size_t j = 1; j < afk.size(); ++j) kop += afk[j] + "     ";
    while (!kop.empty() && kop.back() == ' ') kop.pop_back();
    EXPECT_EQ(*(titel + 1), kop);
    // With n objects, row i starts at column 2 + 8i with its own abbreviation and runs 8 columns
    // for each later object. Row 0 of 15 objects is therefore 2 + 3 + 8·14 = 117 characters long.
    for (std::size_t i = 0; i + 1 < objekten.size(); ++i) {
      const std::string& rij = *(titel + 2 + static_cast<long>(i));
      EXPECT_EQ(rij.find_first_not_of(' '), 2 + 8 * i) << rij;
      EXPECT_EQ(rij.substr(2 + 8 * i, 3), afk[i]) << rij;
      EXPECT_EQ(AantalTekens(rij), 2 + 8 * i + 3 + 8 * (objekten.size() - 1 - i)) << rij;
    }
    // The rows begin two lines after the title, so the last row, for object n−2, sits at title +
    // n; the line after it must be empty.
    EXPECT_EQ(*(titel + 1 + static_cast<long>(objekten.size())), "")
        << "no row for the last object";

    const auto huizen = std::find(regels.begin(), regels.end(), "Planet houses:");
    ASSERT_NE(huizen, regels.end());
    for (std::size_t i = 0; i < objekten.size(); ++i) {
      // The matrix rows begin three lines after the heading and have a 3-character lead plus 7
      // characters per object. With 15 objects that is 108 characters, and cell i of row i holds
      // house 1 right-aligned.
      const std::string& rij = *(huizen + 3 + static_cast<long>(i));
      EXPECT_EQ(rij.size(), 3 + 7 * objekten.size()) << rij;
      EXPECT_EQ(rij.substr(3 + 7 * i, 7), "      1") << "the diagonal: " << rij;
    }
  }
}

TEST_F(PositieRapportTest, TheWarningLineWhenTheMCWasReplacedByTheIC) {
  TOrvanHoroskoop h;
  Bereken(h);
  // The same computed chart is reported twice, with only the flag changed, so any difference in
  // the warning comes from the flag alone.
  const std::string waarschuwing = Vertaal("WaarschASMCVerwisseld");
  h.MCICVerwisseld = false;
  EXPECT_EQ(RtfNaarTekst(Rapport(h)).find(waarschuwing), std::string::npos);
  h.MCICVerwisseld = true;
  const std::string rtf = Rapport(h);
  // The warning is set in font 0 at 7 points and followed by a blank paragraph in font 1 at 10
  // points, directly before the bold aspects heading.
  EXPECT_NE(rtf.find("\\f0\\fs14 " + waarschuwing + "\\par\n\\f1\\fs20  \\par\n\\b Aspects:"),
            std::string::npos);
}

TEST_F(PositieRapportTest, TheNodeLineAndTheWeightsFollowTheSettings) {
  Instellingen.GebruikWareKnoop = false;
  // Index 14 is the ASC: object 14 carries the "ASC" abbreviation in the lists above, and the
  // weights line below shows 7 there.
  Instellingen.Gewicht[14] = 7;
  TOrvanHoroskoop h;
  Bereken(h);
  const std::string tekst = RtfNaarTekst(Rapport(h));
  // With the true node switched off, the report adds a line naming the node abbreviation with the
  // mean-node text of the current language.
  EXPECT_NE(tekst.find("\n(" + std::string("nod: ") + Vertaal("GemKnoop") + ")\n"), std::string::npos);
  EXPECT_NE(tekst.find("Weights used: sun: 16  moo: 16  mer:  8"), std::string::npos);
  // Each weight is right-aligned in two columns after its abbreviation ("mer:  8", "lil:  0"), and
  // the line ends after the last object.
  EXPECT_NE(tekst.find("lil:  0  ASC:  7  MC : 10\n"), std::string::npos) << tekst;
}

TEST_F(PositieRapportTest, TheCompositeHeadsItsMidpointHousesAsSuchInEveryLanguage) {
  struct Geval {
    int taal;
    const char* kop;
  };
  // The expected headings are literal UTF-8. The French literal is split so that the 'd' after the
  // hex escape does not extend it.
  const Geval gevallen[] = {{1, "Composiethuizen (middelpunten):"},
                            {2, "Composite houses (midpoints):"},
                            {3, "Maisons du composite (points m\xC3\xA9" "dians):"},
                            {4, "Komposit-H\xC3\xA4user (Halbsummen):"}};
  for (const Geval& g : gevallen) {
    KiesTaalEnAspekten(g.taal);
    TOrvanHoroskoop a;
    TOrvanHoroskoop b;
    Bereken(a);
    test::ZetProefKaart(b.Data, "Bert");
    b.Data.Datum = {3, 7, 1985};
    ASSERT_TRUE(b.Bereken());
    // The composite holds pointers to both charts, so a and b must stay alive until the reports
    // below have been written.
    TKomposietHoroskoop k(&a, &b);
    ASSERT_TRUE(k.Bereken());
    const std::vector<std::string> regels = Regels(RtfNaarTekst(Rapport(k)));
    EXPECT_NE(std::find(regels.begin(), regels.end(), g.kop), regels.end())
        << "language " << g.taal;
    // The house-system name appears in a heading as " (name):". The composite must have no such
    // line, because its houses are midpoints rather than houses of the chosen system.
    const std::string systeem = " (" + HuisSysteemNaam(Instellingen.HuisSys) + "):";
    EXPECT_EQ(std::count_if(regels.begin(), regels.end(),
                            [&](const std::string& r) {
                              return r.find(systeem) != std::string::npos;
                            }),
              0)
        << "language " << g.taal << ": the composite has no houses of the chosen system";
    // The natal chart keeps the house system in its heading.
    const std::vector<std::string> geboorte = Regels(RtfNaarTekst(Rapport(a)));
    // The natal chart of the same pass is the counter-check: its houses heading does end with the
    // system name.
    EXPECT_NE(std::find(geboorte.begin(), geboorte.end(), Vertaal("Huizen") + systeem),
              geboorte.end())
        << "language " << g.taal;
  }
}

}  // namespace
}  // namespace orvan
