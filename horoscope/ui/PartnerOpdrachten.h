#pragma once
// The commands of the partner row of the navigation page on the active natal chart (partner A) and
// the active partner chart (partner B): the synastry aspects, and the positions and the wheel of
// their composite, which is recalculated first every time because either partner may have changed.

#include <cstdint>

namespace orvan {

// Help context of the synastry aspects window.
inline constexpr std::int32_t HelpSynastrie = 3310;
// Help context of the composite's positions and wheel windows.
inline constexpr std::int32_t HelpKomposiet = 2510;

// The natal chart and the partner chart are loaded and calculated (each calculated only when it
// is not yet); false when one is missing or fails.
bool PartnersBerekend();

// Each is false when a partner is missing or cannot be calculated, or the output is not shown.
// The synastry aspects of the natal chart against the partner chart.
bool SynAspOpdracht();
// The positions report of the composite.
bool KompPosOpdracht();
// The natal wheel of the composite, titled "A + B (Composite)".
bool KompTekOpdracht();

}  // namespace orvan
