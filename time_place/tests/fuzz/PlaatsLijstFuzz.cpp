// The place list: any bytes as "GeoCoord.fil" and as its letter index "GeoCoord.ndx"; opened read-only
// and for writing (the index checked and rebuilt), every record read, names looked up, a record
// marked deleted and the list compacted on closing.

#include "shell/tests/fuzz/FuzzSteun.h"
#include "time_place/NaamBew.h"
#include "time_place/PltsLstMenger.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string map = fuzz::LegeMap("lijst");
  fuzz::TInvoer invoer(data, size);
  const std::uint8_t keuze = invoer.Byte();
  const std::string sleutel = invoer.Regel();
  if (keuze & 1) fuzz::SchrijfBestand(map + PlaatsIndexNaam, invoer.Deel(104));
  fuzz::SchrijfBestand(map + PlaatsBestandNaam, invoer.Rest());

  TPlaatsLijst lijst(map);
  std::string fout;
  if (!((keuze & 2) ? lijst.Open(fout) : lijst.OpenAlleenLezen(fout))) return 0;
  PlaatsRec p;
  for (int n = 0; n < lijst.Aantal(); ++n) {
    lijst.Lees(n, p);
    (void)lijst.NaamSleutel(n);
    (void)lijst.PlaatsSleutel(n);
  }
  (void)lijst.EersteVanaf(NaamSleutel(sleutel));
  if ((keuze & 2) && lijst.Aantal() > 0) {
    if (lijst.Lees(0, p)) {
      p.Gewist = 1;
      lijst.Schrijf(0, p, fout);
    }
    if (keuze & 4) {
      PlaatsRec nieuw;
      nieuw.Naam = sleutel.substr(0, 35);
      int nummer = 0;
      lijst.VoegPlaatsToe(nieuw, nummer, fout);
    }
  }
  lijst.Sluit(fout);
  return 0;
}
