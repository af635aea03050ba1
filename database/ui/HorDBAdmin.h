#pragma once
// The database administration page: the current and the reference database, the notes of the
// current database (info.txt, written when the box loses focus), choosing or creating a database,
// choosing the reference database, and the import and export group (AAF, old-format and CSV files,
// date+value files and the generators in; the AAF file and CSV out).

#include <QFrame>
#include <QPointer>

#include "database/RefGenerator.h"
#include "shell/ui/Monitor.h"
#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orvan {

class TQ4DataModule;

// The current database is closed and another chosen (or created) in the folder chooser: the
// active charts are closed first (their questions; cancel stops), then the chooser starts on the
// current folder (the program folder + "*.hor" when there is none). False when anything was
// cancelled, the current folder was chosen again or the new one could not be opened.
bool SelekteerDatabank(TQ4DataModule& dm);
// The reference database chosen in the folder chooser; true when the choice changed.
bool SelekteerRefDatabank();

class TFQ5HorDBAdmin : public QFrame {
  Q_OBJECT

 public:
  explicit TFQ5HorDBAdmin(TQ4DataModule& dm, QWidget* parent = nullptr);

  // Captions and labels from the current settings; the notes loaded anew from info.txt.
  void Ververs();
  // Writes the notes box to info.txt.
  bool BewaarNotities();
  // The property dialog; when it is closed with OK, EigenschappenGewijzigd is called.
  void EigenschappenBtnClick();

  // The import chosen in the list: the file chooser, then ImporteerAafBestand, ImporteerOudBestand
  // or, after the target dialog, ImporteerWaardenBestand.
  void ImportBtnClick();
  // Imports AAF file `pad` with its log window, which lists the refused records with their lines
  // and ends with the numbers stored and refused; afterwards every record is selected. True when
  // the whole file was read and every record in it stored.
  bool ImporteerAafBestand(const std::string& pad);
  // Imports old-format horoscope file `pad` with its log window: a suspicious record stops it with
  // a warning, a value file that cannot be read is reported. True when every record was stored.
  bool ImporteerOudBestand(const std::string& pad);
  // Imports date+value file `pad` as natal records (`doel` -1) or as events of natal record
  // `doel`, with its log window; the log ends with the reason when a line stops it. True when
  // every line was stored.
  bool ImporteerWaardenBestand(const std::string& pad, std::int32_t doel);
  // The natal generator with its log window (the seed first, the number stored last, then titled
  // "Finished"); afterwards every record is selected.
  bool GenereerGeboortes(const TGenOpties& o, const TDatumRec& start, const PlaatsRec& plaats);
  // The event generator; `naarKopie`: into the copy made by KopieerGeboortes, after which the
  // database that was current is opened again.
  bool GenereerMomenten(const TGenOpties& o, double startJaren, bool naarKopie);
  // The CSV import dialog on file `pad` (map and preview); after its import the audit is shown in
  // the text window. True when every row was stored.
  bool ImporteerCsvBestand(const std::string& pad);
  // The export chosen in the list: the AAF file after the question "AAFexport?", or the CSV
  // export with its options and file chooser.
  void ExportBtnClick();
  // The log window of the last import (empty once the user closed it).
  TMonitorForm* LogVenster() const { return logVenster_; }

  // Notification: the property fields may have changed (the main window refreshes its grids).
  std::function<void()> EigenschappenGewijzigd;

  QLabel* DatabankLabel() const { return databankLabel_; }
  QLabel* RefDatabankLabel() const { return refLabel_; }
  QPlainTextEdit* NotitieBox() const { return notities_; }
  QPushButton* SelekteerOfMaakBtn() const { return selekteerBtn_; }
  QPushButton* RefSelekteerBtn() const { return refBtn_; }
  QPushButton* ImportStartBtn() const { return importBtn_; }
  QPushButton* ExportStartBtn() const { return exportBtn_; }
  QPushButton* EigenschappenBtn() const { return eigBtn_; }
  QComboBox* ImportLijst() const { return importLijst_; }
  QComboBox* ExportLijst() const { return exportLijst_; }

 protected:
  // A language change relabels the page; the notes stay as typed.
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void Labels();
  TQ4DataModule& dm_;
  QLabel* databankLabel_;
  QLabel* refLabel_;
  QLabel* notitieLabel_;
  QPlainTextEdit* notities_;
  QPushButton* eigBtn_;
  QPushButton* selekteerBtn_;
  QPushButton* refBtn_;
  QGroupBox* importGroep_;
  QComboBox* importLijst_;
  QPushButton* importBtn_;
  QGroupBox* exportGroep_;
  QComboBox* exportLijst_;
  QPushButton* exportBtn_;
  QPointer<TMonitorForm> logVenster_;
};

}  // namespace orvan
