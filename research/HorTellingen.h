#pragma once
// The counters of one counting pass of the criterion filter over a table: positions in signs,
// positions in houses, aspects, the 30-degree distance classes ("planet houses") and the aspect
// totals. Object numbers are those of astro/AstroGlo.h: 1..13 the bodies and points, 14..25 the
// house cusps 1..12 (14 the Ascendant, 23 the MC). Every index is used as the number it names
// (index 0 stays unused), except the signs, which count 0..11 from Aries: [1][11] is the Sun in
// Pisces.
//
// The block is fixed in size (about 140 KB of 32-bit counters) so that a pass allocates nothing per
// record; a pass on several threads counts into one block per thread and adds them with Voeg.

#include <array>
#include <cstdint>
#include <type_traits>

namespace orvan {

// Aspect columns: 1..N the aspects of the aspect table in order (N <= 40), then the three sums.
inline constexpr int MaxAspektKolommen = 43;
inline constexpr int TelObjekten = 25;
inline constexpr int TelPlaneten = 13;

struct THorTellingen {
  std::int32_t Geteld = 0;
  // [object 1..25][sign 0..11]
  std::array<std::array<std::int32_t, 12>, TelObjekten + 1> Tekens{};
  // [object 1..13][house 1..12]
  std::array<std::array<std::int32_t, 13>, TelPlaneten + 1> Huizen{};
  // [object i 1..25][object j 1..25][column 1..43]
  std::array<std::array<std::array<std::int32_t, MaxAspektKolommen + 1>, TelObjekten + 1>,
             TelObjekten + 1> Aspekten{};
  // [object i 1..25][object j 1..25][30-degree class 1..12]
  std::array<std::array<std::array<std::int32_t, 13>, TelObjekten + 1>, TelObjekten + 1>
      Afstanden{};
  // [object 1..13][Gauquelin sector 1..36]
  std::array<std::array<std::int32_t, 37>, TelPlaneten + 1> Sektoren{};
  // [column 1..43], over all pairs
  std::array<std::int32_t, MaxAspektKolommen + 1> AspektTotalen{};

  // Every counter to zero.
  void Wis();
  // Adds the counters of another pass (of another thread over other records).
  void Voeg(const THorTellingen& ander);
};

}  // namespace orvan
