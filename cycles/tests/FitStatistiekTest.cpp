// Statistical validation of the fit and its significance on synthetic data of a known cycle with
// Gaussian noise (every draw seeded): the search reaches the least-squares optimum, the estimates
// lie within their standard errors, the 95 % intervals cover the truth in about 95 % of the data
// sets, and on pure noise the permutation p-value is below 0.05 in about 5 % of the analyses.

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "cycles/FitStatistiek.h"
#include "cycles/HarmFitter.h"
#include "cycles/Waarschijnlijkheid.h"
#include "cycles/tests/FitData.h"

namespace orvan {
namespace {

using test::DataTekst;
using test::Reeks;

constexpr double Graad = std::numbers::pi / 180.0;

// The exact weighted least-squares solution of p1 + sum (C_k cos kx + D_k sin kx), linear in its
// coefficients, as amplitude and phase.
std::vector<double> LineaireOplossing(const TSinusHarmFitter& f, int h) {
  const int n = f.AantalPunten();
  Eigen::MatrixXd a(n, 2 * h + 1);
  Eigen::VectorXd y(n), w(n);
  for (int i = 0; i < n; ++i) {
    a(i, 0) = 1;
    for (int k = 1; k <= h; ++k) {
      a(i, 2 * k - 1) = std::cos(k * f.Punt(i).X * Graad);
      a(i, 2 * k) = std::sin(k * f.Punt(i).X * Graad);
    }
    y(i) = f.Punt(i).Y;
    w(i) = std::sqrt(f.Punt(i).Gewicht);
  }
  const Eigen::VectorXd c = (w.asDiagonal() * a).colPivHouseholderQr().solve(w.asDiagonal() * y);
  std::vector<double> p(static_cast<std::size_t>(2 * h + 2), 0.0);
  p[1] = c(0);
  for (int k = 1; k <= h; ++k) {
    p[static_cast<std::size_t>(2 * k)] = std::hypot(c(2 * k - 1), c(2 * k));
    p[static_cast<std::size_t>(2 * k + 1)] = std::atan2(c(2 * k), c(2 * k - 1)) / Graad / k;
  }
  return p;
}

// The difference of two phases of harmonic k, reduced into half a period either way.
double FaseVerschil(double a, double b, int k) {
  const double periode = 360.0 / k;
  return std::remainder(a - b, periode);
}

TEST(FitStatistiek, EstimatesWithinTheirStandardErrors) {
  // 10 + 3 cos(x - 40) + 0.8 cos(3 (x - 100)), noise 1, 360 points at random x.
  TSinusHarmFitter f(3);
  ASSERT_TRUE(f.LeesDataTekst(
      DataTekst("ruis", Reeks(360, {0, 10, 3, 40, 0, 0, 0.8, 100}, 3, 1.0, 2024, true))));
  f.Voorbereid();
  f.Modus(5);
  f.Itereer(300);
  const std::vector<double> exact = LineaireOplossing(f, 3);
  const TFitStatistiek st = BerekenFitStatistiek(f);
  ASSERT_TRUE(st.Gelukt) << st.Fout;
  ASSERT_EQ(st.Harmonischen.size(), 3u);
  // The search reached the least-squares optimum.
  EXPECT_NEAR(f.Par(1).Waarde, exact[1], 1e-3 * st.Niveau0.Fout);
  for (const THarmonischeSchatting& h : st.Harmonischen) {
    const std::size_t k = static_cast<std::size_t>(h.K);
    EXPECT_NEAR(h.Amplitude, exact[2 * k], 1e-3 * h.AmplitudeFout) << "harmonic " << h.K;
    EXPECT_NEAR(FaseVerschil(h.Fase, exact[2 * k + 1], h.K), 0, 1e-3 * h.FaseFout + 1e-9) << "harmonic " << h.K;
  }
  // Within three standard errors of the truth, and those errors near their theory:
  // sigma sqrt(2/n) for an amplitude, that over the amplitude (radians) for a phase.
  const double seA = std::sqrt(2.0 / 360);
  EXPECT_NEAR(st.Niveau0.Waarde, 10, 3 * st.Niveau0.Fout);
  EXPECT_NEAR(st.Harmonischen[0].Amplitude, 3, 3 * st.Harmonischen[0].AmplitudeFout);
  EXPECT_NEAR(FaseVerschil(st.Harmonischen[0].Fase, 40, 1), 0, 3 * st.Harmonischen[0].FaseFout);
  EXPECT_NEAR(st.Harmonischen[2].Amplitude, 0.8, 3 * st.Harmonischen[2].AmplitudeFout);
  EXPECT_NEAR(FaseVerschil(st.Harmonischen[2].Fase, 100, 3), 0, 3 * st.Harmonischen[2].FaseFout);
  EXPECT_NEAR(st.Harmonischen[0].AmplitudeFout, seA, 0.25 * seA);
  EXPECT_NEAR(st.Harmonischen[0].FaseFout, seA / 3 / Graad, 0.25 * seA / 3 / Graad);
  EXPECT_NEAR(st.S2, 1, 0.2);
  EXPECT_EQ(st.Vrijheidsgraden, 360 - 7);
}

TEST(FitStatistiek, SingularOrTooFewGiveNoIntervals) {
  TSinusHarmFitter f(1);
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("2", {{0, 1, 1}, {90, 2, 1}})));
  f.Modus(5);
  EXPECT_FALSE(BerekenFitStatistiek(f).Gelukt);
  // All points at one x: amplitude and level cannot be told apart.
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("1", {{10, 1, 1}, {10, 2, 1}, {10, 3, 1}, {10, 4, 1}})));
  f.Modus(6);
  EXPECT_FALSE(BerekenFitStatistiek(f).Gelukt);
}

