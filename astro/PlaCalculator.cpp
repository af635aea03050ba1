#include "astro/PlaCalculator.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "shell/Interaktie.h"
#include "shell/ProgrammaMap.h"
#include "time_place/JulDayF.h"

namespace orvan {

namespace {
std::unique_ptr<TPlaCalculator> calculator;
}

bool StartPlaCalculator() {
  auto nieuw = std::make_unique<TPlaCalculator>(ProgrammaMap());
  std::string fout;
  const bool ok = nieuw->LaadConstanten(fout);
  calculator = std::move(nieuw);
  if (ok) return true;
  std::error_code ec;
  std::string melding = HelConstNietGevonden;
  if (std::filesystem::exists(ProgrammaMap() + "HelConst.dat", ec)) melding += "\n" + fout + ".";
  Meldingen().Melding("", melding, "");
  Toepassing().Beeindig(1);
  return false;
}

TPlaCalculator& PlaCalculator() {
  if (!calculator) StartPlaCalculator();
  return *calculator;
}

bool MomentInBereik(double jd50) {
  // Delta T is only asked of moments the calculator could reach at all.
  if (!std::isfinite(jd50) || std::fabs(jd50) > 1e8) return false;
  return PlaCalculator().BinnenBereik(JD50ET(jd50));
}

void HerstelPlaCalculator() { calculator.reset(); }

}  // namespace orvan
