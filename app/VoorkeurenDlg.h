#pragma once
// The preferences dialog: the standard dialog around the preferences frame, caption "Voorkeuren".
// The values are copied from the settings in force each time the dialog is shown; OK checks every
// value field (an invalid one keeps the dialog open and changes nothing), writes a changed aspect
// table and puts everything in force at once (app/VoorkeurenToepassen.h). Cancel changes
// nothing. The Help button opens the help of the page shown.

#include "shell/ui/BasisDialoog.h"

namespace orvan {

class TFQ5Voorkeuren;

class TVoorkeurenDlg : public TBasisDialoogForm {
  Q_OBJECT

 public:
  static constexpr std::int32_t VoorkeurenHelp = 5000;

  explicit TVoorkeurenDlg(QWidget* parent = nullptr);

  TFQ5Voorkeuren* Frame() const { return frame_; }

  // Shows the dialog modally; true when it was closed with OK.
  static bool Toon(QWidget* parent);

 protected:
  bool MagSluiten() override;
  void Labels() override;
  void showEvent(QShowEvent* event) override;

 private:
  TFQ5Voorkeuren* frame_;
};

}  // namespace orvan
