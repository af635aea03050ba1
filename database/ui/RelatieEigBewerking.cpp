/*
 * Shows the relationships between pairs of natal horoscopes, read into a TRelatieLijst and shared
 * by two grids through one TRelatieLijstModel. The main grid shows partner A, the keywords and
 * partner B, and the grid in the properties tab shows the property columns. When either grid
 * changes row, the other follows through VolgRij. Herlaad reads the list again, makes a
 * relationship current again by its InputNr and updates the title count and the buttons. Adding
 * and deleting both end with RelatTabel.Ververs and Herlaad, and choosing a row loads and
 * calculates both active charts before BeideGekozen is called.
 */
#include "database/ui/RelatieEigBewerking.h"

#include <QEvent>
#include <QHBoxLayout>
#include <algorithm>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "database/Q4DataModuleUnit.h"
#include "database/RelatieLijst.h"
#include "database/Relatie.h"
#include "database/ui/NieuweRelatieDialoog.h"
#include "database/ui/RelatieLijstModel.h"
#include "horoscope/AktieveHoroskopen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

// Looks up the caption for a language key through Vertaal and converts the std::string it returns
// to a QString.
QString Tekst(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

constexpr int NaamBreedte = 200;  // the partner columns; the keywords column is as wide

// Loads natal record `nr` into `h`: the record is located first, so that a record that is no
// longer selected is never replaced by whichever record happens to be current.
bool LaadPartner(TOrvanHoroskoop& h, std::int32_t nr) {
  // A chart without a ZoekGeboorte callback counts as a failed lookup. The error message appears
  // only when that chart's ToonFouten is set.
  if (!h.ZoekGeboorte || !h.ZoekGeboorte(nr)) {
    if (h.ToonFouten) Meldingen().Melding("", FoutLadenHoroskoop, "");
    return false;
  }
  // LaadNatal runs only once the record has been found, and its result is the function's result.
  return h.LaadNatal();
}

}  // namespace

