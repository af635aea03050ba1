// The property study wizard: its pages, captions, status bar and the choices they hold.

#include "cycles/ui/EigStudie.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include "cycles/CyklusLijst.h"
#include "cycles/EigStudieData.h"
#include "cycles/FitTekObjekt.h"
#include "cycles/ui/FitGrafiek.h"
#include "cycles/ui/WaarschijnlijkheidVenster.h"
#include "database/DatabankBeheer.h"
#include "database/HorVelden.h"
#include "database/Q4DataModuleUnit.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ui/Help.h"
#include "time_place/PltsLstMenger.h"
#include "time_place/StandaardPlaats.h"
#include "time_place/ui/FDatumEnPeriode.h"

namespace orvan {

namespace {

// Looks up the translated text of a language key and hands it over as a QString for Qt captions.
QString T(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

// Adds a radio button to a group under the given id and to a layout. Keuze, Soort, FitKeuzes and
// the slots read the choice back through checkedId(), so the ids passed here are the values those
// methods return, whatever the captions say.
QRadioButton* Knop(QButtonGroup* groep, QLayout* layout, int id) {
  auto* k = new QRadioButton;
  groep->addButton(k, id);
  layout->addWidget(k);
  return k;
}

}  // namespace

// The model and its drawing are owned here for the wizard's whole life; the widgets are owned by
// Qt through their parents.
TFQ5EigStudie::TFQ5EigStudie(QWidget* parent)
    : QDialog(parent), model_(std::make_unique<TAstroModel>()), tekening_(std::make_unique<TAstroFitTekObjekt>()) {
  setObjectName("FQ5EigStudie");
  // Not modal, so the main window stays usable while the wizard is open.
  setModal(false);
  // The model's fitter: 24 harmonics, the first preset, no smoothing, 12 partial-average classes.
  model_->Fitter.ZetHarmonischen(24);
  model_->Fitter.Modus(1);
  model_->Fitter.Venster = 0;
  model_->Fitter.AantalBakken = 12;
  // Starts from the standard place of the settings. When its name is empty, ModelPlaats looks one
  // up by name the first time the graph page needs it.
  plaats_ = Instellingen.StdPlaats;

  auto* hoofd = new QVBoxLayout(this);
  paginas_ = new QStackedWidget;
  hoofd->addWidget(paginas_, 1);
  auto* knoppen = new QHBoxLayout;
  helpBtn_ = new QPushButton;
  terugBtn_ = new QPushButton;
  verderBtn_ = new QPushButton;
  knoppen->addWidget(helpBtn_);
  knoppen->addStretch(1);
  knoppen->addWidget(terugBtn_);
  knoppen->addWidget(verderBtn_);
  hoofd->addLayout(knoppen);
  statusBalk_ = new QStatusBar;
  statusBalk_->setSizeGripEnabled(false);
  // Four fields with equal stretch. VulStatusBalk fills them with the database, the table kind,
  // the property and the value count, in that order.
  for (QLabel*& l : statusLabels_) {
    l = new QLabel;
    statusBalk_->addWidget(l, 1);
  }
  hoofd->addWidget(statusBalk_);
  // Must run before Labels and Reset, which use every widget made there. The order in which the
  // pages are added is their stack index, and Pagina and ToonPagina read that index as a
  // TStudiePagina value. A page added out of order would therefore be shown for the wrong step.
  MaakPaginas();

  // The defaults show the real windows. Each caller tests the function before calling it, so an
  // empty one silences the display.
  KansRapportToner = [](QWidget* ouder, const QImage& beeld, const QStringList& regels) {
    ToonWaarschijnlijkheidsRapport(ouder, beeld, regels);
  };
  // Captures this, so the graph draws the wizard's own drawing and the model's fitter as they are
  // at the moment of the call.
  FitGrafiekToner = [this](QWidget* ouder) { ToonFitGrafiek(ouder, *tekening_, model_->Fitter); };
  // The Help button and F1 open the same help topic.
  connect(helpBtn_, &QPushButton::clicked, this, [] { ToonHelp(THelpOnderwerp(EigStudieHelp)); });
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, [] { ToonHelp(THelpOnderwerp(EigStudieHelp)); });
  connect(terugBtn_, &QPushButton::clicked, this, &TFQ5EigStudie::TerugBtnClick);
  connect(verderBtn_, &QPushButton::clicked, this, &TFQ5EigStudie::VerderBtnClick);
  // Enter in a field presses Next.
  verderBtn_->setDefault(true);
  // Captions come first; Reset then shows the first page and fills the property list from the
  // database that is open now.
  Labels();
  Reset();
}

TFQ5EigStudie::~TFQ5EigStudie() = default;

// Builds the eight pages in step order: property, task, cycle, model, fit, scale, results and
// model graph. It connects the controls whose changes must reach the study state at once; the
// other controls are read when a step runs.
void TFQ5EigStudie::MaakPaginas() {
  // 1. Table and property.
  auto* p1 = new QWidget;
  auto* l1 = new QVBoxLayout(p1);
  soortGroep_ = new QGroupBox;
  auto* ls = new QVBoxLayout(soortGroep_);
  soortKeuze_ = new QButtonGroup(this);
  // Ids 0, 1 and 2 are the table kinds returned by Soort, and VulStatusBalk indexes its caption
  // table with the same number.
  for (int i = 0; i < 3; ++i) soortKnoppen_[i] = Knop(soortKeuze_, ls, i);
  soortKnoppen_[0]->setChecked(true);
  eigGroep_ = new QGroupBox;
  auto* le = new QVBoxLayout(eigGroep_);
  eigLijst_ = new QListWidget;
  le->addWidget(eigLijst_);
  l1->addWidget(soortGroep_);
  l1->addWidget(eigGroep_, 1);
  paginas_->addWidget(p1);
  // idClicked fires only on a user click. A new table kind needs a new property list. Clearing
  // invoerOngewijzigd_ makes the next Next rebuild the cycle list, scale and period for it.
  connect(soortKeuze_, &QButtonGroup::idClicked, this, [this] {
    VulEigenschappen();
    InvoerGewijzigd();
  });
  // VulEigenschappen blocks this signal while it refills the list, so only a choice by the user
  // marks the input as changed.
  connect(eigLijst_, &QListWidget::currentRowChanged, this, [this] { InvoerGewijzigd(); });

  // 2. The task.
  auto* p2 = new QWidget;
  auto* l2 = new QVBoxLayout(p2);
  taakGroep_ = new QGroupBox;
  auto* lt = new QVBoxLayout(taakGroep_);
  taakKeuze_ = new QButtonGroup(this);
  // Id 1 is the model task, and Keuze tests exactly that id.
  for (int i = 0; i < 2; ++i) taakKnoppen_[i] = Knop(taakKeuze_, lt, i);
  taakKnoppen_[0]->setChecked(true);
  l2->addWidget(taakGroep_);
  l2->addStretch(1);
  paginas_->addWidget(p2);

  // 3. The cycle and the analysis type.
  auto* p3 = new QWidget;
  auto* l3 = new QVBoxLayout(p3);
  analyseKeuze_ = new QButtonGroup(this);
  // Keuze takes the checked id directly as the analysis type, so these ids must follow the
  // analysis constants.
  for (int i = 0; i < 3; ++i) analyseKnoppen_[i] = Knop(analyseKeuze_, l3, i);
  analyseKnoppen_[0]->setChecked(true);
  auto* lr = new QHBoxLayout;
  rondenLabel_ = new QLabel;
  rondenCombo_ = new QComboBox;
  // The item data is the number of rounds, which Waarschijnlijkheid reads back through
  // currentData().
  for (const int n : {100, 1000, 10000}) rondenCombo_->addItem(QString::number(n), n);
  zaadLabel_ = new QLabel;
  zaadEdit_ = new QLineEdit("1");
  // Only non-negative ints are accepted. FitVraag turns the text into the seed, and an empty text
  // gives 0.
  zaadEdit_->setValidator(new QIntValidator(0, 2147483647, zaadEdit_));
  lr->addWidget(rondenLabel_);
  lr->addWidget(rondenCombo_);
  lr->addWidget(zaadLabel_);
  lr->addWidget(zaadEdit_);
  lr->addStretch(1);
  l3->addLayout(lr);
  cyklusGroep_ = new QGroupBox;
  auto* lc = new QVBoxLayout(cyklusGroep_);
  cyklusLijst_ = new QListWidget;
  lc->addWidget(cyklusLijst_);
  l3->addWidget(cyklusGroep_, 1);
  paginas_->addWidget(p3);
  // Shows the same page again, so the rounds, seed and classes controls follow the new analysis
  // type.
  connect(analyseKeuze_, &QButtonGroup::idClicked, this, [this] { ToonPagina(Pagina()); });

  // 4. The model's cycles.
  auto* p4 = new QWidget;
  auto* l4 = new QVBoxLayout(p4);
  modelNaamLabel_ = new QLabel;
  l4->addWidget(modelNaamLabel_);
  modelGroep_ = new QGroupBox;
  auto* lm = new QVBoxLayout(modelGroep_);
  modelLijst_ = new QListWidget;
  lm->addWidget(modelLijst_);
  l4->addWidget(modelGroep_, 1);
  laadBtn_ = new QPushButton;
  l4->addWidget(laadBtn_, 0, Qt::AlignLeft);
  paginas_->addWidget(p4);
  // itemChanged fires when a check changes. BouwCyklusLijst and LaadModel block it while they set
  // checks, and they keep cykli_ in step themselves.
  connect(modelLijst_, &QListWidget::itemChanged, this, [this] { ModelLijstGewijzigd(); });
  connect(laadBtn_, &QPushButton::clicked, this, &TFQ5EigStudie::LaadModel);

  // 5. The fit parameters.
  auto* p5 = new QWidget;
  auto* l5 = new QVBoxLayout(p5);
  optiesGroep_ = new QGroupBox;
  auto* lo = new QVBoxLayout(optiesGroep_);
  vrijheidGroep_ = new QGroupBox;
  auto* lv = new QGridLayout(vrijheidGroep_);
  vrijheidKeuze_ = new QButtonGroup(this);
  // The buttons fill rows 0 to 4 of a grid. The two spin boxes sit in column 1, beside the buttons
  // with ids 2 and 4.
  for (int i = 0; i < 5; ++i) {
    vrijheidKnoppen_[i] = new QRadioButton;
    vrijheidKeuze_->addButton(vrijheidKnoppen_[i], i);
    lv->addWidget(vrijheidKnoppen_[i], i, 0);
  }
  vrijheidKnoppen_[0]->setChecked(true);
  hoogsteHarmEdit_ = new QSpinBox;
  // Both harmonic spin boxes allow 0 to 48.
  hoogsteHarmEdit_->setRange(0, 48);
  hoogsteHarmEdit_->setValue(6);
  enkeleHarmEdit_ = new QSpinBox;
  enkeleHarmEdit_->setRange(0, 48);
  enkeleHarmEdit_->setValue(1);
  lv->addWidget(hoogsteHarmEdit_, 2, 1);
  lv->addWidget(enkeleHarmEdit_, 4, 1);
  lo->addWidget(vrijheidGroep_);
  klassenGroep_ = new QGroupBox;
  auto* lk = new QHBoxLayout(klassenGroep_);
  klassenEdit_ = new QSpinBox;
  // Allows 1 to 360 classes. The default of 12 matches the AantalBakken the constructor gives the
  // fitter.
  klassenEdit_->setRange(1, 360);
  klassenEdit_->setValue(12);
  lk->addWidget(klassenEdit_);
  lk->addStretch(1);
  lo->addWidget(klassenGroep_);
  methodeGroep_ = new QGroupBox;
  auto* lme = new QVBoxLayout(methodeGroep_);
  methodeKeuze_ = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) methodeKnoppen_[i] = Knop(methodeKeuze_, lme, i);
  methodeKnoppen_[0]->setChecked(true);
  lo->addWidget(methodeGroep_);
  l5->addWidget(optiesGroep_);
  l5->addStretch(1);
  paginas_->addWidget(p5);

