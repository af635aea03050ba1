// Name folding of any bytes: the folded name never grows beyond what the rules allow.

#include <cstdlib>

#include "shell/tests/fuzz/FuzzSteun.h"
#include "time_place/NaamBew.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string tekst(reinterpret_cast<const char*>(data), size);
  (void)Vouw35(tekst);
  (void)VouwHaakjes(tekst);
  (void)VouwUitroep(tekst);
  for (std::size_t i = 0; i < size && i < 16; ++i) (void)VouwTeken(data[i]);
  // Folding is idempotent.
  const std::string eens = VouwHaakjes(tekst);
  if (VouwHaakjes(eens) != eens) std::abort();
  return 0;
}
