#pragma once
// The planet calculator of the process. It is created at start-up, before the language table, from
// "HelConst.dat" in the program folder, and every chart calculation goes through it.

#include <memory>

#include "astro/Rwplcalc.h"

namespace orvan {

// Creates the calculator for the program folder. When "HelConst.dat" is missing or damaged it shows
// "File  "HelConst.dat"  not found." (with the reason on a second line for a damaged file), asks
// the application to end with exit code 1 and returns false; the calculator then exists without
// tables, so that every Bereken fails instead of computing without its terms.
bool StartPlaCalculator();

// The calculator; started on first use when the start-up did not create it. On a thread that holds
// a TDraadPlaCalculator, that thread's own calculator.
TPlaCalculator& PlaCalculator();

// Whether every body can be calculated at jd50 (JD50, universal time): a finite moment whose
// ephemeris time lies within the calculator's range and its ephemeris files.
bool MomentInBereik(double jd50);

// Frees the calculator (at program end, and in tests before the program folder changes).
void HerstelPlaCalculator();

// A calculator keeps the moment, the Earth, the Moon and the ephemeris block of its last
// calculation between calls, so two threads cannot share one. For the lifetime of this object the
// thread that made it calculates with a calculator of its own: the folder and the tables of the
// process calculator (read once, here), its own state. Make the process calculator (PlaCalculator
// on the main thread) before the threads start, and keep its tables as they are while they run.
class TDraadPlaCalculator {
 public:
  TDraadPlaCalculator();
  ~TDraadPlaCalculator();
  TDraadPlaCalculator(const TDraadPlaCalculator&) = delete;
  TDraadPlaCalculator& operator=(const TDraadPlaCalculator&) = delete;

 private:
  std::unique_ptr<TPlaCalculator> eigen_;
  TPlaCalculator* vorige_;
};

// The message shown when the tables cannot be read.
inline constexpr const char* HelConstNietGevonden = "File  \"HelConst.dat\"  not found.";

}  // namespace orvan
