#pragma once
// The editor of a transit concentration pattern (horoscope/TraKoncPatroon.h): the file name, the
// title and a grid of weights with a row per transiting planet (Sun .. Lilith) and a column per
// natal point (the bodies and the twelve cusps). BewerkTraKoncPatroon is the command of the menu
// item "Edit transit concentration patterns".

#include <string>

#include "horoscope/TraKoncPatroon.h"
#include "shell/ui/BasisDialoog.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace orvan {

// Help context of the pattern editor.
inline constexpr std::int32_t HelpTraKoncDef = 6100;

class TQ4TraKoncDefDlg : public TBasisDialoogForm {
  Q_OBJECT

 public:
  explicit TQ4TraKoncDefDlg(QWidget* parent = nullptr);

  // Fills the dialog from a pattern and its file name.
  void Laad(const TTraKoncPatroon& patroon, const std::string& pad);
  // The pattern as the dialog holds it: the title cut to 100 characters, every cell read as a
  // decimal number (0 when it is none, 65535 at most).
  TTraKoncPatroon Patroon() const;

  QLineEdit* TitelEdit() const { return titel_; }
  QTableWidget* Rooster() const { return rooster_; }

 protected:
  void Labels() override;

 private:
  QLabel* bestandLabel_;
  QLabel* titelLabel_;
  QLabel* kolomLabel_;
  QLabel* rijLabel_;
  QLineEdit* bestand_;
  QLineEdit* titel_;
  QTableWidget* rooster_;
};

// The editor command: a pattern file is chosen in the program folder (a new name may be typed;
// a new file is created at once with the empty pattern), edited, and saved on OK. False when the
// chooser or the dialog was cancelled or the file could not be read or written (after a message).
bool BewerkTraKoncPatroon(QWidget* parent = nullptr);

}  // namespace orvan
