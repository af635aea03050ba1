// The selection page: its controls, showing and refreshing, the order, the search, the side tabs
// and the linked natal name of an event. The choices (select, partner, new, delete) are in
// GebHorSelektieKeuze.cpp.

#include "database/ui/GebHorSelektie.h"

#include <algorithm>

#include <QButtonGroup>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "database/DbVerbinding.h"
#include "database/HorVelden.h"
#include "database/Q4DataModuleUnit.h"
#include "database/ui/HorTabelBewerkModel.h"
#include "database/ui/HorTabelModel.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/ui/Q4HorDataDialoog.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

QString Tekst(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

// The indexes of the order items.
constexpr const char* OrdeIndex[TFQ5GebHorSelektie::AantalOrdes] = {"InputNr", "SName", "Tijd",
                                                                     "Verjaardag"};
// Captions of the order buttons, in the same positions as OrdeIndex; a button's id in indexGroep_
// is its position in both arrays.
constexpr const char* OrdeSleutel[TFQ5GebHorSelektie::AantalOrdes] = {
    TaalSleutel("InvoerNr"), TaalSleutel("Naam"), TaalSleutel("DatumTijd"), TaalSleutel("Verjaardag")};
constexpr const char* ZijTabSleutel[TFQ5GebHorSelektie::AantalZijTabs] = {
    TaalSleutel("SteekWoorden"), TaalSleutel("Info"), TaalSleutel("Eigenschappen")};

// The titles of the visible columns of the main grid.
struct TKolom {
  // The field number, which is also the column of the table models.
  int veld;
  const char* sleutel;
};
// Only these fields are visible in the main grid; ZetGridKolommen hides every other column, and
// Labels gives these their titles.
constexpr TKolom Kolommen[] = {
    {VeldInputNr, TaalSleutel("InvoerNr")}, {VeldName, TaalSleutel("Naam")},
    {VeldPlace, TaalSleutel("Plaats")},     {VeldDateY, TaalSleutel("Jaar")},
    {VeldDateM, TaalSleutel("Maand")},      {VeldDateD, TaalSleutel("Dag")},
    {VeldGregKal, TaalSleutel("GregKal")},  {VeldTimeH, TaalSleutel("Uur")},
    {VeldTimeM, TaalSleutel("Minuut")},     {VeldTimeS, TaalSleutel("Sekonde")},
    {VeldClockTime, TaalSleutel("Klok")}};

constexpr int PlaatsBreedte = 200;
constexpr int SmalleBreedte = 50;   // columns DateY .. ClockTime
constexpr int PaginaStap = 10;      // Page Up / Page Down in the search box

// The name of natal horoscope `orvanNr` in the database in `map`, by the query on the natal
// table (the number bound as a parameter). Empty when there is none.
std::string NatalNaam(const std::string& map, std::int64_t orvanNr) {
  // Each call opens natal.db on a connection of its own; a missing folder, a failure to open or
  // prepare, or no matching row all give an empty name.
  if (map.empty()) return {};
  TDbVerbinding db;
  std::string fout;
  if (!db.Open(map + "natal.db", true, false, fout)) return {};
  TDbOpdracht vraag;
  if (!vraag.Bereid(db, "select A.name from natal as A where A.InputNr=?1", fout)) return {};
  vraag.Bind(1, TVeldWaarde(orvanNr));
  return vraag.Stap() == TDbOpdracht::TStap::Rij ? vraag.KolomTekst(0) : std::string();
}

// Rows are selected whole and one at a time, which matches the single current record of the table
// behind the grid.
QTableView* MaakGrid(const char* naam) {
  auto* grid = new QTableView;
  grid->setObjectName(naam);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  return grid;
}

}  // namespace

