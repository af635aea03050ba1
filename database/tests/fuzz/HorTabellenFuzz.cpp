// The horoscope tables "natal.db", "event.db" and "relat.db" of a database folder: an empty database
// with rows of any values inserted, updated and deleted (or any bytes as one file), opened as the
// program opens a database, every natal and event record read as chart data, the relationship list
// read, and a record deleted with its events and relationships.

#include "database/HorTabellen.h"
#include "database/Q4DataModuleUnit.h"
#include "database/Q4HorDBLink.h"
#include "database/RelatieLijst.h"
#include "database/tests/fuzz/DatabankFuzz.h"
#include "horoscope/THorData.h"

namespace {

void LeesAlles(orvan::TPelqTabel& t) {
  for (int p = 0; p < t.AantalRecords(); ++p) {
    for (int v = 0; v < t.AantalVelden(); ++v) (void)t.WaardeOp(p, v).AlsTekst();
    t.GaNaar(p);
    orvan::THorData data;
    std::int32_t nummer = 0, natal = -1;
    (void)orvan::LeesHorRecord(t, data, nummer, natal);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string map = fuzz::LegeDatabank("fuzz.hor");
  fuzz::TInvoer invoer(data, size);
  const std::uint8_t keuze = invoer.Byte();
  static const char* const namen[] = {"natal.db", "event.db", "relat.db"};
  for (int stap = 0; stap < 3 && !invoer.Leeg(); ++stap) {
    const std::uint8_t wat = invoer.Byte();
    const std::string pad = map + namen[wat % 3];
    if (wat >= 0xF0)
      fuzz::SchrijfBestand(pad, invoer.Deel(invoer.Getal32() % 4096));
    else
      fuzz::WijzigTabel(pad, invoer);
  }
  TQ4DataModule dm;
  if (dm.OpenDatabank(map)) {
    LeesAlles(dm.GebTabel);
    LeesAlles(dm.MomentTabel);
    LeesAlles(dm.RelatTabel);
    TRelatieLijst relaties;
    std::string fout;
    if (relaties.Lees(map, fout))
      for (int r = 0; r < relaties.AantalRijen(); ++r)
        for (int k = 0; k < relaties.AantalKolommen(); ++k) (void)relaties.Waarde(r, k).AlsTekst();
    if (keuze & 1) (void)dm.VerwijderHoroskoop(static_cast<std::int64_t>(keuze >> 1));
  }
  return 0;
}
