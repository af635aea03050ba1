#pragma once
// The statistics of one frequency row (the twelve signs or houses of one object) against its
// expected values: Pearson's chi-square with its degrees of freedom, the 5 % verdict by the fixed
// table of critical values, the exact upper-tail p-value, Cramér's V with a 95 % interval and the
// standardised residual of each cell; the adjustment of the p-values of all rows of a report for
// multiple testing (Holm, Benjamini-Hochberg); the permutation p-value of an in-sample control and
// the seeded re-pairing that makes its replicates.
//
// Counts are chart counts; expected values are doubles in the same unit (E = R / n_ref * n).

#include <cstdint>
#include <span>
#include <vector>

namespace orvan {

// Chi-square of one row. Only cells with E > 0 count: chi2 = sum (O - E)^2 / E over them,
// f = (number of such cells) - 1, n = sum of O over them. Getoetst is false when f < 1 (no test).
struct TChiKwadraat {
  double Chi2 = 0;
  int Vrijheidsgraden = 0;
  double Waargenomen = 0;  // n of the cells taken
  bool Getoetst = false;
};
TChiKwadraat ChiKwadraat(std::span<const double> waargenomen, std::span<const double> verwacht);

// The 5 % critical value for f = 1..11 degrees of freedom (3.841 .. 19.675); 0 for another f.
double KritiekeWaarde5(int vrijheidsgraden);
// chi2 above the 5 % critical value of f (false for f outside 1..11).
bool Significant5(double chi2, int vrijheidsgraden);

// The exact upper-tail probability P(X >= chi2) of the chi-square distribution with f >= 1
// degrees of freedom (Boost.Math, complement of the CDF). 1 for chi2 <= 0; NaN for f < 1 or a
// chi2 that is not a finite number.
double ChiKwadraatP(double chi2, int vrijheidsgraden);

// The p-values adjusted for all m values together, in the order given. NaN entries are left out
// of m and stay NaN.
// Holm (step-down): sort ascending, q(i) = max over j <= i of min(1, (m - j + 1) p(j)).
std::vector<double> HolmAangepast(std::span<const double> p);
// Benjamini-Hochberg (step-up, false discovery rate): q(i) = min over j >= i of min(1, m p(j) / j).
std::vector<double> BenjaminiHochbergAangepast(std::span<const double> p);

// Cramér's V of a goodness-of-fit row: V = sqrt(chi2 / (n f)), with its 95 % interval.
//
// Interval: inversion of the noncentral chi-square distribution (Smithson 2003, "Confidence
// Intervals", ch. 4). Under the alternative chi2 follows the noncentral chi-square with f degrees
// of freedom and noncentrality lambda = n f V^2. The bounds lambda_lo and lambda_hi solve
// P(X <= chi2 | f, lambda) = 0.975 and = 0.025 (Boost.Math find_non_centrality); a bound whose
// equation has no solution because even lambda = 0 gives a smaller probability is 0. The interval
// of V is sqrt(lambda / (n f)) at both bounds. It treats the expected values as exact.
struct TCramerV {
  double V = 0;
  double Onder = 0;
  double Boven = 0;
  bool Geldig = false;  // false without a test (f < 1) or with n = 0
};
TCramerV CramerV(const TChiKwadraat& toets);

// (O - E) / sqrt(E); NaN when E <= 0.
double StandaardResidu(double waargenomen, double verwacht);

// The share of the R replicates whose chi-square reaches the observed one (>= chi2), k / R, with
// k and R kept so the report can state them. R = 0 gives share NaN.
struct TPermutatieP {
  int Bereikt = 0;   // k
  int Replicaten = 0;  // R
  double Aandeel = 0;
};
TPermutatieP PermutatieP(double waargenomenChi2, std::span<const double> replicaatChi2);

// The seeded re-pairing of an in-sample control: a permutation p of 0..n-1 with p[i] != i for
// every i when n >= 2 (record i gets the birth time and place of record p[i]). Generator:
// std::mt19937_64 seeded with `seed`, driving a Fisher-Yates shuffle (from the last index down,
// each index j drawn in 0..i by Lemire's multiply-shift with rejection, which is unbiased and, unlike
// std::uniform_int_distribution, the same in every standard library); then every fixed point i
// that is left is swapped with its neighbour (i + 1) mod n, which leaves none. The same n and seed
// give the same permutation on every platform. n <= 0 gives an empty vector, n = 1 gives {0}.
std::vector<int> Herkoppeling(int n, std::uint64_t seed);

}  // namespace orvan