  // 6. The scale.
  auto* p6 = new QWidget;
  auto* l6 = new QVBoxLayout(p6);
  schaalGroep_ = new QGroupBox;
  auto* lsch = new QGridLayout(schaalGroep_);
  minLabel_ = new QLabel;
  minEdit_ = new QLineEdit;
  maxLabel_ = new QLabel;
  maxEdit_ = new QLineEdit;
  schaalBtn_ = new QPushButton;
  lsch->addWidget(minLabel_, 0, 0);
  lsch->addWidget(minEdit_, 0, 1);
  lsch->addWidget(maxLabel_, 1, 0);
  lsch->addWidget(maxEdit_, 1, 1);
  // The scale button spans both columns under the two fields.
  lsch->addWidget(schaalBtn_, 2, 0, 1, 2);
  l6->addWidget(schaalGroep_);
  titelGroep_ = new QGroupBox;
  auto* lti = new QVBoxLayout(titelGroep_);
  titelEdit_ = new QLineEdit;
  lti->addWidget(titelEdit_);
  l6->addWidget(titelGroep_);
  bewaarBtn_ = new QPushButton;
  l6->addWidget(bewaarBtn_, 0, Qt::AlignLeft);
  l6->addStretch(1);
  paginas_->addWidget(p6);
  connect(schaalBtn_, &QPushButton::clicked, this, &TFQ5EigStudie::AutomatischeSchaal);
  connect(bewaarBtn_, &QPushButton::clicked, this, &TFQ5EigStudie::BewaarModel);

