// A transit concentration pattern file with any contents: short, long and random files are read
// without harm; a file of another size than 751 bytes is refused with a message, and a file that is
// read is written back to a record that reads as the same pattern.

#include <cstdlib>
#include <string>

#include "horoscope/TraKoncPatroon.h"
#include "shell/tests/fuzz/FuzzSteun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string& map = fuzz::ProgrammaMap(false);
  const std::string pad = map + "fuzz.tkp";
  fuzz::TInvoer invoer(data, size);
  fuzz::SchrijfBestand(pad, invoer.Rest());

  TTraKoncPatroon patroon;
  patroon.Titel = "unchanged";
  std::string fout;
  const bool gelezen = LeesTraKoncPatroon(pad, patroon, fout);
  if (gelezen != (size == TraKoncRecordGrootte)) std::abort();
  if (!gelezen) {
    if (fout.empty() || patroon.Titel != "unchanged") std::abort();   // refused, and said why
    return 0;
  }
  // Written back and read again: the same title and weights.
  const std::string record = TraKoncNaarRecord(patroon);
  if (record.size() != TraKoncRecordGrootte) std::abort();
  TTraKoncPatroon terug;
  if (!TraKoncUitRecord(record, terug, fout)) std::abort();
  if (terug.Titel != patroon.Titel || terug.Gewicht != patroon.Gewicht) std::abort();
  return 0;
}
