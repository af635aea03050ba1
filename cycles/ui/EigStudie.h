#pragma once
// The property study wizard: does a numeric property of the selected records follow an
// astrological cycle? One page per step with "Next" and "Back": the table and property, the task
// (one cycle, or a model of several), the cycle and the analysis type or the model's cycles, the
// fit parameters, the scale of the graphs, the model's weights and the model graph. One cycle is
// fitted and drawn (also on shuffled data), or judged against a number of fits on shuffled data;
// a model is built from the checked cycles, saved, loaded and drawn against time.
//
// The fits run in the core (cycles/EigStudieFit.h); the window collects the choices, shows
// progress and the results. The work files (the data file, the parameters, the probability
// list and its picture) are written into the program's temporary folder.

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cycles/AstroModel.h"
#include "cycles/EigStudieFit.h"
#include "cycles/EigStudiePad.h"
#include "shell/PlaatsRec.h"

class QButtonGroup;
class QImage;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QStatusBar;

namespace orvan {

class TFDatumEnPeriode;
class TAstroFitTekObjekt;

// Help context of the wizard and of its place dialog.
inline constexpr std::int32_t EigStudieHelp = 7300;

class TFQ5EigStudie : public QDialog {
  Q_OBJECT

 public:
  explicit TFQ5EigStudie(QWidget* parent = nullptr);
  ~TFQ5EigStudie() override;

  // Back to the first page with the property list of the open database; the cycle list is built
  // again on the next "Next". Called when the database changes.
  void Reset();

  // Next (VerderBtnClick) and Back (TerugBtnClick).
  void VerderBtnClick();
  void TerugBtnClick();

  TStudiePagina Pagina() const;
  TStudieKeuze Keuze() const;
  int Soort() const;               // 0 natal, 1 events, 2 relationships
  std::string Eigenschap() const;  // the chosen property name ("" when none)
  TFitKeuzes FitKeuzes() const;

  // The buttons "PasAanVolgensGegevens": the scale from the property's statistics, the period
  // from the dates of the table.
  void AutomatischeSchaal();
  void AutomatischePeriode();
  // Model files: save with the scale and title, load one and check its cycles.
  bool BewaarModel();
  void LaadModel();
  void VeranderPlaats();

  // What shows the results: the probability report (ToonWaarschijnlijkheidsRapport) and the fit
  // graph of the wizard's drawing and fitter (ToonFitGrafiek), modal. Tests put recorders here.
  std::function<void(QWidget*, const QImage&, const QStringList&)> KansRapportToner;
  std::function<void(QWidget*)> FitGrafiekToner;

  // Access for the pages' tests.
  QStackedWidget* Paginas() const { return paginas_; }
  QPushButton* VerderBtn() const { return verderBtn_; }
  QPushButton* TerugBtn() const { return terugBtn_; }
  QButtonGroup* SoortKeuze() const { return soortKeuze_; }
  QListWidget* EigLijst() const { return eigLijst_; }
  QButtonGroup* TaakKeuze() const { return taakKeuze_; }
  QButtonGroup* AnalyseKeuze() const { return analyseKeuze_; }
  QComboBox* RondenCombo() const { return rondenCombo_; }
  QLineEdit* ZaadEdit() const { return zaadEdit_; }
  QListWidget* CyklusLijst() const { return cyklusLijst_; }
  QListWidget* ModelLijst() const { return modelLijst_; }
  QButtonGroup* VrijheidKeuze() const { return vrijheidKeuze_; }
  QSpinBox* HoogsteHarmEdit() const { return hoogsteHarmEdit_; }
  QSpinBox* EnkeleHarmEdit() const { return enkeleHarmEdit_; }
  QGroupBox* KlassenGroep() const { return klassenGroep_; }
  QSpinBox* KlassenEdit() const { return klassenEdit_; }
  QButtonGroup* MethodeKeuze() const { return methodeKeuze_; }
  QLineEdit* MinEdit() const { return minEdit_; }
  QLineEdit* MaxEdit() const { return maxEdit_; }
  QLineEdit* TitelEdit() const { return titelEdit_; }
  QPushButton* BewaarBtn() const { return bewaarBtn_; }
  QPlainTextEdit* ResultaatTekst() const { return resultaatTekst_; }
  QCheckBox* VoorspellingBox() const { return voorspellingBox_; }
  QComboBox* NatalLijst() const { return natalLijst_; }
  QLabel* PlaatsLabel() const { return plaatsLabel_; }
  TFDatumEnPeriode* Periode() const { return periode_; }
  QStatusBar* StatusBalk() const { return statusBalk_; }
  TAstroModel& Model() { return *model_; }
  TAstroFitTekObjekt& Tekening() { return *tekening_; }
  const std::vector<CyklusDef>& Cykli() const { return cykli_; }
  // The report lines of the last probability analysis.
  const std::vector<std::string>& KansRegels() const { return kansRegels_; }
  // The place of the model graph: the one chosen with "Verander", else the standard place, else
  // (found in the place list when first needed, not at start-up) the capital of the system's country.
  const PlaatsRec& ModelPlaats();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void MaakPaginas();
  void Labels();
  void ToonPagina(TStudiePagina p);
  void VulEigenschappen();
  void InvoerGewijzigd();
  void BouwCyklusLijst();
  void VulStatusBalk();
  void ModelLijstGewijzigd();
  void ZetModelOpties();
  bool LeesSchaal(double& minimum, double& maximum, bool melden);
  TFitVraag FitVraag(int a, int b, int iteraties, bool geschud) const;
  // The steps of Next on the fit and scale pages.
  void Fit(bool metGrafiek, int iteraties);
  void Waarschijnlijkheid();
  void MaakModel();
  void TekenModelGrafiek();
  std::string StatusAantal() const;

