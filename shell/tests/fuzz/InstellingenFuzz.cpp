// "orvan.ini" as any text: parsed, read into the settings record as at start-up, and written back as
// the settings text, which must parse to the same keys again.

#include <cstdlib>

#include "shell/IniBestand.h"
#include "shell/Instellingen.h"
#include "shell/Q4Instel.h"
#include "shell/tests/fuzz/FuzzSteun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string& map = fuzz::ProgrammaMap();
  const std::string tekst(reinterpret_cast<const char*>(data), size);
  const TIniBestand ini = TIniBestand::VanTekst(tekst);
  const TIniBestand terug = TIniBestand::VanTekst(ini.Tekst());
  if (terug.Secties().size() != ini.Secties().size()) std::abort();

  fuzz::SchrijfBestand(map + "orvan.ini", tekst);
  HerstelInstellingen();
  LeesInstellingen();
  const TIniBestand inGebruik = InstellingenAlsIni();
  (void)TIniBestand::VanTekst(inGebruik.Tekst());
  return 0;
}
