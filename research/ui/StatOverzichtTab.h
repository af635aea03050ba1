#pragma once
// The statistics tab of a database page: the statistical overview of the page's selection (natal
// horoscopes, events or relationships) written into the text output window. Options: the planet
// houses, expected values from the reference database of the settings (offered only when it is
// another database than the current one), or expected values from the selection itself (the
// in-sample control, with its number of replicates and the seed of its random draws; it wins over
// the reference).

#include <QFrame>
#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace orvan {

struct TStatOpdracht;

// Help context of the statistics tab.
inline constexpr std::int32_t StatistiekTabHelp = 7120;

class TFQ5StatOverzicht : public QFrame {
  Q_OBJECT

 public:
  static constexpr int StandaardReplicaten = 1000;
  static constexpr int StandaardZaad = 1;

  explicit TFQ5StatOverzicht(QWidget* parent = nullptr);

  // The page's kind: 0 natal, 1 events, 2 relationships.
  void ZetSoort(int soort);
  int Soort() const { return soort_; }
  // The reference option enabled only when the settings' reference database is another database
  // than the current one (unchecked otherwise) and the in-sample control is off; the control's
  // fields follow its box.
  void Ververs();

  // The request the options make.
  TStatOpdracht Opdracht() const;
  // Writes the overview and shows it; false (after the message) when it could not be made.
  bool StartStatOverzichtBtnClick();

  // After a report: the page shows its selection again (the counting passes walk its tables).
  std::function<void()> Klaar;

  QGroupBox* StatBox() const { return statBox_; }
  QCheckBox* PlaHuisCBx() const { return plaHuisCBx_; }
  QCheckBox* StatMetRefDBCBx() const { return statMetRefDBCBx_; }
  QCheckBox* KontroleCBx() const { return kontroleCBx_; }
  QSpinBox* ReplicatenSpin() const { return replicatenSpin_; }
  QSpinBox* ZaadSpin() const { return zaadSpin_; }
  QPushButton* StartBtn() const { return startBtn_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Labels();
  void ZetKontrole();

  int soort_ = 0;
  bool refMogelijk_ = false;   // the reference is another database than the current one
  QGroupBox* statBox_;
  QCheckBox* plaHuisCBx_;
  QCheckBox* statMetRefDBCBx_;
  QCheckBox* kontroleCBx_;
  QLabel* replicatenLabel_;
  QSpinBox* replicatenSpin_;
  QLabel* zaadLabel_;
  QSpinBox* zaadSpin_;
  QPushButton* startBtn_;
};

}  // namespace orvan
