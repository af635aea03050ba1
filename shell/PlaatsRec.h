#pragma once
// A place as the place list, the settings and the horoscope tables hold it. Coordinates are
// degrees.minutes (52.22 is 52 deg 22'), north and east positive; its file record, with the
// readers and writers, is in time_place/PltsTijdRec.h.

#include <cstdint>
#include <string>

namespace orvan {

struct PlaatsRec {
  std::string Naam;      // at most 35 characters
  float Breedte = 0;
  float Lengte = 0;
  std::string Zone;      // at most 8 characters
  std::uint8_t Gewist = 0;
};

}  // namespace orvan
