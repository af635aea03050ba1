#pragma once
// The moving-chart window: the transit wheel in a graphic output window that moves the natal
// chart's event moment forward or backward in time, redrawing the wheel on every step of a 20 ms
// timer, so that the user watches the transiting planets pass over the natal chart.
//
// The menu opens only by a mouse click on the picture and adds move forward (Ctrl+F), move backward
// (Ctrl+B), faster (Ctrl+Q) and slower (Ctrl+S); the timer pauses while the menu is open. While
// the timer is off, Page Up / Page Down move the moment 10 days back / ahead and Left / Right one
// day. When the window is destroyed the event is set back to its own moment and recalculated.

#include <QTimer>

#include "graphics/ui/GrafUitvoer.h"

namespace orvan {

class TOrvanHoroskoop;

// The period of the animation timer.
inline constexpr int BewegingIntervalMs = 20;

class TQ4TraTekForm : public TGrafUitvoerForm {
  Q_OBJECT

 public:
  // The window moves the moment of `natal`'s transit chart, which must be calculated.
  explicit TQ4TraTekForm(TOrvanHoroskoop& natal, QWidget* parent = nullptr);
  ~TQ4TraTekForm() override;

  // One step: the total shift grows by the step, the transit chart is calculated at its own moment
  // plus the shift (days, universal time) and the picture is drawn again. A moment the calculator
  // cannot reach stops the movement at the last one it could.
  void Stap();
  // Move forward: a movement backwards stops first; the step becomes positive and the timer
  // toggles. Move backward likewise with a negative step.
  void Voorwaarts();
  void Achterwaarts();
  // The step doubled or halved.
  void Sneller();
  void Trager();

  double Verschuiving() const { return verschuiving_; }   // days
  double StapDagen() const { return stap_; }             // days per step
  bool Beweegt() const { return timer_.isActive(); }
  bool Gepauzeerd() const { return gepauzeerd_; }
  const QTimer& Timer() const { return timer_; }

  QAction* VoorwaartsActie() const { return voorwaarts_; }
  QAction* AchterwaartsActie() const { return achterwaarts_; }
  QAction* SnellerActie() const { return sneller_; }
  QAction* TragerActie() const { return trager_; }

  // The menu at a point of the screen, with the timer paused while it is open.
  void ToonMenu(const QPoint& globaal);

  void ZetBezig(bool bezig) override;
  void done(int resultaat) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Wissel(bool vooruit);
  void Opschriften();
  void VerzetEenmaal(double dagen);

  TOrvanHoroskoop& natal_;
  double basisUT_ = 0;        // the transit chart's own moment, JD50 (UT)
  double verschuiving_ = 0;   // days
  double stap_ = 1.0;         // days
  bool inStap_ = false;
  bool gepauzeerd_ = false;   // the menu is open: the timer's ticks do nothing
  QTimer timer_;
  QAction* voorwaarts_;
  QAction* achterwaarts_;
  QAction* sneller_;
  QAction* trager_;
};

}  // namespace orvan
