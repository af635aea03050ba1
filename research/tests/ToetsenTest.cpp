// The statistics of one row and of all rows of a report, checked against values worked out by hand
// from closed forms that do not use Boost (df 1: P = erfc(sqrt(x / 2)); df 2: P = exp(-x / 2)).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <set>

#include "research/StatInvoer.h"
#include "research/Toetsen.h"

namespace orvan {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::array<double, 12> Cellen(std::initializer_list<double> begin) {
  std::array<double, 12> a{};
  std::size_t i = 0;
  for (double x : begin) a[i++] = x;
  return a;
}

TEST(ChiKwadraat, RowAgainstHandComputedValues) {
  struct Geval {
    const char* naam;
    std::array<double, 12> o, e;
    double chi2;
    int f;
    double p;
  };
  const Geval gevallen[] = {
      // (60-50)^2/50 * 2 = 4, two cells: f = 1, P = erfc(sqrt(2)).
      {"two cells", Cellen({60, 40}), Cellen({50, 50}), 4.0, 1, std::erfc(std::sqrt(2.0))},
      // 100/40 + 25/30 + 25/30 = 25/6, three cells: f = 2, P = exp(-25/12).
      {"three cells", Cellen({30, 35, 35}), Cellen({40, 30, 30}), 25.0 / 6, 2,
       std::exp(-25.0 / 12)},
      // Cells with E = 0 are left out, whatever their count.
      {"zero expected left out", Cellen({60, 40, 9}), Cellen({50, 50, 0}), 4.0, 1,
       std::erfc(std::sqrt(2.0))},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const TChiKwadraat t = ChiKwadraat(g.o, g.e);
    EXPECT_NEAR(t.Chi2, g.chi2, 1e-12);
    EXPECT_EQ(t.Vrijheidsgraden, g.f);
    EXPECT_TRUE(t.Getoetst);
    EXPECT_NEAR(ChiKwadraatP(t.Chi2, t.Vrijheidsgraden), g.p, 1e-12);
  }
}

TEST(ChiKwadraat, NoTestWithFewerThanTwoExpectedCells) {
  EXPECT_FALSE(ChiKwadraat(Cellen({5, 7}), Cellen({})).Getoetst);
  EXPECT_FALSE(ChiKwadraat(Cellen({5, 7}), Cellen({6})).Getoetst);
  EXPECT_TRUE(std::isnan(ChiKwadraatP(3, 0)));
  EXPECT_EQ(ChiKwadraatP(0, 4), 1.0);
}

// The fixed table of critical values is the 95 % quantile of the distribution: its exact p is 0.05
// to the three decimals the table gives; the star needs a chi-square above it.
TEST(ChiKwadraat, CriticalValuesMatchTheDistribution) {
  for (int f = 1; f <= 11; ++f) {
    SCOPED_TRACE(f);
    EXPECT_NEAR(ChiKwadraatP(KritiekeWaarde5(f), f), 0.05, 2e-4);
    EXPECT_FALSE(Significant5(KritiekeWaarde5(f), f));
    EXPECT_TRUE(Significant5(KritiekeWaarde5(f) + 1e-3, f));
  }
  EXPECT_FALSE(Significant5(1000, 12));
  EXPECT_FALSE(Significant5(1000, 0));
}

// m = 4 worked by hand; the NaN (a row without a test) is not counted in m and stays NaN.
// Sorted: 0.005, 0.01, 0.03, 0.04.
// Holm: 4*0.005 = 0.02, 3*0.01 = 0.03, 2*0.03 = 0.06, max(0.06, 1*0.04) = 0.06.
// BH: 0.04*4/4 = 0.04, min(0.04, 0.03*4/3 = 0.04), 0.01*4/2 = 0.02, min(0.02, 0.005*4) = 0.02.
TEST(Aanpassing, HolmAndBenjaminiHochbergWorkedExample) {
  const std::vector<double> p = {0.01, NaN, 0.04, 0.03, 0.005};
  const std::vector<double> holm = HolmAangepast(p);
  const std::vector<double> bh = BenjaminiHochbergAangepast(p);
  const std::vector<double> holmVerwacht = {0.03, NaN, 0.06, 0.06, 0.02};
  const std::vector<double> bhVerwacht = {0.02, NaN, 0.04, 0.04, 0.02};
  for (std::size_t i = 0; i < p.size(); ++i) {
    SCOPED_TRACE(i);
    if (std::isnan(holmVerwacht[i])) {
      EXPECT_TRUE(std::isnan(holm[i]));
      EXPECT_TRUE(std::isnan(bh[i]));
      continue;
    }
    EXPECT_NEAR(holm[i], holmVerwacht[i], 1e-12);
    EXPECT_NEAR(bh[i], bhVerwacht[i], 1e-12);
  }
  // Adjusted values never exceed 1.
  EXPECT_EQ(HolmAangepast(std::vector<double>{0.5, 0.6})[0], 1.0);
}

// O = (70, 30) against (50, 50): chi2 = 16, n = 100, f = 1, V = sqrt(16 / 100) = 0.4. The interval
// bounds solve P(X <= 16 | 1, lambda) = 0.975 and 0.025 with lambda = n f V^2; for one degree of
// freedom X = (Z + sqrt(lambda))^2, so P(X <= 16) = Phi(4 - s) - Phi(-4 - s), s = sqrt(lambda).
TEST(CramerV, KnownTableAndItsInterval) {
  const TCramerV v = CramerV(ChiKwadraat(Cellen({70, 30}), Cellen({50, 50})));
  ASSERT_TRUE(v.Geldig);
  EXPECT_NEAR(v.V, 0.4, 1e-12);
  auto phi = [](double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); };
  auto kans = [&](double grens) {
    const double s = grens * std::sqrt(100.0);
    return phi(4 - s) - phi(-4 - s);
  };
  EXPECT_NEAR(kans(v.Onder), 0.975, 1e-6);
  EXPECT_NEAR(kans(v.Boven), 0.025, 1e-6);
  EXPECT_LT(v.Onder, v.V);
  EXPECT_GT(v.Boven, v.V);

