// The linear representation of the fixed chart of the picture tests: the scale by harmonic, where
// a conjunction lands, the reference left out of its own strip, and golden pictures of the three
// kinds.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "astro/AstroGlo.h"
#include "astro/PlaCalculator.h"
#include "astro/tests/AstroFixture.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/LineairTekObjekt.h"
#include "graphics/tests/GoudenBeeld.h"
#include "graphics/tests/PeriodeTekFixture.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/tests/ProefKaart.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

class LineairTest : public test::TPeriodeTekTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::TPeriodeTekTest::SetUp());
    Instellingen.PlaAspOpTek.fill(false);
    for (int o : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 23}) Instellingen.PlaAspOpTek[o] = true;
    ASSERT_TRUE(h_.Bereken());   // with these aspect objects
    // The event: 1 January 2000, 12:00 UT at the birth place.
    h_.Transit().Data = h_.Data;
    h_.Transit().Data.Datum = {1, 1, 2000};
    h_.Transit().Data.Tijd = {12, 0, 0};
    h_.Transit().Data.Verschil = {0, 0, 0};
    h_.EventGeladen = true;
    ASSERT_TRUE(h_.BerekenAlles());
    test::ZetProefKaart(partner_.Data, "Ben");
    partner_.Data.Datum = {3, 7, 1988};
    ASSERT_TRUE(partner_.Bereken());
    lin_.KaartA = &h_;
    lin_.KaartB = &partner_;
    lin_.Transit = &h_.Transit();
    lin_.SekProg = &h_.SekProg();
    lin_.PrimDir = &h_.PrimDir();
    lin_.Titel = "Anna (Linear chart)";
    for (auto& r : lin_.Rijen) r.Vlag = {};
  }
  QImage Teken(int breedte = 1200, int hoogte = 800) { return TekenIn(lin_, breedte, hoogte); }

  TOrvanHoroskoop partner_;
  TLineairTekObjekt lin_;
};

TEST_F(LineairTest, KindsSetTheRowsAndTheirLetters) {
  struct Geval {
    int soort, rijen;
    char rij1, rij16;
  };
  for (const Geval g : {Geval{LinSoortMoment, 61, 'R', 'T'}, Geval{LinSoortRelatie, 31, 'A', 'B'},
                        Geval{LinSoortGeboorte, 16, 'R', 'T'}}) {
    lin_.ZetSoort(g.soort);
    EXPECT_EQ(lin_.AantalRijen, g.rijen);
    EXPECT_EQ(lin_.Rijen[1].Soort, g.rij1);
    EXPECT_EQ(lin_.Rijen[16].Soort, g.rij16);
  }
  EXPECT_EQ(lin_.Rijen[0].Object, 0);
  EXPECT_EQ(lin_.Rijen[14].Object, ObjAscendant);
  EXPECT_EQ(lin_.Rijen[15].Object, ObjMC);
  EXPECT_EQ(lin_.Rijen[60].Soort, 'P');
  EXPECT_EQ(lin_.Rijen[60].Object, ObjMC);
}

TEST_F(LineairTest, HarmonicFourLabelsAQuarterAndDrawsNoSignGlyphs) {
  lin_.ZetSoort(LinSoortGeboorte);
  lin_.Rijen[1].Vlag[1] = true;
  lin_.Harmonische = 1;
  Teken();
  EXPECT_EQ(lin_.SchaalLabels, (std::array<std::string, 5>{"0", "90", "180", "270", "360"}));
  EXPECT_EQ(lin_.TekenGlyphs, 12);
  lin_.Harmonische = 4;
  Teken();
  EXPECT_EQ(lin_.SchaalLabels, (std::array<std::string, 5>{"0", "22.5", "45", "67.5", "90"}));
  EXPECT_EQ(lin_.TekenGlyphs, 0);
}

TEST_F(LineairTest, AConjunctionStandsNearTheLeftEndAboveAndTheRightEndBelow) {
  lin_.ZetSoort(LinSoortGeboorte);
  lin_.Rijen[1].Vlag[1] = true;   // the natal Sun against the natal chart
  h_.PlaLengte[THoroskoop::Slot(ObjMaan)] = Norm360(h_.Lengte(ObjZon) + 0.5);
  Teken();
  ASSERT_EQ(lin_.Stroken.size(), 1u);
  const auto& objekten = lin_.Stroken[0].Objekten;
  const auto maan = std::find_if(objekten.begin(), objekten.end(),
                                 [](const auto& o) { return o.Object == ObjMaan; });
  ASSERT_NE(maan, objekten.end());
  const int w = lin_.PixelBreedte();
  EXPECT_LT(maan->Boven - lin_.Links, w / 20);
  EXPECT_GT(maan->Onder - lin_.Links, w - w / 20);
  // The Sun itself is not in its own strip.
  EXPECT_TRUE(std::none_of(objekten.begin(), objekten.end(),
                           [](const auto& o) { return o.Object == ObjZon; }));
}

