#pragma once
// The probability analysis of a fit: is the fit of the real data better than fits of the same
// data with the y values shuffled over the x values?
//
// R0 = sqrt(S)/n of the real fit (k iterations from the parameters the fitter holds). Each of
// `Runs` runs shuffles the data (TFitter::Schud, seeded once with `Zaad`), restores the start
// parameters and iterates k times; r = sqrt(S)/n of that fit. Reported: mean and standard deviation
// of r, z = (R0 - mean) / sigma, the number of r above R0, the smallest and largest r, a histogram
// of 20 classes of width (largest - smallest) * 1.001 / 20, a verdict by z, and the permutation
// p-value
//   p = (1 + number of shuffled fits with r <= R0) / (Runs + 1),
// the share of data sets, the real one counted among them, that fit at least as well as the real
// data; under the hypothesis of no cycle every arrangement of the y values is equally likely, so
// P(p <= a) <= a.
//
// Afterwards the fitter holds the real data and the real fit again.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cycles/TFitter.h"

namespace orvan {

struct TFitStatistiek;

inline constexpr int WaarschijnlijkheidKlassen = 20;
inline constexpr int StandaardRuns = 100;

struct TWaarschijnlijkheidOpties {
  int Runs = StandaardRuns;          // at least 2
  int Iteraties = 10;                // k, at least 1
  std::optional<std::uint64_t> Zaad; // from the clock when not given (the seed used is reported)
  // Called after every iteration with the runs done so far and the total; false aborts.
  std::function<bool(int gedaan, int totaal)> Voortgang;
};

struct TWaarschijnlijkheidUitslag {
  bool Gelukt = false;
  bool Afgebroken = false;
  bool TeWeinig = false;         // fewer points than active parameters: nothing was done
  std::string Fout;
  int Runs = 0;
  int Iteraties = 0;
  int Verwisselingen = 0;        // swaps per shuffle (the number of points)
  std::uint64_t Zaad = 0;
  double R0 = 0;
  std::vector<double> R;         // r of every run
  double Gemiddelde = 0;
  double Sigma = 0;
  double Z = 0;
  int Hoger = 0;                 // runs with r > R0
  int NietBeter = 0;             // runs with r <= R0
  double PWaarde = 1;
  double Kleinst = 0;
  double Grootst = 0;
  double KlasseBreedte = 0;
  std::array<int, WaarschijnlijkheidKlassen> Klassen{};   // classes 1..20 at 0..19
  const char* Oordeel = "";      // language key of the verdict
};

// The verdict key by z: below -2 "WaarschijnlijkhRSignifika", -2 up to -1 "WaarschijnlijkhRMisschien",
// -1 up to 0 "WaarschijnlijkhRBeetje", from 0 (and for an undefined z) "WaarschijnlijkhRNoppes".
const char* OordeelSleutel(double z);

// The analysis on `f` (Voorbereid, Modus and the robust flag already set).
TWaarschijnlijkheidUitslag Waarschijnlijkheidsanalyse(TFitter& f, const TWaarschijnlijkheidOpties& opties);

// The text of "s.txt": R0, an empty line, every r, an empty line, the mean, smallest, largest,
// sigma, z and the twenty class counts.
std::string STekst(const TWaarschijnlijkheidUitslag& u);
// Writes it whole or not at all; false with the reason in `fout`.
bool SchrijfS(const std::string& pad, const TWaarschijnlijkheidUitslag& u, std::string& fout);

// The report: "Cyklus: " title ", " count text; an empty line; the runs, mean, sigma, count above,
// R0 and z, the verdict; then seed, method and the permutation p-value, and, when `statistiek` is
// given, the fitted parameters with their intervals. Texts in the current language.
std::vector<std::string> WaarschijnlijkheidRegels(const TWaarschijnlijkheidUitslag& u,
                                                  const std::string& titel,
                                                  const std::string& aantalTekst,
                                                  const TFitStatistiek* statistiek = nullptr);
// The lines of the fitted parameters with their intervals (also used on their own).
std::vector<std::string> IntervalRegels(const TFitStatistiek& statistiek);

// A translated text with its %d, %g and %s filled in order with the given texts (the translated
// text is never used as a format).
std::string VulWaardenIn(std::string tekst, const std::vector<std::string>& waarden);
// A number for a report: %.6g.
std::string RapportGetal(double x);

}  // namespace orvan