  // 7. The results.
  auto* p7 = new QWidget;
  auto* l7 = new QVBoxLayout(p7);
  gewichtenLabel_ = new QLabel;
  resultaatTekst_ = new QPlainTextEdit;
  resultaatTekst_->setReadOnly(true);
  l7->addWidget(gewichtenLabel_);
  l7->addWidget(resultaatTekst_, 1);
  paginas_->addWidget(p7);

  // 8. The model graph.
  auto* p8 = new QWidget;
  auto* l8 = new QVBoxLayout(p8);
  grafiekGroep_ = new QGroupBox;
  auto* lg = new QVBoxLayout(grafiekGroep_);
  periode_ = new TFDatumEnPeriode;
  lg->addWidget(periode_);
  periodeBtn_ = new QPushButton;
  lg->addWidget(periodeBtn_, 0, Qt::AlignLeft);
  voorspellingBox_ = new QCheckBox;
  lg->addWidget(voorspellingBox_);
  natalLijst_ = new QComboBox;
  lg->addWidget(natalLijst_);
  auto* lp = new QHBoxLayout;
  plaatsLabel_ = new QLabel;
  veranderBtn_ = new QPushButton;
  lp->addWidget(plaatsLabel_, 1);
  lp->addWidget(veranderBtn_);
  lg->addLayout(lp);
  l8->addWidget(grafiekGroep_);
  l8->addStretch(1);
  paginas_->addWidget(p8);
  connect(periodeBtn_, &QPushButton::clicked, this, &TFQ5EigStudie::AutomatischePeriode);
  connect(veranderBtn_, &QPushButton::clicked, this, &TFQ5EigStudie::VeranderPlaats);
}