TEST(FitStatistiek, PhaseOfAVanishedHarmonicIsUndetermined) {
  // Only harmonic 2 in the data: the fitted amplitude of harmonic 1 is 0 up to rounding, its phase
  // cannot be estimated, and the rest still gets intervals.
  TSinusHarmFitter f(2);
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("h2", Reeks(72, {0, 10, 0, 0, 3, 40}, 2, 0, 1))));
  f.Voorbereid();
  f.Modus(5);
  f.Itereer(200);
  const TFitStatistiek st = BerekenFitStatistiek(f);
  ASSERT_TRUE(st.Gelukt) << st.Fout;
  ASSERT_EQ(st.Harmonischen.size(), 2u);
  EXPECT_TRUE(st.Harmonischen[0].FaseOnbepaald);
  EXPECT_FALSE(st.Harmonischen[1].FaseOnbepaald);
  EXPECT_EQ(st.Parameters.size(), 4u);
  EXPECT_EQ(st.Vrijheidsgraden, 72 - 4);
  EXPECT_NEAR(st.Harmonischen[1].Amplitude, 3, 1e-6);
  EXPECT_NEAR(st.Harmonischen[1].Fase, 40, 1e-5);
}

TEST(FitStatistiek, IntervalsCoverTheTruthInAbout95Percent) {
  constexpr int Runs = 400;
  const std::vector<double> waar = {0, 5, 2, 30, 1, -70};
  int gedekt[5] = {};
  for (int run = 0; run < Runs; ++run) {
    TSinusHarmFitter f(2);
    ASSERT_TRUE(f.LeesDataTekst(DataTekst("d", Reeks(100, waar, 2, 1.0, 1000 + run, true))));
    f.Voorbereid();
    f.Modus(5);
    f.Itereer(150);
    const TFitStatistiek st = BerekenFitStatistiek(f);
    ASSERT_TRUE(st.Gelukt) << "run " << run << ": " << st.Fout;
    gedekt[0] += std::fabs(st.Niveau0.Waarde - waar[1]) <= st.Niveau0.Marge;
    for (int k = 1; k <= 2; ++k) {
      const THarmonischeSchatting& h = st.Harmonischen[static_cast<std::size_t>(k - 1)];
      const std::size_t kk = static_cast<std::size_t>(k);
      gedekt[2 * k - 1] += std::fabs(h.Amplitude - waar[2 * kk]) <= h.AmplitudeMarge;
      gedekt[2 * k] += std::fabs(FaseVerschil(h.Fase, waar[2 * kk + 1], k)) <= h.FaseMarge;
    }
  }
  const char* namen[] = {"mean level", "amplitude 1", "phase 1", "amplitude 2", "phase 2"};
  for (int q = 0; q < 5; ++q) {
    const double aandeel = 100.0 * gedekt[q] / Runs;
    std::printf("coverage of the 95%% interval, %s: %d of %d = %.1f %%\n", namen[q], gedekt[q], Runs, aandeel);
    EXPECT_GE(aandeel, 92) << namen[q];
    EXPECT_LE(aandeel, 98) << namen[q];
  }
}

TEST(FitStatistiek, PermutationPOnPureNoiseIsSignificantInAbout5Percent) {
  // 400 analyses of noise without a cycle, 100 shuffled fits each. p < 0.05 means at most 4
  // shuffled fits as good as the real one: probability 5/101 = 4.95 % when there is no cycle.
  constexpr int Analyses = 400;
  int significant = 0, zOnder2 = 0;
  for (int a = 0; a < Analyses; ++a) {
    TSinusHarmFitter f(1);
    ASSERT_TRUE(f.LeesDataTekst(DataTekst("ruis", Reeks(40, {0, 3, 0, 0}, 1, 1.0, 5000 + a, true))));
    f.Voorbereid();
    f.Modus(5);
    TWaarschijnlijkheidOpties o;
    o.Runs = 100;
    o.Iteraties = 10;
    o.Zaad = 77000 + static_cast<std::uint64_t>(a);
    const TWaarschijnlijkheidUitslag u = Waarschijnlijkheidsanalyse(f, o);
    ASSERT_TRUE(u.Gelukt);
    significant += u.PWaarde < 0.05;
    zOnder2 += u.Z < -2;
  }
  std::printf("pure noise: permutation p < 0.05 in %d of %d analyses (%.1f %%, expected 4.95 %%); "
              "z < -2 in %d\n", significant, Analyses, 100.0 * significant / Analyses, zOnder2);
  // Binomial(400, 0.0495): mean 19.8, standard deviation 4.3; accept about 3 standard deviations.
  EXPECT_GE(significant, 7);
  EXPECT_LE(significant, 33);
}

}  // namespace
}  // namespace orvan
