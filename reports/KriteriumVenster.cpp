/*
 * Tests a condition line across a chart's birth-time window, stopping at the first outcome that is
 * not Waar and keeping that outcome.
 */
#include "reports/KriteriumVenster.h"

#include <vector>

#include "horoscope/THoroskoop.h"
#include "horoscope/TijdGevoeligheid.h"

namespace orvan {

TKriteriumUitkomst ToetsKriteriumOverVenster(const std::string& regel, THoroskoop& kaart,
                                             THoroskoop* referentie) {
  TKriteriumUitkomst uitkomst = TKriteriumUitkomst::Waar;
  auto toets = [&](THoroskoop& h) {
    uitkomst = ToetsKriterium(regel, h, referentie);
    return uitkomst == TKriteriumUitkomst::Waar;
  };
  std::vector<TTijdFactor> factoren = AlleTijdFactoren();
  TTijdVenster venster;
  // On Gestopt, uitkomst already holds the failing outcome. On Fout the chart is tested at its own
  // moment only, and it is Waar if the chart cannot even be calculated there.
  switch (VolgVenster(kaart, PrecisieDagen(kaart), factoren, venster, toets)) {
    case TVensterUitkomst::Gestopt: return uitkomst;
    case TVensterUitkomst::Fout:
      return kaart.Bereken() ? ToetsKriterium(regel, kaart, referentie) : TKriteriumUitkomst::Waar;
    case TVensterUitkomst::Klaar: break;
  }
  // A window of zero width has no further moments to check.
  if (venster.Begin == venster.Eind) return uitkomst;
  for (const double t : KontroleMomenten(venster, factoren)) {
    // Moments at which the chart cannot be calculated are skipped rather than counted as failures.
    if (!kaart.BerekenMoment(t)) continue;
    if (!toets(kaart)) break;
  }
  kaart.Bereken();
  return uitkomst;
}

}  // namespace orvan
