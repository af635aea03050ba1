// The statistical overview written from counters: the layout of each section with and without
// expected values, the chi-square text, the edge cases of an empty reference and of rows without a
// test, and the lines that appear only with a reference or an in-sample control.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "research/InSampleKontrole.h"
#include "research/StatOverzicht.h"
#include "OrvanVersie.h"
#include "shell/LangUtils.h"
#include "shell/tests/support/Bestanden.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

std::vector<std::string> Regels(const std::string& tekst) {
  std::vector<std::string> regels;
  std::istringstream in(tekst);
  for (std::string r; std::getline(in, r);) regels.push_back(r);
  return regels;
}

bool Bevat(const std::vector<std::string>& regels, const std::string& stuk) {
  return std::any_of(regels.begin(), regels.end(),
                     [&](const std::string& r) { return r.find(stuk) != std::string::npos; });
}

// The index of the first line that begins with `begin`, -1 when none.
int Zoek(const std::vector<std::string>& regels, const std::string& begin, int vanaf = 0) {
  for (std::size_t i = static_cast<std::size_t>(vanaf); i < regels.size(); ++i)
    if (regels[i].rfind(begin, 0) == 0) return static_cast<int>(i);
  return -1;
}

class StatOverzichtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::StartTaal(2));
    w_->Geteld = 100;
    in_.Waargenomen = w_.get();
    in_.Databank = "natal";
    in_.HuisSysteem = 5;
    in_.AspektTabel = {{"Conjunction ", 0, 8}, {"Opposition", 180, 8}, {"Semisextile", 30, 2}};
  }

  std::vector<std::string> Rapport() {
    TRTFUitBestand uit;
    uit.Maak({});
    SchrijfStatOverzicht(in_, uit);
    EXPECT_TRUE(uit.Sluit());
    return Regels(RtfNaarTekst(uit.Inhoud()));
  }

  // The reference: n_ref = 10, so E = R * 10.
  void MetReferentie() {
    r_->Geteld = 10;
    in_.Referentie = r_.get();
    in_.RefDatabank = "reference";
  }

  // One filled program folder for the suite: filling it is the slow part.
  static void SetUpTestSuite() { map_ = new test::TTijdelijkeMap(); }
  static void TearDownTestSuite() {
    delete map_;
    map_ = nullptr;
  }
  static inline test::TTijdelijkeMap* map_ = nullptr;
  std::unique_ptr<THorTellingen> w_ = std::make_unique<THorTellingen>();
  std::unique_ptr<THorTellingen> r_ = std::make_unique<THorTellingen>();
  TStatInvoer in_;
};

TEST_F(StatOverzichtTest, WithoutReferenceOnlyObservedTables) {
  w_->Tekens[1][0] = 60;
  const std::vector<std::string> r = Rapport();
  EXPECT_EQ(r[0], "Statistical overview");
  EXPECT_EQ(r[2], "Horoscope database: natal");
  EXPECT_EQ(r[3], "n=100");
  const int tekens = Zoek(r, "Sign positions");
  ASSERT_GE(tekens, 0);
  EXPECT_EQ(r[static_cast<std::size_t>(tekens + 1)],
            "        ari     tau     gem     can     leo     vir     lib     sco     sag     cap"
            "     aqu     pis");
  EXPECT_EQ(r[static_cast<std::size_t>(tekens + 2)],
            "sun      60       0       0       0       0       0       0       0       0       0"
            "       0       0");
  // 25 observed lines and nothing between them, then the blank line.
  EXPECT_EQ(r[static_cast<std::size_t>(tekens + 26)].rfind("Li", 0), std::string::npos);
  EXPECT_EQ(r[static_cast<std::size_t>(tekens + 27)], "");
  EXPECT_FALSE(Bevat(r, "chi²"));
  EXPECT_FALSE(Bevat(r, "expected values"));
  EXPECT_FALSE(Bevat(r, "Reproduction"));
  // No property fields, no property header.
  EXPECT_FALSE(Bevat(r, "Property"));
}