// Sets every caption from the current language and refreshes the texts that follow state. These
// are the prediction box caption (by table kind), the place name, the model's file name and Next's
// caption (by page and task). Runs at construction, on each show, on a language change and after a
// new place is chosen.
void TFQ5EigStudie::Labels() {
  setWindowTitle(T("EmpirischeModellen"));
  helpBtn_->setText(T("Help"));
  terugBtn_->setText(T("Terug"));
  soortGroep_->setTitle(T("BestudeerEigVan"));
  soortKnoppen_[0]->setText(T("GeboortenOfMundGeb"));
  soortKnoppen_[1]->setText(T("Gebeurtenissen") + " (" + T("Transits") + ")");
  soortKnoppen_[2]->setText(T("Relaties"));
  eigGroep_->setTitle(T("SelektEig"));
  taakGroep_->setTitle(T("Taak"));
  taakKnoppen_[0]->setText(T("CyklusZoekenEnGrafiekTone"));
  taakKnoppen_[1]->setText(T("MaakModelMetSelCykli"));
  analyseKnoppen_[0]->setText(T("AanpassingNormaal"));
  analyseKnoppen_[1]->setText(T("AanpassingMetToevalsgegev"));
  analyseKnoppen_[2]->setText(T("Waarschijnlijkheidsanalys") + " " + T("Waarschijnlijkh100x"));
  rondenLabel_->setText(T("StudieRonden"));
  zaadLabel_->setText(T("StudieZaad"));
  cyklusGroep_->setTitle(T("SelekteerCyklus"));
  modelGroep_->setTitle(T("SelekteerCykli"));
  laadBtn_->setText(T("LaadBestaandModel"));
  optiesGroep_->setTitle(T("GeavanceerdeOpties"));
  vrijheidGroep_->setTitle(T("VrijheidParameters"));
  vrijheidKnoppen_[0]->setText(T("VrijheidParametersStandaa"));
  vrijheidKnoppen_[1]->setText(T("VrijheidParametersStanda2"));
  vrijheidKnoppen_[2]->setText(T("VrijheidParametersVrijeFa"));
  vrijheidKnoppen_[3]->setText(T("VrijheidParametersBP180"));
  vrijheidKnoppen_[4]->setText(T("VrijheidParametersAlleenHarm"));
  klassenGroep_->setTitle(T("AantalPGKlassen"));
  methodeGroep_->setTitle(T("StatistischeZoekmeth"));
  methodeKnoppen_[0]->setText(T("StatistischeZoekmethKK"));
  methodeKnoppen_[1]->setText(T("StatistischeZoekmethK8"));
  schaalGroep_->setTitle(T("Eiggrafschaal"));
  minLabel_->setText(T("StudieMinimum"));
  maxLabel_->setText(T("StudieMaximum"));
  schaalBtn_->setText(T("PasAanVolgensGegevens"));
  titelGroep_->setTitle(T("TitelModel"));
  bewaarBtn_->setText(T("BewaarModelMetMinMax"));
  gewichtenLabel_->setText(T("BerekendeGewichten"));
  grafiekGroep_->setTitle(T("GrafiekEigVsTijd"));
  periodeBtn_->setText(T("PasAanVolgensGegevens"));
  voorspellingBox_->setText(Soort() == StudieGeboorten ? T("ToonModelvoorspelling") : T("ToonModelvoorspellingVoor"));
  plaatsLabel_->setText(T("Plaats") + ": " + QString::fromStdString(plaats_.Naam));
  veranderBtn_->setText(T("Verander"));
  modelNaamLabel_->setText(QString::fromStdString(model_->Bestandsnaam));
  periode_->Labels();
  verderBtn_->setText(T(VerderSleutel(Pagina(), Keuze())));
  // Next keeps one width whatever its caption says.
  int breedte = 0;
  // Measures the five captions Next can carry. For example, a widest caption of 90 px and an
  // average character of 7 px give a minimum width of 90 + 21 = 111 px.
  for (const char* k : {TaalSleutel("Verder"), TaalSleutel("ToonCyklusgrafiek"), TaalSleutel("ToonTijdgrafiek"),
                        TaalSleutel("StartAnalyse"), TaalSleutel("MaakModel")})
    breedte = std::max(breedte, verderBtn_->fontMetrics().horizontalAdvance(T(k)));
  verderBtn_->setMinimumWidth(breedte + 3 * verderBtn_->fontMetrics().averageCharWidth());
  // Returns early on the first page, so the status fields keep what Reset cleared there.
  VulStatusBalk();
}

