// The import of a place text file of any content into a small place list (the first places of the
// shipped list).

#include <fstream>
#include <iterator>

#include "shell/tests/fuzz/FuzzSteun.h"
#include "time_place/PlaatsImport.h"
#include "time_place/PltsLstMenger.h"
#include "time_place/PltsTijdRec.h"

namespace {

class TStilleMonitor : public orvan::TImportMonitor {
 public:
  void Begin(const std::string&) override {}
  void Regel(const std::string&) override {}
  void Einde(const std::string&) override {}
};

// The first 40 places of the shipped list.
const std::string& KleineLijst() {
  static const std::string lijst = [] {
    std::ifstream in(std::string(ORVAN_BUILD_DATA_DIR) + "/" + orvan::PlaatsBestandNaam,
                     std::ios::binary);
    std::string bytes(40 * orvan::PlaatsRecGrootte, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
  }();
  return lijst;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string map = fuzz::LegeMap("import");
  fuzz::SchrijfBestand(map + PlaatsBestandNaam, KleineLijst());
  fuzz::SchrijfBestand(map + "plaatsen.txt",
                       std::string_view(reinterpret_cast<const char*>(data), size));
  TStilleMonitor monitor;
  (void)LeesPlaatsenTekst(map + "plaatsen.txt", monitor, map);
  return 0;
}