  QStackedWidget* paginas_;
  QPushButton* helpBtn_;
  QPushButton* terugBtn_;
  QPushButton* verderBtn_;
  QStatusBar* statusBalk_;
  QLabel* statusLabels_[4];

  QGroupBox* soortGroep_;
  QButtonGroup* soortKeuze_;
  QRadioButton* soortKnoppen_[3];
  QGroupBox* eigGroep_;
  QListWidget* eigLijst_;

  QGroupBox* taakGroep_;
  QButtonGroup* taakKeuze_;
  QRadioButton* taakKnoppen_[2];

  QButtonGroup* analyseKeuze_;
  QRadioButton* analyseKnoppen_[3];
  QLabel* rondenLabel_;
  QComboBox* rondenCombo_;
  QLabel* zaadLabel_;
  QLineEdit* zaadEdit_;
  QGroupBox* cyklusGroep_;
  QListWidget* cyklusLijst_;

  QLabel* modelNaamLabel_;
  QGroupBox* modelGroep_;
  QListWidget* modelLijst_;
  QPushButton* laadBtn_;

  QGroupBox* optiesGroep_;
  QGroupBox* vrijheidGroep_;
  QButtonGroup* vrijheidKeuze_;
  QRadioButton* vrijheidKnoppen_[5];
  QSpinBox* hoogsteHarmEdit_;
  QSpinBox* enkeleHarmEdit_;
  QGroupBox* klassenGroep_;
  QSpinBox* klassenEdit_;
  QGroupBox* methodeGroep_;
  QButtonGroup* methodeKeuze_;
  QRadioButton* methodeKnoppen_[2];

  QGroupBox* schaalGroep_;
  QLabel* minLabel_;
  QLineEdit* minEdit_;
  QLabel* maxLabel_;
  QLineEdit* maxEdit_;
  QPushButton* schaalBtn_;
  QGroupBox* titelGroep_;
  QLineEdit* titelEdit_;
  QPushButton* bewaarBtn_;

  QLabel* gewichtenLabel_;
  QPlainTextEdit* resultaatTekst_;

  QGroupBox* grafiekGroep_;
  TFDatumEnPeriode* periode_;
  QPushButton* periodeBtn_;
  QCheckBox* voorspellingBox_;
  QComboBox* natalLijst_;
  QLabel* plaatsLabel_;
  QPushButton* veranderBtn_;

  // Study state.
  bool invoerOngewijzigd_ = false;   // the cycle list belongs to the current table and property
  bool alGefit_ = false;              // the scale page has fitted once
  int aantalWaarden_ = 0;
  int a_ = 1;
  int b_ = 0;
  std::vector<CyklusDef> cykli_;
  std::unique_ptr<TAstroModel> model_;
  std::unique_ptr<TAstroFitTekObjekt> tekening_;
  PlaatsRec plaats_;
  std::vector<std::string> kansRegels_;
};

// The wizard of the program, created at start-up (MaakEigStudie) and freed at the end.
void MaakEigStudie(QWidget* ouder = nullptr);
void VrijEigStudie();
// The wizard, or nullptr before MaakEigStudie.
TFQ5EigStudie* EigStudie();
// Shows the wizard (the menu item "EmpirischeModellen").
void ToonEigStudie();

}  // namespace orvan
