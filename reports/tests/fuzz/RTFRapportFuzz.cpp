// The running report: a report file and an output file of any content (split at the first NUL
// byte of the input); the output is added, and the report, when it changed, still reads.

#include <cstdio>

#include "reports/RTFLezer.h"
#include "reports/RTFRapport.h"
#include "shell/tests/fuzz/FuzzSteun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string& map = fuzz::ProgrammaMap(false);
  const std::string invoer(reinterpret_cast<const char*>(data), size);
  const auto nul = invoer.find('\0');
  const std::string rapport = map + "rapport.rtf", uitvoer = map + "uitvoer.rtf";
  if (nul == std::string::npos) {
    std::remove(rapport.c_str());
    fuzz::SchrijfBestand(uitvoer, invoer);
  } else {
    fuzz::SchrijfBestand(rapport, std::string_view(invoer).substr(0, nul));
    fuzz::SchrijfBestand(uitvoer, std::string_view(invoer).substr(nul + 1));
  }
  if (VoegToeAanRapport(rapport, uitvoer)) {
    std::FILE* f = std::fopen(rapport.c_str(), "rb");
    std::string tekst;
    char buf[4096];
    for (std::size_t n; f && (n = std::fread(buf, 1, sizeof buf, f)) > 0;) tekst.append(buf, n);
    if (f) std::fclose(f);
    (void)LeesRtf(tekst);
  }
  return 0;
}
