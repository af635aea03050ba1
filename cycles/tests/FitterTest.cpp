// The search of the harmonic fitter: weights, goodness, convergence, the cached evaluation against
// the plain formula, presets, phase folding and too few points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cycles/HarmFitter.h"
#include "cycles/tests/FitData.h"
#include "shell/tests/support/OpnameInteraktie.h"

namespace orvan {
namespace {

using test::DataTekst;
using test::Reeks;
using test::TPuntRij;

// gewichten are the weights the reader must derive: each 1/sigma^2, scaled so that all weights add
// up to the number of points.
struct GewichtGeval {
  const char* naam;
  std::vector<double> sigmas;
  std::vector<double> gewichten;
};

class GewichtTest : public ::testing::TestWithParam<GewichtGeval> {};

TEST_P(GewichtTest, WeightsAverageOneInTheHarmonicSense) {
  const GewichtGeval& g = GetParam();
  std::vector<TPuntRij> punten;
  // x spaced 10 apart and y fixed at 1, so only sigma can shape the weights.
  for (std::size_t i = 0; i < g.sigmas.size(); ++i) punten.push_back({10.0 * i, 1.0, g.sigmas[i]});
  TSinusHarmFitter f;
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("w", punten))) << f.Fout;
  for (std::size_t i = 0; i < g.gewichten.size(); ++i)
    EXPECT_DOUBLE_EQ(f.Punt(static_cast<int>(i)).Gewicht, g.gewichten[i]) << "point " << i;
}

// Equal sigmas of any size give weight 1: their scale drops out.
INSTANTIATE_TEST_SUITE_P(
    Tabel, GewichtTest,
    ::testing::Values(GewichtGeval{"AllOne", {1, 1, 1}, {1, 1, 1}},
                      GewichtGeval{"AllEqualSmall", {0.3, 0.3, 0.3, 0.3}, {1, 1, 1, 1}},
                      GewichtGeval{"AllEqualLarge", {250, 250}, {1, 1}},
                      // n / sum(1/sigma^2) = 2 / 1.25 = 1.6; divided by 1 and by 4.
                      GewichtGeval{"OneAndTwo", {1, 2}, {1.6, 0.4}}),
    [](const auto& info) { return std::string(info.param.naam); });

// a cos(k(x - phase)) brought to a >= 0 and the phase into 0 <= phase < 360 / k.
void Normaliseer(int k, double& a, double& fase) {
  // Period of harmonic k in degrees, e.g. 180 for k = 2.
  const double periode = 360.0 / k;
  // -a cos(k(x - f)) equals a cos(k(x - f - period/2)); e.g. k = 2, a = -3, phase -50 becomes a =
  // 3, phase 40.
  if (a < 0) {
    a = -a;
    fase += periode / 2;
  }
  // fmod keeps the sign of the phase, so a negative remainder is lifted by one period: -140 with
  // period 180 becomes 40.
  fase = std::fmod(fase, periode);
  if (fase < 0) fase += periode;
}

TEST(FitterZoek, NoiselessSecondHarmonicConverges) {
  // 10 + 3 cos(2 (x - 40)) at 72 points. The fit may land on the negative amplitude with the phase
  // shifted by 90 degrees, or on the phase 40 - 180 = -140: the same curve.
  TSinusHarmFitter f(2);
  // 72 evenly spaced points, no noise; parameter 1 is the level, 2k and 2k+1 the amplitude and
  // phase of harmonic k, so only harmonic 2 is present.
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("h2", Reeks(72, {0, 10, 0, 0, 3, 40}, 2, 0, 1))));
  // Voorbereid starts the level at the mean of y and sets bounds from the y range, as a test below
  // checks.
  f.Voorbereid();
  f.Modus(5);
  f.Itereer(200);
  ASSERT_FALSE(f.TeWeinig);
  // Raw values are normalised first, because the sign of the amplitude and the phase may come out
  // in either of the equal forms.
  double a = f.Par(4).Waarde, fase = f.Par(5).Waarde;
  Normaliseer(2, a, fase);
  EXPECT_NEAR(f.Par(1).Waarde, 10, 1e-6);
  EXPECT_NEAR(a, 3, 1e-6);
  EXPECT_NEAR(fase, 40, 1e-5);
  EXPECT_NEAR(f.Par(2).Waarde, 0, 1e-6);
  // The raw phase itself must stay folded within ±180.
  EXPECT_LE(f.Par(5).Waarde, 180);
  EXPECT_GE(f.Par(5).Waarde, -180);
  // Without noise the root of S per point is close to 0.
  EXPECT_LT(f.WortelSPerPunt(), 1e-7);
  // Iteraties ends at the number of iterations asked for.
  EXPECT_EQ(f.Iteraties, 200);
}