TFQ5GebHorSelektie::TFQ5GebHorSelektie(TQ4DataModule& dm, QWidget* parent)
    : QFrame(parent),
      GegevensDialoog([](TOrvanHoroskoop& h, int modus, bool nieuw, QWidget* ouder) {
        return WijzigGegevens(h, modus, nieuw, ouder);
      }),
      dm_(dm),
      grid_(MaakGrid("HorDBGrid")),
      titelLabel_(new QLabel),
      naamLabel_(new QLabel),
      indexGroep_(new QButtonGroup(this)),
      zoekOpGroep_(new QButtonGroup(this)),
      filterGroep_(new QButtonGroup(this)),
      zoekLabel_(new QLabel),
      zoekEdit_(new QLineEdit),
      zoekKnop_(new QPushButton),
      selAktHorBtn_(new QPushButton),
      selAktParBtn_(new QPushButton),
      nieuwBtn_(new QPushButton),
      verwijderBtn_(new QPushButton),
      indexBox_(new QGroupBox),
      zoekBox_(new QGroupBox),
      filterBox_(new QGroupBox),
      zijTabs_(new QTabWidget),
      steekwoordGrid_(MaakGrid("SteekWoordGrid")),
      eigGrid_(MaakGrid("EigenschapGrid")),
      infoMemo_(new QPlainTextEdit) {
  setObjectName("FQ5GebHorSelektie");
  zoekEdit_->setObjectName("ZoekEdit");
  zoekKnop_->setObjectName("ZoekKnop");
  selAktHorBtn_->setObjectName("SelAktHorBtn");
  selAktParBtn_->setObjectName("SelAktParBtn");
  nieuwBtn_->setObjectName("NieuwBtn");
  verwijderBtn_->setObjectName("VerwijderBtn");
  titelLabel_->setObjectName("TitelLabel");
  naamLabel_->setObjectName("GekoppeldeNaamLabel");
  filterBox_->setObjectName("GebeurtenisFilterRGrp");
  zijTabs_->setObjectName("ZijPageControl");
  infoMemo_->setObjectName("InfoMemo");

  // The main grid is only for choosing; the keyword and property grids edit in place on a
  // double-click, the edit key or typing.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  steekwoordGrid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
  eigGrid_->setEditTriggers(steekwoordGrid_->editTriggers());
  steekwoordGrid_->horizontalHeader()->setStretchLastSection(true);

  auto* indexLayout = new QVBoxLayout(indexBox_);
  for (int i = 0; i < AantalOrdes; ++i) {
    indexKnoppen_[i] = new QRadioButton;
    indexGroep_->addButton(indexKnoppen_[i], i);
    indexLayout->addWidget(indexKnoppen_[i]);
  }
  auto* zoekLayout = new QVBoxLayout(zoekBox_);
  for (int i = 0; i < 2; ++i) {
    zoekOpKnoppen_[i] = new QRadioButton;
    zoekOpGroep_->addButton(zoekOpKnoppen_[i], i);
    zoekLayout->addWidget(zoekOpKnoppen_[i]);
  }
  // Searching by name is the default.
  zoekOpKnoppen_[ZoekOpNaam]->setChecked(true);
  zoekLayout->addWidget(zoekLabel_);
  zoekLayout->addWidget(zoekEdit_);
  zoekLayout->addWidget(zoekKnop_);
  auto* filterLayout = new QVBoxLayout(filterBox_);
  for (int i = 0; i < 2; ++i) {
    filterKnoppen_[i] = new QRadioButton;
    filterGroep_->addButton(filterKnoppen_[i], i);
    filterLayout->addWidget(filterKnoppen_[i]);
  }
  // Both stay hidden until Toon finds event mode.
  filterBox_->hide();
  naamLabel_->hide();

  auto* knoppen = new QVBoxLayout;
  for (QPushButton* k : {selAktHorBtn_, selAktParBtn_, nieuwBtn_, verwijderBtn_}) knoppen->addWidget(k);
  knoppen->addStretch();
  auto* bediening = new QHBoxLayout;
  bediening->addWidget(indexBox_);
  bediening->addWidget(zoekBox_);
  bediening->addWidget(filterBox_);
  bediening->addLayout(knoppen);
  bediening->addStretch();
  auto* links = new QVBoxLayout;
  links->addWidget(grid_, 1);
  links->addLayout(bediening);

  zijTabs_->addTab(steekwoordGrid_, QString());
  zijTabs_->addTab(infoMemo_, QString());
  zijTabs_->addTab(eigGrid_, QString());

  auto* midden = new QHBoxLayout;
  midden->addLayout(links, 2);
  midden->addWidget(zijTabs_, 1);
  auto* kop = new QHBoxLayout;
  kop->addWidget(titelLabel_);
  kop->addWidget(naamLabel_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kop);
  layout->addLayout(midden, 1);

  // The filter saves the comment when the memo loses focus, and turns navigation keys in the
  // search box into table moves.
  zoekEdit_->installEventFilter(this);
  infoMemo_->installEventFilter(this);
  connect(indexGroep_, &QButtonGroup::idClicked, this, [this](int id) { IndexSelektorClick(id); });
  connect(filterGroep_, &QButtonGroup::idClicked, this, [this](int id) { GebeurtenisFilterRGrpClick(id); });
  connect(zoekKnop_, &QPushButton::clicked, this, [this] { ZoekKnopClick(); });
  connect(zoekEdit_, &QLineEdit::textEdited, this, [this] { ZoekEditChange(); });
  connect(selAktHorBtn_, &QPushButton::clicked, this, [this] { SelAktHorBtnClick(); });
  connect(selAktParBtn_, &QPushButton::clicked, this, [this] { SelAktParBtnClick(); });
  connect(nieuwBtn_, &QPushButton::clicked, this, [this] { NieuwBtnClick(); });
  connect(verwijderBtn_, &QPushButton::clicked, this, [this] { VerwijderBtnClick(); });
  // A double-click on a row acts as the select button.
  connect(grid_, &QTableView::doubleClicked, this, [this] { SelAktHorBtnClick(); });
}

