// The criterion filter "Sun in house 10" (in the keywords of the current language) applied to
// 100,000 random natal charts of a generated reference database, on one thread and on every core;
// and the counting pass over the same records.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "astro/AstroTermen.h"
#include "bench/GeboortesBenchSteun.h"
#include "database/Q4DataModuleUnit.h"
#include "database/RefGenerator.h"
#include "reports/VoorwaardeLezer.h"
#include "research/THorFilter.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "time_place/NaamBew.h"

namespace {

using namespace orvan;
namespace fs = std::filesystem;

inline constexpr int AantalHoroskopen = 100000;

struct TGeenLog : TImportLog {
  void Regel(const std::string&) override {}
};

// The build tree's shipped data as the program folder (only read), English, the default settings
// and the shipped aspect table; the database of 100,000 charts, made once for all benchmarks.
class TFilterDatabank {
 public:
  TFilterDatabank() {
    GebruikProgrammaMap(std::string(ORVAN_BUILD_DATA_DIR) + "/");
    if (!StartTaalTabel() || !KiesTaal(2)) throw std::runtime_error("no language table");
    ZetStandaardInstellingen();
    if (!LeesAspekten()) throw std::runtime_error("no aspect table");
    std::string sjabloon = (fs::temp_directory_path() / "orvan-filterbench-XXXXXX").string();
    if (!mkdtemp(sjabloon.data())) throw std::runtime_error("no temporary folder");
    map_ = sjabloon + "/ref.hor/";
    dm_ = std::make_unique<TQ4DataModule>();
    if (!dm_->OpenDatabank(map_)) throw std::runtime_error("cannot create " + map_);
    TGeenLog log;
    const auto u = GenereerGeboortes(*dm_, bench::BenchGeboortes(AantalHoroskopen, 19), {1, 1, 1900},
                                     bench::BenchPlaats(), log);
    if (!u.gelukt) throw std::runtime_error("generation failed: " + u.fout);
    dm_->GebTabel.Ververs();
    // "SUN IN 10" in English, "ZON IN 10" in Dutch.
    kriterium_ = Vouw35(PlaneetNaam(1)) + " " + VoorwaardeWoorden(HuidigeTaal).In + " 10";
  }
  ~TFilterDatabank() {
    dm_.reset();
    std::error_code ec;
    fs::remove_all(fs::path(map_).parent_path().parent_path(), ec);
  }
  TQ4DataModule& Dm() { return *dm_; }
  const std::string& Kriterium() const { return kriterium_; }

 private:
  std::string map_;
  std::unique_ptr<TQ4DataModule> dm_;
  std::string kriterium_;
};

// The processor time of the whole process (every thread), seconds: on a machine that other work
// keeps busy the wall time says little, this and the time of the calling thread ("CPU") tell what
// two free cores would take.
double ProcesTijd() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
         static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

TFilterDatabank& Databank() {
  static TFilterDatabank databank;
  return databank;
}

// Arg: the worker threads (0: one per core).
void BM_FilterZonInHuis10(benchmark::State& state) {
  TFilterDatabank& db = Databank();
  THorFilter f(FilterGeboortes, db.Dm());
  f.ZetAantalDraden(static_cast<int>(state.range(0)));
  f.ZetKriterium(db.Kriterium());
  if (f.KriteriumFout()) state.SkipWithError("faulty criterion");
  state.SetLabel(db.Kriterium() + ", " + std::to_string(f.AantalDraden()) + " threads");
  int geselecteerd = 0;
  const double cpu0 = ProcesTijd();
  for (auto _ : state) {
    if (!f.Toepassen()) state.SkipWithError("the filter failed");
    geselecteerd = f.Tabel().AantalRecords();
  }
  state.counters["process_cpu_s"] = (ProcesTijd() - cpu0) / static_cast<double>(state.iterations());
  state.counters["records"] = AantalHoroskopen;
  state.counters["selected"] = geselecteerd;
  state.counters["charts/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * AantalHoroskopen,
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FilterZonInHuis10)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// The counting pass for the statistical overview over the same (all selected) records.
void BM_TelGeboortes(benchmark::State& state) {
  TFilterDatabank& db = Databank();
  THorFilter alle(FilterGeboortes, db.Dm());
  alle.Toepassen();
  THorFilter f(FilterGeboortes, db.Dm());
  f.ZetAantalDraden(static_cast<int>(state.range(0)));
  const double cpu0 = ProcesTijd();
  for (auto _ : state)
    if (!f.Tel()) state.SkipWithError("the count failed");
  state.counters["process_cpu_s"] = (ProcesTijd() - cpu0) / static_cast<double>(state.iterations());
  state.counters["counted"] = f.Tellingen().Geteld;
}
BENCHMARK(BM_TelGeboortes)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace

