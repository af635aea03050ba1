// A CSV file and a column map of any content: the first byte chooses the encoding and the
// separator, the next line holds map entries separated by "|"; the rest is the file. The file is
// read with the map, previewed, audited as a dry run and imported into an empty database, and the
// audit is written as a report; with a valid map, a stored record must read back as birth data.

#include "database/CsvExport.h"
#include "database/CsvImport.h"
#include "database/tests/fuzz/DatabankFuzz.h"
#include "time_place/TijdzoneMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  fuzz::TInvoer invoer(data, size);
  const std::uint8_t keuze = invoer.Byte();
  const TCsvCodering codering = static_cast<TCsvCodering>(keuze % 3);
  const char scheidingen[] = {0, ',', ';', '\t'};
  const char scheiding = scheidingen[(keuze / 3) % 4];
  std::vector<std::string> kaartRegels;
  const std::string kaartTekst = invoer.Regel();
  for (std::size_t pos = 0; pos < kaartTekst.size();) {
    auto eind = kaartTekst.find('|', pos);
    if (eind == std::string::npos) eind = kaartTekst.size();
    if (eind > pos) kaartRegels.push_back(kaartTekst.substr(pos, eind - pos));
    pos = eind + 1;
  }
  const TCsvBestand b = LeesCsvInhoud(invoer.Rest(), codering, scheiding);
  TCsvKaart kaart = RaadKaartVan(b);
  std::string fout;
  if (!PasKaartToe(kaart, b.koppen, kaartRegels, fout)) kaart = RaadKaartVan(b);
  (void)KaartRegels(KaartTekst(kaart, b.koppen));

  const std::string map = fuzz::LegeDatabank("csv.hor");
  TQ4DataModule dm;
  if (!dm.OpenDatabank(map)) return 0;
  TCsvOpzoeken opzoeken(TijdzoneMap(), {});
  (void)CsvVoorbeeld(b, kaart, opzoeken);
  const TCsvAudit proef = ImporteerCsv(dm, b, kaart, opzoeken, true, true);
  (void)CsvAuditRtf(proef);
  const TCsvAudit a = ImporteerCsv(dm, b, kaart, opzoeken, true, false);
  (void)CsvAuditRtf(a);
  if (a.Gelukt() && dm.GebTabel.AantalRecords() != a.bewaard) __builtin_trap();
  std::string tekst;
  TCsvExportOpties o;
  (void)CsvExportTekst(dm, o, tekst, fout);
  return 0;
}
