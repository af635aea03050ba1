#pragma once
// The model graph window: the period chart window with its cursor line and event follower, showing
// the observed values of a property and the prediction curves of astrological models.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/ui/Q4GrafEfem.h"
#include "shell/PlaatsRec.h"

namespace orvan {

class TVoorspelTekObjekt;

// Help context of the fit graph and model graph windows.
inline constexpr std::int32_t HelpModelGrafiek = 3400;

class TQ5ModelGrafForm : public TQ4GrafEfemForm {
  Q_OBJECT

 public:
  // Creates its model graph; it goes with the window.
  explicit TQ5ModelGrafForm(QWidget* parent = nullptr);
  ~TQ5ModelGrafForm() override;

  TVoorspelTekObjekt& Tekening() { return *tekening_; }

 private:
  std::unique_ptr<TVoorspelTekObjekt> tekening_;
};

// Shows the model graph of kind `soort` (0 natal, 1 transit, 2 relationship) with the reference
// natal record `referentieNr` (-1 none), the observed values of property `eigenschap` (empty: none),
// y from yMin to yMax, the period of `dagen` days from startJD50 (universal time), the models
// (file names) and the place of their house cusps; the event follower beside it when it has rows.
// Returns when the window is closed.
void ToonModelGrafiek(int soort, std::int32_t referentieNr, const std::string& eigenschap, double yMin, double yMax, double startJD50, int dagen, const std::vector<std::string>& modellen, const PlaatsRec& plaats);

}  // namespace orvan
