#pragma once
// The small dialog asked before every wheel: the harmonic number 1..99 (1 is the ordinary chart),
// help context 2070.

#include <cstdint>

#include "shell/ui/BasisDialoog.h"

class QLabel;
class QShowEvent;
class QSpinBox;

namespace orvan {

inline constexpr std::int32_t HelpOptieVoorTek = 2070;

class TOptieVoorTekDlg : public TBasisDialoogForm {
  Q_OBJECT

 public:
  explicit TOptieVoorTekDlg(QWidget* parent = nullptr);
  QSpinBox* HarmonischeEdit() const { return harmonischeEdit_; }
  QLabel* HarmonischeLabel() const { return label_; }

 protected:
  void Labels() override;
  // The harmonic field takes the focus with its number selected, so typing replaces it.
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* label_;
  QSpinBox* harmonischeEdit_;
};

// Asks the harmonic, starting at 1. False when the dialog was cancelled.
bool VraagHarmonische(std::uint8_t& harmonische, QWidget* parent = nullptr);

}  // namespace orvan
