#pragma once
// The generated natal charts the database benchmarks share: random moments of the twentieth
// century (from 1 January 1900, 36,525 days) in Amsterdam, seeded.

#include <cstdint>

#include "database/RefGenerator.h"
#include "time_place/PltsTijdRec.h"

namespace orvan::bench {

inline PlaatsRec BenchPlaats() {
  PlaatsRec plaats;
  plaats.Naam = "Amsterdam (NL)";
  plaats.Breedte = 52.22f;
  plaats.Lengte = 4.53f;
  plaats.Zone = "MET";
  return plaats;
}

inline TGenOpties BenchGeboortes(int aantal, std::uint64_t zaad) {
  TGenOpties o;
  o.aantal = aantal;
  o.dagen = 36525;
  o.willekeurig = true;
  o.zaad = zaad;
  return o;
}

}  // namespace orvan::bench
