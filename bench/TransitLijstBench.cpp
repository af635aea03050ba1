// Period scans with the shipped planetary terms and ephemeris files of the build tree: a year of
// transits with every body selected and TraOrb 1 (each body sampled at the step of its own speed:
// the Moon 8 x 366 x 15 = 43,920 times, Pluto 234), a year of Mars..Pluto with the exact moments
// refined, ten years of Jupiter..Pluto transits, and the birthday list of progressions from age 0 to 100.
// Each iteration scans anew (rebuild) for a natal chart of 1990.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "reports/RTFBestanden.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "horoscope/ZetPeriode.h"
#include "reports/TransitRapporten.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"

namespace {

using namespace orvan;

// A progress window that is never aborted and costs nothing.
class TStilleVoortgang : public TVoortgang {
 public:
  void Toon(const std::string&, bool) override {}
  void Zet(int) override {}
  bool AfbrekenGevraagd() override { return false; }
  void Verberg() override {}
};

// The build tree's shipped data as the program folder (only read), English, the default settings
// and aspect table.
void Start() {
  static TStilleVoortgang voortgang;
  static const bool gestart = [] {
    GebruikProgrammaMap(std::string(ORVAN_BUILD_DATA_DIR) + "/");
    ZetStandaardInstellingen();
    ZetVoortgang(&voortgang);
    return StartTaalTabel() && KiesTaal(2) && LeesAspekten();
  }();
  if (!gestart) std::abort();
}

void Natal(TOrvanHoroskoop& h) {
  h.Data.Name = "Bench";
  h.Data.Datum = {12, 3, 1990};
  h.Data.Tijd = {14, 35, 0};
  h.Data.ClockTime = false;
  h.Data.Plaats.Breedte = 47.22f;
  h.Data.Plaats.Lengte = 8.33f;
  h.Bereken();
  h.Transit().Data = h.Data;
  h.Transit().Data.Datum = {1, 6, 2024};
  h.EventGeladen = true;
  h.BerekenAlles();
}

void Scan(benchmark::State& state, std::initializer_list<int> objekten, TDatumRec van,
          std::int32_t dagen, bool verfijn = false) {
  Start();
  Instellingen.TraOrb = 1.0;
  Instellingen.TraObj.fill(false);
  for (int o : objekten) Instellingen.TraObj[static_cast<std::size_t>(o)] = true;
  TOrvanHoroskoop h;
  Natal(h);
  ZetPeriode(h, van, dagen);
  std::size_t regels = 0;
  for (auto _ : state) {
    if (!BerekenLijst(h, 'T', true)) state.SkipWithError("the scan failed");
    regels = Lijst(h, 'T').size();
    // The exact moments refined as `orvan-cli list --exact` does.
    if (verfijn)
      for (const TTransit& l : Lijst(h, 'T')) benchmark::DoNotOptimize(VerfijnExakt(h, 'T', l));
  }
  // The moments of the scan: the steps of the fastest body (the others sample fewer of them).
  std::int32_t stappen = 0;
  for (int o : objekten) stappen = std::max(stappen, AantalStappenObject('T', o, dagen, 8));
  state.counters["steps"] = stappen;
  state.counters["lines"] = static_cast<double>(regels);
  ZetStandaardInstellingen();
}

void BM_TransitYearEveryBody(benchmark::State& state) {
  Scan(state, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {1, 1, 2024}, 366);
}
BENCHMARK(BM_TransitYearEveryBody)->Unit(benchmark::kMillisecond);

// A year of Mars..Pluto with the exact moments refined by the zero finder.
void BM_TransitYearMarsToPlutoExact(benchmark::State& state) {
  Scan(state, {5, 6, 7, 8, 9, 10}, {1, 1, 2024}, 366, true);
}
BENCHMARK(BM_TransitYearMarsToPlutoExact)->Unit(benchmark::kMillisecond);

void BM_TransitTenYearsSlowPlanets(benchmark::State& state) {
  Scan(state, {6, 7, 8, 9, 10}, {1, 1, 2020}, 3653);
}
BENCHMARK(BM_TransitTenYearsSlowPlanets)->Unit(benchmark::kMillisecond);

void BM_BirthdayListProgressions0To100(benchmark::State& state) {
  Start();
  TOrvanHoroskoop h;
  Natal(h);
  VerjaardagBereik = {0, 100};
  for (auto _ : state) {
    TRTFUitBestand r;
    r.Maak("");
    VerjaardagRapport(h, 'S', r);
    benchmark::DoNotOptimize(r.Inhoud().size());
  }
}
BENCHMARK(BM_BirthdayListProgressions0To100)->Unit(benchmark::kMillisecond);

}  // namespace
