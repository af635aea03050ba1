// Any bytes as rich text: read into paragraphs and runs, and rendered as plain text.

#include "reports/RTFLezer.h"
#include "reports/RTFNaarTekst.h"
#include "shell/tests/fuzz/FuzzSteun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string_view rtf(reinterpret_cast<const char*>(data), size);
  const TRtfDocument d = LeesRtf(rtf);
  for (const TRtfAlinea& a : d.alineas) (void)a.Tekst();
  (void)d.LetterNaam(d.standaardLetter);
  (void)RtfNaarTekst(rtf);
  return 0;
}
