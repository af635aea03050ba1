// Dates, clock times, differences, angles and coordinates as typed, and day numbers of any value
// (NaN, infinities, 1e300) turned into dates, times and texts.

#include "shell/tests/fuzz/FuzzSteun.h"
#include "time_place/JulDayF.h"
#include "time_place/KonvUtil.h"
#include "time_place/PltsTijdRec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  fuzz::TInvoer invoer(data, size);
  const double jd = invoer.Reeel();
  const std::uint8_t keuze = invoer.Byte();
  const std::string tekst = invoer.Rest();

  TDatumRec datum;
  for (int mode = 0; mode <= 2; ++mode)
    if (LeesDatum(tekst, mode, datum)) {
      // (29 February is accepted in every fourth year, so a Gregorian date need not come back.)
      const double jd50 = JulDag50(datum.Maand, datum.Dag, datum.Jaar, keuze & 1, 12.0);
      (void)DatumUitJD50(keuze & 1, jd50);
      (void)DatumTekst(1 + keuze % 4, datum, mode);
    }
  TTijdRec tijd;
  for (int soort : {SoortKloktijd, SoortTijdverschil, SoortHoek})
    if (LeesTijd(tekst, soort, tijd)) (void)TijdTekst(tijd);
  float geo = 0;
  for (int soort : {SoortBreedte, SoortLengte})
    if (LeesGeo(tekst, soort, geo)) (void)GeoKort(geo, soort == SoortBreedte);

  // Any day number: the calendar routines saturate instead of overflowing.
  (void)DatumUitJD50(keuze & 2, jd);
  (void)JD50InDatumTijd(keuze & 2, jd);
  (void)DeltaT(jd);
  (void)JD50Tekst(1 + keuze % 4, keuze % 3, jd);
  (void)JD50DatumTijdTekst(1 + keuze % 4, keuze % 3, jd);
  (void)DatumKort10(keuze % 3, jd);
  (void)UrenInTijd(jd);
  (void)GraadMinTekst(jd);
  (void)GeoTekst(jd, jd);
  (void)DmInGraden(jd);
  (void)GradenInDm(jd);
  return 0;
}
