#pragma once
// The commands of the period charts on the active charts (horoscope/AktieveHoroskopen.h) that the
// navigation page starts.

#include <cstdint>

namespace orvan {

// Help context of the transit concentration chart.
inline constexpr std::int32_t HelpTraKoncTekening = 3250;

// The graphic ephemeris of the active natal chart over its period (`mundaan` false), or of the
// mundane chart over the mundane period: the options dialog, then the window. False without a
// period, when the chart cannot be calculated, or on Cancel.
bool GrafEfemOpdracht(bool mundaan);

// The linear representation of kind 0 (natal), 1 (event) or 2 (relationship: the natal chart as
// partner A against the partner chart as B): the options dialog, then the window. False when the
// charts of the kind are missing or cannot be calculated, or on Cancel.
bool LinOpdracht(int soort);

// The transit concentration chart of the active natal chart over its period: a pattern file is
// chosen (list-only) from the folder of the pattern path the natal chart keeps, which remembers the
// choice; then the window. False without a period, on Cancel, or when the pattern cannot be read
// or has no weight (after a message).
bool TraKoncOpdracht();

}  // namespace orvan
