#pragma once
// Where the natal wheel page puts its wheel and its aspect grid. The classic arrangement (the
// table and the grid in a column left of a wheel as high as the page) is kept whenever it leaves
// the grid's cells large enough to read; on a page too narrow for it the wheel shrinks so that the
// grid fits beside it, or the grid goes below the wheel, whichever leaves the larger wheel.

#include <QRect>

namespace orvan {

struct TWielIndeling {
  int CentrumX = 0;
  int CentrumY = 0;
  int Straal = 0;        // wheel radius in pixels
  QRect Rooster;         // the aspect grid (left, top, right, bottom as drawn)
  bool RoosterOnder = false;   // the grid stands below the wheel rather than beside it
};

// The smallest cell of the aspect grid whose glyphs and orbs can still be read, in pixels, for a
// page whose text height is `th`.
int KleinsteRoosterCel(int th);

// The layout of a page (x, y, breedte, hoogte) with text height `th` and table row height `rh`:
// the position table takes the top left corner, 15 th wide and 4 th + 10 rh high.
TWielIndeling BerekenWielIndeling(int x, int y, int breedte, int hoogte, int th, int rh);

}  // namespace orvan
