// An ephemeris file of any content (the records of file 24, JD 2,400,000 to 2,500,000, as far as the
// input reaches), with the shipped planetary terms; every body from the files at moments in, at
// the edges of and beyond the file, and any record decoded.

#include <filesystem>
#include <memory>

#include "astro/EfemerisBestand.h"
#include "astro/HelConst.h"
#include "astro/Rwplcalc.h"
#include "shell/tests/fuzz/FuzzSteun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string map = fuzz::ProgrammaMap(false) + "efemeris/";
  static const THelConst constanten = [&] {
    std::filesystem::create_directories(map);
    THelConst t;
    std::string fout;
    LeesHelConst(std::string(ORVAN_BUILD_DATA_DIR) + "/HelConst.dat", t, fout);
    return t;
  }();
  fuzz::TInvoer invoer(data, size);
  const double moment = invoer.Reeel();
  const std::uint8_t keuze = invoer.Byte();
  const std::string bestand = invoer.Rest();
  fuzz::SchrijfBestand(map + EfemerisBestandsnaam(24), bestand);
  for (std::size_t p = 0; p + EfemRecordLengte <= bestand.size() && p < 4 * EfemRecordLengte;
       p += EfemRecordLengte) {
    TEfemerisRecord r;
    (void)DecodeerRecord(reinterpret_cast<const unsigned char*>(bestand.data() + p), r);
  }
  auto calculator = std::make_unique<TPlaCalculator>(map);
  calculator->ZetConstanten(constanten);
  // Day numbers (JD50, JD - 2433282) inside file 24, at its first and last records, and any value.
  const double momenten[] = {2400000.5 - 2433282 + (keuze % 64) * 80.0 + 3.7,
                             2400000.5 - 2433282 + 160.0, 2500000.5 - 2433282 - 200.0, moment};
  for (double jd : momenten) {
    (void)calculator->BinnenBereik(jd);
    for (int code = 0; code < AantalCalcKodes; ++code) {
      double breedte, snelheid, afstand, lengte;
      (void)calculator->Bereken(code, static_cast<std::uint8_t>(keuze >> 6 ? StandaardOpties : OptHeliocentrisch),
                                breedte, snelheid, afstand, lengte, jd);
    }
  }
  return 0;
}
