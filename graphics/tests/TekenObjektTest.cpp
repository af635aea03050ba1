// The drawing object base, the colour mapping, the grid, the glyph tinting and the spreading of
// glyph positions.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/AntiOverlap.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/CirkelTekObjekt.h"
#include "graphics/GlyphOmtrek.h"
#include "graphics/TekenObjekt.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

// Starts language 2 and resets the global settings; the symbol paths these tests read lie in the
// temporary folder `map_`, as the Pluto test shows.
class TekenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HerstelInstellingen();
    ASSERT_TRUE(test::StartTaal(2));
  }
  // Monochrome output is switched apart from the settings, so it is reset on its own; symbols
  // loaded by a test are freed so the next test loads them anew.
  void TearDown() override {
    HerstelInstellingen();
    ZetMonokroomUitvoer(false);
    VrijSymbolen();
  }
  test::TTijdelijkeMap map_;
};

struct KleurGeval {
  const char* naam;
  bool invers;
  bool monokroom;
  TKleur in;
  TKleur uit;
};

// Inversion swaps only black and white; monochrome turns any non-white colour black. With both,
// red first becomes black and is then inverted to white.
TEST_F(TekenTest, OutputColourFollowsInversionAndMonochrome) {
  const TKleur rood = Rgb(255, 0, 0);
  const KleurGeval gevallen[] = {
      {"plain black", false, false, Zwart, Zwart},
      {"plain red", false, false, rood, rood},
      {"monochrome red becomes black", false, true, rood, Zwart},
      {"monochrome keeps white", false, true, Wit, Wit},
      {"inverted black becomes white", true, false, Zwart, Wit},
      {"inverted white becomes black", true, false, Wit, Zwart},
      {"inverted red stays", true, false, rood, rood},
      {"inverted monochrome black line becomes white", true, true, Zwart, Wit},
      {"inverted monochrome white becomes black", true, true, Wit, Zwart},
      {"inverted monochrome red becomes white", true, true, rood, Wit},
  };
  for (const KleurGeval& g : gevallen) {
    Instellingen.InvZwartWit = g.invers;
    ZetMonokroomUitvoer(g.monokroom);
    EXPECT_EQ(UitvoerKleur(g.in), g.uit) << g.naam;
  }
  // The background follows inversion alone.
  Instellingen.InvZwartWit = true;
  EXPECT_EQ(AchtergrondKleur(), QColor(Qt::black));
  Instellingen.InvZwartWit = false;
  EXPECT_EQ(AchtergrondKleur(), QColor(Qt::white));
}

// Drawn at (100, 50) with 200 × 400 pixels over x 10..20, one world unit is 20 pixels: 15 maps to
// 100 + 5 × 20 = 200. Y grows upwards: 1 is the top row 50, −1 is 50 + 400 = 450. Teken also
// clears a pending stop request.
TEST_F(TekenTest, WorldToPixelMapsYUpwards) {
  TTekenObjekt t;
  QImage beeld(10, 10, QImage::Format_RGB32);
  QPainter p(&beeld);
  t.XMin = 10;
  t.XMax = 20;
  t.YMin = -1;
  t.YMax = 1;
  t.StopVerzoek = true;
  t.Teken(p, 100, 50, 200, 400);
  EXPECT_FALSE(t.StopVerzoek);
  EXPECT_EQ(t.XNaarPixel(10), 100);
  EXPECT_EQ(t.XNaarPixel(15), 200);
  EXPECT_EQ(t.XNaarPixel(20), 300);
  EXPECT_EQ(t.YNaarPixel(1), 50);
  EXPECT_EQ(t.YNaarPixel(-1), 450);
  EXPECT_EQ(t.YNaarPixel(0), 250);
  EXPECT_DOUBLE_EQ(t.XBereik(), 10);
  EXPECT_EQ(t.PixelBreedte(), 200);
  EXPECT_EQ(t.PixelHoogte(), 400);
}

