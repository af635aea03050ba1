/*
 * Computes errors and margins for the fitter's current parameters. It builds the analytic Jacobian
 * over the active parameters only and forms J^T W J. It drops phase columns without influence and
 * inverts the rest by full-pivot LU, scaled by s^2. Errors times the two-sided Student t quantile
 * give the margins. Results are listed per parameter and per harmonic, with each harmonic folded
 * to a non-negative amplitude and a phase within its period.
 */
#include "cycles/FitStatistiek.h"

#include <Eigen/Dense>
#include <algorithm>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <numbers>

namespace orvan {

namespace {

inline constexpr double Graad = std::numbers::pi / 180.0;

}  // namespace

TFitStatistiek BerekenFitStatistiek(const TSinusHarmFitter& f, double niveau) {
  TFitStatistiek st;
  st.Niveau = niveau;
  const int n = f.AantalPunten();
  const int h = f.Harmonischen();
  st.AantalPunten = n;
  std::vector<int> actief;
  for (int j = 1; j <= f.AantalPar(); ++j)
    if (f.Par(j).Actief) actief.push_back(j);
  const int p = static_cast<int>(actief.size());
  st.AantalActief = p;
  // Checked after the counts are filled in, so a failed result still reports n and p. The negated
  // form also rejects NaN.
  if (!(niveau > 0 && niveau < 1)) {
    st.Fout = "confidence level outside 0..1";
    return st;
  }
  if (p == 0 || n <= p) {
    st.Fout = "fewer points than needed (n must exceed the number of active parameters)";
    return st;
  }
  const TParameterWaarden& w = f.Waarden();
  Eigen::MatrixXd j(n, p);
  Eigen::VectorXd gewicht(n);
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const TDataPunt& d = f.Punt(i);
    // A non-positive weight counts as 0: that point adds nothing to S or to J^T W J but still
    // counts in n.
    gewicht(i) = d.Gewicht > 0 ? d.Gewicht : 0.0;
    const double r = d.Y - f.Functie(i, w);
    s += gewicht(i) * r * r;
    for (int c = 0; c < p; ++c) {
      const int nr = actief[static_cast<std::size_t>(c)];
      double afgeleide = 0;
      // Parameter numbers: 1 is the level, 2k the amplitude and 2k+1 the phase of harmonic k. For
      // example, nr=5 gives k=2 as a phase. With AlleenCosinus a phase column stays 0, and numbers
      // above 2h+1 also give a 0 column.
      if (nr == 1) {
        afgeleide = 1;
      } else if (nr <= 2 * h + 1) {
        const int k = nr / 2;
        const double a = w[static_cast<std::size_t>(2 * k)];
        const double hoek = f.AlleenCosinus ? k * d.X * Graad
                                            : k * (d.X - w[static_cast<std::size_t>(2 * k + 1)]) * Graad;
        if (nr % 2 == 0)
          afgeleide = std::cos(hoek);
        else if (!f.AlleenCosinus)
          afgeleide = a * k * Graad * std::sin(hoek);
      }
      j(i, c) = afgeleide;
    }
  }
  st.S = s;
  // A phase whose amplitude is 0 does not change the model: its column is 0 and it cannot be
  // estimated. Such phases are left out of the covariance and marked undetermined; any other
  // parameter without influence makes the whole set undeterminable.
  const Eigen::MatrixXd volledig = j.transpose() * gewicht.asDiagonal() * j;
  const double grootste = volledig.diagonal().maxCoeff();
  std::vector<int> gebruikt;   // columns kept
  std::vector<int> onbepaald;  // parameter numbers left out
  for (int c = 0; c < p; ++c) {
    const int nr = actief[static_cast<std::size_t>(c)];
    // The zero test is relative to the largest diagonal entry; with a largest entry of 1e4, any
    // column below 1e-16 counts as zero. A zero phase column is dropped, while a zero level or
    // amplitude column ends the computation.
    if (volledig(c, c) > 1e-20 * grootste) {
      gebruikt.push_back(c);
    } else if (nr >= 3 && nr % 2 == 1) {
      onbepaald.push_back(nr);
    } else {
      st.Fout = "the active parameters cannot all be determined from these data";
      return st;
    }
  }
  const int q = static_cast<int>(gebruikt.size());
  st.Vrijheidsgraden = n - q;
  // The degrees of freedom use the kept columns q. For example, n=20 and p=7 with one dropped
  // phase give 14.
  st.S2 = s / (n - q);
  Eigen::MatrixXd m(q, q);
  for (int a = 0; a < q; ++a)
    for (int b = 0; b < q; ++b)
      m(a, b) = volledig(gebruikt[static_cast<std::size_t>(a)], gebruikt[static_cast<std::size_t>(b)]);
  Eigen::FullPivLU<Eigen::MatrixXd> lu(m);
  // Pivots below 1e-12 relative to the largest count as zero, so a nearly singular matrix is
  // reported as undeterminable.
  lu.setThreshold(1e-12);
  if (!lu.isInvertible()) {
    st.Fout = "the active parameters cannot all be determined from these data";
    return st;
  }
  const Eigen::MatrixXd cov = st.S2 * lu.inverse();
  boost::math::students_t verdeling(static_cast<double>(n - q));
  // The upper-tail complement of (1 - niveau)/2 gives the two-sided quantile; niveau 0.95 uses
  // 0.025.
  st.T = boost::math::quantile(boost::math::complement(verdeling, (1 - niveau) / 2));