TFQ5GebHorSelektie::~TFQ5GebHorSelektie() {
  // The grids let go of their models before the models leave their tables.
  for (QTableView* g : {grid_, steekwoordGrid_, eigGrid_}) g->setModel(nullptr);
}

// Events come from MomentTabel; every other mode uses GebTabel.
TPelqTabel& TFQ5GebHorSelektie::Tabel() const {
  if (modus_ == ModusGebeurtenis) return dm_.MomentTabel;
  return dm_.GebTabel;
}

// All three models wrap the same table: the keyword model edits only VeldKeyWords and the property
// model only the fields past LaatsteVastVeld. Called once, from the first Toon.
void TFQ5GebHorSelektie::Bind() {
  TPelqTabel& tabel = Tabel();
  model_ = new THorTabelModel(tabel, this);
  steekwoordModel_ = new THorTabelBewerkModel(tabel, [](int veld) { return veld == VeldKeyWords; }, this);
  eigModel_ = new THorTabelBewerkModel(
      tabel, [&tabel](int veld) { return veld > tabel.LaatsteVastVeld; }, this);
  grid_->setModel(model_);
  steekwoordGrid_->setModel(steekwoordModel_);
  eigGrid_->setModel(eigModel_);
  for (QTableView* g : {grid_, steekwoordGrid_, eigGrid_}) VolgGrid(g);
  // A move of the current record reselects the grids; a reset also redoes column widths and
  // visibility first.
  connect(model_, &THorTabelModel::HuidigeVerplaatst, this, [this] { ToonHuidige(); });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    ZetGridKolommen();
    ToonHuidige();
  });
}

// A row chosen in a grid makes that record the table's current record.
void TFQ5GebHorSelektie::VolgGrid(QTableView* grid) {
  connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& huidig) {
            // volgt_ is set while ToonHuidige moves the selections itself, so those moves do not
            // send the table to a row again.
            if (!volgt_ && huidig.isValid()) Tabel().GaNaar(huidig.row());
          });
}

void TFQ5GebHorSelektie::Toon(int modus, bool partnerModus) {
  // Only the first call fixes the mode and binds the models: a later Toon(ModusNatal, true) after
  // Toon(ModusGebeurtenis) stays in event mode, and its partner flag is dropped.
  if (!ingesteld_) {
    ingesteld_ = true;
    modus_ = modus == ModusGebeurtenis ? ModusGebeurtenis : ModusNatal;
    Bind();
    const bool isMoment = modus_ == ModusGebeurtenis;
    if (Tabel().IsOpen()) Tabel().Eerste();
    // -1 makes the next IndexSelektorClick apply the index even when the same button is chosen
    // again.
    orde_ = -1;
    indexKnoppen_[isMoment ? OrdeDatumTijd : OrdeNaam]->setChecked(true);
    selAktParBtn_->setVisible(!isMoment);
    filterBox_->setVisible(isMoment);
    naamLabel_->setVisible(isMoment);
  }
  // Partner mode exists only for natal records, and the default button follows it.
  partnerModus_ = partnerModus && modus_ == ModusNatal;
  selAktParBtn_->setDefault(partnerModus_);
  selAktHorBtn_->setDefault(!partnerModus_);
  // The search box takes focus only when the page is visible.
  Ververs(isVisible());
}

void TFQ5GebHorSelektie::Ververs() { Ververs(isVisible()); }

