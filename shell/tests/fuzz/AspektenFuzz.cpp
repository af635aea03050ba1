// The aspect table: the shipped "aspekten.db" with hostile rows, or any bytes as the file; read in
// every language as at start-up and after a language change.

#include "shell/Aspekten.h"
#include "shell/LangUtils.h"
#include "shell/tests/fuzz/FuzzSteun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string& map = fuzz::ProgrammaMap();
  static const bool taal = StartTaalTabel();
  (void)taal;
  fuzz::TInvoer invoer(data, size);
  const std::string pad = map + "aspekten.db";
  if (invoer.Byte() % 8 == 0) {
    fuzz::SchrijfBestand(pad, invoer.Rest());
  } else {
    fuzz::KopieerGeleverd("aspekten.db", pad);
    fuzz::WijzigTabel(pad, invoer);
  }
  for (int t = 1; t <= 4; ++t) {
    KiesTaal(t);
    LeesAspekten();
  }
  WisAspekten();
  return 0;
}
