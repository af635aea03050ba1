/*
 * Computes the statistics of a twelve-cell row and the adjustments across rows. Chi-square tail
 * values use a Boost.Math policy that yields NaN instead of throwing, and NaN marks "no value"
 * throughout. Holm and Benjamini-Hochberg share the sorted index from Volgorde. Cramér's V gets
 * its interval by inverting the noncentral chi-square in Noncentraliteit. Herkoppeling builds a
 * reproducible derangement from a seeded generator and the unbiased bounded draw in Trek.
 */
#include "research/Toetsen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>

namespace orvan {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Indexed by degrees of freedom; entry 0 is never read, because callers require f >= 1.
constexpr std::array<double, 12> Kritiek5 = {0,      3.841,  5.991,  7.815,  9.488,  11.07,
                                             12.592, 14.067, 15.507, 16.919, 18.307, 19.675};

// Errors become NaN results instead of exceptions.
using Beleid = boost::math::policies::policy<boost::math::policies::domain_error<
                                                 boost::math::policies::ignore_error>,
                                             boost::math::policies::evaluation_error<
                                                 boost::math::policies::ignore_error>>;

// Indices of the finite p-values, sorted by p ascending (stable: ties keep their order).
std::vector<std::size_t> Volgorde(std::span<const double> p) {
  std::vector<std::size_t> idx;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (!std::isnan(p[i])) idx.push_back(i);
  // A stable sort gives tied p-values a fixed rank, so the adjusted results do not depend on the
  // sort implementation.
  std::stable_sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) { return p[a] < p[b]; });
  return idx;
}

// Noncentrality lambda with P(X <= chi2 | f, lambda) = kans; 0 when lambda = 0 already gives less.
double Noncentraliteit(double chi2, int f, double kans) {
  const boost::math::chi_squared_distribution<double, Beleid> centraal(f);
  // If even lambda = 0 gives a CDF at or below the target, no noncentrality solves the equation,
  // and the bound is 0.
  if (boost::math::cdf(centraal, chi2) <= kans) return 0;
  try {
    // This call uses the default policy, which can throw; the catch turns that into NaN, which
    // later makes Geldig false.
    return boost::math::non_central_chi_squared_distribution<double>::find_non_centrality(
        f, chi2, kans);
  } catch (const std::exception&) {
    return NaN;
  }
}

// A number in [0, grens) from the generator without bias (Lemire, "Fast random integer generation
// in an interval", 2019).
std::uint64_t Trek(std::mt19937_64& g, std::uint64_t grens) {
  // The high 64 bits of draw × grens lie in [0, grens). The low half falling below 2^64 mod grens
  // marks the biased region, which is redrawn. (0 - grens) % grens computes that remainder in 64
  // bits; for grens = 3 it is 1.
  unsigned __int128 m = static_cast<unsigned __int128>(g()) * grens;
  auto laag = static_cast<std::uint64_t>(m);
  if (laag < grens) {
    const std::uint64_t drempel = (0 - grens) % grens;
    while (laag < drempel) {
      m = static_cast<unsigned __int128>(g()) * grens;
      laag = static_cast<std::uint64_t>(m);
    }
  }
  return static_cast<std::uint64_t>(m >> 64);
}

}  // namespace

TChiKwadraat ChiKwadraat(std::span<const double> waargenomen, std::span<const double> verwacht) {
  TChiKwadraat t;
  int cellen = 0;
  const std::size_t k = std::min(waargenomen.size(), verwacht.size());
  for (std::size_t i = 0; i < k; ++i) {
    const double e = verwacht[i];
    // Written as !(e > 0) so that zero, negative and NaN expected values are all skipped.
    if (!(e > 0)) continue;
    const double d = waargenomen[i] - e;
    t.Chi2 += d * d / e;
    t.Waargenomen += waargenomen[i];
    ++cellen;
  }
  // With no usable cell this gives -1 and Getoetst false.
  t.Vrijheidsgraden = cellen - 1;
  t.Getoetst = t.Vrijheidsgraden >= 1;
  return t;
}

double KritiekeWaarde5(int vrijheidsgraden) {
  if (vrijheidsgraden < 1 || vrijheidsgraden > 11) return 0;
  return Kritiek5[static_cast<std::size_t>(vrijheidsgraden)];
}

bool Significant5(double chi2, int vrijheidsgraden) {
  return vrijheidsgraden >= 1 && vrijheidsgraden <= 11 && chi2 > KritiekeWaarde5(vrijheidsgraden);
}

