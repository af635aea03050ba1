/*
 * Runs the database administration page. It shows the names of the current and reference databases
 * and the database notes, opens the chooser for either database, opens the property editor, and
 * starts the imports, generators and exports picked in two lists. Each import or generator opens a
 * new log window in logVenster_. A TMonitorLog fills that window in batches during the run,
 * SluitLogAf finishes it, and then the affected table is selected again so the new records show.
 * The notes are written back each time the notes box loses focus. Labels rebuilds the captions and
 * both lists on a language change and keeps their current choice.
 */
#include "database/ui/HorDBAdmin.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "database/DatabankBeheer.h"
#include "database/Q4DataModuleUnit.h"
#include "database/Q4ImportExport.h"
#include "database/ui/CsvExportDialoog.h"
#include "database/ui/CsvImportDialoog.h"
#include "database/ui/Q4EigAdminForm.h"
#include "database/ui/WaardenDoelDialoog.h"
#include "database/ui/RefGeneratorOpties.h"
#include "horoscope/AktieveHoroskopen.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Interaktie.h"
#include "shell/ProgrammaMap.h"
#include "shell/ui/BestandSelekt.h"
#include "shell/ui/Help.h"
#include "shell/ui/Monitor.h"

namespace orvan {

namespace {

// Turns a translated text into a QString for the Qt captions.
QString Tekst(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

// The buffer length passed to KiesBestand for the chosen path.
constexpr std::size_t MaxPadLengte = 4096;

// The import list entries, in list order. ImportBtnClick acts on these indexes: 0 AAF, 1 old
// format, 2 natal generator, 3 event generator, 4 date+value file, 5 CSV.
constexpr const char* ImportSleutels[] = {TaalSleutel("AAFBestand"), TaalSleutel("Q3Horbestand"),
                                          TaalSleutel("generator_geboorten"),
                                          TaalSleutel("generator_gebeurtenissen"),
                                          TaalSleutel("data+waardenbestand"), TaalSleutel("CsvBestandLijst")};

// The folder chooser on "*.hor" folders, starting on `start` (or the program folder + "*.hor").
std::string KiesHorMap(const std::string& start, const char* titelSleutel) {
  // When no path is stored, the chooser starts in the program folder with the "*.hor" pattern. A
  // cancelled chooser returns an empty string.
  std::string pad = start.empty() ? ProgrammaMap() + "*.hor" : start;
  if (!KiesBestand(true, false, pad, MaxPadLengte, Vertaal(titelSleutel), "", "hor",
                   THelpOnderwerp(std::string(AfsluitenHelpSleutel))))
    return {};
  return pad;
}

}  // namespace

bool SelekteerDatabank(TQ4DataModule& dm) {
  // All active charts must be closed before another database is chosen. A refusal stops the switch
  // before the chooser opens.
  if (!AktieveHoroskopen().AfsluitenAlles()) return false;
  const std::string gekozen = KiesHorMap(Instellingen.Database, TaalSleutel("HorDatabankSelOfNieuw"));
  return KiesDatabank(gekozen, dm);
}

// Choosing the reference database does not close the active charts.
bool SelekteerRefDatabank() {
  const std::string gekozen = KiesHorMap(Instellingen.RefDatabase, TaalSleutel("RefHorDatabankSel"));
  return KiesRefDatabank(gekozen);
}

TFQ5HorDBAdmin::TFQ5HorDBAdmin(TQ4DataModule& dm, QWidget* parent)
    : QFrame(parent),
      dm_(dm),
      databankLabel_(new QLabel),
      refLabel_(new QLabel),
      notitieLabel_(new QLabel),
      notities_(new QPlainTextEdit),
      eigBtn_(new QPushButton),
      selekteerBtn_(new QPushButton),
      refBtn_(new QPushButton),
      importGroep_(new QGroupBox),
      importLijst_(new QComboBox),
      importBtn_(new QPushButton),
      exportGroep_(new QGroupBox),
      exportLijst_(new QComboBox),
      exportBtn_(new QPushButton) {
  // Object names give the widgets fixed identifiers that can be looked up by name.
  setObjectName("FQ5HorDBAdmin");
  databankLabel_->setObjectName("DatabankLabel");
  refLabel_->setObjectName("RefDatabankLabel");
  notities_->setObjectName("InfoMemo");
  selekteerBtn_->setObjectName("SelekteerOfMaakBtn");
  refBtn_->setObjectName("RefSelekteerBtn");
  eigBtn_->setObjectName("EigenschappenBtn");
  importBtn_->setObjectName("ImportStartBtn");
  exportBtn_->setObjectName("ExportStartBtn");

  // Labels go in column 0 and their buttons in column 1. The properties button sits alone in row
  // 2.
  auto* knoppen = new QGridLayout;
  knoppen->addWidget(databankLabel_, 0, 0);
  knoppen->addWidget(selekteerBtn_, 0, 1);
  knoppen->addWidget(refLabel_, 1, 0);
  knoppen->addWidget(refBtn_, 1, 1);
  knoppen->addWidget(eigBtn_, 2, 1);

  auto* importLayout = new QHBoxLayout(importGroep_);
  importLayout->addWidget(importLijst_, 1);
  importLayout->addWidget(importBtn_);
  auto* exportLayout = new QHBoxLayout(exportGroep_);
  exportLayout->addWidget(exportLijst_, 1);
  exportLayout->addWidget(exportBtn_);
  // Of the imports the AAF file and the old-format file are connected so far.
  connect(importLijst_, &QComboBox::currentIndexChanged, this,
          [this](int keuze) { importBtn_->setEnabled(keuze >= 0 && keuze <= 5); });
  connect(importBtn_, &QPushButton::clicked, this, &TFQ5HorDBAdmin::ImportBtnClick);
  connect(exportBtn_, &QPushButton::clicked, this, &TFQ5HorDBAdmin::ExportBtnClick);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(knoppen);
  layout->addWidget(notitieLabel_);
  layout->addWidget(notities_, 1);
  layout->addWidget(importGroep_);
  layout->addWidget(exportGroep_);

  // The frame filters the notes box's events, so eventFilter can save the notes when the box loses
  // focus.
  notities_->installEventFilter(this);
  // Each chooser button refreshes the page only when a database was actually chosen. The captions
  // and notes then match the new database.
  connect(selekteerBtn_, &QPushButton::clicked, this, [this] {
    if (SelekteerDatabank(dm_)) Ververs();
  });
  connect(refBtn_, &QPushButton::clicked, this, [this] {
    if (SelekteerRefDatabank()) Ververs();
  });
  connect(eigBtn_, &QPushButton::clicked, this, &TFQ5HorDBAdmin::EigenschappenBtnClick);
}

void TFQ5HorDBAdmin::EigenschappenBtnClick() {
  // The notification goes out only when the property editor returns true and a listener is set.
  if (ToonEigAdmin(dm_, this) && EigenschappenGewijzigd) EigenschappenGewijzigd();
}

void TFQ5HorDBAdmin::ImportBtnClick() {
  // The list index picks the import (see ImportSleutels). Index 1 reads an old-format file,
  // starting in the database folder.
  if (importLijst_->currentIndex() == 1) {
    const QString pad = QFileDialog::getOpenFileName(this, Tekst("InvoerVanQ3Hor"), QString::fromStdString(dm_.Map()),
                                                     Tekst("Q3Horbestandtypen"));
    if (!pad.isEmpty()) ImporteerOudBestand(pad.toStdString());
    return;
  }
  if (importLijst_->currentIndex() == 2) {
    TQ4RefBestOptForm dlg(this);
    // On OK the natal generator runs with the dialog's options, start date and place.
    if (dlg.exec() == QDialog::Accepted) GenereerGeboortes(dlg.Opties(), dlg.StartDatum(), dlg.Plaats());
    return;
  }
  if (importLijst_->currentIndex() == 3) {
    TQ4MomRefBestOptForm dlg(this);
    // NaarKopie sends the event generator to a copy of the natal records (see GenereerMomenten).
    if (dlg.exec() == QDialog::Accepted) GenereerMomenten(dlg.Opties(), dlg.StartJaren(), dlg.NaarKopie());
    return;
  }
  if (importLijst_->currentIndex() == 4) {
    const QString pad = QFileDialog::getOpenFileName(this, QStringLiteral("Import of date+value file"),
                                                     QString::fromStdString(dm_.Map()), QStringLiteral("text files (*.txt)"));
    if (pad.isEmpty()) return;
    // A target of 0 stops the import. Any other value names the target the values are imported
    // into.
    const std::int32_t doel = TWaardenDoelDialoog::Kies(dm_, this);
    if (doel != 0) ImporteerWaardenBestand(pad.toStdString(), doel);
    return;
  }
  if (importLijst_->currentIndex() == 5) {
    const QString pad = QFileDialog::getOpenFileName(this, Tekst("CsvImportTitel"), QString::fromStdString(dm_.Map()),
                                                     QStringLiteral("CSV files (*.csv *.tsv *.txt);;All files (*)"));
    if (!pad.isEmpty()) ImporteerCsvBestand(pad.toStdString());
    return;
  }
  // Only index 0 (AAF) gets past this line. Index -1 and any index not handled above return here.
  if (importLijst_->currentIndex() != 0) return;
  // AAF files come from other programs: the desktop's open-file dialog, on any folder.
  const QString pad = QFileDialog::getOpenFileName(this, Tekst("AAFBestand"), QString::fromStdString(dm_.Map()),
                                                   QStringLiteral("AAF files (*.aaf *.AAF *.Aaf)"));
  if (!pad.isEmpty()) ImporteerAafBestand(pad.toStdString());
}

namespace {

// The log of an import, written into the log window while the user keeps it open, in batches
// (a large file logs a line per record); the rest when the import ends.
class TMonitorLog : public TImportLog {
 public:
  // Holds a reference to the caller's QPointer. If the user closes the window, the pointer reads
  // as null and the lines are dropped. The pointer must outlive the log.
  explicit TMonitorLog(QPointer<TMonitorForm>& venster) : venster_(venster) {}
  // The destructor writes the remaining lines. That is why each import keeps the log in its own
  // block: the last lines then come before the summary written by SluitLogAf.
  ~TMonitorLog() override { Schrijf(); }
  TMonitorLog(const TMonitorLog&) = delete;
  TMonitorLog& operator=(const TMonitorLog&) = delete;

