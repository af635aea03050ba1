/*
 * Builds one test row per object from observed counts and expected values, with its chi-square,
 * p-value, Cramér's V and, under an in-sample control, a permutation p-value. Rij maps either
 * table onto twelve cells, and the two row functions supply the values. Once every row has its raw
 * p, the p-values are adjusted over all rows together and written back by index.
 */
#include "research/ToetsRijen.h"

#include <cmath>
#include <limits>

namespace orvan {

namespace {

template <typename F>
std::array<double, 12> Rij(TToetsTabel tabel, int object, F cel) {
  std::array<double, 12> r{};
  // An object outside the table's range gives an all-zero row, which ChiKwadraat leaves untested.
  const int grens = tabel == TToetsTabel::Tekens ? TelObjekten : TelPlaneten;
  if (object < 1 || object > grens) return r;
  for (int c = 0; c < 12; ++c)
    r[static_cast<std::size_t>(c)] = tabel == TToetsTabel::Tekens ? cel(object, c, true)
                                                                  : cel(object, c + 1, false);
  return r;
}

}  // namespace

std::array<double, 12> WaargenomenRij(const THorTellingen& t, TToetsTabel tabel, int object) {
  return Rij(tabel, object, [&](int o, int c, bool teken) {
    return static_cast<double>(teken ? t.Tekens[o][c] : t.Huizen[o][c]);
  });
}

std::array<double, 12> VerwachteRij(const TVerwachting& v, TToetsTabel tabel, int object) {
  // An all-zero expectation makes every cell skipped by ChiKwadraat, so the row is not tested.
  if (!v.Actief() || v.Leeg()) return {};
  return Rij(tabel, object,
             [&](int o, int c, bool teken) { return teken ? v.Teken(o, c) : v.Huis(o, c); });
}

std::vector<TToetsRij> ToetsRijen(const TStatInvoer& invoer, const TVerwachting& verwachting) {
  std::vector<TToetsRij> rijen;
  if (!invoer.Waargenomen || !verwachting.Actief() || verwachting.Leeg()) return rijen;
  auto voeg = [&](TToetsTabel tabel, int object) {
    TToetsRij r;
    r.Tabel = tabel;
    r.Object = object;
    r.O = WaargenomenRij(*invoer.Waargenomen, tabel, object);
    r.E = VerwachteRij(verwachting, tabel, object);
    r.Toets = ChiKwadraat(r.O, r.E);
    // Untested rows get NaN so the Holm and BH adjustments leave them out of m.
    r.P = r.Toets.Getoetst ? ChiKwadraatP(r.Toets.Chi2, r.Toets.Vrijheidsgraden)
                           : std::numeric_limits<double>::quiet_NaN();
    if (r.Toets.Getoetst) r.V = CramerV(r.Toets);
    // The replicates exist only for a control expectation with control data, and only a tested row
    // has a chi-square to compare.
    if (verwachting.IsKontrole() && r.Toets.Getoetst && invoer.Kontrole) {
      r.MetPermutatie = true;
      r.Permutatie = PermutatieP(r.Toets.Chi2, invoer.Kontrole->ReplicaatChi2(tabel, object, r.E));
    }
    rijen.push_back(r);
  };
  // Sign rows come only for kind 0, while house rows come for every kind; this order is the
  // report's order.
  if (invoer.Soort == 0)
    for (int o = 1; o <= TelObjekten; ++o) voeg(TToetsTabel::Tekens, o);
  for (int o = 1; o <= TelPlaneten; ++o) voeg(TToetsTabel::Huizen, o);

  // The p-values are collected in row order so that index i of each adjusted vector belongs to
  // rijen[i].
  std::vector<double> p;
  for (const TToetsRij& r : rijen) p.push_back(r.P);
  const std::vector<double> holm = HolmAangepast(p);
  const std::vector<double> bh = BenjaminiHochbergAangepast(p);
  for (std::size_t i = 0; i < rijen.size(); ++i) {
    rijen[i].PHolm = holm[i];
    rijen[i].PBH = bh[i];
  }
  return rijen;
}

const TToetsRij* ZoekToetsRij(const std::vector<TToetsRij>& rijen, TToetsTabel tabel, int object) {
  // Returns the first match, or nullptr when none.
  for (const TToetsRij& r : rijen)
    if (r.Tabel == tabel && r.Object == object) return &r;
  return nullptr;
}

}  // namespace orvan
