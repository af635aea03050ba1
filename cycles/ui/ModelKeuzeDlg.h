#pragma once
// The model selection dialog of the model graph: the model files of one kind in the program folder
// (with the description of the current language), the graph's minimum and maximum, which follow
// the checked models, and the place of the house cusps (the standard place at first), which can be
// chosen only when a checked model uses them.

#include <cstdint>
#include <string>
#include <vector>

#include "cycles/ModelKeuze.h"
#include "shell/PlaatsRec.h"
#include "shell/ui/BasisDialoog.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace orvan {

class TPlaatsLijstViewer;

// Help context of the model selection dialog.
inline constexpr std::int32_t HelpModelKeuze = 3410;

class TQ5ModelKeuzeDlg : public TBasisDialoogForm {
  Q_OBJECT

 public:
  // The models of kind `soort` (0 natal, 1 transit, 2 relationship) in folder `map` (empty: the
  // program folder); the place list of `plaatsMap` (empty: the program folder).
  explicit TQ5ModelKeuzeDlg(int soort, QWidget* parent = nullptr, std::string map = {},
                            std::string plaatsMap = {});

  // After OK: the checked model files (with their extensions), the range and the place.
  std::vector<std::string> Modellen() const;
  double Minimum() const { return minimum_; }
  double Maximum() const { return maximum_; }
  PlaatsRec Plaats() const;

  QListWidget* Lijst() const { return lijst_; }
  QLabel* GeenModellenLabel() const { return geenLabel_; }
  QLineEdit* MinimumEdit() const { return minEdit_; }
  QLineEdit* MaximumEdit() const { return maxEdit_; }
  TPlaatsLijstViewer* PlaatsViewer() const { return plaats_; }

 protected:
  // OK needs a checked model, two numbers and a maximum above the minimum; otherwise the message
  // and the dialog stays open.
  bool MagSluiten() override;
  void Labels() override;

 private:
  // The range edits and the place browser after a change of the checked set.
  void KeuzeGewijzigd();
  std::vector<bool> Gekozen() const;

  std::vector<TModelKeuze> modellen_;
  QListWidget* lijst_;
  QLabel* geenLabel_;
  QLabel* minLabel_;
  QLabel* maxLabel_;
  QLineEdit* minEdit_;
  QLineEdit* maxEdit_;
  QLabel* plaatsLabel_;
  TPlaatsLijstViewer* plaats_;
  double minimum_ = 0;
  double maximum_ = 1;
};

}  // namespace orvan
