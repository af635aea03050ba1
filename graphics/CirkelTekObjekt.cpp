/*
 * Converts longitudes to pixels on the wheel and draws straight lines and arrow heads between such
 * points. Every drawing call goes through PolairPunt, so Rotatie, Straal and the centre must be
 * set before anything is drawn.
 */
#include "graphics/CirkelTekObjekt.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace orvan {

namespace {

double Norm360(double x) {
  x = std::fmod(x, 360.0);
  if (x < 0) x += 360.0;
  // A tiny negative input can come back from the shift as exactly 360, so 360 is mapped to 0. For
  // example, -1e-20 becomes 360.0 and is returned as 0.
  return x >= 360.0 ? 0.0 : x;
}

}  // namespace

QPoint TCirkelTekObjekt::PolairPunt(double lengte, double r) const {
  const double theta = Norm360(lengte - Rotatie) * std::numbers::pi / 180.0;
  return {CentrumX + static_cast<int>(std::lround(std::cos(theta) * r * Straal)),
          CentrumY - static_cast<int>(std::lround(std::sin(theta) * r * Straal))};
}

double TCirkelTekObjekt::HarmonischeLengte(double lengte) const {
  return Norm360(Harmonische * lengte);
}

void TCirkelTekObjekt::RadiaalLijn(QPainter& p, double lengte1, double r1, double lengte2,
                                   double r2) const {
  p.drawLine(PolairPunt(lengte1, r1), PolairPunt(lengte2, r2));
}

void TCirkelTekObjekt::Pijlpunt(QPainter& p, double lengte, double r) const {
  RadiaalLijn(p, lengte - 1, 0.95 * r, lengte, r);
  RadiaalLijn(p, lengte + 1, 0.95 * r, lengte, r);
}

}  // namespace orvan
