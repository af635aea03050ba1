/*
 * Builds the common dialog frame: the `inhoud_` area stretched above a right-aligned row of OK,
 * Cancel and Help. OK and Enter go through accept, which consults the virtual MagSluiten. Captions
 * come from the language table at construction, on each showing and on a language change.
 */
#include "shell/ui/BasisDialoog.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "shell/LangUtils.h"

namespace orvan {

void PasBreedteAanTitel(QWidget& venster) {
  // The title bar's font is the window system's; the bold application font is a fair measure, and
  // the allowance holds the icon and the close, minimise and maximise buttons.
  QFont vet = venster.font();
  vet.setBold(true);
  constexpr int TitelbalkRuimte = 160;
  // For example, a 300-pixel title needs 460 pixels of width. The window is only widened, never
  // narrowed.
  const int nodig = QFontMetrics(vet).horizontalAdvance(venster.windowTitle()) + TitelbalkRuimte;
  if (venster.width() < nodig) venster.resize(nodig, venster.height());
}

TBasisDialoogForm::TBasisDialoogForm(QWidget* parent)
    : QDialog(parent),
      inhoud_(new QWidget(this)),
      okBtn_(new QPushButton(this)),
      annuleerBtn_(new QPushButton(this)),
      helpBtn_(new QPushButton(this)) {
  okBtn_->setObjectName("OKBtn");
  annuleerBtn_->setObjectName("AnnuleerBtn");
  helpBtn_->setObjectName("HelpBtn");
  // As the default button, Enter also presses OK, so it goes through accept and MagSluiten too.
  okBtn_->setDefault(true);

  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(okBtn_);
  knoppen->addWidget(annuleerBtn_);
  knoppen->addWidget(helpBtn_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(inhoud_, 1);
  layout->addLayout(knoppen);

  connect(okBtn_, &QPushButton::clicked, this, &TBasisDialoogForm::accept);
  connect(annuleerBtn_, &QPushButton::clicked, this, &TBasisDialoogForm::reject);
  connect(helpBtn_, &QPushButton::clicked, this, &TBasisDialoogForm::HelpBtnClick);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, &TBasisDialoogForm::HelpBtnClick);
  // A virtual call from a constructor runs this class's version only, so derived captions are set
  // by the Labels call in showEvent.
  Labels();
}

void TBasisDialoogForm::accept() {
  // When MagSluiten refuses, the dialog simply stays open.
  if (MagSluiten()) QDialog::accept();
}

bool TBasisDialoogForm::MagSluiten() { return true; }

void TBasisDialoogForm::Labels() {
  okBtn_->setText(QString::fromStdString(Vertaal("OK")));
  annuleerBtn_->setText(QString::fromStdString(Vertaal("Cancel")));
  helpBtn_->setText(QString::fromStdString(Vertaal("Help")));
}

void TBasisDialoogForm::HelpBtnClick() { ToonHelp(help_); }

void TBasisDialoogForm::showEvent(QShowEvent* event) {
  // Labels runs before the width is fitted, so a title that an override sets in Labels is the one
  // that gets measured.
  Labels();
  PasBreedteAanTitel(*this);
  QDialog::showEvent(event);
}

void TBasisDialoogForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The base handler runs first, then the captions are re-read in the new language.
  if (event->type() == QEvent::LanguageChange) Labels();
}

}  // namespace orvan
