// The progressed and directed charts: their moment follows the event, and the three direction
// systems move every natal position by the solar arc of the progressed day.

#include <gtest/gtest.h>

#include <cmath>

#include "astro/AstroGlo.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/tests/HoroskoopFixture.h"
#include "shell/Instellingen.h"

namespace orvan {
namespace {

using test::HoroskoopTest;

// The natal chart 1 March 1990 12:00 UT at 52.22 N 4.53 E, and an event `dagen` days later.
void ZetNatalEnEvent(TOrvanHoroskoop& h, double dagen) {
  h.Data.Name = "Proef";
  h.Data.Datum = {1, 3, 1990};
  h.Data.Tijd = {12, 0, 0};
  h.Data.ClockTime = false;
  h.Data.Plaats.Breedte = 52.22f;
  h.Data.Plaats.Lengte = 4.53f;
  ASSERT_TRUE(h.Bereken());
  const TDatumTijd event = JD50InDatumTijd(true, h.UT + dagen);
  h.Transit().Data = h.Data;
  h.Transit().Data.Name = "Event";
  h.Transit().Data.Datum = event.datum;
  h.Transit().Data.Tijd = event.tijd;
  ASSERT_TRUE(h.Transit().Bereken());
}

double Hoek(double a, double b) { return std::fabs(Norm180(a - b)); }

TEST_F(HoroskoopTest, TheProgressedChartIsTheChartOfOneDayPerYearOfAge) {
  const struct {
    double jaren;
  } gevallen[] = {{0.0}, {1.0}, {30.5}, {80.0}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.jaren);
    TOrvanHoroskoop h;
    ZetNatalEnEvent(h, g.jaren * 365.25);
    ASSERT_TRUE(h.SekProg().Bereken());
    EXPECT_NEAR(h.SekProg().UT, h.UT + g.jaren, 1.5 / 86400);
    THoroskoop vergelijk(SoortNatal);
    vergelijk.Data = h.Data;
    ASSERT_TRUE(vergelijk.BerekenMoment(h.SekProg().UT));
    for (int o = ObjZon; o <= ObjLilith; ++o)
      EXPECT_NEAR(Hoek(h.SekProg().Lengte(o), vergelijk.Lengte(o)), 0.0, 1e-9) << o;
    EXPECT_NEAR(Hoek(h.SekProg().Ascendant(), vergelijk.Ascendant()), 0.0, 1e-9);
    EXPECT_EQ(h.SekProg().Data.Plaats.Breedte, h.Data.Plaats.Breedte);
  }
}

TEST_F(HoroskoopTest, AProgressionOfABirthInTheJulianCalendarStartsFromItsUniversalMoment) {
  TOrvanHoroskoop h;
  h.Data.Datum = {1, 3, 1700};
  h.Data.Tijd = {6, 0, 0};
  h.Data.ClockTime = false;
  h.Data.GregKal = false;
  ASSERT_TRUE(h.Bereken());
  h.Transit().Data = h.Data;
  h.Transit().Data.GregKal = true;
  const TDatumTijd event = JD50InDatumTijd(true, h.UT + 10 * 365.25);
  h.Transit().Data.Datum = event.datum;
  h.Transit().Data.Tijd = event.tijd;
  ASSERT_TRUE(h.Transit().Bereken());
  ASSERT_TRUE(h.SekProg().Bereken());
  EXPECT_NEAR(h.SekProg().UT, h.UT + 10.0, 1.5 / 86400);
}

TEST_F(HoroskoopTest, TheDirectionSystemsMoveEveryPositionByTheirArc) {
  const char systemen[] = {'L', 'R', 'D'};
  for (char systeem : systemen) {
    SCOPED_TRACE(systeem);
    Instellingen.PrimDirSysteem = systeem;
    TOrvanHoroskoop h;
    ZetNatalEnEvent(h, 40 * 365.25);
    ASSERT_TRUE(h.SekProg().Bereken());
    TPrimDirHoroskoop& x = h.PrimDir();
    ASSERT_TRUE(x.Bereken());
    EXPECT_NEAR(x.UT, h.SekProg().UT, 1e-9);
    const THoroskoop& p = h.SekProg();
    const double g = Norm360(p.PlaLengte[0] - h.PlaLengte[0]);
    const double d = Norm360(p.PlaRA[0] - h.PlaRA[0]);
    const double e = p.PlaDecl[0] - h.PlaDecl[0];
    for (int slot = 0; slot < AantalSlots; ++slot) {
      SCOPED_TRACE(slot);
      switch (systeem) {
        case 'L':
          EXPECT_NEAR(Hoek(x.PlaLengte[slot], h.PlaLengte[slot] + g), 0.0, 1e-9);
          EXPECT_NEAR(x.PlaBreedte[slot], h.PlaBreedte[slot], 1e-12);
          break;
        case 'R':
          EXPECT_NEAR(Hoek(x.PlaRA[slot], h.PlaRA[slot] + d), 0.0, 1e-7);
          EXPECT_NEAR(x.PlaDecl[slot], h.PlaDecl[slot], 1e-7);
          break;
        default:
          EXPECT_NEAR(Hoek(x.PlaRA[slot], h.PlaRA[slot] + d), 0.0, 1e-7);
          EXPECT_NEAR(x.PlaDecl[slot], h.PlaDecl[slot] + e, 1e-7);
      }
    }
    // The directed Sun is the progressed Sun in longitude ('L', 'D') or in right ascension ('R').
    if (systeem == 'R')
      EXPECT_NEAR(Hoek(x.PlaRA[0], p.PlaRA[0]), 0.0, 1e-7);
    else
      EXPECT_NEAR(Hoek(x.Lengte(ObjZon), p.Lengte(ObjZon)), 0.0, 1e-7);
    // The MC moves by the arc in right ascension.
    EXPECT_NEAR(Hoek(x.KuspRA[10], h.KuspRA[10] + d), 0.0, 1e-6);
  }
}

TEST_F(HoroskoopTest, AProgressionWhoseBodiesFailIsNotCalculated) {
  TOrvanHoroskoop h;
  h.Data.Datum = {1, 3, 1587};
  h.Data.ClockTime = false;
  ASSERT_TRUE(h.Bereken());
  // An event 1500 years before birth: the progressed day lies before the test ephemeris files.
  h.Transit().ZetJD(h.UT - 1500 * 365.25);
  EXPECT_FALSE(h.SekProg().Bereken());
  EXPECT_FALSE(h.SekProg().Berekend);
  EXPECT_FALSE(ui.meldingen.empty());
}

}  // namespace
}  // namespace orvan