void TFQ5GebHorSelektie::Ververs(bool focus) {
  if (!ingesteld_) return;
  // A comment still being typed is saved before the order and filter steps below move the table.
  PostInfo();
  TPelqTabel& tabel = Tabel();
  const TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  const bool isMoment = modus_ == ModusGebeurtenis;

  Labels();

  // The order again (a database change may have reset it); the search text cleared.
  if (indexGroep_->checkedId() < 0) indexKnoppen_[isMoment ? OrdeDatumTijd : OrdeNaam]->setChecked(true);
  orde_ = -1;
  // With orde_ at -1 the index is always set again and the table moves to its start record.
  IndexSelektorClick(indexGroep_->checkedId());
  zoekEdit_->clear();
  if (focus) zoekEdit_->setFocus();

  // An open table that can only be read raises this message on every refresh.
  if (tabel.IsOpen() && tabel.AlleenLezen())
    Meldingen().Melding(Vertaal("Opgelet"), "Error 7809", "");
  ZetGridKolommen();
  tabel.InvoegenGeblokkeerd = true;
  if (!isMoment) {
    nieuwBtn_->setEnabled(tabel.IsOpen());
  } else {
    // With no filter chosen yet, the events of the active horoscope are shown when a natal chart
    // is loaded, and those of the filtered horoscopes otherwise.
    if (filterGroep_->checkedId() < 0)
      filterKnoppen_[natal.Geladen ? AktieveHor : GefilterdeHoroskopen]->setChecked(true);
    // The events of horoscopes the natal filter deselected leave the view.
    if (MomentFilterOpnieuw && dm_.GebTabel.IsOpen() && dm_.GebTabel.Gefilterd() &&
        !dm_.GebTabel.FilterGewijzigd)
      MomentFilterOpnieuw();
    ZetGebeurtenisFilter(filterGroep_->checkedId());
    // A new event needs a loaded natal chart to belong to.
    nieuwBtn_->setEnabled(tabel.IsOpen() && natal.Geladen);
  }
  ZetTitel();
  const int aantal = tabel.IsOpen() ? tabel.AantalRecords() : 0;
  const bool metRecords = aantal > 0;
  selAktHorBtn_->setEnabled(metRecords);
  verwijderBtn_->setEnabled(metRecords && !tabel.AlleenLezen());
  // Choosing a partner needs a loaded natal chart as well as records.
  selAktParBtn_->setEnabled(metRecords && natal.Geladen);

  // The grid on the active chart's record.
  const std::int32_t nr = isMoment ? (natal.EventGeladen ? natal.EventNr : GeenRecord) : natal.NatalNr;
  if (tabel.IsOpen() && nr >= 0) tabel.GaNaarBladwijzer(nr);
  ToonHuidige();
  // BijVerversen, when set, runs last, after the grids and side tabs show the final record.
  if (BijVerversen) BijVerversen();
}

void TFQ5GebHorSelektie::Labels() {
  // Before the first Toon there are no models to give titles.
  if (!ingesteld_) return;
  const bool isMoment = modus_ == ModusGebeurtenis;
  nieuwBtn_->setText(Tekst("Nieuwe"));
  verwijderBtn_->setText(Tekst("Verwijder"));
  indexBox_->setTitle(Tekst("Index"));
  for (int i = 0; i < AantalOrdes; ++i) indexKnoppen_[i]->setText(Tekst(OrdeSleutel[i]));
  zoekBox_->setTitle(Tekst("ZoekOp"));
  zoekOpKnoppen_[ZoekOpNaam]->setText(Tekst("Naam"));
  zoekOpKnoppen_[ZoekOpSteekwoord]->setText(Tekst("SteekWoord"));
  zoekLabel_->setText(Tekst("ZoekNaar"));
  zoekKnop_->setText(Tekst("ZoekVolgende"));
  for (int i = 0; i < AantalZijTabs; ++i) zijTabs_->setTabText(i, Tekst(ZijTabSleutel[i]));
  // Extra tabs are found by widget, since their positions depend on when they were added.
  for (const auto& [tab, sleutel] : extraTabs_) zijTabs_->setTabText(zijTabs_->indexOf(tab), Tekst(sleutel));
  for (const TKolom& k : Kolommen) model_->ZetTitel(k.veld, Tekst(k.sleutel));
  steekwoordModel_->ZetTitel(VeldKeyWords, Tekst("SteekWoorden"));
  if (!isMoment) {
    selAktHorBtn_->setText(Tekst("SelekteerAlsAktHor"));
    selAktParBtn_->setText(Tekst("SelekteerAlsAktPartner"));
  } else {
    filterBox_->setTitle(Tekst("ToonGebeurtenissenVan") + "...");
    filterKnoppen_[GefilterdeHoroskopen]->setText(Tekst("gefilterde_horoskopen"));
    filterKnoppen_[AktieveHor]->setText(Tekst("aktieve_hor"));
    selAktHorBtn_->setText(Tekst("SelekteerAlsAktGebeurt"));
  }
  // Long captions (French, German) keep their whole text.
  for (QPushButton* k : {selAktHorBtn_, selAktParBtn_, nieuwBtn_, verwijderBtn_}) {
    k->setMinimumWidth(0);
    k->setMinimumWidth(k->sizeHint().width());
  }
  ZetTitel();
}

