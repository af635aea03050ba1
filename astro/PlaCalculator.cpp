/*
 * Holds one process-wide planet calculator, created on first use. A thread can substitute its own
 * copy through a thread-local pointer, which TDraadPlaCalculator sets and restores.
 */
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
thread_local TPlaCalculator* draadCalculator = nullptr;
}

bool StartPlaCalculator() {
  auto nieuw = std::make_unique<TPlaCalculator>(ProgrammaMap());
  std::string fout;
  const bool ok = nieuw->LaadConstanten(fout);
  // Stored even when the tables failed, so later calls get a calculator without tables instead of
  // retrying the start.
  calculator = std::move(nieuw);
  if (ok) return true;
  std::error_code ec;
  std::string melding = HelConstNietGevonden;
  // The reason line is added only when the file exists, that is, when it is damaged rather than
  // missing.
  if (std::filesystem::exists(ProgrammaMap() + "HelConst.dat", ec)) melding += "\n" + fout + ".";
  Meldingen().Melding("", melding, "");
  Toepassing().Beeindig(1);
  return false;
}

TPlaCalculator& PlaCalculator() {
  if (draadCalculator) return *draadCalculator;
  if (!calculator) StartPlaCalculator();
  return *calculator;
}

bool MomentInBereik(double jd50) {
  // Delta T is only asked of moments the calculator could reach at all.
  if (!std::isfinite(jd50) || std::fabs(jd50) > 1e8) return false;
  return PlaCalculator().BinnenBereik(JD50ET(jd50));
}

void HerstelPlaCalculator() { calculator.reset(); }

// Saving the previous pointer lets nested objects restore it in reverse order. The copy takes its
// folder and tables from the enclosing thread's calculator when there is one.
TDraadPlaCalculator::TDraadPlaCalculator() : vorige_(draadCalculator) {
  const TPlaCalculator& proces = vorige_ ? *vorige_ : (calculator ? *calculator : PlaCalculator());
  eigen_ = std::make_unique<TPlaCalculator>(proces.Map());
  // Without tables the copy fails as the process calculator does.
  if (proces.HeeftConstanten()) eigen_->ZetConstanten(proces.Constanten());
  draadCalculator = eigen_.get();
}

TDraadPlaCalculator::~TDraadPlaCalculator() { draadCalculator = vorige_; }

}  // namespace orvan