// Calls the base class first, then sets new captions when the application language changes.
void TFQ5EigStudie::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Labels();
}

// Relabels on every show, so a language, model or place changed while the wizard was hidden
// appears at once.
void TFQ5EigStudie::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Labels();
}

// aantalWaarden_ stays 0 until AutomatischeSchaal counts again. Clearing alGefit_ makes the next
// look at the scale page fit rather than only redraw. The status fields are cleared by hand
// because VulStatusBalk leaves them alone on the first page.
void TFQ5EigStudie::Reset() {
  invoerOngewijzigd_ = false;
  alGefit_ = false;
  aantalWaarden_ = 0;
  cykli_.clear();
  cyklusLijst_->clear();
  modelLijst_->clear();
  resultaatTekst_->clear();
  VulEigenschappen();
  for (QLabel* l : statusLabels_) l->clear();
  ToonPagina(PagEigenschap);
}

// Reads the stack index as a step, which holds only while the pages are added in enum order.
TStudiePagina TFQ5EigStudie::Pagina() const { return static_cast<TStudiePagina>(paginas_->currentIndex()); }

// With no analysis button checked, checkedId() is -1 and the normal analysis is used; any other id
// is taken as the analysis type.
TStudieKeuze TFQ5EigStudie::Keuze() const {
  TStudieKeuze k;
  k.Model = taakKeuze_->checkedId() == 1;
  k.Analyse = analyseKeuze_->checkedId() < 0 ? AnalyseNormaal : analyseKeuze_->checkedId();
  return k;
}

