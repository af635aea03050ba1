// A function text of the generic fitter ("function.inc") of any content: the counts, the
// compiled expression, and its value for some variables and parameters. A refused expression
// leaves an empty program; an accepted one evaluates without reading outside its stack.

#include <cstdlib>
#include <string>

#include "cycles/FunktieTekst.h"
#include "shell/tests/fuzz/FuzzSteun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  fuzz::TInvoer invoer(data, size);
  const std::string tekst = invoer.Rest();
  const TFunktieBestand b = LeesFunktieBestand(tekst);
  if (b.AantalX < 0 || b.AantalPar < 0) std::abort();
  TFunktieTekst f;
  if (!f.Lees(tekst) && !f.Leeg()) std::abort();
  if (!f.Lees(FunktieExpressie(b.Tekst)) && !f.Leeg()) std::abort();
  double x[100], p[101];
  for (int i = 0; i < 100; ++i) x[i] = i * 0.5 - 3;
  for (int i = 0; i < 101; ++i) p[i] = 1.0 / (i + 1);
  (void)f.Waarde(x, 100, p);
  (void)f.Waarde(x, 1, p);
  return 0;
}
