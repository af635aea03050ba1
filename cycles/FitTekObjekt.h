#pragma once
// The pictures of a fit: the data points (with their sigma bars or marked), the smoothed values,
// the bin means and the model curve of a harmonic fitter over the plot area, with the title line
// "n=..., sqrt(S)/n=..., #it.=..."; for an astrological cycle also the table of the harmonics in
// use and the twelve sign glyphs under the longitude axis.

#include <cstdint>
#include <string>

#include "graphics/TekenObjekt.h"

namespace orvan {

class TFitter;
class TSinusHarmFitter;

// Line i (1..24) of the harmonic table: "%2d ", then "x " (amplitude 2i active), ". " (not active
// but not 0) or two blanks, then "x", "." or a blank for the phase 2i + 1 likewise.
std::string HarmTabelRegel(const TFitter& f, int i);

class TFitTekObjekt : public TTekenObjekt {
 public:
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
             std::int32_t hoogte) override;

  TSinusHarmFitter* Fitter = nullptr;   // the fit shown; not owned
  std::uint8_t FoutBalken = 1;          // every point with its sigma bar; 0: marked
  std::uint8_t VerbondenBakken = 0;     // bin means joined through the bin centres; 0: steps

 protected:
  // The model value at x, false when it is no finite number.
  bool ModelWaarde(double x, double& y) const;
};

class TAstroFitTekObjekt : public TFitTekObjekt {
 public:
  TAstroFitTekObjekt() {
    XDelingen = 12;
    YDelingen = 8;
  }
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
             std::int32_t hoogte) override;

  std::uint8_t GeenTekens = 1;   // no sign glyphs under the x axis
};

}  // namespace orvan
