#pragma once
// The model graph: over a period, the observed values of a property (the records of the natal,
// event or relationship table at their moments) and the prediction curves of one or more
// astrological models (cycles/AstroModel.h), each in a colour of its own with its name in the
// legend and its description in the graph's upper left corner.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/PeriodeTekObjekt.h"
#include "shell/PlaatsRec.h"

namespace orvan {

class TAstroModel;
class TOrvanHoroskoop;

// Points of every model curve, whatever the period.
inline constexpr int ModelKurvePunten = 1001;
// The error of a transit or relationship model graph whose reference chart is not in the table.
inline constexpr const char* ReferentieNietGevonden = "Reference horoscope not found!";

// The colour of the curve of model j (0-based): magenta, yellow, cyan, blue, red, green, used as
// they are, then black through the colour mapping.
TKleur ModelKleur(int j);

class TVoorspelTekObjekt : public TPeriodeTekObjekt {
 public:
  TVoorspelTekObjekt();
  ~TVoorspelTekObjekt() override;

  // The graph into (x, y, breedte, hoogte): frame, time axis and y grid, the observed values
  // inside the period, the model curves with the legend. The tables' filters and controls are
  // restored at the end, whatever happened.
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
             std::int32_t hoogte) override;

  std::string Eigenschap;                          // property name; empty = no observed values
  const std::vector<std::string>* Modellen = nullptr;   // model files (not owned)
  std::unique_ptr<TOrvanHoroskoop> GebHoroskoop;   // the natal chart
  std::unique_ptr<TOrvanHoroskoop> GebHoroskoop2;  // the second natal chart (partner B)
  std::uint8_t Soort = 0;                          // 0 natal, 1 transit, 2 relationship
  std::int32_t ReferentieNr = -1;                  // the reference natal record; -1 none
  std::unique_ptr<TAstroModel> Model;              // the working model

  // The place of the house cusps of the models (chosen with the models).
  PlaatsRec Plaats;

  // What the last drawing did (for the window and for tests).
  std::string Fout;                  // empty, or why the drawing ended early / a model was skipped
  int Gemarkeerd = 0;                // observed values marked
  std::vector<int> KurvePunten;      // per model: points evaluated (ModelKurvePunten when complete)
  bool HuizenGebruikt = false;       // a model used house cusps
};

}  // namespace orvan
