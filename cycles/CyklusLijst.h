#pragma once
// The candidate cycles of an astrological model: the angles a property can be studied against.
// A natal or transit model may use the ecliptic longitude of each of the objects 1..25 (the
// fourteen bodies less the Lentepunt, and the twelve house cusps), and the angle between two of
// them; a relationship model has no cycles to offer.

#include <vector>

#include "cycles/AstroModel.h"

namespace orvan {

// The objects a cycle may use: 1..13 the bodies, 14..25 the house cusps.
inline constexpr int CyklusObjecten = 25;
// The most entries a list can have (25 singles and 625 ordered pairs).
inline constexpr int MaxCykli = 650;

// The name of object 1..25 as the cycle list shows it, without the padding of ObjektNaam.
std::string CyklusObjektNaam(int object);

// The cycles of model kind `soort` (ModelGeboorte, ModelTransit, ModelRelatie), in list order:
//  - kinds 0 and 1: the single objects 1..25, named object name + " (" + translated "EklLengte"
//    + ")"; then for primary j = 1..25 and secondary i = 1..25:
//      kind 0 every pair with i < j, except two house cusps, named "A - B";
//      kind 1 every pair whose primary is not a house cusp, named "transit A - B";
//  - kind 2 (and any other kind): none.
// No entry is checked.
std::vector<CyklusDef> BouwCyklusLijst(int soort);

}  // namespace orvan
