#pragma once
// The options of the linear representation: a grid with a row per reference row of the chart
// object and a column per comparison chart, a cell marked "X" when that row is compared with that
// chart (a click or the space bar toggles it), and the harmonic.

#include <cstdint>

#include "shell/ui/BasisDialoog.h"

class QLabel;
class QSpinBox;
class QTableWidget;

namespace orvan {

class TLineairTekObjekt;

// Help contexts of the linear chart window and of its options.
inline constexpr std::int32_t HelpLineair = 3065;
inline constexpr std::int32_t HelpLinOpties = 3075;

class TQ4LinOptiesForm : public TBasisDialoogForm {
  Q_OBJECT

 public:
  explicit TQ4LinOptiesForm(QWidget* parent = nullptr);

  // Fills the grid from the object's kind, rows, flags and harmonic.
  void Laad(const TLineairTekObjekt& lin);
  // Copies the cell states into the row flags and the spin value into the harmonic.
  void Bewaar(TLineairTekObjekt& lin) const;
  // Toggles a cell of a comparison column (column 1 and on).
  void Wissel(int rij, int kolom);

  QTableWidget* Rooster() const { return rooster_; }
  QSpinBox* HarmonischeEdit() const { return harmonische_; }

 protected:
  void Labels() override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void Koppen();

  QLabel* referentieLabel_;
  QLabel* plaLabel_;
  QLabel* harmLabel_;
  QSpinBox* harmonische_;
  QTableWidget* rooster_;
  int soort_ = 0;
};

}  // namespace orvan
