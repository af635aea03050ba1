#pragma once
// A circular chart: positions on a wheel of `Straal` pixels around (CentrumX, CentrumY), with the
// longitude `Rotatie` at 3 o'clock and longitudes growing counter-clockwise. A harmonic chart
// multiplies every longitude by `Harmonische` before drawing. Longitudes in degrees; radii as
// fractions of the wheel radius.

#include <QPoint>
#include <cstdint>

#include "graphics/AstroTekObjekt.h"

namespace orvan {

class TCirkelTekObjekt : public TAstroTekObjekt {
 public:
  // The pixel of longitude `lengte` at radius `r`: θ = lengte - Rotatie, x = centre + cos θ × r ×
  // Straal, y = centre - sin θ × r × Straal, rounded.
  QPoint PolairPunt(double lengte, double r) const;
  // Harmonische × lengte, normalised to 0 <= x < 360.
  double HarmonischeLengte(double lengte) const;
  // A straight line between two polar points.
  void RadiaalLijn(QPainter& p, double lengte1, double r1, double lengte2, double r2) const;
  // An arrow head at (lengte, r) pointing outwards: lines from (lengte ∓ 1°, 0.95 r).
  void Pijlpunt(QPainter& p, double lengte, double r) const;

  float Straal = 100;
  float Rotatie = 0;
  std::int32_t CentrumX = 0;
  std::int32_t CentrumY = 0;
  std::uint8_t Harmonische = 1;
};

}  // namespace orvan
