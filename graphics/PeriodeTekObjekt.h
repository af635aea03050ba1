#pragma once
// A period chart: time along x, from the period start (XMin, a JD50 in universal time) over a
// number of days (XMax = start + days), between left and right margins of width / 30. Each of its
// one or two graphs has a frame with six date labels, four vertical grid lines and, when the days
// are few enough, a tick for every day.

#include <array>
#include <cstdint>
#include <string>

#include "graphics/RechthoekTekObjekt.h"

namespace orvan {

class TPeriodeTekObjekt : public TRechthoekTekObjekt {
 public:
  // The date (numeric, in the date entry mode of the settings, without leading blanks) of the
  // moment XMin + fractie × XBereik.
  std::string TekstBijFractie(double fractie) const override;
  // The graphs: from the top to the bottom of each.
  std::vector<std::pair<int, int>> KursorSpannen() const override;

  // XMin := start (JD50, UT), XMax := start + dagen.
  void ZetPeriode(std::int32_t dagen, double start);
  // Marge := breedte div 30; Links := x + Marge; Rechts := x + breedte − Marge.
  void ZetBreedte(std::int32_t x, std::int32_t breedte);
  // The frame and time axis of graph 1 or 2 (GrafBoven/GrafOnder of that graph).
  void TekenAs(QPainter& p, int grafiek);

  std::int32_t Marge = 0;
  std::array<std::int32_t, 3> GrafBoven{};   // [1], [2]: top pixel of the graph
  std::array<std::int32_t, 3> GrafOnder{};   // bottom pixel
  // What TekenAs drew last (for tests): the day ticks under each graph.
  std::array<int, 3> DagStreepjes{};
};

}  // namespace orvan