  // Finds a parameter's row through gebruikt. A slightly negative diagonal from rounding becomes
  // 0, and a number that was not kept gives 0.
  auto fout = [&](int nr) -> double {
    for (int a = 0; a < q; ++a)
      if (actief[static_cast<std::size_t>(gebruikt[static_cast<std::size_t>(a)])] == nr)
        return std::sqrt(std::max(0.0, cov(a, a)));
    return 0;
  };
  auto isOnbepaald = [&](int nr) { return std::find(onbepaald.begin(), onbepaald.end(), nr) != onbepaald.end(); };
  for (int nr : actief) {
    if (isOnbepaald(nr)) continue;
    TParameterSchatting e;
    e.Nummer = nr;
    e.Waarde = w[static_cast<std::size_t>(nr)];
    e.Fout = fout(nr);
    e.Marge = st.T * e.Fout;
    st.Parameters.push_back(e);
    if (nr == 1) {
      st.Niveau0 = e;
      st.Niveau0Actief = true;
    }
  }
  // Only harmonics with an active amplitude are listed; under AlleenCosinus their phase is
  // reported as 0.
  for (int k = 1; k <= h; ++k) {
    if (!f.Par(2 * k).Actief) continue;
    THarmonischeSchatting e;
    e.K = k;
    e.Amplitude = w[static_cast<std::size_t>(2 * k)];
    e.Fase = f.AlleenCosinus ? 0.0 : w[static_cast<std::size_t>(2 * k + 1)];
    e.FaseActief = f.Par(2 * k + 1).Actief && !f.AlleenCosinus;
    e.AmplitudeFout = fout(2 * k);
    e.AmplitudeMarge = st.T * e.AmplitudeFout;
    if (e.FaseActief) {
      e.FaseFout = fout(2 * k + 1);
      e.FaseMarge = st.T * e.FaseFout;
    }
    const double periode = 360.0 / k;
    // Folding keeps the errors and margins computed before it. For example, a=-2, phase 10, k=2
    // (period 180) becomes amplitude 2 and phase 100.
    if (e.Amplitude < 0) {
      e.Amplitude = -e.Amplitude;
      e.Fase += periode / 2;
    }
    e.Fase = std::fmod(e.Fase, periode);
    if (e.Fase < 0) e.Fase += periode;
    // Catches a small negative phase that rounds up to exactly the period after the addition.
    if (e.Fase >= periode) e.Fase = 0;
    // The phase is undetermined when it was dropped from the covariance or when the amplitude lies
    // within its own margin of 0.
    e.FaseOnbepaald = e.FaseActief && (isOnbepaald(2 * k + 1) || e.Amplitude <= e.AmplitudeMarge);
    st.Harmonischen.push_back(e);
  }
  st.Gelukt = true;
  return st;
}

}  // namespace orvan