TEST_F(StatOverzichtTest, PropertyTable) {
  in_.Eigenschappen = {{"Height", 3, 150, 190, 170, 20}, {"A rather long name", 1, 2, 2, 2, 0},
                       {"Empty", 0, 0, 0, 0, 0}};
  const std::vector<std::string> r = Rapport();
  const int kop = Zoek(r, "Property");
  ASSERT_GE(kop, 0);
  // w = 1 + max(12, 18) = 19.
  EXPECT_EQ(r[static_cast<std::size_t>(kop)],
            "Property                count              minimum              maximum"
            "                 mean   standard deviation");
  EXPECT_EQ(r[static_cast<std::size_t>(kop + 1)],
            "Height                      3                  150                  190"
            "                  170                   20");
  EXPECT_EQ(r[static_cast<std::size_t>(kop + 2)],
            "A rather long name          1                    2                    2"
            "                    2");
  EXPECT_EQ(r[static_cast<std::size_t>(kop + 3)], "Empty                       0");
}

// Sun: O = (60, 40) against E = (50, 50): chi2 = 4, f = 1, starred, p = erfc(sqrt 2) = 0.0455.
// Moon: O = (52, 48) against (50, 50): chi2 = 0.16, no star. Mercury: no expected value, no test.
TEST_F(StatOverzichtTest, ChiSquareTextAndTheRowsBelowIt) {
  MetReferentie();
  w_->Tekens[1][0] = 60;
  w_->Tekens[1][1] = 40;
  r_->Tekens[1][0] = 5;
  r_->Tekens[1][1] = 5;
  w_->Tekens[2][0] = 52;
  w_->Tekens[2][1] = 48;
  r_->Tekens[2][0] = 5;
  r_->Tekens[2][1] = 5;
  w_->Tekens[3][4] = 7;
  const std::vector<std::string> r = Rapport();
  EXPECT_TRUE(Bevat(r, "Below each row of observed counts stand the expected values"));
  EXPECT_TRUE(Bevat(r, "Reference database: reference"));
  EXPECT_TRUE(Bevat(r, "n=10"));
  const int zon = Zoek(r, "sun      60");
  ASSERT_GE(zon, 0);
  const std::string& rij = r[static_cast<std::size_t>(zon)];
  EXPECT_NE(rij.find("       0     chi² = 4.000, # degrees of freedom = 1 *   p = 0.0455, Holm "),
            std::string::npos)
      << rij;
  EXPECT_NE(rij.find(", V = 0.200 ["), std::string::npos) << rij;
  EXPECT_EQ(r[static_cast<std::size_t>(zon + 1)],
            "         50.0    50.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0"
            "     0.0     0.0");
  EXPECT_EQ(r[static_cast<std::size_t>(zon + 2)], "         1.41   -1.41");
  const std::string& maan = r[static_cast<std::size_t>(zon + 3)];
  EXPECT_NE(maan.find("chi² = 0.160, # degrees of freedom = 1   p = 0.6892"), std::string::npos)
      << maan;
  const int mercurius = Zoek(r, "mer");
  ASSERT_GE(mercurius, 0);
  EXPECT_EQ(r[static_cast<std::size_t>(mercurius)].find("chi²"), std::string::npos);
  // A row without a test gets no residual line: the expected line is followed by the next row.
  EXPECT_EQ(r[static_cast<std::size_t>(mercurius + 2)].rfind("ven", 0), 0u);
  // The head states what reproduces the report.
  EXPECT_TRUE(Bevat(r, "Reproduction:"));
  EXPECT_TRUE(Bevat(r, "- Reference database: reference, n = 10 (default filter, every record)"));
  EXPECT_TRUE(Bevat(r, "- House system: Placidus"));
  EXPECT_TRUE(Bevat(r, "- Aspect table (name angle/orb): Conjunction 0°/8°, Opposition 180°/8°,"
                       " Semisextile 30°/2°"));
  EXPECT_TRUE(Bevat(r, "- Filter: none (every record)"));
  EXPECT_TRUE(Bevat(r, "- Version: Orvan "));
}