// The columns of the middle row of an x grid drawn over 401 pixels with `delingen` intervals.
std::vector<int> XRasterKolommen(int delingen) {
  TTekenObjekt t;
  t.XMin = 0;
  t.XMax = 100;
  t.XDelingen = static_cast<std::uint8_t>(delingen);
  QImage beeld(401, 101, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  t.Teken(p, 0, 0, 400, 100);
  p.setPen(QPen(Qt::black, 1));
  t.TekenXRaster(p, 1000);   // labels below the picture
  p.end();
  std::vector<int> kolommen;
  for (int x = 0; x < beeld.width(); ++x)
    if (qGray(beeld.pixel(x, 50)) < 128) kolommen.push_back(x);
  return kolommen;
}

// The rows of the middle column of a y grid drawn over 201 pixels with `delingen` intervals.
std::vector<int> YRasterRijen(int delingen) {
  TTekenObjekt t;
  t.YMin = -1;
  t.YMax = 1;
  t.YDelingen = static_cast<std::uint8_t>(delingen);
  QImage beeld(101, 201, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  t.Teken(p, 0, 0, 100, 200);
  p.setPen(QPen(Qt::black, 1));
  t.TekenYRaster(p, 1000);   // labels right of the picture
  p.end();
  std::vector<int> rijen;
  for (int y = 0; y < beeld.height(); ++y)
    if (qGray(beeld.pixel(50, y)) < 128) rijen.push_back(y);
  return rijen;
}

// Four intervals give five lines, both borders included: 400 / 4 = 100 pixels apart across, 200 /
// 4 = 50 down; zero intervals draw nothing.
TEST_F(TekenTest, GridDrawsOneLinePerDivisionBorder) {
  EXPECT_TRUE(XRasterKolommen(0).empty());
  EXPECT_EQ(XRasterKolommen(4), (std::vector<int>{0, 100, 200, 300, 400}));
  EXPECT_TRUE(YRasterRijen(0).empty());
  EXPECT_EQ(YRasterRijen(4), (std::vector<int>{0, 50, 100, 150, 200}));
}

// The mark is a lime disc; at 1000 pixels wide its radius is 1000 / 500 = 2, so x 502 is still
// lime and x 520 is background.
TEST_F(TekenTest, MarkedPointIsLime) {
  TTekenObjekt t;
  QImage beeld(1000, 100, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  t.Teken(p, 0, 0, 1000, 100);
  t.MarkeerPunt(p, 0.5, 0.5);
  p.end();
  EXPECT_EQ(beeld.pixel(500, 50), qRgb(0, 255, 0));
  EXPECT_EQ(beeld.pixel(502, 50), qRgb(0, 255, 0));   // the circle, radius 1000 div 500
  EXPECT_EQ(beeld.pixel(520, 50), qRgb(255, 255, 255));
}

// Longitude 120 is 90° past the rotation of 30, a quarter turn counter-clockwise: 100 pixels up,
// (500, 300). Harmonic 5: 100 × 5 = 500 wraps to 140; −10 × 5 = −50 wraps to 310.
TEST_F(TekenTest, PolarPointPutsTheRotationLongitudeAtThreeOClock) {
  TCirkelTekObjekt c;
  c.CentrumX = 500;
  c.CentrumY = 400;
  c.Straal = 100;
  c.Rotatie = 30;
  EXPECT_EQ(c.PolairPunt(30, 1.0), QPoint(600, 400));
  EXPECT_EQ(c.PolairPunt(120, 1.0), QPoint(500, 300));   // counter-clockwise
  EXPECT_EQ(c.PolairPunt(210, 0.5), QPoint(450, 400));
  c.Harmonische = 5;
  EXPECT_DOUBLE_EQ(c.HarmonischeLengte(100), 140);
  EXPECT_DOUBLE_EQ(c.HarmonischeLengte(-10), 310);
}

struct SpreidGeval {
  const char* naam;
  std::vector<double> in;
  std::vector<double> uit;
  double tolerantie;
};

// Close items are pushed apart: 10 and 11 go to 8.4 and 12.6. 359 and 1 are not treated as
// neighbours across 0. 0.5 is not moved below the lower bound, so it ends just above 0 (within
// 0.002 of 0.001).
TEST_F(TekenTest, SpreadingMovesNeighboursApartWithinTheBounds) {
  const SpreidGeval gevallen[] = {
      {"two close items", {11, 10}, {8.4, 12.6}, 1e-9},
      {"three close items", {10, 10.5, 11}, {6.4, 10.5, 14.6}, 1e-9},
      {"no wrap at 0 degrees", {359, 1}, {1, 359}, 0},
      {"the lower bound is never passed", {0.5, 1}, {0.001, 4.2}, 0.002},
  };
  for (const SpreidGeval& g : gevallen) {
    std::vector<TPosItem> items;
    for (std::size_t i = 0; i < g.in.size(); ++i) items.emplace_back(g.in[i], static_cast<int>(i));
    SpreidPosities(items, 100, 360, 0, 4);
    ASSERT_EQ(items.size(), g.uit.size()) << g.naam;
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_NEAR(items[i].Getoond, g.uit[i], g.tolerantie) << g.naam << " item " << i;
      EXPECT_GT(items[i].Getoond, 0) << g.naam;
    }
    // The items come back sorted by exact position, even when given as 11, 10.
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_LE(items[i - 1].Exact, items[i].Exact);
  }
}

// Each change of colour retints once (red, then blue: 2); asking again for the current colour
// leaves the count at 2.
TEST_F(TekenTest, GlyphsAreRetintedOnlyWhenTheColourChanges) {
  ASSERT_TRUE(LaadSymbolen());
  TBeweegbareTekening& zon = *PlaneetSymbolen()[1];
  ASSERT_TRUE(zon.HeeftBeeld);
  const TKleur rood = Rgb(255, 0, 0), blauw = Rgb(0, 0, 255);
  KleurAlsNodig(zon, rood);
  KleurAlsNodig(zon, blauw);
  EXPECT_EQ(zon.Hertintingen, 2);
  KleurAlsNodig(zon, blauw);
  KleurAlsNodig(zon, blauw);
  EXPECT_EQ(zon.Hertintingen, 2);

  // A white glyph stays visible on black: it is drawn in 254, 254, 254.
  Kleur(zon, Wit);
  EXPECT_EQ(zon.Tint, Rgb(254, 254, 254));
  QImage beeld(40, 40, QImage::Format_RGB32);
  beeld.fill(Qt::black);
  zon.HalveBreedte = zon.HalveHoogte = 15;
  QPainter p(&beeld);
  TekenSymbool(p, zon, 20, 20);
  p.end();
  // Counting pixels of exactly the tint shows the glyph was drawn in it; `Centrum` records the
  // point it was drawn at.
  int wit = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) wit += beeld.pixel(x, y) == qRgb(254, 254, 254);
  EXPECT_GT(wit, 20);
  EXPECT_EQ(zon.Centrum, QPoint(20, 20));
}

// A 300 × 300 black picture replaces Mercury's file. Half sizes of 5 give a 10 × 10 square around
// (20, 20), so the centre is black and x 14 and 26, six pixels off, stay white.
TEST_F(TekenTest, AGlyphIsStretchedToItsSquareWhateverThePictureSize) {
  // A bigger picture of Mercury draws into the same square.
  QImage groot(300, 300, QImage::Format_RGB32);
  groot.fill(Qt::black);
  ASSERT_TRUE(groot.save(QString::fromStdString(Instellingen.PlaSym[3]), "BMP"));
  ASSERT_TRUE(LaadSymbolen());
  TBeweegbareTekening& mercurius = *PlaneetSymbolen()[3];
  mercurius.HalveBreedte = mercurius.HalveHoogte = 5;
  QImage beeld(40, 40, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  TekenSymbool(p, mercurius, 20, 20);
  p.end();
  EXPECT_EQ(beeld.pixel(20, 20), qRgb(0, 0, 0));
  EXPECT_EQ(beeld.pixel(14, 20), qRgb(255, 255, 255));
  EXPECT_EQ(beeld.pixel(26, 20), qRgb(255, 255, 255));
}

// The outline lives in a unit square: its largest side is 0.86 and it is centred on 0.5. All
// twelve sign glyphs have one too.
TEST_F(TekenTest, ShippedGlyphsHaveAnOutlineThatFollowsThePicture) {
  ASSERT_TRUE(LaadSymbolen());
  const QPainterPath zon = PlaneetSymbolen()[1]->Omtrek;
  ASSERT_FALSE(zon.isEmpty());
  const QRectF r = zon.boundingRect();
  EXPECT_NEAR(std::max(r.width(), r.height()), 0.86, 0.01);
  EXPECT_NEAR(r.center().x(), 0.5, 0.01);
  EXPECT_NEAR(r.center().y(), 0.5, 0.01);
  for (int k = 1; k <= 12; ++k) EXPECT_FALSE(TekenSymbolen()[k]->Omtrek.isEmpty()) << k;

  // A picture replaced in place keeps its bitmap but loses the old outline.
  QImage eigen(16, 16, QImage::Format_RGB32);
  eigen.fill(Qt::black);
  ASSERT_TRUE(eigen.save(QString::fromStdString(Instellingen.PlaSym[2]), "BMP"));
  ASSERT_TRUE(LaadSymbolen());
  EXPECT_TRUE(PlaneetSymbolen()[2]->HeeftBeeld);
  EXPECT_TRUE(PlaneetSymbolen()[2]->Omtrek.isEmpty());
  // Names and broken files.
  EXPECT_EQ(OmtrekPad("/a/pla1.BMP"), "/a/pla1.pth");
  EXPECT_EQ(OmtrekPad("/a/pla1.png"), "");
  // An outline file that LeesOmtrek rejects yields an empty path.
  std::ofstream(OmtrekPad(Instellingen.PlaSym[3])) << "orvan-omtrek 1\nbmp 0\nM 0 0\n";
  EXPECT_TRUE(LeesOmtrek(Instellingen.PlaSym[3]).isEmpty());
}

// Removing Mars's picture makes the load report failure, yet the other glyphs still load and Mars
// draws text instead (more than 10 dark pixels).
TEST_F(TekenTest, AMissingPictureDrawsTheAbbreviation) {
  ASSERT_EQ(std::remove(Instellingen.PlaSym[5].c_str()), 0);
  EXPECT_FALSE(LaadSymbolen());
  TBeweegbareTekening& mars = *PlaneetSymbolen()[5];
  EXPECT_FALSE(mars.HeeftBeeld);
  mars.HalveBreedte = mars.HalveHoogte = 20;
  QImage beeld(60, 60, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  TekenSymbool(p, mars, 30, 30);   // writes "Mar" (or the language's abbreviation)
  p.end();
  int donker = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) donker += qGray(beeld.pixel(x, y)) < 128;
  EXPECT_GT(donker, 10);
  // The other glyphs are there.
  EXPECT_TRUE(PlaneetSymbolen()[1]->HeeftBeeld);
  EXPECT_TRUE(TekenSymbolen()[12]->HeeftBeeld);
}

// Pluto's default picture file takes the symbol set's name (us.sym gives pla10-us.bmp, b.sym gives
// pla10-b.bmp); a path the user set is kept as it is.
TEST_F(TekenTest, PlutoFollowsTheSymbolSet) {
  Instellingen.SymBestandsnaam = "us.sym";
  ASSERT_TRUE(LaadSymbolen());
  EXPECT_EQ(PlaneetSymbolen()[10]->Pad, map_.Pad() + "pla10-us.bmp");
  Instellingen.SymBestandsnaam = "b.sym";
  ASSERT_TRUE(LaadSymbolen());
  EXPECT_EQ(PlaneetSymbolen()[10]->Pad, map_.Pad() + "pla10-b.bmp");
  Instellingen.PlaSym[10] = map_.Pad() + "pla3.bmp";   // a user's own picture is drawn as it is
  ASSERT_TRUE(LaadSymbolen());
  EXPECT_EQ(PlaneetSymbolen()[10]->Pad, map_.Pad() + "pla3.bmp");
}

}  // namespace
}  // namespace orvan
