/*
 * Edits a transit concentration pattern: a read-only file name, a title and a grid of weights.
 * Each grid row is a transiting object and each column a natal object, both labelled by
 * abbreviation. The pattern indexes its weights from 1 while the table indexes from 0, so every
 * loop maps [t][n] to cell (t-1, n-1). BewerkTraKoncPatroon chooses the file, makes sure it
 * exists, loads it into the dialog and writes Patroon() back on OK.
 */
#include "horoscope/ui/Q4TraKoncDefDlg.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <filesystem>

#include "astro/AstroTermen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/ui/BestandSelekt.h"

namespace orvan {

namespace {

QString T(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }
QString Afk(int object) { return QString::fromStdString(ObjektAfk(object)); }

}  // namespace

TQ4TraKoncDefDlg::TQ4TraKoncDefDlg(QWidget* parent) : TBasisDialoogForm(parent) {
  setObjectName("Q4TraKoncDefDlg");
  ZetHelpContext(HelpTraKoncDef);
  auto* vak = new QGridLayout(Inhoud());
  bestandLabel_ = new QLabel(Inhoud());
  bestand_ = new QLineEdit(Inhoud());
  bestand_->setReadOnly(true);
  bestand_->setObjectName("BestandsnaamEdit");
  titelLabel_ = new QLabel(Inhoud());
  titel_ = new QLineEdit(Inhoud());
  titel_->setObjectName("TitelEdit");
  titel_->setMaxLength(static_cast<int>(TraKoncTitelLengte));
  titelLabel_->setBuddy(titel_);
  kolomLabel_ = new QLabel(Inhoud());
  rijLabel_ = new QLabel(Inhoud());
  rijLabel_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // One row per transit object and one column per natal object, matching the 1-based loops over
  // Gewicht below.
  rooster_ = new QTableWidget(TraKoncRijen, TraKoncKolommen, Inhoud());
  rooster_->setObjectName("GewichtRooster");
  rooster_->horizontalHeader()->setDefaultSectionSize(40);
  rooster_->setMinimumSize(900, 420);
  vak->addWidget(bestandLabel_, 0, 0);
  vak->addWidget(bestand_, 0, 1, 1, 2);
  vak->addWidget(titelLabel_, 1, 0);
  vak->addWidget(titel_, 1, 1, 1, 2);
  vak->addWidget(kolomLabel_, 2, 2);
  vak->addWidget(rijLabel_, 3, 0, 1, 2);
  vak->addWidget(rooster_, 3, 2);
  vak->setColumnStretch(2, 1);
  // Every cell gets an item, so Laad can call item() without a null check.
  for (int t = 1; t <= TraKoncRijen; ++t)
    for (int n = 1; n <= TraKoncKolommen; ++n) {
      auto* cel = new QTableWidgetItem(QStringLiteral("0"));
      cel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      rooster_->setItem(t - 1, n - 1, cel);
    }
  Labels();
}

void TQ4TraKoncDefDlg::Labels() {
  TBasisDialoogForm::Labels();
  setWindowTitle(T("TraKoncDef"));
  bestandLabel_->setText(T("Bestandsnaam") + QStringLiteral(": "));
  titelLabel_->setText(T("Titel"));
  kolomLabel_->setText(T("TKFOrvanPla") + QStringLiteral(":"));
  // The leading line breaks push the row caption down beside the grid, since the label is aligned
  // to the top.
  rijLabel_->setText(QStringLiteral("\n\n\n\n\n") + T("TKFTraPla") + QStringLiteral(":"));
  QStringList rijen, kolommen;
  // The headers are rebuilt on every Labels call, so abbreviations follow a change of language.
  for (int t = 1; t <= TraKoncRijen; ++t) rijen << Afk(t);
  for (int n = 1; n <= TraKoncKolommen; ++n) kolommen << Afk(n);
  rooster_->setVerticalHeaderLabels(rijen);
  rooster_->setHorizontalHeaderLabels(kolommen);
}

void TQ4TraKoncDefDlg::Laad(const TTraKoncPatroon& patroon, const std::string& pad) {
  bestand_->setText(QString::fromStdString(pad));
  titel_->setText(QString::fromStdString(patroon.Titel));
  for (int t = 1; t <= TraKoncRijen; ++t)
    for (int n = 1; n <= TraKoncKolommen; ++n)
      rooster_->item(t - 1, n - 1)->setText(QString::number(patroon.Gewicht[t][n]));
}

TTraKoncPatroon TQ4TraKoncDefDlg::Patroon() const {
  TTraKoncPatroon p;
  // The title is cut to TraKoncTitelLengte characters, matching the edit's maximum length.
  p.Titel = titel_->text().left(static_cast<int>(TraKoncTitelLengte)).toStdString();
  for (int t = 1; t <= TraKoncRijen; ++t)
    for (int n = 1; n <= TraKoncKolommen; ++n) {
      const QTableWidgetItem* cel = rooster_->item(t - 1, n - 1);
      // GewichtVanTekst turns the cell text into a weight; a cell without an item counts as 0.
      p.Gewicht[t][n] = cel ? GewichtVanTekst(cel->text().toStdString()) : 0;
    }
  return p;
}

bool BewerkTraKoncPatroon(QWidget* parent) {
  // The path starts as a filter on the pattern extension in the program folder. From here on, pad
  // is used as the chooser leaves it.
  std::string pad = ProgrammaMap() + "*" + TraKoncExtensie;
  if (!KiesBestand(false, false, pad, 0, Vertaal("SelektTraKoncBestOfNieuw"), "", "tkp",
                   THelpOnderwerp("TransitkoncDef")))
    return false;
  TTraKoncPatroon patroon;
  std::string fout;
  std::error_code ec;
  // A chosen file that does not exist yet, or whose existence cannot be checked, is written at
  // once with the default pattern. The file therefore exists even when the dialog is later
  // cancelled.
  if (std::filesystem::exists(pad, ec)) {
    if (!LeesTraKoncPatroon(pad, patroon, fout)) {
      Meldingen().Melding(Vertaal("Opgelet"), VulIn(Vertaal("TraKoncNietGelezen"), fout), "");
      return false;
    }
  } else if (!SchrijfTraKoncPatroon(pad, patroon, fout)) {
    Meldingen().Melding(Vertaal("Opgelet"), VulIn(Vertaal("TraKoncNietBewaard"), fout), "");
    return false;
  }
  TQ4TraKoncDefDlg dlg(parent);
  dlg.Laad(patroon, pad);
  if (dlg.exec() != QDialog::Accepted) return false;
  // Only an accepted dialog writes its grid back to the file.
  if (!SchrijfTraKoncPatroon(pad, dlg.Patroon(), fout)) {
    Meldingen().Melding(Vertaal("Opgelet"), VulIn(Vertaal("TraKoncNietBewaard"), fout), "");
    return false;
  }
  return true;
}

}  // namespace orvan
