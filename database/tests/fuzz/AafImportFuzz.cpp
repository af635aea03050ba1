// An AAF file of any content: checked, and imported into an empty database record by record or as
// one transaction.

#include "database/tests/fuzz/DatabankFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string map = fuzz::LegeDatabank("import.hor");
  fuzz::TInvoer invoer(data, size);
  const std::uint8_t keuze = invoer.Byte();
  fuzz::SchrijfBestand(map + "in.aaf", invoer.Rest());
  TQ4DataModule dm;
  if (!dm.OpenDatabank(map)) return 0;
  fuzz::TStilleLog log;
  const TAafWijze wijze = keuze % 3 == 0 ? TAafWijze::PerRecord
                          : keuze % 3 == 1 ? TAafWijze::HeelBestand : TAafWijze::Proef;
  (void)ImporteerAaf(dm, map + "in.aaf", log, wijze);
  (void)ToetsAaf(dm.GebTabel, dm.MomentTabel, map + "in.aaf");
  return 0;
}
