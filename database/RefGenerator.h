#pragma once
// Reference material for statistical comparisons: natal charts for moments spread over a period at
// one place, and for every selected natal horoscope event charts spread over a period from a given
// age. Optionally every moment moves to the next exact occurrence of a constellation (for the events
// against the natal position, which makes solar and lunar returns). Moments are universal time.
//
// The random generator (std::mt19937_64, uniform in [0, 1)) is seeded once per run; the seed is
// written to the log, and giving it again repeats the run exactly.

#include <cstdint>
#include <string>

#include "database/Q4DataModuleUnit.h"
#include "database/Q4ImportExport.h"
#include "time_place/JulDayF.h"
#include "time_place/PltsTijdRec.h"

namespace orvan {

struct TGenKonstellatie {
  bool aan = false;
  int object1 = 1;     // the moving object, 1..25
  int object2 = 1;     // 1..37
  double hoek = 0;     // degrees ahead of object 2
};

struct TGenOpties {
  int aantal = 1;             // natal charts (1..1000000), or moments per horoscope
  std::int32_t dagen = 365;   // the period in days, 1..999999
  bool willekeurig = false;   // random moments instead of regular intervals
  std::uint64_t zaad = 0;     // the seed; 0: one taken from the system
  TGenKonstellatie konstellatie;
};

struct TGenUitslag {
  bool gelukt = false;
  bool afgebroken = false;
  int records = 0;
  std::uint64_t zaad = 0;     // the seed used
  std::string fout;
};

// The log line of a run's seed: "Seed: N".
std::string ZaadRegel(std::uint64_t zaad);

// Why the options are not valid (empty when they are): counts and days out of range, objects or
// angle outside the constellation dialog's ranges. `maxAantal`: 1000000 (natal), else per horoscope.
std::string ToetsGenOpties(const TGenOpties& o, int maxAantal);

// The moment of chart i of n from T0 over `dagen` days: T0 + i/n * dagen, or T0 + r * dagen.
double GenMoment(double t0, int i, int n, std::int32_t dagen, bool willekeurig, double r);

// Natal charts "Hor. 000001" ... at place `plaats`, from `start` 0:00 universal time (Gregorian),
// into the natal table of `dm`; precision 0:00:01. A period reaching beyond the ephemeris is refused
// ("BuitenEfemeris") before anything is stored. Progress with abort; a failed save stops the run
// with the records saved so far kept.
TGenUitslag GenereerGeboortes(TQ4DataModule& dm, const TGenOpties& o, const TDatumRec& start,
                              const PlaatsRec& plaats, TImportLog& log);

// For every selected natal record `o.aantal` events "Moment 000001" ... from the age of `startJaren`
// years, at the natal place; with the Sun-Sun (Moon-Moon) constellation named "Solaar"/"Lunaar"
// and the natal name. Into the open database of `dm` (make the copy first for the copy target). A
// period of any natal record reaching beyond the ephemeris is refused before anything is stored.
TGenUitslag GenereerMomenten(TQ4DataModule& dm, const TGenOpties& o, double startJaren, TImportLog& log);

}  // namespace orvan
