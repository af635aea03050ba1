#pragma once
// Least-squares fitting of a model with up to 100 parameters to up to 100,000 data points read
// from a text file. The search moves one active parameter at a time by a Newton step on the
// parabola through three goodness values, then does a line search along the joint step. The
// data points stand in one contiguous array; an iteration allocates nothing.
//
// The derived harmonic fitters (HarmFitter.h) fit a series of cosines of one cyclic variable in
// degrees; this base reads its parameter and variable counts from "function.inc".

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cycles/FunktieTekst.h"

namespace orvan {

inline constexpr int MaxParameters = 100;
inline constexpr int MaxDataPunten = 100000;
// The value of a bin without points; every reader of the bins compares against it.
inline constexpr double OntbrekendeBak = 1e99;
// The suffix of titles after the data were shuffled.
inline constexpr const char* SchudAchtervoegsel = " (RANDOMIZED!!!) ";
// The message of TeWeinigData(1), two spaces after the first "!".
inline constexpr const char* TeWeinigDataTekst =
    "Not enough data!  Reduce the number of parameters or add more data.";
inline constexpr const char* TeVeelDataTekst = "Too many data points!";

struct TFitParameter {
  double Waarde = 0;
  double Onder = 0;     // lower bound
  double Boven = 0;     // upper bound
  double Stap = 0;      // the current search step; 0 = take the initial step
  bool Actief = false;  // inactive parameters keep their value
};

// One data point. x holds the first independent variable; a fitter with more than one (AantalX)
// keeps the others in XExtra (AantalX - 1 per point, same order as the points).
struct TDataPunt {
  double X = 0;
  double Y = 0;
  double Sigma = 1;
  double Gewicht = 1;
};

// The parameters as the search sees them: index 1..100, index 0 unused.
using TParameterWaarden = std::array<double, MaxParameters + 1>;

class TFitter {
 public:
  TFitter();
  virtual ~TFitter() = default;
  TFitter(const TFitter&) = default;
  TFitter& operator=(const TFitter&) = default;

  // --- Virtual operations, in slot order. ---

  // Sets AantalX and AantalPar. This class reads "function.inc" in the current folder: the largest
  // n of a text x[n] is AantalX (at least 1), the largest of p[n] AantalPar, and the lines holding
  // ":=" are the function text (Functietekst), whose first assignment Functie evaluates. Without
  // the file the counts and the function stay as they were. The constructor does not call it.
  virtual void BepaalAantallen();
  // Keeps every active parameter within its bounds.
  virtual void Begrens();
  // Smoothing over the window (only when AantalX = 1 and the window is not 0).
  virtual void Glad();
  // Binning (only when AantalX < 2, bins > 0 and there are points).
  virtual void Bak();
  // The model value of point `punt` (0-based) for the parameter values p (1-based). This class
  // evaluates the function text (0 without one).
  virtual double Functie(int punt, const TParameterWaarden& p) const;
  virtual int AantalActief() const;
  virtual void WisData();
  virtual void ResetParameters();
  // Before a fit: start values and bounds from the data.
  virtual void Voorbereid();
  // The active-parameter preset n; nothing in this class.
  virtual void Modus(int n);

  // --- Other operations. ---

  // Reads a data file; false on any read error, with the reason in Fout, and the fitter is then
  // unchanged. Refused besides unreadable numbers: a count of x values other than AantalX, a
  // sigma that is not a positive finite number (its weight would divide by zero), a missing or
  // surplus number on a point's line. On success computes the weights, then Glad and Bak. More
  // than MaxDataPunten points: Fout = TeVeelDataTekst.
  bool LeesData(const std::string& bestandsnaam);
  // Reads the same format from text already in memory (LeesData reads the file through it).
  bool LeesDataTekst(const std::string& tekst);
  // One line per parameter (value, lower, upper, active 0/1), then sqrt(S)/n; written whole or
  // not at all. False when the file could not be written.
  bool SchrijfParameters(const std::string& bestandsnaam) const;
  // n iterations of the search. Too few points for the active parameters: nothing happens and
  // TeWeinig becomes true.
  void Itereer(int n);
  // S of the current parameters with parameter j changed by delta (j = 0: unchanged).
  double Goedheid(const TParameterWaarden& p, int j = 0, double delta = 0) const;
  double Goedheid() const { return Goedheid(Waarden()); }
  // sqrt(S)/n of the current parameters (0 without points).
  double WortelSPerPunt() const;
  // Shuffles y, sigma and weight over the points (x stays): n swaps of two points chosen
  // uniformly; the title suffix becomes SchudAchtervoegsel, Glad and Bak run again, the
  // iteration count is reset. The generator is seeded by ZetZaad, else from the clock.
  void Schud();
  void ZetZaad(std::uint64_t zaad);
  // The next Itereer starts every active parameter with its initial step, as after a reset.
  void NieuweStappen() { stappenNieuw_ = true; }
  // The message of code 1 (TeWeinigDataTekst) through the shell's message window.
  static void TeWeinigData(int code);