// Holm and BH run over every tested row of the report, signs and houses together.
TEST_F(StatOverzichtTest, AdjustmentOverAllRowsOfTheReport) {
  MetReferentie();
  w_->Tekens[1][0] = 60;
  w_->Tekens[1][1] = 40;
  r_->Tekens[1][0] = 5;
  r_->Tekens[1][1] = 5;
  w_->Huizen[1][1] = 60;
  w_->Huizen[1][2] = 40;
  r_->Huizen[1][1] = 5;
  r_->Huizen[1][2] = 5;
  const std::vector<std::string> r = Rapport();
  // Two rows with p = 0.0455: Holm 2p = 0.0910 for both, BH 2p/2 = 0.0455.
  EXPECT_NE(r[static_cast<std::size_t>(Zoek(r, "sun      60"))].find("Holm 0.0910, BH 0.0455"),
            std::string::npos);
  const int huizen = Zoek(r, "House positions (Placidus)");
  ASSERT_GE(huizen, 0);
  EXPECT_EQ(r[static_cast<std::size_t>(huizen + 1)],
            "    in house   1       2       3       4       5       6       7       8       9  "
            "    10      11      12");
  const int zon = Zoek(r, "sun      60", huizen);
  ASSERT_GE(zon, 0);
  EXPECT_NE(r[static_cast<std::size_t>(zon)].find("Holm 0.0910, BH 0.0455"), std::string::npos);
}

TEST_F(StatOverzichtTest, EmptyReferenceSaysSoInsteadOfDividing) {
  in_.Referentie = r_.get();  // n_ref = 0
  r_->Tekens[1][0] = 5;
  w_->Tekens[1][0] = 60;
  const std::vector<std::string> r = Rapport();
  EXPECT_TRUE(Bevat(r, "The reference selection holds no charts (n_ref = 0)"));
  EXPECT_FALSE(Bevat(r, "chi²"));
  EXPECT_FALSE(Bevat(r, "nan"));
  EXPECT_FALSE(Bevat(r, "inf"));
  const int zon = Zoek(r, "sun      60");
  ASSERT_GE(zon, 0);
  EXPECT_EQ(r[static_cast<std::size_t>(zon + 1)].substr(0, 21), "          n/a     n/a");
  EXPECT_TRUE(Bevat(r, "Total:        0"));
}

// Natal pairs are counted once under the lower object number: cells with row >= column are blank
// whatever the counter holds.
TEST_F(StatOverzichtTest, NatalAspectRowsBlankOnAndBelowTheDiagonal) {
  w_->Aspekten[1][2][1] = 4;
  w_->Aspekten[2][2][1] = 99;
  w_->Aspekten[3][2][1] = 77;
  w_->Aspekten[2][3][1] = 5;
  w_->AspektTotalen[1] = 9;
  const std::vector<std::string> r = Rapport();
  const int blok = Zoek(r, "Conjunction (0°, Orb  8.0°)");
  ASSERT_GE(blok, 0);
  const std::string& kop = r[static_cast<std::size_t>(blok + 1)];
  EXPECT_EQ(kop.substr(0, 19), "        moo     mer");
  EXPECT_EQ(r[static_cast<std::size_t>(blok + 2)].substr(0, 21), "sun       4       0  ");
  EXPECT_EQ(r[static_cast<std::size_t>(blok + 3)].substr(0, 21), "moo               5  ");
  EXPECT_EQ(r[static_cast<std::size_t>(blok + 4)].substr(0, 21), "mer                  ");
  EXPECT_FALSE(Bevat(r, "99"));
  EXPECT_FALSE(Bevat(r, "77"));
  // Rows: the included objects up to 22, so 1..14 (cusps 2 and 3 off); then the total.
  EXPECT_EQ(r[static_cast<std::size_t>(blok + 2 + 14)], "Total:        9");
  // The sums: half the largest orb is 4, so the semisextile (orb 2) is minor.
  EXPECT_TRUE(Bevat(r, "Total of major aspects (0 180°)"));
  EXPECT_TRUE(Bevat(r, "Total of minor aspects (30°)"));
  EXPECT_TRUE(Bevat(r, "Total of all aspects"));
}

