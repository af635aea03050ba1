#pragma once
// The circular graphic ephemeris: the natal wheel at three quarters of the page's half height,
// with an outer circle around it; every transiting object (TraObj) traces a spiral from the
// wheel's rim at the start of the active period out to the outer circle at its end, its glyph at
// the end longitude, and a legend of the start and end positions at the left.

#include <array>
#include <cstdint>

#include "graphics/GebTekObjekt.h"

namespace orvan {

class TOrvanHoroskoop;

class TCirkelGrafEf : public TGebTekObjekt {
 public:
  // The page into (x, y, breedte, hoogte). Nothing but the background without a calculated
  // natal chart with a period; the chart's transit chart is lent the period data meanwhile.
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
             std::int32_t hoogte) override;

  TOrvanHoroskoop* Natal = nullptr;   // the chart with its period (not owned)

  // What the last drawing did (for tests): samples per spiral and the start and end longitudes.
  int AantalMonsters = 0;
  std::array<double, 14> BeginLengte{};
  std::array<double, 14> EindLengte{};
  std::array<bool, 14> Getekend{};
};

// The circular graphic ephemeris object of the commands, created once.
TCirkelGrafEf& CirkelGrafEf();

}  // namespace orvan
