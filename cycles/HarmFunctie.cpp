/*
 * Evaluates the harmonic series at x degrees: p[1] plus one cosine per nonzero amplitude, with the
 * phases skipped in the cosine-only form.
 */
#include <cmath>
#include <numbers>

#include "cycles/HarmFitter.h"

namespace orvan {

double HarmFunctie(double x, const double* p, int harmonischen, bool alleenCosinus) {
  constexpr double graad = std::numbers::pi / 180.0;
  double f = p[1];
  for (int k = 1; k <= harmonischen; ++k) {
    const double a = p[2 * k];
    if (a == 0) continue;
    const double hoek = alleenCosinus ? k * x : k * (x - p[2 * k + 1]);
    f += a * std::cos(hoek * graad);
  }
  return f;
}

}  // namespace orvan
