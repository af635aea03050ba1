#pragma once
// The logic of the model selection dialog, without widgets: the model files of a kind in a folder
// with their descriptions, the graph range and the use of house cusps of the checked models, and
// the checks of OK.

#include <string>
#include <vector>

namespace orvan {

// One model file offered for choice.
struct TModelKeuze {
  std::string Bestand;   // the path, with its extension
  std::string Naam;      // the file name without folder and extension
  std::string Tekst;     // the entry: Naam, and " (" + description + ")" when there is one
  bool Leesbaar = false; // the file reads as a model; an unreadable one has no range
  double Minimum = 0;
  double Maximum = 1;
  bool GebruiktHuizen = false;
};

// The model files of kind `soort` (0, 1, 2) in folder `map` (with a trailing "/"), by name, each
// with the description of language `taal` (1..4). The extension is compared in capitals.
std::vector<TModelKeuze> ZoekModellen(const std::string& map, int soort, int taal);

// The graph range of the checked models: the smallest normal minimum and the largest normal
// maximum of those that read (maximum = minimum + 1 when they are equal), and whether any of them
// uses house cusps. False (nothing changed) when no checked model reads.
struct TModelBereik {
  double Minimum = 0;
  double Maximum = 1;
  bool GebruiktHuizen = false;
};
bool GekozenBereik(const std::vector<TModelKeuze>& modellen, const std::vector<bool>& gekozen,
                   TModelBereik& bereik);

// The checks of OK: at least one checked model ("UMoetModelKiezen"), two numbers ("GeefMinMax"),
// maximum above minimum ("MaxMoetGroterDanMin"). Empty when everything holds (the numbers then in
// `minimum` and `maximum`), else the translation key of the first that fails.
std::string ControleerModelKeuze(int aantalGekozen, const std::string& minTekst,
                                 const std::string& maxTekst, double& minimum, double& maximum);

}  // namespace orvan