struct SnelGeval {
  const char* naam;
  bool robuust;
  bool alleenCosinus;
  int modus;
};

// The cached search evaluation opened for the test.
class TOpenFitter : public TSinusHarmFitter {
 public:
  using TSinusHarmFitter::TSinusHarmFitter;
  using TSinusHarmFitter::ZoekBegin;
  using TSinusHarmFitter::ZoekDrie;
  using TSinusHarmFitter::ZoekGoedheid;
  using TSinusHarmFitter::ZoekZet;
  // zoek_ holds the parameter values the cached search works from; the test compares them with its
  // own copy.
  const TParameterWaarden& Zoek() const { return zoek_; }
};

class SnelTegenEenvoudig : public ::testing::TestWithParam<SnelGeval> {
 protected:
  void Bereid(TSinusHarmFitter& f) {
    const SnelGeval& g = GetParam();
    // 300 points at random x of three harmonics with noise 0.7, seed 42; Modus comes after
    // Voorbereid, and the two flags are set after Modus.
    ASSERT_TRUE(f.LeesDataTekst(DataTekst("n", Reeks(300, {0, 5, 2, 30, 1, -70, 0.5, 100}, 3, 0.7, 42, true))));
    f.Voorbereid();
    f.Modus(g.modus);
    f.Robuust = g.robuust;
    f.AlleenCosinus = g.alleenCosinus;
  }
};

// Every goodness the cached search computes, with one parameter changed and after changes taken
// over one at a time, equals the plain formula within rounding, at the start and along the search.
TEST_P(SnelTegenEenvoudig, CachedGoodnessEqualsThePlainFormula) {
  TOpenFitter f(3);
  ASSERT_NO_FATAL_FAILURE(Bereid(f));
  // Relative tolerance with a tiny absolute floor, so that b = 0 still compares.
  auto dichtbij = [](double a, double b) { return std::fabs(a - b) <= 1e-11 * std::fabs(b) + 1e-300; };
  for (int ronde = 0; ronde < 4; ++ronde) {
    // p copies the current values each round, and ZoekBegin loads the cache from them.
    TParameterWaarden p = f.Waarden();
    f.ZoekBegin(p);
    // ZoekGoedheid(0, 0) is the goodness with no parameter changed, set against the plain formula
    // at p.
    ASSERT_TRUE(dichtbij(f.ZoekGoedheid(0, 0), f.Goedheid(p))) << "round " << ronde;
    for (int j = 1; j <= f.AantalPar(); ++j) {
      // Only active parameters are searched, so only they are checked.
      if (!f.Par(j).Actief) continue;
      // Steps from tiny to 45, both signs, so the cache is tested far from and near the current
      // values.
      for (double delta : {-7.5, -0.3, 1e-4, 2.0, 45.0}) {
        ASSERT_TRUE(dichtbij(f.ZoekGoedheid(j, delta), f.Goedheid(p, j, delta)))
            << "round " << ronde << ", parameter " << j << ", delta " << delta << ": "
            << f.ZoekGoedheid(j, delta) << " against " << f.Goedheid(p, j, delta);
        double fm, f0, fp;
        // ZoekDrie gives the goodness at -delta, at no change and at +delta in one call.
        f.ZoekDrie(j, delta, fm, f0, fp);
        EXPECT_TRUE(dichtbij(fm, f.Goedheid(p, j, -delta)));
        EXPECT_TRUE(dichtbij(f0, f.Goedheid(p)));
        EXPECT_TRUE(dichtbij(fp, f.Goedheid(p, j, delta)));
      }
      // Take a change over and compare the next goodness with the plain one at the new values.
      f.ZoekZet(j, 0.37);
      p[static_cast<std::size_t>(j)] += 0.37;
      ASSERT_TRUE(dichtbij(f.ZoekGoedheid(0, 0), f.Goedheid(p))) << "after parameter " << j;
      // Exact equality: both sides added the same 0.37 to the same value.
      for (int i = 1; i <= f.AantalPar(); ++i) EXPECT_EQ(f.Zoek()[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(i)]);
    }
    // Three real iterations move the values so the next round checks the cache at new points of
    // the search.
    f.Itereer(3);
  }
}

