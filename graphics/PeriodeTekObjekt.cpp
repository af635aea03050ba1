/*
 * Supplies the period chart's cursor text and cursor spans, sets its period and margins, and draws
 * the frame and time axis of one graph. TekenAs takes its six date labels from TekstBijFractie and
 * places its day ticks with XNaarPixel, so ZetPeriode and ZetBreedte have to run before it for the
 * labels and ticks to match the period and margins.
 */
#include "graphics/PeriodeTekObjekt.h"

#include <QPainter>
#include <cmath>

#include "shell/Instellingen.h"
#include "time_place/JulDayF.h"

namespace orvan {

namespace {

std::string ZonderVoorloop(std::string s) {
  const auto i = s.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : s.substr(i);
}

}  // namespace

std::string TPeriodeTekObjekt::TekstBijFractie(double fractie) const {
  return ZonderVoorloop(DatumKort10(Instellingen.Datuminvoermode, XMin + fractie * XBereik()));
}

// A graph counts only when its bottom lies below its top, so a graph left at 0 and 0 gives no
// span.
std::vector<std::pair<int, int>> TPeriodeTekObjekt::KursorSpannen() const {
  std::vector<std::pair<int, int>> spannen;
  for (int g = 1; g <= 2 && g <= AantalGrafieken; ++g)
    if (GrafOnder[g] > GrafBoven[g]) spannen.emplace_back(GrafBoven[g], GrafOnder[g]);
  return spannen;
}

void TPeriodeTekObjekt::ZetPeriode(std::int32_t dagen, double start) {
  XMin = start;
  XMax = start + dagen;
}

void TPeriodeTekObjekt::ZetBreedte(std::int32_t x, std::int32_t breedte) {
  // E.g. x 0 and breedte 600 give Marge 20, Links 20 and Rechts 580.
  Marge = breedte / 30;
  Links = x + Marge;
  Rechts = x + breedte - Marge;
}

void TPeriodeTekObjekt::TekenAs(QPainter& p, int grafiek) {
  const int boven = GrafBoven[grafiek], onder = GrafOnder[grafiek];
  const int breedte = PixelBreedte();
  ZetPen(p, Zwart, 1);
  p.setBrush(Qt::NoBrush);
  p.drawRect(Links, boven, breedte, onder - boven);
  p.drawLine(Links, boven, Rechts, boven);
  for (int i = 0; i <= 5; ++i) {
    const int x = Links + i * breedte / 5;
    const QString label = QString::fromStdString(TekstBijFractie(i / 5.0));
    const int w = TekstBreedte(p, label);
    // The first label starts at its line, the last ends at it and the others are centred on it, so
    // no label runs past the frame.
    const int lx = i == 0 ? x : i == 5 ? x - w : x - w / 2;
    TekstOp(p, lx, onder + 6, label);
    if (i >= 1 && i <= 4) p.drawLine(x, onder, x, boven);
  }
  DagStreepjes[grafiek] = 0;
  const double dagen = XBereik();
  // Ticks are drawn only when a day gets more than three pixels; 10 days give 11 ticks, for days 0
  // through 10.
  if (dagen > 0 && dagen < breedte / 3.0) {
    for (int d = 0; d <= static_cast<int>(dagen); ++d) {
      const int x = XNaarPixel(XMin + d);
      p.drawLine(x, onder, x, onder + 4);
      ++DagStreepjes[grafiek];
    }
  }
}

}  // namespace orvan
