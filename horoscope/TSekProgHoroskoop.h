#pragma once
// The progressed and directed charts of a natal chart. Neither holds a moment of its own: the age
// is the time from the natal moment to the owner's transit (event) chart, and Bereken derives the
// chart from the natal chart at that age (BerekenProgressie).

#include "horoscope/TNietTransitToekomstHoroskoop.h"

namespace orvan {

// Secondary progression: the chart one day after birth for every year of age.
class TSekProgHoroskoop : public TNietTransitToekomstHoroskoop {
 public:
  explicit TSekProgHoroskoop(TOrvanHoroskoop& eigenaar);
  bool Bereken() override;
};

// Primary direction: the natal positions moved by the solar arc of the progressed day, by the
// direction system of the setting PrimDirSysteem ('L', 'R' or 'D').
class TPrimDirHoroskoop : public TNietTransitToekomstHoroskoop {
 public:
  explicit TPrimDirHoroskoop(TOrvanHoroskoop& eigenaar);
  bool Bereken() override;
};

// The age in years of the owner at its transit chart's moment: (UT of the transit chart - UT of
// the natal chart) / 365.25.
double LeeftijdBijMoment(const TOrvanHoroskoop& natal);

// Calculates the derived chart `x` of its owner at `leeftijd` years: a secondary progression
// (`sekundair`) or a primary direction. The owner must be calculated. The result is Berekend of x.
bool BerekenProgressie(TNietTransitToekomstHoroskoop& x, bool sekundair, double leeftijd);

}  // namespace orvan
