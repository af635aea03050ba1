/*
 * Implements the harmonic fitters. The base class sets the parameter count 2H + 1, the bounds
 * (amplitudes ±1e5, phases ±180) and the start at the mean of the data. The sine fitter adds
 * presets of active parameters and a fast search path. ZoekBegin fills the residuals and the
 * per-harmonic C, D values from a search point. ZoekGoedheid and ZoekDrie then price a
 * one-parameter change in one pass, and ZoekZet applies it. The cos/sin tables survive between
 * searches until DataGewijzigd drops them.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "cycles/HarmFitter.h"

namespace orvan {

namespace {

// Converts degrees to radians for every cos and sin in this file.
inline constexpr double Graad = std::numbers::pi / 180.0;
inline constexpr double AmplitudeGrens = 100000.0;

}  // namespace

// --- TBasisHarmFitter ---

TBasisHarmFitter::TBasisHarmFitter(int harmonischen) {
  // H is clamped, so 0 becomes 1 and 60 becomes 49. The qualified calls name this class's versions
  // explicitly while the object is still being constructed.
  harmonischen_ = std::clamp(harmonischen, 1, MaxHarmonischen);
  AantalBakken = 100;
  BakXMin = 0;
  BakXMax = 360;
  Cirkel = true;
  TBasisHarmFitter::BepaalAantallen();
  TBasisHarmFitter::ResetParameters();
}

void TBasisHarmFitter::BepaalAantallen() {
  aantalX_ = 1;
  aantalPar_ = 2 * harmonischen_ + 1;
}

void TBasisHarmFitter::Begrens() {
  for (int k = 1; k <= harmonischen_; ++k) {
    // The phase of harmonic k sits at index 2k + 1. For example, 200 becomes remainder(200, 360) =
    // -160, the same angle.
    double& fase = par_[static_cast<std::size_t>(2 * k + 1)].Waarde;
    // remainder() brings any finite value into -180..180 in one step, as adding or subtracting 360
    // as often as needed would; 180 itself stays 180.
    if (std::isfinite(fase) && (fase < -180 || fase > 180)) fase = std::remainder(fase, 360.0);
  }
}

void TBasisHarmFitter::ResetParameters() {
  TFitter::ResetParameters();
  // Bounds are set for all 49 harmonics, not just the H in use, so a later, larger H finds its
  // bounds already in place.
  for (int k = 1; k <= MaxHarmonischen; ++k) {
    TFitParameter& a = par_[static_cast<std::size_t>(2 * k)];
    a.Onder = -AmplitudeGrens;
    a.Boven = AmplitudeGrens;
    TFitParameter& f = par_[static_cast<std::size_t>(2 * k + 1)];
    f.Onder = -180;
    f.Boven = 180;
  }
}

void TBasisHarmFitter::Voorbereid() {
  TFitter::Voorbereid();
  // With no points the reset bounds stay as they are and no mean is taken, which avoids dividing
  // by zero.
  if (punten_.empty()) return;
  double som = 0;
  for (const TDataPunt& p : punten_) som += p.Y;
  const double gemiddelde = som / AantalPunten();
  // The margin is 100 times the y range: y in 2..5 gives 300, so p1 may move to the mean ± 300 and
  // every amplitude to ±300. Equal y values give a margin of 0, which pins p1 to the mean and the
  // amplitudes to 0.
  const double marge = 100 * (YGrootst - YKleinst);
  TFitParameter& p1 = par_[1];
  p1.Waarde = gemiddelde;
  p1.Onder = gemiddelde - marge;
  p1.Boven = gemiddelde + marge;
  for (int k = 1; k <= harmonischen_; ++k) {
    par_[static_cast<std::size_t>(2 * k)].Onder = -marge;
    par_[static_cast<std::size_t>(2 * k)].Boven = marge;
  }
}

// Changing H changes the parameter count, so the iteration count and the parameters start afresh.
void TBasisHarmFitter::ZetHarmonischen(int h) {
  harmonischen_ = std::clamp(h, 1, MaxHarmonischen);
  BepaalAantallen();
  Iteraties = 0;
  ResetParameters();
}

// --- TSinusHarmFitter ---

TSinusHarmFitter::TSinusHarmFitter(int harmonischen) : TBasisHarmFitter(harmonischen) {}

double TSinusHarmFitter::Functie(int punt, const TParameterWaarden& p) const {
  return HarmFunctie(punten_[static_cast<std::size_t>(punt)].X, p.data(), harmonischen_, AlleenCosinus);
}

void TSinusHarmFitter::Modus(int n) {
  // Presets 2, 3, 4, 8 and 9 use harmonic 12 and need H = 12; switching H resets the parameters
  // first.
  if (((n >= 2 && n <= 4) || n == 8 || n == 9) && harmonischen_ != 12) ZetHarmonischen(12);
  // Every parameter becomes inactive with value and step 0, and then only p1 is freed. Modes 0, 1
  // and anything above 9 stop at that.
  for (int j = 1; j <= MaxParameters; ++j) {
    par_[static_cast<std::size_t>(j)].Actief = false;
    par_[static_cast<std::size_t>(j)].Waarde = 0;
    par_[static_cast<std::size_t>(j)].Stap = 0;
  }
  par_[1].Actief = true;
  stappenNieuw_ = true;
  auto amplitude = [&](int k) -> TFitParameter& { return par_[static_cast<std::size_t>(2 * k)]; };
  auto fase = [&](int k) -> TFitParameter& { return par_[static_cast<std::size_t>(2 * k + 1)]; };
  const int h = harmonischen_;
  switch (n) {
    case 2:
    case 3:
      for (int k : {1, 2, 3, 4, 6, 12}) {
        amplitude(k).Actief = true;
        // The amplitudes are free and the phases are fixed: at 0 for mode 2 and at 15 for mode 3.
        fase(k).Waarde = n == 2 ? 0 : 15;
      }
      break;
    case 4:
      for (int k = 1; k <= 12; ++k) {
        amplitude(k).Actief = true;
        // The phase is 180 − 90/k: k = 1 gives 90, k = 2 gives 135 and k = 12 gives 172.5.
        fase(k).Waarde = 180.0 - 90.0 / k;
      }
      break;
    case 5:
      // All H harmonics are fully free here. Mode 6 frees only the highest amplitude, and mode 7
      // frees that amplitude and its phase.
      for (int k = 1; k <= h; ++k) amplitude(k).Actief = fase(k).Actief = true;
      break;
    case 6:
      amplitude(h).Actief = true;
      break;
    case 7:
      amplitude(h).Actief = fase(h).Actief = true;
      break;
    case 8:
    case 9:
      // The second standard choice: the harmonics of the first with their phases free as well,
      // starting where the first fixes them (0 for an angle between two objects, 15 for one).
      for (int k : {1, 2, 3, 4, 6, 12}) {
        amplitude(k).Actief = fase(k).Actief = true;
        fase(k).Waarde = n == 8 ? 0 : 15;
      }
      break;
    default:
      break;
  }
}

double TSinusHarmFitter::Waarde(double x) const {
  return HarmFunctie(x, Waarden().data(), harmonischen_, AlleenCosinus);
}

void TSinusHarmFitter::DataGewijzigd() {
  cos_.clear();
  sin_.clear();
}

// Table k is rebuilt only when its length differs from the point count. DataGewijzigd empties all
// tables, so new data of the same size is rebuilt as well. The angles are k·x degrees.
void TSinusHarmFitter::MaakTabel(int k) {
  if (cos_.size() < static_cast<std::size_t>(k)) {
    cos_.resize(static_cast<std::size_t>(k));
    sin_.resize(static_cast<std::size_t>(k));
  }
  std::vector<double>& c = cos_[static_cast<std::size_t>(k - 1)];
  std::vector<double>& s = sin_[static_cast<std::size_t>(k - 1)];
  if (c.size() == punten_.size()) return;
  c.resize(punten_.size());
  s.resize(punten_.size());
  for (std::size_t i = 0; i < punten_.size(); ++i) {
    const double hoek = k * punten_[i].X * Graad;
    c[i] = std::cos(hoek);
    s[i] = std::sin(hoek);
  }
}

// Splits a cos(k(x − φ)) into C cos kx + D sin kx, with C = a cos kφ and D = a sin kφ. For
// example, a = 2, k = 1, φ = 90 gives C ≈ 0 and D = 2. The cosine-only form ignores the phase and
// gives C = a, D = 0.
void TSinusHarmFitter::Coefficienten(int k, double a, double fase, double& c, double& d) const {
  if (AlleenCosinus) {
    c = a;
    d = 0;
    return;
  }
  c = a * std::cos(k * fase * Graad);
  d = a * std::sin(k * fase * Graad);
}

// With Eenvoudig set, only the search point is kept and the base class does the work. Otherwise
// rest_ starts as y − p1 and loses each harmonic's term in turn.
void TSinusHarmFitter::ZoekBegin(const TParameterWaarden& p) {
  zoek_ = p;
  if (Eenvoudig) return;
  const std::size_t n = punten_.size();
  gewicht_.resize(n);
  rest_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    gewicht_[i] = punten_[i].Gewicht;
    rest_[i] = punten_[i].Y - p[1];
  }
  // C and D are stored for every harmonic up to H. A table is built when the amplitude is nonzero
  // or the amplitude or phase is free, and only nonzero amplitudes change rest_.
  for (int k = 1; k <= harmonischen_; ++k) {
    const std::size_t ja = static_cast<std::size_t>(2 * k);
    Coefficienten(k, p[ja], p[ja + 1], c_[static_cast<std::size_t>(k)], d_[static_cast<std::size_t>(k)]);
    const bool nodig = p[ja] != 0 || par_[ja].Actief || par_[ja + 1].Actief;
    if (!nodig) continue;
    MaakTabel(k);
    if (p[ja] == 0) continue;
    const double c = c_[static_cast<std::size_t>(k)], d = d_[static_cast<std::size_t>(k)];
    const double* cs = cos_[static_cast<std::size_t>(k - 1)].data();
    const double* sn = sin_[static_cast<std::size_t>(k - 1)].data();
    for (std::size_t i = 0; i < n; ++i) rest_[i] -= c * cs[i] + d * sn[i];
  }
}

TSinusHarmFitter::Wijziging TSinusHarmFitter::Verandering(int j, double delta) const {
  Wijziging w;
  // An index outside 1..aantalPar, or a zero delta, gives the empty change (k = 0, c0 = 0).
  if (j <= 0 || j > aantalPar_ || delta == 0) return w;
  if (j == 1) {
    w.c0 = delta;
    return w;
  }
  // The amplitude of harmonic k is at 2k and its phase at 2k + 1, so j = 4 and j = 5 both give k =
  // 2. The new C and D come from the shifted value, minus those stored for the search point.
  const int k = j / 2;
  const std::size_t ja = static_cast<std::size_t>(2 * k);
  double c, d;
  if (j % 2 == 0)
    Coefficienten(k, zoek_[ja] + delta, zoek_[ja + 1], c, d);
  else
    Coefficienten(k, zoek_[ja], zoek_[ja + 1] + delta, c, d);
  w.k = k;
  w.dC = c - c_[static_cast<std::size_t>(k)];
  w.dD = d - d_[static_cast<std::size_t>(k)];
  return w;
}

template <bool Robuust>
double TSinusHarmFitter::Som(const Wijziging& w) const {
  const std::size_t n = rest_.size();
  const double* g = gewicht_.data();
  const double* r = rest_.data();
  double som = 0;
  if (w.k == 0) {
    for (std::size_t i = 0; i < n; ++i) {
      const double e = r[i] - w.c0;
      // A weight not above 0, NaN included, drops the point. In the robust form the squared terms
      // are squared again and the root of their sum is taken, so large residuals weigh more.
      const double t = g[i] > 0 ? g[i] * e * e : 0.0;
      som += Robuust ? t * t : t;
    }
  } else {
    const double* cs = cos_[static_cast<std::size_t>(w.k - 1)].data();
    const double* sn = sin_[static_cast<std::size_t>(w.k - 1)].data();
    for (std::size_t i = 0; i < n; ++i) {
      const double e = r[i] - w.dC * cs[i] - w.dD * sn[i];
      const double t = g[i] > 0 ? g[i] * e * e : 0.0;
      som += Robuust ? t * t : t;
    }
  }
  return Robuust ? std::sqrt(som) : som;
}

template <bool Robuust>
void TSinusHarmFitter::Som3(const Wijziging& m, const Wijziging& p, double& fm, double& f0,
                            double& fp) const {
  const std::size_t n = rest_.size();
  const double* g = gewicht_.data();
  const double* r = rest_.data();
  double sm = 0, s0 = 0, sp = 0;
  auto telOp = [&](std::size_t i, double e0, double em, double ep) {
    double t0 = g[i] * e0 * e0, tm = g[i] * em * em, tp = g[i] * ep * ep;
    if (!(g[i] > 0)) t0 = tm = tp = 0;
    s0 += Robuust ? t0 * t0 : t0;
    sm += Robuust ? tm * tm : tm;
    sp += Robuust ? tp * tp : tp;
  };
  // One pass gives the sums at −s, 0 and +s, and f0 is the sum for the unchanged residuals.
  if (m.k == 0 && p.k == 0) {
    for (std::size_t i = 0; i < n; ++i) telOp(i, r[i], r[i] - m.c0, r[i] - p.c0);
  } else {
    // Both changes come from the same j, so they share their harmonic k.
    const int k = std::max(m.k, p.k);
    const double* cs = cos_[static_cast<std::size_t>(k - 1)].data();
    const double* sn = sin_[static_cast<std::size_t>(k - 1)].data();
    for (std::size_t i = 0; i < n; ++i)
      telOp(i, r[i], r[i] - m.dC * cs[i] - m.dD * sn[i], r[i] - p.dC * cs[i] - p.dD * sn[i]);
  }
  fm = Robuust ? std::sqrt(sm) : sm;
  f0 = Robuust ? std::sqrt(s0) : s0;
  fp = Robuust ? std::sqrt(sp) : sp;
}

// Like ZoekDrie and ZoekZet, this relies on ZoekBegin having set the search state; with Eenvoudig
// set, it defers to the base class.
double TSinusHarmFitter::ZoekGoedheid(int j, double delta) {
  if (Eenvoudig) return TBasisHarmFitter::ZoekGoedheid(j, delta);
  const Wijziging w = Verandering(j, delta);
  return Robuust ? Som<true>(w) : Som<false>(w);
}

void TSinusHarmFitter::ZoekDrie(int j, double s, double& fm, double& f0, double& fp) {
  if (Eenvoudig) return TBasisHarmFitter::ZoekDrie(j, s, fm, f0, fp);
  const Wijziging m = Verandering(j, -s);
  const Wijziging p = Verandering(j, s);
  if (Robuust)
    Som3<true>(m, p, fm, f0, fp);
  else
    Som3<false>(m, p, fm, f0, fp);
}

void TSinusHarmFitter::ZoekZet(int j, double delta) {
  if (Eenvoudig) return TBasisHarmFitter::ZoekZet(j, delta);
  // Moves the search point by updating zoek_, rest_ and, for a harmonic, the stored C and D, so
  // the next Verandering measures from the new values. A change of the mean level only shifts
  // rest_.
  const Wijziging w = Verandering(j, delta);
  zoek_[static_cast<std::size_t>(j)] += delta;
  const std::size_t n = rest_.size();
  if (w.k == 0) {
    for (std::size_t i = 0; i < n; ++i) rest_[i] -= w.c0;
    return;
  }
  const double* cs = cos_[static_cast<std::size_t>(w.k - 1)].data();
  const double* sn = sin_[static_cast<std::size_t>(w.k - 1)].data();
  for (std::size_t i = 0; i < n; ++i) rest_[i] -= w.dC * cs[i] + w.dD * sn[i];
  c_[static_cast<std::size_t>(w.k)] += w.dC;
  d_[static_cast<std::size_t>(w.k)] += w.dD;
}

}  // namespace orvan
