#pragma once
// The transit concentration chart: over the active period of a natal chart, one bar per pixel
// column stacking the concentration of the pattern (horoscope/Q4TraKoncDef.h) per aspect, bottom to
// top in the order of the aspect table, each in its aspect colour. The full height stands for the
// display percentage of the pattern's reference maximum.

#include <cstdint>
#include <string>

#include "graphics/PeriodeTekObjekt.h"
#include "horoscope/TraKoncPatroon.h"

namespace orvan {

class TTraKoncTekObjekt : public TPeriodeTekObjekt {
 public:
  // The page into (x, y, breedte, hoogte): the pattern file is read; nothing but the background
  // when it cannot be read, when every weight is 0, or without a calculated chart and a period.
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
             std::int32_t hoogte) override;

  std::string PatroonPad;   // the pattern file, read at every drawing

  // What the last drawing found (for the window and for tests).
  TTraKoncPatroon Patroon;
  std::string Fout;           // why the pattern could not be read
  double Maximum = 0;         // the reference maximum
  int Procent = 0;            // the display percentage
  int Kolommen = 0;           // bar columns sampled
  double HoogsteWaarde = 0;   // the largest total concentration sampled
};

// The transit concentration chart object of the commands, created once.
TTraKoncTekObjekt& TraKoncTekObjekt();

}  // namespace orvan
