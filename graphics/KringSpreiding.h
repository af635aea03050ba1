#pragma once
// Spreading of glyphs along a ring: crowded glyphs move apart sideways, in the order of their
// longitudes, instead of being pushed towards the centre. Unlike SpreidPosities the ring has no
// ends: items at 359° and 1° are neighbours and may move across 0°.

#include <vector>

#include "graphics/AntiOverlap.h"

namespace orvan {

// Sorts the items by exact longitude (degrees, 0 <= x < 360) and sets their shown longitudes so
// that neighbours, also across 0°, stand at least `afstand` degrees apart, keeping their order.
// Each run of crowded items is centred on the mean of its exact longitudes, so a lone item stays
// where it is. When the ring cannot hold all items `afstand` apart, they are spread evenly.
void SpreidOpKring(std::vector<TPosItem>& items, double afstand);

}  // namespace orvan
