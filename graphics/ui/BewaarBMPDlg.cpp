/*
 * Asks where and how large to save a drawing and then saves it, and prints a drawing on a chosen
 * printer. TBewaarBMPDlg is the form. VraagBestandEnMaten shows it in a loop until the name is
 * usable or the user gives up. BewaarTekening proposes a name and size, runs that loop and hands
 * the answer to BewaarTekeningAls under an hourglass. DrukTekeningAf runs the print dialog and
 * then DrukAf, which changes the shared Instellingen flags while drawing and puts InvZwartWit back
 * afterwards.
 */
#include "graphics/ui/BewaarBMPDlg.h"

#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <cmath>

#include "graphics/BeeldExport.h"
#include "reports/RTFBestanden.h"
#include "graphics/TekenObjekt.h"
#include "graphics/ui/GrafUitvoer.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ui/Wacht.h"
#include "shell/ui/WachtVenster.h"

namespace orvan {

namespace {

QString T(const std::string& tekst) { return QString::fromStdString(tekst); }

}  // namespace

// The child widgets are parented to Inhoud(), so Qt deletes them with that widget; the raw
// pointers are never freed here.
TBewaarBMPDlg::TBewaarBMPDlg(QWidget* parent)
    : TBasisDialoogForm(parent),
      naamEdit_(new QLineEdit(Inhoud())),
      bladerBtn_(new QPushButton(Inhoud())),
      breedteEdit_(new QSpinBox(Inhoud())),
      hoogteEdit_(new QSpinBox(Inhoud())),
      naamLabel_(new QLabel(Inhoud())),
      breedteLabel_(new QLabel(Inhoud())),
      hoogteLabel_(new QLabel(Inhoud())) {
  setObjectName("BewaarBMPDlg");
  naamEdit_->setObjectName("BestandsNaamEdit");
  bladerBtn_->setObjectName("BladerBtn");
  breedteEdit_->setObjectName("BreedteEdit");
  hoogteEdit_->setObjectName("HoogteEdit");
  // Both spin boxes share the range 10..10000, and QSpinBox clamps any value set outside it;
  // BewaarTekening clamps its proposed height to the same bounds.
  for (QSpinBox* s : {breedteEdit_, hoogteEdit_}) s->setRange(10, 10000);
  naamEdit_->setMinimumWidth(420);
  auto* rooster = new QGridLayout(Inhoud());
  rooster->addWidget(naamLabel_, 0, 0);
  rooster->addWidget(naamEdit_, 0, 1, 1, 2);
  rooster->addWidget(bladerBtn_, 0, 3);
  rooster->addWidget(breedteLabel_, 1, 0);
  rooster->addWidget(breedteEdit_, 1, 1);
  rooster->addWidget(hoogteLabel_, 2, 0);
  rooster->addWidget(hoogteEdit_, 2, 1);
  connect(bladerBtn_, &QPushButton::clicked, this, &TBewaarBMPDlg::BladerBtnClick);
  ZetHelpContext(HelpBewaarTekening);
  // The texts are set last, once every label exists, in the current language.
  Labels();
}

void TBewaarBMPDlg::Labels() {
  TBasisDialoogForm::Labels();
  setWindowTitle(T(Vertaal("BewaarTekeningInBestand")));
  naamLabel_->setText(T(Vertaal("Bestandsnaam")));
  breedteLabel_->setText(T(Vertaal("PixelBreedte")));
  hoogteLabel_->setText(T(Vertaal("PixelHoogte")));
  bladerBtn_->setText(T(Vertaal("Bladeren")));
}

void TBewaarBMPDlg::BladerBtnClick() {
  // GIF and bitmap first, as always; then the formats that every drawing can also be saved in.
  const QString filter = T(Vertaal("GIF-bestanden")) + QStringLiteral(" (*.gif *.GIF);;") +
                         T(Vertaal("BitmapBestanden")) + QStringLiteral(" (*.bmp *.BMP);;") +
                         T(Vertaal("PNGBestanden")) + QStringLiteral(" (*.png *.PNG);;") +
                         T(Vertaal("JPEGBestanden")) +
                         QStringLiteral(" (*.jpg *.jpeg *.JPG *.JPEG);;") +
                         T(Vertaal("SVGBestanden")) + QStringLiteral(" (*.svg *.SVG);;") +
                         T(Vertaal("PDFBestanden")) + QStringLiteral(" (*.pdf *.PDF)");
  // The file dialog opens on the current edit text, so a name typed by hand is the starting point.
  // The filter string separates the kinds with ";;", and the first kind is preselected.
  QFileDialog dlg(this, T(Vertaal("BewaarTekeningInBestand")), naamEdit_->text(), filter);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  // A chosen name without an extension gets ".bmp", whatever filter is selected.
  dlg.setDefaultSuffix(QStringLiteral("bmp"));
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  dlg.selectFile(naamEdit_->text());
  // Cancel leaves the edit untouched.
  if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
    naamEdit_->setText(dlg.selectedFiles().front());
}

bool VraagBestandEnMaten(std::string& naam, int& breedte, int& hoogte, QWidget* parent) {
  // One dialog object serves every round of the loop, so the spin boxes keep the user's last
  // values when it is shown again.
  TBewaarBMPDlg dlg(parent);
  QString getypt = QString::fromStdString(naam);
  dlg.BreedteEdit()->setValue(breedte);
  dlg.HoogteEdit()->setValue(hoogte);
  for (;;) {
    // Each round puts back the name as last typed, so a refused name, or one not to be
    // overwritten, can be corrected instead of retyped.
    dlg.NaamEdit()->setText(getypt);
    if (dlg.exec() != QDialog::Accepted) return false;
    getypt = dlg.NaamEdit()->text();
    // A name of only spaces counts as empty: the result is false, with breedte and hoogte still as
    // they were passed in.
    if (getypt.trimmed().isEmpty()) return false;
    const std::string kandidaat = getypt.toStdString();
    // The sizes are written back before the checks, so they are already updated if a later round
    // is cancelled.
    breedte = dlg.BreedteEdit()->value();
    hoogte = dlg.HoogteEdit()->value();
    // A name of no known picture kind is refused with the kinds there are; the name stays to be
    // corrected.
    if (SoortVanNaam(kandidaat) == TBeeldSoort::Geen) {
      Meldingen().Melding(Vertaal("Opgelet"), VulIn(Vertaal("OnbekendBeeldType"), kandidaat), "");
      continue;
    }
    // If the answer is No, the dialog comes back. Cancel ends everything with false. Any other
    // answer keeps the name.
    if (QFile::exists(QString::fromStdString(kandidaat))) {
      const TAntwoord a = Meldingen().VraagStandaardNee(Vertaal("Opgelet"),
                                                        Vertaal("BestandOverschrijven"), "");
      if (a == TAntwoord::Annuleer) return false;
      if (a == TAntwoord::Nee) continue;
    }
    // naam changes only on success.
    naam = kandidaat;
    return true;
  }
}

bool BewaarTekening(QWidget& venster, TTekenObjekt& tekening) {
  std::string naam = RapportMap() + tekening.Titel;
  // Worked example: a 1920×1080 screen gives 1080 × 1200 / 1920 = 675, so the proposal is
  // 1200×675. Without a screen, or with a width of zero, it stays 1200×800.
  int breedte = 1200, hoogte = 800;
  if (const QScreen* scherm = QGuiApplication::primaryScreen()) {
    const QSize maat = scherm->size();
    if (maat.width() > 0)
      hoogte = static_cast<int>(std::lround(maat.height() * 1200.0 / maat.width()));
  }
  // The height is kept inside the dialog's spin box range, so a very tall screen cannot propose
  // more than 10000.
  hoogte = std::clamp(hoogte, 10, 10000);
  if (!VraagBestandEnMaten(naam, breedte, hoogte, &venster)) return false;
  std::string fout;
  // The hourglass lives until the function returns, so it covers the drawing, the saving and any
  // error message.
  TZandloper zandloper;
  // On failure, the message shown is whatever BewaarTekeningAls put in fout.
  if (!BewaarTekeningAls(tekening, naam, breedte, hoogte, fout)) {
    Meldingen().Melding(Vertaal("Opgelet"), fout, "");
    return false;
  }
  return true;
}

bool DrukAf(QPrinter& printer, TTekenObjekt& tekening) {
  // The inversion is saved and switched off for paper. It is restored below whether or not the
  // printer started.
  const bool invers = Instellingen.InvZwartWit;
  Instellingen.InvZwartWit = false;
  ZetMonokroomUitvoer(Instellingen.MonokroomPrint);
  QPainter p;
  bool goed = p.begin(&printer);
  if (goed) {
    // The rectangle comes from the device size in device pixels and the margins in thousandths of
    // the page, so the drawing scales to any printer.
    const QRect vak = AfdrukRechthoek(
        p.device()->width(), p.device()->height(), Instellingen.MargeProMilleLinks,
        Instellingen.MargeProMilleBoven, Instellingen.MargeProMilleRechts,
        Instellingen.MargeProMilleOnder, Instellingen.AfdrukLandscape);
    tekening.Teken(p, vak.x(), vak.y(), vak.width(), vak.height());
    // end() reports whether the page was finished, and its result replaces the one from begin().
    goed = p.end();
  }
  Instellingen.InvZwartWit = invers;
  // The monochrome output flag is switched off here, not restored to an earlier value.
  ZetMonokroomUitvoer(false);
  return goed;
}

bool DrukTekeningAf(QWidget& venster, TTekenObjekt& tekening) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(tekening.Titel));
  printer.setPageOrientation(Instellingen.AfdrukLandscape ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
  QPrintDialog dlg(&printer, &venster);
  if (dlg.exec() != QDialog::Accepted) return false;
  WachtForm().ToonWacht(Vertaal("AfdrukWordtVoorbereid"));
  // The orientation is set again after the dialog, so the page follows AfdrukLandscape whatever
  // orientation was picked in the dialog.
  printer.setPageOrientation(Instellingen.AfdrukLandscape ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
  // Only an output window has a busy state; any other widget prints without one.
  auto* graf = qobject_cast<TGrafUitvoerForm*>(&venster);
  if (graf) graf->ZetBezig(true);
  const bool goed = DrukAf(printer, tekening);
  if (graf) graf->ZetBezig(false);
  WachtForm().VerbergWacht();
  return goed;
}

}  // namespace orvan
