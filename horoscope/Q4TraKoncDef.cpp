/*
 * Scores how strongly a set of transit positions hits a natal chart, under a weight pattern of
 * transit rows by natal columns. TelOp adds a bell-shaped contribution for every weighted pair and
 * every aspect. AspektKoncentraties returns these values per aspect, and TotaleKoncentratie
 * returns their sum. MaximaleKoncentratie estimates the highest total by moving one row at a time
 * over candidate positions. SchaalProcent and KoncentratieSchaalTekst build the scale text shown
 * with the result.
 */
#include "horoscope/Q4TraKoncDef.h"

#include <cmath>
#include <cstdio>

#include "astro/AstroGlo.h"
#include "horoscope/THoroskoop.h"
#include "shell/Instellingen.h"

namespace orvan {

namespace {

// Natal longitudes of objects 1..25.
std::array<double, TraKoncKolommen + 1> NatalLengten(const THoroskoop& natal) {
  // Index 0 stays unused; columns 1..TraKoncKolommen are the object numbers themselves.
  std::array<double, TraKoncKolommen + 1> l{};
  for (int n = 1; n <= TraKoncKolommen; ++n) l[n] = natal.Lengte(n);
  return l;
}

void TelOp(const TTraKoncPatroon& patroon, const std::array<double, TraKoncKolommen + 1>& natal,
           const TTransitPosities& posities, TAspektWaarden& waarden) {
  const double brFac = Instellingen.BrFac;
  for (int t = 1; t <= TraKoncRijen; ++t)
    for (int n = 1; n <= TraKoncKolommen; ++n) {
      const double w = patroon.Gewicht[t][n];
      // Only a weight of zero is skipped, so a negative weight lowers the total.
      if (w == 0) continue;
      double d = Norm360(std::fabs(posities[t] - natal[n]));
      // The distance is folded into 0..180: for 350 and 10 the difference of 340 becomes 20.
      if (d > 180) d = 360 - d;
      for (int i = 1; i <= AantalAspekten; ++i) {
        const double orb = Aspekten[i].Orb;
        const double x = (d - Aspekten[i].AspHoek) * brFac / orb;
        // Each term is w*orb/(1+x*x): the full w*orb at the exact aspect and half of it at
        // orb/brFac away. With weight 1, orb 8 and brFac 2, an exact aspect gives 8 and one 4
        // degrees off gives 4.
        waarden[i] += static_cast<float>(w * orb / (1 + x * x));
      }
    }
}

double Som(const TAspektWaarden& waarden) {
  double som = 0;
  for (int i = 1; i <= AantalAspekten; ++i) som += waarden[i];
  return som;
}

}  // namespace

TAspektWaarden AspektKoncentraties(const TTraKoncPatroon& patroon, const THoroskoop& natal,
                                   const TTransitPosities& posities) {
  TAspektWaarden waarden{};
  TelOp(patroon, NatalLengten(natal), posities, waarden);
  return waarden;
}

double TotaleKoncentratie(const TTraKoncPatroon& patroon, const THoroskoop& natal,
                          const TTransitPosities& posities) {
  return Som(AspektKoncentraties(patroon, natal, posities));
}

bool MaximaleKoncentratie(const TTraKoncPatroon& patroon, const THoroskoop& natal,
                          double& maximum) {
  maximum = 0;
  // For an empty pattern, maximum stays 0 and the result is false.
  if (patroon.Leeg()) return false;
  const auto lengte = NatalLengten(natal);
  auto totaal = [&](const TTransitPosities& p) {
    TAspektWaarden w{};
    TelOp(patroon, lengte, p, w);
    return Som(w);
  };
  // 1. Every planet on the first natal object of its largest weight.
  std::array<int, TraKoncRijen + 1> beste{};
  TTransitPosities p{};
  for (int t = 1; t <= TraKoncRijen; ++t) {
    for (int n = 1; n <= TraKoncKolommen; ++n)
      if (patroon.Gewicht[t][n] > 0 &&
          (beste[t] == 0 || patroon.Gewicht[t][n] > patroon.Gewicht[t][beste[t]]))
        beste[t] = n;
    // A row with no positive weight keeps position 0 and is skipped in step 2.
    if (beste[t] != 0) p[t] = lengte[beste[t]];
  }
  double m = totaal(p);
  // 2. One planet at a time: the exact aspects to its weighted objects, then their midpoints.
  for (int t = 1; t <= TraKoncRijen; ++t) {
    if (beste[t] == 0) continue;
    // k holds the best position found so far. Each probe overwrites p[t], so the later p[t] = k
    // puts that best position back.
    double k = p[t];
    auto probeer = [&](double positie) {
      p[t] = positie;
      const double v = totaal(p);
      if (v > m) {
        m = v;
        k = positie;
      }
    };
    for (int n = 1; n <= TraKoncKolommen; ++n) {
      if (patroon.Gewicht[t][n] == 0) continue;
      for (int i = 1; i <= AantalAspekten; ++i) probeer(Norm360(lengte[n] + Aspekten[i].AspHoek));
    }
    for (int n = 1; n < TraKoncKolommen; ++n) {
      if (patroon.Gewicht[t][n] == 0) continue;
      for (int n2 = n + 1; n2 <= TraKoncKolommen; ++n2)
        if (patroon.Gewicht[t][n2] != 0) probeer(Norm360((lengte[n] + lengte[n2]) / 2));
    }
    // The row is fixed at its best position before the next row is tried, so later rows are scored
    // against the earlier choices. This is a search one row at a time, not a search over every
    // combination.
    p[t] = k;
  }
  // The final total is computed again from the chosen positions of all rows.
  maximum = totaal(p);
  return true;
}

int SchaalProcent(const TTraKoncPatroon& patroon) {
  int r = 0;
  for (int t = 1; t <= TraKoncRijen; ++t)
    for (int n = 1; n <= TraKoncKolommen; ++n)
      if (patroon.Gewicht[t][n] != 0) {
        ++r;
        break;
      }
  // r counts the rows with any nonzero weight. With 0 or 1 such rows the scale is 100; each
  // further row takes off 3, so 4 rows give 91.
  return r == 0 ? 100 : 100 - 3 * (r - 1);
}

std::string KoncentratieSchaalTekst(int procent, float brFac) {
  char tekst[64];
  // brFac is rounded to the nearest whole number for display; for example, 2.6 is shown as f=3.
  std::snprintf(tekst, sizeof tekst, " (0..%1d%%, f=%d)", procent,
                static_cast<int>(std::lround(brFac)));
  return tekst;
}

}  // namespace orvan
