#include "research/FilterTelling.h"

#include <algorithm>
#include <cstdlib>

#include "astro/AstroGlo.h"
#include "horoscope/THoroskoop.h"
#include "shell/Aspekten.h"

namespace orvan {

namespace {

// The aspect row (without its sign) between two longitudes; 0 for none.
int Aspekt(bool eigenOrb, double lengte1, double lengte2) {
  double afwijking = 0;
  return std::abs(static_cast<int>(ZoekAspekt(eigenOrb, lengte1, lengte2, afwijking)));
}

// The objects of the pair counts, by number.
struct TMeetellers {
  std::array<bool, TelObjekten + 1> mee{};
  TMeetellers() {
    for (int o = 1; o <= TelObjekten; ++o) mee[static_cast<std::size_t>(o)] = DoetMeeInAspekten(o);
  }
};

// The longitudes of objects 1..25 of a chart.
std::array<double, TelObjekten + 1> Lengtes(const THoroskoop& h) {
  std::array<double, TelObjekten + 1> l{};
  for (int o = 1; o <= TelObjekten; ++o) l[static_cast<std::size_t>(o)] = h.Lengte(o);
  return l;
}

// Aspects of every ordered pair (object i of the first chart, object j of the second).
void TelPaarAspekten(const std::array<double, TelObjekten + 1>& l1,
                     const std::array<double, TelObjekten + 1>& l2, bool eigenOrb,
                     const TMeetellers& m, THorTellingen& t) {
  for (int i = 1; i <= TelObjekten; ++i) {
    if (!m.mee[static_cast<std::size_t>(i)]) continue;
    for (int j = 1; j <= TelObjekten; ++j) {
      if (!m.mee[static_cast<std::size_t>(j)]) continue;
      const int a = Aspekt(eigenOrb, l1[static_cast<std::size_t>(i)], l2[static_cast<std::size_t>(j)]);
      if (a > 0) ++t.Aspekten[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)][static_cast<std::size_t>(a)];
    }
  }
}

// Houses of objects 1..13 (longitudes `l`) among the cusps of `huizen`.
void TelHuizen(const std::array<double, TelObjekten + 1>& l, const THoroskoop& huizen, THorTellingen& t) {
  for (int o = 1; o <= TelPlaneten; ++o) {
    const int huis = huizen.Huis(l[static_cast<std::size_t>(o)]);
    if (huis >= 1 && huis <= 12) ++t.Huizen[static_cast<std::size_t>(o)][static_cast<std::size_t>(huis)];
  }
}

}  // namespace

int AfstandsKlasse(double van, double tot) {
  const int k = static_cast<int>(Norm360(tot - van + 15.0) / 30.0) + 1;
  return std::clamp(k, 1, 12);
}

void TelGeboorte(const THoroskoop& h, THorTellingen& t) {
  const TMeetellers m;
  const auto l = Lengtes(h);
  ++t.Geteld;
  for (int o = 1; o <= TelObjekten; ++o) {
    const int teken = std::clamp(static_cast<int>(Norm360(l[static_cast<std::size_t>(o)]) / 30.0), 0, 11);
    ++t.Tekens[static_cast<std::size_t>(o)][static_cast<std::size_t>(teken)];
  }
  for (int i = 1; i < TelObjekten; ++i) {
    if (!m.mee[static_cast<std::size_t>(i)]) continue;
    for (int j = i + 1; j <= TelObjekten; ++j) {
      if (!m.mee[static_cast<std::size_t>(j)]) continue;
      const int a = Aspekt(true, l[static_cast<std::size_t>(i)], l[static_cast<std::size_t>(j)]);
      if (a > 0) ++t.Aspekten[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)][static_cast<std::size_t>(a)];
    }
  }
  TelHuizen(l, h, t);
  for (int i = 1; i <= TelObjekten; ++i) {
    if (!m.mee[static_cast<std::size_t>(i)]) continue;
    for (int j = 1; j <= TelObjekten; ++j) {
      if (!m.mee[static_cast<std::size_t>(j)]) continue;
      const int k = AfstandsKlasse(l[static_cast<std::size_t>(i)], l[static_cast<std::size_t>(j)]);
      ++t.Afstanden[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
    }
  }
}

void TelMoment(const THoroskoop& moment, const THoroskoop& natal, THorTellingen& t) {
  const TMeetellers m;
  const auto lm = Lengtes(moment);
  ++t.Geteld;
  TelPaarAspekten(lm, Lengtes(natal), false, m, t);
  TelHuizen(lm, natal, t);
}

void TelRelatie(const THoroskoop& a, const THoroskoop& b, THorTellingen& t) {
  const TMeetellers m;
  const auto la = Lengtes(a);
  ++t.Geteld;
  TelPaarAspekten(la, Lengtes(b), true, m, t);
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
