/*
 * A dialog that asks the harmonic number for a chart. VraagHarmonische builds it on the stack,
 * runs it modally and copies the spin box value out only on OK.
 */
#include "graphics/ui/OptieVoorTekDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "shell/LangUtils.h"

namespace orvan {

TOptieVoorTekDlg::TOptieVoorTekDlg(QWidget* parent)
    : TBasisDialoogForm(parent), label_(new QLabel(Inhoud())), harmonischeEdit_(new QSpinBox(Inhoud())) {
  setObjectName("OptieVoorTekDlg");
  harmonischeEdit_->setObjectName("HarmonischeEdit");
  // The range 1..99 makes the later cast to an 8-bit unsigned value lossless.
  harmonischeEdit_->setRange(1, 99);
  harmonischeEdit_->setValue(1);
  label_->setBuddy(harmonischeEdit_);
  auto* rij = new QHBoxLayout(Inhoud());
  rij->addWidget(label_);
  rij->addWidget(harmonischeEdit_);
  ZetHelpContext(HelpOptieVoorTek);
  Labels();
}

void TOptieVoorTekDlg::Labels() {
  TBasisDialoogForm::Labels();
  setWindowTitle(QString::fromStdString(Vertaal("OptieVoorTek")));
  // The label reads as the harmonic caption followed by the hint in brackets.
  label_->setText(QString::fromStdString(Vertaal("Harmonische") + " (" + Vertaal("1isNormaleTek") + ")"));
}

void TOptieVoorTekDlg::showEvent(QShowEvent* event) {
  TBasisDialoogForm::showEvent(event);
  harmonischeEdit_->setFocus(Qt::OtherFocusReason);
  harmonischeEdit_->selectAll();
}

bool VraagHarmonische(std::uint8_t& harmonische, QWidget* parent) {
  TOptieVoorTekDlg dlg(parent);
  if (dlg.exec() != QDialog::Accepted) return false;
  // On Cancel, `harmonische` keeps whatever the caller put in it.
  harmonische = static_cast<std::uint8_t>(dlg.HarmonischeEdit()->value());
  return true;
}

}  // namespace orvan
