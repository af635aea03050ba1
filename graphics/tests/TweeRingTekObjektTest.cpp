// The two-ring wheels of two fixed charts: which chart goes on the outer ring, the spreading of
// its glyphs and the exact ticks, the cusps of the outer ring, the two-chart aspect grid, the
// double wheel's two centres, and golden pictures of the transit, partner and double wheels.
//
// The charts are calculated from the test planetary terms and the slow circular orbits of the test
// ephemeris, so the pictures do not change when the shipped ephemeris data is refitted.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>
#include <string>

#include "astro/AstroGlo.h"
#include "astro/PlaCalculator.h"
#include "astro/tests/AstroFixture.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/TweeRingTekObjekt.h"
#include "graphics/tests/GoudenBeeld.h"
#include "horoscope/Aspekt.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/tests/ProefKaart.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

constexpr int Breedte = 1200;
constexpr int Hoogte = 800;

double Hoekverschil(double a, double b) { return std::fabs(Norm180(a - b)); }

class TweeRingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SchrijfProefConstanten(map_.Pad());
    test::SchrijfProefEfemeris(map_.Pad(), 23, 25, test::CirkelBaan);
    HerstelPlaCalculator();
    HerstelInstellingen();
    ASSERT_TRUE(test::StartTaal(2));
    ASSERT_TRUE(LeesAspekten());
    ASSERT_TRUE(LaadSymbolen());
    Instellingen.PersInfo = {"", "Orvan test", "Zurich", "", ""};
    test::ZetProefKaart(natal_.Data, "Anna");
    ASSERT_TRUE(natal_.Bereken());
    test::ZetProefKaart(partner_.Data, "Bert");
    partner_.Data.Datum = {3, 8, 1987};
    partner_.Data.Tijd = {6, 10, 0};
    partner_.Data.Plaats.Naam = "Amsterdam";
    partner_.Data.Plaats.Breedte = 52.22f;
    partner_.Data.Plaats.Lengte = 4.53f;
    ASSERT_TRUE(partner_.Bereken());
    // The event: 1 January 2024, 12:00 UT at the birth place.
    THorData& e = natal_.Transit().Data;
    e = natal_.Data;
    e.Datum = {1, 1, 2024};
    e.Tijd = {12, 0, 0};
    e.ClockTime = false;
    natal_.EventGeladen = true;
    ASSERT_TRUE(natal_.BerekenAlles());
  }
  void TearDown() override {
    VrijSymbolen();
    HerstelInstellingen();
    HerstelPlaCalculator();
  }

  QImage Teken(TTekenObjekt& wiel, int breedte = Breedte, int hoogte = Hoogte) {
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    beeld.fill(AchtergrondKleur());
    QPainter p(&beeld);
    wiel.Teken(p, 0, 0, breedte, hoogte);
    return beeld;
  }

  // The direction of a ring glyph seen from the wheel's centre, degrees counter-clockwise from
  // 3 o'clock.
  static double Richting(const TMomCirkelTekObjekt& w, int object) {
    const QPoint q = w.RingGlyph[static_cast<std::size_t>(object)];
    const double a =
        std::atan2(-(q.y() - w.CentrumY), q.x() - w.CentrumX) * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
  }

  test::TTijdelijkeMap map_;
  test::TOpnameInteraktie ui_;
  TOrvanHoroskoop natal_, partner_;
};

TEST_F(TweeRingTest, EachWheelPutsItsChartOnTheOuterRing) {
  TTraTekObjekt tra;
  TSekProgTekObjekt sek;
  TPrimDirTekObjekt dir;
  TPartnerTekObjekt par;
  par.Partner = &partner_;
  const struct {
    const char* naam;
    TMomCirkelTekObjekt& wiel;
    const THoroskoop& buiten;
    int kuspen;   // cusp lines on the outer ring at harmonic 1
  } gevallen[] = {
      {"transits", tra, natal_.Transit(), 0},
      {"progressions", sek, natal_.SekProg(), 12},
      {"directions", dir, natal_.PrimDir(), 12},
      {"partner", par, partner_, 12},
  };
  for (const auto& g : gevallen) {
    g.wiel.Natal = &natal_;
    Teken(g.wiel);
    ASSERT_FALSE(g.wiel.WielVak.isNull()) << g.naam;
    EXPECT_EQ(g.wiel.Horoskoop, &natal_) << g.naam << ": the natal wheel inside";
    EXPECT_NEAR(g.wiel.Straal, 0.45 * Hoogte, 1) << g.naam;
    EXPECT_EQ(g.wiel.CentrumX, Breedte - static_cast<int>(std::lround(0.45 * Hoogte))) << g.naam;
    EXPECT_EQ(g.wiel.CentrumY, Hoogte / 2) << g.naam;
    EXPECT_EQ(g.wiel.RingKuspen, g.kuspen) << g.naam;
    for (int obj = ObjZon; obj <= ObjLilith; ++obj) {
      if (!Instellingen.PlaOpTek[static_cast<std::size_t>(obj)]) {
        EXPECT_EQ(g.wiel.RingGlyph[static_cast<std::size_t>(obj)], QPoint()) << "not drawn: " << obj;
        continue;
      }
      // The glyph at its shown longitude, which the spreading keeps near the exact one.
      const double getoond = g.wiel.RingGetoond[static_cast<std::size_t>(obj)];
      EXPECT_LT(Hoekverschil(Richting(g.wiel, obj), getoond - g.wiel.Rotatie), 1.0)
          << g.naam << ", object " << obj;
      EXPECT_LT(Hoekverschil(getoond, g.buiten.Lengte(obj)), 12.0) << g.naam << ", object " << obj;
    }
    // The grid counts the aspects of the outer objects to the inner ones.
    int aspekten = 0;
    const bool eigen = EigenOrbTussen(g.buiten, natal_);
    for (int i = 1; i <= 13; ++i)
      for (int j = 1; j <= 13; ++j) {
        double afwijking = 0;
        aspekten += ZoekAspekt(eigen, g.buiten.Lengte(i), natal_.Lengte(j), afwijking) != 0;
      }
    EXPECT_EQ(g.wiel.TweeKaartAspekten, aspekten) << g.naam;
    EXPECT_FALSE(g.wiel.TweeKaartVak.isNull()) << g.naam;
  }
}

