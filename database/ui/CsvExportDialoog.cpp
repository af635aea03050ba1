/*
 * Builds the CSV export dialog's choices and turns them into export options, then runs the export
 * after a file chooser. The radio buttons pick the table, the check boxes limit the export to
 * selected records and add chart factors, and the combo box picks a separator from Scheidingen by
 * its position. ExporteerCsvMetDialoog asks for a path only after OK, and reads Opties from the
 * dialog while it still exists.
 */
#include "database/ui/CsvExportDialoog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "database/Q4DataModuleUnit.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {
QString Tekst(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }
// Indexed by the separator combo box's position, so its order must match the items Labels adds:
// comma, semicolon, tab.
inline constexpr char Scheidingen[] = {',', ';', '\t'};
}  // namespace

TCsvExportDialoog::TCsvExportDialoog(QWidget* parent)
    : TBasisDialoogForm(parent),
      tabelGroep_(new QGroupBox),
      geboortes_(new QRadioButton),
      momenten_(new QRadioButton),
      relaties_(new QRadioButton),
      geselecteerd_(new QCheckBox),
      factoren_(new QCheckBox),
      scheidingLabel_(new QLabel),
      scheiding_(new QComboBox) {
  setObjectName("CsvExportDialoog");
  factoren_->setObjectName("FactorenKeuze");
  ZetHelpContext(CsvExportHelpContext);
  auto* groep = new QVBoxLayout(tabelGroep_);
  groep->addWidget(geboortes_);
  groep->addWidget(momenten_);
  groep->addWidget(relaties_);
  auto* scheiding = new QHBoxLayout;
  scheiding->addWidget(scheidingLabel_);
  scheiding->addWidget(scheiding_, 1);
  auto* layout = new QVBoxLayout(Inhoud());
  layout->addWidget(tabelGroep_);
  layout->addWidget(geselecteerd_);
  layout->addWidget(factoren_);
  layout->addLayout(scheiding);
  // Natal records are the default table, so the factor box starts enabled.
  geboortes_->setChecked(true);
  // Relationships have no chart of their own.
  connect(relaties_, &QRadioButton::toggled, factoren_, [this](bool aan) { factoren_->setEnabled(!aan); });
  Labels();
}

TCsvExportOpties TCsvExportDialoog::Opties() const {
  TCsvExportOpties o;
  o.soort = momenten_->isChecked() ? TCsvSoort::Momenten : relaties_->isChecked() ? TCsvSoort::Relaties
                                                                                    : TCsvSoort::Geboortes;
  o.alleenGeselecteerd = geselecteerd_->isChecked();
  // A box ticked before relationships were chosen stays ticked but disabled; checking isEnabled as
  // well keeps factors out of a relationship export.
  o.factoren = factoren_->isChecked() && factoren_->isEnabled();
  // currentIndex is -1 while the box is empty; max turns that into 0, so an empty box gives a
  // comma.
  o.scheiding = Scheidingen[std::max(0, scheiding_->currentIndex())];
  return o;
}

void TCsvExportDialoog::Labels() {
  TBasisDialoogForm::Labels();
  setWindowTitle(Tekst("CsvExportTitel"));
  tabelGroep_->setTitle(Tekst("Tabel&"));
  geboortes_->setText(Tekst("GeboorteEig"));
  momenten_->setText(Tekst("Gebeurtenissen"));
  relaties_->setText(Tekst("Relaties"));
  geselecteerd_->setText(Tekst("CsvAlleenGeselecteerd"));
  factoren_->setText(Tekst("CsvFactoren"));
  scheidingLabel_->setText(Tekst("CsvScheiding") + ":");
  // The chosen separator is saved before the box is refilled in the new language and restored
  // afterwards; on the first call -1 becomes 0.
  const int s = scheiding_->currentIndex();
  scheiding_->clear();
  for (const char* k : {"CsvKomma", "CsvPuntkomma", "CsvTab"}) scheiding_->addItem(Tekst(k));
  scheiding_->setCurrentIndex(std::max(0, s));
}

void ExporteerCsvMetDialoog(TQ4DataModule& dm, QWidget* ouder) {
  TCsvExportDialoog dlg(ouder);
  // Cancel ends here; the file chooser opens in the database folder.
  if (dlg.exec() != QDialog::Accepted) return;
  const QString pad = QFileDialog::getSaveFileName(ouder, Tekst("CsvExportTitel"), QString::fromStdString(dm.Map()),
                                                   QStringLiteral("CSV files (*.csv)"));
  if (pad.isEmpty()) return;
  std::string fout;
  int aantal = 0;
  // The wait cursor is restored before either message appears.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = ExporteerCsv(dm, dlg.Opties(), pad.toStdString(), fout, &aantal);
  QApplication::restoreOverrideCursor();
  // On success the message names the path and the record count that ExporteerCsv reported through
  // aantal.
  if (ok)
    Meldingen().Melding(Vertaal("Opgelet"), VulIn(Vertaal("CsvGeschreven"), pad.toStdString()) + " (" +
                                                std::to_string(aantal) + ")", "");
  else
    Meldingen().Melding(Vertaal("Opgelet"), fout, "");
}

}  // namespace orvan