void TFQ5GebHorSelektie::ZetTitel() {
  // The caption counts the records in view; 12 records give "(n=12)" after the translated title,
  // and a closed table counts 0.
  const TPelqTabel& tabel = Tabel();
  const int aantal = tabel.IsOpen() ? tabel.AantalRecords() : 0;
  titelLabel_->setText(Tekst(modus_ == ModusGebeurtenis ? "Gebeurtenissen" : "Geboortegegevens") +
                       " (n=" + QString::number(aantal) + ")");
}

void TFQ5GebHorSelektie::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    Labels();
    ZetGridKolommen();   // the narrow columns as wide as their new titles
  }
}

void TFQ5GebHorSelektie::ZetGridKolommen() {
  if (!ingesteld_) return;
  const TPelqTabel& tabel = Tabel();
  const int n = model_->columnCount();
  for (int veld = 0; veld < n; ++veld) {
    // A field is visible only when Kolommen lists it.
    bool zichtbaar = false;
    for (const TKolom& k : Kolommen) zichtbaar = zichtbaar || k.veld == veld;
    grid_->setColumnHidden(veld, !zichtbaar);
    if (veld == VeldPlace) grid_->setColumnWidth(veld, PlaatsBreedte);
    // The narrow columns, but never narrower than their title.
    if (veld >= VeldDateY && veld <= VeldClockTime)
      grid_->setColumnWidth(veld, std::max(SmalleBreedte, grid_->horizontalHeader()->sectionSizeHint(veld)));
    // The keyword grid shows only the keyword column and the property grid only the columns past
    // LaatsteVastVeld, which matches what their models let the user edit.
    steekwoordGrid_->setColumnHidden(veld, veld != VeldKeyWords);
    eigGrid_->setColumnHidden(veld, veld <= tabel.LaatsteVastVeld);
  }
}

