/*
 * Pushes crowded items apart by nudging only their shown positions, in a fixed number of sweeps
 * over the list sorted by exact position.
 */
#include "graphics/AntiOverlap.h"

#include <algorithm>

namespace orvan {

void SpreidPosities(std::vector<TPosItem>& items, int passen, double bovengrens, double ondergrens,
                    double afstand) {
  std::stable_sort(items.begin(), items.end(),
                   [](const TPosItem& a, const TPosItem& b) { return a.Exact < b.Exact; });
  // Example: afstand 4 gives a step of 0.4; an item shown at 0.3 with ondergrens 0 cannot step to
  // −0.1, so it moves to 0.15.
  const double stap = afstand / 10;
  auto omlaag = [&](TPosItem& it) {
    if (it.Getoond - stap > ondergrens)
      it.Getoond -= stap;
    else
      it.Getoond = (it.Getoond + ondergrens) / 2;
  };
  auto omhoog = [&](TPosItem& it) {
    if (it.Getoond + stap < bovengrens)
      it.Getoond += stap;
    else
      it.Getoond = (it.Getoond + bovengrens) / 2;
  };
  const std::size_t n = items.size();
  for (int pas = 0; pas < passen; ++pas) {
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0 && items[i].Getoond - items[i - 1].Getoond < afstand) {
        omlaag(items[i - 1]);
        omhoog(items[i]);
      }
      if (i + 1 < n && items[i + 1].Getoond - items[i].Getoond < afstand) {
        omlaag(items[i]);
        omhoog(items[i + 1]);
      }
    }
  }
}

}  // namespace orvan
