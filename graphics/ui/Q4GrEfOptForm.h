#pragma once
// The options of the graphic ephemeris: the transiting objects (the TraObj setting), graph 1 and
// optionally graph 2, each with its type and, for longitude and right ascension, its harmonic.

#include <cstdint>

#include "shell/ui/BasisDialoog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QSpinBox;

namespace orvan {

class TGrEfTekObjekt;

// Help context of the graphic ephemeris and its options.
inline constexpr std::int32_t HelpGrafEfem = 3233;

class TQ4GrEfOptForm : public TBasisDialoogForm {
  Q_OBJECT

 public:
  explicit TQ4GrEfOptForm(QWidget* parent = nullptr);

  // Presets the dialog from the object and the TraObj setting.
  void Laad(const TGrEfTekObjekt& ef);
  // Writes the choices into the object and the TraObj setting; true when anything changed.
  bool Bewaar(TGrEfTekObjekt& ef) const;

  QListWidget* ObjektLijst() const { return objekten_; }
  QCheckBox* Grafiek2Box() const { return graf2_; }
  QComboBox* TypeKeuze(int grafiek) const { return type_[grafiek]; }
  QSpinBox* HarmonischeEdit(int grafiek) const { return harm_[grafiek]; }

 protected:
  void Labels() override;

 private:
  void WerkBij();

  QLabel* objektLabel_;
  QListWidget* objekten_;
  QLabel* graf1Label_;
  QCheckBox* graf2_;
  QLabel* typeLabel_[3] = {};
  QComboBox* type_[3] = {};
  QLabel* harmLabel_[3] = {};
  QSpinBox* harm_[3] = {};
};

}  // namespace orvan
