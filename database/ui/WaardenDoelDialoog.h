#pragma once
// The target of a date+value import: natal horoscopes, or events of a natal horoscope chosen in
// the list of the natal names (the list is enabled only for that choice).

#include <cstdint>

#include "shell/ui/BasisDialoog.h"

class QGroupBox;
class QListWidget;
class QRadioButton;

namespace orvan {

class TQ4DataModule;

class TWaardenDoelDialoog : public TBasisDialoogForm {
  Q_OBJECT

 public:
  // Fills the list with the natal horoscopes of the natal table's view, by sort name.
  explicit TWaardenDoelDialoog(TQ4DataModule& dm, QWidget* parent = nullptr);

  QRadioButton* AlsGeboortesKeuze() const { return geboortes_; }
  QRadioButton* AlsMomentenKeuze() const { return momenten_; }
  QListWidget* HoroskoopLijst() const { return lijst_; }
  // -1 for natal horoscopes, else the InputNr of the chosen horoscope (-2 when none is chosen).
  std::int32_t Doel() const;

  // Runs the dialog: -1 (natal horoscopes), the InputNr of the chosen horoscope, or 0 on Cancel.
  static std::int32_t Kies(TQ4DataModule& dm, QWidget* ouder);

 protected:
  bool MagSluiten() override;
  void Labels() override;

 private:
  QGroupBox* groep_;
  QRadioButton* geboortes_;
  QRadioButton* momenten_;
  QListWidget* lijst_;
};

}  // namespace orvan
