// A data file of the cycle fitter of any content, read through the file (LeesData) into a fitter
// that holds data already. A refused file leaves the old data as they were; an accepted one has at
// most 100,000 points, positive finite weights and finite smoothed and bin values, and a short
// search on it ends.

#include <cmath>
#include <cstdlib>
#include <string>

#include "cycles/HarmFitter.h"
#include "shell/tests/fuzz/FuzzSteun.h"

namespace {

void Eis(bool waar) {
  if (!waar) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  static const std::string pad = fuzz::ProgrammaMap(false) + "fuzz.dta";
  fuzz::TInvoer invoer(data, size);
  const std::uint8_t keuze = invoer.Byte();
  fuzz::SchrijfBestand(pad, invoer.Rest());

  TSinusHarmFitter f(1 + keuze % 3);
  f.Venster = (keuze & 8) ? 20 : 0;
  f.Cirkel = (keuze & 16) != 0;
  f.AantalBakken = (keuze & 32) ? 36 : 0;
  Eis(f.LeesDataTekst("oud\n1 2\n10 1 1\n20 2 1\n"));
  if (!f.LeesData(pad)) {
    Eis(!f.Fout.empty());
    Eis(f.Titel == "oud" && f.AantalPunten() == 2 && f.Punt(1).Y == 2 && f.Punt(1).Gewicht == 1);
    return 0;
  }
  Eis(f.AantalPunten() <= MaxDataPunten);
  for (int i = 0; i < f.AantalPunten(); ++i) {
    const TDataPunt& p = f.Punt(i);
    Eis(std::isfinite(p.X) && std::isfinite(p.Y) && p.Sigma > 0);
    Eis(p.Gewicht > 0 && std::isfinite(p.Gewicht));
    Eis(!std::isnan(f.GladWaarde(i)));
  }
  for (int b = 0; b < f.Bakken(); ++b) Eis(!std::isnan(f.BakWaarde(b)));
  if (f.AantalPunten() <= 300) {
    f.Voorbereid();
    f.Modus(5);
    f.Itereer(2);
  }
  return 0;
}
