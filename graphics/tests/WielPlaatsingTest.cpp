// Where the natal wheel puts its glyphs and lines on crowded charts: glyphs spread along their
// ring in order and clear of the aspect circle and of each other, cusp and axis lines that stop
// short of glyphs, sign glyphs clear of the axes and their labels, a grid that stays legible on
// any page shape, Lilith listed by one setting, and the header naming the clock's difference to
// Greenwich time. Golden pictures of such charts in the four languages.

#include <algorithm>
#include <vector>

#include "graphics/LijnUitsparing.h"
#include "graphics/tests/GebTekFixture.h"
#include "graphics/tests/GoudenBeeld.h"
#include "time_place/KonvUtil.h"

namespace orvan {
namespace {

// The distance from the wheel's centre to the nearest point of a rectangle.
double KleinsteAfstand(const QRect& v, int cx, int cy) {
  const double dx = std::max({v.left() - cx, 0, cx - v.right()});
  const double dy = std::max({v.top() - cy, 0, cy - v.bottom()});
  return std::hypot(dx, dy);
}

struct DrukteGeval {
  const char* naam;
  std::vector<std::pair<int, double>> lengtes;   // body and the longitude it is given
};

class WielPlaatsingTest : public GebTekTest {
 protected:
  void ZetLengtes(const std::vector<std::pair<int, double>>& lengtes) {
    for (const auto& [obj, l] : lengtes) h_.PlaLengte[static_cast<std::size_t>(THoroskoop::Slot(obj))] = l;
  }