TEST_F(TweeRingTest, CrowdedRingGlyphsAreSpreadWhileTheTicksStayExact) {
  // Bert's Sun, Mercury and Mars lie within a few degrees of each other; so do his Saturn and
  // Uranus.
  TPartnerTekObjekt par;
  par.Natal = &natal_;
  par.Partner = &partner_;
  Teken(par);
  std::vector<double> getoond;
  for (int obj = ObjZon; obj <= ObjLilith; ++obj)
    if (Instellingen.PlaOpTek[static_cast<std::size_t>(obj)])
      getoond.push_back(par.RingGetoond[static_cast<std::size_t>(obj)]);
  std::sort(getoond.begin(), getoond.end());
  double kleinste = 360;
  for (std::size_t i = 1; i < getoond.size(); ++i) kleinste = std::min(kleinste, getoond[i] - getoond[i - 1]);
  EXPECT_GT(kleinste, 3.0) << "neighbouring ring glyphs are nearly 4 degrees apart";
  bool verschoven = false;
  for (int obj = ObjZon; obj <= ObjLilith; ++obj)
    verschoven |= Hoekverschil(par.RingGetoond[static_cast<std::size_t>(obj)], partner_.Lengte(obj)) > 0.5;
  EXPECT_TRUE(verschoven);
}

TEST_F(TweeRingTest, AHarmonicKeepsOnlyTheAscendantAndMCOnTheRing) {
  TSekProgTekObjekt sek;
  sek.Natal = &natal_;
  sek.Harmonische = 5;
  Teken(sek);
  EXPECT_EQ(sek.RingKuspen, 2);
  for (int obj = ObjZon; obj <= ObjLilith; ++obj)
    if (Instellingen.PlaOpTek[static_cast<std::size_t>(obj)]) {
      EXPECT_LT(Hoekverschil(sek.RingGetoond[static_cast<std::size_t>(obj)],
                           Norm360(5 * natal_.SekProg().Lengte(obj))),
              12.0)
        << obj;
    }
}

TEST_F(TweeRingTest, NothingButTheBackgroundWithoutCalculatedCharts) {
  TTraTekObjekt tra;
  Teken(tra);
  EXPECT_TRUE(tra.WielVak.isNull()) << "no natal chart";
  tra.Natal = &natal_;
  natal_.Transit().Berekend = false;
  Teken(tra);
  EXPECT_TRUE(tra.WielVak.isNull()) << "no calculated transit chart";
  TPartnerTekObjekt par;
  par.Natal = &natal_;
  Teken(par);
  EXPECT_TRUE(par.WielVak.isNull()) << "no partner";
  TDubbelTekObjekt dubbel;
  dubbel.HoroskoopA = &natal_;
  Teken(dubbel);
  EXPECT_EQ(dubbel.Straal2, 0);
}

TEST_F(TweeRingTest, TheDoubleWheelDrawsBothChartsSideBySide) {
  TDubbelTekObjekt dubbel;
  dubbel.HoroskoopA = &natal_;
  dubbel.HoroskoopB = &partner_;
  Teken(dubbel);
  // Each wheel in its half, clear of the page's edge and of the four header lines above it.
  auto binnen = [&](int breedte, int hoogte) {
    const int R = dubbel.Straal2;
    ASSERT_GT(R, 0);
    for (const QPoint& c : dubbel.Centra) {
      EXPECT_GE(c.x() - R, breedte / 100) << breedte << "x" << hoogte;
      EXPECT_LE(c.x() + R, breedte - breedte / 100) << breedte << "x" << hoogte;
      EXPECT_LE(c.y() + R, hoogte) << breedte << "x" << hoogte;
      EXPECT_GE(c.y() - R, 4 * (hoogte / 50)) << breedte << "x" << hoogte;   // the header lines
    }
    EXPECT_LT(dubbel.Centra[0].x(), breedte / 2);
    EXPECT_GT(dubbel.Centra[1].x(), breedte / 2);
  };
  binnen(Breedte, Hoogte);
  EXPECT_EQ(dubbel.Horoskoop, &natal_) << "the house-system note is chart A's";
  // On a page wider than 2 : 1 the wheels stay on the page.
  Teken(dubbel, 2000, 400);
  binnen(2000, 400);
}

TEST_F(TweeRingTest, GoldenPicturesOfTheTransitPartnerAndDoubleWheels) {
  TTraTekObjekt tra;
  tra.Natal = &natal_;
  test::VergelijkMetGouden(Teken(tra), "transit_wheel_EN");
  TPartnerTekObjekt par;
  par.Natal = &natal_;
  par.Partner = &partner_;
  test::VergelijkMetGouden(Teken(par), "partner_wheel_EN");
  TDubbelTekObjekt dubbel;
  dubbel.HoroskoopA = &natal_;
  dubbel.HoroskoopB = &partner_;
  test::VergelijkMetGouden(Teken(dubbel), "double_wheel_EN");
  EXPECT_TRUE(ui_.meldingen.empty());
}

}  // namespace
}  // namespace orvan
