// The base rates of interpretation rules: the condition blocks as the check reads them, the share
// of "Sun in Aries" over 10,000 generated charts with the report's line, the selection of the
// database, and the same counts on one thread and on two.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "database/Q4DataModuleUnit.h"
#include "database/RefGenerator.h"
#include "database/tests/DatabankFixture.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "reports/BasisFrequentieRapport.h"
#include "reports/InterpretatieKontrole.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "research/BasisFrequenties.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"

namespace orvan::test {
namespace {

// A small natal file: a heading block, a block of two alternatives, a counter, an unknown word, a
// blank line among the conditions (which makes a run print the block for every chart), a block
// that can never hold and a comment that is no block.
const std::vector<std::string> Bestand = {
    "Test file",                       // 1
    "{",                               // 2
    "SUN IN LEO",                      // 3 (comment)
    "}",                               // 4
    "Sun in Aries:",                   // 5
    "#",                               // 6
    "Text.",                           // 7
    "#",                               // 8
    "Moon in Taurus",                  // 9
    "Sun in Aries",                    // 10
    "#",                               // 11
    "#",                               // 12
    "%COUNT > 2",                      // 13
    "#",                               // 14
    "#",                               // 15
    "Sun in Nowhere",                  // 16
    "#",                               // 17
    "#",                               // 18
    "Moon in Leo",                     // 19
    "",                                // 20
    "#",                               // 21
    "#",                               // 22
    "Sun in Aries & Sun in Taurus",    // 23
    "#",                               // 24
    "#",                               // 25
};

class BasisFrequentieTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    ZetStandaardInstellingen();
    ASSERT_TRUE(LeesAspekten());
  }

  // `aantal` natal charts at random moments of 1900..1999 in Amsterdam, seed 84.
  void Genereer(TQ4DataModule& dm, int aantal) {
    struct TGeenLog : TImportLog {
      void Regel(const std::string&) override {}
    } log;
    const PlaatsRec plaats = Geboorte("", 2000, 1, 1).Plaats;  // Amsterdam
    TGenOpties o;
    o.aantal = aantal;
    o.dagen = 36525;
    o.willekeurig = true;
    o.zaad = 84;
    ASSERT_TRUE(dm.OpenDatabank(map_));
    ASSERT_TRUE(GenereerGeboortes(dm, o, {1, 1, 1900}, plaats, log).gelukt);
  }
};

TEST_F(BasisFrequentieTest, BlocksAreReadAsTheCheckReadsThem) {
  const std::vector<TVoorwaardeBlok> b = VoorwaardeBlokken(Bestand);
  ASSERT_EQ(b.size(), 6u);
  struct {
    int regel;
    std::vector<std::string> voorwaarden;
    bool fout, variabelen;
  } const verwacht[] = {
      {5, {"Sun in Aries:"}, false, false},
      {9, {"Moon in Taurus", "Sun in Aries"}, false, false},
      {13, {"%COUNT > 2"}, false, true},
      {16, {"Sun in Nowhere"}, true, false},
      {19, {"Moon in Leo", ""}, false, false},
      {23, {"Sun in Aries & Sun in Taurus"}, false, false},
  };
  for (std::size_t i = 0; i < b.size(); ++i) {
    SCOPED_TRACE(verwacht[i].regel);
    EXPECT_EQ(b[i].RegelNummer, verwacht[i].regel);
    EXPECT_EQ(b[i].Voorwaarden, verwacht[i].voorwaarden);
    EXPECT_EQ(b[i].Fout, verwacht[i].fout);
    EXPECT_EQ(b[i].MetVariabelen, verwacht[i].variabelen);
  }
  // A file that ends inside the conditions of a block: that block has an error.
  const std::vector<TVoorwaardeBlok> open = VoorwaardeBlokken({"x", "Sun in Aries"});
  ASSERT_EQ(open.size(), 1u);
  EXPECT_TRUE(open[0].Fout);
}

