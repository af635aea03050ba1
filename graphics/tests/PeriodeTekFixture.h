#pragma once
// The fixture of the period chart tests: a program folder with the test planetary terms and the slow
// circular orbits of the test ephemeris (so the pictures do not change when the shipped ephemeris
// data is refitted), English, the aspect table and the symbols, and the fixed chart calculated.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "astro/PlaCalculator.h"
#include "astro/tests/AstroFixture.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/TekenObjekt.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/tests/ProefKaart.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan::test {

class TPeriodeTekTest : public ::testing::Test {
 protected:
  // A fixture that adds to it calls this first, under ASSERT_NO_FATAL_FAILURE.
  void SetUp() override {
    SchrijfProefConstanten(map_.Pad());
    SchrijfProefEfemeris(map_.Pad(), 23, 25, CirkelBaan);
    HerstelPlaCalculator();
    HerstelInstellingen();
    ASSERT_TRUE(StartTaal(2));
    ASSERT_TRUE(LeesAspekten());
    ASSERT_TRUE(LaadSymbolen());
    ZetProefKaart(h_.Data);
    ASSERT_TRUE(h_.Bereken());
  }
  void TearDown() override {
    VrijSymbolen();
    HerstelInstellingen();
    HerstelPlaCalculator();
  }

  // `objekt` drawn on the background colour into an image of the given size.
  static QImage TekenIn(TTekenObjekt& objekt, int breedte, int hoogte) {
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    beeld.fill(AchtergrondKleur());
    QPainter p(&beeld);
    objekt.Teken(p, 0, 0, breedte, hoogte);
    return beeld;
  }

  TTijdelijkeMap map_;
  TOrvanHoroskoop h_;
};

}  // namespace orvan::test
