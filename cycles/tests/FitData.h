#pragma once
// Data sets of the fitter tests: points of a known harmonic series, with or without Gaussian
// noise from a fixed seed, as the text of a data file.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "cycles/HarmFitter.h"

namespace orvan::test {

struct TPuntRij {
  double x, y, sigma;
};

inline std::string DataTekst(const std::string& titel, const std::vector<TPuntRij>& punten) {
  std::string t = titel + "\n1 " + std::to_string(punten.size()) + "\n";
  char regel[120];
  for (const TPuntRij& p : punten) {
    std::snprintf(regel, sizeof regel, "%.17g %.17g %.17g\n", p.x, p.y, p.sigma);
    t += regel;
  }
  return t;
}

// n points at evenly spaced or uniformly drawn x of the series p (1-based, H harmonics) plus noise
// of standard deviation `ruis`.
inline std::vector<TPuntRij> Reeks(int n, const std::vector<double>& p, int h, double ruis,
                                   std::uint64_t zaad, bool willekeurigeX = false) {
  std::mt19937_64 gen(zaad);
  std::normal_distribution<double> normaal(0.0, 1.0);
  std::uniform_real_distribution<double> hoek(0.0, 360.0);
  std::vector<TPuntRij> punten;
  for (int i = 0; i < n; ++i) {
    const double x = willekeurigeX ? hoek(gen) : 360.0 * i / n;
    double y = HarmFunctie(x, p.data(), h, false);
    if (ruis > 0) y += ruis * normaal(gen);
    punten.push_back({x, y, ruis > 0 ? ruis : 1.0});
  }
  return punten;
}

}  // namespace orvan::test