void TFQ5GebHorSelektie::ToonHuidige() {
  if (!ingesteld_) return;
  const TPelqTabel& tabel = Tabel();
  // RecNr is the row selected in all three grids; a closed table, or a row past a grid's row
  // count, clears that grid's selection.
  const int rij = tabel.IsOpen() ? tabel.RecNr() : -1;
  volgt_ = true;
  for (QTableView* g : {grid_, steekwoordGrid_, eigGrid_}) {
    if (rij < 0 || rij >= g->model()->rowCount()) {
      g->selectionModel()->clear();
      continue;
    }
    // The current cell is the name, the keyword or the first property column; min keeps it inside
    // the model when there are no property fields, so five columns with LaatsteVastVeld 4 ask for
    // column 5 and get 4.
    const int kolom = g == grid_ ? VeldName : g == steekwoordGrid_ ? VeldKeyWords : tabel.LaatsteVastVeld + 1;
    const QModelIndex index = g->model()->index(rij, std::min(kolom, g->model()->columnCount() - 1));
    g->selectionModel()->setCurrentIndex(index,
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    g->scrollTo(index);
  }
  volgt_ = false;
  // The comment box and the linked name then follow the same record.
  ToonInfo();
  ToonGekoppeldeNaam();
}

void TFQ5GebHorSelektie::ToonZijTab(int tab) {
  // Only the three fixed tabs can be chosen by number here.
  if (tab >= 0 && tab < AantalZijTabs) zijTabs_->setCurrentIndex(tab);
}

int TFQ5GebHorSelektie::VoegZijTabToe(QWidget* tab, const char* titelSleutel) {
  // The key is kept so that Labels can give the tab a new title after a language change; the tab's
  // index is returned.
  extraTabs_.emplace_back(tab, titelSleutel);
  return zijTabs_->addTab(tab, Tekst(titelSleutel));
}

// ---------------------------------------------------------------------------------------------
// The comment box

void TFQ5GebHorSelektie::ToonInfo() {
  // While PostInfo moves the table to save, those moves must not reload the memo it is saving
  // from.
  if (postInfo_) return;
  const TPelqTabel& tabel = Tabel();
  const TBladwijzer huidig = tabel.IsOpen() ? tabel.Bladwijzer() : GeenBladwijzer;
  if (infoMemo_->document()->isModified()) {
    if (huidig == infoRecord_) return;   // the user is typing in this record's comment
    // Typed text belongs to infoRecord_, and is saved there before the memo shows another record.
    PostInfo();
  }
  infoRecord_ = huidig;
  infoMemo_->setEnabled(huidig != GeenBladwijzer);
  infoMemo_->setReadOnly(tabel.AlleenLezen());
  const QString tekst =
      huidig != GeenBladwijzer ? QString::fromStdString(tabel.Waarde(VeldInfo).AlsTekst()) : QString();
  // setPlainText runs only when the text differs, since it resets the cursor and the undo history.
  if (infoMemo_->toPlainText() != tekst) infoMemo_->setPlainText(tekst);
  // The flag marks user typing only, so the text just loaded does not count as a change.
  infoMemo_->document()->setModified(false);
}

void TFQ5GebHorSelektie::PostInfo() {
  if (postInfo_ || !ingesteld_ || !infoMemo_->document()->isModified()) return;
  // The flag is cleared before anything is tried, so a failed save is reported once and is not
  // tried again on the next call.
  infoMemo_->document()->setModified(false);
  TPelqTabel& tabel = Tabel();
  if (!tabel.IsOpen() || infoRecord_ == GeenBladwijzer) return;
  // Set while the table moves, so that ToonInfo leaves the memo alone and PostInfo is not entered
  // again.
  postInfo_ = true;
  const TBladwijzer huidig = tabel.Bladwijzer();
  std::string fout;
  // The text goes to infoRecord_, which may no longer be the current record.
  if (!tabel.GaNaarBladwijzer(infoRecord_)) {
    fout = Vertaal("InfoNietBewaard");   // the record left the view meanwhile
  } else if (!tabel.Wijzig() ||
             !tabel.ZetWaarde(VeldInfo, TVeldWaarde(infoMemo_->toPlainText().toStdString())) ||
             !tabel.Post()) {
    fout = tabel.LaatsteFout();
    // A failed edit, value or post is undone, and its error is kept for the message.
    tabel.Annuleer();
  }
  // The table returns to the record that was current, unless that was the saved record or there
  // was none.
  if (huidig != infoRecord_ && huidig != GeenBladwijzer) tabel.GaNaarBladwijzer(huidig);
  postInfo_ = false;
  if (!fout.empty()) Meldingen().Melding(Vertaal("Opgelet"), fout, "");
}

// ---------------------------------------------------------------------------------------------
// Events: which are shown, and the name of the natal horoscope of the current one

void TFQ5GebHorSelektie::ZetGebeurtenisFilter(int item) {
  if (modus_ != ModusGebeurtenis) return;
  TPelqTabel& tabel = Tabel();
  if (!tabel.IsOpen()) return;
  // With active natal number 42 the filter text is "OrvanNr=42"; the other choice clears the
  // filter text.
  if (item == AktieveHor)
    tabel.ZetFilterTekst("OrvanNr=" + std::to_string(AktieveHoroskopen().Natal().NatalNr));
  else
    tabel.ZetFilterTekst("");
  tabel.ZetGefilterd(true);   // the selection flags still count
}

void TFQ5GebHorSelektie::GebeurtenisFilterRGrpClick(int item) {
  // Only the two filter buttons, 0 and 1, are accepted; a call from code also checks the matching
  // button.
  if (item < 0 || item > 1) return;
  if (filterGroep_->checkedId() != item) filterKnoppen_[item]->setChecked(true);
  ZetGebeurtenisFilter(item);
  Ververs();
}

void TFQ5GebHorSelektie::ToonGekoppeldeNaam() {
  if (modus_ != ModusGebeurtenis) return;
  const TPelqTabel& tabel = Tabel();
  // While the table is in state Toevoegen the label keeps its text.
  if (tabel.Toestand() == TTabelToestand::Toevoegen) return;
  if (!tabel.IsOpen() || tabel.IsLeeg()) {
    naamLabel_->hide();
    return;
  }
  naamLabel_->show();
  // With the active-horoscope filter the loaded chart's name is used; otherwise the name is looked
  // up in natal.db by the event's OrvanNr.
  const std::string naam = filterGroep_->checkedId() == AktieveHor
                               ? AktieveHoroskopen().Natal().Data.Name
                               : NatalNaam(dm_.Map(), tabel.Waarde(VeldOrvanNr).AlsInt());
  naamLabel_->setText(QString::fromStdString(naam));
}

// ---------------------------------------------------------------------------------------------
// Order and search

void TFQ5GebHorSelektie::IndexSelektorClick(int item) {
  if (item < 0 || item >= AantalOrdes || !ingesteld_) return;
  TPelqTabel& tabel = Tabel();
  if (!tabel.IsOpen()) return;
  // The index is set again when another order is chosen, or when the table's index no longer
  // matches it, as after a database change; orde_ is updated either way.
  const bool anders = item != orde_ || tabel.IndexNaam() != OrdeIndex[item];
  orde_ = item;
  if (!anders) return;
  // The comment is saved before the table is reordered and moved.
  PostInfo();
  tabel.ZetIndex(OrdeIndex[item]);
  if (item == OrdeVerjaardag) {
    // To the last birthday before today.
    const QDate vandaag = Vandaag ? Vandaag() : QDate::currentDate();
    // Month and day as one number, so 14 March gives 314; the walk back from the last record stops
    // at the first record below that number, or at row 0.
    const int heden = vandaag.month() * 100 + vandaag.day();
    tabel.Laatste();
    while (tabel.RecNr() > 0 &&
           tabel.Waarde(VeldDateM).AlsInt() * 100 + tabel.Waarde(VeldDateD).AlsInt() >= heden)
      tabel.Vorige();
  } else {
    tabel.Eerste();
  }
  ToonHuidige();
}

void TFQ5GebHorSelektie::Zoek(bool vanafBegin) {
  if (!ingesteld_) return;
  TPelqTabel& tabel = Tabel();
  if (!tabel.IsOpen() || tabel.IsLeeg()) return;
  PostInfo();
  // The searched field follows the search-by buttons; its column name comes from the table.
  const int veld = zoekOpGroep_->checkedId() == ZoekOpSteekwoord ? VeldKeyWords : VeldName;
  // vanafBegin is true when the text was edited, so each keystroke searches from the start again;
  // the button passes false to find the next match.
  tabel.ZoekVolgende(tabel.Veld(veld).naam, zoekEdit_->text().toStdString(), vanafBegin);
  ToonHuidige();
}

void TFQ5GebHorSelektie::ZoekKnopClick() { Zoek(false); }
void TFQ5GebHorSelektie::ZoekEditChange() { Zoek(true); }

bool TFQ5GebHorSelektie::eventFilter(QObject* object, QEvent* event) {
  // Losing focus saves the comment, and the event still goes on to the base filter.
  if (object == infoMemo_ && event->type() == QEvent::FocusOut) PostInfo();
  // Page keys, Home, End and the arrow keys move the table and are consumed, so the line edit does
  // not handle them too; any other key goes on to the base filter.
  if (object == zoekEdit_ && event->type() == QEvent::KeyPress && ingesteld_ && Tabel().IsOpen()) {
    TPelqTabel& tabel = Tabel();
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_PageUp: tabel.VerplaatsMet(-PaginaStap); break;
      case Qt::Key_PageDown: tabel.VerplaatsMet(PaginaStap); break;
      case Qt::Key_Home: tabel.Eerste(); break;
      case Qt::Key_End: tabel.Laatste(); break;
      case Qt::Key_Up: tabel.Vorige(); break;
      case Qt::Key_Down: tabel.Volgende(); break;
      default: return QFrame::eventFilter(object, event);
    }
    ToonHuidige();
    return true;
  }
  return QFrame::eventFilter(object, event);
}

void TFQ5GebHorSelektie::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // A frame 900 wide gives side tabs 300 wide; max keeps the width at 1 or more for a tiny frame.
  zijTabs_->setFixedWidth(std::max(1, event->size().width() / 3));   // a third of the frame
}

}  // namespace orvan
