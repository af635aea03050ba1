// A zone table file of any content, looked up at any local date and clock time, with its
// description line; and any zone name checked and found as a file.

#include "shell/tests/fuzz/FuzzSteun.h"
#include "time_place/JulDayF.h"
#include "time_place/TijdzoneMap.h"
#include "time_place/UurVerschil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string& map = fuzz::ProgrammaMap(false);
  fuzz::TInvoer invoer(data, size);
  const std::string naam = invoer.Regel();
  TDatumRec datum;
  datum.Dag = static_cast<std::int16_t>(invoer.Getal32());
  datum.Maand = static_cast<std::int16_t>(invoer.Getal32());
  datum.Jaar = static_cast<std::int16_t>(invoer.Getal32());
  TTijdRec tijd;
  tijd.Uren = static_cast<std::int16_t>(invoer.Getal32());
  tijd.Minuten = static_cast<std::int16_t>(invoer.Getal32());
  fuzz::SchrijfBestand(map + "FUZZ.uur", invoer.Rest());
  (void)ZoekVerschilIn(map, "FUZZ", datum, tijd);
  (void)ZoneBeschrijving(map, "FUZZ");
  if (IsGeldigeZoneNaam(naam)) {
    (void)ZoneBestand(map, naam, ".uur");
    (void)ZoekVerschilIn(map, naam, datum, tijd);
  }
  return 0;
}
