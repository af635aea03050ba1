// The cycle fitter: one iteration of the search on 100,000 points with six harmonics active
// (preset 5, amplitudes and phases: 13 parameters), with the cached evaluation and with the plain
// formula for comparison; and the probability analysis (100 shuffled fits of 10 iterations) on
// 10,000 points. The data are a seeded series of six harmonics plus Gaussian noise.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <numbers>
#include <random>
#include <string>

#include "cycles/HarmFitter.h"
#include "cycles/Waarschijnlijkheid.h"

namespace {

using namespace orvan;

std::string Data(int n) {
  std::mt19937_64 gen(20261213);
  std::uniform_real_distribution<double> hoek(0, 360);
  std::normal_distribution<double> ruis(0, 1);
  const double p[] = {0, 10, 3, 40, 1, 10, 0.5, 100, 0.4, -20, 0.3, 70, 0.2, 5};
  std::string t = "bench\n1 " + std::to_string(n) + "\n";
  char regel[80];
  for (int i = 0; i < n; ++i) {
    const double x = hoek(gen);
    std::snprintf(regel, sizeof regel, "%.6f %.9g 1\n", x, HarmFunctie(x, p, 6, false) + ruis(gen));
    t += regel;
  }
  return t;
}

void Bereid(TSinusHarmFitter& f, const std::string& data) {
  if (!f.LeesDataTekst(data)) std::abort();
  f.Voorbereid();
  f.Modus(5);
}

void BM_Iteratie100k(benchmark::State& state) {
  static const std::string data = Data(100000);
  TSinusHarmFitter f(6);
  Bereid(f, data);
  f.Eenvoudig = state.range(0) != 0;
  f.Itereer(1);   // the cosine tables are built once for the data
  for (auto _ : state) f.Itereer(1);
  state.SetLabel(f.Eenvoudig ? "plain formula" : "cached");
  state.counters["active"] = f.AantalActief();
}
BENCHMARK(BM_Iteratie100k)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Iteratie100k)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Waarschijnlijkheid10k(benchmark::State& state) {
  static const std::string data = Data(10000);
  for (auto _ : state) {
    TSinusHarmFitter f(6);
    Bereid(f, data);
    TWaarschijnlijkheidOpties o;
    o.Runs = 100;
    o.Iteraties = 10;
    o.Zaad = 1;
    const TWaarschijnlijkheidUitslag u = Waarschijnlijkheidsanalyse(f, o);
    if (!u.Gelukt) std::abort();
    benchmark::DoNotOptimize(u.Z);
  }
}
BENCHMARK(BM_Waarschijnlijkheid10k)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace
