// A date+value file of any content: checked, and imported into an empty database as natal records or
// as events of a natal record stored first.

#include "database/Q4HorDBLink.h"
#include "database/tests/fuzz/DatabankFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string map = fuzz::LegeDatabank("import.hor");
  fuzz::TInvoer invoer(data, size);
  const bool alsMomenten = invoer.Byte() % 2 == 1;
  fuzz::SchrijfBestand(map + "values.txt", invoer.Rest());
  TQ4DataModule dm;
  if (!dm.OpenDatabank(map)) return 0;
  std::int32_t doel = WaardenAlsGeboortes;
  if (alsMomenten) {
    THorData d;
    d.Name = "Natal";
    d.Datum = {1, 1, 2000};
    d.Verschil = {0, 0, 0};
    if (!BewaarHorRecord(dm.GebTabel, d, GeenNatalNummer, doel)) return 0;
  }
  fuzz::TStilleLog log;
  (void)ImporteerWaarden(dm, map + "values.txt", doel, log, true);
  (void)ImporteerWaarden(dm, map + "values.txt", doel, log, false);
  return 0;
}
