#pragma once
// Standard errors and confidence intervals of a harmonic fit.
//
// Method: linearised weighted least squares at the parameters the search reached. J is the n x p
// Jacobian of the model with respect to the p active parameters (analytic: d f / d p1 = 1,
// d f / d a_k = cos(k(x - phase_k)), d f / d phase_k = a_k k (pi/180) sin(k(x - phase_k)), phases
// in degrees), W the diagonal of the point weights, S the weighted sum of squared residuals
// (always the plain sum, also when the search used the robust measure), and
//   s^2 = S / (n - p),   covariance = s^2 (J^T W J)^-1.
// A parameter's interval is value +- t * sqrt(covariance_jj), t the two-sided quantile of
// Student's t distribution with n - p degrees of freedom (Boost.Math). The intervals are only as
// good as the linearisation: they assume the search has converged, the residuals are independent
// with variances proportional to 1/weight, and the amplitude is well away from 0 (near 0 the phase
// is undetermined, which FaseOnbepaald marks). A phase whose amplitude is exactly 0 has no
// influence on the model: it is left out of the covariance (and of the degrees of freedom) and
// marked undetermined, without an interval.
//
// Every harmonic is reported with a non-negative amplitude: a negative amplitude a with phase f
// describes the same curve as -a with phase f + 180/k. The phase is given in 0 <= phase < 360/k,
// the period of harmonic k.

#include <string>
#include <vector>

#include "cycles/HarmFitter.h"

namespace orvan {

struct TParameterSchatting {
  int Nummer = 0;        // parameter 1..2H+1
  double Waarde = 0;
  double Fout = 0;       // standard error
  double Marge = 0;      // half width of the interval
};

struct THarmonischeSchatting {
  int K = 0;
  double Amplitude = 0, AmplitudeFout = 0, AmplitudeMarge = 0;
  double Fase = 0, FaseFout = 0, FaseMarge = 0;   // degrees; 0 error when the phase is fixed
  bool FaseActief = false;
  bool FaseOnbepaald = false;   // amplitude within its margin of 0
};

struct TFitStatistiek {
  bool Gelukt = false;
  std::string Fout;             // why no intervals could be given
  double Niveau = 0.95;
  int AantalPunten = 0;
  int AantalActief = 0;
  int Vrijheidsgraden = 0;      // n - p (p without undetermined phases)
  double S = 0;                 // weighted sum of squared residuals
  double S2 = 0;                // S / (n - p)
  double T = 0;                 // quantile of the t distribution
  std::vector<TParameterSchatting> Parameters;     // the active parameters in order (not the
                                                   // undetermined phases)
  TParameterSchatting Niveau0;                     // parameter 1 (mean level)
  bool Niveau0Actief = false;
  std::vector<THarmonischeSchatting> Harmonischen; // every harmonic with an active amplitude
};

// The statistics of the current parameters of `f` at confidence level `niveau` (0 < niveau < 1).
TFitStatistiek BerekenFitStatistiek(const TSinusHarmFitter& f, double niveau = 0.95);

}  // namespace orvan
