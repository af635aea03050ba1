// The birth-time sensitivity of one chart with the shipped planetary terms and ephemeris files of
// the build tree: the factors of the report (Moon's sign, houses, signs of ASC and MC, aspects of
// Moon, ASC and MC) over 14:35 ± 30 minutes (61 samples, every change refined by the solver), the
// same for every sign, house and aspect of the chart (the filter's set), and the whole report.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/KernBenchSteun.h"
#include "horoscope/THoroskoop.h"
#include "horoscope/TijdGevoeligheid.h"
#include "reports/RTFBestanden.h"
#include "reports/TijdGevoeligheidRapport.h"

namespace {

using namespace orvan;

void Kaart(THoroskoop& h, int precisieMinuten) {
  h.Data.Name = "Bench";
  h.Data.Datum = {12, 3, 1990};
  h.Data.Tijd = {14, 35, 0};
  h.Data.Verschil = {1, 0, 0};
  h.Data.Precisie = {0, static_cast<std::int16_t>(precisieMinuten), 0};
  h.Data.Plaats.Breedte = 47.22f;
  h.Data.Plaats.Lengte = 8.33f;
}

void Volg(benchmark::State& state, std::vector<TTijdFactor> (*factoren)()) {
  bench::StartKern();
  THoroskoop h(SoortNatal);
  Kaart(h, static_cast<int>(state.range(0)));
  std::size_t wissels = 0;
  for (auto _ : state) {
    std::vector<TTijdFactor> f = factoren();
    TTijdVenster v;
    if (VolgVenster(h, PrecisieDagen(h), f, v) != TVensterUitkomst::Klaar) state.SkipWithError("calculation");
    wissels = 0;
    for (const TTijdFactor& x : f) wissels += x.Wissels.size();
    benchmark::DoNotOptimize(f);
  }
  state.counters["changes"] = static_cast<double>(wissels);
}

void BM_RobuustheidRapportFactoren(benchmark::State& state) { Volg(state, GevoeligheidsFactoren); }
BENCHMARK(BM_RobuustheidRapportFactoren)->Arg(30)->Arg(120)->Unit(benchmark::kMillisecond);

void BM_RobuustheidAlleFactoren(benchmark::State& state) { Volg(state, AlleTijdFactoren); }
BENCHMARK(BM_RobuustheidAlleFactoren)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_RobuustheidRapport(benchmark::State& state) {
  bench::StartKern();
  THoroskoop h(SoortNatal);
  Kaart(h, 30);
  for (auto _ : state) {
    TRTFUitBestand r;
    r.Maak(std::string());
    TijdGevoeligheidRapport(h, r);
    r.Sluit();
    benchmark::DoNotOptimize(r.Inhoud());
  }
}
BENCHMARK(BM_RobuustheidRapport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
