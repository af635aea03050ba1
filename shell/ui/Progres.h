#pragma once
// The progress window of long operations: on top of the others, yellow, titled by its caller, with
// a bar from 0 to 100, the time left (and the items per second when the caller gave their number)
// and an Abort button that sets a flag the operation polls. Without abort the
// button is hidden and the window is lower. While it is shown the other windows take no input, so
// that no second command starts while the operation processes messages between its steps. The
// program creates it once and reuses it.

#include <QElapsedTimer>
#include <QWidget>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QCloseEvent;
class QKeyEvent;

namespace orvan {

class TProgresForm : public QWidget {
  Q_OBJECT

 public:
  static constexpr int HoogteMetAfbreken = 125;     // pixels
  static constexpr int HoogteZonderAfbreken = 80;   // pixels
  static constexpr int Breedte = 400;               // pixels

  explicit TProgresForm(QWidget* parent = nullptr);

  // Shows the window: caption `titel`, bar at 0, abort flag cleared, the Abort button shown when
  // `metAfbreken`.
  void Toon(const std::string& titel, bool metAfbreken);
  void ZetPositie(int procent);   // clamped to 0..100
  int Positie() const;
  // The number of items 100 % stands for (0: unknown); cleared when the window is hidden.
  void ZetAantal(int aantal) { aantal_ = aantal; }
  // The line under the bar for `procent` done after `seconden`: the items per second when their
  // number is known and the time left, both once there is something to go by.
  QString TempoTekst(int procent, double seconden) const;
  bool AfbrekenGevraagd() const { return afbrekenGevraagd_; }
  void Verberg();

  QProgressBar* Balk() const { return balk_; }
  QLabel* TempoLabel() const { return tempoLabel_; }
  QPushButton* AfbrekenBtn() const { return afbrekenBtn_; }

 protected:
  // Closing the window asks to abort when aborting is offered; the caller hides it.
  void closeEvent(QCloseEvent* event) override;
  // Esc asks to abort as the Abort button does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AfbrekenBtnClick();

  QProgressBar* balk_;
  QLabel* tempoLabel_;
  QPushButton* afbrekenBtn_;
  QElapsedTimer klok_;
  int aantal_ = 0;
  bool afbrekenGevraagd_ = false;
  bool metAfbreken_ = true;
};

}  // namespace orvan
