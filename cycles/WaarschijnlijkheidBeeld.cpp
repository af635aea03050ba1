/*
 * Renders a probability analysis as a square histogram image and saves it as BMP. The x range
 * spans the shuffled r values and R0 plus a margin. The y range fits both the largest class count
 * and the peak of the expected normal counts. Bars, the normal curve and the R0 line are drawn in
 * that order. BewaarWaarschijnlijkheidBeeld encodes in memory before writing.
 */
#include "cycles/WaarschijnlijkheidBeeld.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "cycles/Waarschijnlijkheid.h"
#include "shell/VeiligSchrijven.h"

namespace orvan {

QImage WaarschijnlijkheidBeeld(const TWaarschijnlijkheidUitslag& u) {
  constexpr int N = HistogramGrootte;
  QImage beeld(N, N, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  if (u.R.empty()) return beeld;
  // R0 is included in the range, so the red line always falls inside the picture. For example, lo
  // 1 and hi 3 give w 0.04 and x from 0.96 to 3.04.
  const double lo = std::min(u.Kleinst, u.R0), hi = std::max(u.Grootst, u.R0);
  double w = (hi - lo) / 50;
  // When all values are equal, the margin is a fiftieth of their size: lo = hi = 2 gives w 0.04.
  if (!(w > 0)) w = std::max(std::fabs(lo), 1e-12) / 50;   // every r alike: a range around them
  const double xMin = lo - w, xMax = hi + w;
  auto px = [&](double x) { return (x - xMin) / (xMax - xMin) * N; };

  // Expected count of a class at x: the normal density times runs times the class width.
  const double c = u.KlasseBreedte;
  const double runs = static_cast<double>(u.R.size());
  auto verwacht = [&](double x) {
    if (!(u.Sigma > 0)) return 0.0;
    const double z = (x - u.Gemiddelde) / u.Sigma;
    // The density times runs times class width gives the expected count of one class centred at x.
    return std::exp(-z * z / 2) / (u.Sigma * std::sqrt(2 * std::numbers::pi)) * runs * c;
  };
  const int grootste = *std::max_element(u.Klassen.begin(), u.Klassen.end());
  double top = grootste;
  for (int i = 0; i <= 100; ++i) top = std::max(top, verwacht(xMin + (xMax - xMin) * i / 100));
  // The 5% headroom keeps the tallest bar or curve peak about 48 pixels below the top edge.
  top *= 1.05;
  auto py = [&](double n) { return N - n / top * N; };

  QPainter p(&beeld);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Bars.
  const double breedte = c > 0 ? c : (xMax - xMin) / 40;
  for (int k = 0; k < WaarschijnlijkheidKlassen; ++k) {
    const int aantal = u.Klassen[static_cast<std::size_t>(k)];
    if (aantal == 0) continue;
    const double van = u.Kleinst + k * breedte;
    const QRectF staaf(QPointF(px(van), py(aantal)), QPointF(px(van + breedte), N));
    // Trimming one pixel on the right leaves a gap between neighbouring bars.
    p.fillRect(staaf.toRect().adjusted(0, 0, -1, 0), QColor(0, 0, 128));
  }
  // Normal curve.
  if (u.Sigma > 0 && c > 0) {
    p.setPen(QPen(QColor(0, 255, 255), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF curve;
    for (int i = 0; i <= 100; ++i) {
      const double x = xMin + (xMax - xMin) * i / 100;
      curve << QPointF(px(x), py(verwacht(x)));
    }
    p.drawPolyline(curve);
  }
  // R0.
  p.setPen(QPen(QColor(255, 0, 0), 2));
  const double r0 = px(u.R0);
  p.drawLine(QPointF(r0, 0), QPointF(r0, N));
  return beeld;
}

bool BewaarWaarschijnlijkheidBeeld(const QImage& beeld, const std::string& pad, std::string& fout) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The image is encoded before anything is written, so an encoding failure leaves the file
  // untouched.
  if (!beeld.save(&buffer, "BMP")) {
    fout = "the picture could not be encoded";
    return false;
  }
  return SchrijfBestandVeilig(pad, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), fout);
}

}  // namespace orvan
