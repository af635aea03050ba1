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
// Reading skips every line up to and including the first "-----"; every number line may carry
// words after its numbers. Numbers are written as the shortest text that reads back exactly.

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

// The object numbers a component may name (astro/AstroGlo.h): bodies, cusps and sign beginnings.
inline constexpr int EersteModelObject = 1;
inline constexpr int LaatsteModelObject = 37;
// Largest model file read (a model of every cycle of the cycle list with 49 harmonics stays far
// below it).
inline constexpr std::size_t MaxModelBestand = 16u << 20;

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

// What a model file holds, read without a chart: the parts the selection dialog needs and the
// whole model for TAstroModel::Lees.
struct TModelInhoud {
  int Soort = ModelGeboorte;
  int Harmonischen = 1;
  std::vector<CyklusDef> Komponenten;
  int AantalDataPunten = 0;
  double NormaalMin = 0;
  double NormaalMax = 1;
  std::string Beschrijving[4];
};

// "rmo", "tmo" or "omo" for kind 0, 1, 2 (empty for any other).
std::string ModelExtensie(int soort);
// The kind of a model file name by its extension (".RMO", ".TMO", ".OMO", compared in capitals);
// -1 for any other name.
int ModelSoortVanNaam(const std::string& bestandsnaam);
// A house cusp (14..25) as a primary object, or in a natal model also as a secondary one.
bool GebruiktHuizen(int soort, const std::vector<CyklusDef>& komponenten);

// Parses the text of a model file of kind `soort`; false with the reason in `fout` on any read
// error (`inhoud` is then unspecified).
bool LeesModelTekst(const std::string& tekst, int soort, TModelInhoud& inhoud, std::string& fout);
// Reads a model file (the kind from its extension); false with the reason in `fout`.
bool LeesModelBestand(const std::string& bestandsnaam, TModelInhoud& inhoud, std::string& fout);

class TAstroModel {
 public:
  explicit TAstroModel(int soort = ModelGeboorte);
  ~TAstroModel();
  TAstroModel(const TAstroModel&) = delete;
  TAstroModel& operator=(const TAstroModel&) = delete;

  // "rmo", "tmo" or "omo" by kind.
  std::string Bestandsextensie() const;
  // Writes `naam` without its extension + "." + the kind's extension, whole or not at all;
  // remembers the name. False (and Fout set) when it could not be written or the model is not
  // complete (a harmonic count outside 1..49, a component without its 2H + 1 parameters).
  bool Bewaar(const std::string& naam);
  // Reads a model file; the kind from its extension. False on any read error, and the model is
  // then unchanged (only Fout says why).
  bool Lees(const std::string& bestandsnaam);
  // The same from the text of a model file of kind `soort` (Bestandsnaam stays as it is).
  bool LeesTekst(const std::string& tekst, int soort);
  // A house cusp (14..25) as a primary object, or in a natal model also as a secondary one.
  bool GebruiktHuizen() const;
  // The prediction for a universal-time day number. False in `ok` (and 0) when a component names
  // an object outside 1..37, lacks parameters, or the moment cannot be calculated; Fout then says
  // why.
  double Voorspel(double jd50, bool* ok = nullptr);
  // sqrt(sum over the data points of (y - sum over the components of weight x fitted value)^2) / n,
  // from Waargenomen and GefitteWaarden; 0 without data (a model read from a file has none).
  double Sigma() const;
  // "# data points   n = %d", one line per component, "sigma = %g".
  void Rapport(std::vector<std::string>& regels) const;

  int Soort = ModelGeboorte;
  int Harmonischen = 1;
  std::vector<CyklusDef> Komponenten;
  int AantalDataPunten = 0;
  double NormaalMin = 0;
  double NormaalMax = 1;
  std::string Beschrijving[4];   // languages 1..4
  std::string Bestandsnaam;
  std::string Fout;
  // The data the model was fitted on, filled by the property study when it builds the model (not
  // kept in the file): per data point the observed value and, per component, the value of that
  // component's fitted harmonic function at the point's cycle angle (GefitteWaarden[component][point]).
  std::vector<double> Waargenomen;
  std::vector<std::vector<double>> GefitteWaarden;
  // The chart the model evaluates in; the reference chart (not owned) supplies the secondary
  // objects when set (the natal chart of a transit or relationship model).
  std::unique_ptr<TOrvanHoroskoop> Horoskoop;
  THoroskoop* Referentie = nullptr;
  // The place used for house cusps (chosen in the model selection dialog).
  PlaatsRec Plaats;
  TSinusHarmFitter Fitter;

 private:
  void Neem(TModelInhoud&& inhoud);
};

// The graph range and the use of house cusps of a model file, without keeping the model.
bool LeesBereik(const std::string& bestand, double& minimum, double& maximum, bool& gebruiktHuizen);
// The description line of language 1..4; false when it is empty or the file does not read.
bool LeesBeschrijving(const std::string& bestand, int taal, std::string& tekst);

}  // namespace orvan
