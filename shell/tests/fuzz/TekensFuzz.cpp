// CP1252 and UTF-8: any bytes through every conversion; valid UTF-8 that CP1252 can hold comes back.

#include <cstdlib>

#include "shell/tests/fuzz/FuzzSteun.h"
#include "shell/Cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string tekst(reinterpret_cast<const char*>(data), size);
  const std::string utf8 = Cp1252NaarUtf8(tekst);
  if (Utf8NaarCp1252(utf8) != tekst) std::abort();   // every CP1252 byte has a character
  (void)Utf8NaarCp1252(tekst);
  const std::u32string punten = Codepunten(tekst);
  std::string terug;
  for (char32_t c : punten) terug += Utf8(c);
  (void)Codepunten(terug);
  (void)EersteTekens(tekst, size ? data[0] % 40 : 0);
  (void)Snoei(tekst);
  for (char32_t c : punten) (void)Cp1252VanCodepunt(c);
  return 0;
}