TEST_F(StatOverzichtTest, TransitReportTitlesAndTransitOrb) {
  in_.Soort = 1;
  in_.TransitOrb = 1.5;
  in_.FilterBeschrijving = "- Keyword: ART\r- Astrological criterion: \\'7bSun\\'7d";
  in_.GebFilterBeschrijving = "- Sex: Female \r";
  const std::vector<std::string> r = Rapport();
  EXPECT_FALSE(Bevat(r, "Sign positions"));
  EXPECT_TRUE(Bevat(r, "House positions (Placidus) (transiting planets in natal houses)"));
  EXPECT_TRUE(Bevat(r, "Aspects (transiting planets to natal points)"));
  EXPECT_TRUE(Bevat(r, "Opposition (180°, Orb  1.5°)"));
  const int geb = Zoek(r, "Filter on natal horoscopes:");
  ASSERT_GE(geb, 0);
  EXPECT_EQ(r[static_cast<std::size_t>(geb + 1)], "- Sex: Female");
  EXPECT_EQ(r[static_cast<std::size_t>(geb + 2)], "Filter on events:");
  EXPECT_EQ(r[static_cast<std::size_t>(geb + 3)], "- Keyword: ART");
  EXPECT_EQ(r[static_cast<std::size_t>(geb + 4)], "- Astrological criterion: {Sun}");
  EXPECT_EQ(r[static_cast<std::size_t>(geb + 5)], "n=100");
}

TEST_F(StatOverzichtTest, RelationshipReportTitles) {
  in_.Soort = 2;
  in_.FilterBeschrijving = "- Sex combinations: \r  male + female\r";
  w_->Aspekten[1][1][1] = 6;  // A's Sun to B's Sun: both orders are counted, the diagonal too
  const std::vector<std::string> r = Rapport();
  EXPECT_FALSE(Bevat(r, "Sign positions"));
  EXPECT_TRUE(Bevat(r, "House positions (Placidus) (planets of A in houses of B)"));
  EXPECT_TRUE(Bevat(r, "Aspects (planets of A to B)"));
  EXPECT_TRUE(Bevat(r, "Filter on relationships:"));
  EXPECT_TRUE(Bevat(r, "  male + female"));
  const int blok = Zoek(r, "Conjunction (0°, Orb  8.0°)");
  ASSERT_GE(blok, 0);
  EXPECT_EQ(r[static_cast<std::size_t>(blok + 1)].substr(0, 19), "        sun     moo");
  EXPECT_EQ(r[static_cast<std::size_t>(blok + 2)].substr(0, 11), "sun       6");
}

TEST_F(StatOverzichtTest, PlanetHouses) {
  w_->Afstanden[1][2][3] = 8;
  const std::vector<std::string> uit = Rapport();
  const int titel = Zoek(uit, "Planet houses:");
  ASSERT_GE(titel, 0);
  EXPECT_EQ(uit[static_cast<std::size_t>(titel + 1)].rfind("Row A, column B", 0), 0u);
  EXPECT_FALSE(Bevat(uit, "Reference: Sun"));

  in_.PlaneetHuizen = true;
  MetReferentie();
  r_->Afstanden[1][2][3] = 1;
  const std::vector<std::string> aan = Rapport();
  const int ref = Zoek(aan, "Reference: Sun");
  ASSERT_GE(ref, 0);
  EXPECT_EQ(aan[static_cast<std::size_t>(ref + 1)],
            "House     1       2       3       4       5       6       7       8       9      10"
            "      11      12");
  EXPECT_EQ(aan[static_cast<std::size_t>(ref + 4)].substr(0, 29), "moo       0       0       8  ");
  EXPECT_EQ(aan[static_cast<std::size_t>(ref + 5)].substr(0, 29), "          0.0     0.0    10.0");
  EXPECT_TRUE(Bevat(aan, "Reference: Midheaven"));

  // Events count no planet houses: the option writes no tables for them.
  in_.Soort = 1;
  EXPECT_FALSE(Bevat(Rapport(), "Reference: Sun"));
}

