// The aspect grid of the natal wheel page: the listed bodies on the diagonal and, in the lower
// triangle, the aspect of each pair with its deviation from exactness.

#include <QPainter>
#include <algorithm>
#include <vector>

#include "astro/AstroGlo.h"
#include "graphics/GebTekHulp.h"
#include "graphics/GebTekObjekt.h"
#include "horoscope/THoroskoop.h"

namespace orvan {

using gebtek::Rond;

void TGebTekObjekt::TekenAspektRooster(QPainter& p, int links, int boven, int rechts, int onder) {
  const THoroskoop& h = *Horoskoop;
  std::vector<int> objekten;
  for (int i = 1; i <= TInstellingen::AantalPla; ++i)
    if (Getoond(i)) objekten.push_back(i);
  const int n = static_cast<int>(objekten.size());
  if (n < 2 || rechts - links < n || onder - boven < n) return;
  RoosterObjekten = objekten;
  RoosterVak = QRect(QPoint(links, boven), QPoint(rechts, onder));
  const double cw = (rechts - links) / static_cast<double>(n),
               ch = (onder - boven) / static_cast<double>(n);
  const double m = std::min(cw, ch);
  ObjektSymboolSchaal = static_cast<float>(m * 0.0028);
  RoosterGlyph = 2 * Rond(ObjektSymboolSchaal * 110);
  auto celX = [&](int kolom) { return links + Rond((kolom - 1) * cw); };
  auto celY = [&](int rij) { return boven + Rond((rij - 1) * ch); };
  auto object = [&](int k) { return objekten[static_cast<std::size_t>(k - 1)]; };

  // The glyphs on the diagonal.
  for (int i = 1; i <= n; ++i) {
    ZetPen(p, Instellingen.Kleuren.Pla[object(i)], 1);
    TekenObjektSymbool(p, object(i), QPoint(celX(i) + Rond(cw / 2), celY(i) + Rond(ch / 2)));
  }
  // The lower triangle: the aspect of the body of row i + 1 with the body of column j.
  ZetFont(p, "Arial narrow", Rond(m / 3.2));
  const int lijnDikte = p.pen().width();
  for (int i = 1; i < n; ++i) {
    for (int j = 1; j <= i; ++j) {
      const int cx = celX(j), cy = celY(i + 1);
      const QRect cel(cx + 2, cy + 1, Rond(cw) - 4, Rond(ch) - 2);
      p.fillRect(cel, UitvoerQKleur(Wit));
      double afwijking = 0;
      const int k = std::abs(ZoekAspekt(true, HarmonischeLengte(h.Lengte(object(i + 1))),
                                        HarmonischeLengte(h.Lengte(object(j))), afwijking));
      if (k == 0) continue;
      ++RoosterAspekten;
      TekenAspektCel(p, k, afwijking, cx, cy, cw, ch);
    }
  }
  // The borders of the triangle's cells.
  ZetPen(p, Zwart, lijnDikte);
  for (int k = 1; k <= n; ++k)
    p.drawLine(links, celY(k), links + Rond(std::min(k, n - 1) * cw), celY(k));
  p.drawLine(links, onder, links + Rond((n - 1) * cw), onder);
  for (int c = 0; c < n; ++c) p.drawLine(celX(c + 1), celY(c + 1), celX(c + 1), onder);
}

}  // namespace orvan
