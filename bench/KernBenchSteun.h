#pragma once
// What the benchmarks of the calculations and reports share: the build tree's shipped data as the
// program folder (only read), English, the default settings and the aspect table.

#include <stdexcept>
#include <string>

#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"

namespace orvan::bench {

inline void StartKern() {
  static const bool klaar = [] {
    GebruikProgrammaMap(std::string(ORVAN_BUILD_DATA_DIR) + "/");
    if (!StartTaalTabel() || !KiesTaal(2)) throw std::runtime_error("no language table");
    ZetStandaardInstellingen();
    if (!LeesAspekten()) throw std::runtime_error("no aspect table");
    return true;
  }();
  (void)klaar;
}

}  // namespace orvan::bench
