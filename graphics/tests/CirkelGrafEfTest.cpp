// The circular graphic ephemeris of the fixed chart of the picture tests over a year: the spirals
// run from the wheel's rim to the outer circle, nothing without a period, and a golden picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "astro/PlaCalculator.h"
#include "astro/tests/AstroFixture.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/CirkelGrafEf.h"
#include "graphics/tests/GoudenBeeld.h"
#include "graphics/tests/PeriodeTekFixture.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/ZetPeriode.h"
#include "horoscope/tests/ProefKaart.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

class CirkelGrafEfTest : public test::TPeriodeTekTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::TPeriodeTekTest::SetUp());
    ZetPeriode(h_, {1, 1, 1991}, 365);
    cirkel_.Natal = &h_;
    cirkel_.Titel = h_.Naam();
  }
  QImage Teken(int breedte = 1200, int hoogte = 800) { return TekenIn(cirkel_, breedte, hoogte); }

  TCirkelGrafEf cirkel_;
};

TEST_F(CirkelGrafEfTest, TheWheelSitsAtThreeQuartersOfTheHalfHeightAtTheRight) {
  Teken(1200, 800);
  EXPECT_NEAR(cirkel_.Straal, 300, 1);
  EXPECT_EQ(cirkel_.CentrumX, 1200 - 400);
  EXPECT_EQ(cirkel_.CentrumY, 400);
  for (int m = 1; m <= 13; ++m) EXPECT_EQ(cirkel_.Getekend[m], Instellingen.TraObj[m]) << m;
  EXPECT_GE(cirkel_.AantalMonsters, 5);
}

TEST_F(CirkelGrafEfTest, TheSpiralsFollowTheTransitsAndTheTransitChartIsGivenBack) {
  Instellingen.TraObj.fill(false);
  Instellingen.TraObj[1] = true;
  h_.Transit().Data = h_.Data;
  ASSERT_TRUE(h_.Transit().Bereken());
  const double eigen = h_.Transit().UT;
  Teken();
  // The Sun moves about 360 degrees in a year; start and end are a year apart, so close together.
  const double d = std::fabs(cirkel_.EindLengte[1] - cirkel_.BeginLengte[1]);
  EXPECT_LT(std::min(d, 360 - d), 2.0);
  EXPECT_DOUBLE_EQ(h_.Transit().UT, eigen);
}

TEST_F(CirkelGrafEfTest, NothingButTheBackgroundWithoutAPeriod) {
  h_.PeriodeGezet = false;
  const QImage beeld = Teken(300, 200);
  EXPECT_EQ(cirkel_.AantalMonsters, 0);
  EXPECT_EQ(beeld.pixel(150, 100), qRgb(255, 255, 255));
}

TEST_F(CirkelGrafEfTest, GoldenPictureOfAYear) {
  Instellingen.TraObj.fill(false);
  for (int m : {1, 5, 6, 7, 8}) Instellingen.TraObj[m] = true;
  test::VergelijkMetGouden(Teken(), "circular_ephemeris_EN_year");
}

}  // namespace
}  // namespace orvan
