// Importing an AAF file of 100,000 natal records (every tenth with an event) into an empty
// database, with the progress reported as the program shows it; and exporting them again.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "database/Q4DataModuleUnit.h"
#include "database/Q4ImportExport.h"
#include "shell/Interaktie.h"

namespace {

using namespace orvan;
namespace fs = std::filesystem;

inline constexpr int AantalRecords = 100000;

// Throws away every import log line and only counts them in regels, which no benchmark reads.
struct TGeenLog : TImportLog {
  void Regel(const std::string&) override { ++regels; }
  long regels = 0;
};

// Counts the progress steps, as the progress window would show them.
struct TTelVoortgang : TVoortgang {
  void Toon(const std::string&, bool) override {}
  void Zet(int) override { ++stappen; }
  bool AfbrekenGevraagd() override { return false; }
  void Verberg() override {}
  long stappen = 0;
};

// Makes a new, uniquely named folder under the system temporary directory: mkdtemp replaces the
// six X's in place inside the string's buffer. The trailing slash lets callers append names
// directly. Throws when the folder cannot be made.
std::string NieuweMap() {
  std::string sjabloon = (fs::temp_directory_path() / "orvan-aafbench-XXXXXX").string();
  if (!mkdtemp(sjabloon.data())) throw std::runtime_error("no temporary folder");
  return sjabloon + "/";
}

// The file, in code page 1252 with CR LF, built once.
const std::string& AafBestand() {
  // Written on the first call only; the fixed seed gives every run the same dates, times and
  // coordinates.
  static const std::string pad = [] {
    const std::string p = NieuweMap() + "groot.aaf";
    std::ofstream uit(p, std::ios::binary);
    std::mt19937 rng(19610324);
    std::uniform_int_distribution<int> jaar(1800, 2020), maand(1, 12), dag(1, 28), uur(0, 23), minuut(0, 59),
        graden(0, 89), minuten(0, 59);
    static const char* const namen[] = {"M\xFCller", "Smith", "de Vries", "Dupont", "Rossi", "Nowak"};
    for (int i = 0; i < AantalRecords; ++i) {
      // Each record has an #A93 line (name by i % 6, sex by i % 3, date with G, time, place), a
      // #B93 line with coordinates, whose last field alternates 0 and 1 by parity, then a comment,
      // a precision line and a blank line. For example, i = 4 gives "Rossi" and 'F'.
      uit << "#A93:" << namen[i % 6] << ",Person " << i << ',' << "MF*"[i % 3] << ',' << dag(rng) << '.'
          << maand(rng) << '.' << jaar(rng) << "G," << uur(rng) << ':' << minuut(rng) << ":0,K\xF6ln,D\r\n"
          << "#B93:*," << graden(rng) << 'N' << minuten(rng) << ',' << graden(rng) << 'E' << minuten(rng)
          << ",1E0:0," << (i % 2 ? "1" : "0") << "\r\n#COM:imported\r\nPrecision:   1h00m00s\r\n\r\n";
      // Adds an event block after records 0, 10, 20 and so on, 10,000 in all. The import check
      // demands exactly AantalRecords births, so these must not count as births.
      if (i % 10 == 0)
        uit << "#SUB1_EV:Event " << i << ",*,*,1.1.2000G,12:0:0,*,*\r\n#B93:*,52N22,4E53,1E0:0,*\r\n#COM:\r\n\r\n";
    }
    return p;
  }();
  return pad;
}

void BM_AafImport(benchmark::State& state) {
  const std::string& bestand = AafBestand();
  TTelVoortgang voortgang;
  // Registers the counting progress object for the imports; it is unregistered after the loop
  // because voortgang is local.
  ZetVoortgang(&voortgang);
  long records = 0;
  for (auto _ : state) {
    // Making and opening the empty database is left out of the timing, so only ImporteerAaf is
    // measured.
    state.PauseTiming();
    const std::string map = NieuweMap() + "doel.hor/";
    auto dm = std::make_unique<TQ4DataModule>();
    if (!dm->OpenDatabank(map)) throw std::runtime_error("cannot create " + map);
    TGeenLog log;
    state.ResumeTiming();
    const auto u = ImporteerAaf(*dm, bestand, log);
    state.PauseTiming();
    if (!u.gelukt || u.geboortes != AantalRecords) throw std::runtime_error("import failed: " + u.fout);
    records = u.geboortes + u.momenten;
    dm.reset();
    std::error_code ec;
    // For ".../orvan-aafbench-XXXXXX/doel.hor/" the first parent_path drops the trailing slash and
    // the second reaches the mkdtemp folder, so the whole folder goes. dm.reset() above closes the
    // database before its files are removed.
    fs::remove_all(fs::path(map).parent_path().parent_path(), ec);
    state.ResumeTiming();
  }
  ZetVoortgang(nullptr);
  state.counters["records"] = static_cast<double>(records);
  // The steps are summed over all iterations, so dividing gives the steps of one import.
  state.counters["progress_steps"] = static_cast<double>(voortgang.stappen) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AafImport)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

void BM_AafExport(benchmark::State& state) {
  const std::string map = NieuweMap() + "bron.hor/";
  TQ4DataModule dm;
  if (!dm.OpenDatabank(map)) throw std::runtime_error("cannot create " + map);
  TGeenLog log;
  // Fills the source database once, untimed; selecting all records in both tables determines what
  // the export writes.
  if (!ImporteerAaf(dm, AafBestand(), log).gelukt) throw std::runtime_error("import failed");
  dm.GebTabel.SelekteerAlles();
  dm.MomentTabel.SelekteerAlles();
  int aantal = 0;
  for (auto _ : state) {
    std::string fout;
    // Every iteration overwrites the same file; aantal receives the number of records written.
    if (!ExporteerAaf(dm, map + "uit.aaf", fout, &aantal)) throw std::runtime_error(fout);
  }
  state.counters["records"] = aantal;
}
BENCHMARK(BM_AafExport)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
