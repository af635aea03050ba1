/*
 * Calculates body positions at a few grid nodes and interpolates every other moment from them.
 * VoegInterval stores each interval's first and last grid index. Bereken collects the indices of
 * all intervals, sorts them and removes duplicates, records where each interval starts among them,
 * and fills 58 values per node on worker threads. Waarden reads the four nodes around a moment
 * through that start. Calls must come in the order VoegInterval, Bereken, Waarden.
 */
#include "research/PositieRaster.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "astro/AstroGlo.h"
#include "astro/PlaCalculator.h"
#include "astro/Rwplcalc.h"
#include "astro/WiskFies.h"
#include "horoscope/THoroskoop.h"
#include "research/Werkploeg.h"
#include "time_place/JulDayF.h"

namespace orvan {

namespace {

std::int64_t Rasterpunt(double jd50) {
  // floor, not truncation, so negative times go to the lower node: 10.3 / 0.125 = 82.4 gives 82,
  // and −0.05 / 0.125 = −0.4 gives −1.
  return static_cast<std::int64_t>(std::floor(jd50 / TPositieRaster::Stap));
}

}  // namespace

int TPositieRaster::VoegInterval(double van, double tot) {
  TInterval i;
  // One node before the first moment's pair of nodes and one after the last moment's.
  i.eerste = Rasterpunt(van) - 1;
  // For van = 100.0 and tot = 100.2, the nodes 800 and 801 become 799 .. 803. This lets any base
  // node g from 800 to 801 read g−1 .. g+2.
  i.laatste = Rasterpunt(std::max(van, tot)) + 2;
  intervallen_.push_back(i);
  return static_cast<int>(intervallen_.size()) - 1;
}

bool TPositieRaster::Bereken(int draden) {
  knopen_.clear();
  for (const TInterval& i : intervallen_)
    for (std::int64_t g = i.eerste; g <= i.laatste; ++g) knopen_.push_back(g);
  std::sort(knopen_.begin(), knopen_.end());
  knopen_.erase(std::unique(knopen_.begin(), knopen_.end()), knopen_.end());
  // Each interval's indices are all present, sorted and unique, so they lie next to each other
  // from `plek` on; Waarden relies on this for its offset g − 1 − eerste.
  for (TInterval& i : intervallen_)
    i.plek = static_cast<std::size_t>(std::lower_bound(knopen_.begin(), knopen_.end(), i.eerste) -
                                      knopen_.begin());
  waarden_.assign(knopen_.size() * Waarden_, 0.0);
  // char rather than bool, so that threads writing neighbouring flags touch separate bytes.
  std::vector<char> fout(knopen_.size(), 0);
  {
    TWerkploeg ploeg(draden, [&](int, int item) {
      const auto k = static_cast<std::size_t>(item);
      const double ut = static_cast<double>(knopen_[k]) * Stap;
      const double et = JD50ET(ut);
      TPlaCalculator& calc = PlaCalculator();
      double* w = &waarden_[k * Waarden_];
      // A failing node keeps zeros and is only flagged; the return value reports it.
      if (!std::isfinite(ut) || !calc.BinnenBereik(et)) {
        fout[k] = 1;
        return;
      }
      for (int slot = 0; slot < 14; ++slot) {
        double snelheid = 0, afstand = 0;
        if (!calc.Bereken(slot, StandaardOpties, w[Breedtes_ + slot], snelheid, afstand, w[slot], et)) {
          fout[k] = 1;
          return;
        }
      }
      calc.NutatieEnScheefheid(et, w[14], w[15]);
      // Converted with this node's own obliquity in w[15], before the next node is calculated.
      for (int slot = 0; slot < 14; ++slot) Draai(w[slot], w[Breedtes_ + slot], w[15], w[RAs_ + slot], w[Decls_ + slot]);
    });
    ploeg.Start(static_cast<int>(knopen_.size()));
    ploeg.Wacht();
  }
  return std::none_of(fout.begin(), fout.end(), [](char f) { return f != 0; });
}

void TPositieRaster::Waarden(int interval, double jd50, TRasterWaarden& uit) const {
  const TInterval& i = intervallen_[static_cast<std::size_t>(interval)];
  // Nodes g-1, g, g+1, g+2 around the moment, u its place between g and g+1.
  std::int64_t g = Rasterpunt(jd50);
  double u = jd50 / Stap - static_cast<double>(g);
  // Clamping gives u = 0 at node eerste+1 or u = 1 at node laatste−1, which is the interval's
  // nearest end.
  if (g < i.eerste + 1) {
    g = i.eerste + 1;
    u = 0;
  } else if (g > i.laatste - 2) {
    g = i.laatste - 2;
    u = 1;
  }
  // Lagrange weights for nodes at −1, 0, 1 and 2. At u = 0 they are 0, 1, 0, 0; at u = 0.5 they
  // are −1/16, 9/16, 9/16, −1/16; they always add up to 1.
  const double w0 = -u * (u - 1) * (u - 2) / 6;
  const double w1 = (u + 1) * (u - 1) * (u - 2) / 2;
  const double w2 = -(u + 1) * u * (u - 2) / 2;
  const double w3 = (u + 1) * u * (u - 1) / 6;
  const double* k = &waarden_[(i.plek + static_cast<std::size_t>(g - 1 - i.eerste)) * Waarden_];
  const double* k1 = k + Waarden_;
  const double* k2 = k1 + Waarden_;
  const double* k3 = k2 + Waarden_;
  // Unwraps a difference across 0 degrees: from base 359 to 1 the difference is 2, not −358.
  auto draai = [](double d) { return d > 180 ? d - 360 : (d < -180 ? d + 360 : d); };
  for (std::size_t s = 0; s < 14; ++s) {
    // The weight of the base node drops out: its difference to itself is 0.
    const double basis = k1[s];
    const double l = basis + w0 * draai(k[s] - basis) + w2 * draai(k2[s] - basis) +
                     w3 * draai(k3[s] - basis);
    uit.Lengte[s] = Norm360(l);
    const std::size_t b = Breedtes_ + s;
    uit.Breedte[s] = w0 * k[b] + w1 * k1[b] + w2 * k2[b] + w3 * k3[b];
    const std::size_t a = RAs_ + s;
    const double ra = k1[a] + w0 * draai(k[a] - k1[a]) + w2 * draai(k2[a] - k1[a]) + w3 * draai(k3[a] - k1[a]);
    uit.RA[s] = Norm360(ra);
    const std::size_t d = Decls_ + s;
    uit.Decl[s] = w0 * k[d] + w1 * k1[d] + w2 * k2[d] + w3 * k3[d];
  }
  uit.Nutatie = w0 * k[14] + w1 * k1[14] + w2 * k2[14] + w3 * k3[14];
  uit.Scheefheid = w0 * k[15] + w1 * k1[15] + w2 * k2[15] + w3 * k3[15];
}

}  // namespace orvan
