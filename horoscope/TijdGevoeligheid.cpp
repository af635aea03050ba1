#include "horoscope/TijdGevoeligheid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "astro/AstroGlo.h"
#include "horoscope/Aspekt.h"
#include "horoscope/FunktBew.h"
#include "horoscope/THoroskoop.h"
#include "shell/Aspekten.h"
#include "time_place/JulDayF.h"

namespace orvan {

namespace {

constexpr double SecondeDagen = 1.0 / 86400.0;

int Teken(double lengte) { return std::clamp(static_cast<int>(std::floor(lengte / 30.0)), 0, 11); }

int Volgend(int waarde, int aantal, int eerste) { return (waarde - eerste + 1) % aantal + eerste; }

void VoegAspektenToe(std::vector<TTijdFactor>& f, int a, int b) {
  if (a == b || !DoetMeeInAspekten(a) || !DoetMeeInAspekten(b)) return;
  const int i = std::min(a, b), j = std::max(a, b);
  const bool al = std::any_of(f.begin(), f.end(), [&](const TTijdFactor& x) {
    return x.Soort == TFactorSoort::Aspekt && x.Object1 == i && x.Object2 == j;
  });
  if (!al) f.push_back({TFactorSoort::Aspekt, i, j, 0, {}});
}

// The separation 0..180 of the pair, as the aspect search folds it.
double Scheiding(const THoroskoop& h, int i, int j) {
  return std::fabs(Norm180(h.Lengte(j) - h.Lengte(i)));
}

// The angle whose zero is the change `van` -> `naar` of factor f: negative on one side of the
// boundary, positive on the other. None when the change does not cross one boundary (a jump over
// two signs or houses within a step).
std::optional<std::function<double(const THoroskoop&)>> Grens(const TTijdFactor& f, int van, int naar,
                                                              const THoroskoop& voor, const THoroskoop& na) {
  switch (f.Soort) {
    case TFactorSoort::Teken: {
      int grens = -1;
      if (naar == Volgend(van, 12, 0)) grens = naar;
      else if (van == Volgend(naar, 12, 0)) grens = van;
      if (grens < 0) return std::nullopt;
      const int o = f.Object1;
      return [o, grens](const THoroskoop& h) { return HoekVerschil(grens * 30.0, h.Lengte(o)); };
    }
    case TFactorSoort::Huis: {
      int kusp = -1;
      if (naar == Volgend(van, 12, 1)) kusp = naar;
      else if (van == Volgend(naar, 12, 1)) kusp = van;
      if (kusp < 0) return std::nullopt;
      const int o = f.Object1;
      return [o, kusp](const THoroskoop& h) { return HoekVerschil(h.Kusp[static_cast<std::size_t>(kusp)], h.Lengte(o)); };
    }
    case TFactorSoort::Aspekt: {
      // The aspect left (van) or the aspect entered (naar): the edge of the orb that was crossed.
      for (const int rij : {van, naar}) {
        if (rij <= 0 || rij > AantalAspekten) continue;
        const double hoek = Aspekten[static_cast<std::size_t>(rij)].AspHoek;
        const double orb = Aspekten[static_cast<std::size_t>(rij)].Orb;
        const int i = f.Object1, j = f.Object2;
        auto g = [i, j, hoek, orb](const THoroskoop& h) { return std::fabs(Scheiding(h, i, j) - hoek) - orb; };
        if ((g(voor) < 0) != (g(na) < 0)) return g;
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

class TVolger {
 public:
  explicit TVolger(THoroskoop& h) : h_(h) {}

  bool Op(double t) { return h_.BerekenMoment(t); }

  // The moment of change of f in (t0, t1), where it has the values v0 and v1: the solver on the
  // deciding angle from the middle of the bracket; halving of the bracket on the factor's value
  // when the solver leaves it or no single boundary decides.
  std::optional<double> Wissel(const TTijdFactor& f, double t0, double t1, int v0, int v1,
                               const THoroskoop& voor, const THoroskoop& na) {
    if (const auto g = Grens(f, v0, v1, voor, na)) {
      bool fout = false;
      FunctionAction zoek([&](double x) {
        if (!Op(x)) {
          fout = true;
          return std::nan("");
        }
        return (*g)(h_);
      });
      zoek.H = SecondeDagen;
      zoek.FTolerantie = 1e-8;
      zoek.XTolerantie = 1e-3 * SecondeDagen;
      const double x = zoek.Los(false, 0.5 * (t0 + t1));
      if (!fout && zoek.Ok && x >= t0 - SecondeDagen && x <= t1 + SecondeDagen)
        return std::clamp(x, t0, t1);
    }
    // Halving on the value itself, to a hundredth of a second.
    double a = t0, b = t1;
    while (b - a > 0.01 * SecondeDagen) {
      const double m = 0.5 * (a + b);
      if (!Op(m)) return std::nullopt;
      (FactorWaarde(h_, f) == v0 ? a : b) = m;
    }
    return 0.5 * (a + b);
  }

 private:
  THoroskoop& h_;
};

// A copy of the positions a boundary reads (longitudes and cusps) of a calculated chart.
void KopieerPosities(const THoroskoop& van, THoroskoop& naar) {
  naar.PlaLengte = van.PlaLengte;
  naar.Kusp = van.Kusp;
}

}  // namespace

std::vector<TTijdFactor> GevoeligheidsFactoren() {
  std::vector<TTijdFactor> f;
  f.push_back({TFactorSoort::Teken, ObjMaan, 0, 0, {}});
  for (int o = 1; o <= AantalPlaneten; ++o) f.push_back({TFactorSoort::Huis, o, 0, 0, {}});
  f.push_back({TFactorSoort::Teken, ObjAscendant, 0, 0, {}});
  f.push_back({TFactorSoort::Teken, ObjMC, 0, 0, {}});
  for (const int a : {ObjMaan, ObjAscendant, ObjMC})
    for (int b = 1; b <= LaatsteKuspObject; ++b) VoegAspektenToe(f, a, b);
  return f;
}

std::vector<TTijdFactor> AlleTijdFactoren() {
  std::vector<TTijdFactor> f;
  for (int o = 1; o <= LaatsteKuspObject; ++o) f.push_back({TFactorSoort::Teken, o, 0, 0, {}});
  for (int o = 1; o <= AantalPlaneten; ++o) f.push_back({TFactorSoort::Huis, o, 0, 0, {}});
  for (int i = 1; i <= LaatsteKuspObject; ++i)
    for (int j = i + 1; j <= LaatsteKuspObject; ++j)
      if (DoetMeeInAspekten(i) && DoetMeeInAspekten(j)) f.push_back({TFactorSoort::Aspekt, i, j, 0, {}});
  return f;
}

int FactorWaarde(const THoroskoop& h, const TTijdFactor& f) {
  switch (f.Soort) {
    case TFactorSoort::Teken: return Teken(h.Lengte(f.Object1));
    case TFactorSoort::Huis: return h.Huis(h.Lengte(f.Object1));
    case TFactorSoort::Aspekt: {
      double afwijking = 0;
      return std::abs(HoroskoopAspekt(h, f.Object1, h, f.Object2, true, afwijking));
    }
  }
  return 0;
}

double PrecisieDagen(const THoroskoop& h) {
  return std::max<std::int32_t>(0, std::abs(TijdInSec(h.Data.Precisie))) / 86400.0;
}

TVensterUitkomst VolgVenster(THoroskoop& h, double precisieDagen, std::vector<TTijdFactor>& factoren,
                             TTijdVenster& venster, const std::function<bool(THoroskoop&)>& bijMonster) {
  for (TTijdFactor& f : factoren) f.Wissels.clear();
  if (!h.Bereken()) return TVensterUitkomst::Fout;
  const double moment = h.UT;
  const double p = std::max(0.0, precisieDagen);
  venster = {moment - p, moment, moment + p};
  for (TTijdFactor& f : factoren) f.Waarde = FactorWaarde(h, f);

  TVensterUitkomst uitkomst = TVensterUitkomst::Klaar;
  if (p == 0) {
    if (bijMonster && !bijMonster(h)) uitkomst = TVensterUitkomst::Gestopt;
    return uitkomst;
  }

  // The positions of the previous and the current sample, for the boundary of a change.
  THoroskoop voor(h.Soort), na(h.Soort);
  TVolger volger(h);
  const int stappen = std::max(1, static_cast<int>(std::ceil(2 * p / TijdStap - 1e-9)));
  const double stap = 2 * p / stappen;
  std::vector<int> vorige(factoren.size());
  double tVorig = venster.Begin;
  for (int k = 0; k <= stappen && uitkomst == TVensterUitkomst::Klaar; ++k) {
    const double t = k == stappen ? venster.Eind : venster.Begin + k * stap;
    if (!volger.Op(t)) {
      uitkomst = TVensterUitkomst::Fout;
      break;
    }
    std::vector<int> nu(factoren.size());
    for (std::size_t i = 0; i < factoren.size(); ++i) nu[i] = FactorWaarde(h, factoren[i]);
    if (bijMonster && !bijMonster(h)) uitkomst = TVensterUitkomst::Gestopt;
    if (k > 0 && nu != vorige) {
      KopieerPosities(h, na);
      for (std::size_t i = 0; i < factoren.size(); ++i) {
        if (nu[i] == vorige[i]) continue;
        const auto w = volger.Wissel(factoren[i], tVorig, t, vorige[i], nu[i], voor, na);
        if (!w) {
          uitkomst = TVensterUitkomst::Fout;
          break;
        }
        factoren[i].Wissels.push_back({*w, vorige[i], nu[i]});
      }
      // The solver moved the chart: back to the sample.
      if (uitkomst != TVensterUitkomst::Fout && !volger.Op(t)) uitkomst = TVensterUitkomst::Fout;
    }
    KopieerPosities(h, voor);
    vorige = std::move(nu);
    tVorig = t;
  }
  if (!h.Bereken()) return TVensterUitkomst::Fout;
  return uitkomst;
}

std::vector<double> KontroleMomenten(const TTijdVenster& venster, const std::vector<TTijdFactor>& factoren) {
  std::vector<double> wissels;
  for (const TTijdFactor& f : factoren)
    for (const TFactorWissel& w : f.Wissels) wissels.push_back(w.UT);
  std::sort(wissels.begin(), wissels.end());
  std::vector<double> m{venster.Begin, venster.Eind};
  for (std::size_t i = 0; i < wissels.size(); ++i) {
    m.push_back(wissels[i]);
    if (i > 0 && wissels[i] - wissels[i - 1] < TijdStap) m.push_back(0.5 * (wissels[i] + wissels[i - 1]));
  }
  std::sort(m.begin(), m.end());
  m.erase(std::unique(m.begin(), m.end()), m.end());
  return m;
}

}  // namespace orvan
