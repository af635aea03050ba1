// The Gauquelin sectors: the sector routine against rising, setting and culmination times found
// independently (the altitude and the meridian passage of the body, searched over fully calculated
// charts), the sector counts of charts at random moments, and the expected sectors of an in-sample
// control over births that cluster at 8:00.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "astro/AstroGlo.h"
#include "astro/WiskFies.h"
#include "database/tests/DatabankFixture.h"
#include "horoscope/THoroskoop.h"
#include "research/FilterTelling.h"
#include "research/GauquelinSektor.h"
#include "research/KontroleSelectie.h"
#include "research/StatSektoren.h"
#include "research/Toetsen.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "time_place/JulDayF.h"
#include "time_place/PltsTijdRec.h"

namespace orvan::test {
namespace {

constexpr std::uint64_t Zaad = 20261213;

class GauquelinSektorTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    ZetStandaardInstellingen();
    ASSERT_TRUE(LeesAspekten());
  }
};

// Position on the sector scale of object o of a calculated chart.
double Positie(const THoroskoop& h, int o) {
  return SektorPositie(h.Rechteklimming(o), h.Declinatie(o), h.Sterretijd * 15.0,
                       DmInGraden(h.Data.Plaats.Breedte));
}

// Altitude above the geometric horizon and the meridian quantity sin(hour angle) of object o,
// from the horizontal frame: sin(alt) = sin(lat) sin(decl) + cos(lat) cos(decl) cos(H).
double Hoogte(const THoroskoop& h, int o) {
  const double lat = DmInGraden(h.Data.Plaats.Breedte);
  const double uurhoek = h.Sterretijd * 15.0 - h.Rechteklimming(o);
  return std::asin(SinG(lat) * SinG(h.Declinatie(o)) + CosG(lat) * CosG(h.Declinatie(o)) * CosG(uurhoek)) * RadGr;
}
// The east-west component of the body's direction in the horizontal frame: negative east of the
// meridian, positive west of it; it changes sign at upper (-> +) and lower (+ -> -) culmination.
double Westwaarts(const THoroskoop& h, int o) {
  return CosG(h.Declinatie(o)) * SinG(h.Sterretijd * 15.0 - h.Rechteklimming(o));
}

enum class TGebeurtenis { Opkomst, Culminatie, Ondergang, OnderCulminatie };

struct TGeval {
  const char* naam;
  int object;
  int jaar, maand, dag;
  TGebeurtenis gebeurtenis;
  double schaal;  // the sector position there: 0, 9, 18 or 27
};

class SektorMomenten : public GauquelinSektorTest, public ::testing::WithParamInterface<TGeval> {};

// The first moment after jd0 at which f changes sign in the direction asked (rising: - to +),
// every chart calculated in full at 52 degrees north; bisection to 1e-8 day.
double ZoekMoment(THoroskoop& h, double jd0, bool stijgend, const std::function<double()>& f) {
  auto waarde = [&](double jd) {
    EXPECT_TRUE(h.BerekenMoment(jd));
    return f();
  };
  const double stap = 5.0 / 1440.0;
  double a = jd0, fa = waarde(a);
  for (double b = jd0 + stap; b < jd0 + 1.5; b += stap) {
    const double fb = waarde(b);
    if ((stijgend && fa < 0 && fb >= 0) || (!stijgend && fa > 0 && fb <= 0)) {
      for (int i = 0; i < 40; ++i) {
        const double m = (a + b) / 2;
        const double fm = waarde(m);
        if ((fm < 0) == (fa < 0)) a = m, fa = fm;
        else b = m;
      }
      return (a + b) / 2;
    }
    a = b;
    fa = fb;
  }
  ADD_FAILURE() << "no such moment within 1.5 days";
  return jd0;
}

TEST_P(SektorMomenten, TheSectorStartsAtTheMomentFoundIndependently) {
  const TGeval& g = GetParam();
  THoroskoop h(SoortNatal);
  h.Data = Geboorte("S", g.jaar, g.maand, g.dag);
  h.Data.Plaats.Breedte = 52.0f;
  h.Data.Plaats.Lengte = 5.0f;
  const double jd0 = JulDag50(g.maand, g.dag, g.jaar, true, 0.0);
  const int o = g.object;
  double jd = 0;
  switch (g.gebeurtenis) {
    case TGebeurtenis::Opkomst: jd = ZoekMoment(h, jd0, true, [&] { return Hoogte(h, o); }); break;
    case TGebeurtenis::Ondergang: jd = ZoekMoment(h, jd0, false, [&] { return Hoogte(h, o); }); break;
    case TGebeurtenis::Culminatie: jd = ZoekMoment(h, jd0, true, [&] { return Westwaarts(h, o); }); break;
    case TGebeurtenis::OnderCulminatie:
      jd = ZoekMoment(h, jd0, false, [&] { return Westwaarts(h, o); });
      break;
  }
  ASSERT_TRUE(h.BerekenMoment(jd));
  if (o == 10) {
    EXPECT_GT(std::fabs(h.Breedte(o)), 10.0) << "a planet of large latitude";
  }
  const double s = Positie(h, o);
  const double afstand = std::fabs(Tussen180((s - g.schaal) * 10.0)) / 10.0;  // modulo 36
  EXPECT_LT(afstand, 1e-4) << g.naam << ": position " << s << " at JD50 " << jd;
  const int begin = static_cast<int>(g.schaal) + 1;
  const double minuut = 1.0 / 1440.0;
  ASSERT_TRUE(h.BerekenMoment(jd + 2 * minuut));
  EXPECT_EQ(GauquelinSektor(h.Rechteklimming(o), h.Declinatie(o), h.Sterretijd * 15.0, 52.0), begin)
      << g.naam << " two minutes later";
  ASSERT_TRUE(h.BerekenMoment(jd - 2 * minuut));
  EXPECT_EQ(GauquelinSektor(h.Rechteklimming(o), h.Declinatie(o), h.Sterretijd * 15.0, 52.0),
            begin == 1 ? 36 : begin - 1)
      << g.naam << " two minutes earlier";
}