  // --- Access. ---

  int AantalPar() const { return aantalPar_; }
  int AantalX() const { return aantalX_; }
  int AantalPunten() const { return static_cast<int>(punten_.size()); }
  // The n-th independent variable (1..AantalX) of point i.
  double XWaarde(int i, int n) const;
  const TDataPunt& Punt(int i) const { return punten_[static_cast<std::size_t>(i)]; }
  TDataPunt& Punt(int i) { return punten_[static_cast<std::size_t>(i)]; }
  // Parameters 1..100.
  TFitParameter& Par(int j) { return par_[static_cast<std::size_t>(j)]; }
  const TFitParameter& Par(int j) const { return par_[static_cast<std::size_t>(j)]; }
  // The parameter values 1..100 (index 0 unused), read from Par(j).Waarde.
  const TParameterWaarden& Waarden() const;
  void ZetWaarde(int j, double w);
  double GladWaarde(int i) const { return glad_[static_cast<std::size_t>(i)]; }
  int Bakken() const { return bakken_; }
  double BakWaarde(int b) const { return bakWaarden_[static_cast<std::size_t>(b)]; }

  std::string Titel;           // the data title, line 1 of the data file
  std::string Bestandsnaam;    // the data file
  std::string Achtervoegsel;   // "" or SchudAchtervoegsel
  double YKleinst = 0;
  double YGrootst = 0;
  int Iteraties = 0;
  double Venster = 0;          // smoothing window in degrees; 0 = none
  bool Cirkel = false;         // differences of x through Norm180
  int AantalBakken = 0;        // 0..1000
  double BakXMin = 0;
  double BakXMax = 360;
  double Deler = 100;          // step divisor D; below 1 counts as 1
  bool Robuust = false;        // S = sqrt(sum (w (y - f)^2)^2)
  bool TeWeinig = false;       // the error value: fewer points than active parameters
  std::string Fout;            // the last read error, for the caller's message
  std::string Functietekst;    // the ":=" lines of "function.inc" (generic fitter)
  // Every S of the search by the plain formula over Functie instead of the derived class's cached
  // evaluation; the two agree within rounding (a check for the cache, and the slow reference).
  bool Eenvoudig = false;

 protected:
  // The search evaluates S through these. The plain versions here go through Goedheid; a derived
  // class may keep the model values of the points so that a change of one parameter costs one
  // pass without evaluating the model.
  // Start of a search pass at parameters p (copied into zoek_).
  virtual void ZoekBegin(const TParameterWaarden& p);
  // S at zoek_ with parameter j changed by delta (j = 0: unchanged).
  virtual double ZoekGoedheid(int j, double delta);
  // S at zoek_ with parameter j at -s, 0 and +s, in one go.
  virtual void ZoekDrie(int j, double s, double& fm, double& f0, double& fp);
  // zoek_[j] += delta.
  virtual void ZoekZet(int j, double delta);
  // The initial step of parameter j at value v (0 when the bounds leave no room).
  double BeginStap(int j, double v) const;
  // Called when the points (x, y, sigma or weight) changed, so that caches are rebuilt.
  virtual void DataGewijzigd() {}

  int aantalPar_ = 0;
  int aantalX_ = 1;
  std::vector<TDataPunt> punten_;
  std::vector<double> xExtra_;
  std::array<TFitParameter, MaxParameters + 1> par_{};
  mutable TParameterWaarden waarden_{};  // copy of the values, refreshed by Waarden()
  TParameterWaarden zoek_{};             // the values the search works on
  bool stappenNieuw_ = true;             // the next Itereer starts with the initial steps
  TFunktieTekst functie_;
  std::vector<double> glad_;
  int bakken_ = 0;
  std::vector<double> bakWaarden_;
  std::mt19937_64 toeval_;
  bool gezaaid_ = false;
};

}  // namespace orvan
