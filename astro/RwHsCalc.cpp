// Sidereal time and house cusps. Inside the house routine every angle is in centiseconds of arc
// (long double); trigonometry converts to radians at the call.

#include "astro/RwHsCalc.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "astro/WiskFies.h"
#include "time_place/JulDayF.h"

namespace orvan {

namespace {

constexpr char Letters[AantalHuisSystemen] = {'R', 'C', 'V', 'E', 'K', 'P', 'Y'};

// Names per language 1..4 (Dutch, English, French, German).
constexpr const char* Namen[AantalHuisSystemen][4] = {
    {"Regiomontanus", "Regiomontanus", "Regiomontanus", "Regiomontanus"},
    {"Campanus", "Campanus", "Campanus", "Campanus"},
    {"Vehlow", "Vehlow", "Vehlow", "Vehlow"},
    {"Gelijke", "Equal", "Egales", "Gleiche"},
    {"Koch", "Koch", "Koch", "Koch"},
    {"Placidus", "Placidus", "Placidus", "Placidus"},
    {"Porphyrius", "Porphyrius", "Porphyrius", "Porphyrius"},
};

// frac(x) = x - Entier(x), 0 <= frac < 1.
double Frac(double x) { return x - Entier(x); }

// Every routine below works in the floating type T: long double for the charts (Huizen), double
// for counting passes over many charts (HuizenSnel). The constants are taken in T.
template <typename T>
struct TCs {
  static constexpr T c90 = static_cast<T>(Cs90);
  static constexpr T c180 = static_cast<T>(Cs180);
  static constexpr T c270 = static_cast<T>(Cs270);
  static constexpr T c360 = static_cast<T>(Cs360);
  static constexpr T perGraad = static_cast<T>(CsPerGraad);
  static constexpr T radPerCs = static_cast<T>(RadPerCs);
  static constexpr T csPerRad = static_cast<T>(CsPerRad);
};

// Trigonometry on centiseconds.
template <typename T> T SinCs(T cs) { return std::sin(cs * TCs<T>::radPerCs); }
template <typename T> T CosCs(T cs) { return std::cos(cs * TCs<T>::radPerCs); }
template <typename T> T TanCs(T cs) { return std::tan(cs * TCs<T>::radPerCs); }
template <typename T> T AtanCs(T x) { return std::atan(x) * TCs<T>::csPerRad; }
template <typename T> T AsinCs(T x) { return std::asin(std::clamp(x, T(-1), T(1))) * TCs<T>::csPerRad; }

// Into 0 <= x < 360 degrees.
template <typename T>
T Norm(T x) {
  x = std::fmod(x, TCs<T>::c360);
  if (x < 0) x += TCs<T>::c360;
  if (x >= TCs<T>::c360) x -= TCs<T>::c360;   // a tiny negative x rounds up to 360 when 360 is added
  return x;
}

// Into -180 <= x < 180 degrees.
template <typename T>
T Naar180(T x) {
  x = Norm(x);
  if (x >= TCs<T>::c180) x -= TCs<T>::c360;
  return x;
}

// The base function of AscVanPool, for 0 <= d <= 90 degrees: the angle in 0..180 degrees whose
// tangent is sin d / (cos d cos eps - tan c sin eps). A zero numerator gives 0 and a zero
// denominator 90 degrees, the limits of the quotient, instead of a division by zero.
template <typename T>
T Basis(T a, T b, T c, T d) {
  const T teller = SinCs(d);
  const T noemer = CosCs(d) * a - TanCs(c) * b;
  if (teller == 0) return 0;
  if (noemer == 0) return TCs<T>::c90;
  T h = AtanCs(teller / noemer);
  if (h < 0) h += TCs<T>::c180;
  return h;
}

template <typename T>
T AscVanPoolT(T cosEps, T sinEps, T pool, T ra) {
  const T d = Norm(ra);
  const int kwadrant = Deelindex(static_cast<double>(d), static_cast<double>(TCs<T>::c90), 3);
  T x = 0;
  switch (kwadrant) {
    case 0: x = Basis(cosEps, sinEps, pool, d); break;
    case 1: x = TCs<T>::c180 - Basis(cosEps, sinEps, -pool, TCs<T>::c180 - d); break;
    case 2: x = Basis(cosEps, sinEps, -pool, d - TCs<T>::c180) + TCs<T>::c180; break;
    default: x = TCs<T>::c360 - Basis(cosEps, sinEps, pool, TCs<T>::c360 - d); break;
  }
  return Norm(x);
}

// One Placidus cusp: the point of right ascension b (the meeting point with the equator) whose
// semi-arc fraction is `deel`, found from the start pole by `passen` passes.
template <typename T>
T PlacidusKusp(T cosEps, T sinEps, T tanPhi, T b, T deel, T startPool, int passen) {
  b = Norm(b);
  if (b == 0 || b == TCs<T>::c180) return b;
  T kusp = AscVanPoolT(cosEps, sinEps, startPool, b);
  // Tangent of the declination of the estimate.
  T t = std::tan(std::asin(SinCs(kusp) * sinEps));
  if (std::fabs(t) < static_cast<T>(1e-9L)) return b;
  for (int pas = 0; pas < passen; ++pas) {
    if (pas > 0) t = std::tan(std::asin(SinCs(kusp) * sinEps));
    // sin(deel * asin(tanPhi * t)) / t tends to deel * tanPhi as t goes to 0.
    const T pool = t == 0 ? AtanCs(deel * tanPhi)
                          : AtanCs(std::sin(deel * std::asin(std::clamp(tanPhi * t, T(-1), T(1)))) / t);
    kusp = AscVanPoolT(cosEps, sinEps, pool, b);
  }
  return kusp;
}

}  // namespace

char HuisSysteemLetter(int index) {
  if (index < 0 || index >= AantalHuisSystemen) return '\0';
  return Letters[index];
}

int HuisSysteemIndex(char letter) {
  const char groot = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (int i = 0; i < AantalHuisSystemen; ++i) {
    if (Letters[i] == groot) return i;
  }
  return -1;
}

const char* HuisSysteemNaam(int index, int taal) {
  if (index < 0 || index >= AantalHuisSystemen || taal < 1 || taal > 4) return "";
  return Namen[index][taal - 1];
}

double Sterrentijd(double nutatie, double scheefheid, double jd50) {
  // T in Julian centuries since 1900 January 0.5 (JD 2415020) of the moment itself, so that the
  // linear term carries the sidereal rate through the day; s is mean sidereal time in seconds.
  const double t = (jd50 + 18262.0) / 36525.0;
  const double s = 23925.836 + 8640184.542 * t + 0.0929 * t * t;
  // The equation of the equinoxes: nutation in longitude projected on the equator, in turns.
  const double equinoxen = CosG(scheefheid) * nutatie / 360.0;
  double uren = 24.0 * Frac(Frac(jd50 - 0.5) + s / 3600.0 / 24.0 + equinoxen);
  if (uren >= 24.0) uren -= 24.0;
  return uren;
}

double LokaleSterrentijd(double nutatie, double scheefheid, double jd50, double oosterLengte) {
  double uren = Sterrentijd(nutatie, scheefheid, jd50) + oosterLengte / 15.0;
  if (uren >= 24.0) {
    uren -= 24.0;
  } else if (uren < 0.0) {
    uren += 24.0;
  }
  if (uren < 0.0 || uren >= 24.0) {   // only for a longitude beyond +-180 degrees
    uren = std::fmod(uren, 24.0);
    if (uren < 0.0) uren += 24.0;
  }
  return uren;
}

long double AscVanPool(long double cosEps, long double sinEps, long double pool, long double ra) {
  return AscVanPoolT(cosEps, sinEps, pool, ra);
}

namespace {

template <typename T>
THuizen HuizenT(char letter, int iteraties, double scheefheid, double breedte, double lst) {
  using C = TCs<T>;
  const char systeem = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const T eps = static_cast<T>(scheefheid) * C::perGraad;
  const T phi = static_cast<T>(breedte) * C::perGraad;
  T ramc = Norm(static_cast<T>(lst) * static_cast<T>(15.0L) * C::perGraad);
  if (ramc == 0 && phi == 0) ramc = 1;

  const T cosEps = CosCs(eps);
  const T sinEps = SinCs(eps);
  auto f = [&](T pool, T ra) { return AscVanPoolT(cosEps, sinEps, pool, ra); };

  // k[1..12] in centiseconds; k[0] is unused.
  std::array<T, 13> k{};
  THuizen uit;

  T mc = C::c90;
  if (ramc != C::c90 && ramc != C::c270) mc = AtanCs(TanCs(ramc) / cosEps);
  if (ramc > C::c90 && ramc <= C::c270) mc += C::c180;
  mc = Norm(mc);
  const T asc = Norm(f(phi, ramc + C::c90));
  k[1] = asc;
  k[10] = mc;

  // Beyond the polar circle the Ascendant can lie west of the MC; the IC then takes its place.
  T p = Naar180(asc - mc);
  if (p < 0) {
    mc = Norm(mc + C::c180);
    k[10] = mc;
    p = Naar180(asc - mc);
    uit.MCICVerwisseld = true;
  }

  const bool onbepaald = std::fabs(phi) >= C::c90 - eps;   // Koch and Placidus need the pole of every cusp
  if (systeem == 'Y' || ((systeem == 'K' || systeem == 'P') && onbepaald)) {
    k[2] = asc + (C::c180 - p) / 3;
    k[3] = asc + 2 * (C::c180 - p) / 3;
    k[11] = mc + p / 3;
    k[12] = mc + 2 * p / 3;
    uit.Porphyrius = true;
  } else {
    switch (systeem) {
      case 'R': {
        const T p1 = AtanCs(TanCs(phi) * static_cast<T>(0.5L));
        const T p2 = AtanCs(TanCs(phi) * std::sqrt(static_cast<T>(3.0L)) / 2);
        k[11] = f(p1, ramc + 30 * C::perGraad);
        k[12] = f(p2, ramc + 60 * C::perGraad);
        k[2] = f(p2, ramc + 120 * C::perGraad);
        k[3] = f(p1, ramc + 150 * C::perGraad);
        break;
      }
      case 'C': {
        const T wortel3 = std::sqrt(static_cast<T>(3.0L));
        const T p1 = AsinCs(SinCs(phi) / 2);
        const T p2 = AsinCs(SinCs(phi) * wortel3 / 2);
        const T h1 = AtanCs(wortel3 / CosCs(phi));
        const T h2 = AtanCs((1 / wortel3) / CosCs(phi));
        k[11] = f(p1, ramc + C::c90 - h1);
        k[12] = f(p2, ramc + C::c90 - h2);
        k[2] = f(p2, ramc + C::c90 + h2);
        k[3] = f(p1, ramc + C::c90 + h1);
        break;
      }
      case 'E':
        for (int i = 2; i <= 12; ++i) k[i] = asc + (i - 1) * 30 * C::perGraad;
        break;
      case 'V':
        k[1] = asc - 15 * C::perGraad;
        for (int i = 2; i <= 12; ++i) k[i] = k[1] + (i - 1) * 30 * C::perGraad;
        break;
      case 'K': {
        const T sa = SinCs(mc) * sinEps / CosCs(phi);
        const T c = AtanCs(TanCs(phi) / std::cos(std::asin(std::clamp(sa, T(-1), T(1)))));
        // A third of the ascensional difference of the MC's degree, to a whole centisecond.
        const T g = std::round(AsinCs(SinCs(c) * sa) / 3);
        k[11] = f(phi, ramc + 30 * C::perGraad - 2 * g);
        k[12] = f(phi, ramc + 60 * C::perGraad - g);
        k[2] = f(phi, ramc + 120 * C::perGraad + g);
        k[3] = f(phi, ramc + 150 * C::perGraad + 2 * g);
        break;
      }
      case 'P': {
        const T tanPhi = TanCs(phi);
        const T tanEps = TanCs(eps);
        const T d = std::asin(std::clamp(tanPhi * tanEps, T(-1), T(1)));   // radians
        const T q1 = AtanCs(std::sin(d / 3) / tanEps);
        const T q2 = AtanCs(std::sin(2 * d / 3) / tanEps);
        const int passen = std::max(1, iteraties);
        const T een = static_cast<T>(1.0L) / 3, twee = static_cast<T>(2.0L) / 3;
        k[11] = PlacidusKusp(cosEps, sinEps, tanPhi, ramc + 30 * C::perGraad, een, q1, passen);
        k[12] = PlacidusKusp(cosEps, sinEps, tanPhi, ramc + 60 * C::perGraad, twee, q2, passen);
        k[2] = PlacidusKusp(cosEps, sinEps, tanPhi, ramc + 120 * C::perGraad, twee, q2, passen);
        k[3] = PlacidusKusp(cosEps, sinEps, tanPhi, ramc + 150 * C::perGraad, een, q1, passen);
        break;
      }
      default:
        break;   // no intermediate cusps for an unknown system
    }
  }

  // With the IC in the MC's place, the intermediate cusps of these systems run the other way.
  if (uit.MCICVerwisseld && (systeem == 'C' || systeem == 'R')) {
    std::swap(k[12], k[2]);
    std::swap(k[11], k[3]);
  }

  for (int i = 4; i <= 9; ++i) k[i] = k[i < 7 ? i + 6 : i - 6] + C::c180;

  for (int i = 1; i <= 12; ++i) {
    double graden = static_cast<double>(Norm(k[i]) / C::perGraad);
    if (graden >= 360.0) graden -= 360.0;
    uit.kuspen[static_cast<std::size_t>(i - 1)] = graden;
  }
  return uit;
}

}  // namespace

THuizen Huizen(char letter, int iteraties, double scheefheid, double breedte, double lst) {
  return HuizenT<long double>(letter, iteraties, scheefheid, breedte, lst);
}

THuizen HuizenSnel(char letter, int iteraties, double scheefheid, double breedte, double lst) {
  return HuizenT<double>(letter, iteraties, scheefheid, breedte, lst);
}

}  // namespace orvan
