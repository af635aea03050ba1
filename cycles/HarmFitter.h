#pragma once
// The harmonic fitters: one cyclic variable x in degrees and a series of H cosines,
//   f(x) = p1 + sum over k = 1..H of p(2k) cos(k (x - p(2k+1))),
// p1 the mean level, p(2k) the amplitude and p(2k+1) the phase of harmonic k. The cosine-only
// form ignores the phases.

#include <vector>

#include "cycles/TFitter.h"

namespace orvan {

inline constexpr int MaxHarmonischen = 49;

// The harmonic series of parameters p (1-based, 2H + 1 of them) at x degrees.
double HarmFunctie(double x, const double* p, int harmonischen, bool alleenCosinus);

class TBasisHarmFitter : public TFitter {
 public:
  // H harmonics (1..49); 100 bins over 0..360; x is an angle, so differences are circular.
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
  // The active-parameter presets: 0..7, 8 and 9 (harmonics 1, 2, 3, 4, 6 and 12 with amplitudes
  // and phases free, phases starting at 0 or 15); 10 and above only the reset.
  void Modus(int n) override;

  // The model value at x for the current parameters.
  double Waarde(double x) const;

  bool AlleenCosinus = false;

 protected:
  // The search keeps per point cos(kx) and sin(kx) of every harmonic in use (built once for the
  // data) and the residual y - f of the search point, and per harmonic C = a cos(k phase) and
  // D = a sin(k phase), so that a(cos(k(x - phase))) = C cos(kx) + D sin(kx). A change of one
  // parameter then changes every model value by c0 + dC cos(kx) + dD sin(kx): one pass of
  // multiply-adds, without any cosine.
  void ZoekBegin(const TParameterWaarden& p) override;
  double ZoekGoedheid(int j, double delta) override;
  void ZoekDrie(int j, double s, double& fm, double& f0, double& fp) override;
  void ZoekZet(int j, double delta) override;
  void DataGewijzigd() override;

 private:
  // The change of the model values when parameter j goes from zoek_[j] by delta.
  struct Wijziging {
    int k = 0;          // harmonic, 0 for the mean level
    double c0 = 0;      // constant
    double dC = 0;      // times cos(kx)
    double dD = 0;      // times sin(kx)
  };
  Wijziging Verandering(int j, double delta) const;
  void Coefficienten(int k, double a, double fase, double& c, double& d) const;
  void MaakTabel(int k);
  template <bool Robuust>
  double Som(const Wijziging& w) const;
  template <bool Robuust>
  void Som3(const Wijziging& m, const Wijziging& p, double& fm, double& f0, double& fp) const;

  std::vector<std::vector<double>> cos_, sin_;   // [k - 1][point]
  std::vector<double> gewicht_, rest_;            // weight and y - f per point
  std::array<double, MaxHarmonischen + 1> c_{}, d_{};
};

}  // namespace orvan
