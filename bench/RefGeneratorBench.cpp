// Generating 100,000 random natal charts into an empty database, with the progress reported as
// the program shows it and the abort request asked as often as the window would be.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/GeboortesBenchSteun.h"
#include "database/Q4DataModuleUnit.h"
#include "database/RefGenerator.h"
#include "shell/Interaktie.h"

namespace {

using namespace orvan;
namespace fs = std::filesystem;

// Also the record count each generation must report, or the benchmark throws.
inline constexpr int AantalHoroskopen = 100000;

struct TGeenLog : TImportLog {
  void Regel(const std::string&) override {}
};

// A progress sink that never aborts and counts its step updates and abort queries, reported as
// averages per iteration.
struct TTelVoortgang : TVoortgang {
  void Toon(const std::string&, bool) override {}
  void Zet(int) override { ++stappen; }
  bool AfbrekenGevraagd() override {
    ++vragen;
    return false;
  }
  void Verberg() override {}
  long stappen = 0, vragen = 0;
};

// mkdtemp replaces the trailing XXXXXX in place and creates a unique folder; the result ends in a
// slash.
std::string NieuweMap() {
  std::string sjabloon = (fs::temp_directory_path() / "orvan-genbench-XXXXXX").string();
  if (!mkdtemp(sjabloon.data())) throw std::runtime_error("no temporary folder");
  return sjabloon + "/";
}

void BM_GenereerWillekeurigeGeboortes(benchmark::State& state) {
  TTelVoortgang voortgang;
  // The progress object is local, so it is unregistered again after the loop.
  ZetVoortgang(&voortgang);
  const PlaatsRec plaats = bench::BenchPlaats();
  const TGenOpties o = bench::BenchGeboortes(AantalHoroskopen, 19);
  for (auto _ : state) {
    // Only GenereerGeboortes is timed; making and opening the database, checking the result and
    // cleanup are paused.
    state.PauseTiming();
    const std::string map = NieuweMap() + "ref.hor/";
    auto dm = std::make_unique<TQ4DataModule>();
    if (!dm->OpenDatabank(map)) throw std::runtime_error("cannot create " + map);
    TGeenLog log;
    state.ResumeTiming();
    const auto u = GenereerGeboortes(*dm, o, {1, 1, 1900}, plaats, log);
    state.PauseTiming();
    if (!u.gelukt || u.records != AantalHoroskopen) throw std::runtime_error("generation failed: " + u.fout);
    // The database is closed before its folder is removed.
    dm.reset();
    std::error_code ec;
    // The path ends in ref.hor/, so the second parent_path is the mkdtemp folder; the error_code
    // keeps a failed removal from throwing.
    fs::remove_all(fs::path(map).parent_path().parent_path(), ec);
    state.ResumeTiming();
  }
  ZetVoortgang(nullptr);
  state.counters["charts"] = AantalHoroskopen;
  state.counters["progress_steps"] = static_cast<double>(voortgang.stappen) / static_cast<double>(state.iterations());
  state.counters["abort_checks"] = static_cast<double>(voortgang.vragen) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GenereerWillekeurigeGeboortes)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
