// The counting of one chart or pair of charts, on charts set position by position (no ephemeris):
// a natal conjunction counted once, transit and partner pairs in both orders, distance classes,
// houses and the sums of major and minor aspects.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "astro/AstroGlo.h"
#include "horoscope/THoroskoop.h"
#include "research/FilterTelling.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan::test {
namespace {

// A chart whose bodies stand at `lengte` (objects 1..13) and whose cusps are equal houses from
// `asc`; every body far from the others unless a test puts it near.
void Vul(THoroskoop& h, const std::array<double, 14>& lengte, double asc) {
  for (int o = 1; o <= 13; ++o) h.PlaLengte[static_cast<std::size_t>(THoroskoop::Slot(o))] = lengte[static_cast<std::size_t>(o)];
  for (int c = 1; c <= 12; ++c) h.Kusp[static_cast<std::size_t>(c)] = Norm360(asc + 30.0 * (c - 1));
  h.Berekend = true;
}

// The row of the aspect table with angle `hoek`.
int Rij(double hoek) {
  for (int i = 1; i <= AantalAspekten; ++i)
    if (Aspekten[static_cast<std::size_t>(i)].AspHoek == hoek) return i;
  return 0;
}

class FilterTellingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartTaal(2));
    ZetStandaardInstellingen();
    ASSERT_TRUE(LeesAspekten());
    conjunctie_ = Rij(0);
    oppositie_ = Rij(180);
    ASSERT_GT(conjunctie_, 0);
    ASSERT_GT(oppositie_, 0);
  }
  int conjunctie_ = 0;
  int oppositie_ = 0;
  // Bodies 24 degrees apart from 0 (no aspect between any two at the shipped orbs is needed:
  // the tests look at chosen pairs only).
  std::array<double, 14> lengte_{0, 100, 100.5, 250, 130, 160, 190, 220, 335, 280, 310, 40, 70, 6};
};

TEST_F(FilterTellingTest, ANatalConjunctionIsCountedOnceUnderTheLowerObjectFirst) {
  THoroskoop h(SoortNatal);
  Vul(h, lengte_, 0);
  auto t = std::make_unique<THorTellingen>();
  TelGeboorte(h, *t);
  EXPECT_EQ(t->Geteld, 1);
  EXPECT_EQ(t->Aspekten[1][2][static_cast<std::size_t>(conjunctie_)], 1) << "Sun 100, Moon 100.5";
  for (int a = 1; a <= MaxAspektKolommen; ++a) EXPECT_EQ(t->Aspekten[2][1][static_cast<std::size_t>(a)], 0) << a;
  // Signs and houses of the Sun: 100 degrees is Cancer (3) and, from an Ascendant at 0, house 4.
  EXPECT_EQ(t->Tekens[1][3], 1);
  EXPECT_EQ(t->Huizen[1][4], 1);
  EXPECT_EQ(t->Tekens[14][0], 1) << "the Ascendant at 0 degrees";
}

TEST_F(FilterTellingTest, TransitAndPartnerPairsAreCountedInBothOrders) {
  THoroskoop a(SoortTransit), b(SoortNatal);
  Vul(a, lengte_, 0);
  Vul(b, lengte_, 0);
  auto t = std::make_unique<THorTellingen>();
  TelMoment(a, b, *t);
  EXPECT_EQ(t->Aspekten[1][2][static_cast<std::size_t>(conjunctie_)], 1);
  EXPECT_EQ(t->Aspekten[2][1][static_cast<std::size_t>(conjunctie_)], 1);
  EXPECT_EQ(t->Aspekten[1][1][static_cast<std::size_t>(conjunctie_)], 1) << "an object on itself";
  t->Wis();
  TelRelatie(a, b, *t);
  EXPECT_EQ(t->Aspekten[1][2][static_cast<std::size_t>(conjunctie_)], 1);
  EXPECT_EQ(t->Aspekten[2][1][static_cast<std::size_t>(conjunctie_)], 1);
  EXPECT_EQ(t->Geteld, 1);
  // Houses of A's objects among B's cusps; no signs and no distances for pairs.
  EXPECT_EQ(t->Huizen[1][4], 1);
  EXPECT_EQ(t->Tekens[1][3], 0);
  EXPECT_EQ(t->Afstanden[1][1][1], 0);
}