// A value of -1 (nothing checked) falls back to the natal table.
int TFQ5EigStudie::Soort() const { return soortKeuze_->checkedId() < 0 ? StudieGeboorten : soortKeuze_->checkedId(); }

std::string TFQ5EigStudie::Eigenschap() const {
  const QListWidgetItem* item = eigLijst_->currentItem();
  return item ? item->text().toStdString() : std::string();
}

// std::max turns a missing check (-1) into freedom 0. The robust method is id 1.
TFitKeuzes TFQ5EigStudie::FitKeuzes() const {
  TFitKeuzes k;
  k.Vrijheid = static_cast<TVrijheid>(std::max(0, vrijheidKeuze_->checkedId()));
  k.HoogsteHarmonische = hoogsteHarmEdit_->value();
  k.EnkeleHarmonische = enkeleHarmEdit_->value();
  k.Klassen = klassenEdit_->value();
  k.Robuust = methodeKeuze_->checkedId() == 1;
  return k;
}

// Switches the stack and brings every control that depends on the page and the choices into line.
// Runs after each step and whenever a choice changes these rules.
void TFQ5EigStudie::ToonPagina(TStudiePagina p) {
  paginas_->setCurrentIndex(p);
  const TStudieKeuze k = Keuze();
  // Back is hidden only on the first page.
  terugBtn_->setVisible(p != PagEigenschap);
  verderBtn_->setText(T(VerderSleutel(p, k)));
  // On the model page, Next needs at least one checked cycle in cykli_. ModelLijstGewijzigd calls
  // back here after each check, so the button follows the checks.
  verderBtn_->setEnabled(p != PagModel || std::any_of(cykli_.begin(), cykli_.end(), [](const CyklusDef& c) {
                           return c.Gekozen;
                         }));
  // The rounds matter only to the probability analysis; the seed matters to every analysis except
  // the normal one.
  rondenCombo_->setEnabled(k.Analyse == AnalyseWaarschijnlijkheid);
  zaadEdit_->setEnabled(k.Analyse != AnalyseNormaal);
  // The partial-average classes belong to the graph of one cycle.
  klassenGroep_->setVisible(!k.Model && k.Analyse != AnalyseWaarschijnlijkheid);
  titelGroep_->setVisible(k.Model);
  bewaarBtn_->setVisible(k.Model);
  // On the graph page the place is looked up if needed. The natal list appears only for events and
  // relationships, and the place controls appear only when the model uses houses.
  if (p == PagModelGrafiek) {
    ModelPlaats();
    natalLijst_->setVisible(Soort() != StudieGeboorten);
    plaatsLabel_->setVisible(model_->GebruiktHuizen());
    veranderBtn_->setVisible(model_->GebruiktHuizen());
  }
}

