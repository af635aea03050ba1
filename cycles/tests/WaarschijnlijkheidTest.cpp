// The probability analysis: its counts, histogram, verdicts, the file "s.txt", the report lines,
// aborting, and that the fitter holds the real data afterwards.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cycles/FitStatistiek.h"
#include "cycles/HarmFitter.h"
#include "cycles/Waarschijnlijkheid.h"
#include "cycles/tests/FitData.h"
#include "shell/tests/support/Bestanden.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

using test::DataTekst;
using test::Reeks;

// One verdict row: a z value and the message key it must give.
struct OordeelGeval {
  double z;
  const char* sleutel;
};

class Oordeel : public ::testing::TestWithParam<OordeelGeval> {};

TEST_P(Oordeel, VerdictByZ) { EXPECT_STREQ(OordeelSleutel(GetParam().z), GetParam().sleutel); }

// The bands are z < -2 significant, -2 <= z < -1 maybe, -1 <= z < 0 a little, and z >= 0 or NaN
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Tabel, Oordeel,
    ::testing::Values(OordeelGeval{-2.0001, "WaarschijnlijkhRSignifika"},
                      OordeelGeval{-2, "WaarschijnlijkhRMisschien"},
                      OordeelGeval{-1.0001, "WaarschijnlijkhRMisschien"},
                      OordeelGeval{-1, "WaarschijnlijkhRBeetje"},
                      OordeelGeval{-1e-9, "WaarschijnlijkhRBeetje"},
                      OordeelGeval{0, "WaarschijnlijkhRNoppes"}, OordeelGeval{3, "WaarschijnlijkhRNoppes"},
                      OordeelGeval{std::nan(""), "WaarschijnlijkhRNoppes"}));

class WaarschijnlijkheidTest : public ::testing::Test {
 protected:
  // Each test starts from 80 points read into the fitter, which is then prepared and given Modus
  // 5, in this order.
  void SetUp() override {
    ASSERT_TRUE(f_.LeesDataTekst(DataTekst("Sun", Reeks(80, {0, 4, 1.5, 60}, 1, 1.0, 5, true))));
    f_.Voorbereid();
    f_.Modus(5);
  }
  TSinusHarmFitter f_{1};
};

TEST_F(WaarschijnlijkheidTest, CountsHistogramAndPValueAgree) {
  TWaarschijnlijkheidOpties o;
  o.Runs = 60;
  o.Iteraties = 5;
  o.Zaad = 123;
  const TWaarschijnlijkheidUitslag u = Waarschijnlijkheidsanalyse(f_, o);
  ASSERT_TRUE(u.Gelukt) << u.Fout;
  ASSERT_EQ(u.R.size(), 60u);
  // Hoger counts the runs whose r is strictly above the real R0 and NietBeter counts the rest, so
  // together they make all 60 runs.
  EXPECT_EQ(u.Hoger + u.NietBeter, 60);
  int hoger = 0, klassen = 0;
  double som = 0;
  for (double r : u.R) {
    hoger += r > u.R0;
    som += r;
  }
  EXPECT_EQ(u.Hoger, hoger);
  EXPECT_NEAR(u.Gemiddelde, som / 60, 1e-15);
  for (int k : u.Klassen) klassen += k;
  EXPECT_EQ(klassen, 60);
  // The largest r falls into class 20, the smallest into class 1.
  EXPECT_GE(u.Klassen[19], 1);
  EXPECT_GE(u.Klassen[0], 1);
  // With no run at or below R0, p = (1 + 0) / (60 + 1), about 0.0164.
  EXPECT_DOUBLE_EQ(u.PWaarde, (1.0 + u.NietBeter) / 61.0);
  // Z is negative when the real fit's root S per point lies below the shuffled mean, that is, when
  // the real fit is better.
  EXPECT_NEAR(u.Z, (u.R0 - u.Gemiddelde) / u.Sigma, 1e-12);
  // A cycle of amplitude 1.5 over noise 1 in 80 points stands far out.
  EXPECT_LT(u.Z, -2);
  EXPECT_STREQ(u.Oordeel, "WaarschijnlijkhRSignifika");
  EXPECT_EQ(u.NietBeter, 0);
  // Each run makes one random swap per data point, 80 here.
  EXPECT_EQ(u.Verwisselingen, 80);
}

TEST_F(WaarschijnlijkheidTest, SameSeedSameRunsAndRealDataRestored) {
  TSinusHarmFitter g(1);
  ASSERT_TRUE(g.LeesDataTekst(DataTekst("Sun", Reeks(80, {0, 4, 1.5, 60}, 1, 1.0, 5, true))));
  g.Voorbereid();
  g.Modus(5);
  std::vector<double> y;
  for (int i = 0; i < f_.AantalPunten(); ++i) y.push_back(f_.Punt(i).Y);
  TWaarschijnlijkheidOpties o;
  o.Runs = 10;
  o.Zaad = 9;
  const auto a = Waarschijnlijkheidsanalyse(f_, o);
  const auto b = Waarschijnlijkheidsanalyse(g, o);
  // The seed alone fixes the shuffles, so two fitters with equal data give equal runs.
  EXPECT_EQ(a.R, b.R);
  EXPECT_EQ(a.Zaad, 9u);
  // Afterwards the fitter holds the real Y values again, its suffix is empty, its iteration count
  // reads 10 with the option left unset, and its root S per point equals R0.
  for (int i = 0; i < f_.AantalPunten(); ++i) ASSERT_EQ(f_.Punt(i).Y, y[static_cast<std::size_t>(i)]);
  EXPECT_EQ(f_.Achtervoegsel, "");
  EXPECT_EQ(f_.Iteraties, 10);
  EXPECT_NEAR(f_.WortelSPerPunt(), a.R0, 1e-15);
  // Without a seed one is drawn and reported.
  TWaarschijnlijkheidOpties zonder;
  zonder.Runs = 3;
  const auto c = Waarschijnlijkheidsanalyse(f_, zonder);
  EXPECT_TRUE(c.Gelukt);
  EXPECT_NE(c.Zaad, 0u);
}

