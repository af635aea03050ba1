#pragma once
// Spreading of glyph positions so that neighbouring glyphs do not overlap, for the pictures that
// draw many objects along one axis (linear charts, two-ring wheels, the graphic ephemeris). The
// caller draws each glyph at its shown position and any tick or line at its exact position.

#include <cstdint>
#include <vector>

namespace orvan {

struct TPosItem {
  double Exact = 0;   // the exact position (degrees on a wheel or a strip, or a fraction of a graph)
  double Getoond = 0; // the shown position; equal to the exact one when the item is made
  std::int32_t Object = 0;

  TPosItem() = default;
  TPosItem(double exact, std::int32_t object) : Exact(exact), Getoond(exact), Object(object) {}
};

// Sorts the items by exact position and then, `passen` times, moves every neighbouring pair that
// lies closer than `afstand` apart by afstand / 10 each (the lower one down, the upper one up),
// testing every pair twice per pass. A step that would reach a bound halves the distance to it
// instead, so no item passes a bound. Nothing wraps around: at bounds 0 and 360, items at 359 and
// 1 are not neighbours.
void SpreidPosities(std::vector<TPosItem>& items, int passen, double bovengrens, double ondergrens,
                    double afstand);

}  // namespace orvan
