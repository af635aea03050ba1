// The data pass of the property study over 20,000 random natal charts with a property value each
// (Moon - Sun against the value), on one thread and on every core. The database is kept in the
// build's bench cache.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/OnderzoekBenchSteun.h"
#include "cycles/EigStudieData.h"
#include "database/WijzigingsBlok.h"

namespace {

using namespace orvan;

inline constexpr int AantalHoroskopen = 20000;

// The cached database, opened once, with the property "Score" filled in when it lacks it.
TQ4DataModule& StudieDatabank() {
  static std::unique_ptr<TQ4DataModule> dm = [] {
    auto d = std::make_unique<TQ4DataModule>();
    if (!d->OpenDatabank(bench::Databank("studie20k", AantalHoroskopen, 23)))
      throw std::runtime_error("cannot open the study database");
    TQ4HorTabel& t = d->GebTabel;
    if (t.EigenschapNummer("Score") == 0) {
      if (!t.MaakEigenschap("Score")) throw std::runtime_error(t.LaatsteFout());
      TWijzigingsBlok blok(t);
      for (int i = 0; i < t.AantalRecords(); ++i)
        if (!t.GaNaar(i) || !t.SchrijfEigenschap(1, i % 97)) throw std::runtime_error(t.LaatsteFout());
      if (!blok.Bevestig()) throw std::runtime_error(t.LaatsteFout());
    }
    return d;
  }();
  return *dm;
}

void BM_StudieData(benchmark::State& state) {
  TQ4DataModule& dm = StudieDatabank();
  TStudieVraag vraag;
  vraag.Eigenschap = "Score";
  vraag.A = 2;
  vraag.B = 1;
  vraag.Draden = static_cast<int>(state.range(0));
  const std::string bestand = (std::filesystem::temp_directory_path() / "orvan-studiebench.dta").string();
  const double voor = bench::ProcesTijd();
  TStudieUitkomst uit;
  for (auto _ : state)
    if (!MaakStudieData(dm, vraag, bestand, {}, uit) || uit.AantalRegels != AantalHoroskopen)
      state.SkipWithError("the pass failed");
  state.counters["process_cpu_s"] = (bench::ProcesTijd() - voor) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * AantalHoroskopen);
  std::filesystem::remove(bestand);
}
// 1 thread, then 0 = one per core.
BENCHMARK(BM_StudieData)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
