#pragma once
// The rectangular charts: linear charts and the period charts with time along x. They add the
// chart the picture belongs to, the number of stacked graphs, and the text that the cursor line of
// their window shows for a position.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "graphics/AstroTekObjekt.h"

namespace orvan {

class TOrvanHoroskoop;

class TRechthoekTekObjekt : public TAstroTekObjekt {
 public:
  // The text shown by the cursor line at `fractie` (0..1) of the pixel width.
  virtual std::string TekstBijFractie(double fractie) const = 0;
  // The pixel rows (top, bottom) the cursor line crosses at the last drawing: the whole drawing
  // unless a chart has graphs of its own.
  virtual std::vector<std::pair<int, int>> KursorSpannen() const { return {{Boven, Onder}}; }

  TOrvanHoroskoop* Horoskoop = nullptr;   // the chart of the picture (not owned)
  std::uint8_t AantalGrafieken = 1;
};

}  // namespace orvan