TEST_F(FilterTellingTest, TheTransitOrbDecidesForEventsAndTheOwnOrbForPartners) {
  THoroskoop a(SoortTransit), b(SoortNatal);
  Vul(a, lengte_, 0);
  auto l = lengte_;
  // The natal Moon a little beyond the transit orb from the transiting Sun, within the own orb of
  // the conjunction.
  l[2] = 100 + Instellingen.TraOrb + 0.5;
  ASSERT_LT(Instellingen.TraOrb + 0.5, Aspekten[static_cast<std::size_t>(conjunctie_)].Orb);
  Vul(b, l, 0);
  auto t = std::make_unique<THorTellingen>();
  TelMoment(a, b, *t);
  EXPECT_EQ(t->Aspekten[1][2][static_cast<std::size_t>(conjunctie_)], 0);
  t->Wis();
  TelRelatie(a, b, *t);
  EXPECT_EQ(t->Aspekten[1][2][static_cast<std::size_t>(conjunctie_)], 1);
}

TEST_F(FilterTellingTest, TheDistanceClassOfAnObjectWithItselfIsAlwaysOne) {
  struct Geval {
    const char* wat;
    double van, tot;
    int klasse;
  } gevallen[] = {
      {"itself at 0", 0, 0, 1},           {"itself at 359.999", 359.999, 359.999, 1},
      {"14.9 ahead", 10, 24.9, 1},        {"15 ahead", 10, 25, 2},
      {"14.9 behind", 10, 355.1, 1},      {"15.1 behind", 10, 354.9, 12},
      {"opposite", 200, 20, 7},           {"44.9 ahead across 0", 350, 34.9, 2},
  };
  for (const auto& g : gevallen) EXPECT_EQ(AfstandsKlasse(g.van, g.tot), g.klasse) << g.wat;
  THoroskoop h(SoortNatal);
  Vul(h, lengte_, 17);
  auto t = std::make_unique<THorTellingen>();
  TelGeboorte(h, *t);
  for (int o = 1; o <= TelObjekten; ++o) {
    if (!DoetMeeInAspekten(o)) continue;
    EXPECT_EQ(t->Afstanden[static_cast<std::size_t>(o)][static_cast<std::size_t>(o)][1], 1) << o;
  }
  EXPECT_EQ(t->Afstanden[1][2][1], 1) << "the Moon half a degree ahead of the Sun";
  EXPECT_EQ(t->Afstanden[2][1][1], 1);
  EXPECT_EQ(t->Afstanden[15][15][1], 0) << "cusp 2 takes no part without the setting";
}

TEST_F(FilterTellingTest, TheSumsSplitMajorAndMinorAspectsByHalfTheLargestOrb) {
  auto t = std::make_unique<THorTellingen>();
  const int n = AantalAspekten;
  const double halveOrb = GrootsteOrb() / 2.0;
  int klein = 0;
  for (int i = 1; i <= n; ++i)
    if (Aspekten[static_cast<std::size_t>(i)].Orb <= halveOrb) klein = i;
  ASSERT_GT(klein, 0) << "the shipped table has a minor aspect";
  t->Aspekten[1][2][static_cast<std::size_t>(conjunctie_)] = 3;
  t->Aspekten[5][9][static_cast<std::size_t>(klein)] = 2;
  t->Aspekten[9][5][static_cast<std::size_t>(oppositie_)] = 1;
  BouwSommen(*t, halveOrb);
  const auto majeur = static_cast<std::size_t>(n + 1), mineur = static_cast<std::size_t>(n + 2),
             alle = static_cast<std::size_t>(n + 3);
  EXPECT_EQ(t->Aspekten[1][2][majeur], 3);
  EXPECT_EQ(t->Aspekten[1][2][alle], 3);
  EXPECT_EQ(t->Aspekten[5][9][mineur], 2);
  EXPECT_EQ(t->Aspekten[9][5][majeur], 1);
  EXPECT_EQ(t->AspektTotalen[static_cast<std::size_t>(conjunctie_)], 3);
  EXPECT_EQ(t->AspektTotalen[majeur], 4);
  EXPECT_EQ(t->AspektTotalen[mineur], 2);
  EXPECT_EQ(t->AspektTotalen[alle], 6);
}

