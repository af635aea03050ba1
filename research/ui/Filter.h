#pragma once
// The filter tab of a database page: the settings of the criterion filter of one table (natal
// horoscopes, events or relationships) and applying them. The controls are the filter's own: the
// admitted sexes (natal) or sex combinations of partner A and B (relationships; events have
// none), the precision of the birth time, a keyword or its absence, the range of one property and
// the astrological criterion. Any change marks the table's filter as pending and offers "apply";
// applying checks the property bounds, sets the kind's filter (HorFilterGeb, HorFilterMom or
// HorFilterRel) and runs it over the table, after which the page shows the new selection.

#include <QFrame>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace orvan {

class TPelqTabel;

// Help context of the filter tab.
inline constexpr std::int32_t FilterTabHelp = 7110;

class TFQ5Filter : public QFrame {
  Q_OBJECT

 public:
  // The precision choice: at most (≤) or more than (>) the minutes.
  enum TPrecisieKeuze { PrecisieHoogstens = 0, PrecisieMeerDan = 1 };
  static constexpr int MaxPrecisieMinuten = 720;

  explicit TFQ5Filter(QWidget* parent = nullptr);

  // Set-up for kind 0 (natal), 1 (events) or 2 (relationships): the sex list of the kind, the
  // property list of the kind's table, the captions and, for a new kind, the defaults. Later calls
  // for the same kind keep the settings and only read the property names again (a property the
  // table no longer has falls back to "---").
  void ZetSoort(int soort);
  int Soort() const { return soort_; }
  // The controls back to their defaults: every sex checked, more than 0 minutes, no keyword, not
  // negated, no property (bounds empty and disabled), no criterion.
  void ZetStandaard();
  // The apply button follows the table's FilterGewijzigd.
  void Ververs();

  // A control changed: bounds enabled only with a property; the filter is pending.
  void BijVerandering();
  // The defaults again, which counts as a change (the user then applies).
  void SelektAllesBtnClick();
  // Applies the settings. False when nothing was applied: invalid bounds (message "GeefMinMaxEigw",
  // focus on the minimum), a faulty criterion (message "FoutInKrit"), or a failed pass.
  bool FilterBtnClick();

  // After a pass: the page shows its new selection.
  std::function<void()> Toegepast;

  // The table of the kind, on the program's data module.
  TPelqTabel& Tabel() const;

  QGroupBox* GeslachtBox() const { return geslachtBox_; }
  QListWidget* GeslachtLijst() const { return geslachtLijst_; }
  QComboBox* PrecisieKeuze() const { return precisieKeuze_; }
  QSpinBox* PrecisieMinuten() const { return precisieMinuten_; }
  QLineEdit* SteekwoordEdit() const { return steekwoordEdit_; }
  QCheckBox* NietSteekwoordCBx() const { return nietSteekwoordCBx_; }
  QComboBox* EigenschapKeuze() const { return eigenschapKeuze_; }
  QLineEdit* MinimumEdit() const { return minimumEdit_; }
  QLineEdit* MaximumEdit() const { return maximumEdit_; }
  QGroupBox* KriteriumBox() const { return kriteriumBox_; }
  QLineEdit* KriteriumEdit() const { return kriteriumEdit_; }
  QCheckBox* HeelVensterCBx() const { return heelVensterCBx_; }
  QPushButton* SelektAllesBtn() const { return selektAllesBtn_; }
  QPushButton* FilterBtn() const { return filterBtn_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Labels();
  void VulGeslachten();
  void VulEigenschappen();
  bool Geslacht(int rij) const;

  int soort_ = -1;
  bool vult_ = false;   // controls being filled: no change
  QGroupBox* geslachtBox_;
  QListWidget* geslachtLijst_;
  QLabel* precisieLabel_;
  QComboBox* precisieKeuze_;
  QSpinBox* precisieMinuten_;
  QLabel* steekwoordLabel_;
  QLineEdit* steekwoordEdit_;
  QCheckBox* nietSteekwoordCBx_;
  QLabel* eigenschapLabel_;
  QComboBox* eigenschapKeuze_;
  QLabel* tussenLabel_;
  QLineEdit* minimumEdit_;
  QLabel* enLabel_;
  QLineEdit* maximumEdit_;
  QGroupBox* kriteriumBox_;
  QLineEdit* kriteriumEdit_;
  QCheckBox* heelVensterCBx_;   // the criterion holds over the whole precision window
  QPushButton* selektAllesBtn_;
  QPushButton* filterBtn_;
};

}  // namespace orvan
