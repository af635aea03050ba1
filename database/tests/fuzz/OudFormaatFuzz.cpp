// A horoscope file of the previous generation of any content, with a property-definition file and a
// value file of any content (the input split at its first two "|||" marks): checked, and imported
// into an empty database.

#include "database/tests/fuzz/DatabankFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string map = fuzz::LegeDatabank("import.hor");
  const std::string invoer(reinterpret_cast<const char*>(data), size);
  const auto a = invoer.find("|||");
  const auto b = a == std::string::npos ? a : invoer.find("|||", a + 3);
  fuzz::SchrijfBestand(map + "oud.hor", invoer.substr(0, a));
  if (a != std::string::npos) fuzz::SchrijfBestand(map + "oud.hos", invoer.substr(a + 3, b - a - 3));
  if (b != std::string::npos) fuzz::SchrijfBestand(map + "EIG.var", invoer.substr(b + 3));
  if (size >= 6) (void)LeesReal6(data);
  TQ4DataModule dm;
  if (!dm.OpenDatabank(map)) return 0;
  fuzz::TStilleLog log;
  (void)ImporteerOudFormaat(dm, map + "oud.hor", log, true);
  (void)ImporteerOudFormaat(dm, map + "oud.hor", log, false);
  return 0;
}
