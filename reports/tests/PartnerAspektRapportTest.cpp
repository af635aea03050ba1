// The synastry aspects of two charts, and the positions report of their composite. The charts are
// calculated from the test planetary terms and the slow circular orbits of the test ephemeris.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "astro/AstroGlo.h"
#include "astro/PlaCalculator.h"
#include "astro/tests/AstroFixture.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "horoscope/Aspekt.h"
#include "horoscope/TKomposietHoroskoop.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/tests/ProefKaart.h"
#include "astro/AstroTermen.h"
#include "reports/PartnerAspektRapport.h"
#include "reports/PositieRapport.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/Utf8Tekst.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

// Splits at each \n with getline, so a final line end adds no empty line and a \r stays in its
// line.
std::vector<std::string> Regels(const std::string& tekst) {
  std::vector<std::string> regels;
  std::istringstream in(tekst);
  for (std::string r; std::getline(in, r);) regels.push_back(r);
  return regels;
}

class PartnerRapportTest : public ::testing::Test {
 protected:
  // The test constants and ephemeris are written into the temporary folder before the calculator
  // is reset, and both charts are then calculated; Bert gets his own date and time so the two
  // charts differ.
  void SetUp() override {
    test::SchrijfProefConstanten(map_.Pad());
    test::SchrijfProefEfemeris(map_.Pad(), 23, 25, test::CirkelBaan);
    HerstelPlaCalculator();
    HerstelInstellingen();
    // Language 2 is the one whose synastry head the pair test expects as Mutual aspects.
    ASSERT_TRUE(test::StartTaal(2));
    ASSERT_TRUE(LeesAspekten());
    test::ZetProefKaart(a_.Data, "Anna");
    test::ZetProefKaart(b_.Data, "Bert");
    b_.Data.Datum = {3, 8, 1987};
    b_.Data.Tijd = {6, 10, 0};
    ASSERT_TRUE(a_.Bereken());
    ASSERT_TRUE(b_.Bereken());
  }
  void TearDown() override {
    HerstelInstellingen();
    HerstelPlaCalculator();
  }

  std::vector<std::string> Synastrie(const THoroskoop& a, const THoroskoop& b) {
    TRTFUitBestand uit;
    uit.Maak(map_.Pad() + "synastry.rtf");
    PartnerAspektRapport(a, b, uit);
    // The report must close without failure before its content is read.
    EXPECT_TRUE(uit.Sluit());
    return Regels(RtfNaarTekst(uit.Inhoud()));
  }

  test::TTijdelijkeMap map_;
  test::TOpnameInteraktie interaktie_;
  TOrvanHoroskoop a_, b_;
};

// The plain text of the synastry of Anna and Bert in the four languages, pinned for review
// (ORVAN_UPDATE_GOLDEN=1 writes them anew).
TEST_F(PartnerRapportTest, GoldenSynastryInTheFourLanguages) {
  for (int taal = 1; taal <= 4; ++taal) {
    // Each language is started and the aspect table read again before its report.
    ASSERT_TRUE(test::StartTaal(taal));
    ASSERT_TRUE(LeesAspekten());
    std::string tekst;
    for (const std::string& r : Synastrie(a_, b_)) tekst += r + "\n";
    const std::string pad =
        std::string(ORVAN_SOURCE_DIR) + "/reports/tests/data/synastry_" + TaalKode() + ".txt";
    // When the variable is set the file is written first and then read back, so the comparison
    // passes and only the new file shows the changes.
    if (std::getenv("ORVAN_UPDATE_GOLDEN")) std::ofstream(pad, std::ios::binary) << tekst;
    std::ifstream in(pad, std::ios::binary);
    std::stringstream verwacht;
    verwacht << in.rdbuf();
    EXPECT_EQ(tekst, verwacht.str()) << pad;
    EXPECT_EQ(tekst.find("???"), std::string::npos) << "a key without text in language " << taal;
  }
}

