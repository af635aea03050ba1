#include "graphics/AstroTekObjekt.h"

#include <QPainter>
#include <cmath>

#include "graphics/AstroBMPsymbolen.h"

namespace orvan {

namespace {

TKleur PenKleur(const QPainter& p) {
  const QColor c = p.pen().color();
  return Rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue()));
}

void TekenGlyph(QPainter& p, TBeweegbareTekening* g, double schaal, double factor, QPoint punt) {
  if (!g) return;
  const int half = static_cast<int>(std::lround(schaal * factor));
  g->HalveBreedte = half;
  g->HalveHoogte = half;
  KleurAlsNodig(*g, PenKleur(p));
  TekenSymbool(p, *g, punt.y(), punt.x());
}

}  // namespace

void TAstroTekObjekt::TekenObjektSymbool(QPainter& p, int object, QPoint punt) {
  if (object >= 1 && object <= 13) {
    TekenGlyph(p, PlaneetSymbolen()[object].get(), ObjektSymboolSchaal, 110, punt);
  } else if (object == 14 || object == 23) {
    TekstGecentreerd(p, punt.x(), punt.y(), object == 14 ? QStringLiteral("A") : QStringLiteral("M"));
  }
}

void TAstroTekObjekt::TekenTekenSymbool(QPainter& p, int teken, QPoint punt) {
  if (teken < 0 || teken > 11) return;
  TekenGlyph(p, TekenSymbolen()[teken + 1].get(), TekenSymboolSchaal, 110, punt);
}

void TAstroTekObjekt::TekenAspektSymbool(QPainter& p, int aspekt, QPoint punt) {
  if (aspekt < 1 || aspekt > 40) return;
  TekenGlyph(p, AspektSymbolen()[aspekt].get(), ObjektSymboolSchaal, 100, punt);
}

}  // namespace orvan
