#pragma once
// An astrological model: a weighted sum of harmonic functions of astrological angles (the
// longitude of one object, or the angle between two), fitted to a numeric property. A model is
// kept in a text file in the program folder and predicts the property for any moment.
//
// File ("rmo" natal, "tmo" transit, "omo" relationship):
//   Orvan 5.0
//   -----
//   H highest harmonic
//   N # components
//   per component: "A B planets", "w weight", then 2H + 1 lines with one parameter each
//   n # data points
//   min max normal graph minimum/maximum
//   four description lines, language 1..4 (optional when read)
// Reading skips every line up to and including the first "-----".

#include <memory>
#include <string>
#include <vector>

#include "cycles/HarmFitter.h"
#include "shell/PlaatsRec.h"

namespace orvan {

class THoroskoop;
class TOrvanHoroskoop;

inline constexpr int ModelGeboorte = 0;   // "rmo"
inline constexpr int ModelTransit = 1;    // "tmo"
inline constexpr int ModelRelatie = 2;    // "omo"

// One cycle: an entry of the cycle list (with its name and check mark) or, in a model, one
// fitted component (with its weight and harmonic parameters p(1..2H+1), index 0 unused).
struct CyklusDef {
  int Primair = 1;     // object number 1..37
  int Secundair = 0;   // 0 = none
  double Gewicht = 0;
  std::vector<double> Parameters;   // 2H + 2 values, [0] unused
  std::string Naam;
  bool Gekozen = false;
};

class TAstroModel {
 public:
  explicit TAstroModel(int soort = ModelGeboorte);
  ~TAstroModel();
  TAstroModel(const TAstroModel&) = delete;
  TAstroModel& operator=(const TAstroModel&) = delete;

  // "rmo", "tmo" or "omo" by kind.
  std::string Bestandsextensie() const;
  // Writes `naam` without its extension + "." + the kind's extension, whole or not at all;
  // remembers the name. False (and Fout set) when it could not be written.
  bool Bewaar(const std::string& naam);
  // Reads a model file; the kind from its extension. False on any read error, and the model is
  // then unchanged.
  bool Lees(const std::string& bestandsnaam);
  // A house cusp (14..25) as a primary object, or in a natal model also as a secondary one.
  bool GebruiktHuizen() const;
  // The prediction for a universal-time day number. False in `ok` (and 0) when a component names
  // an object outside 1..37; Fout then says which.
  double Voorspel(double jd50, bool* ok = nullptr);
  // sqrt(sum over the fitter's points of (y - Voorspel(x))^2) / n, x taken as a day number.
  double Sigma();
  // "# data points   n = %d", one line per component, "sigma = %g".
  void Rapport(std::vector<std::string>& regels);

  int Soort = ModelGeboorte;
  int Harmonischen = 1;
  std::vector<CyklusDef> Komponenten;
  int AantalDataPunten = 0;
  double NormaalMin = 0;
  double NormaalMax = 1;
  std::string Beschrijving[4];   // languages 1..4
  std::string Bestandsnaam;
  std::string Fout;
  // The chart the model evaluates in; the reference chart (not owned) supplies the secondary
  // objects when set (the natal chart of a transit or relationship model).
  std::unique_ptr<TOrvanHoroskoop> Horoskoop;
  THoroskoop* Referentie = nullptr;
  // The place used for house cusps (chosen in the model selection dialog).
  PlaatsRec Plaats;
  TSinusHarmFitter Fitter;
};

// The graph range and the use of house cusps of a model file, without keeping the model.
bool LeesBereik(const std::string& bestand, double& minimum, double& maximum, bool& gebruiktHuizen);
// The description line of language 1..4; false when it is empty or the file does not read.
bool LeesBeschrijving(const std::string& bestand, int taal, std::string& tekst);

}  // namespace orvan