double ChiKwadraatP(double chi2, int vrijheidsgraden) {
  if (vrijheidsgraden < 1 || !std::isfinite(chi2)) return NaN;
  if (chi2 <= 0) return 1;
  const boost::math::chi_squared_distribution<double, Beleid> d(vrijheidsgraden);
  return boost::math::cdf(boost::math::complement(d, chi2));
}

std::vector<double> HolmAangepast(std::span<const double> p) {
  std::vector<double> q(p.size(), NaN);
  const std::vector<std::size_t> idx = Volgorde(p);
  const double m = static_cast<double>(idx.size());
  double hoogste = 0;
  for (std::size_t j = 0; j < idx.size(); ++j) {
    // With j zero-based, the multiplier is m - j. The running maximum keeps the adjusted values
    // nondecreasing in rank. Example: p = {0.01, 0.04, 0.03} gives sorted 0.01, 0.03, 0.04, which
    // become 0.03, max(0.03, 0.06) = 0.06 and max(0.06, 0.04) = 0.06, so q = {0.03, 0.06, 0.06}.
    hoogste = std::max(hoogste, std::min(1.0, (m - static_cast<double>(j)) * p[idx[j]]));
    q[idx[j]] = hoogste;
  }
  return q;
}

std::vector<double> BenjaminiHochbergAangepast(std::span<const double> p) {
  std::vector<double> q(p.size(), NaN);
  const std::vector<std::size_t> idx = Volgorde(p);
  const double m = static_cast<double>(idx.size());
  double laagste = 1;
  // Walks from the largest p down with a running minimum that starts at 1, which caps q at 1. For
  // the same p = {0.01, 0.04, 0.03}: 0.04, then min(0.04, 0.045) = 0.04, then 0.03, so q = {0.03,
  // 0.04, 0.04}.
  for (std::size_t j = idx.size(); j-- > 0;) {
    laagste = std::min(laagste, m * p[idx[j]] / static_cast<double>(j + 1));
    q[idx[j]] = laagste;
  }
  return q;
}

TCramerV CramerV(const TChiKwadraat& toets) {
  TCramerV v;
  if (!toets.Getoetst || !(toets.Waargenomen > 0) || !std::isfinite(toets.Chi2)) return v;
  // n f is the common denominator of V and of both bounds, since lambda = n f V^2.
  const double nf = toets.Waargenomen * toets.Vrijheidsgraden;
  v.V = std::sqrt(toets.Chi2 / nf);
  // A larger lambda lowers the CDF at chi2, so the 0.975 target yields the lower bound and 0.025
  // the upper.
  const double onder = Noncentraliteit(toets.Chi2, toets.Vrijheidsgraden, 0.975);
  const double boven = Noncentraliteit(toets.Chi2, toets.Vrijheidsgraden, 0.025);
  v.Onder = std::sqrt(onder / nf);
  v.Boven = std::sqrt(boven / nf);
  // V itself is kept even when an interval bound came back NaN.
  v.Geldig = !std::isnan(v.Onder) && !std::isnan(v.Boven);
  return v;
}

double StandaardResidu(double waargenomen, double verwacht) {
  if (!(verwacht > 0)) return NaN;
  return (waargenomen - verwacht) / std::sqrt(verwacht);
}

TPermutatieP PermutatieP(double waargenomenChi2, std::span<const double> replicaatChi2) {
  TPermutatieP p;
  p.Replicaten = static_cast<int>(replicaatChi2.size());
  for (double c : replicaatChi2)
    if (c >= waargenomenChi2) ++p.Bereikt;
  p.Aandeel = p.Replicaten > 0 ? static_cast<double>(p.Bereikt) / p.Replicaten : NaN;
  return p;
}

std::vector<int> Herkoppeling(int n, std::uint64_t seed) {
  if (n <= 0) return {};
  std::vector<int> p(static_cast<std::size_t>(n));
  std::iota(p.begin(), p.end(), 0);
  std::mt19937_64 g(seed);
  // Position i swaps with a draw in 0..i, itself included, as the shuffle requires.
  for (std::size_t i = p.size() - 1; i > 0; --i)
    std::swap(p[i], p[static_cast<std::size_t>(Trek(g, i + 1))]);
  // A single element cannot be moved off itself, so {0} is returned as is.
  if (n < 2) return p;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (p[i] == static_cast<int>(i)) std::swap(p[i], p[(i + 1) % p.size()]);
  return p;
}

}  // namespace orvan