TEST_F(PartnerRapportTest, HeadAndOneLinePerAspectOfEveryPairInBothOrders) {
  const std::vector<std::string> regels = Synastrie(a_, b_);
  ASSERT_GE(regels.size(), 3u);
  EXPECT_EQ(regels[0], "Anna & Bert");
  EXPECT_EQ(regels[1], "Mutual aspects");
  EXPECT_EQ(regels[2], Vertaal("HoofdingAsp"));
  // The lines are exactly the aspects found between the aspect objects of A and of B.
  std::vector<std::string> verwacht;
  // The expected lines come from the same pairs in the same order, A's object in the outer loop
  // and B's in the inner; the sign of the aspect number is dropped, 0 means no aspect, and each
  // report line must start with A's object name and the aspect name.
  for (int i = 1; i <= LaatsteTekenObject; ++i)
    for (int j = 1; j <= LaatsteTekenObject; ++j) {
      double afwijking = 0;
      const int k = std::abs(HoroskoopAspekt(a_, i, b_, j, true, afwijking));
      if (k == 0) continue;
      verwacht.push_back(ObjektNaam(i) + Aspekten[static_cast<std::size_t>(k)].Naam);
    }
  ASSERT_FALSE(verwacht.empty());
  // The count must match exactly: three head lines and one line per aspect found.
  ASSERT_EQ(regels.size(), 3 + verwacht.size());
  for (std::size_t n = 0; n < verwacht.size(); ++n)
    EXPECT_EQ(regels[3 + n].rfind(verwacht[n], 0), 0u) << regels[3 + n];

  // The other order lists the same pairs, each with its objects exchanged.
  const std::vector<std::string> omgekeerd = Synastrie(b_, a_);
  EXPECT_EQ(omgekeerd[0], "Bert & Anna");
  // Exchanging the charts keeps the number of lines.
  EXPECT_EQ(omgekeerd.size(), regels.size());
}

TEST_F(PartnerRapportTest, AChartWithItselfListsEveryConjunctionWithItself) {
  const std::vector<std::string> regels = Synastrie(a_, a_);
  // The conjunction is the first aspect whose angle is 0; without one the search stops at
  // AantalAspekten.
  int conjunktie = 1;
  while (conjunktie < AantalAspekten && Aspekten[static_cast<std::size_t>(conjunktie)].AspHoek != 0)
    ++conjunktie;
  const std::string naam = Aspekten[static_cast<std::size_t>(conjunktie)].Naam;
  for (int i = 1; i <= LaatsteTekenObject; ++i) {
    if (!DoetMeeInAspekten(i)) continue;
    // The prefix is the object's name, the aspect name padded to AspektNaamLengte, a space and the
    // same name again; what follows must be two zero values joined by two spaces.
    const std::string zelf =
        ObjektNaam(i) + VulAanTekens(naam, AspektNaamLengte) + " " + ObjektNaam(i);
    const auto gevonden = std::find_if(regels.begin(), regels.end(), [&](const std::string& r) {
      return r.rfind(zelf, 0) == 0;
    });
    ASSERT_NE(gevonden, regels.end()) << "no conjunction of " << ObjektNaam(i) << " with itself";
    EXPECT_EQ(gevonden->substr(zelf.size()), GraadTekst(0) + "  " + GraadTekst(0)) << *gevonden;
  }
}

TEST_F(PartnerRapportTest, NoAspectLeavesTheListEmpty) {
  // With every orb set to 0 the report lists no aspect; SetUp reads the aspects again for each
  // test.
  for (int k = 1; k <= AantalAspekten; ++k) Aspekten[static_cast<std::size_t>(k)].Orb = 0;
  const std::vector<std::string> regels = Synastrie(a_, b_);
  EXPECT_EQ(regels.size(), 3u) << "only the head, no text saying the list is empty";
}

TEST_F(PartnerRapportTest, TheCompositePositionsNameBothPartnersAndNoJulianDay) {
  // The composite takes pointers to both calculated charts.
  TKomposietHoroskoop k(&a_, &b_);
  ASSERT_TRUE(k.Bereken());
  TRTFUitBestand uit;
  uit.Maak(map_.Pad() + "composite.rtf");
  PositieRapport(k, uit);
  ASSERT_TRUE(uit.Sluit());
  const std::vector<std::string> regels = Regels(RtfNaarTekst(uit.Inhoud()));
  ASSERT_GE(regels.size(), 5u);
  EXPECT_EQ(regels[0], "Composite (MC Meyer)");
  EXPECT_EQ(regels[2], "Anna & Bert");
  EXPECT_EQ(regels[3], "") << "no Julian-day line";
  EXPECT_EQ(std::count_if(regels.begin(), regels.end(),
                          [](const std::string& r) { return r.find("Julian") != std::string::npos; }),
            0);
  // No message is shown while the composite is calculated and reported.
  EXPECT_TRUE(interaktie_.meldingen.empty());
}

}  // namespace
}  // namespace orvan