// Looks up a place only while plaats_ has no name. A place that is found is kept, so the lookup
// repeats only until it succeeds, and the label shows the new name. If the lookup fails, the
// nameless place is returned.
const PlaatsRec& TFQ5EigStudie::ModelPlaats() {
  if (plaats_.Naam.empty() && ZoekPlaatsOpNaam(StandaardPlaatsNaam(), plaats_))
    plaatsLabel_->setText(T("Plaats") + ": " + QString::fromStdString(plaats_.Naam));
  return plaats_;
}

// The blocker keeps clear and setCurrentRow from firing currentRowChanged, which would mark the
// input as changed. With no open database the list stays empty, and Next on the first page then
// reports that no property exists.
void TFQ5EigStudie::VulEigenschappen() {
  const QSignalBlocker blok(eigLijst_);
  eigLijst_->clear();
  TQ4DataModule& dm = Q4DataModule();
  if (!dm.IsOpen()) return;
  for (const std::string& naam : StudieTabel(dm, Soort()).EigenschapNamen())
    eigLijst_->addItem(QString::fromStdString(naam));
  // Choosing the first row means Eigenschap returns a name whenever the list has entries.
  if (eigLijst_->count() > 0) eigLijst_->setCurrentRow(0);
}

// Only clears the flag; the rebuild waits for the next Next on the first page.
void TFQ5EigStudie::InvoerGewijzigd() { invoerOngewijzigd_ = false; }

// Rebuilds cykli_ for the current table kind and fills both lists in its order, so row i of either
// list is cykli_[i]; ModelLijstGewijzigd and LaadModel rely on that. Every model check starts
// unchecked, and signals are blocked so filling the lists does not run ModelLijstGewijzigd.
void TFQ5EigStudie::BouwCyklusLijst() {
  cykli_ = orvan::BouwCyklusLijst(Soort());
  const QSignalBlocker b1(cyklusLijst_);
  const QSignalBlocker b2(modelLijst_);
  cyklusLijst_->clear();
  modelLijst_->clear();
  for (const CyklusDef& c : cykli_) {
    const QString naam = QString::fromStdString(c.Naam);
    cyklusLijst_->addItem(naam);
    auto* item = new QListWidgetItem(naam, modelLijst_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  // Selects the first cycle, which VerderBtnClick takes as a_ and b_ on the fit page.
  if (cyklusLijst_->count() > 0) cyklusLijst_->setCurrentRow(0);
}

// Copies each row's check into Gekozen over the shorter of the list and cykli_. It then refreshes
// the model page so Next follows the checks.
void TFQ5EigStudie::ModelLijstGewijzigd() {
  for (int i = 0; i < modelLijst_->count() && i < static_cast<int>(cykli_.size()); ++i)
    cykli_[static_cast<std::size_t>(i)].Gekozen = modelLijst_->item(i)->checkState() == Qt::Checked;
  if (Pagina() == PagModel) ToonPagina(PagModel);
}

// For example, 250 values give "n=250"; 32 bytes hold any int.
std::string TFQ5EigStudie::StatusAantal() const {
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "n=%d", aantalWaarden_);
  return tekst;
}

// Fills the four status fields. Nothing changes while no database is open or while the first page
// is shown.
void TFQ5EigStudie::VulStatusBalk() {
  TQ4DataModule& dm = Q4DataModule();
  if (!dm.IsOpen() || Pagina() == PagEigenschap) return;
  // Indexed by Soort, so the order must match ids 0 to 2 of the table-kind buttons.
  static const char* const soorten[] = {TaalSleutel("Geboortegegevens"), TaalSleutel("Transits"),
                                        TaalSleutel("Relaties")};
  statusLabels_[0]->setText("DB: " + QString::fromStdString(DatabankNaam(dm.Map())));
  statusLabels_[1]->setText(T(soorten[Soort()]));
  statusLabels_[2]->setText(QString::fromStdString(Eigenschap()));
  statusLabels_[3]->setText(QString::fromStdString(StatusAantal()));
}

}  // namespace orvan