  void Regel(const std::string& regel) override {
    wachtend_.push_back(regel);
    // The buffer is written every 300 lines, and at once on AafFoutRegel. With 650 ordinary lines,
    // the window gets them at 300 and 600, and the last 50 when the log is destroyed.
    if (wachtend_.size() >= Batch || regel == AafFoutRegel) Schrijf();
  }

 private:
  static constexpr std::size_t Batch = 300;

  // The buffer is cleared even when no window is left, so it does not grow after the user has
  // closed the log.
  void Schrijf() {
    if (venster_)
      for (const std::string& r : wachtend_) venster_->VoegToe(r);
    wachtend_.clear();
  }

  QPointer<TMonitorForm>& venster_;
  std::vector<std::string> wachtend_;
};

// The end of an import or a generator in its log window: the reason when it stopped, the number of
// records stored and refused, and the title says that it has finished (`wat`: the file, if any).
void SluitLogAf(QPointer<TMonitorForm>& venster, const std::string& wat, const std::string& fout, int bewaard,
                int geweigerd) {
  // A closed log window gets nothing: no reason, no summary, no finished title.
  if (!venster) return;
  if (!fout.empty()) venster->VoegToe(fout);
  venster->VoegToe(InvoerSamenvatting(bewaard, geweigerd));
  venster->setWindowTitle(QString::fromStdString(Vertaal("Voltooid") + (wat.empty() ? "" : ": " + wat)));
}

}  // namespace

bool TFQ5HorDBAdmin::ImporteerAafBestand(const std::string& pad) {
  // Each run puts a new log window into logVenster_, parented to the top-level window.
  logVenster_ = new TMonitorForm(VulIn(Vertaal("AAFInvoerendVan"), pad), window());
  TAafUitslag u;
  {
    TMonitorLog log(logVenster_);
    u = ImporteerAaf(dm_, pad, log);
  }
  // The stored count is natal records plus events. The refused count is the number of refused
  // entries.
  SluitLogAf(logVenster_, pad, u.fout, u.geboortes + u.momenten, static_cast<int>(u.geweigerd.size()));
  if (u.regel == 0 && !u.fout.empty() && !u.afgebroken)   // the file could not be opened, or holds no record
    Meldingen().Melding(Vertaal("Opgelet"), u.fout, "AAF");
  // The imported records are not selected: the events' selection starts anew, as when a database
  // opens, and the natal filter is applied again, which selects the natal records it admits (all
  // of them without a filter; without the research functions the selection starts anew too).
  if (u.momenten > 0) dm_.MomentTabel.SelekteerAlles();
  if (u.geboortes > 0) {
    if (dm_.GebFilterOpnieuw)
      dm_.GebFilterOpnieuw();
    else
      dm_.GebTabel.SelekteerAlles();
  }
  return u.gelukt;
}

bool TFQ5HorDBAdmin::ImporteerOudBestand(const std::string& pad) {
  logVenster_ = new TMonitorForm(VulIn(Vertaal("OudInvoerendVan"), pad), window());
  TOudImportUitslag u;
  {
    TMonitorLog log(logVenster_);
    u = ImporteerOudFormaat(dm_, pad, log);
  }
  // The old-format log counts at most one refusal: 1 when a suspect horoscope was reported,
  // otherwise 0.
  SluitLogAf(logVenster_, pad, u.fout, u.geboortes, u.verdacht.empty() ? 0 : 1);
  // The suspect-horoscope message replaces the failure message. After either, each warning is
  // shown in turn.
  if (!u.verdacht.empty())
    Meldingen().Melding(Vertaal("Opgelet"), Vertaal("VerdachteHor") + "\n\n" + u.verdacht, "InlezenVanQ3");
  else if (!u.gelukt)
    Meldingen().Melding(Vertaal("Opgelet"), u.fout, "InlezenVanQ3");
  for (const auto& w : u.waarschuwingen) Meldingen().Melding(Vertaal("Opgelet"), w, "InlezenVanQ3");
  // Properties read from the old file raise EigenschappenGewijzigd, so its listeners follow the
  // new property fields.
  if (u.eigenschappen > 0 && EigenschappenGewijzigd) EigenschappenGewijzigd();
  return u.gelukt;
}

bool TFQ5HorDBAdmin::ImporteerWaardenBestand(const std::string& pad, std::int32_t doel) {
  logVenster_ = new TMonitorForm(VulIn(Vertaal("WaardenInvoerendVan"), pad), window());
  TWaardenUitslag u;
  {
    TMonitorLog log(logVenster_);
    u = ImporteerWaarden(dm_, pad, doel, log);
    if (!u.gelukt && !u.afgebroken)
      log.Regel(u.regel > 0 ? VulIn(Vertaal("FoutInRegel"), std::to_string(u.regel)) + ": " + u.fout : u.fout);
  }
  // One refused line is counted only for a failure at a known line.
  SluitLogAf(logVenster_, pad, "", u.records, !u.gelukt && !u.afgebroken && u.regel > 0 ? 1 : 0);
  if (u.records > 0) {
    // The target decides which table is selected again: the natal table for WaardenAlsGeboortes,
    // the event table for any other target.
    if (doel == WaardenAlsGeboortes)
      dm_.GebTabel.SelekteerAlles();
    else
      dm_.MomentTabel.SelekteerAlles();
    if (EigenschappenGewijzigd) EigenschappenGewijzigd();
  }
  return u.gelukt;
}

bool TFQ5HorDBAdmin::GenereerGeboortes(const TGenOpties& o, const TDatumRec& start, const PlaatsRec& plaats) {
  logVenster_ = new TMonitorForm(Vertaal("AanHetGenereren") + "...", window());
  TGenUitslag u;
  {
    TMonitorLog log(logVenster_);
    u = orvan::GenereerGeboortes(dm_, o, start, plaats, log);
  }
  SluitLogAf(logVenster_, "", u.fout, u.records, 0);
  if (!u.gelukt && !u.afgebroken) Meldingen().Melding(Vertaal("Opgelet"), u.fout, "");
  // The generated natal records are shown by selecting the whole natal table again. The error
  // message above is skipped after an abort.
  if (u.records > 0) dm_.GebTabel.SelekteerAlles();
  return u.gelukt;
}

bool TFQ5HorDBAdmin::GenereerMomenten(const TGenOpties& o, double startJaren, bool naarKopie) {
  // The current database folder is kept, so that after generating into a copy it can be opened
  // again.
  const std::string vorige = dm_.Map();
  // An empty result from KopieerGeboortes returns false before any log window is opened.
  if (naarKopie && KopieerGeboortes(dm_).empty()) return false;   // the message is shown
  logVenster_ = new TMonitorForm(Vertaal("AanHetGenereren") + "...", window());
  TGenUitslag u;
  {
    TMonitorLog log(logVenster_);
    u = orvan::GenereerMomenten(dm_, o, startJaren, log);
  }
  SluitLogAf(logVenster_, "", u.fout, u.records, 0);
  if (!u.gelukt && !u.afgebroken) Meldingen().Melding(Vertaal("Opgelet"), u.fout, "");
  // The database that was current before is opened again.
  if (naarKopie) dm_.OpenDatabank(vorige);
  return u.gelukt;
}

bool TFQ5HorDBAdmin::ImporteerCsvBestand(const std::string& pad) {
  TCsvImportDialoog dlg(dm_, pad, this);
  // A cancelled dialog, or one with no audit, ends with false. The audit describes what the dialog
  // stored.
  if (dlg.exec() != QDialog::Accepted || !dlg.Audit()) return false;
  const TCsvAudit& a = *dlg.Audit();
  if (!a.nieuweEigenschappen.empty() && EigenschappenGewijzigd) EigenschappenGewijzigd();
  // The new records join the selection as the natal filter admits them.
  if (a.bewaard > 0) {
    if (dm_.GebFilterOpnieuw)
      dm_.GebFilterOpnieuw();
    else
      dm_.GebTabel.SelekteerAlles();
  }
  ToonCsvAudit(a);
  // True only when the audit reports success and no row was refused.
  return a.Gelukt() && a.geweigerd.empty();
}

void TFQ5HorDBAdmin::ExportBtnClick() {
  // Index 1 exports CSV through its own dialog. Any other index exports AAF.
  if (exportLijst_->currentIndex() == 1) {
    ExporteerCsvMetDialoog(dm_, this);
    return;
  }
  // The question names the file that is written (and replaced).
  const std::string bestand = AafBestandsNaam(dm_.Map());
  if (Meldingen().Vraag(Vertaal("Opgelet"), VulIn(Vertaal("AAFexport?"), bestand), "AAF") != TAntwoord::Ja)
    return;
  // If ExporteerAaf fails, it fills fout with the reason shown to the user. The success message
  // adds the AAFZonderRelaties note.
  std::string fout;
  if (ExporteerAaf(dm_, bestand, fout))
    Meldingen().Melding(Vertaal("Opgelet"), VulIn(Vertaal("AAFGeschreven"), bestand) + "\n" + Vertaal("AAFZonderRelaties"),
                        "AAF");
  else
    Meldingen().Melding(Vertaal("Opgelet"), fout, "AAF");
}

// Used after a database change: the captions get the new names and the notes are read again. Focus
// moves to the choose button only while the page is visible.
void TFQ5HorDBAdmin::Ververs() {
  Labels();
  notities_->setPlainText(QString::fromStdString(LeesNotities(dm_)));
  if (isVisible()) selekteerBtn_->setFocus();
}

void TFQ5HorDBAdmin::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Labels();
}

void TFQ5HorDBAdmin::Labels() {
  databankLabel_->setText(Tekst("HorDatabase") + ": " +
                          QString::fromStdString(DatabankNaam(Instellingen.Database)));
  refLabel_->setText(Tekst("RefDatabank") + ": " +
                     QString::fromStdString(DatabankNaam(Instellingen.RefDatabase)));
  notitieLabel_->setText(Tekst("Notas"));
  eigBtn_->setText(Tekst("MaakVerwEigenschapsvelden"));
  selekteerBtn_->setText(Tekst("SelekteerOfMaak"));
  refBtn_->setText(Tekst("Selekteer"));
  importGroep_->setTitle(Tekst("ImportVan"));
  exportGroep_->setTitle(Tekst("ExportNaar"));
  importBtn_->setText(Tekst("Start&"));
  exportBtn_->setText(Tekst("Start&"));
  // The list choice survives the rebuild. The index is saved, with -1 raised to 0, and set again
  // once the items are re-added in the new language. Clearing the list briefly sets index -1,
  // which disables the start button until an index is set again.
  const int keuze = std::max(0, importLijst_->currentIndex());
  importLijst_->clear();
  for (const char* s : ImportSleutels) importLijst_->addItem(Tekst(s));
  importLijst_->setCurrentIndex(keuze);
  const int uitKeuze = std::max(0, exportLijst_->currentIndex());
  exportLijst_->clear();
  exportLijst_->addItem(Tekst("AAFBestand"));
  exportLijst_->addItem(Tekst("CsvBestandLijst"));
  exportLijst_->setCurrentIndex(uitKeuze);
}

// The notes are written from the box's plain text. The result tells whether the write succeeded.
bool TFQ5HorDBAdmin::BewaarNotities() {
  return SchrijfNotities(notities_->toPlainText().toStdString(), dm_);
}

bool TFQ5HorDBAdmin::eventFilter(QObject* object, QEvent* event) {
  // The notes are saved on every focus loss, changed or not. The event is still passed on, so the
  // box handles it as usual.
  if (object == notities_ && event->type() == QEvent::FocusOut) BewaarNotities();
  return QFrame::eventFilter(object, event);
}

}  // namespace orvan
