/*
 * Builds the geographic data window and runs its three actions: choosing the standard place,
 * importing a text file of places and opening a time zone table in an editor. The file question
 * and the editor are public function members, filled by default with a file dialog and the desktop
 * opener. An import runs through LeesPlaatsenTekst with a TMonitorEcho, which opens a monitor
 * window kept in monitor_ and feeds it lines in batches. The buttons stay disabled during the
 * import, and the place count is shown again afterwards.
 */
#include "time_place/ui/GeoInfo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <vector>

#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/ui/Monitor.h"
#include "time_place/PlaatsImport.h"
#include "time_place/PltsLstMenger.h"
#include "time_place/TijdzoneMap.h"
#include "time_place/ui/KiesPlaats.h"

namespace orvan {

namespace {

QString T(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

// The monitor window of an import. Lines are written in batches and the user interface gets its
// turn between them, so that a long import shows its progress. When the user closes the window
// before the end, the closing text comes as a message.
class TMonitorEcho : public TImportMonitor {
 public:
  // venster_ refers to the form's own QPointer, so the window made in Begin stays reachable
  // through the form after the echo is gone. It reads as null once that window is destroyed.
  TMonitorEcho(QWidget* ouder, QPointer<TMonitorForm>& venster)
      : ouder_(ouder), venster_(venster) {}

  void Begin(const std::string& titel) override { venster_ = new TMonitorForm(titel, ouder_); }
  void Regel(const std::string& regel) override {
    wachtend_.push_back(regel);
    // Lines wait until a batch of 300 is full, so the window is written to and events are handled
    // once per batch, not once per line.
    if (wachtend_.size() >= Batch) Schrijf();
  }
  void Einde(const std::string& tekst) override {
    // The last partial batch is written first, so the closing text follows every line.
    Schrijf();
    if (venster_)
      venster_->VoegToe(tekst);
    else
      Meldingen().Melding(Vertaal("InvoerPlaatsenTxt"), tekst, "");
    QApplication::beep();
  }

 private:
  static constexpr std::size_t Batch = 300;

  void Schrijf() {
    // When the window is gone, the pending lines are dropped rather than kept.
    if (venster_)
      for (const std::string& r : wachtend_) venster_->VoegToe(r);
    wachtend_.clear();
    // Lets the window repaint and take input, including being closed, while the import is still
    // running.
    QCoreApplication::processEvents();
  }

  QWidget* ouder_;
  QPointer<TMonitorForm>& venster_;
  std::vector<std::string> wachtend_;
};

}  // namespace

TGeoInfoForm::TGeoInfoForm(QWidget* parent)
    : TBasisDialoogForm(parent),
      bestandLabel_(new QLabel(Inhoud())),
      aantalLabel_(new QLabel(Inhoud())),
      stdPlaatsLabel_(new QLabel(Inhoud())),
      veranderBtn_(new QPushButton(Inhoud())),
      invoerBtn_(new QPushButton(Inhoud())),
      tijdzoneBtn_(new QPushButton(Inhoud())) {
  setObjectName("GeoInfoForm");
  ZetHelpContext(HelpGeoInfo);
  bestandLabel_->setObjectName("BestandLabel");
  aantalLabel_->setObjectName("AantalLabel");
  stdPlaatsLabel_->setObjectName("StdPlaatsLabel");
  veranderBtn_->setObjectName("VeranderBtn");
  invoerBtn_->setObjectName("InvoerPlaatsenBtn");
  tijdzoneBtn_->setObjectName("TijdzoneBtn");
  // Nothing here waits for OK: every change is made at once.
  AnnuleerBtn()->hide();

  VraagBestand = [this](const std::string& titel, const std::string& map,
                        const std::string& filter) {
    return QFileDialog::getOpenFileName(this, QString::fromStdString(titel),
                                        QString::fromStdString(map), QString::fromStdString(filter))
        .toStdString();
  };
  OpenInEditor = [](const std::string& pad) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pad)));
  };

  connect(veranderBtn_, &QPushButton::clicked, this, &TGeoInfoForm::VeranderClick);
  connect(invoerBtn_, &QPushButton::clicked, this, &TGeoInfoForm::InvoerPlaatsenClick);
  connect(tijdzoneBtn_, &QPushButton::clicked, this, &TGeoInfoForm::BewerkTijdzoneClick);

  auto* layout = new QGridLayout(Inhoud());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bestandLabel_, 0, 0);
  layout->addWidget(aantalLabel_, 1, 0);
  layout->addWidget(stdPlaatsLabel_, 2, 0);
  layout->addWidget(veranderBtn_, 2, 1);
  layout->addWidget(invoerBtn_, 3, 0, 1, 2);
  layout->addWidget(tijdzoneBtn_, 4, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  Labels();
}