// The cached and the plain search end at the same optimum. (Their paths may part where the line
// search compares two goodness values that are equal within rounding.)
TEST_P(SnelTegenEenvoudig, SameOptimumAsThePlainFormula) {
  TSinusHarmFitter snel(3), eenvoudig(3);
  ASSERT_NO_FATAL_FAILURE(Bereid(snel));
  ASSERT_NO_FATAL_FAILURE(Bereid(eenvoudig));
  // Eenvoudig makes the second fitter search with the plain formula.
  eenvoudig.Eenvoudig = true;
  snel.Itereer(150);
  eenvoudig.Itereer(150);
  EXPECT_NEAR(snel.Goedheid(), eenvoudig.Goedheid(), 1e-9 * eenvoudig.Goedheid());
  // The same curve: parameters themselves may differ by a period of the phase, or a phase that the
  // cosine-only model ignores.
  for (int x = 0; x < 360; x += 10) EXPECT_NEAR(snel.Waarde(x), eenvoudig.Waarde(x), 1e-5) << "x = " << x;
}

// HighestOnly (Modus 7) leaves the level and harmonic 3 active; FixedPhases (Modus 4) keeps the
// phases inactive.
INSTANTIATE_TEST_SUITE_P(Tabel, SnelTegenEenvoudig,
                         ::testing::Values(SnelGeval{"Normal", false, false, 5},
                                           SnelGeval{"Robust", true, false, 5},
                                           SnelGeval{"CosineOnly", false, true, 5},
                                           SnelGeval{"HighestOnly", false, false, 7},
                                           SnelGeval{"FixedPhases", false, false, 4}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(FitterGoedheid, RobustIsTheRootOfTheSumOfSquaredTerms) {
  TSinusHarmFitter f;
  // Residuals 1, -2 and 3 from the level 0, weights 1.
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("r", {{0, 1, 1}, {90, -2, 1}, {180, 3, 1}})));
  // Level 0 and weights 1: 1 + 4 + 9 = 14.
  EXPECT_DOUBLE_EQ(f.Goedheid(), 14);
  f.Robuust = true;
  // Robust: each squared residual squared again, 1, 16 and 81, and the root of their sum.
  EXPECT_DOUBLE_EQ(f.Goedheid(), std::sqrt(1 + 16 + 81));
  // Parameter 1 changed by 1: residuals 0, -3, 2.
  EXPECT_DOUBLE_EQ(f.Goedheid(f.Waarden(), 1, 1.0), std::sqrt(0 + 81 + 16));
  f.Robuust = false;
  // The root of S divided by the count of points, sqrt(14) / 3, not the root of S / n.
  EXPECT_DOUBLE_EQ(f.WortelSPerPunt(), std::sqrt(14.0) / 3);
}

TEST(FitterZoek, TooFewPointsChangesNothing) {
  // Five harmonics give 11 parameters; with all 11 active, 5 points are too few.
  TSinusHarmFitter f(5);
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("5", Reeks(5, {0, 1, 2, 0}, 1, 0, 1))));
  f.Modus(5);
  ASSERT_EQ(f.AantalActief(), 11);
  f.ZetWaarde(1, 0.5);
  // Itereer refuses: TeWeinig is set, the count stays 0 and no value moves.
  f.Itereer(3);
  EXPECT_TRUE(f.TeWeinig);
  EXPECT_EQ(f.Iteraties, 0);
  EXPECT_EQ(f.Par(1).Waarde, 0.5);
  for (int j = 2; j <= 11; ++j) EXPECT_EQ(f.Par(j).Waarde, 0) << j;

  // opname catches the messages shown; argument 1 gives one message, argument 2 adds none.
  test::TOpnameInteraktie opname;
  TFitter::TeWeinigData(1);
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst,
            "Not enough data!  Reduce the number of parameters or add more data.");
  TFitter::TeWeinigData(2);
  EXPECT_EQ(opname.meldingen.size(), 1u);
}

