#include "cycles/FitStatistiek.h"

#include <Eigen/Dense>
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
  st.Vrijheidsgraden = n - p;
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
    gewicht(i) = d.Gewicht > 0 ? d.Gewicht : 0.0;
    const double r = d.Y - f.Functie(i, w);
    s += gewicht(i) * r * r;
    for (int c = 0; c < p; ++c) {
      const int nr = actief[static_cast<std::size_t>(c)];
      double afgeleide = 0;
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
  st.S2 = s / (n - p);
  const Eigen::MatrixXd m = j.transpose() * gewicht.asDiagonal() * j;
  Eigen::FullPivLU<Eigen::MatrixXd> lu(m);
  lu.setThreshold(1e-12);
  if (!lu.isInvertible()) {
    st.Fout = "the active parameters cannot all be determined from these data";
    return st;
  }
  const Eigen::MatrixXd cov = st.S2 * lu.inverse();
  boost::math::students_t verdeling(static_cast<double>(n - p));
  st.T = boost::math::quantile(boost::math::complement(verdeling, (1 - niveau) / 2));

  auto fout = [&](int nr) -> double {
    for (int c = 0; c < p; ++c)
      if (actief[static_cast<std::size_t>(c)] == nr) return std::sqrt(std::max(0.0, cov(c, c)));
    return 0;
  };
  for (int nr : actief) {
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
    if (e.Amplitude < 0) {
      e.Amplitude = -e.Amplitude;
      e.Fase += periode / 2;
    }
    e.Fase = std::fmod(e.Fase, periode);
    if (e.Fase < 0) e.Fase += periode;
    if (e.Fase >= periode) e.Fase = 0;
    e.FaseOnbepaald = e.FaseActief && e.Amplitude <= e.AmplitudeMarge;
    st.Harmonischen.push_back(e);
  }
  st.Gelukt = true;
  return st;
}

}  // namespace orvan
