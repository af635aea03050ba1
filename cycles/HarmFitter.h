#pragma once
// The harmonic fitters: one cyclic variable x in degrees and a series of H cosines,
//   f(x) = p1 + sum over k = 1..H of p(2k) cos(k (x - p(2k+1))),
// p1 the mean level, p(2k) the amplitude and p(2k+1) the phase of harmonic k. The cosine-only
// form ignores the phases.

#include "cycles/TFitter.h"

namespace orvan {

inline constexpr int MaxHarmonischen = 49;

// The harmonic series of parameters p (1-based, 2H + 1 of them) at x degrees.
double HarmFunctie(double x, const double* p, int harmonischen, bool alleenCosinus);

class TBasisHarmFitter : public TFitter {
 public:
  // H harmonics (1..49); 100 bins over 0..360.
  explicit TBasisHarmFitter(int harmonischen = 1);

  void BepaalAantallen() override;   // AantalX = 1, AantalPar = 2H + 1
  void Begrens() override;           // every phase into -180..180
  void ResetParameters() override;   // all 0; p1 and amplitudes -1e5..1e5, phases -180..180
  void Voorbereid() override;        // p1 = mean y, bounds from the y range

  virtual int Harmonischen() const { return harmonischen_; }
  // Sets H (clamped to 1..49), recounts, resets the iteration count and the parameters.
  virtual void ZetHarmonischen(int h);

 protected:
  int harmonischen_ = 1;
};

class TSinusHarmFitter : public TBasisHarmFitter {
 public:
  explicit TSinusHarmFitter(int harmonischen = 1);

  double Functie(int punt, const TParameterWaarden& p) const override;
  // The active-parameter presets 0..7 (10 and above: only the reset).
  void Modus(int n) override;

  // The model value at x for the current parameters.
  double Waarde(double x) const;

  bool AlleenCosinus = false;
};

}  // namespace orvan
