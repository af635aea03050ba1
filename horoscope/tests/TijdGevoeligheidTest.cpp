// The birth-time window of a chart: a sign change of the Ascendant inside the window is found to
// the second, a precision of 0 leaves every factor robust, changes of houses and aspects carry the
// values on both sides, and the moments a criterion must hold at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "astro/AstroGlo.h"
#include "horoscope/THoroskoop.h"
#include "horoscope/TijdGevoeligheid.h"
#include "horoscope/tests/HoroskoopFixture.h"
#include "shell/Aspekten.h"
#include "shell/ProgrammaMap.h"

namespace orvan::test {
namespace {

constexpr double Minuut = 1.0 / 1440.0;
constexpr double Seconde = 1.0 / 86400.0;

class TijdGevoeligheidTest : public HoroskoopTest {
 protected:
  void SetUp() override {
    HoroskoopTest::SetUp();
    std::filesystem::copy_file(std::string(ORVAN_BUILD_DATA_DIR) + "/aspekten.db",
                               ProgrammaMap() + "aspekten.db",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(LeesAspekten());
  }

  // The chart at UT jd50 (entered in universal time, rounded to the second) in Amsterdam.
  void Zet(double jd50, TTijdRec precisie) {
    const TDatumTijd m = JD50InDatumTijd(true, jd50);
    kaart.Data.Name = "Proef";
    kaart.Data.Datum = m.datum;
    kaart.Data.Tijd = m.tijd;
    kaart.Data.ClockTime = false;
    kaart.Data.Verschil = {0, 0, 0};
    kaart.Data.Precisie = precisie;
    kaart.Data.Plaats.Breedte = 52.22f;
    kaart.Data.Plaats.Lengte = 4.53f;
  }

  // The first moment after jd50 at which the Ascendant enters another sign, by halving on a
  // chart of its own.
  double VolgendeAscWissel(double jd50) {
    THoroskoop h(SoortNatal);
    h.Data = kaart.Data;
    EXPECT_TRUE(h.BerekenMoment(jd50));
    const int teken = static_cast<int>(h.Ascendant() / 30);
    double a = jd50, b = jd50;
    do {
      a = b;
      b += 5 * Minuut;
      EXPECT_TRUE(h.BerekenMoment(b));
    } while (static_cast<int>(h.Ascendant() / 30) == teken);
    while (b - a > 1e-3 * Seconde) {
      const double m = 0.5 * (a + b);
      EXPECT_TRUE(h.BerekenMoment(m));
      (static_cast<int>(h.Ascendant() / 30) == teken ? a : b) = m;
    }
    return 0.5 * (a + b);
  }

  static const TTijdFactor& Factor(const std::vector<TTijdFactor>& f, TFactorSoort soort, int o1, int o2 = 0) {
    const auto it = std::find_if(f.begin(), f.end(), [&](const TTijdFactor& x) {
      return x.Soort == soort && x.Object1 == o1 && x.Object2 == o2;
    });
    EXPECT_NE(it, f.end());
    return *it;
  }

  THoroskoop kaart{SoortNatal};
  TTijdVenster venster;
};

constexpr double Basis = 2447952.0 - 2433282.0;   // 1 March 1990, 12:00 UT

TEST_F(TijdGevoeligheidTest, AscendantChangingTenMinutesAfterTheBirthIsNotRobust) {
  Zet(Basis, {0, 0, 0});
  const double wissel = VolgendeAscWissel(Basis);
  Zet(wissel - 10 * Minuut, {0, 30, 0});
  std::vector<TTijdFactor> f = GevoeligheidsFactoren();
  ASSERT_EQ(VolgVenster(kaart, PrecisieDagen(kaart), f, venster), TVensterUitkomst::Klaar);

  EXPECT_NEAR(venster.Eind - venster.Begin, 60 * Minuut, 1e-9);
  const TTijdFactor& asc = Factor(f, TFactorSoort::Teken, ObjAscendant);
  ASSERT_EQ(asc.Wissels.size(), 1u);
  EXPECT_FALSE(asc.Robuust());
  // The data hold the birth time to the second; the change lies 10 minutes after it.
  EXPECT_NEAR(asc.Wissels[0].UT, wissel, 1 * Seconde);
  EXPECT_NEAR(asc.Wissels[0].UT - venster.Moment, 10 * Minuut, 1 * Seconde);
  EXPECT_EQ(asc.Wissels[0].Van, asc.Waarde);
  EXPECT_EQ(asc.Wissels[0].Naar, (asc.Waarde + 1) % 12);
  // The chart is back at its own moment.
  EXPECT_NEAR(kaart.UT, venster.Moment, 1e-9);
  EXPECT_EQ(static_cast<int>(kaart.Ascendant() / 30), asc.Waarde);
}

TEST_F(TijdGevoeligheidTest, EveryChangeHasTheValuesOfBothSidesAtItsMoment) {
  // Two hours each way: houses, signs and aspects of the angles change many times.
  Zet(Basis, {2, 0, 0});
  std::vector<TTijdFactor> f = AlleTijdFactoren();
  ASSERT_EQ(VolgVenster(kaart, PrecisieDagen(kaart), f, venster), TVensterUitkomst::Klaar);
  int gezien[3] = {0, 0, 0};
  THoroskoop h(SoortNatal);
  h.Data = kaart.Data;
  for (const TTijdFactor& x : f) {
    double vorig = venster.Begin;
    for (const TFactorWissel& w : x.Wissels) {
      ++gezien[static_cast<int>(x.Soort)];
      EXPECT_GT(w.UT, vorig);
      EXPECT_LT(w.UT, venster.Eind);
      vorig = w.UT;
      ASSERT_TRUE(h.BerekenMoment(w.UT - Seconde));
      EXPECT_EQ(FactorWaarde(h, x), w.Van) << static_cast<int>(x.Soort) << " " << x.Object1 << " " << x.Object2;
      ASSERT_TRUE(h.BerekenMoment(w.UT + Seconde));
      EXPECT_EQ(FactorWaarde(h, x), w.Naar) << static_cast<int>(x.Soort) << " " << x.Object1 << " " << x.Object2;
    }
  }
  EXPECT_GT(gezien[static_cast<int>(TFactorSoort::Teken)], 0);
  EXPECT_GT(gezien[static_cast<int>(TFactorSoort::Huis)], 0);
  EXPECT_GT(gezien[static_cast<int>(TFactorSoort::Aspekt)], 0);
}

TEST_F(TijdGevoeligheidTest, PrecisionZeroMakesEveryFactorRobust) {
  for (const double dagen : {0.0, 0.3, 17.8}) {
    Zet(Basis + dagen, {0, 0, 0});
    std::vector<TTijdFactor> f = AlleTijdFactoren();
    int monsters = 0;
    ASSERT_EQ(VolgVenster(kaart, PrecisieDagen(kaart), f, venster, [&](THoroskoop&) { return ++monsters, true; }),
              TVensterUitkomst::Klaar);
    EXPECT_EQ(monsters, 1);
    EXPECT_EQ(venster.Begin, venster.Eind);
    for (const TTijdFactor& x : f) EXPECT_TRUE(x.Robuust());
  }
}

TEST_F(TijdGevoeligheidTest, TheSampleCallbackSeesTheWindowAndCanStop) {
  Zet(Basis, {0, 10, 0});
  std::vector<TTijdFactor> f = GevoeligheidsFactoren();
  std::vector<double> momenten;
  ASSERT_EQ(VolgVenster(kaart, PrecisieDagen(kaart), f, venster, [&](THoroskoop& h) {
              momenten.push_back(h.UT);
              return true;
            }),
            TVensterUitkomst::Klaar);
  ASSERT_EQ(momenten.size(), 21u);
  EXPECT_DOUBLE_EQ(momenten.front(), venster.Begin);
  EXPECT_DOUBLE_EQ(momenten.back(), venster.Eind);
  int n = 0;
  EXPECT_EQ(VolgVenster(kaart, PrecisieDagen(kaart), f, venster, [&](THoroskoop&) { return ++n < 3; }),
            TVensterUitkomst::Gestopt);
  EXPECT_EQ(n, 3);
}

TEST_F(TijdGevoeligheidTest, CheckMomentsHoldTheEdgesTheChangesAndShortStates) {
  TTijdVenster v{0.0, 0.5, 1.0};
  std::vector<TTijdFactor> f(2);
  f[0].Wissels = {{0.25, 1, 2}, {0.25 + 0.2 * TijdStap, 2, 1}};
  f[1].Wissels = {{0.75, 3, 4}};
  const std::vector<double> m = KontroleMomenten(v, f);
  const std::vector<double> verwacht{0.0, 0.25, 0.25 + 0.1 * TijdStap, 0.25 + 0.2 * TijdStap, 0.75, 1.0};
  ASSERT_EQ(m.size(), verwacht.size());
  for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NEAR(m[i], verwacht[i], 1e-12);
}

}  // namespace
}  // namespace orvan::test
