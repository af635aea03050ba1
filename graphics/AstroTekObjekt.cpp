/*
 * Draws glyphs for planets, signs and aspects by sizing the shared glyph from the symbol tables,
 * tinting it to the painter's current pen colour and handing it to TekenSymbool; the aspect cell
 * adds the deviation text below.
 */
#include "graphics/AstroTekObjekt.h"

#include <QPainter>
#include <cmath>
#include <cstdio>

#include "graphics/AstroBMPsymbolen.h"
#include "shell/Aspekten.h"
#include "time_place/KonvUtil.h"

namespace orvan {

namespace {

TKleur PenKleur(const QPainter& p) {
  const QColor c = p.pen().color();
  return Rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue()));
}

void TekenGlyph(QPainter& p, TBeweegbareTekening* g, double schaal, double factor, QPoint punt) {
  if (!g) return;
  // Half size in pixels: scale 0.5 with factor 110 gives 55, a 110-pixel square.
  const int half = static_cast<int>(std::lround(schaal * factor));
  g->HalveBreedte = half;
  g->HalveHoogte = half;
  // The tint comes from the pen, so callers set the colour with ZetPen before drawing.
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
  // Signs 0..11 sit in table slots 1..12.
  TekenGlyph(p, TekenSymbolen()[teken + 1].get(), TekenSymboolSchaal, 110, punt);
}

void TAstroTekObjekt::TekenAspektSymbool(QPainter& p, int aspekt, QPoint punt) {
  if (aspekt < 1 || aspekt > 40) return;
  TekenGlyph(p, AspektSymbolen()[aspekt].get(), ObjektSymboolSchaal, 100, punt);
}

void TAstroTekObjekt::TekenAspektCel(QPainter& p, int aspekt, double afwijking, int cx, int cy,
                                     double cw, double ch) {
  auto rond = [](double x) { return static_cast<int>(std::lround(x)); };
  const AspektRec& a = Aspekten[aspekt];
  ZetPen(p, Rgb(a.Rood, a.Groen, a.Blauw), 1);
  const QPoint boven(cx + rond(cw / 2), cy + rond(ch * 0.3));
  if (AspektSymbolen()[aspekt]) {
    TekenAspektSymbool(p, aspekt, boven);
  } else {
    char buf[16];
    // Without a glyph the angle is printed with %g, so 120 shows as 120 and 22.5 as 22.5.
    std::snprintf(buf, sizeof buf, "%g", a.AspHoek);
    TekstGecentreerd(p, boven.x(), boven.y(), QString::fromLatin1(buf));
  }
  ZetPen(p, Zwart, 1);
  // The text's top is set half a line above 0.62 of the cell height, centring it vertically there.
  TekstOp(p, cx + rond(cw / 14), cy + rond(ch * 0.62) - TekstHoogte(p) / 2,
          QString::fromStdString(GraadMinTekst(afwijking)).trimmed());
}

}  // namespace orvan
