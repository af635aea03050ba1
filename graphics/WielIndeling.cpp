#include "graphics/WielIndeling.h"

#include <algorithm>
#include <cmath>

namespace orvan {

namespace {

constexpr int RoosterCellen = 13;

int Cel(const QRect& r) { return std::min(r.width(), r.height()) / RoosterCellen; }

}  // namespace

int KleinsteRoosterCel(int th) {
  // A grid glyph is about 0.62 of its cell and the orbs 0.31: 26 pixels give a glyph of 16 and
  // orbs 8 high.
  return std::max(26, static_cast<int>(std::lround(1.6 * th)));
}

TWielIndeling BerekenWielIndeling(int x, int y, int breedte, int hoogte, int th, int rh) {
  const int onder = y + hoogte - 3 * th / 2;   // the grid ends above the credit line
  const int tabelOnder = y + 5 * th + 10 * rh;  // and starts below the position table
  const int tabelBreedte = 15 * th;
  const int kop = 4 * th;   // the description above the table
  const int minimum = KleinsteRoosterCel(th) * RoosterCellen;
  const int tussen = th;   // space between the grid and the wheel

  // The classic arrangement.
  TWielIndeling klassiek;
  klassiek.Straal = std::min(hoogte, breedte - x - tabelBreedte) / 2 - 1;
  klassiek.CentrumX = x + breedte - klassiek.Straal - 1;
  klassiek.CentrumY = y + hoogte / 2;
  klassiek.Rooster = QRect(QPoint(x, tabelOnder), QPoint(x + breedte - 5 * hoogte / 6, onder));
  if (Cel(klassiek.Rooster) * RoosterCellen >= minimum) return klassiek;

  // Beside: a square grid of the smallest legible size left of a smaller wheel.
  TWielIndeling naast;
  const int hoogteNaast = onder - tabelOnder;
  if (hoogteNaast >= minimum) {
    naast.Straal = std::min(hoogte / 2 - 1,
                            (breedte - std::max(minimum, tabelBreedte) - tussen) / 2 - 1);
    naast.CentrumX = x + breedte - naast.Straal - 1;
    naast.CentrumY = y + hoogte / 2;
    const int zijde = std::min(breedte - 2 * naast.Straal - 2 - tussen, hoogteNaast);
    naast.Rooster = QRect(x, tabelOnder, zijde, zijde);
  }

  // Below: the wheel at the top right, below the description and beside the table (with room
  // for its longest rows), and the grid across the page under it.
  TWielIndeling eronder;
  eronder.RoosterOnder = true;
  eronder.Straal = std::min(breedte - tabelBreedte - th,
                            hoogte - kop - minimum - 3 * th / 2 - tussen) / 2 - 1;
  if (eronder.Straal > 0) {
    eronder.CentrumX = x + breedte - eronder.Straal - 1;
    eronder.CentrumY = y + kop + eronder.Straal + 1;
    const int boven = std::max(y + kop + 2 * eronder.Straal + 2 + tussen, tabelOnder);
    const int zijde = std::min(breedte, onder - boven);
    eronder.Rooster = QRect(x, boven, zijde, zijde);
  }

  const bool naastPast = naast.Straal > 0 && Cel(naast.Rooster) * RoosterCellen >= minimum;
  const bool onderPast = eronder.Straal > 0 && Cel(eronder.Rooster) * RoosterCellen >= minimum;
  if (naastPast && (!onderPast || naast.Straal >= eronder.Straal)) return naast;
  if (onderPast) return eronder;
  return klassiek;   // a page too small for any legible grid
}

}  // namespace orvan
