#pragma once
// What the drawing benchmarks share: the build tree's shipped data as the program folder (only read),
// English, the default settings, the aspect table and the symbols, on Qt's offscreen platform; and
// the fixed chart of the report and picture tests, calculated.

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

// Once per process; false when the shipped data cannot be read.
inline bool StartTekenen(const char* programma) {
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
  return gestart;
}

// Zürich, 12 March 1990, 14:35 clock time one hour east of Greenwich; false when it fails.
inline bool BerekenProefKaart(TOrvanHoroskoop& h) {
  test::ZetProefKaart(h.Data);
  return h.Bereken();
}

}  // namespace orvan::bench
