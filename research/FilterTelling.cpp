#include "research/FilterTelling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "astro/AstroGlo.h"
#include "astro/WiskFies.h"
#include "horoscope/THoroskoop.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"

namespace orvan {

namespace {

// Norm360 (astro/WiskFies.h), the same result bit for bit, without its floor for the longitudes
// that are already in range (where that floor is 0).
inline double Norm360Snel(double x) {
  const double q = x * (1.0 / 360.0);
  if (!(q >= 0.0 && q < 1.0)) return Norm360(x);
  if (x >= 360.0) x -= 360.0;
  if (x < 0.0) x = 0.0;
  return x;
}

// What a count reads of the settings, taken once per chart: the objects of the pair counts and the
// aspect table. The aspect search is that of ZoekAspekt (astro/AstroGlo.h) for longitudes already
// in 0..360: the folded distance against each row in table order, the first within its orb.
struct TTelKader {
  std::array<int, TelObjekten> mee{};  // the numbers of the objects in pairs, ascending
  int aantalMee = 0;
  int aspekten = 0;
  std::array<double, MaxAspektKolommen> hoek{};
  std::array<double, MaxAspektKolommen> eigenOrb{};
  double transitOrb = 0;

  TTelKader() {
    for (int o = 1; o <= TelObjekten; ++o)
      if (DoetMeeInAspekten(o)) mee[static_cast<std::size_t>(aantalMee++)] = o;
    aspekten = std::min<int>(AantalAspekten, MaxAspektKolommen);
    for (int a = 1; a <= aspekten; ++a) {
      hoek[static_cast<std::size_t>(a - 1)] = Aspekten[static_cast<std::size_t>(a)].AspHoek;
      eigenOrb[static_cast<std::size_t>(a - 1)] = Aspekten[static_cast<std::size_t>(a)].Orb;
    }
    transitOrb = Instellingen.TraOrb;
  }

  // The aspect row (without its sign) between two longitudes in 0..360; 0 for none.
  int Aspekt(bool eigen, double lengte1, double lengte2) const {
    double d = std::fabs(lengte2 - lengte1);
    if (d > 180.0) d = 360.0 - d;
    for (int a = 0; a < aspekten; ++a) {
      const double orb = eigen ? eigenOrb[static_cast<std::size_t>(a)] : transitOrb;
      if (std::fabs(d - hoek[static_cast<std::size_t>(a)]) < orb) return a + 1;
    }
    return 0;
  }
};

using TLengtes = std::array<double, TelObjekten + 1>;

// The longitudes of objects 1..25 of a chart, 0..360.
TLengtes Lengtes(const THoroskoop& h) {
  TLengtes l{};
  for (int o = 1; o <= TelObjekten; ++o) l[static_cast<std::size_t>(o)] = Norm360Snel(h.Lengte(o));
  return l;
}

// Aspects of every ordered pair (object i of the first chart, object j of the second).
void TelPaarAspekten(const TLengtes& l1, const TLengtes& l2, bool eigenOrb, const TTelKader& k,
                     THorTellingen& t) {
  for (int x = 0; x < k.aantalMee; ++x) {
    const auto i = static_cast<std::size_t>(k.mee[static_cast<std::size_t>(x)]);
    for (int y = 0; y < k.aantalMee; ++y) {
      const auto j = static_cast<std::size_t>(k.mee[static_cast<std::size_t>(y)]);
      const int a = k.Aspekt(eigenOrb, l1[i], l2[j]);
      if (a > 0) ++t.Aspekten[i][j][static_cast<std::size_t>(a)];
    }
  }
}

// Houses of objects 1..13 (longitudes `l`) among the cusps of `huizen`.
void TelHuizen(const TLengtes& l, const THoroskoop& huizen, THorTellingen& t) {
  for (int o = 1; o <= TelPlaneten; ++o) {
    const int huis = huizen.Huis(l[static_cast<std::size_t>(o)]);
    if (huis >= 1 && huis <= 12) ++t.Huizen[static_cast<std::size_t>(o)][static_cast<std::size_t>(huis)];
  }
}

}  // namespace

int AfstandsKlasse(double van, double tot) {
  const int k = static_cast<int>(Norm360Snel(tot - van + 15.0) / 30.0) + 1;
  return std::clamp(k, 1, 12);
}

void TelGeboorte(const THoroskoop& h, THorTellingen& t) {
  const TTelKader k;
  const TLengtes l = Lengtes(h);
  ++t.Geteld;
  for (int o = 1; o <= TelObjekten; ++o) {
    const int teken = std::clamp(static_cast<int>(l[static_cast<std::size_t>(o)] / 30.0), 0, 11);
    ++t.Tekens[static_cast<std::size_t>(o)][static_cast<std::size_t>(teken)];
  }
  for (int x = 0; x < k.aantalMee; ++x) {
    const auto i = static_cast<std::size_t>(k.mee[static_cast<std::size_t>(x)]);
    for (int y = x + 1; y < k.aantalMee; ++y) {
      const auto j = static_cast<std::size_t>(k.mee[static_cast<std::size_t>(y)]);
      const int a = k.Aspekt(true, l[i], l[j]);
      if (a > 0) ++t.Aspekten[i][j][static_cast<std::size_t>(a)];
    }
  }
  TelHuizen(l, h, t);
  for (int x = 0; x < k.aantalMee; ++x) {
    const auto i = static_cast<std::size_t>(k.mee[static_cast<std::size_t>(x)]);
    for (int y = 0; y < k.aantalMee; ++y) {
      const auto j = static_cast<std::size_t>(k.mee[static_cast<std::size_t>(y)]);
      ++t.Afstanden[i][j][static_cast<std::size_t>(AfstandsKlasse(l[i], l[j]))];
    }
  }
}

void TelMoment(const THoroskoop& moment, const THoroskoop& natal, THorTellingen& t) {
  const TTelKader k;
  const TLengtes lm = Lengtes(moment);
  ++t.Geteld;
  TelPaarAspekten(lm, Lengtes(natal), false, k, t);
  TelHuizen(lm, natal, t);
}

void TelRelatie(const THoroskoop& a, const THoroskoop& b, THorTellingen& t) {
  const TTelKader k;
  const TLengtes la = Lengtes(a);
  ++t.Geteld;
  TelPaarAspekten(la, Lengtes(b), true, k, t);
  TelHuizen(la, b, t);
}

void BouwSommen(THorTellingen& t, double halveOrb) {
  const int n = std::min<int>(AantalAspekten, MaxAspektKolommen - 3);
  const auto majeur = static_cast<std::size_t>(n + 1);
  const auto mineur = static_cast<std::size_t>(n + 2);
  const auto alle = static_cast<std::size_t>(n + 3);
  for (std::size_t i = 1; i <= TelObjekten; ++i)
    for (std::size_t j = 1; j <= TelObjekten; ++j) {
      auto& paar = t.Aspekten[i][j];
      for (int a = 1; a <= n; ++a) {
        const std::int32_t c = paar[static_cast<std::size_t>(a)];
        if (c == 0) continue;
        t.AspektTotalen[static_cast<std::size_t>(a)] += c;
        paar[alle] += c;
        t.AspektTotalen[alle] += c;
        const std::size_t kolom = Aspekten[static_cast<std::size_t>(a)].Orb > halveOrb ? majeur : mineur;
        paar[kolom] += c;
        t.AspektTotalen[kolom] += c;
      }
    }
}

}  // namespace orvan
