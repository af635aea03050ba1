// "HelConst.dat" of any content: read; when it is accepted, every body is calculated with its
// terms (the shipped ephemeris files for Jupiter and beyond) at a few moments.

#include <filesystem>
#include <memory>

#include "astro/HelConst.h"
#include "astro/Rwplcalc.h"
#include "shell/tests/fuzz/FuzzSteun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string& map = fuzz::ProgrammaMap();
  fuzz::SchrijfBestand(map + "HelConst.dat",
                       std::string_view(reinterpret_cast<const char*>(data), size));
  THelConst t;
  std::string fout;
  if (!LeesHelConst(map + "HelConst.dat", t, fout)) return 0;
  auto calculator = std::make_unique<TPlaCalculator>(map);
  if (!calculator->LaadConstanten(fout)) return 0;
  for (double jd : {0.0, 18262.0, -100000.0}) {
    double nutatie, scheefheid;
    calculator->NutatieEnScheefheid(jd, nutatie, scheefheid);
    for (int code = 0; code < AantalCalcKodes; ++code) {
      double breedte, snelheid, afstand, lengte;
      (void)calculator->Bereken(code, StandaardOpties, breedte, snelheid, afstand, lengte, jd);
    }
  }
  return 0;
}
