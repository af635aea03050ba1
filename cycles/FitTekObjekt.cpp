/*
 * Draws a fitted data set into a rectangle. It draws a white background, the frame and grids, then
 * the points or error bars, the smoothed values, the bin values, the model curve and a title line
 * with the count, root S per point and iterations. The frame edges are kept in
 * Links/Rechts/Boven/Onder. TAstroFitTekObjekt calls the base drawing first, then uses those edges
 * to place a table of the harmonics' parameter states and the sign symbols under the x axis.
 */
#include "cycles/FitTekObjekt.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cycles/HarmFitter.h"
#include "graphics/AstroBMPsymbolen.h"
#include "shell/Instellingen.h"

namespace orvan {

namespace {

inline constexpr TKleur Paars = Rgb(128, 0, 128);
inline constexpr TKleur Groen = Rgb(0, 128, 0);
inline constexpr TKleur Marine = Rgb(0, 0, 128);
inline constexpr TKleur Rood = Rgb(255, 0, 0);

// The navy pens of smoothed values and bins keep their colour in every output.
void MarinePen(QPainter& p, int breedte) {
  p.setPen(QPen(QKleur(Marine), std::max(1, breedte), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

// A world y far outside the picture is held at some picture heights beyond it, so that the pixel
// conversion stays within its integer range; the line drawn there is clipped anyway.
double Begrensd(double y, double yMin, double yMax) {
  // Example: yMin 0 and yMax 10 give a margin of 10001, so y is held to -10001..10011. The +1
  // keeps a margin when yMin equals yMax.
  const double marge = 1000 * std::fabs(yMax - yMin) + 1;
  return std::clamp(y, std::min(yMin, yMax) - marge, std::max(yMin, yMax) + marge);
}

}  // namespace

// Gives the harmonic number, then one mark for the amplitude and one for the phase: "x" when
// active, "." when fixed at a nonzero value, a space when fixed at 0. For example, " 3 x ." is
// harmonic 3 with an active amplitude and a fixed nonzero phase.
std::string HarmTabelRegel(const TFitter& f, int i) {
  char regel[16];
  std::snprintf(regel, sizeof regel, "%2d ", i);
  std::string tekst = regel;
  const TFitParameter& a = f.Par(2 * i);
  const TFitParameter& fase = f.Par(2 * i + 1);
  tekst += a.Actief ? "x " : a.Waarde != 0 ? ". " : "  ";
  tekst += fase.Actief ? "x" : fase.Waarde != 0 ? "." : " ";
  return tekst;
}

bool TFitTekObjekt::ModelWaarde(double x, double& y) const {
  y = Fitter->Waarde(x);
  // A non-finite model value reports false, so the curve skips that pixel column.
  return std::isfinite(y);
}

void TFitTekObjekt::Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
                          std::int32_t hoogte) {
  TTekenObjekt::Teken(p, x, y, breedte, hoogte);
  // Half width of the error-bar and smoothing ticks; it is 0 below a width of 400 pixels.
  const int t = (2 * breedte) / 800;
  ZetFont(p, "Arial", static_cast<int>(std::lround(hoogte / 60.0)));
  ZetPen(p, Zwart, 1);
  p.fillRect(x, y, breedte, hoogte, UitvoerQKleur(Wit));
  p.setBrush(Qt::NoBrush);
  Links = x + breedte / 22;
  Rechts = x + breedte - breedte / 22;
  Boven = y + hoogte / 25;
  Onder = y + hoogte - hoogte / 25;

  ZetPen(p, Paars, 1);
  p.drawRect(Links, Boven, Rechts - Links, Onder - Boven);
  const int th = TekstHoogte(p);
  TekenXRaster(p, y + hoogte - th);
  TekenYRaster(p, x);
  // The frame and grids are drawn even when there is no fitter.
  if (!Fitter) return;
  const TSinusHarmFitter& f = *Fitter;
  auto py = [&](double w) { return YNaarPixel(Begrensd(w, YMin, YMax)); };

  // Points.
  ZetPen(p, Groen, 1);
  for (int i = 0; i < f.AantalPunten(); ++i) {
    const TDataPunt& d = f.Punt(i);
    // Points outside either axis range are skipped entirely, error bars included.
    if (d.X < XMin || d.X > XMax || d.Y < YMin || d.Y > YMax) continue;
    if (FoutBalken) {
      const int px = XNaarPixel(d.X);
      p.drawLine(px, py(d.Y - d.Sigma), px, py(d.Y + d.Sigma));
      p.drawLine(px - t, py(d.Y), px + t, py(d.Y));
    } else {
      MarkeerPunt(p, d.X, d.Y);
      ZetPen(p, Groen, 1);
    }
  }

  // Smoothed values.
  if (f.Venster > 0) {
    MarinePen(p, (2 * hoogte) / 600);
    for (int i = 0; i < f.AantalPunten(); ++i) {
      const int px = XNaarPixel(Begrensd(f.Punt(i).X, XMin, XMax));
      const int pg = py(f.GladWaarde(i));
      p.drawLine(px - t, pg, px + t, pg);
    }
  }

  // Bins.
  const int bakken = f.Bakken();
  if (bakken > 0) {
    auto ontbreekt = [&](int b) { return f.BakWaarde(b) == OntbrekendeBak; };
    // For circular data over exactly 0..360 with both end bins present, the ends are joined to the
    // axis edges at the mean of the first and last bin. For example, bins 4 and 6 give 5 at both
    // edges.
    const bool rond = f.Cirkel && f.BakXMin == 0 && f.BakXMax == 360 && !ontbreekt(0) &&
                      !ontbreekt(bakken - 1);
    const int yw = rond ? py((f.BakWaarde(0) + f.BakWaarde(bakken - 1)) / 2) : 0;
    MarinePen(p, (2 * hoogte) / 600);
    const double bereik = f.BakXMax - f.BakXMin;
    QPoint pen;
    for (int b = 0; b < bakken; ++b) {
      if (ontbreekt(b)) continue;
      const int pb = py(f.BakWaarde(b));
      if (VerbondenBakken) {
        const QPoint midden(XNaarPixel(f.BakXMin + (b + 0.5) / bakken * bereik), pb);
        if (b == 0 && rond) p.drawLine(QPoint(XNaarPixel(0), yw), midden);
        // A line is drawn only from a present previous bin, so a missing bin leaves a gap in the
        // connected line.
        if (b > 0 && !ontbreekt(b - 1)) p.drawLine(pen, midden);
        pen = midden;
        if (b == bakken - 1 && rond) {
          p.drawLine(pen, QPoint(XNaarPixel(360), yw));
          pen = QPoint(XNaarPixel(360), yw);
        }
      } else {
        // Each bin is drawn as a flat step across its own width; with 12 bins over 0..360, bin 2
        // spans 60..90.
        p.drawLine(XNaarPixel(f.BakXMin + static_cast<double>(b) / bakken * bereik), pb,
                   XNaarPixel(f.BakXMin + static_cast<double>(b + 1) / bakken * bereik), pb);
      }
    }
  }

  // The model curve, one point per pixel column; a point without a value is skipped and the line
  // goes on from the last point drawn. One polyline, so that the thick pen joins its segments.
  p.setPen(QPen(UitvoerQKleur(Rood), std::max(1, (2 * hoogte) / 400), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  QPolygon curve;
  curve.reserve(breedte + 1);
  for (int i = 0; i <= breedte; ++i) {
    // breedte+1 samples from XMin to XMax, one per pixel column; max(1, ...) avoids a division by
    // zero at width 0.
    const double xw = XMin + (XMax - XMin) * i / std::max(1, breedte);
    double yw;
    if (ModelWaarde(xw, yw)) curve << QPoint(XNaarPixel(xw), py(yw));
  }
  if (curve.size() > 1) p.drawPolyline(curve);

  // Title.
  ZetPen(p, Zwart, 1);
  char regel[120];
  // The buffer of 120 characters cuts off a longer statistics text.
  std::snprintf(regel, sizeof regel, "  n=%d, sqrt(S)/n=%g, #it.=%d", f.AantalPunten(),
                f.WortelSPerPunt(), f.Iteraties);
  TekstOp(p, x, y, QString::fromStdString(f.Titel + f.Achtervoegsel + regel));
}

void TAstroFitTekObjekt::Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
                               std::int32_t hoogte) {
  TFitTekObjekt::Teken(p, x, y, breedte, hoogte);
  ZetFont(p, "courier new", hoogte / 70);
  ZetPen(p, Zwart, 1);
  const int th = TekstHoogte(p);
  TekstOp(p, Rechts + 1, y, QStringLiteral("Harm"));
  TekstOp(p, Rechts + 1, y + th, QStringLiteral("   a \u03C6"));
  // The table rows for harmonics 1..24 start at the top of the frame, with two header lines from
  // the top of the area.
  for (int i = 1; Fitter && i <= 24; ++i)
    TekstOp(p, Rechts + 3, Boven + th * (i - 1), QString::fromStdString(HarmTabelRegel(*Fitter, i)));
  // Symbols are drawn only when signs are wanted and there are x divisions, at most 12. Symbol i+1
  // is centred on division i, halfway between the frame bottom and the area bottom.
  if (GeenTekens || XDelingen == 0) return;
  int dikte = static_cast<int>(std::lround(hoogte * 0.0015));
  // 0.15% of the height, but 1 when that rounds below 1 or when the minimal line width is set.
  if (dikte < 1 || Instellingen.LijndikteMin) dikte = 1;
  ZetPen(p, Zwart, dikte);
  const double schaal = hoogte * 0.000128;
  // The half size is 0.01408 of the height; a height of 1000 gives 14 pixels.
  const int half = static_cast<int>(std::lround(schaal * 110));
  const int cy = (y + hoogte + Onder) / 2;
  for (int i = 0; i < XDelingen && i < 12; ++i) {
    TBeweegbareTekening* g = TekenSymbolen()[static_cast<std::size_t>(i + 1)].get();
    if (!g) continue;
    g->HalveBreedte = half;
    g->HalveHoogte = half;
    KleurAlsNodig(*g, UitvoerKleur(Zwart));
    TekenSymbool(p, *g, cy, XNaarPixel(XMin + (XMax - XMin) * (i + 0.5) / XDelingen));
  }
}

}  // namespace orvan