// On 10,000 charts at random moments the Sun is in Aries for about 30.5 days of 365.25 (8.35 %);
// with n = 10,000 one standard deviation of the share is 0.28 %, the test allows four.
TEST_F(BasisFrequentieTest, SunInAriesHoldsForAboutOneChartInTwelve) {
  {
    TQ4DataModule dm;
    Genereer(dm, 10000);
  }
  TBasisFrequenties f;
  f.Bestand = "Test.REN";
  f.Databank = "test";
  ASSERT_TRUE(TelBasisFrequenties(VoorwaardeBlokken(Bestand), map_, false, 2, f));
  ASSERT_EQ(f.Kaarten, 10000);
  ASSERT_EQ(f.Blokken.size(), 6u);
  const std::int64_t ram = f.Blokken[0].Geldt;
  const double aandeel = static_cast<double>(ram) / 10000.0;
  std::printf("Sun in Aries: %lld of 10000 charts (%.2f %%), expected 8.35 %%\n", static_cast<long long>(ram),
              100 * aandeel);
  EXPECT_NEAR(aandeel, 30.5 / 365.25, 4 * 0.0028);
  EXPECT_GE(f.Blokken[1].Geldt, ram) << "one alternative is the block above";
  EXPECT_EQ(f.Blokken[2].Geldt, 0) << "counters are 0 for every chart";
  EXPECT_EQ(f.Blokken[3].Geldt, 0) << "a block with an error is not counted";
  EXPECT_EQ(f.Blokken[4].Geldt, 10000) << "the empty line holds for every chart";
  EXPECT_EQ(f.Blokken[5].Geldt, 0);
  const char* merken[] = {"", "", "0", "?", "!", "0"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(BasisMerk(f.Blokken[i], f.Kaarten), merken[i]) << i;

  // The report says it with the count.
  TRTFUitBestand uit;
  uit.Maak({});
  SchrijfBasisFrequenties(f, uit);
  ASSERT_TRUE(uit.Sluit());
  const std::string tekst = RtfNaarTekst(uit.Inhoud());
  char regel[128];
  std::snprintf(regel, sizeof regel, "Line     5: %5.1f %% (%lld of 10000)  Sun in Aries:", 100 * aandeel,
                static_cast<long long>(ram));
  EXPECT_NE(tekst.find(regel), std::string::npos) << regel << "\n" << tekst;
  EXPECT_NE(tekst.find("n = 10000"), std::string::npos);
  EXPECT_NE(tekst.find("! Line    19: 100.0 % (10000 of 10000)  Moon in Leo (+1)"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("? Line    16: error  Sun in Nowhere"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("0 Line    13:   0.0 % (0 of 10000)  %COUNT > 2 (%)"), std::string::npos) << tekst;
  for (const char* s : {"blocks that hold for no chart: 2", "blocks that hold for 90 % of the charts or more: 1",
                        "blocks with an error (not counted): 1"})
    EXPECT_NE(tekst.find(s), std::string::npos) << s;
}

// Only the selected records count, unless every record is asked for; one thread and two agree.
TEST_F(BasisFrequentieTest, TheSelectionCountsAndThreadsDoNot) {
  {
    TQ4DataModule dm;
    Genereer(dm, 300);
  }
  Vraag(map_ + "natal.db", "update natal set Selekt = (InputNr % 3 = 0)");
  const std::vector<TVoorwaardeBlok> blokken = VoorwaardeBlokken(Bestand);
  TBasisFrequenties een, twee, alle;
  ASSERT_TRUE(TelBasisFrequenties(blokken, map_, false, 1, een));
  ASSERT_TRUE(TelBasisFrequenties(blokken, map_, false, 2, twee));
  ASSERT_TRUE(TelBasisFrequenties(blokken, map_, true, 2, alle));
  EXPECT_EQ(een.Kaarten, 100);
  EXPECT_EQ(alle.Kaarten, 300);
  EXPECT_TRUE(alle.Referentie);
  for (std::size_t i = 0; i < blokken.size(); ++i) EXPECT_EQ(een.Blokken[i].Geldt, twee.Blokken[i].Geldt) << i;
  EXPECT_EQ(Vraag(map_ + "natal.db", "select count(*) from natal where Selekt"), "100") << "nothing written";
  TBasisFrequenties geen;
  EXPECT_FALSE(TelBasisFrequenties(blokken, map_ + "missing.hor/", false, 1, geen));
}

}  // namespace
}  // namespace orvan::test