  // A row whose p is above 0.025 (chi2 = 1, f = 2): the lower bound is 0. A row closer to its
  // expectation than even lambda = 0 makes likely (P(X <= 0.04 | 2, 0) < 0.025): both are 0.
  const TCramerV klein = CramerV(ChiKwadraat(Cellen({55, 45, 50}), Cellen({50, 50, 50})));
  ASSERT_TRUE(klein.Geldig);
  EXPECT_EQ(klein.Onder, 0.0);
  EXPECT_GT(klein.Boven, klein.V);
  const TCramerV dicht = CramerV(ChiKwadraat(Cellen({51, 49, 50}), Cellen({50, 50, 50})));
  EXPECT_EQ(dicht.Onder, 0.0);
  EXPECT_EQ(dicht.Boven, 0.0);
  EXPECT_FALSE(CramerV(ChiKwadraat(Cellen({5}), Cellen({5}))).Geldig);
}

TEST(Residu, StandardisedResidualOfACell) {
  EXPECT_NEAR(StandaardResidu(60, 50), 10 / std::sqrt(50.0), 1e-12);
  EXPECT_NEAR(StandaardResidu(16, 25), -1.8, 1e-12);
  EXPECT_TRUE(std::isnan(StandaardResidu(3, 0)));
}

TEST(Permutatie, ShareOfReplicatesReachingTheObservedChiSquare) {
  const std::vector<double> replicaten = {1, 5, 7, 2.5};
  const TPermutatieP p = PermutatieP(5, replicaten);
  EXPECT_EQ(p.Bereikt, 2);  // 5 reaches 5, and 7
  EXPECT_EQ(p.Replicaten, 4);
  EXPECT_DOUBLE_EQ(p.Aandeel, 0.5);
  EXPECT_TRUE(std::isnan(PermutatieP(5, {}).Aandeel));
}

TEST(Herkoppeling, SeededDerangement) {
  for (int n : {2, 3, 10, 1000}) {
    SCOPED_TRACE(n);
    const std::vector<int> p = Herkoppeling(n, 20261213);
    ASSERT_EQ(static_cast<int>(p.size()), n);
    EXPECT_EQ(std::set<int>(p.begin(), p.end()).size(), p.size());
    for (int i = 0; i < n; ++i) {
      EXPECT_GE(p[static_cast<std::size_t>(i)], 0);
      EXPECT_LT(p[static_cast<std::size_t>(i)], n);
      EXPECT_NE(p[static_cast<std::size_t>(i)], i);
    }
    EXPECT_EQ(Herkoppeling(n, 20261213), p);
  }
  EXPECT_NE(Herkoppeling(1000, 1), Herkoppeling(1000, 2));
  EXPECT_EQ(Herkoppeling(1, 7), std::vector<int>{0});
  EXPECT_TRUE(Herkoppeling(0, 7).empty());
  // The documented generator pins the draw: the same permutation on every platform and library.
  EXPECT_EQ(Herkoppeling(10, 1), (std::vector<int>{5, 7, 6, 8, 2, 4, 0, 3, 9, 1}));
}

// E = R / n_ref * n from a reference; the mean of the replicates from an in-sample control, summed
// in 64 bits (three replicates of 2e9 would overflow 32-bit sums); nothing from an empty source.
TEST(Verwachting, FromReferenceAndFromControl) {
  auto w = std::make_unique<THorTellingen>();
  auto r = std::make_unique<THorTellingen>();
  w->Geteld = 30;
  r->Geteld = 120;
  r->Tekens[1][11] = 48;
  TStatInvoer in;
  in.Waargenomen = w.get();
  in.Referentie = r.get();
  EXPECT_DOUBLE_EQ(TVerwachting(in).Teken(1, 11), 12.0);

  TInSampleKontrole k(5);
  TStatInvoer metKontrole;
  metKontrole.Waargenomen = w.get();
  metKontrole.Kontrole = &k;
  EXPECT_TRUE(TVerwachting(metKontrole).Leeg());
  auto rep = std::make_unique<THorTellingen>();
  rep->AspektTotalen[1] = 2000000000;
  rep->Huizen[13][12] = 7;
  for (int i = 0; i < 3; ++i) k.VoegReplicaat(*rep);
  in.Kontrole = &k;  // the control wins over the reference
  const TVerwachting v(in);
  EXPECT_TRUE(v.IsKontrole());
  EXPECT_DOUBLE_EQ(v.AspektTotaal(1), 2e9);
  EXPECT_DOUBLE_EQ(v.Huis(13, 12), 7.0);
  EXPECT_DOUBLE_EQ(v.Teken(1, 11), 0.0);

  r->Geteld = 0;
  in.Kontrole = nullptr;
  EXPECT_TRUE(TVerwachting(in).Leeg());
  EXPECT_DOUBLE_EQ(TVerwachting(in).Teken(1, 11), 0.0);
}

}  // namespace
}  // namespace orvan
