#pragma once
// The natal wheel of one fixed chart, for the wheel tests: the chart of the positions report's
// golden files (Zürich, 12 March 1990, 14:35), calculated from the test planetary terms and the
// slow circular orbits of the test ephemeris, with English texts, the shipped aspect table and
// the symbol pictures.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>
#include <string>

#include "astro/PlaCalculator.h"
#include "astro/tests/AstroFixture.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/BeeldExport.h"
#include "graphics/GebTekObjekt.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/tests/ProefKaart.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {

constexpr int Breedte = 1200;
constexpr int Hoogte = 800;

class GebTekTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SchrijfProefConstanten(map_.Pad());
    test::SchrijfProefEfemeris(map_.Pad(), 23, 25, test::CirkelBaan);
    HerstelPlaCalculator();
    HerstelInstellingen();
    KiesTaal(2);
    test::ZetProefKaart(h_.Data);
    ASSERT_TRUE(h_.Bereken());
    wiel_.Horoskoop = &h_;
    wiel_.Titel = h_.Naam();
  }
  void TearDown() override {
    VrijSymbolen();
    HerstelInstellingen();
    HerstelPlaCalculator();
  }

  void KiesTaal(int taal) {
    ASSERT_TRUE(test::StartTaal(taal));
    ASSERT_TRUE(LeesAspekten());
    ASSERT_TRUE(LaadSymbolen());
  }

  QImage Teken(int breedte = Breedte, int hoogte = Hoogte) {
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    beeld.fill(AchtergrondKleur());
    QPainter p(&beeld);
    wiel_.Teken(p, 0, 0, breedte, hoogte);
    return beeld;
  }

  // The drawing as SVG, whose text elements hold the texts drawn.
  QString SvgInhoud(const std::string& naam) {
    std::string fout;
    const std::string svg = map_.Pad() + naam;
    EXPECT_TRUE(BewaarTekeningAls(wiel_, svg, Breedte, Hoogte, fout)) << fout;
    QFile f(QString::fromStdString(svg));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << svg;
    return QString::fromUtf8(f.readAll());
  }

  // The direction of a glyph seen from the wheel's centre, degrees counter-clockwise from 3 o'clock.
  double Richting(int object) const {
    const QPoint q = wiel_.GlyphPunt[object];
    const double a = std::atan2(-(q.y() - wiel_.CentrumY), q.x() - wiel_.CentrumX) * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
  }

  test::TTijdelijkeMap map_;
  test::TOpnameInteraktie ui_;
  TOrvanHoroskoop h_;
  TGebTekObjekt wiel_;
};

}  // namespace orvan
