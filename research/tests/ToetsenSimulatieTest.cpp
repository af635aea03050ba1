// The tests of a report behave as they should on data of known distribution (seeded, so every run
// draws the same counts): rows drawn uniformly from the twelve cells reject at the 5 % level in
// about 5 % of rows and survive the Benjamini-Hochberg adjustment; a planted effect of 20 % more
// charts in one cell is found, and its residual points at that cell.

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "research/ToetsRijen.h"

namespace orvan {
namespace {

constexpr std::uint64_t Zaad = 20261213;
constexpr int Rapporten = 60;  // 60 reports of 38 tested rows (25 sign and 13 house rows)

// Fills the sign and house rows of `t` with `n` draws each; cell 0 of the Sun's sign row weighs
// `gewicht` against 1 for every other cell.
void Trek(std::mt19937_64& g, THorTellingen& t, int n, double gewicht) {
  t.Wis();
  t.Geteld = n;
  std::uniform_real_distribution<double> u(0, 1);
  for (int rij = 0; rij < TelObjekten + TelPlaneten; ++rij) {
    const double w0 = rij == 0 ? gewicht : 1;
    for (int i = 0; i < n; ++i) {
      const double x = u(g) * (w0 + 11);
      const int cel = x < w0 ? 0 : std::min(11, 1 + static_cast<int>(x - w0));
      if (rij < TelObjekten) ++t.Tekens[rij + 1][cel];
      else ++t.Huizen[rij - TelObjekten + 1][cel + 1];
    }
  }
}

class ToetsenSimulatie : public ::testing::Test {
 protected:
  void SetUp() override {
    // An exactly uniform reference: n_ref = 12000, 1000 in every cell, so E = n / 12.
    ref_->Geteld = 12000;
    for (int o = 1; o <= TelObjekten; ++o) ref_->Tekens[o].fill(1000);
    for (int o = 1; o <= TelPlaneten; ++o)
      for (int h = 1; h <= 12; ++h) ref_->Huizen[o][h] = 1000;
    in_.Waargenomen = obs_.get();
    in_.Referentie = ref_.get();
  }
  std::unique_ptr<THorTellingen> obs_ = std::make_unique<THorTellingen>();
  std::unique_ptr<THorTellingen> ref_ = std::make_unique<THorTellingen>();
  TStatInvoer in_;
};

TEST_F(ToetsenSimulatie, UniformRowsRejectAtTheNominalRate) {
  std::mt19937_64 g(Zaad);
  int rijen = 0, onder5 = 0, bh = 0, holm = 0;
  for (int r = 0; r < Rapporten; ++r) {
    Trek(g, *obs_, 600, 1.0);
    for (const TToetsRij& t : ToetsRijen(in_, TVerwachting(in_))) {
      ++rijen;
      onder5 += t.P < 0.05;
      bh += t.PBH < 0.05;
      holm += t.PHolm < 0.05;
    }
  }
  const double aandeel = static_cast<double>(onder5) / rijen;
  std::printf("uniform rows: %d of %d with p < 0.05 (%.4f); BH rejects %d, Holm %d\n", onder5,
              rijen, aandeel, bh, holm);
  ASSERT_EQ(rijen, Rapporten * 38);
  // Binomial(2280, 0.05): sd 0.0046; the bounds are more than 3 sd away.
  EXPECT_GT(aandeel, 0.035);
  EXPECT_LT(aandeel, 0.065);
  EXPECT_LE(bh, 6);  // under the global null BH rejects in about 5 % of the reports
  EXPECT_LE(holm, bh);
}

TEST_F(ToetsenSimulatie, PlantedEffectIsFound) {
  std::mt19937_64 g(Zaad + 1);
  Trek(g, *obs_, 20000, 1.2);
  const std::vector<TToetsRij> rijen = ToetsRijen(in_, TVerwachting(in_));
  const TToetsRij* zon = ZoekToetsRij(rijen, TToetsTabel::Tekens, 1);
  ASSERT_NE(zon, nullptr);
  std::printf("planted effect: chi2 = %.2f, p = %.3g, BH %.3g, V = %.4f [%.4f; %.4f]\n",
              zon->Toets.Chi2, zon->P, zon->PBH, zon->V.V, zon->V.Onder, zon->V.Boven);
  EXPECT_LT(zon->PBH, 0.001);
  EXPECT_LT(zon->PHolm, 0.05);
  EXPECT_GT(zon->V.Onder, 0);
  // The residual of the planted cell is the largest of the row.
  for (std::size_t c = 1; c < 12; ++c)
    EXPECT_GT(StandaardResidu(zon->O[0], zon->E[0]), StandaardResidu(zon->O[c], zon->E[c]));
}

}  // namespace
}  // namespace orvan
