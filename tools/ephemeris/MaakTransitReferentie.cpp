// The reference moments of the list tests (horoscope/tests/data/*-reference.txt): for one natal
// chart, the exact moments at which moving objects reach the natal Sun..Pluto, Ascendant and MC and
// their sextiles, squares, trines and oppositions, found by root-finding on the apparent geocentric
// longitudes (true equinox of date) of the Swiss Ephemeris library with the DE431-derived files,
// the library of Debian's swetest:
//   T  transits of the Sun, Mars and Jupiter..Pluto (2020-2029) and of the Moon (2024)
//   S  secondary progressions of Sun..Pluto, 80 years from 1991
//   P  solar-arc directions in longitude of Sun..Pluto, 80 years from 1991
//
//   maak_transitreferentie T > horoscope/tests/data/transit-reference.txt
//
// Every position is checked to come from the ephemeris files. Moments are JD in universal time
// (the library's Delta T); the speed is the moving object's longitude rate at the moment (degrees
// a day of real time), with which the test carries a moment over to its own natal point.

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The natal chart: 1 March 1990 12:00 UT, 52°22' N 4°53' E (the test's Breedte 52.22, Lengte 4.53
// in d.mm), Placidus.
constexpr double NatalJD = 2447952.0;
constexpr double Breedte = 52.0 + 22.0 / 60.0;
constexpr double Lengte = 4.0 + 53.0 / 60.0;

// Orvan's object numbers and the library's planet numbers.
struct TObject {
  int nummer;
  int ipl;
};
constexpr TObject Planeten[] = {{1, SE_SUN},     {2, SE_MOON},   {3, SE_MERCURY}, {4, SE_VENUS},
                                {5, SE_MARS},    {6, SE_JUPITER}, {7, SE_SATURN}, {8, SE_URANUS},
                                {9, SE_NEPTUNE}, {10, SE_PLUTO}};
constexpr int ObjAscendant = 14;
constexpr int ObjMC = 23;

// Offsets of the points from the natal position: the point is natal - offset, as the program
// builds them (conjunction, both sextiles, squares and trines, opposition).
constexpr double Hoeken[] = {0, 60, -60, 90, -90, 120, -120, 180};

double Norm180(double x) {
  x = std::fmod(x, 360.0);
  if (x <= -180.0) x += 360.0;
  if (x > 180.0) x -= 360.0;
  return x;
}

double Norm360(double x) {
  x = std::fmod(x, 360.0);
  return x < 0 ? x + 360.0 : x;
}

// Apparent longitude and its rate; exits when the library does not use its files.
void Positie(int ipl, double jdUT, double& lengte, double& snelheid) {
  double x[6];
  char fout[AS_MAXCH] = "";
  const int r = swe_calc_ut(jdUT, ipl, SEFLG_SWIEPH | SEFLG_SPEED, x, fout);
  if (r < 0 || (r & SEFLG_SWIEPH) == 0) {
    std::fprintf(stderr, "no ephemeris file data for planet %d at JD %.6f: %s\n", ipl, jdUT, fout);
    std::exit(1);
  }
  lengte = x[0];
  snelheid = x[3];
}

// The longitude of a moving object and its rate (degrees a real day) at a real moment.
using TBeweging = std::function<void(double jdUT, double& lengte, double& snelheid)>;

double Afwijking(const TBeweging& ipl, double jdUT, double punt) {
  double l, v;
  ipl(jdUT, l, v);
  return Norm180(l - punt);
}

// The zero of f between a and b (f(a), f(b) of opposite signs) by bisection with secant steps.
double Nulpunt(const TBeweging& ipl, double punt, double a, double b) {
  double fa = Afwijking(ipl, a, punt), fb = Afwijking(ipl, b, punt);
  for (int i = 0; i < 200 && b - a > 1e-10; ++i) {
    double m = a - fa * (b - a) / (fb - fa);
    if (!(m > a && m < b) || i % 3 == 2) m = 0.5 * (a + b);
    const double fm = Afwijking(ipl, m, punt);
    if (fm == 0) return m;
    if ((fm < 0) == (fa < 0)) {
      a = m;
      fa = fm;
    } else {
      b = m;
      fb = fm;
    }
  }
  return fa == fb ? 0.5 * (a + b) : a - fa * (b - a) / (fb - fa);
}

struct TKontakt {
  double jd;
  int object, natal;
  double hoek, snelheid;
};

// Every zero of the moving object against every point in [van, tot): sign changes between samples
// `stap` days apart, and around a station (a local minimum of |f| without sign change) the
// extreme by golden section, which gives two zeros when it crosses.
void Zoek(int nummer, const TBeweging& beweging, double van, double tot, double stap,
          const std::vector<double>& punten, const std::vector<std::pair<int, double>>& herkomst,
          std::vector<TKontakt>& uit) {
  TObject o{nummer, 0};
  const TBeweging& ipl = beweging;
  std::vector<double> t, l;
  for (double x = van - stap; x <= tot + stap; x += stap) {
    double lengte, v;
    ipl(x, lengte, v);
    t.push_back(x);
    l.push_back(lengte);
  }
  for (std::size_t p = 0; p < punten.size(); ++p) {
    std::vector<double> wortels;
    const double P = punten[p];
    auto f = [&](std::size_t i) { return Norm180(l[i] - P); };
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
      const double a = f(i), b = f(i + 1);
      if (std::fabs(a) < 90 && std::fabs(b) < 90 && (a < 0) != (b < 0)) {
        wortels.push_back(Nulpunt(ipl, P, t[i], t[i + 1]));
      } else if (i > 0 && std::fabs(a) < 1 && (a < 0) == (b < 0) &&
                 (f(i - 1) < 0) == (a < 0) && std::fabs(a) <= std::fabs(b) &&
                 std::fabs(a) <= std::fabs(f(i - 1))) {
        // A turning point of |f| near t[i]: the extreme of f by golden section.
        const double teken = a < 0 ? -1.0 : 1.0;
        double x0 = t[i - 1], x1 = t[i + 1];
        const double g = (std::sqrt(5.0) - 1) / 2;
        for (int k = 0; k < 100 && x1 - x0 > 1e-9; ++k) {
          const double c = x1 - g * (x1 - x0), d = x0 + g * (x1 - x0);
          if (teken * Afwijking(ipl, c, P) < teken * Afwijking(ipl, d, P)) x1 = d;
          else x0 = c;
        }
        const double m = 0.5 * (x0 + x1);
        if (teken * Afwijking(ipl, m, P) < 0) {
          wortels.push_back(Nulpunt(ipl, P, t[i - 1], m));
          wortels.push_back(Nulpunt(ipl, P, m, t[i + 1]));
        }
      }
    }
    std::sort(wortels.begin(), wortels.end());
    wortels.erase(std::unique(wortels.begin(), wortels.end(),
                              [](double a, double b) { return std::fabs(a - b) < 1e-6; }),
                  wortels.end());
    for (double w : wortels) {
      if (w < van || w >= tot) continue;
      double lengte, v;
      ipl(w, lengte, v);
      uit.push_back({w, o.nummer, herkomst[p].first, herkomst[p].second, v});
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char soort = argc > 1 ? argv[1][0] : 'T';
  if (argc > 2 || (argc > 1 && std::strlen(argv[1]) != 1) || !std::strchr("TSP", soort)) {
    std::fprintf(stderr, "usage: maak_transitreferentie [T|S|P]\n");
    return 2;
  }
  std::string pad = "/usr/share/libswe/ephe";
  swe_set_ephe_path(pad.data());
  char versie[AS_MAXCH];
  swe_version(versie);

  std::vector<std::pair<int, double>> natal;
  for (const TObject& o : Planeten) {
    double l, v;
    Positie(o.ipl, NatalJD, l, v);
    natal.push_back({o.nummer, l});
  }
  double kuspen[13], asmc[10];
  if (swe_houses_ex(NatalJD, 0, Breedte, Lengte, 'P', kuspen, asmc) < 0) return 1;
  natal.push_back({ObjAscendant, asmc[0]});
  natal.push_back({ObjMC, asmc[1]});

  std::vector<double> punten;
  std::vector<std::pair<int, double>> herkomst;
  for (auto [nummer, l] : natal)
    for (double h : Hoeken) {
      punten.push_back(Norm360(l - h));
      herkomst.push_back({nummer, h});
    }

  std::vector<TKontakt> kontakten;
  const double jd2020 = swe_julday(2020, 1, 1, 0, SE_GREG_CAL);
  const double jd2030 = swe_julday(2030, 1, 1, 0, SE_GREG_CAL);
  const double jd2024 = swe_julday(2024, 1, 1, 0, SE_GREG_CAL);
  const double jd2025 = swe_julday(2025, 1, 1, 0, SE_GREG_CAL);
  const double jd1991 = swe_julday(1991, 1, 1, 0, SE_GREG_CAL);
  const double jd2071 = jd1991 + 29220;
  // A progressed or directed moment: a day after birth for every 365.25 days of life.
  auto progressie = [](double jd) { return NatalJD + (jd - NatalJD) / 365.25; };
  for (const TObject& o : Planeten) {
    const int ipl = o.ipl;
    if (soort == 'T') {
      const TBeweging b = [ipl](double t, double& l, double& v) { Positie(ipl, t, l, v); };
      if (o.nummer == 2) Zoek(o.nummer, b, jd2024, jd2025, 0.125, punten, herkomst, kontakten);
      else if (o.nummer == 1 || o.nummer >= 5)
        Zoek(o.nummer, b, jd2020, jd2030, 0.5, punten, herkomst, kontakten);
    } else if (soort == 'S') {
      // Secondary progressions: the planet at the progressed moment.
      const TBeweging b = [&, ipl](double t, double& l, double& v) {
        Positie(ipl, progressie(t), l, v);
        v /= 365.25;
      };
      Zoek(o.nummer, b, jd1991, jd2071, 5, punten, herkomst, kontakten);
    } else {
      // Solar-arc directions in longitude: the natal planet moved by the progressed Sun's arc.
      const double natalSun = natal[0].second, eigen = natal[static_cast<std::size_t>(o.nummer - 1)].second;
      const TBeweging b = [&, natalSun, eigen](double t, double& l, double& v) {
        Positie(SE_SUN, progressie(t), l, v);
        l = Norm360(eigen + l - natalSun);
        v /= 365.25;
      };
      Zoek(o.nummer, b, jd1991, jd2071, 5, punten, herkomst, kontakten);
    }
  }
  std::sort(kontakten.begin(), kontakten.end(), [](const TKontakt& a, const TKontakt& b) {
    return a.object != b.object ? a.object < b.object : a.jd < b.jd;
  });

  const char* naam = soort == 'T' ? "transit" : soort == 'S' ? "progression" : "solar-arc direction";
  std::printf("# Reference for the %s list test, made by tools/ephemeris/maak_transitreferentie %c\n",
              naam, soort);
  std::printf("# with Swiss Ephemeris %s and the files in %s (see data/ephemeris/README.md).\n",
              versie, pad.c_str());
  std::printf("# Natal chart 1990-03-01 12:00 UT, 52N22 4E53, Placidus.\n");
  std::printf("# natal OBJECT LONGITUDE\n");
  for (auto [nummer, l] : natal) std::printf("natal %d %.7f\n", nummer, l);
  std::printf("# OBJECT NATAL-OBJECT OFFSET JD-UT SPEED: moving OBJECT at natal - OFFSET, SPEED in deg/day\n");
  for (const TKontakt& k : kontakten)
    std::printf("%d %d %g %.7f %.8g\n", k.object, k.natal, k.hoek, k.jd, k.snelheid);
  swe_close();
  return 0;
}
