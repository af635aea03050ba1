// A chart at any universal-time day number (NaN, infinities, 1e60 included), at any place, in every
// house system: a moment beyond the ephemeris files is refused before any calculation, and nothing
// on the way converts a value outside its range.

#include "astro/RwHsCalc.h"
#include "horoscope/THoroskoop.h"
#include "shell/Instellingen.h"
#include "shell/Q4Instel.h"
#include "shell/tests/fuzz/FuzzSteun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  fuzz::ProgrammaMap();
  fuzz::TInvoer invoer(data, size);
  const double jd50 = invoer.Reeel();
  const double breedte = invoer.Reeel(), lengte = invoer.Reeel(), lst = invoer.Reeel();
  const std::uint8_t keuze = invoer.Byte();
  Instellingen.HuisSys = static_cast<std::uint8_t>(keuze % AantalHuisSystemen);
  THoroskoop h(SoortNatal);
  h.Data.Plaats.Breedte = static_cast<float>(keuze & 0x80 ? breedte : 52.22);
  h.Data.Plaats.Lengte = static_cast<float>(keuze & 0x80 ? lengte : 4.53);
  (void)h.BerekenMoment(jd50);
  // The house routine itself, with any values.
  (void)Huizen(HuisSysteemLetter(keuze % AantalHuisSystemen), 2, 23.44, breedte, lst);
  (void)Sterrentijd(0.0, 23.44, jd50);
  return 0;
}