INSTANTIATE_TEST_SUITE_P(
    Op52GradenNoord, SektorMomenten,
    ::testing::Values(
        TGeval{"Sun rising in June", 1, 2001, 6, 21, TGebeurtenis::Opkomst, 0},
        TGeval{"Sun culminating in June", 1, 2001, 6, 21, TGebeurtenis::Culminatie, 9},
        TGeval{"Sun setting in December", 1, 2001, 12, 21, TGebeurtenis::Ondergang, 18},
        TGeval{"Sun at lower culmination", 1, 2001, 12, 21, TGebeurtenis::OnderCulminatie, 27},
        TGeval{"Moon rising at major standstill", 2, 2006, 9, 10, TGebeurtenis::Opkomst, 0},
        TGeval{"Moon culminating", 2, 2006, 9, 10, TGebeurtenis::Culminatie, 9},
        TGeval{"Moon setting", 2, 2006, 9, 25, TGebeurtenis::Ondergang, 18},
        TGeval{"Pluto rising, latitude above 10 degrees", 10, 1990, 6, 1, TGebeurtenis::Opkomst, 0},
        TGeval{"Pluto culminating", 10, 1990, 6, 1, TGebeurtenis::Culminatie, 9},
        TGeval{"Pluto setting", 10, 1990, 6, 1, TGebeurtenis::Ondergang, 18}),
    [](const ::testing::TestParamInfo<TGeval>& i) { return "Geval" + std::to_string(i.index); });

// The routine's own edge cases: a body that never sets or never rises, and the equator.
TEST(GauquelinSektor, CircumpolarBodiesAndTheEquator) {
  // Declination 50 at latitude 52 never sets: upper culmination 9, lower culmination back to 0.
  EXPECT_NEAR(SektorPositie(100, 50, 100, 52), 9.0, 1e-9);
  EXPECT_NEAR(SektorPositie(100, 50, 280 - 1e-9, 52), 18.0, 1e-6);
  EXPECT_EQ(GauquelinSektor(100, 50, 10, 52), 5);   // hour angle -90: a quarter of the way
  // Declination -50 never rises: it stays in 19..36, lower culmination at 27.
  EXPECT_NEAR(SektorPositie(100, -50, 280, 52), 27.0, 1e-9);
  for (double ramc = 0; ramc < 360; ramc += 7.5) EXPECT_GE(GauquelinSektor(100, -50, ramc, 52), 19);
  // At the equator every arc is 90 degrees: one sector is 10 degrees of hour angle.
  for (int k = 0; k < 36; ++k)
    EXPECT_EQ(GauquelinSektor(0, 20, -90 + 10.0 * k + 5, 0), k + 1) << k;
  // Southern latitudes mirror: a body of declination d at -52 has the arcs of -d at 52.
  EXPECT_NEAR(SektorPositie(30, 20, 10, -52), SektorPositie(30, -20, 10, 52), 1e-12);
  for (int s : {36, 1, 2, 3, 9, 10, 11, 12}) EXPECT_TRUE(IsSleutelSektor(s)) << s;
  for (int s : {4, 8, 13, 35, 0, 37}) EXPECT_FALSE(IsSleutelSektor(s)) << s;
}