// model_ is built on *lijst_, so lijst_ must be initialised first. The header declares lijst_
// before model_, which keeps that order. Widgets created without a parent are reparented when they
// are added to the layouts below.
TFQ5RelatieEigBewerking::TFQ5RelatieEigBewerking(TQ4DataModule& dm, QWidget* parent)
    : QFrame(parent),
      dm_(dm),
      lijst_(std::make_unique<TRelatieLijst>()),
      model_(new TRelatieLijstModel(*lijst_, this)),
      titelLabel_(new QLabel),
      grid_(new QTableView),
      tabs_(new QTabWidget),
      eigTab_(new QWidget),
      eigGrid_(new QTableView),
      geenEigLabel_(new QLabel),
      nieuwBtn_(new QPushButton),
      verwijderBtn_(new QPushButton),
      selekteerBtn_(new QPushButton) {
  // Fixed object names make each widget findable by name, for example with QObject::findChild.
  setObjectName("FQ5RelatieEigBewerking");
  titelLabel_->setObjectName("TitelLabel");
  grid_->setObjectName("RelatieDBGrid");
  tabs_->setObjectName("RelatiePageControl");
  eigTab_->setObjectName("EigenschappenSheet");
  eigGrid_->setObjectName("EigDBGrid");
  geenEigLabel_->setObjectName("GeenEigLabel");
  nieuwBtn_->setObjectName("NieuweRelBtn");
  verwijderBtn_->setObjectName("VerwijderRelBtn");
  selekteerBtn_->setObjectName("SelekteerBeideHorBtn");

  // Both grids share one model, so an edit made in either grid shows in both. Single whole-row
  // selection gives each grid exactly one current row for VolgRij to match.
  for (QTableView* g : {grid_, eigGrid_}) {
    g->setModel(model_);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
  }
  // A double click chooses both charts; keywords are edited by typing or a click on the chosen row.
  grid_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                         QAbstractItemView::SelectedClicked);
  // Unlike the main grid, where a double click picks both charts, the properties grid also starts
  // editing on a double click.
  eigGrid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  geenEigLabel_->setWordWrap(true);

  auto* eigLayout = new QVBoxLayout(eigTab_);
  eigLayout->addWidget(geenEigLabel_);
  eigLayout->addWidget(eigGrid_, 1);
  // The caption is left empty here and filled in by Labels, which also redoes it after a language
  // change.
  tabs_->addTab(eigTab_, QString());

  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(nieuwBtn_);
  knoppen->addWidget(verwijderBtn_);
  knoppen->addWidget(selekteerBtn_);
  knoppen->addStretch();
  auto* midden = new QHBoxLayout;
  midden->addWidget(grid_, 2);
  midden->addWidget(tabs_, 1);  // the side tabs take one third of the width
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(titelLabel_);
  layout->addLayout(midden, 1);
  layout->addLayout(knoppen);

  // KiesPartners is a public std::function, so a host or a test can replace the dialog. It fills
  // both InputNr values by reference and returns false on cancel.
  KiesPartners = [this](std::int64_t& a, std::int64_t& b) {
    return TNieuweRelatieDialoog::Kies(dm_, this, a, b);
  };
  connect(nieuwBtn_, &QPushButton::clicked, this, [this] { NieuweRelBtnClick(); });
  connect(verwijderBtn_, &QPushButton::clicked, this, [this] { VerwijderRelBtnClick(); });
  connect(selekteerBtn_, &QPushButton::clicked, this, [this] { SelekteerBeideHorBtnClick(); });
  // A double click anywhere in the main grid acts like the select button on the current row.
  connect(grid_, &QTableView::doubleClicked, this, [this] { SelekteerBeideHorBtnClick(); });
  // Each grid's row change moves the other grid. Invalid indexes, such as those after a selection
  // is cleared, are ignored, so clearing one grid is not passed on.
  for (QTableView* g : {grid_, eigGrid_})
    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, g](const QModelIndex& huidig) {
              if (huidig.isValid()) VolgRij(g, huidig.row());
            });
  // Qt allows a model reset to change the column count, so visibility, order and widths are set
  // again after every reset.
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { ZetGridKolommen(); });
}

TFQ5RelatieEigBewerking::~TFQ5RelatieEigBewerking() = default;

void TFQ5RelatieEigBewerking::Ververs() {
  // The InputNr of the current row is read before the reload, so the same relationship becomes
  // current again if it is still listed.
  const int rij = HuidigeRij();
  Herlaad(rij >= 0 ? lijst_->InputNr(rij) : -1);
  Labels();
  // Called last, so hosted tabs see the reloaded list and the final current row.
  if (BijVerversen) BijVerversen();
}

int TFQ5RelatieEigBewerking::VoegTabToe(QWidget* tab, const char* titelSleutel) {
  // The key is kept with the tab so that Labels can translate the tab's caption again after a
  // language change.
  extraTabs_.emplace_back(tab, titelSleutel);
  return tabs_->addTab(tab, Tekst(titelSleutel));
}

void TFQ5RelatieEigBewerking::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  // Only language changes relabel. Every other change event is left to QFrame.
  if (event->type() == QEvent::LanguageChange) Labels();
}

void TFQ5RelatieEigBewerking::Labels() {
  ZetTitel();
  nieuwBtn_->setText(Tekst("NieuweRel"));
  verwijderBtn_->setText(Tekst("VerwijderRel"));
  selekteerBtn_->setText(Tekst("SelekteerBeideVoorStudie"));
  tabs_->setTabText(tabs_->indexOf(eigTab_), Tekst("Eigenschappen"));
  for (const auto& [tab, sleutel] : extraTabs_) tabs_->setTabText(tabs_->indexOf(tab), Tekst(sleutel));
  geenEigLabel_->setText(Tekst("GeenRelatieEigenschappen"));
  // Header captions live in the model, so one call labels the column in both grids.
  model_->ZetTitel(RelLijstPartnerA, Tekst("Horoskoop") + QStringLiteral(" A"));
  model_->ZetTitel(RelLijstKeyWords, Tekst("SteekWoorden"));
  model_->ZetTitel(RelLijstPartnerB, Tekst("Horoskoop") + QStringLiteral(" B"));
}

