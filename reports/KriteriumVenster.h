#pragma once
// A criterion over the birth-time window of a chart: it holds when it holds at every moment the
// chart can take within moment ± precision. It is tested at every sample of the window (its start
// and end among them), at every moment at which a sign, a house or an aspect of the chart changes,
// and between two changes closer than a sample step (horoscope/TijdGevoeligheid.h).

#include <string>

#include "reports/VoorwaardeKriterium.h"

namespace orvan {

class THoroskoop;

// ToetsKriterium (regel, kaart, referentie) over the window of `kaart` (its data and their
// precision); `referentie` stays where it is. Waar when every test gives Waar, Fout when one gives
// Fout, else Onwaar. A chart that cannot be calculated over its window is tested at its own moment
// only. Afterwards `kaart` is calculated again at its own moment.
TKriteriumUitkomst ToetsKriteriumOverVenster(const std::string& regel, THoroskoop& kaart,
                                             THoroskoop* referentie = nullptr);

}  // namespace orvan
