/*
 * Runs the progress window that long operations show and poll. Toon resets the bar, the abort flag
 * and the clock, and brings the window up. ZetPositie moves the bar and rewrites the rate line
 * from the elapsed time. Verberg hides the window and forgets the item count and the clock. The
 * Abort button, Esc and the close box only set the flag that the operation reads through
 * AfbrekenGevraagd, so hiding the window is left to the caller. The rate line appears only between
 * Toon and Verberg, because only then is the clock valid.
 */
#include "shell/ui/Progres.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/LangUtils.h"

namespace orvan {

TProgresForm::TProgresForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      balk_(new QProgressBar(this)),
      tempoLabel_(new QLabel(this)),
      afbrekenBtn_(new QPushButton(this)) {
  setObjectName("ProgresForm");
  balk_->setObjectName("Balk");
  tempoLabel_->setObjectName("TempoLabel");
  tempoLabel_->setAlignment(Qt::AlignHCenter);
  afbrekenBtn_->setObjectName("AfbrekenBtn");
  setWindowModality(Qt::ApplicationModal);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::yellow);
  setPalette(p);
  balk_->setRange(0, 100);
  balk_->setTextVisible(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 10, 16, 10);
  layout->addStretch(1);
  layout->addWidget(balk_);
  layout->addWidget(tempoLabel_);
  layout->addSpacing(6);
  layout->addWidget(afbrekenBtn_, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  // The taller height leaves room for the Abort button; Toon sets the height again on each
  // showing.
  setFixedSize(Breedte, HoogteMetAfbreken);
  connect(afbrekenBtn_, &QPushButton::clicked, this, &TProgresForm::AfbrekenBtnClick);
}

void TProgresForm::Toon(const std::string& titel, bool metAfbreken) {
  metAfbreken_ = metAfbreken;
  afbrekenGevraagd_ = false;
  setWindowTitle(QString::fromStdString(titel));
  afbrekenBtn_->setText(QString::fromStdString(Vertaal("Abort")));
  afbrekenBtn_->setVisible(metAfbreken);
  setFixedSize(Breedte, metAfbreken ? HoogteMetAfbreken : HoogteZonderAfbreken);
  balk_->setValue(0);
  tempoLabel_->clear();
  klok_.start();
  // The window is centred only when it is not yet visible, so a Toon for the next step of a
  // running operation leaves it where it is.
  if (!isVisible()) {
    if (const QScreen* scherm = QGuiApplication::primaryScreen())
      move(scherm->availableGeometry().center() - rect().center());
  }
  show();
  raise();
  // The window takes the keys, so that Esc reaches it while the operation runs.
  activateWindow();
  if (metAfbreken) afbrekenBtn_->setFocus();
  // Lets the window paint before the caller's work begins, without handling clicks or keys that
  // could start another command.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TProgresForm::ZetPositie(int procent) {
  balk_->setValue(std::clamp(procent, 0, 100));
  // The rate line uses the clamped value, so 150 counts as 100, and turns the clock's milliseconds
  // into seconds.
  if (klok_.isValid()) tempoLabel_->setText(TempoTekst(balk_->value(), klok_.elapsed() / 1000.0));
}

QString TProgresForm::TempoTekst(int procent, double seconden) const {
  if (procent <= 0 || seconden <= 0) return {};
  QStringList delen;
  if (aantal_ > 0) {
    // Items done per second: 1000 items at 50 % after 10 s gives 1000 × 0.5 / 10 = 50; a rate
    // below 10 gets one decimal, as in 1.0.
    const double perSeconde = aantal_ * (procent / 100.0) / seconden;
    delen << QString::number(perSeconde, 'f', perSeconde < 10 ? 1 : 0) + " " +
                 QString::fromStdString(Vertaal("RecordsPerSeconde"));
  }
  if (procent < 100) {
    // The time spent is scaled by the part still to do and rounded to whole seconds: 20 % after 30
    // s gives 30 × 80 / 20 = 120, shown as 2:00 with the seconds padded to two digits.
    const auto rest = static_cast<long long>(seconden * (100 - procent) / procent + 0.5);
    delen << QString::fromStdString(Vertaal("ResterendeTijd")) +
                 QString(": %1:%2").arg(rest / 60).arg(rest % 60, 2, 10, QLatin1Char('0'));
  }
  return delen.join(QStringLiteral(", "));
}

int TProgresForm::Positie() const { return balk_->value(); }

void TProgresForm::Verberg() {
  hide();
  aantal_ = 0;
  // With the clock invalid, ZetPositie writes no rate line until the next Toon starts the clock
  // again.
  klok_.invalidate();
}

void TProgresForm::AfbrekenBtnClick() { afbrekenGevraagd_ = true; }

void TProgresForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (metAfbreken_) afbrekenGevraagd_ = true;
  event->accept();
}

void TProgresForm::closeEvent(QCloseEvent* event) {
  if (metAfbreken_) afbrekenGevraagd_ = true;
  // Ignored, so the window stays shown; the operation hides it with Verberg when it stops.
  event->ignore();
}

}  // namespace orvan
