#pragma once
// The text commands of the partner row of the navigation page on the active natal chart (partner
// A) and the active partner chart (partner B): the synastry aspects and the positions of their
// composite, which is recalculated first every time because either partner may have changed.

#include <cstdint>

namespace orvan {

// Help context of the synastry aspects window.
inline constexpr std::int32_t HelpSynastrie = 3310;
// Help context of the composite's positions and wheel windows.
inline constexpr std::int32_t HelpKomposiet = 2510;

// Each is false when a partner is missing or cannot be calculated, or the output is not shown.
// The synastry aspects of the natal chart against the partner chart.
bool SynAspOpdracht();
// The positions report of the composite.
bool KompPosOpdracht();

}  // namespace orvan