// The count finds, for every pair, the row ZoekAspekt finds: on seeded random charts, at distances
// just inside and exactly on the edge of every orb, and again after the aspect table, the transit
// orb and the cusp setting changed (the count keeps the table per thread and must notice).
TEST_F(FilterTellingTest, EveryPairGetsTheAspectZoekAspektFinds) {
  struct Geval {
    const char* wat;
    std::function<void()> zet;
  } gevallen[] = {
      {"the shipped table", [] {}},
      {"wider orbs, another transit orb and the cusps in pairs",
       [] {
         for (int a = 1; a <= AantalAspekten; ++a) Aspekten[static_cast<std::size_t>(a)].Orb += 1.25;
         Instellingen.TraOrb = 2.5;
         Instellingen.OokAspektenOpKuspen = true;
       }},
      {"one row left", [] { AantalAspekten = 1; }},
  };
  std::mt19937_64 g(4711);
  std::uniform_real_distribution<double> lengte(0, 360);
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.wat);
    geval.zet();
    // Distances on and just inside the orb edges of every row, then random ones.
    std::vector<double> afstanden;
    for (int a = 1; a <= AantalAspekten; ++a)
      for (double orb : {Aspekten[static_cast<std::size_t>(a)].Orb, Instellingen.TraOrb})
        for (double d : {orb, orb - 1e-9, -orb, -orb + 1e-9})
          afstanden.push_back(Aspekten[static_cast<std::size_t>(a)].AspHoek + d);
    for (int k = 0; k < 400; ++k) afstanden.push_back(lengte(g));
    THoroskoop a(SoortNatal), b(SoortNatal);
    std::array<double, 14> la{}, lb{};
    for (std::size_t k = 0; k < afstanden.size(); ++k) {
      for (int o = 1; o <= 13; ++o) {
        la[static_cast<std::size_t>(o)] = lengte(g);
        lb[static_cast<std::size_t>(o)] = Norm360(la[static_cast<std::size_t>(o)] + (o == 1 ? afstanden[k] : lengte(g)));
      }
      Vul(a, la, lengte(g));
      Vul(b, lb, lengte(g));
      for (bool eigen : {true, false}) {
        auto t = std::make_unique<THorTellingen>();
        if (eigen) TelRelatie(a, b, *t);
        else TelMoment(a, b, *t);
        for (int i = 1; i <= TelObjekten; ++i)
          for (int j = 1; j <= TelObjekten; ++j) {
            double afwijking = 0;
            const int verwacht = DoetMeeInAspekten(i) && DoetMeeInAspekten(j)
                                     ? std::abs(ZoekAspekt(eigen, a.Lengte(i), b.Lengte(j), afwijking))
                                     : 0;
            for (int m = 1; m <= AantalAspekten; ++m)
              ASSERT_EQ(t->Aspekten[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)][static_cast<std::size_t>(m)],
                        m == verwacht ? 1 : 0)
                  << "pair " << i << "-" << j << ", " << (eigen ? "own orbs" : "transit orb") << ", row " << m;
          }
      }
    }
  }
  ZetStandaardInstellingen();
  ASSERT_TRUE(LeesAspekten());
}

}  // namespace
}  // namespace orvan::test
