#pragma once
// What the drawing benchmarks share: the build tree's shipped data as the program folder (only read),
// English, the default settings, the aspect table and the symbols, on Qt's offscreen platform; and
// the fixed chart of the report and picture tests, calculated.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>

#include "graphics/AstroBMPsymbolen.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/tests/ProefKaart.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"

namespace orvan::bench {

// Once per process; false, with the benchmark skipped, when the shipped data cannot be read.
inline bool StartTekenen(benchmark::State& state, const char* programma) {
  static const bool gestart = [programma] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static std::string naam = programma;
    static char* argv[] = {naam.data(), nullptr};
    new QGuiApplication(argc, argv);   // lives until the process ends
    GebruikProgrammaMap(std::string(ORVAN_BUILD_DATA_DIR) + "/");
    ZetStandaardInstellingen();
    return StartTaalTabel() && KiesTaal(2) && LeesAspekten() && LaadSymbolen();
  }();
  if (!gestart) state.SkipWithError("the shipped data of the build tree could not be read");
  return gestart;
}

// Zürich, 12 March 1990, 14:35 clock time one hour east of Greenwich; false, with the benchmark
// skipped, when it fails.
inline bool BerekenProefKaart(benchmark::State& state, TOrvanHoroskoop& h) {
  test::ZetProefKaart(h.Data);
  if (h.Bereken()) return true;
  state.SkipWithError("the chart failed");
  return false;
}

}  // namespace orvan::bench