struct FaseGeval {
  double in, uit;
};

class FaseVouwen : public ::testing::TestWithParam<FaseGeval> {};

TEST_P(FaseVouwen, PhasesFoldIntoPlusMinus180) {
  TSinusHarmFitter f(2);
  // Parameters 3 and 5 are the phases of harmonics 1 and 2.
  f.ZetWaarde(3, GetParam().in);
  f.ZetWaarde(5, GetParam().in);
  f.ZetWaarde(2, 250);   // an amplitude is never folded
  f.Begrens();
  EXPECT_DOUBLE_EQ(f.Par(3).Waarde, GetParam().uit);
  EXPECT_DOUBLE_EQ(f.Par(5).Waarde, GetParam().uit);
  EXPECT_DOUBLE_EQ(f.Par(2).Waarde, 250);
}

// Folding is by whole turns of 360; both 180 and -180 stay as they are, and 3781 becomes 181, then
// -179.
INSTANTIATE_TEST_SUITE_P(Tabel, FaseVouwen,
                         ::testing::Values(FaseGeval{190, -170}, FaseGeval{-190, 170},
                                           FaseGeval{725, 5}, FaseGeval{-725, -5},
                                           FaseGeval{180, 180}, FaseGeval{-180, -180},
                                           FaseGeval{100, 100}, FaseGeval{3600 + 181, -179}));

struct ModusGeval {
  int modus;
  int h;                            // H afterwards
  std::vector<int> actief;          // the active parameters
  std::vector<std::pair<int, double>> waarden;   // parameter values that are not 0
};

class ModusTest : public ::testing::TestWithParam<ModusGeval> {};

TEST_P(ModusTest, PresetActivatesAndFixes) {
  const ModusGeval& g = GetParam();
  TSinusHarmFitter f(3);
  // Every parameter starts at 7, so the check shows which ones Modus sets, which it clears to 0
  // and which it activates.
  for (int j = 1; j <= f.AantalPar(); ++j) f.ZetWaarde(j, 7);
  f.Modus(g.modus);
  EXPECT_EQ(f.Harmonischen(), g.h);
  // Par must answer for indices up to 100, past AantalPar, with inactive zeros.
  for (int j = 1; j <= 100; ++j) {
    const bool verwacht = std::find(g.actief.begin(), g.actief.end(), j) != g.actief.end();
    EXPECT_EQ(f.Par(j).Actief, verwacht) << "parameter " << j;
    double waarde = 0;
    for (const auto& [nr, w] : g.waarden)
      if (nr == j) waarde = w;
    EXPECT_DOUBLE_EQ(f.Par(j).Waarde, waarde) << "parameter " << j;
  }
}

std::vector<std::pair<int, double>> VierdeFasen() {
  std::vector<std::pair<int, double>> w;
  // Harmonic k gets phase 180 - 90/k: 90 for k = 1, 135 for k = 2, 172.5 for k = 12.
  for (int k = 1; k <= 12; ++k) w.push_back({2 * k + 1, 180.0 - 90.0 / k});
  return w;
}

// Modus 3 and 9 activate the same parameters as 2 and 8 but also set the phases of harmonics 1, 2,
// 3, 4, 6 and 12 to 15.
INSTANTIATE_TEST_SUITE_P(
    Tabel, ModusTest,
    ::testing::Values(
        ModusGeval{0, 3, {1}, {}}, ModusGeval{1, 3, {1}, {}},
        ModusGeval{2, 12, {1, 2, 4, 6, 8, 12, 24}, {}},
        ModusGeval{3, 12, {1, 2, 4, 6, 8, 12, 24},
                   {{3, 15}, {5, 15}, {7, 15}, {9, 15}, {13, 15}, {25, 15}}},
        ModusGeval{4, 12, {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}, VierdeFasen()},
        ModusGeval{5, 3, {1, 2, 3, 4, 5, 6, 7}, {}}, ModusGeval{6, 3, {1, 6}, {}},
        ModusGeval{7, 3, {1, 6, 7}, {}},
        ModusGeval{8, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 24, 25}, {}},
        ModusGeval{9, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 24, 25},
                   {{3, 15}, {5, 15}, {7, 15}, {9, 15}, {13, 15}, {25, 15}}},
        ModusGeval{10, 3, {1}, {}}),
    [](const auto& info) { return "Modus" + std::to_string(info.param.modus); });

