/*
 * Animates the transit chart of a horoscope in a graphic output window by shifting its moment step
 * by step. A QTimer calls Stap, which adds the step to the running shift, recalculates the transit
 * and redraws. The four menu actions start, stop, reverse and scale that step, and the arrow and
 * page keys make one step while the timer is off. The shift is measured from the moment the
 * transit had when the window was made.
 */
#include "graphics/ui/Bitmapbeweging.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <cmath>

#include "horoscope/TOrvanHoroskoop.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

QString T(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

}  // namespace

TQ4TraTekForm::TQ4TraTekForm(TOrvanHoroskoop& natal, QWidget* parent)
    : TGrafUitvoerForm(parent),
      natal_(natal),
      basisUT_(natal.Transit().UT),
      voorwaarts_(new QAction(this)),
      achterwaarts_(new QAction(this)),
      sneller_(new QAction(this)),
      trager_(new QAction(this)) {
  setObjectName("Q4TraTekForm");
  timer_.setInterval(BewegingIntervalMs);
  // Ticks that arrive while the menu is open are dropped, not queued. processEvents lets input
  // reach the window between steps.
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (gepauzeerd_) return;
    Stap();
    QCoreApplication::processEvents();
  });
  voorwaarts_->setObjectName("BeweegVoorwaarts1");
  achterwaarts_->setObjectName("BeweegAchterwaarts1");
  sneller_->setObjectName("BeweegSneller1");
  trager_->setObjectName("BeweegTrager1");
  voorwaarts_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  achterwaarts_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  sneller_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  trager_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QMenu* menu = PopupMenu();
  // The four actions go before the base window's first menu entry, with a separator after them; on
  // an empty menu they are appended.
  QAction* eerste = menu->actions().isEmpty() ? nullptr : menu->actions().first();
  for (QAction* a : {voorwaarts_, achterwaarts_, sneller_, trager_}) {
    menu->insertAction(eerste, a);
    // The actions are added to the window as well, so their shortcuts work without the menu open.
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
  menu->insertSeparator(eerste);
  connect(voorwaarts_, &QAction::triggered, this, &TQ4TraTekForm::Voorwaarts);
  connect(achterwaarts_, &QAction::triggered, this, &TQ4TraTekForm::Achterwaarts);
  connect(sneller_, &QAction::triggered, this, &TQ4TraTekForm::Sneller);
  connect(trager_, &QAction::triggered, this, &TQ4TraTekForm::Trager);
  Opschriften();
}

TQ4TraTekForm::~TQ4TraTekForm() {
  timer_.stop();
  // The event returns to its own moment.
  natal_.Transit().Bereken();
}

void TQ4TraTekForm::Stap() {
  // The tick handler and the drawing hook both process events, so a tick can arrive during a step;
  // this flag drops it.
  if (inStap_) return;
  inStap_ = true;
  verschuiving_ += stap_;
  if (!natal_.Transit().BerekenMoment(basisUT_ + verschuiving_)) {
    // Beyond the ephemeris files: the calculator has said so once; the movement stops at the last
    // moment that could be calculated.
    timer_.stop();
    // Worked example: with base 1000, shift 30 and step 10, the moment 1040 fails, so the shift
    // goes back to 30 and the chart to 1030.
    verschuiving_ -= stap_;
    natal_.Transit().BerekenMoment(basisUT_ + verschuiving_);
    Opschriften();
  }
  Teken();
  inStap_ = false;
}

void TQ4TraTekForm::Wissel(bool vooruit) {
  // tegen is true when the movement is running in the opposite direction.
  const bool tegen = vooruit ? stap_ < 0 : stap_ > 0;
  if (tegen) timer_.stop();
  stap_ = vooruit ? std::fabs(stap_) : -std::fabs(stap_);
  // Trace with step 2 running forward: Voorwaarts stops it. Achterwaarts stops it, makes the step
  // -2 and starts it again, so the movement reverses.
  if (timer_.isActive())
    timer_.stop();
  else
    timer_.start();
  Opschriften();
}

void TQ4TraTekForm::Voorwaarts() { Wissel(true); }
void TQ4TraTekForm::Achterwaarts() { Wissel(false); }
// Only the size of the step changes; its sign, and so the direction, stays.
void TQ4TraTekForm::Sneller() { stap_ *= 2; }
void TQ4TraTekForm::Trager() { stap_ /= 2; }

void TQ4TraTekForm::Opschriften() {
  const bool loopt = timer_.isActive();
  voorwaarts_->setText(T(loopt && stap_ > 0 ? "StopBeweging" : "BeweegVoorwaarts"));
  achterwaarts_->setText(T(loopt && stap_ < 0 ? "StopBeweging" : "BeweegAchterwaarts"));
  sneller_->setText(T("BeweegSneller"));
  trager_->setText(T("BeweegTrager"));
  // No hints while the picture moves.
  setToolTip(loopt ? QString() : T("KlikRechtsVrMenu"));
}

void TQ4TraTekForm::VerzetEenmaal(double dagen) {
  stap_ = dagen;
  Stap();
  // Afterwards the step is 1 day, whatever Sneller or Trager had made it.
  stap_ = 1.0;
}

void TQ4TraTekForm::keyPressEvent(QKeyEvent* event) {
  if (!timer_.isActive()) {
    switch (event->key()) {
      // The page keys shift 10 days and the arrows one; these keys act only while the timer is
      // off.
      case Qt::Key_PageUp: VerzetEenmaal(-10); return;
      case Qt::Key_PageDown: VerzetEenmaal(10); return;
      case Qt::Key_Left: VerzetEenmaal(-1); return;
      case Qt::Key_Right: VerzetEenmaal(1); return;
      default: break;
    }
  }
  // Other keys, and all keys while the chart moves, go to the base window, which handles its
  // shortcuts.
  TGrafUitvoerForm::keyPressEvent(event);
}

void TQ4TraTekForm::ToonMenu(const QPoint& globaal) {
  gepauzeerd_ = true;
  Opschriften();
  // exec blocks until the menu closes, so the pause lasts exactly as long as the menu is open.
  PopupMenu()->exec(globaal);
  gepauzeerd_ = false;
  Opschriften();
}

// Any mouse button opens the menu.
void TQ4TraTekForm::mousePressEvent(QMouseEvent* event) { ToonMenu(event->globalPosition().toPoint()); }

// Accepting the event keeps the base window's own right-click menu from opening as well.
void TQ4TraTekForm::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void TQ4TraTekForm::ZetBezig(bool bezig) {
  // Between the steps of a movement the window is never busy: no hourglass flickers.
  if (timer_.isActive() || inStap_) return;
  TGrafUitvoerForm::ZetBezig(bezig);
}

void TQ4TraTekForm::done(int resultaat) {
  // The timer stops before the window closes, so no step runs on a closing window.
  timer_.stop();
  TGrafUitvoerForm::done(resultaat);
}

}  // namespace orvan