void TFQ5RelatieEigBewerking::Herlaad(std::int64_t huidig) {
  std::string fout;
  // BeginHerladen and EindHerladen bracket both the read and the clearing, so views see one reset,
  // not a half-changed list.
  model_->BeginHerladen();
  // Lees runs only while the database is open. A closed database empties the list and shows no
  // message.
  const bool ok = dm_.IsOpen() && lijst_->Lees(dm_.Map(), fout);
  if (!dm_.IsOpen()) lijst_->Wis();
  model_->EindHerladen();
  // The read error is reported only after EindHerladen, so the grids are consistent while the
  // message is shown.
  if (!ok && dm_.IsOpen()) Meldingen().Melding(Vertaal("Opgelet"), fout, "");

  ZetTitel();
  // The no-properties hint appears only when the list has columns but no properties. With no
  // columns at all, as after clearing, it stays hidden.
  geenEigLabel_->setVisible(lijst_->AantalKolommen() > 0 && lijst_->AantalEigenschappen() == 0);
  const int rij = lijst_->RijVan(huidig);
  // When RijVan gives a negative row (the relationship is gone, or huidig is -1), row 0 becomes
  // current. On an empty list, ZetHuidigeRij turns that into a cleared selection.
  ZetHuidigeRij(rij >= 0 ? rij : 0);
  ZetKnoppen();
}

void TFQ5RelatieEigBewerking::ZetTitel() {
  // With three listed relationships the caption ends in " (n=3)".
  titelLabel_->setText(Tekst("RelatiesTussenSelHor") + " (n=" + QString::number(lijst_->AantalRijen()) + ")");
}

void TFQ5RelatieEigBewerking::ZetGridKolommen() {
  for (int k = 0; k < model_->columnCount(); ++k) {
    // The main grid keeps only partner A, the keywords and partner B. The properties grid hides
    // every column before the first property.
    grid_->setColumnHidden(k, k != RelLijstPartnerA && k != RelLijstKeyWords && k != RelLijstPartnerB);
    eigGrid_->setColumnHidden(k, k < RelLijstEersteEigenschap);
  }
  // With too few columns there is no keywords section to reorder or size.
  if (model_->columnCount() <= RelLijstKeyWords) return;
  // Partner A, the keywords, partner B from left to right.
  QHeaderView* kop = grid_->horizontalHeader();
  // moveSection places the keywords at partner B's visual slot and pushes B one place right,
  // giving A, keywords, B. The check keeps later resets from moving them again.
  if (kop->visualIndex(RelLijstKeyWords) > kop->visualIndex(RelLijstPartnerB))
    kop->moveSection(kop->visualIndex(RelLijstKeyWords), kop->visualIndex(RelLijstPartnerB));
  grid_->setColumnWidth(RelLijstPartnerA, NaamBreedte);
  grid_->setColumnWidth(RelLijstPartnerB, NaamBreedte);
  // The keywords column copies partner A's width, which was just set to NaamBreedte.
  grid_->setColumnWidth(RelLijstKeyWords, grid_->columnWidth(RelLijstPartnerA));
}

void TFQ5RelatieEigBewerking::ZetKnoppen() {
  const bool metRijen = lijst_->AantalRijen() > 0;
  verwijderBtn_->setEnabled(metRijen);
  selekteerBtn_->setEnabled(metRijen);
  // A relationship needs two different natal records, so New requires more than one record in the
  // natal table.
  nieuwBtn_->setEnabled(dm_.GebTabel.IsOpen() && dm_.GebTabel.AantalRecords() > 1);
}

int TFQ5RelatieEigBewerking::HuidigeRij() const {
  const QModelIndex i = grid_->selectionModel()->currentIndex();
  // A current index beyond the list's row count is treated as no row and gives -1.
  return i.isValid() && i.row() < lijst_->AantalRijen() ? i.row() : -1;
}

