#pragma once
// The picture commands of the navigation page on the active charts that draw one wheel: the natal
// wheel, the event's wheel, the composite's wheel and the circular graphic ephemeris.

#include <cstdint>
#include <functional>
#include <string>

namespace orvan {

class TCirkelTekObjekt;

// Help context of the natal wheel window.
inline constexpr std::int32_t HelpGebTekening = 3060;
// Help context of the circular graphic ephemeris.
inline constexpr std::int32_t HelpCirkelGrafEf = 3238;

// A wheel command: `zetHoroskopen` gives the drawing object its chart(s), the title is set, the
// harmonic is asked (Cancel ends the command: false) and the object is shown modally in a graphic
// output window at `helpKontekst`.
bool TekeningOpdracht(TCirkelTekObjekt& tekening, const std::function<void()>& zetHoroskopen,
                      const std::string& titel, std::int32_t helpKontekst);

// The natal wheel of the active natal chart, calculated first when it is not.
bool GebTekOpdracht();
// The wheel of the natal chart's event as a chart of its own (its transit chart).
bool TraApartTekOpdracht();

// The circular graphic ephemeris of the active natal chart over its period, after the options
// dialog of the transiting objects; false without a period, on Cancel, or when the chart cannot be
// calculated.
bool CirkGrafEfOpdracht();

// The natal wheel of the composite of the natal chart and the partner chart, titled
// "A + B (Composite)"; false when a partner is missing or cannot be calculated.
bool KompTekOpdracht();

}  // namespace orvan
