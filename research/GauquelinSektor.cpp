#include "research/GauquelinSektor.h"

#include <algorithm>
#include <cmath>

#include "astro/WiskFies.h"

namespace orvan {

double SektorPositie(double ra, double decl, double ramc, double breedte) {
  // Hour angle, west positive, -180 <= h < 180: negative before upper culmination.
  const double h = Tussen180(ramc - ra);
  // cos(diurnal semi-arc) = -tan(latitude) tan(declination), held to [-1, 1] for bodies that
  // never set (semi-arc 180) or never rise (semi-arc 0).
  const double c = std::clamp(-std::tan(breedte * GrRad) * std::tan(decl * GrRad), -1.0, 1.0);
  const double dag = std::acos(c) * RadGr;  // diurnal semi-arc, 0..180
  const double nacht = 180.0 - dag;         // nocturnal semi-arc
  double s = 0;
  if (h >= -dag && h < dag && dag > 0) {
    // Above the horizon: the share of the diurnal arc passed since rising.
    s = 18.0 * (h + dag) / (2.0 * dag);
  } else {
    // Below: the share of the nocturnal arc passed since setting.
    const double sinds = Norm360(h - dag);
    s = nacht > 0 ? 18.0 + 18.0 * sinds / (2.0 * nacht) : 18.0;
  }
  if (!(s >= 0.0)) return 0.0;
  return s >= AantalSektoren ? 0.0 : s;
}

int GauquelinSektor(double ra, double decl, double ramc, double breedte) {
  return std::clamp(static_cast<int>(SektorPositie(ra, decl, ramc, breedte)) + 1, 1, AantalSektoren);
}

bool IsSleutelSektor(int sektor) {
  return sektor == 36 || (sektor >= 1 && sektor <= 3) || (sektor >= 9 && sektor <= 12);
}

}  // namespace orvan