void TFQ5RelatieEigBewerking::ZetHuidigeRij(int rij) {
  // Out-of-range rows clear both grids. The properties grid would not follow a cleared main grid,
  // because VolgRij ignores invalid indexes.
  if (rij < 0 || rij >= lijst_->AantalRijen()) {
    grid_->selectionModel()->clear();
    eigGrid_->selectionModel()->clear();
    return;
  }
  const QModelIndex index = model_->index(rij, RelLijstPartnerA);
  // Setting the current index sends currentRowChanged, so VolgRij moves the properties grid to the
  // same row.
  grid_->selectionModel()->setCurrentIndex(index,
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  grid_->scrollTo(index);
}

void TFQ5RelatieEigBewerking::VolgRij(QTableView* van, int rij) {
  // volgt_ breaks the loop. Moving the other grid sends its own currentRowChanged, which would
  // call VolgRij back the other way.
  if (volgt_) return;
  volgt_ = true;
  QTableView* ander = van == grid_ ? eigGrid_ : grid_;
  const QModelIndex oud = ander->selectionModel()->currentIndex();
  if (!oud.isValid() || oud.row() != rij) {
    // The other grid keeps its column. Without a current index it starts at partner A (main grid)
    // or at the first property (properties grid).
    int kolom = oud.isValid() ? oud.column() : -1;
    if (kolom < 0) kolom = ander == grid_ ? RelLijstPartnerA : RelLijstEersteEigenschap;
    // The column is clamped to the last existing column, for example when the first property
    // column lies beyond a list without properties.
    const QModelIndex index = model_->index(rij, std::min(kolom, model_->columnCount() - 1));
    ander->selectionModel()->setCurrentIndex(index,
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ander->scrollTo(index);
  }
  volgt_ = false;
}

void TFQ5RelatieEigBewerking::ZoekAktieveRelatie() {
  const TAktieveHoroskopen& akt = AktieveHoroskopen();
  // Both charts must be loaded. A match needs natal as A and partner as B, so a pair stored the
  // other way round is not found. Without a match the current row stays as it was.
  if (!akt.Natal().Geladen || !akt.Partner().Geladen) return;
  for (int r = 0; r < lijst_->AantalRijen(); ++r)
    if (lijst_->Waarde(r, RelLijstPartnerANr).AlsInt() == akt.Natal().NatalNr &&
        lijst_->Waarde(r, RelLijstPartnerBNr).AlsInt() == akt.Partner().NatalNr) {
      ZetHuidigeRij(r);
      return;
    }
}

void TFQ5RelatieEigBewerking::ToonSteekwoorden() {
  const int rij = HuidigeRij();
  // The row stays the same and only the column moves to the keywords, so VolgRij sees no row
  // change.
  if (rij >= 0)
    grid_->selectionModel()->setCurrentIndex(model_->index(rij, RelLijstKeyWords),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  grid_->setFocus();
}

void TFQ5RelatieEigBewerking::ToonEigenschappen() {
  tabs_->setCurrentWidget(eigTab_);
  eigGrid_->setFocus();
}

void TFQ5RelatieEigBewerking::NieuweRelBtnClick() {
  if (!KiesPartners) return;
  std::int64_t a = -1;
  std::int64_t b = -1;
  // KiesPartners leaves a and b at -1 unless it fills them in.
  if (!KiesPartners(a, b)) return;
  const std::string opgelet = Vertaal("Opgelet");
  if (a == b) {
    Meldingen().Melding(opgelet, Vertaal("UMoet2VerschHorSel"), "");
    return;
  }
  // The pair is checked in the relationship table before anything is stored. VoegToe below checks
  // again and reports its own outcome.
  if (dm_.RelatTabel.ZoekRelatie(a, b)) {
    Meldingen().Melding(opgelet, Vertaal("DezeRelBestaatAl"), "");
    return;
  }
  dm_.RelatTabel.FilterGewijzigd = true;
  std::int64_t nieuw = -1;
  std::string fout;
  model_->BeginHerladen();
  // On success, nieuw receives the InputNr of the new relationship. Otherwise it stays -1, and
  // Herlaad then falls back to row 0.
  const TNieuweRelatie uitkomst = lijst_->VoegToe(a, b, "", nieuw, fout);
  model_->EindHerladen();
  switch (uitkomst) {
    case TNieuweRelatie::Toegevoegd:
      break;
    // Stored by another program meanwhile.
    case TNieuweRelatie::ZelfdeHoroskoop:
      Meldingen().Melding(opgelet, Vertaal("UMoet2VerschHorSel"), "");
      break;
    case TNieuweRelatie::BestaatAl:
      Meldingen().Melding(opgelet, Vertaal("DezeRelBestaatAl"), "");
      break;
    case TNieuweRelatie::OnbekendeHoroskoop:
    case TNieuweRelatie::Fout:
      // The error detail is appended after a colon only when VoegToe supplied one.
      Meldingen().Melding(opgelet, std::string(FoutBewarenRelatie) + (fout.empty() ? "" : ": " + fout), "");
      break;
  }
  dm_.RelatTabel.Ververs();  // the table's view reads the file again
  Herlaad(nieuw);
}

void TFQ5RelatieEigBewerking::VerwijderRelBtnClick() {
  const int rij = HuidigeRij();
  if (rij < 0) return;
  // The question defaults to No, and every answer other than Ja leaves the relationship in place.
  if (Meldingen().VraagStandaardNee(Vertaal("Opgelet"), Vertaal("BentUZekerVerwHor"),
                                    "Horoskoopdatabanken") != TAntwoord::Ja)
    return;
  std::string fout;
  // Deleting goes through the model so the grids are told about the removed row. A failure is
  // reported, but the page still refreshes.
  if (!model_->VerwijderRij(rij, fout)) Meldingen().Melding(Vertaal("Opgelet"), fout, "");
  dm_.RelatTabel.Ververs();
  // The row that took its place becomes current.
  const int n = lijst_->AantalRijen();
  // For example, deleting row 2 of 5 leaves 4 rows, and the old row 3, now row 2, becomes current.
  // Deleting row 4 gives min(4, 3) = 3, the new last row.
  Herlaad(n > 0 ? lijst_->InputNr(std::min(rij, n - 1)) : -1);
}

void TFQ5RelatieEigBewerking::SelekteerBeideHorBtnClick() {
  const int rij = HuidigeRij();
  if (rij < 0) return;
  // The InputNr values are narrowed to int32 for the chart loader.
  const auto a = static_cast<std::int32_t>(lijst_->Waarde(rij, RelLijstPartnerANr).AlsInt());
  const auto b = static_cast<std::int32_t>(lijst_->Waarde(rij, RelLijstPartnerBNr).AlsInt());
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  // Because of short-circuiting, the partner chart is not closed when closing the natal chart
  // returns false. Either failure stops before anything is loaded.
  if (!akt.AfsluitenAkt(AfsluitenNatal) || !akt.AfsluitenAkt(AfsluitenPartner)) return;
  TOrvanHoroskoop& natal = akt.Natal();
  TOrvanHoroskoop& partner = akt.Partner();
  // If the partner fails to load, the natal chart already holds record a and BeideGekozen is not
  // called.
  if (!LaadPartner(natal, a) || !LaadPartner(partner, b)) return;
  // Both calculations are stored before the test, so the partner is calculated even when the natal
  // calculation fails.
  const bool natalBerekend = natal.BerekenAlles();
  const bool partnerBerekend = partner.BerekenAlles();
  if (!natalBerekend || !partnerBerekend) {
    Meldingen().Melding("", FoutBerekenHoroskoop, "");
    return;
  }
  if (BeideGekozen) BeideGekozen();
}

}  // namespace orvan
