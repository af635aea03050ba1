/*
 * Puts the period data into the transit chart in the constructor, and in the destructor gives back
 * the chart's own data, kept in the meantime in ReserveTransitData.
 */
#include "horoscope/PeriodeLening.h"

#include "horoscope/TOrvanHoroskoop.h"

namespace orvan {

TPeriodeLening::TPeriodeLening(TOrvanHoroskoop& n)
    : n_(n),
      transitBerekend_(n.Transit().Berekend),
      sekProgBerekend_(n.SekProg().Berekend),
      primDirBerekend_(n.PrimDir().Berekend) {
  n.ReserveTransitData = n.Transit().Data;
  n.Transit().Data = n.PeriodeData;
}

TPeriodeLening::~TPeriodeLening() {
  TTransitHoroskoop& t = n_.Transit();
  t.Data = n_.ReserveTransitData;
  t.Berekend = transitBerekend_ && t.Bereken();
  // The progression and direction charts are calculated again only when they were calculated
  // before and the transit chart calculated again successfully.
  n_.SekProg().Berekend = sekProgBerekend_ && t.Berekend && n_.SekProg().Bereken();
  n_.PrimDir().Berekend = primDirBerekend_ && t.Berekend && n_.PrimDir().Bereken();
}

}  // namespace orvan