TEST(FitterZoek, HarmonicsChangeResetsCountAndParameters) {
  TSinusHarmFitter f(2);
  f.ZetWaarde(2, 4);
  f.Iteraties = 9;
  // 60 is capped at 49 harmonics, 1 + 2 * 49 = 99 parameters; the change clears the count and the
  // values and resets the bounds.
  f.ZetHarmonischen(60);
  EXPECT_EQ(f.Harmonischen(), 49);
  EXPECT_EQ(f.AantalPar(), 99);
  EXPECT_EQ(f.Iteraties, 0);
  EXPECT_EQ(f.Par(2).Waarde, 0);
  EXPECT_EQ(f.Par(99).Onder, -180);
  EXPECT_EQ(f.Par(98).Boven, 100000);
  // 0 is raised to 1.
  f.ZetHarmonischen(0);
  EXPECT_EQ(f.Harmonischen(), 1);
}

TEST(FitterZoek, PreparedStartsAtTheMeanWithBoundsFromTheRange) {
  TSinusHarmFitter f(2);
  // y of 1, 3 and 8: mean 4, range 7; the bounds lie 100 ranges, 700, on either side.
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("v", {{0, 1, 1}, {90, 3, 1}, {180, 8, 1}})));
  f.Voorbereid();
  EXPECT_DOUBLE_EQ(f.Par(1).Waarde, 4);
  EXPECT_DOUBLE_EQ(f.Par(1).Onder, 4 - 700);
  EXPECT_DOUBLE_EQ(f.Par(1).Boven, 4 + 700);
  EXPECT_DOUBLE_EQ(f.Par(4).Onder, -700);
  EXPECT_DOUBLE_EQ(f.Par(4).Boven, 700);
  EXPECT_DOUBLE_EQ(f.Par(5).Boven, 180);
}

TEST(FitterSchud, SeededShuffleKeepsXAndPermutesTheRest) {
  // 50 evenly spaced points with noise 0.5 from seed 3.
  const std::string tekst = DataTekst("s", Reeks(50, {0, 1, 2, 0}, 1, 0.5, 3));
  TSinusHarmFitter a, b;
  ASSERT_TRUE(a.LeesDataTekst(tekst));
  ASSERT_TRUE(b.LeesDataTekst(tekst));
  // The same seed on both fitters must give the same order.
  a.ZetZaad(77);
  b.ZetZaad(77);
  // Schud resets Iteraties to 0 and marks the title suffix.
  a.Iteraties = 5;
  a.Schud();
  b.Schud();
  EXPECT_EQ(a.Achtervoegsel, " (RANDOMIZED!!!) ");
  EXPECT_EQ(a.Iteraties, 0);
  TSinusHarmFitter origineel;
  ASSERT_TRUE(origineel.LeesDataTekst(tekst));
  std::vector<double> ya, yo;
  int verplaatst = 0;
  for (int i = 0; i < a.AantalPunten(); ++i) {
    EXPECT_EQ(a.Punt(i).X, origineel.Punt(i).X);
    EXPECT_EQ(a.Punt(i).Y, b.Punt(i).Y) << "same seed, same order";
    ya.push_back(a.Punt(i).Y);
    yo.push_back(origineel.Punt(i).Y);
    verplaatst += a.Punt(i).Y != origineel.Punt(i).Y;
  }
  std::sort(ya.begin(), ya.end());
  std::sort(yo.begin(), yo.end());
  // Sorted, the y values match the original: a permutation that loses or adds nothing.
  EXPECT_EQ(ya, yo);
  // More than half the points moved, so the shuffle is no near-identity.
  EXPECT_GT(verplaatst, 25);
}

}  // namespace
}  // namespace orvan
