#pragma once
// The fits of the property study: one cycle fitted to the property with the options of the fit
// page (freedom of the parameters, partial-average classes, least squares or the robust measure),
// and an astrological model built from several fitted cycles. No Qt here; progress and aborting go
// through the callback of the data pass.

#include <cstdint>
#include <string>
#include <vector>

#include "cycles/AstroModel.h"
#include "cycles/EigStudieData.h"

namespace orvan {

// The freedom of the parameters, in the order of the fit page's choices.
enum class TVrijheid {
  Standaard = 0,      // the amplitudes of harmonics 1, 2, 3, 4, 6 and 12
  Standaard2 = 1,     // the second standard set
  VrijeFasen = 2,     // every amplitude and phase up to the highest harmonic
  BP180 = 3,          // phases fixed for a steep slope at 180 degrees
  AlleenHarm = 4,     // one harmonic only
};

struct TFitKeuzes {
  TVrijheid Vrijheid = TVrijheid::Standaard;
  int HoogsteHarmonische = 6;   // 1..48, for VrijeFasen
  int EnkeleHarmonische = 1;    // 1..48, for AlleenHarm
  int Klassen = 12;             // partial-average classes (bins) 1..360
  bool Robuust = false;         // the robust measure instead of least squares
};

// The `Modus` preset of the fitter for a freedom choice, and the harmonic count it needs first
// (0: keep the fitter's). B is the cycle's secondary object.
int VrijheidsModus(const TFitKeuzes& keuzes, int b, int& harmonischen);

enum class TFitStatus {
  Gelukt,
  Afgebroken,     // the data pass or the iterations were stopped
  TeWeinigData,   // fewer data points than active parameters
  Fout,           // the data file could not be made or read; the text says why
};

struct TFitVraag {
  TStudieVraag Data;            // table, property, cycle (A, B)
  TFitKeuzes Keuzes;
  int Iteraties = 10;           // 0: keep the data and parameters of the last fit (a redraw)
  bool Geschud = false;         // shuffle the values over the angles before fitting
  std::uint64_t Zaad = 1;       // the seed of that shuffle
  std::string DataBestand;      // the data file written and read ("temp.dta")
  std::string ParameterBestand; // "fitparameters.txt"; empty: none written
};

// Prepares the fit of one cycle without iterating: builds the data file, reads it into the fitter
// (bins = classes), prepares the start values, sets the measure and the freedom preset, appends
// `titelToevoeging` to the title and shuffles when asked. The probability analysis starts here.
TFitStatus BereidFitVoor(TQ4DataModule& dm, const TFitVraag& vraag, TSinusHarmFitter& fitter,
                         const std::string& titelToevoeging, const TStudieVoortgang& dataVoortgang,
                         std::string& fout);

// Fits one cycle: builds the data file, reads it into the fitter (bins = classes), prepares the
// start values, sets the measure and the freedom preset, appends `titelToevoeging` to the title,
// shuffles when asked and iterates (one iteration per callback step, so that it can be aborted),
// then writes the parameter file. With 0 iterations nothing is read or changed.
TFitStatus FitCyklus(TQ4DataModule& dm, const TFitVraag& vraag, TSinusHarmFitter& fitter,
                     const std::string& titelToevoeging, const TStudieVoortgang& dataVoortgang,
                     const TStudieVoortgang& fitVoortgang, std::string& fout);

// Builds the model of the chosen cycles: each fitted with 10 iterations; the observed values of
// the points are kept once and the fitted values of every point per component; weight_i =
// 1 / goodness, then all weights divided by their sum. The model is named "noname". The fitter
// of the model is used for the fits. Gelukt only when every cycle was fitted.
TFitStatus BouwModel(TQ4DataModule& dm, const std::vector<CyklusDef>& cykli, const TFitVraag& basis,
                     TAstroModel& model, const std::string& titelToevoeging,
                     const TStudieVoortgang& dataVoortgang, const TStudieVoortgang& fitVoortgang,
                     std::string& fout);

// The model's report with the line "Weights of cycles in this model:" as its second line.
std::vector<std::string> ModelRapport(TAstroModel& model);

}  // namespace orvan
