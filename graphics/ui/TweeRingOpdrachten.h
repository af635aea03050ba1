#pragma once
// The two-ring wheel commands of the navigation page on the active charts: the transit wheel in the
// moving-chart window, the progression and direction wheels of the event, and the partner and
// double wheels of the natal chart and the partner chart.

#include <cstdint>

namespace orvan {

// Help context of the moment wheels and the moving-chart window.
inline constexpr std::int32_t HelpMomentTekening = 3177;
// Help context of the partner wheel and the double wheel.
inline constexpr std::int32_t HelpPartnerTekening = 3330;

// Each is false without the charts it needs, when a chart cannot be calculated or the harmonic
// dialog is cancelled.
// The transit wheel of the event in the moving-chart window; the event's own moment is restored
// when the window closes.
bool TraTekOpdracht();
// The progression or direction wheel of the event ('S' or 'P').
bool MomentTekOpdracht(char soort);
// The natal chart inside and the partner's ring around it.
bool PartnerTekOpdracht();
// The natal chart and the partner chart as two wheels side by side.
bool TweeGebTekOpdracht();

}  // namespace orvan
