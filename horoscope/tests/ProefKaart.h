#pragma once
// The birth data of the fixed chart of the report and picture tests: Zürich, 12 March 1990, 14:35
// clock time one hour east of Greenwich, exact.

#include <string>

#include "horoscope/THorData.h"

namespace orvan::test {

inline void ZetProefKaart(THorData& d, const std::string& naam = "Anna") {
  d.Name = naam;
  d.Datum = {12, 3, 1990};
  d.Tijd = {14, 35, 0};
  d.Verschil = {1, 0, 0};
  d.Precisie = {0, 0, 0};
  d.Plaats.Naam = "Z\xC3\xBCrich";
  d.Plaats.Breedte = 47.22f;
  d.Plaats.Lengte = 8.33f;
}

}  // namespace orvan::test
