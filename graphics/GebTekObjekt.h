#pragma once
// The natal wheel: one page with the chart's description, a table of positions, an aspect grid,
// the wheel itself (zodiac ring, degree ticks, cusps, house numbers, glyphs, aspect lines), the
// house-system note and the user's information lines. Every size derives from the target
// rectangle. With Harmonische above 1 every longitude is multiplied by it before drawing and the
// houses are left out.

#include <QLineF>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <vector>

#include "graphics/CirkelTekObjekt.h"

namespace orvan {

class THoroskoop;

// The credit line at the bottom left of every wheel.

class TGebTekObjekt : public TCirkelTekObjekt {
 public:
  TGebTekObjekt() { Harmonische = 1; }

  // The whole page into (x, y, breedte, hoogte). Nothing but the background is drawn without a
  // calculated chart. A stop request is honoured between the parts of the page.
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
             std::int32_t hoogte) override;

  // The parts of the page, for the drawing objects built on the wheel.
  void TekenOmschrijving(QPainter& p, int x, int y, int th);
  void TekenPositieRij(QPainter& p, int object, int x, int yc, int rh);
  // A position row for any longitude: the glyph of object 1..13 (a cusp 14..25 its abbreviation,
  // 0 nothing), the position in the sign, the sign glyph and, when retrograde, "R".
  void TekenLengteRij(QPainter& p, int object, double lengte, int x, int yc, int rh,
                      bool retrograde = false);
  void TekenWiel(QPainter& p, int x, int y, int breedte, int hoogte, int th);
  // The wheel alone (zodiac ring to aspect lines and glyphs) at radius R around a centre.
  void TekenWielOp(QPainter& p, int centrumX, int centrumY, int R);
  void TekenAspektRooster(QPainter& p, int links, int boven, int rechts, int onder);
  void TekenHuisSysteem(QPainter& p, int x, int y, int breedte, int hoogte);
  void TekenInfo(QPainter& p, int x, int y, int breedte, int hoogte);

  // Whether object 1..25 is shown: the PlaOpTek setting. A body left off the wheel is left out of
  // the position table and the aspect grid too, so that each body is listed everywhere or nowhere.
  static bool Getoond(int object);

  // The radius of the glyph ring, clear outside the circle of the aspect lines (fractions of the
  // wheel radius).
  static constexpr double GlyphRing = 0.70;
  static constexpr double AspektCirkel = 0.60;

  const THoroskoop* Horoskoop = nullptr;   // the chart to draw (not owned)

  // Where the last drawing put things (pixels), for the window and for tests.
  std::array<QPoint, 26> GlyphPunt{};   // objects 1..25: the glyph centre, (0, 0) when not drawn
  std::array<QRect, 26> GlyphVak{};     // objects 1..25: the square the glyph fills, null when none
  std::array<double, 26> GlyphLengte{}; // objects 1..25: the longitude the glyph is shown at
  std::array<QRect, 12> TekenVak{};     // the sign glyphs of the zodiac ring
  std::array<QRect, 2> AsLabelVak{};    // the labels "A" and "M" of the axes
  std::vector<QLineF> HuisLijnen;       // the pieces of cusp and axis lines drawn, arrow heads too
  std::vector<int> RoosterObjekten;     // the bodies of the aspect grid, in order
  int RoosterGlyph = 0;                 // the size of the grid's glyphs in pixels
  bool RoosterOnder = false;            // the grid stands below the wheel
  QRect WielVak;                        // the wheel's square
  QRect RoosterVak;                     // the aspect grid
  QRect KredietVak;                     // the credit line at the page's foot
  int AspektLijnen = 0;                 // aspect lines drawn
  int GevPtStreepjes = 0;               // sensitive point ticks drawn
  int KuspLijnen = 0;                   // intermediate cusp lines drawn
  int HuisNummers = 0;                  // house numbers written
  int RoosterAspekten = 0;              // aspects shown in the grid
  std::array<int, 4> Diktes{};          // the wheel's pen widths w1..w4
};

// The wheel object of the natal wheel commands, created once.
TGebTekObjekt& GebTekObjekt();

// The drawing defaults at start-up, before the settings are read: the monochrome flag off and the
// wheel objects (the natal wheel and the two-ring wheels) created with harmonic 1 and no chart.
void StartTekenObjekten();

}  // namespace orvan
