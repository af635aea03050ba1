// The graphic ephemeris of one fixed chart: the time axis, the scale labels, the wraps of the
// longitude curves by harmonic, and golden pictures of a year with two graphs.
//
// The chart is the fixed chart of the picture tests, calculated from the test planetary terms and
// the slow circular orbits of the test ephemeris, so the pictures do not change when the shipped
// ephemeris data is refitted.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "astro/AstroGlo.h"
#include "astro/PlaCalculator.h"
#include "astro/tests/AstroFixture.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/GrEfTekObjekt.h"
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

class GrEfTest : public test::TPeriodeTekTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::TPeriodeTekTest::SetUp());
    ZetPeriode(h_, {1, 1, 1991}, 365);
    ef_.Horoskoop = &h_;
    ef_.IsNatal = true;
    ef_.AantalGrafieken = 1;
    ef_.Type = {0, GrafLengte, GrafLengte};
    ef_.Harmonische = {0, 1, 1};
  }
  QImage Teken(int breedte = 1200, int hoogte = 800) { return TekenIn(ef_, breedte, hoogte); }

  TGrEfTekObjekt ef_;
};

TEST_F(GrEfTest, DayTicksOnlyWhenTheDaysAreFewerThanAThirdOfTheWidth) {
  struct Geval {
    int dagen;
    int streepjes;
  };
  // 1000 pixels wide: margins of 1000 div 30 = 33 leave 934 pixels; a third is 311 days.
  for (const Geval g : {Geval{3, 4}, Geval{300, 301}, Geval{1000, 0}}) {
    ZetPeriode(h_, {1, 1, 1991}, g.dagen);
    Teken(1000, 600);
    EXPECT_EQ(ef_.DagStreepjes[1], g.streepjes) << g.dagen << " days";
  }
}

TEST_F(GrEfTest, TheScaleLabelFollowsTypeAndHarmonic) {
  struct Geval {
    std::uint8_t type;
    int harmonische;
    const char* label;
  };
  for (const Geval g : {Geval{GrafLengte, 1, "Ecliptic longitude (0..360.0 \xC2\xB0) "},
                        Geval{GrafLengte, 4, "Ecliptic longitude (0.. 90.0 \xC2\xB0) "},
                        Geval{GrafBreedte, 4, "Ecliptic latitude (-20..20\xC2\xB0) "},
                        Geval{GrafDeklinatie, 1, "Declination (-30..30\xC2\xB0) "}}) {
    ef_.Type[1] = g.type;
    ef_.Harmonische[1] = static_cast<std::uint8_t>(g.harmonische);
    Teken();
    EXPECT_EQ(ef_.SchaalTekst[1], g.label);
  }
}

TEST_F(GrEfTest, HarmonicFourWrapsFourTimesAsOftenAndTheGridEndsBeforeNinety) {
  Instellingen.TraObj.fill(false);
  Instellingen.TraObj[ObjZon] = true;   // one curve: the Sun over a year
  Teken();
  const int eenmaal = ef_.Omslagen[1];
  EXPECT_LE(eenmaal, 1);
  ef_.Harmonische[1] = 4;
  Teken();
  EXPECT_GE(ef_.Omslagen[1], 3);
  EXPECT_LE(ef_.Omslagen[1], 5);
  const std::vector<int> raster = GrafRasterWaarden(GrafLengte, 4);
  EXPECT_EQ(raster.front(), 0);
  EXPECT_EQ(raster.back(), 85);
  EXPECT_EQ(ef_.RasterLijnen[1], 18);
}

TEST_F(GrEfTest, TheDegreeGridByTypeAndHarmonic) {
  EXPECT_EQ(GrafRasterWaarden(GrafLengte, 1).size(), 72u);
  EXPECT_EQ(GrafRasterWaarden(GrafLengte, 7), std::vector<int>{0});   // 360 not divisible by 7
  EXPECT_EQ(GrafRasterWaarden(GrafLengte, 8).size(), 23u);           // every 2 degrees below 45
  EXPECT_EQ(GrafRasterWaarden(GrafBreedte, 1).front(), -20);
  EXPECT_EQ(GrafRasterWaarden(GrafBreedte, 1).size(), 21u);
  EXPECT_EQ(GrafRasterWaarden(GrafDeklinatie, 1).size(), 31u);
  EXPECT_DOUBLE_EQ(GrafFractie(GrafLengte, 4, 100), 40.0 / 360);
  EXPECT_DOUBLE_EQ(GrafFractie(GrafBreedte, 4, -20), 0);
  EXPECT_DOUBLE_EQ(GrafFractie(GrafDeklinatie, 1, 15), 0.75);
}

TEST_F(GrEfTest, SamplesAtLeastTwentyAtMostThePixelWidthAndTheTransitChartIsGivenBack) {
  h_.Transit().Data = h_.Data;
  ASSERT_TRUE(h_.Transit().Bereken());
  const double eigen = h_.Transit().UT;
  Teken(300, 200);
  EXPECT_LE(ef_.AantalMonsters, ef_.PixelBreedte());
  EXPECT_GE(ef_.AantalMonsters, 20);
  EXPECT_DOUBLE_EQ(h_.Transit().UT, eigen);
  EXPECT_TRUE(h_.Transit().Berekend);
}

TEST_F(GrEfTest, ReferenceLinesOnlyForTheActiveNatalChart) {
  Teken();
  EXPECT_GE(ef_.ReferentieLijnen[1], 2);   // at least the Ascendant and the MC
  ef_.IsNatal = false;
  Teken();
  EXPECT_EQ(ef_.ReferentieLijnen[1], 0);
}

TEST_F(GrEfTest, NothingButTheBackgroundWithoutAPeriod) {
  h_.PeriodeGezet = false;
  const QImage beeld = Teken(200, 100);
  EXPECT_EQ(ef_.AantalMonsters, 0);
  EXPECT_EQ(beeld.pixel(100, 50), qRgb(255, 255, 255));
}

TEST_F(GrEfTest, GoldenPictureOfAYearWithTwoGraphs) {
  Instellingen.TraObj.fill(true);
  ef_.AantalGrafieken = 2;
  ef_.Type = {0, GrafLengte, GrafDeklinatie};
  ef_.Harmonische = {0, 4, 1};
  test::VergelijkMetGouden(Teken(), "ephemeris_EN_year_h4_decl");
  ef_.Type = {0, GrafLengte, GrafBreedte};
  ef_.Harmonische = {0, 1, 1};
  Instellingen.InvZwartWit = true;
  test::VergelijkMetGouden(Teken(), "ephemeris_EN_year_h1_lat_inverse");
}

}  // namespace
}  // namespace orvan