TEST_F(LineairTest, TransitingMarsIsLeftOutOfItsOwnStripAgainstTheTransitChart) {
  lin_.ZetSoort(LinSoortMoment);
  const int transitMars = 15 + ObjMars;   // block 'T', object 5
  ASSERT_EQ(lin_.Rijen[transitMars].Soort, 'T');
  ASSERT_EQ(lin_.Rijen[transitMars].Object, ObjMars);
  lin_.Rijen[transitMars].Vlag[1] = true;   // against the natal chart
  lin_.Rijen[transitMars].Vlag[2] = true;   // against the transit chart
  Teken();
  ASSERT_EQ(lin_.Stroken.size(), 2u);
  auto heeftMars = [](const auto& strook) {
    return std::any_of(strook.Objekten.begin(), strook.Objekten.end(),
                       [](const auto& o) { return o.Object == ObjMars; });
  };
  EXPECT_TRUE(heeftMars(lin_.Stroken[0]));    // natal Mars is there
  EXPECT_FALSE(heeftMars(lin_.Stroken[1]));   // transiting Mars is not
  EXPECT_EQ(lin_.Stroken[1].Objekten.size(), 12u);   // 13 transiting bodies but Mars
  EXPECT_EQ(lin_.Stroken[0].Objekten.size(), 15u);
}

// The fixed chart has Sun, Mars and Mercury within a few degrees: every glyph of a strip stands at
// least a glyph's width from its neighbours, above the line and mirrored below it.
TEST_F(LineairTest, GlyphsOfAStripDoNotOverlap) {
  for (auto& r : lin_.Rijen) r.Vlag = {};
  lin_.ZetSoort(LinSoortGeboorte);
  for (int r = 0; r < 3; ++r) lin_.Rijen[static_cast<std::size_t>(r)].Vlag[1] = true;
  Teken(1200, 800);
  ASSERT_FALSE(lin_.Stroken.empty());
  const int breedte = static_cast<int>(2 * 110 * lin_.ObjektSymboolSchaal);
  for (const auto& strook : lin_.Stroken) {
    for (bool onder : {false, true}) {
      std::vector<int> xs;
      for (const auto& o : strook.Objekten) xs.push_back(onder ? o.Onder : o.Boven);
      std::sort(xs.begin(), xs.end());
      for (std::size_t i = 1; i < xs.size(); ++i)
        EXPECT_GE(xs[i] - xs[i - 1], breedte - 1) << "strip " << strook.Rij << (onder ? " below" : " above");
    }
  }
}

TEST_F(LineairTest, NothingWithoutTheChartsOfTheKind) {
  lin_.ZetSoort(LinSoortRelatie);
  lin_.KaartB = nullptr;
  lin_.Rijen[1].Vlag[1] = true;
  Teken(300, 200);
  EXPECT_TRUE(lin_.Stroken.empty());
}

TEST_F(LineairTest, GoldenPicturesOfTheThreeKinds) {
  lin_.ZetSoort(LinSoortGeboorte);
  lin_.Rijen[0].Vlag[1] = lin_.Rijen[1].Vlag[1] = lin_.Rijen[2].Vlag[1] = lin_.Rijen[14].Vlag[1] = true;
  test::VergelijkMetGouden(Teken(), "linear_EN_natal");
  for (auto& r : lin_.Rijen) r.Vlag = {};
  lin_.ZetSoort(LinSoortMoment);
  lin_.Rijen[1].Vlag[2] = lin_.Rijen[1].Vlag[3] = lin_.Rijen[1].Vlag[4] = true;   // natal Sun
  lin_.Rijen[15 + ObjSaturnus].Vlag[1] = true;                                     // Saturn
  test::VergelijkMetGouden(Teken(), "linear_EN_event");
  for (auto& r : lin_.Rijen) r.Vlag = {};
  lin_.ZetSoort(LinSoortRelatie);
  lin_.Rijen[1].Vlag[2] = lin_.Rijen[4].Vlag[2] = lin_.Rijen[16 + 4].Vlag[1] = true;
  lin_.Harmonische = 2;
  test::VergelijkMetGouden(Teken(), "linear_EN_relationship_h2");
}

}  // namespace
}  // namespace orvan
