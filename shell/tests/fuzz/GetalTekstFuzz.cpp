// Number texts (whole and real numbers as typed), and the UTF-8 character counting, cutting and
// padding of texts, on any bytes.

#include <cmath>
#include <cstdlib>

#include "shell/GetalTekst.h"
#include "shell/Utf8Tekst.h"
#include "shell/tests/fuzz/FuzzSteun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string tekst(reinterpret_cast<const char*>(data), size);
  std::int64_t geheel = 0;
  if (LeesGeheelGetal(tekst, geheel)) {
    std::int64_t terug = 0;
    if (!LeesGeheelGetal(std::to_string(geheel), terug) || terug != geheel) std::abort();
  }
  double reeel = 0;
  if (LeesReeelGetal(tekst, reeel) && std::isfinite(reeel)) {
    double terug = 0;
    (void)LeesReeelGetal(ReeelTekst(reeel), terug);
  }
  (void)ZonderBlanco(tekst);
  const std::size_t n = AantalTekens(tekst);
  const std::size_t k = size ? data[0] % 40 : 0;
  if (AantalTekens(KnipTekens(tekst, k)) > k) std::abort();
  if (AantalTekens(VulAanTekens(tekst, k)) < std::min(k, n)) std::abort();
  return 0;
}
