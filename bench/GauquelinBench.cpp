// The Gauquelin sectors of 100,000 charts at random moments of the twentieth century (the positions
// calculated once, then the sectors of the thirteen bodies of every chart counted), and the base
// rates of the shipped natal interpretation file over 10,000 generated natal charts, on one thread
// and on every core. The whole counting pass with the sectors is BM_TelGeboortes of filter_bench.

#include <benchmark/benchmark.h>
#include <thread>
#include <sys/resource.h>

#include <array>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/OnderzoekBenchSteun.h"
#include "database/Q4DataModuleUnit.h"
#include "database/RefGenerator.h"
#include "horoscope/THoroskoop.h"
#include "reports/InterpretatieBestand.h"
#include "reports/InterpretatieKontrole.h"
#include "research/BasisFrequenties.h"
#include "research/GauquelinSektor.h"
#include "research/HorTellingen.h"
#include "research/Werkploeg.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "time_place/JulDayF.h"

namespace {

using namespace orvan;
using namespace orvan::bench;

// What the sectors of one chart read: right ascension and declination of bodies 1..13, RAMC and
// the latitude of the place (Amsterdam), degrees.
struct TSektorInvoer {
  std::array<double, 14> ra{};
  std::array<double, 14> decl{};
  double ramc = 0;
  double breedte = 0;
};

const std::vector<TSektorInvoer>& Posities() {
  static const std::vector<TSektorInvoer> posities = [] {
    StartKern();
    constexpr int n = 100000;
    std::mt19937_64 g(20261213);
    std::uniform_real_distribution<double> moment(JulDag50(1, 1, 1900, true, 0), JulDag50(1, 1, 2000, true, 0));
    std::vector<double> momenten(n);
    for (double& m : momenten) m = moment(g);
    std::vector<TSektorInvoer> uit(n);
    const int draden = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::unique_ptr<THoroskoop>> kaarten;
    for (int d = 0; d < draden; ++d) {
      kaarten.push_back(std::make_unique<THoroskoop>(SoortNatal));
      kaarten.back()->Data.Plaats = bench::BenchPlaats();
    }
    TWerkploeg ploeg(draden, [&](int draad, int i) {
      THoroskoop& h = *kaarten[static_cast<std::size_t>(draad)];
      if (!h.BerekenMoment(momenten[static_cast<std::size_t>(i)])) return;
      TSektorInvoer& s = uit[static_cast<std::size_t>(i)];
      for (int o = 1; o <= TelPlaneten; ++o) {
        s.ra[static_cast<std::size_t>(o)] = h.Rechteklimming(o);
        s.decl[static_cast<std::size_t>(o)] = h.Declinatie(o);
      }
      s.ramc = h.Sterretijd * 15.0;
      s.breedte = 52.0 + 22.0 / 60.0;
    });
    ploeg.Start(n);
    ploeg.Wacht();
    return uit;
  }();
  return posities;
}

void BM_GauquelinSektoren100000(benchmark::State& state) {
  const std::vector<TSektorInvoer>& p = Posities();
  auto t = std::make_unique<THorTellingen>();
  const double cpu0 = ProcesTijd();
  for (auto _ : state) {
    t->Wis();
    for (const TSektorInvoer& s : p)
      for (std::size_t o = 1; o <= TelPlaneten; ++o)
        ++t->Sektoren[o][static_cast<std::size_t>(GauquelinSektor(s.ra[o], s.decl[o], s.ramc, s.breedte))];
    benchmark::DoNotOptimize(t->Sektoren[1][1]);
  }
  state.counters["process_cpu_s"] = (ProcesTijd() - cpu0) / static_cast<double>(state.iterations());
  state.counters["charts"] = static_cast<double>(p.size());
}
BENCHMARK(BM_GauquelinSektoren100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The blocks of the shipped natal file.
const std::vector<TVoorwaardeBlok>& OrvanREN() {
  static const std::vector<TVoorwaardeBlok> blokken = [] {
    StartKern();
    std::vector<std::string> regels;
    std::string reden;
    if (!LeesTekstRegels(std::string(ORVAN_BUILD_DATA_DIR) + "/Orvan.REN", regels, reden))
      throw std::runtime_error(reden);
    return VoorwaardeBlokken(regels);
  }();
  return blokken;
}

// Arg: the worker threads (0: one per core).
void BM_BasisFrequentiesOrvanREN(benchmark::State& state) {
  // 10,000 random natal charts of the twentieth century in Amsterdam (seed 29), shared with stat_bench.
  const std::string map = Databank("natal_10k", 10000, 29);
  const std::vector<TVoorwaardeBlok>& blokken = OrvanREN();
  const int draden = state.range(0) > 0 ? static_cast<int>(state.range(0))
                                        : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  TBasisFrequenties f;
  const double cpu0 = ProcesTijd();
  for (auto _ : state)
    if (!TelBasisFrequenties(blokken, map, true, draden, f)) state.SkipWithError("count failed");
  state.counters["process_cpu_s"] = (ProcesTijd() - cpu0) / static_cast<double>(state.iterations());
  state.counters["blocks"] = static_cast<double>(blokken.size());
  state.counters["charts"] = static_cast<double>(f.Kaarten);
  state.SetLabel(std::to_string(draden) + " threads");
}
BENCHMARK(BM_BasisFrequentiesOrvanREN)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace


