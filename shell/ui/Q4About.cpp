/*
 * Builds the about window, a frameless, always-on-top lime dialog centred on the primary screen.
 * It shows the product name, the version, four fixed subtitles and three translated credit lines.
 * A single-shot timer starts with the window, but nothing is connected to its timeout here, so the
 * window stays open when the timer runs out. A click or a key closes the window through Sluit,
 * which stops the timer and rejects, so exec in Toon then returns Rejected.
 */
#include "shell/ui/Q4About.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "OrvanVersie.h"
#include "shell/LangUtils.h"

namespace orvan {

// All four subtitles are shown at once, in this order, and none of them goes through the language
// table.
const char* const TQ4AboutForm::Ondertitel[4] = {
    "Astrologische berekeningen, interpretaties, statistiek",
    "Astrological calculations, interpretations, statistics",
    "Calculs, interprétations, statistiques astrologiques",
    "Astrologische Berechnungen, Interpretationen, Statistik",
};

namespace {

QLabel* Regel(QWidget* ouder, const QString& tekst, double punten, bool vet,
              const char* naam) {
  auto* label = new QLabel(tekst, ouder);
  label->setObjectName(naam);
  label->setAlignment(Qt::AlignHCenter);
  // Every line uses the same font family; only the size and the weight differ.
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSizeF(punten);
  f.setBold(vet);
  label->setFont(f);
  return label;
}

}  // namespace

TQ4AboutForm::TQ4AboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      timer_(new QTimer(this)) {
  setObjectName("AboutForm");
  timer_->setObjectName("Timer1");
  setFixedSize(Breedte, Hoogte);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0, 255, 0));   // lime
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 18, 24, 18);
  layout->setSpacing(2);
  layout->addWidget(Regel(this, QStringLiteral("Orvan"), 44, true, "ProductLabel"));
  layout->addWidget(Regel(this,
                          QString::fromStdString(Vertaal("Versie")) + QLatin1Char(' ') +
                              QString::fromLatin1(OrvanVersie),
                          11, false, "VersieLabel"));
  layout->addSpacing(14);
  for (int i = 0; i < 4; ++i)
    layout->addWidget(Regel(this, QString::fromUtf8(Ondertitel[i]), 11, true, "OndertitelLabel"));
  layout->addStretch(1);
  layout->addWidget(Regel(this, QString::fromStdString(Vertaal("OverMakers")), 10, false,
                          "MakersLabel"));
  layout->addWidget(Regel(this, QString::fromStdString(Vertaal("OverGebouwdMet")), 9, false,
                          "GebouwdMetLabel"));
  layout->addWidget(Regel(this, QString::fromStdString(Vertaal("OverPlaatsgegevens")), 9, false,
                          "PlaatsgegevensLabel"));

  // Centring relies on the fixed size set above, so rect() already has its final size here.
  if (const QScreen* scherm = QGuiApplication::primaryScreen())
    move(scherm->availableGeometry().center() - rect().center());
  timer_->setSingleShot(true);
  timer_->start(TimerMs);
}

void TQ4AboutForm::Toon(QWidget* parent) {
  // The window lives on the stack: exec blocks until Sluit rejects, and the window is freed when
  // Toon returns.
  TQ4AboutForm venster(parent);
  venster.exec();
}

bool TQ4AboutForm::TimerLoopt() const { return timer_->isActive(); }

void TQ4AboutForm::mousePressEvent(QMouseEvent* event) {
  // Clicks on the labels also end up here, as the test with a click on a text shows.
  event->accept();
  Sluit();
}

void TQ4AboutForm::keyPressEvent(QKeyEvent* event) {
  event->accept();
  Sluit();
}

void TQ4AboutForm::Sluit() {
  timer_->stop();
  reject();
}

}  // namespace orvan