void TGeoInfoForm::Labels() {
  TBasisDialoogForm::Labels();
  setWindowTitle(T("GeoInfo"));
  veranderBtn_->setText(T("Verander"));
  invoerBtn_->setText(T("InvoerPlaatsenTxt"));
  tijdzoneBtn_->setText(T("BewerkTijdzonebestanden"));
  ToonGegevens();
}

void TGeoInfoForm::ToonGegevens() {
  bestandLabel_->setText(T("Plaatsenbestand") + QStringLiteral(": Geocoord.fil"));
  TPlaatsLijst lijst;
  std::string fout;
  // The list is opened read-only on each refresh to count its places; on failure, the reason from
  // OpenAlleenLezen is shown instead.
  if (lijst.OpenAlleenLezen(fout))
    aantalLabel_->setText(QStringLiteral("%1 ").arg(lijst.Aantal()) + T("plaatsen"));
  else
    aantalLabel_->setText(T("PlaatsLijstNietGelezen") + QLatin1Char(' ') +
                          QString::fromStdString(fout));
  stdPlaatsLabel_->setText(T("StdPlaats") + QStringLiteral(": ") +
                           QString::fromStdString(Instellingen.StdPlaats.Naam));
}

void TGeoInfoForm::ZetKnoppen(bool aan) {
  // OK and Help are disabled as well, so they cannot be used from the event processing in the
  // middle of an import.
  for (QPushButton* knop : {veranderBtn_, invoerBtn_, tijdzoneBtn_, OKBtn(), HelpBtn()})
    knop->setEnabled(aan);
}

void TGeoInfoForm::VeranderClick() {
  if (KiesStandaardPlaats(this)) ToonGegevens();
}

void TGeoInfoForm::InvoerPlaatsenClick() {
  const std::string bestand =
      VraagBestand(Vertaal("SelektPltsTxt"), ProgrammaMap(), Vertaal("ANSItxt") + " (*.txt)");
  if (bestand.empty()) return;
  ZetKnoppen(false);
  {
    // The hourglass and the echo exist only in this block, so both end before the buttons are
    // enabled again; monitor_ still points at the import's window.
    TZandloper zandloper;
    TMonitorEcho echo(this, monitor_);
    LeesPlaatsenTekst(bestand, echo);
  }
  ZetKnoppen(true);
  ToonGegevens();
}

void TGeoInfoForm::BewerkTijdzoneClick() {
  const std::string bestand =
      VraagBestand(Vertaal("SelektTijdzoneBest"), TijdzoneMap(), Vertaal("Tijdzone") + " (*.uur)");
  if (bestand.empty()) return;
  if (!OpenInEditor(bestand))
    Meldingen().Melding(Vertaal("Opgelet"), Vertaal("TijdzoneNietGeopend") + " " + bestand, "");
}

void ToonGeoInfo(QWidget* ouder) {
  // The window lives on the stack, so exec returns only when it closes, and the window is
  // destroyed then.
  TGeoInfoForm venster(ouder);
  venster.exec();
}

}  // namespace orvan
