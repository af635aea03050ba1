#pragma once
// The graphic ephemeris: for the active period of a chart, one or two stacked graphs with a curve
// per transiting object (TraObj) of its ecliptic longitude, latitude, right ascension or
// declination, longitude and right ascension multiplied by the graph's harmonic; the natal
// positions as dotted reference lines (for the active natal chart), a light degree grid, the
// transit glyphs in the left margin and the natal glyphs in the right one. A crossing of a curve
// and a line is a transit.
//
// Vertical position of a value v (degrees) as a fraction of the graph height, 0 at the bottom:
// longitude and right ascension ((v × harmonic) mod 360) / 360, latitude (v + 20) / 40,
// declination (v + 30) / 60.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/PeriodeTekObjekt.h"

namespace orvan {

// The types of a graph.
enum TGrafType : std::uint8_t { GrafLengte = 0, GrafBreedte = 1, GrafRechteKlimming = 2, GrafDeklinatie = 3 };
inline constexpr int AantalGrafTypen = 4;
// The translation key of each type.
inline constexpr const char* GrafTypeSleutels[AantalGrafTypen] = {"EklLengte", "EklBreedte",
                                                                  "RechteKlimming", "Deklinatie"};

// The fraction 0..1 of a value of the type, with the harmonic for longitude and right ascension.
double GrafFractie(std::uint8_t type, int harmonische, double waarde);
// The range text of a graph's scale label: " (0..%5.1f °) " with 360 / harmonic, " (-20..20°) "
// for latitude, " (-30..30°) " for declination.
std::string GrafBereikTekst(std::uint8_t type, int harmonische);
// The degree grid of a graph: the values of its lines, degrees.
std::vector<int> GrafRasterWaarden(std::uint8_t type, int harmonische);

class TGrEfTekObjekt : public TPeriodeTekObjekt {
 public:
  TGrEfTekObjekt();

  // The page into (x, y, breedte, hoogte). Nothing but the background without a calculated chart
  // with a period of at least one day. The chart's transit chart is lent the period data while
  // the curves are sampled and gets its own data back.
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
             std::int32_t hoogte) override;

  std::array<bool, 26> Referentie{};   // objects 1..25 drawn as natal reference lines
  bool IsNatal = false;                // the chart is the active natal chart
  std::array<std::uint8_t, 3> Harmonische{0, 4, 6};   // [1], [2]
  std::array<std::uint8_t, 3> Type{0, GrafLengte, GrafLengte};

  // What the last drawing did (for the window and for tests).
  int AantalMonsters = 0;                        // N: the curves have N + 1 samples
  std::array<std::string, 3> SchaalTekst;        // the scale label of each graph
  std::array<int, 3> Omslagen{};                 // curve jumps through 0°/360° per graph
  std::array<int, 3> RasterLijnen{};             // degree grid lines per graph
  std::array<int, 3> ReferentieLijnen{};         // natal reference lines per graph
  std::array<int, 3> Krommen{};                  // transit curves per graph

 private:
  struct TMonster {
    float waarde[AantalGrafTypen];
  };
  void TekenGrafiek(QPainter& p, int g, int th, int x0, int hoogte,
                    const std::array<std::vector<TMonster>, 14>& monsters);
};

// The graphic ephemeris object of the commands, created once.
TGrEfTekObjekt& GrEfTekObjekt();

}  // namespace orvan