TEST_F(WaarschijnlijkheidTest, AbortGivesNoResultAndRestores) {
  const double voor = f_.Par(1).Waarde;
  TWaarschijnlijkheidOpties o;
  o.Runs = 50;
  o.Zaad = 1;
  int oproepen = 0;
  // Returning false from Voortgang aborts the analysis: the 25th call returns false, so exactly 25
  // calls happen, each with fewer than 50 runs done.
  o.Voortgang = [&](int gedaan, int totaal) {
    EXPECT_EQ(totaal, 50);
    EXPECT_LT(gedaan, 50);
    return ++oproepen < 25;
  };
  const auto u = Waarschijnlijkheidsanalyse(f_, o);
  EXPECT_FALSE(u.Gelukt);
  EXPECT_TRUE(u.Afgebroken);
  EXPECT_EQ(oproepen, 25);
  // An abort still leaves the fitter's suffix cleared.
  EXPECT_EQ(f_.Achtervoegsel, "");
  EXPECT_NE(f_.Par(1).Waarde, voor);   // the real fit stays
}

TEST(Waarschijnlijkheid, TooFewPointsAndBadOptions) {
  TSinusHarmFitter f(3);
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("k", {{0, 1, 1}, {90, 2, 1}})));
  f.Modus(5);
  TWaarschijnlijkheidOpties o;
  o.Zaad = 1;
  // Two points are too few for this fitter, so TeWeinig is set and the analysis does not succeed.
  auto u = Waarschijnlijkheidsanalyse(f, o);
  EXPECT_TRUE(u.TeWeinig);
  EXPECT_FALSE(u.Gelukt);
  o.Runs = 1;
  // With one run and Modus 0 the analysis still fails, this time with an error text.
  f.Modus(0);
  u = Waarschijnlijkheidsanalyse(f, o);
  EXPECT_FALSE(u.Gelukt);
  EXPECT_FALSE(u.Fout.empty());
}

TEST(Waarschijnlijkheid, STextLayout) {
  TWaarschijnlijkheidUitslag u;
  u.R0 = 0.5;
  u.R = {1, 2};
  u.Gemiddelde = 1.5;
  u.Kleinst = 1;
  u.Grootst = 2;
  u.Sigma = 0.25;
  u.Z = -4;
  u.Klassen[0] = 1;
  u.Klassen[19] = 1;
  // The s.txt layout: R0, a blank line, each r, a blank line, the statistics with Dutch labels,
  // then one line for each class from 1 to 20.
  std::string verwacht = "0.5\n\n1\n2\n\ngem. = 1.5\nmin. = 1\nmax. = 2\nsigma = 0.25\nafw.koëff. = -4\n";
  for (int i = 1; i <= 20; ++i)
    verwacht += "klasse " + std::to_string(i) + ": " + (i == 1 || i == 20 ? "1" : "0") + "\n";
  EXPECT_EQ(STekst(u), verwacht);
  const std::string pad = test::NieuweTijdelijkeMap() + "s.txt";
  std::string fout;
  ASSERT_TRUE(SchrijfS(pad, u, fout)) << fout;
  // The written file holds exactly the text of STekst.
  EXPECT_EQ(test::LeesBestand(pad), verwacht);
}

TEST_F(WaarschijnlijkheidTest, ReportLinesInEnglish) {
  ASSERT_TRUE(test::StartTaal(2));
  TWaarschijnlijkheidOpties o;
  o.Runs = 20;
  o.Zaad = 4;
  const auto u = Waarschijnlijkheidsanalyse(f_, o);
  ASSERT_TRUE(u.Gelukt);
  const TFitStatistiek st = BerekenFitStatistiek(f_);
  const auto r = WaarschijnlijkheidRegels(u, "db - x vs. Sun (harmonic fit)", "n=80", &st);
  ASSERT_GE(r.size(), 15u);
  EXPECT_EQ(r[0], "Cycle: db - x vs. Sun (harmonic fit), n=80");
  EXPECT_EQ(r[1], "");
  EXPECT_EQ(r[2], "Number of fits of shuffled data: 20");
  EXPECT_EQ(r[3], "Mean sqrt(S)/n of the shuffled fits: " + RapportGetal(u.Gemiddelde));
  // All 20 shuffled fits were worse, which gives the significant verdict and p = 1/21.
  EXPECT_EQ(r[5], "Shuffled fits with a larger sqrt(S)/n than the real data: 20 of 20");
  EXPECT_EQ(r[7], "Result: the cycle is significant; the real fit is clearly better than chance.");
  EXPECT_EQ(r[9], "Random seed: 4, shuffled fits: 20, iterations per fit: 10");
  EXPECT_NE(r[10].find("80 random swaps per run"), std::string::npos);
  EXPECT_EQ(r[11], "Permutation p = (1 + number of shuffled fits with sqrt(S)/n <= that of the real data) / "
                   "(runs + 1) = (1 + 0) / (20 + 1) = " + RapportGetal(1.0 / 21));
  // The 77 degrees of freedom are the 80 points less the 3 fitted parameters.
  EXPECT_EQ(r[13], "Fitted parameters with 95% intervals (linearised least squares, t distribution with "
                   "77 degrees of freedom):");
  EXPECT_EQ(r[14].rfind("Mean level: ", 0), 0u) << r[14];
  EXPECT_EQ(r[15].rfind("Harmonic 1: amplitude ", 0), 0u) << r[15];
}

}  // namespace
}  // namespace orvan
