// The statistical overview on generated natal databases: 100,000 records against a reference of
// 100,000; the in-sample control with 1,000 replicates over 10,000 records; and 1,000,000 records
// with the peak memory of the process. The databases are generated once into the build folder
// (bench/stat_cache/) and reused by later runs; a generation that did not finish leaves nothing.
//
// The 1,000,000-record overview runs only when a --benchmark_filter names "1M" or ORVAN_BENCH_1M is
// set (its database alone takes minutes to generate).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/GeboortesBenchSteun.h"
#include "bench/OnderzoekBenchSteun.h"
#include "database/DatabankBeheer.h"
#include "database/Q4DataModuleUnit.h"
#include "database/RefGenerator.h"
#include "reports/RTFBestanden.h"
#include "research/HorFilters.h"
#include "research/StatOverzicht.h"
#include "research/StatOverzichtMaken.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"

namespace {

using namespace orvan;
using namespace orvan::bench;
namespace fs = std::filesystem;


double PiekGeheugenMB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The whole overview (counts and rich-text report, in memory) of the natal selection of `map`.
void Overzicht(benchmark::State& state, const std::string& map, const TStatOpdracht& opdracht) {
  if (!Q4DataModule().OpenDatabank(map, false)) {
    state.SkipWithError("cannot open the database");
    return;
  }
  StartHorFilters();
  int n = 0;
  const double cpu0 = ProcesTijd();
  for (auto _ : state) {
    TStatTellingen tellingen;
    TStatInvoer invoer;
    if (!MaakStatInvoer(opdracht, tellingen, invoer)) {
      state.SkipWithError("the overview failed");
      break;
    }
    TRTFUitBestand rapport;
    rapport.Maak("");
    SchrijfStatOverzicht(invoer, rapport);
    rapport.Sluit();
    n = invoer.Waargenomen->Geteld;
    benchmark::DoNotOptimize(rapport.Inhoud().size());
  }
  state.counters["process_cpu_s"] = (ProcesTijd() - cpu0) / static_cast<double>(state.iterations());
  state.counters["n"] = n;
  state.counters["threads"] = HorFilterGeb().AantalDraden();
  state.counters["peak_rss_MB"] = PiekGeheugenMB();
  StopHorFilters();
  Q4DataModuleDestroy();
}

void BM_StatOverzicht100kMetReferentie(benchmark::State& state) {
  TStatOpdracht o;
  o.MetReferentie = true;
  o.RefMap = Databank("ref_100k", 100000, 23);
  Overzicht(state, Databank("natal_100k", 100000, 19), o);
}
BENCHMARK(BM_StatOverzicht100kMetReferentie)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Arg: with the planet-house tables (whose expected values the replicates must then count too).
void BM_InSampleKontrole10kR1000(benchmark::State& state) {
  TStatOpdracht o;
  o.MetKontrole = true;
  o.Replicaten = 1000;
  o.Zaad = 1;
  o.PlaneetHuizen = state.range(0) != 0;
  Overzicht(state, Databank("natal_10k", 10000, 29), o);
  state.counters["replicate_charts/s"] = benchmark::Counter(1000.0 * 10000 * static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InSampleKontrole10kR1000)->ArgName("planet_houses")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

bool Met1M() {
  if (std::getenv("ORVAN_BENCH_1M")) return true;
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string arg;
  while (std::getline(in, arg, '\0'))
    if (arg.rfind("--benchmark_filter=", 0) == 0 && arg.find("1M") != std::string::npos) return true;
  return false;
}

void BM_StatOverzicht1M(benchmark::State& state) {
  if (!Met1M()) {
    state.SkipWithError("skipped: name it in --benchmark_filter or set ORVAN_BENCH_1M");
    for (auto _ : state) {
    }
    return;
  }
  Overzicht(state, Databank("natal_1M", 1000000, 31), TStatOpdracht{});
}
BENCHMARK(BM_StatOverzicht1M)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
