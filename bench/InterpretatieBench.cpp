// The chart run of a natal interpretation file of 500 condition blocks (each with two alternative
// condition lines mixing positions, houses, aspects, midpoints, signs and variables, a heading and
// a counter) for one chart calculated from the shipped data, written into a report in memory.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "reports/RTFBestanden.h"
#include "horoscope/THoroskoop.h"
#include "reports/InterpretatieBestand.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"

namespace {

using namespace orvan;

// Runs the setup once per process through the static initializer: the build tree's data as program
// folder, the default settings, language 1 and the aspect table. The && chain stops at the first
// failure, and any failure aborts, so every later call only rechecks the stored result.
void Start() {
  static const bool gestart = [] {
    GebruikProgrammaMap(std::string(ORVAN_BUILD_DATA_DIR) + "/");
    ZetStandaardInstellingen();
    return StartTaalTabel() && KiesTaal(1) && LeesAspekten();
  }();
  if (!gestart) std::abort();
}

// Builds 3,004 lines: the heading, six lines for each of the 500 blocks and three closing lines.
// For i = 23: a = Venus (23 % 10 = 3), b = Merkurius (23 / 10 % 10 = 2), aspect vierkant (23 % 5),
// house 12 (23 % 12 + 1), sign vissen and counter threshold 23 (23 % 40).
std::vector<std::string> Bestand() {
  static const char* const planeten[] = {"Zon", "Maan", "Merkurius", "Venus", "Mars", "Jupiter",
                                         "Saturnus", "Uranus", "Neptunus", "Pluto"};
  static const char* const aspekten[] = {"conjunctie", "oppositie", "driehoek", "vierkant", "sextiel"};
  static const char* const tekens[] = {"ram", "stier", "tweelingen", "kreeft", "leeuw", "maagd",
                                       "weegschaal", "schorpioen", "boogschutter", "steenbok",
                                       "waterman", "vissen"};
  std::vector<std::string> r = {"Benchmark van 500 blokken"};
  for (int i = 0; i < 500; ++i) {
    const std::string a = planeten[i % 10], b = planeten[(i / 10) % 10];
    r.push_back(a + " " + aspekten[i % 5] + " " + b + ":");
    r.push_back(a + " in " + std::to_string(i % 12 + 1) + " & " + b + " in " + tekens[i % 12] +
                " ; " + a + " = " + b + " / Mars ; % TELLER > " + std::to_string(i % 40) + ":");
    r.push_back("#");
    r.push_back("Een alinea tekst bij blok " + std::to_string(i) + ", lang genoeg om op een echte "
                "interpretatie te lijken: de planeten spreken elkaar aan.");
    r.push_back("%TELLER 1");
    r.push_back("#");
  }
  r.push_back("[");
  r.push_back("%TELLER: \"Teller \" 0 500 41");
  r.push_back("]");
  return r;
}

// The chart is calculated once, outside the timed loop, so only the interpretation run and the
// report writing are measured.
void BM_NatalInterpretatie500Blokken(benchmark::State& state) {
  Start();
  THoroskoop h(SoortNatal);
  h.Data.Datum = {12, 3, 1990};
  h.Data.Tijd = {14, 35, 0};
  h.Data.ClockTime = false;
  h.Data.Plaats.Breedte = 47.22f;
  h.Data.Plaats.Lengte = 8.33f;
  // A failed chart or interpretation aborts the process rather than skipping the benchmark.
  if (!h.Bereken()) std::abort();
  const std::vector<std::string> regels = Bestand();
  for (auto _ : state) {
    // A new report each iteration, so no output piles up across iterations.
    TRTFUitBestand rapport;
    rapport.Maak({});
    const TInterpretatieFout fout = InterpreteerRegels(h, h, regels, rapport);
    if (fout.Fout()) std::abort();
    benchmark::DoNotOptimize(rapport.Inhoud().size());
  }
}
BENCHMARK(BM_NatalInterpretatie500Blokken)->Unit(benchmark::kMillisecond);

}  // namespace