// The in-sample control: expected values are the mean of the replicates, the head states the seed
// and R, and each tested row gets its permutation p-value.
TEST_F(StatOverzichtTest, InSampleControl) {
  TInSampleKontrole k(1234);
  auto rep = std::make_unique<THorTellingen>();
  rep->Geteld = 100;
  for (int i = 0; i < 4; ++i) {
    rep->Tekens[1][0] = 50 + i;  // mean 51.5
    rep->Tekens[1][1] = 50 - i;  // mean 48.5
    k.VoegReplicaat(*rep);
  }
  in_.Kontrole = &k;
  w_->Tekens[1][0] = 60;
  w_->Tekens[1][1] = 40;
  const std::vector<std::string> r = Rapport();
  EXPECT_TRUE(Bevat(r, "- Control: in-sample re-pairing"));
  EXPECT_TRUE(Bevat(r, "seed = 1234, R = 4"));
  EXPECT_TRUE(Bevat(r, "expected values of the in-sample control"));
  const int zon = Zoek(r, "sun      60");
  ASSERT_GE(zon, 0);
  EXPECT_NE(r[static_cast<std::size_t>(zon)].find("perm. p = 0/4"), std::string::npos);
  EXPECT_EQ(r[static_cast<std::size_t>(zon + 1)].substr(0, 21), "         51.5    48.5");
}

// A natal report with properties and a reference in the four languages, pinned as golden plain
// text (the version is written as VERSION so that a new version changes nothing).
// ORVAN_UPDATE_GOLDEN=1 writes the files anew (review the difference before keeping them).
TEST_F(StatOverzichtTest, GoldenReportsInTheFourLanguages) {
  MetReferentie();
  r_->Geteld = 1000;
  in_.Eigenschappen = {{"Height", 3, 150, 190, 170, 20}};
  in_.DatabankRecords = 120;
  in_.RefDatabankRecords = 1000;
  in_.FilterBeschrijving = "- Keyword: ART\r";
  for (int o = 1; o <= TelObjekten; ++o)
    for (int c = 0; c < 12; ++c) {
      w_->Tekens[o][c] = (o * 7 + c * 3) % 17;
      r_->Tekens[o][c] = 80 + (o * 5 + c * 11) % 9;
    }
  for (int o = 1; o <= TelPlaneten; ++o)
    for (int h = 1; h <= 12; ++h) {
      w_->Huizen[o][h] = (o + h * 5) % 13;
      r_->Huizen[o][h] = h == 12 ? 0 : 70 + (o * 3 + h) % 20;
    }
  for (int o = 1; o <= TelPlaneten; ++o)
    for (int s = 1; s <= 36; ++s) {
      w_->Sektoren[o][s] = (o * 3 + s) % 11;
      r_->Sektoren[o][s] = 25 + (o + s * 7) % 10;
    }
  for (int i = 1; i <= 22; ++i)
    for (int j = i + 1; j <= TelObjekten; ++j)
      for (int m = 1; m <= 6; ++m) {
        w_->Aspekten[i][j][m] = (i + j + m) % 4;
        r_->Aspekten[i][j][m] = (i * j + m) % 30;
      }
  w_->AspektTotalen[6] = 321;
  r_->AspektTotalen[6] = 2900;
  const bool bijwerken = std::getenv("ORVAN_UPDATE_GOLDEN") != nullptr;
  for (int taal = 1; taal <= 4; ++taal) {
    ASSERT_TRUE(test::StartTaal(taal));
    std::string tekst;
    for (const std::string& regel : Rapport()) tekst += regel + "\n";
    const std::string versie = std::string("Orvan ") + OrvanVersie;
    tekst.replace(tekst.find(versie), versie.size(), "Orvan VERSION");
    const std::string pad =
        std::string(ORVAN_SOURCE_DIR) + "/research/tests/data/stat_overview_" + TaalKode() + ".txt";
    if (bijwerken) std::ofstream(pad, std::ios::binary) << tekst;
    EXPECT_EQ(tekst, test::LeesBestand(pad)) << pad;
    EXPECT_EQ(tekst.find("???"), std::string::npos) << "a key without text in language " << taal;
  }
}

}  // namespace
}  // namespace orvan