  // Every glyph clear of the aspect circle and of every other glyph, in the order of the bodies'
  // longitudes round the ring.
  void KontroleerGlyphs(const std::string& naam) {
    const double aspektCirkel = TGebTekObjekt::AspektCirkel * wiel_.Straal;
    std::vector<int> getekend;
    for (int a = 1; a <= 13; ++a) {
      const QRect va = wiel_.GlyphVak[a];
      if (va.isNull()) continue;
      getekend.push_back(a);
      EXPECT_GT(KleinsteAfstand(va, wiel_.CentrumX, wiel_.CentrumY), aspektCirkel)
          << naam << ": object " << a << " inside the aspect circle";
      for (int b = a + 1; b <= 13; ++b) {
        if (!wiel_.GlyphVak[b].isNull()) {
          EXPECT_FALSE(va.intersects(wiel_.GlyphVak[b])) << naam << ": objects " << a << " and " << b;
        }
      }
    }
    // Walking round the ring from the first body, the shown longitudes come in the same order as
    // the exact ones.
    auto exact = [&](int obj) { return h_.Lengte(obj); };
    std::sort(getekend.begin(), getekend.end(), [&](int a, int b) { return exact(a) < exact(b); });
    const double start = wiel_.GlyphLengte[getekend.front()];
    double vorige = -1;
    for (int obj : getekend) {
      const double verder = std::fmod(wiel_.GlyphLengte[obj] - start + 360.0, 360.0);
      EXPECT_GT(verder, vorige) << naam << ": object " << obj << " out of order";
      vorige = verder;
    }
  }
};

TEST_F(WielPlaatsingTest, CrowdedGlyphsSpreadAlongTheRingInOrder) {
  const DrukteGeval gevallen[] = {
      {"the chart as calculated", {}},
      {"a stellium of five within 3 degrees",
       {{1, 100.0}, {2, 100.7}, {3, 101.4}, {4, 102.1}, {5, 102.8}}},
      {"four bodies across 0 degrees", {{1, 354.0}, {2, 357.5}, {3, 359.8}, {4, 0.4}}},
      {"nine bodies within 5 degrees",
       {{1, 200}, {2, 200.5}, {3, 201}, {4, 202}, {5, 202.5}, {6, 203}, {7, 204}, {8, 204.5},
        {9, 205}}},
  };
  for (const DrukteGeval& g : gevallen) {
    ASSERT_TRUE(h_.Bereken());
    ZetLengtes(g.lengtes);
    for (auto [breedte, hoogte] : {std::pair{1200, 800}, std::pair{800, 800}}) {
      Teken(breedte, hoogte);
      KontroleerGlyphs(std::string(g.naam) + " at " + std::to_string(breedte) + "x" +
                       std::to_string(hoogte));
    }
  }
  // A glyph in the clear stays at its own degree.
  ASSERT_TRUE(h_.Bereken());
  ZetLengtes({{1, 354.0}, {2, 357.5}, {3, 359.8}, {4, 0.4}, {7, 250.0}});
  Teken();
  EXPECT_NEAR(wiel_.GlyphLengte[7], 250.0, 1e-6);
  // The spreading crosses 0 degrees: the group is centred on its mean, 357.9.
  EXPECT_GT(wiel_.GlyphLengte[4], 0.4);
  EXPECT_LT(wiel_.GlyphLengte[4], 90.0);
  EXPECT_GT(wiel_.GlyphLengte[1], 270.0);
  EXPECT_LT(wiel_.GlyphLengte[1], 354.0);
}

struct AsGeval {
  const char* naam;
  double asc;   // the Ascendant and MC given to the chart, or -1 to keep them
  double mc;
  bool opKuspen;   // Venus and the node on the MC, Chiron and Pluto on cusps, Uranus on the ASC
  std::vector<std::pair<int, double>> lengtes;
};

TEST_F(WielPlaatsingTest, CuspAndAxisLinesStopShortOfGlyphsAndSignsClearTheAxes) {
  const AsGeval gevallen[] = {
      {"as calculated", -1, -1, false, {}},
      {"bodies on the cusps and axes", -1, -1, true, {}},
      {"the axes on the middle of a sign", 135.0, 45.0, false, {}},
      {"the axes just past the middle of a sign", 137.0, 49.5, false, {{8, 137.5}}},
      {"the axes just before the middle of a sign", 281.0, 193.0, false, {{4, 193.0}, {11, 192.0}}},
  };
  for (const AsGeval& g : gevallen) {
    ASSERT_TRUE(h_.Bereken());
    if (g.asc >= 0) {
      h_.Kusp[1] = g.asc;
      h_.Kusp[7] = std::fmod(g.asc + 180, 360);
      h_.Kusp[10] = g.mc;
      h_.Kusp[4] = std::fmod(g.mc + 180, 360);
    }
    if (g.opKuspen) {
      ZetLengtes({{4, h_.Kusp[10] + 0.3}, {11, h_.Kusp[10] - 0.5}, {12, h_.Kusp[3]},
                  {8, h_.Kusp[1] + 0.2}, {10, h_.Kusp[5]}});
    }
    ZetLengtes(g.lengtes);
    Teken();
    ASSERT_FALSE(wiel_.HuisLijnen.empty()) << g.naam;
    for (const QLineF& lijn : wiel_.HuisLijnen) {
      for (int obj = 1; obj <= 25; ++obj) {
        if (!wiel_.GlyphVak[obj].isNull()) {
          EXPECT_FALSE(SnijdtRechthoek(lijn, QRectF(wiel_.GlyphVak[obj])))
              << g.naam << ": a cusp or axis line crosses the glyph of object " << obj;
        }
      }
      for (int t = 0; t < 12; ++t)
        EXPECT_FALSE(SnijdtRechthoek(lijn, QRectF(wiel_.TekenVak[t])))
            << g.naam << ": an axis crosses the glyph of sign " << t + 1;
    }
    for (int t = 0; t < 12; ++t)
      for (const QRect& label : wiel_.AsLabelVak)
        EXPECT_FALSE(wiel_.TekenVak[t].intersects(label))
            << g.naam << ": the glyph of sign " << t + 1 << " sits on an axis label";
  }
}

struct PaginaGeval {
  const char* naam;
  int breedte;
  int hoogte;
};

TEST_F(WielPlaatsingTest, TheAspectGridStaysLegibleOnAnyPageShape) {
  const PaginaGeval gevallen[] = {
      {"landscape", 1200, 800}, {"square", 800, 800}, {"wide", 1600, 1000},
      {"tall", 800, 1300},      {"very tall", 600, 1400}, {"printer page", 7000, 4700},
  };
  for (const PaginaGeval& g : gevallen) {
    Teken(g.breedte, g.hoogte);
    const QRect pagina(0, 0, g.breedte, g.hoogte);
    ASSERT_FALSE(wiel_.RoosterVak.isNull()) << g.naam << " R " << wiel_.Straal << " " << wiel_.CentrumY;
    // A grid glyph of at least 14 pixels, and larger on a larger page.
    EXPECT_GE(wiel_.RoosterGlyph, std::max(14, g.hoogte / 60)) << g.naam << " grid " << wiel_.RoosterVak.width() << "x" << wiel_.RoosterVak.height() << " R " << wiel_.Straal;
    EXPECT_TRUE(pagina.contains(wiel_.RoosterVak)) << g.naam;
    // The credit line at the foot of the page stays clear of the grid.
    EXPECT_FALSE(wiel_.KredietVak.isNull()) << g.naam;
    EXPECT_FALSE(wiel_.RoosterVak.intersects(wiel_.KredietVak)) << g.naam << ": the credit line on the grid";
    EXPECT_TRUE(pagina.contains(wiel_.WielVak.adjusted(1, 1, -1, -1))) << g.naam;
    // The grid's lower-left triangle does not run into the wheel: its cells' corners lie
    // outside the wheel's circle.
    const QRect r = wiel_.RoosterVak;
    const int n = static_cast<int>(wiel_.RoosterObjekten.size());
    for (int rij = 1; rij <= n; ++rij) {
      const double x = r.left() + rij * r.width() / static_cast<double>(n);
      const double y = r.top() + (rij - 1) * r.height() / static_cast<double>(n);
      EXPECT_GT(std::hypot(x - wiel_.CentrumX, y - wiel_.CentrumY), wiel_.Straal - 1)
          << g.naam << ": row " << rij << " reaches into the wheel";
    }
  }
  // The square page puts the grid beside a smaller wheel, the tall page below the wheel.
  Teken(800, 800);
  EXPECT_FALSE(wiel_.RoosterOnder);
  Teken(800, 1300);
  EXPECT_TRUE(wiel_.RoosterOnder);
}

TEST_F(WielPlaatsingTest, LilithIsDrawnWhereverItIsListed) {
  for (bool lilith : {true, false}) {
    Instellingen.PlaOpTek[13] = lilith;
    const QString svg = SvgInhoud("lilith.svg");
    EXPECT_EQ(!wiel_.GlyphVak[13].isNull(), lilith) << "on the wheel";
    const auto& rooster = wiel_.RoosterObjekten;
    EXPECT_EQ(std::find(rooster.begin(), rooster.end(), 13) != rooster.end(), lilith)
        << "in the aspect grid";
    EXPECT_EQ(rooster.size(), lilith ? 13u : 12u);
    // In the table: its position in the sign.
    const QString positie = QString::fromUtf8(GraadMinTekst(std::fmod(h_.Lengte(13), 30.0)))
                                .mid(1, 7).toHtmlEscaped();
    EXPECT_EQ(svg.contains(">" + positie + "<"), lilith) << positie.toStdString();
  }
}

TEST_F(WielPlaatsingTest, TheHeaderNamesTheClocksDifferenceToGreenwich) {
  struct {
    TTijdRec verschil;
    const char* tekst;
  } const gevallen[] = {
      {{1, 0, 0}, "(GMT+1:00)"}, {{-5, -30, 0}, "(GMT-5:30)"}, {{0, 0, 0}, "(GMT+0:00)"}};
  for (const auto& g : gevallen) {
    h_.Data.Verschil = g.verschil;
    ASSERT_TRUE(h_.Bereken());
    EXPECT_TRUE(SvgInhoud("kop.svg").contains(QString::fromLatin1(g.tekst))) << g.tekst;
  }
}

// --- Golden pictures of crowded charts. ---

TEST_F(WielPlaatsingTest, GoldenPicturesOfCrowdedCharts) {
  const char* kodes[] = {"NL", "EN", "FR", "DU"};
  Instellingen.PersInfo = {"", "Orvan test", "", "", ""};
  Instellingen.PlaOpTek[13] = true;
  struct {
    const char* naam;
    float breedte;   // latitude of the place, d.mm
    std::vector<std::pair<int, double>> lengtes;
    int pagina[2];
  } const kaarten[] = {
      {"stellium", 47.22f, {{1, 100.0}, {2, 100.7}, {3, 101.4}, {4, 102.1}, {5, 102.8}}, {1200, 800}},
      {"across0", 47.22f, {{1, 354.0}, {2, 357.5}, {3, 359.8}, {4, 0.4}}, {800, 800}},
      {"latitude65", 65.01f, {}, {800, 1100}},
  };
  for (int taal = 1; taal <= 4; ++taal) {
    KiesTaal(taal);
    for (const auto& k : kaarten) {
      h_.Data.Plaats.Breedte = k.breedte;
      ASSERT_TRUE(h_.Bereken());
      ZetLengtes(k.lengtes);
      test::VergelijkMetGouden(Teken(k.pagina[0], k.pagina[1]),
                               std::string("wheel_") + k.naam + "_" + kodes[taal - 1]);
    }
  }
}

}  // namespace
}  // namespace orvan
