// The transit concentration chart of the fixed chart of the picture tests over two years: a pattern
// without weights or a damaged file draws nothing, one bar per column, the display percentage,
// and a golden picture of the shipped career pattern.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <fstream>

#include "astro/PlaCalculator.h"
#include "astro/tests/AstroFixture.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/TraKoncTekObjekt.h"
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

class TraKoncTekTest : public test::TPeriodeTekTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::TPeriodeTekTest::SetUp());
    ZetPeriode(h_, {1, 1, 1991}, 730);
    konc_.Horoskoop = &h_;
    konc_.PatroonPad = map_.Pad() + "career.tkp";
  }
  QImage Teken(int breedte = 1200, int hoogte = 600) { return TekenIn(konc_, breedte, hoogte); }

  TTraKoncTekObjekt konc_;
};

TEST_F(TraKoncTekTest, APatternWithoutWeightsOrADamagedFileDrawsNothing) {
  struct Geval {
    const char* naam;
    std::string inhoud;
    bool fout;
  };
  for (const Geval& g : {Geval{"zeros", std::string(751, '\0'), false},
                         Geval{"short", std::string(700, '\1'), true}}) {
    SCOPED_TRACE(g.naam);
    konc_.PatroonPad = map_.Pad() + g.naam + ".tkp";
    std::ofstream(konc_.PatroonPad, std::ios::binary) << g.inhoud;
    const QImage beeld = Teken(300, 200);
    EXPECT_EQ(konc_.Kolommen, 0);
    EXPECT_EQ(!konc_.Fout.empty(), g.fout);
    EXPECT_EQ(beeld.pixel(150, 100), qRgb(255, 255, 255));
  }
}

TEST_F(TraKoncTekTest, OneBarPerColumnScaledToThePercentageOfTheMaximum) {
  Teken(600, 400);
  EXPECT_EQ(konc_.Kolommen, 601);
  EXPECT_GT(konc_.Maximum, 0);
  // Eight transiting planets weigh: Sun, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Node.
  EXPECT_EQ(konc_.Procent, 100 - 3 * 7);
  // The maximum of a greedy search is a reference, not a bound: the bars may reach above it.
  EXPECT_GT(konc_.HoogsteWaarde, 0);
  EXPECT_EQ(konc_.Patroon.Titel, "Career and public standing");
}

TEST_F(TraKoncTekTest, GoldenPictureOfTheCareerPattern) {
  test::VergelijkMetGouden(Teken(), "concentration_EN_career");
}

}  // namespace
}  // namespace orvan
