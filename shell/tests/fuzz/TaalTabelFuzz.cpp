// The language table: "strings.db" and "LangID" as shipped with hostile rows, or any bytes as one
// of the files; started, every language chosen and texts looked up.

#include <filesystem>

#include "shell/LangUtils.h"
#include "shell/tests/fuzz/FuzzSteun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string& map = fuzz::ProgrammaMap(false);
  static const bool gekopieerd = (fuzz::KopieerGeleverd("strings.db", map + "strings.geleverd"), true);
  (void)gekopieerd;
  fuzz::TInvoer invoer(data, size);
  SluitTaalTabel();
  const std::uint8_t soort = invoer.Byte();
  const std::string strings = map + "strings.db", langId = map + "LangID";
  std::error_code ec;
  std::filesystem::copy_file(map + "strings.geleverd", strings,
                             std::filesystem::copy_options::overwrite_existing, ec);
  fuzz::KopieerGeleverd("LangID", langId);
  switch (soort % 4) {
    case 0: fuzz::SchrijfBestand(strings, invoer.Rest()); break;
    case 1: fuzz::SchrijfBestand(langId, invoer.Rest()); break;
    case 2: fuzz::WijzigTabel(langId, invoer); break;
    default: fuzz::WijzigTabel(strings, invoer); break;
  }
  if (StartTaalTabel()) {
    for (int t = 0; t <= 5; ++t) {
      KiesTaal(t);
      (void)TaalNaam(t);
      (void)Vertaal("Opgelet");
      (void)Vertaal(invoer.Regel());
    }
  }
  SluitTaalTabel();
  return 0;
}
