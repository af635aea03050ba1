// A CSV file of 100,000 natal records imported into an empty database, each moment's difference to
// Greenwich time looked up in the zone tables (IANA names through the shipped name list); and the
// export of 100,000 records with their chart factors (thirteen bodies, cusps, aspects), and
// without them.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "astro/PlaCalculator.h"
#include "database/CsvExport.h"
#include "database/CsvImport.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"

namespace {

using namespace orvan;
namespace fs = std::filesystem;

// Importeer fails unless the stored records plus the refused ones equal exactly this number.
inline constexpr int AantalRecords = 100000;

// Process-wide setup, done once through a static initializer: the shipped data as program folder,
// language 2, default settings, the aspect table and the planet calculator. Any failure throws.
void Start() {
  static const bool gestart = [] {
    GebruikProgrammaMap(std::string(ORVAN_BUILD_DATA_DIR) + "/");
    if (!StartTaalTabel() || !KiesTaal(2)) throw std::runtime_error("no language table");
    ZetStandaardInstellingen();
    if (!LeesAspekten()) throw std::runtime_error("no aspect table");
    if (!StartPlaCalculator()) throw std::runtime_error("no planet calculator");
    return true;
  }();
  (void)gestart;
}

std::string NieuweMap() {
  std::string sjabloon = (fs::temp_directory_path() / "orvan-csvbench-XXXXXX").string();
  if (!mkdtemp(sjabloon.data())) throw std::runtime_error("no temporary folder");
  return sjabloon + "/";
}

// The file as a spreadsheet writes it (semicolons, day.month.year, decimal commas), built once.
const TCsvBestand& CsvBestand() {
  static const TCsvBestand b = [] {
    std::mt19937 rng(19900715);
    std::uniform_int_distribution<int> jaar(1850, 2020), maand(1, 12), dag(1, 28), uur(0, 23), minuut(0, 59),
        iq(70, 150);
    std::uniform_real_distribution<double> breedte(-60, 60), lengte(-180, 180);
    static const char* const zones[] = {"Europe/Amsterdam", "America/New_York", "Europe/Paris", "Asia/Tokyo",
                                        "Australia/Sydney", "America/Sao_Paulo", "Africa/Cairo", "Europe/London"};
    // The header row is what RaadKaartVan reads to guess which column holds which field.
    std::string tekst = "name;date;time;lat;long;zone;rating;IQ\r\n";
    char regel[256];
    for (int i = 0; i < AantalRecords; ++i) {
      // Zones cycle with i % 8; the rating is "B" when i is divisible by 3, otherwise "AA". Record
      // 0 therefore gets Europe/Amsterdam and "B".
      std::snprintf(regel, sizeof regel, "Person %d;%d.%d.%d;%d:%02d;%.4f;%.4f;%s;%s;%d\r\n", i, dag(rng), maand(rng),
                    jaar(rng), uur(rng), minuut(rng), breedte(rng), lengte(rng), zones[i % 8], i % 3 ? "AA" : "B",
                    iq(rng));
      tekst += regel;
    }
    // Parsed from memory, with the encoding detected automatically.
    return LeesCsvInhoud(tekst, TCsvCodering::Automatisch);
  }();
  return b;
}

// Starts from the mapping guessed from the headers, then forces dates to be read as
// day.month.year. A date such as 3.4.1900 could otherwise be read either way. Throws if the
// override is rejected.
TCsvKaart Kaart() {
  TCsvKaart kaart = RaadKaartVan(CsvBestand());
  std::string fout;
  if (!PasKaartToe(kaart, CsvBestand().koppen, {"date=date-dmy"}, fout)) throw std::runtime_error(fout);
  return kaart;
}

// Opens a new database at map and imports the shared file with zone lookups from the shipped zone
// folder. It throws unless the import succeeded and every record was either stored or refused. It
// also fills a and hands the data module to the caller.
std::unique_ptr<TQ4DataModule> Importeer(const std::string& map, TCsvAudit& a) {
  auto dm = std::make_unique<TQ4DataModule>();
  if (!dm->OpenDatabank(map)) throw std::runtime_error("cannot create " + map);
  TCsvOpzoeken opzoeken(std::string(ORVAN_BUILD_DATA_DIR) + "/zones/", std::string(ORVAN_BUILD_DATA_DIR) + "/");
  a = ImporteerCsv(*dm, CsvBestand(), Kaart(), opzoeken, true, false);
  if (!a.Gelukt() || a.bewaard + static_cast<int>(a.geweigerd.size()) != AantalRecords)
    throw std::runtime_error("import failed: " + a.fout);
  return dm;
}

void BM_CsvImportWithZoneLookups(benchmark::State& state) {
  Start();
  CsvBestand();
  TCsvAudit a;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string map = NieuweMap() + "doel.hor/";
    // The timed part includes opening the database, building the lookups and the mapping, not only
    // ImporteerCsv.
    state.ResumeTiming();
    auto dm = Importeer(map, a);
    state.PauseTiming();
    // Closes the database before its files are deleted; the two parent_path calls reach the
    // mkdtemp folder.
    dm.reset();
    std::error_code ec;
    fs::remove_all(fs::path(map).parent_path().parent_path(), ec);
    state.ResumeTiming();
  }
  // These counters come from the last iteration's audit.
  state.counters["stored"] = a.bewaard;
  state.counters["refused"] = static_cast<double>(a.geweigerd.size());
  state.counters["from_zone_tables"] = static_cast<double>(a.uitZoneTabel.size());
}
BENCHMARK(BM_CsvImportWithZoneLookups)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// state.range(0): 1 with the chart factors, 0 the stored fields only.
void BM_CsvExport(benchmark::State& state) {
  Start();
  const std::string map = NieuweMap() + "bron.hor/";
  TCsvAudit a;
  auto dm = Importeer(map, a);
  TCsvExportOpties o;
  o.factoren = state.range(0) == 1;
  int aantal = 0;
  std::size_t grootte = 0;
  for (auto _ : state) {
    std::string tekst, fout;
    // The export goes to a string in memory, so no file writing is timed; grootte keeps the last
    // size.
    if (!CsvExportTekst(*dm, o, tekst, fout, &aantal)) throw std::runtime_error(fout);
    grootte = tekst.size();
  }
  state.counters["records"] = aantal;
  state.counters["megabytes"] = static_cast<double>(grootte) / 1e6;
}
// Runs twice: with the chart factors (1), then the stored fields only (0).
BENCHMARK(BM_CsvExport)->ArgName("factors")->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
