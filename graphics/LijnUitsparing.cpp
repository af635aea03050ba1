/*
 * Clips line segments against rectangles with the Liang-Barsky method. StukkenBuiten collects each
 * rectangle's parameter interval from SegmentInRechthoek, sorts the intervals, and returns the
 * stretches of the segment between their union.
 */
#include "graphics/LijnUitsparing.h"

#include <algorithm>
#include <utility>

namespace orvan {

bool SegmentInRechthoek(const QLineF& lijn, const QRectF& vak, double& t0, double& t1) {
  // Liang-Barsky: clip the parameter range against the four sides.
  const double dx = lijn.dx(), dy = lijn.dy();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {lijn.x1() - vak.left(), vak.right() - lijn.x1(), lijn.y1() - vak.top(),
                       vak.bottom() - lijn.y1()};
  t0 = 0;
  t1 = 1;
  for (int i = 0; i < 4; ++i) {
    // This side is parallel to the segment. The segment misses the rectangle when its start lies
    // beyond that side; otherwise this side sets no limit.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p is where the segment enters across that side, which raises t0. A positive p is
    // where it leaves, which lowers t1.
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

bool SnijdtRechthoek(const QLineF& lijn, const QRectF& vak) {
  double t0 = 0, t1 = 0;
  return SegmentInRechthoek(lijn, vak, t0, t1);
}

std::vector<QLineF> StukkenBuiten(const QLineF& lijn, const std::vector<QRectF>& vakken,
                                  double kortste) {
  std::vector<std::pair<double, double>> binnen;
  for (const QRectF& v : vakken) {
    double t0 = 0, t1 = 0;
    if (SegmentInRechthoek(lijn, v, t0, t1)) binnen.emplace_back(t0, t1);
  }
  std::sort(binnen.begin(), binnen.end());
  std::vector<QLineF> stukken;
  const double lengte = lijn.length();
  double van = 0;
  auto voegToe = [&](double a, double b) {
    // Pieces shorter than kortste pixels are dropped, such as a 0.01 stretch of a 50-pixel line.
    if ((b - a) * lengte >= kortste) stukken.emplace_back(lijn.pointAt(a), lijn.pointAt(b));
  };
  // Overlapping intervals merge because van only moves forward. With [0.2, 0.5] and [0.4, 0.7],
  // the pieces kept are 0..0.2 and 0.7..1.
  for (const auto& [a, b] : binnen) {
    if (a > van) voegToe(van, a);
    van = std::max(van, b);
  }
  if (van < 1) voegToe(van, 1);
  return stukken;
}

}  // namespace orvan
