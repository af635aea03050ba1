#include "graphics/KringSpreiding.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orvan {

namespace {

// A run of neighbouring items shown `afstand` apart around `midden`: items eerste .. eerste+aantal-1
// of the unrolled list.
struct TGroep {
  std::size_t eerste = 0;
  std::size_t aantal = 1;
  double som = 0;   // sum of the members' unrolled exact longitudes
  double Midden() const { return som / static_cast<double>(aantal); }
  double Begin(double d) const { return Midden() - (static_cast<double>(aantal) - 1) / 2 * d; }
  double Einde(double d) const { return Midden() + (static_cast<double>(aantal) - 1) / 2 * d; }
};

void VoegSamen(TGroep& a, const TGroep& b) {
  a.aantal += b.aantal;
  a.som += b.som;
}

// Merges neighbouring groups that come closer than `d` until none do.
void MaakVrij(std::vector<TGroep>& groepen, double d) {
  std::size_t i = 0;
  while (i + 1 < groepen.size()) {
    if (groepen[i].Einde(d) + d > groepen[i + 1].Begin(d) + 1e-9) {
      VoegSamen(groepen[i], groepen[i + 1]);
      groepen.erase(groepen.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      if (i > 0) --i;   // the grown group may now reach its left neighbour
    } else {
      ++i;
    }
  }
}

double Norm360(double x) {
  x = std::fmod(x, 360.0);
  if (x < 0) x += 360.0;
  return x >= 360.0 ? 0.0 : x;
}

}  // namespace

void SpreidOpKring(std::vector<TPosItem>& items, double afstand) {
  std::stable_sort(items.begin(), items.end(),
                   [](const TPosItem& a, const TPosItem& b) { return a.Exact < b.Exact; });
  const std::size_t n = items.size();
  if (n == 0) return;
  const double d = std::min(afstand, 360.0 / static_cast<double>(n));

  // Unroll the ring after its widest gap, so that the longitudes increase along the list.
  std::size_t start = 0;
  double widste = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const double gat = i + 1 < n ? items[i + 1].Exact - items[i].Exact
                                 : items[0].Exact + 360 - items[i].Exact;
    if (gat > widste) {
      widste = gat;
      start = (i + 1) % n;
    }
  }
  std::vector<double> x(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = (start + k) % n;
    x[k] = items[i].Exact + (start + k >= n ? 360.0 : 0.0);
  }

  std::vector<TGroep> groepen(n);
  for (std::size_t k = 0; k < n; ++k) groepen[k] = {k, 1, x[k]};
  MaakVrij(groepen, d);
  // Across the seam: while the last group reaches the first one round the ring, the first moves
  // to the end, one turn further, and joins it.
  while (groepen.size() > 1 && groepen.back().Einde(d) + d > groepen.front().Begin(d) + 360 + 1e-9) {
    TGroep eerste = groepen.front();
    eerste.som += 360.0 * static_cast<double>(eerste.aantal);
    groepen.erase(groepen.begin());
    VoegSamen(groepen.back(), eerste);
    MaakVrij(groepen, d);
  }

  // The shown longitudes; the groups hold the unrolled list in order, wrapping past its end.
  std::size_t k = groepen.front().eerste;
  for (const TGroep& g : groepen)
    for (std::size_t j = 0; j < g.aantal; ++j, ++k)
      items[(start + k) % n].Getoond = Norm360(g.Begin(d) + static_cast<double>(j) * d);
}

}  // namespace orvan
