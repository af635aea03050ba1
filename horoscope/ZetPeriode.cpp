/*
 * Stores the active period of a chart from a start date and a length in days: its data are the
 * start date at midnight in the Gregorian calendar with no time difference, at the chart's own
 * place, with its day number.
 */
#include "horoscope/ZetPeriode.h"

#include "horoscope/TOrvanHoroskoop.h"

namespace orvan {

void ZetPeriode(TOrvanHoroskoop& horoskoop, const TDatumRec& start, std::int32_t dagen) {
  // The old period is compared before PeriodeData is replaced below; the same start date and
  // length keep the lists already scanned.
  const TDatumRec& oud = horoskoop.PeriodeData.Datum;
  if (oud.Dag != start.Dag || oud.Maand != start.Maand || oud.Jaar != start.Jaar ||
      horoskoop.PeriodeLengte != dagen)
    horoskoop.WisLijsten();
  THorData periode;
  periode.Datum = start;
  periode.Tijd = {0, 0, 0};
  periode.Verschil = {0, 0, 0};
  periode.Precisie = {0, 0, 0};
  periode.ClockTime = false;
  periode.GregKal = true;
  periode.Plaats = horoskoop.Data.Plaats;
  horoskoop.PeriodeData = std::move(periode);
  horoskoop.PeriodeStart = JulDag50(start.Maand, start.Dag, start.Jaar, true, 0.0);
  horoskoop.PeriodeLengte = dagen;
  horoskoop.PeriodeGezet = true;
}

}  // namespace orvan
