#pragma once
// The birth-time sensitivity report of a chart: over the window birth time ± precision, whether the
// Moon's sign, the house of every body, the signs of the Ascendant and the MC, and every aspect of
// the Moon, the Ascendant and the MC hold; where one does not, the clock times at which it changes,
// to the second (horoscope/TijdGevoeligheid.h), in the current language.

namespace orvan {

class THoroskoop;
class TRTFUitBestand;

// Writes the report of the chart (its data; the chart itself is not changed) into the open
// report; the caller opened the report and closes it. False (after a line saying so in the
// report) when the chart cannot be calculated over its window.
bool TijdGevoeligheidRapport(const THoroskoop& horoskoop, TRTFUitBestand& rapport);

}  // namespace orvan