// Charts at random moments (uniform over 1900..1999, seeded) at places of latitude +52.22 and
// -52.22 in turn and random longitude: a body's hour angle is then uniform, and the two hemispheres
// share their diurnal and nocturnal arcs, so that every sector is equally likely for every
// declination; the counts are flat within chance. (At one northern place a slow body of northern
// declination is not: its diurnal sectors are longer. That is why the report takes its expected
// values from a reference or a control.) Three seeded runs of 10,000 charts; every p-value is
// printed, and each is above 0.01 after Holm's adjustment over the 39 tests.
TEST_F(GauquelinSektorTest, SectorsOfRandomMomentsAreFlatWithinChance) {
  std::vector<double> p;
  THoroskoop h(SoortNatal);
  h.Data = Geboorte("W", 1950, 1, 1);
  for (std::uint64_t run = 0; run < 3; ++run) {
    std::mt19937_64 g(Zaad + run);
    std::uniform_real_distribution<double> moment(JulDag50(1, 1, 1900, true, 0), JulDag50(1, 1, 2000, true, 0));
    std::uniform_int_distribution<int> lengte(-179, 179);
    auto t = std::make_unique<THorTellingen>();
    for (int i = 0; i < 10000; ++i) {
      h.Data.Plaats.Breedte = i % 2 ? 52.22f : -52.22f;
      h.Data.Plaats.Lengte = static_cast<float>(lengte(g));
      ASSERT_TRUE(h.BerekenMoment(moment(g)));
      TelSektoren(h, *t);
    }
    std::printf("seed %llu, 10000 charts, p of the 36 sectors, bodies 1..13:",
                static_cast<unsigned long long>(Zaad + run));
    for (int o = 1; o <= TelPlaneten; ++o) {
      std::vector<double> waargenomen, verwacht(36, 10000.0 / 36);
      for (int s = 1; s <= 36; ++s) waargenomen.push_back(t->Sektoren[static_cast<std::size_t>(o)][static_cast<std::size_t>(s)]);
      const TChiKwadraat c = ChiKwadraat(waargenomen, verwacht);
      ASSERT_EQ(c.Vrijheidsgraden, 35);
      p.push_back(ChiKwadraatP(c.Chi2, c.Vrijheidsgraden));
      std::printf(" %.3f", p.back());
    }
    std::printf("\n");
  }
  const std::vector<double> holm = HolmAangepast(p);
  for (std::size_t i = 0; i < holm.size(); ++i)
    EXPECT_GT(holm[i], 0.01) << "run " << i / 13 << ", body " << i % 13 + 1 << ": p " << p[i];
}

// Total variation distance of two rows made into shares.
double Afstand(const std::array<double, 36>& a, const std::array<double, 36>& b) {
  double sa = 0, sb = 0, d = 0;
  for (std::size_t i = 0; i < 36; ++i) sa += a[i], sb += b[i];
  for (std::size_t i = 0; i < 36; ++i) d += std::fabs(a[i] / sa - b[i] / sb);
  return d / 2;
}

// Births between 7:45 and 8:15 clock time in Amsterdam on random dates: the Sun stands in a few
// sectors around rising. The in-sample control keeps the times, so its expected Sun sectors follow
// the observed ones, and neither is anywhere near flat; the replicate's interpolated positions give
// the sectors the full calculation gives (the whole replicate is compared in KontroleSelectieTest).
TEST_F(GauquelinSektorTest, TheControlsExpectedSectorsFollowBirthsAtEightOClock) {
  std::mt19937_64 g(Zaad);
  std::uniform_int_distribution<int> jaar(1950, 1999), maand(1, 12), dag(1, 28), minuut(-15, 15);
  TKontroleSelectie selectie(0);
  auto waargenomen = std::make_unique<THorTellingen>();
  THoroskoop h(SoortNatal);
  for (int i = 0; i < 800; ++i) {
    const int m = minuut(g);
    THorData d = Geboorte("A" + std::to_string(i), jaar(g), maand(g), dag(g), m < 0 ? 7 : 8, m < 0 ? 60 + m : m);
    h.Wis();
    h.Data = d;
    h.Geladen = true;
    ASSERT_TRUE(h.Bereken());
    TelGeboorte(h, *waargenomen);
    selectie.Voeg(TKontroleSelectie::Geboorte(d));
  }
  ASSERT_TRUE(selectie.BereidVoor(2));
  TInSampleKontrole kontrole(Zaad);
  ASSERT_TRUE(TelReplicaten(selectie, 20, 2, GrootsteOrb() / 2, kontrole));
  TStatInvoer in;
  in.Waargenomen = waargenomen.get();
  in.Kontrole = &kontrole;
  const TVerwachting v(in);
  const std::vector<TSektorRij> rijen = SektorRijen(in, v);
  ASSERT_EQ(rijen.size(), 13u);
  const TSektorRij& zon = rijen[0];
  std::array<double, 36> vlak;
  vlak.fill(1.0);
  std::printf("Sun, births at 8:00: distance expected-observed %.3f, expected-flat %.3f, key sectors O %.0f E %.1f\n",
              Afstand(zon.E, zon.O), Afstand(zon.E, vlak), zon.SleutelO, zon.SleutelE);
  EXPECT_LT(Afstand(zon.E, zon.O), 0.1);
  EXPECT_GT(Afstand(zon.E, vlak), 0.5);
  EXPECT_GT(Afstand(zon.O, vlak), 0.5);
  // Around rising: nothing between upper culmination and late night.
  for (int s = 10; s <= 30; ++s) EXPECT_LT(zon.E[static_cast<std::size_t>(s - 1)], 0.5) << "sector " << s;
  EXPECT_NEAR(zon.SleutelE / zon.SleutelO, 1.0, 0.1);
  EXPECT_TRUE(zon.Toets.Getoetst);
}

}  // namespace
}  // namespace orvan::test
