/*
 * A filter panel for one kind of record (births, events or relationships) lets the user pick
 * sexes, time precision, a keyword, a property range, an astrological criterion and the
 * whole-window option, then apply them. ZetSoort must be called first: it picks the kind, refills
 * the sex list and the property list, and sets the captions. Every edit goes through
 * BijVerandering, which marks the kind's table as changed and enables the filter button. The vult_
 * flag keeps changes the code makes itself from counting as user edits. FilterBtnClick checks the
 * property bounds, copies every control into the kind's THorFilter and runs it over the table.
 */
#include "research/ui/Filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "database/PelqTabel.h"
#include "research/HorFilters.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

// Looks up the translation of a language key and turns it into a QString.
QString Tekst(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

// Indexed by sex number 0 to 3; for relationships a combination row i uses entries i / 4 and i %
// 4.
constexpr std::array<const char*, 4> GeslachtSleutels = {
    TaalSleutel("Mannelijk"), TaalSleutel("Vrouwelijk"), TaalSleutel("Onbekend"), TaalSleutel("Neutraal")};
// The example criterion of each kind.
constexpr std::array<const char*, 3> VoorbeeldSleutels = {
    TaalSleutel("AstrolKriteriumVb"), TaalSleutel("AstrolKriteriumVbTra"), TaalSleutel("AstrolKriteriumVbRel")};

// Caps the list's fixed height; a kind with more entries than this scrolls.
constexpr int ZichtbareGeslachten = 8;   // rows of the sex list in view

// The number of sex entries of a kind: four sexes, none for events, sixteen pairs.
int AantalGeslachten(int soort) {
  // Relationships get 16 rows, one for each ordered pair of the four sexes (4 × 4).
  return soort == FilterGeboortes ? 4 : soort == FilterRelaties ? 16 : 0;
}

}  // namespace

// Only creates the widgets, lays them out and connects them; the panel has no kind until ZetSoort
// runs.
TFQ5Filter::TFQ5Filter(QWidget* parent)
    : QFrame(parent),
      geslachtBox_(new QGroupBox),
      geslachtLijst_(new QListWidget),
      precisieLabel_(new QLabel),
      precisieKeuze_(new QComboBox),
      precisieMinuten_(new QSpinBox),
      steekwoordLabel_(new QLabel),
      steekwoordEdit_(new QLineEdit),
      nietSteekwoordCBx_(new QCheckBox),
      eigenschapLabel_(new QLabel),
      eigenschapKeuze_(new QComboBox),
      tussenLabel_(new QLabel),
      minimumEdit_(new QLineEdit),
      enLabel_(new QLabel),
      maximumEdit_(new QLineEdit),
      kriteriumBox_(new QGroupBox),
      kriteriumEdit_(new QLineEdit),
      heelVensterCBx_(new QCheckBox),
      selektAllesBtn_(new QPushButton),
      filterBtn_(new QPushButton) {
  setObjectName("FQ5Filter");
  setProperty("HelpKontekst", FilterTabHelp);
  geslachtBox_->setObjectName("GeslachtGrp");
  geslachtLijst_->setObjectName("GeslachtCLBx");
  precisieKeuze_->setObjectName("PrecisieCBx");
  precisieMinuten_->setObjectName("PrecisieSpin");
  steekwoordEdit_->setObjectName("SteekwoordEdit");
  nietSteekwoordCBx_->setObjectName("NietSteekwoordCBx");
  eigenschapKeuze_->setObjectName("EigenschapCBx");
  minimumEdit_->setObjectName("MinEdit");
  maximumEdit_->setObjectName("MaxEdit");
  kriteriumBox_->setObjectName("KriteriumGrp");
  kriteriumEdit_->setObjectName("KriteriumEdit");
  heelVensterCBx_->setObjectName("HeelVensterCBx");
  selektAllesBtn_->setObjectName("SelektAllesBtn");
  filterBtn_->setObjectName("FilterBtn");

  precisieKeuze_->addItems({QStringLiteral("≤"), QStringLiteral(">")});
  precisieMinuten_->setRange(0, MaxPrecisieMinuten);
  precisieMinuten_->setSuffix(QStringLiteral(" min."));

  geslachtBox_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  kriteriumBox_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* geslachtLayout = new QVBoxLayout(geslachtBox_);
  geslachtLayout->addWidget(geslachtLijst_);

  auto* velden = new QGridLayout;
  velden->addWidget(precisieLabel_, 0, 0);
  auto* precisie = new QHBoxLayout;
  precisie->addWidget(precisieKeuze_);
  precisie->addWidget(precisieMinuten_);
  precisie->addStretch();
  velden->addLayout(precisie, 0, 1);
  velden->addWidget(steekwoordLabel_, 1, 0);
  velden->addWidget(steekwoordEdit_, 1, 1);
  velden->addWidget(nietSteekwoordCBx_, 2, 1);
  velden->addWidget(eigenschapLabel_, 3, 0);
  velden->addWidget(eigenschapKeuze_, 3, 1);
  auto* grenzen = new QHBoxLayout;
  grenzen->addWidget(tussenLabel_);
  grenzen->addWidget(minimumEdit_, 1);
  grenzen->addWidget(enLabel_);
  grenzen->addWidget(maximumEdit_, 1);
  velden->addLayout(grenzen, 4, 1);
  velden->setColumnStretch(1, 1);

  auto* kriteriumLayout = new QVBoxLayout(kriteriumBox_);
  kriteriumLayout->addWidget(kriteriumEdit_);
  kriteriumLayout->addWidget(heelVensterCBx_);

  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(selektAllesBtn_);
  knoppen->addWidget(filterBtn_);
  knoppen->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(geslachtBox_);
  layout->addLayout(velden);
  layout->addWidget(kriteriumBox_);
  layout->addLayout(knoppen);
  layout->addStretch();

  // Every edit signal leads to the same handler, so any change to the controls marks the filter as
  // changed.
  const auto verandering = [this] { BijVerandering(); };
  connect(geslachtLijst_, &QListWidget::itemChanged, this, verandering);
  connect(precisieKeuze_, &QComboBox::currentIndexChanged, this, verandering);
  connect(precisieMinuten_, &QSpinBox::valueChanged, this, verandering);
  connect(steekwoordEdit_, &QLineEdit::textChanged, this, verandering);
  connect(nietSteekwoordCBx_, &QCheckBox::toggled, this, verandering);
  connect(eigenschapKeuze_, &QComboBox::currentIndexChanged, this, verandering);
  connect(minimumEdit_, &QLineEdit::textChanged, this, verandering);
  connect(maximumEdit_, &QLineEdit::textChanged, this, verandering);
  connect(kriteriumEdit_, &QLineEdit::textChanged, this, verandering);
  connect(heelVensterCBx_, &QCheckBox::toggled, this, verandering);
  // Pressing Enter in the criterion applies the filter only when the button allows it, so Enter
  // cannot run a pass on a closed or unchanged table.
  connect(kriteriumEdit_, &QLineEdit::returnPressed, this, [this] {
    if (filterBtn_->isEnabled()) FilterBtnClick();
  });
  connect(selektAllesBtn_, &QPushButton::clicked, this, [this] { SelektAllesBtnClick(); });
  connect(filterBtn_, &QPushButton::clicked, this, [this] { FilterBtnClick(); });
}

// Before any kind is set (soort_ < 0) the births table stands in, so callers always get a table.
TPelqTabel& TFQ5Filter::Tabel() const { return HorFilterVan(soort_ < 0 ? FilterGeboortes : soort_).Tabel(); }

// vult_ stays set while the lists refill, so their change signals do not mark the filter as
// changed. The defaults are reset only when the kind really changes, so calling again with the
// same kind keeps the user's settings.
void TFQ5Filter::ZetSoort(int soort) {
  const bool nieuw = soort != soort_;
  soort_ = soort;
  vult_ = true;
  geslachtBox_->setVisible(AantalGeslachten(soort_) > 0);
  heelVensterCBx_->setVisible(soort_ != FilterRelaties);   // a relationship has no window of its own
  if (nieuw) VulGeslachten();
  VulEigenschappen();
  Labels();
  vult_ = false;
  if (nieuw) ZetStandaard();
  Ververs();
}

// Each entry starts checked, so a fresh list selects every sex.
void TFQ5Filter::VulGeslachten() {
  geslachtLijst_->clear();
  for (int i = 0; i < AantalGeslachten(soort_); ++i) {
    auto* item = new QListWidgetItem(geslachtLijst_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  // As high as its entries, up to eight; the sixteen combinations scroll.
  const int rijen = std::min(geslachtLijst_->count(), ZichtbareGeslachten);
  // All rows are assumed to be as tall as the first. With 4 entries the list is 4 rows high; with
  // 16 it is 8 rows high and scrolls; with none only the frame is left.
  const int rij = geslachtLijst_->count() > 0 ? geslachtLijst_->sizeHintForRow(0) : 0;
  geslachtLijst_->setFixedHeight(rijen * rij + 2 * geslachtLijst_->frameWidth());
}

void TFQ5Filter::VulEigenschappen() {
  // The chosen property is remembered by name so it survives the refill. If the new list lacks it,
  // findText gives -1 and the choice falls back to "---" at index 0.
  const QString gekozen = eigenschapKeuze_->currentIndex() > 0 ? eigenschapKeuze_->currentText() : QString();
  eigenschapKeuze_->clear();
  eigenschapKeuze_->addItem(QStringLiteral("---"));
  const TPelqTabel& tabel = Tabel();
  if (tabel.IsOpen())
    for (const std::string& naam : tabel.EigenschapNamen()) eigenschapKeuze_->addItem(QString::fromStdString(naam));
  const int i = gekozen.isEmpty() ? 0 : eigenschapKeuze_->findText(gekozen);
  eigenschapKeuze_->setCurrentIndex(i < 0 ? 0 : i);
  // The bounds can only be edited while a real property is chosen.
  minimumEdit_->setEnabled(eigenschapKeuze_->currentIndex() > 0);
  maximumEdit_->setEnabled(eigenschapKeuze_->currentIndex() > 0);
}

void TFQ5Filter::Labels() {
  // The captions depend on the kind, so nothing is labelled before one is set. VoorbeeldSleutels
  // is indexed by the kind, so the kind must be below three.
  if (soort_ < 0) return;
  geslachtBox_->setTitle(Tekst(soort_ == FilterRelaties ? "Geslachtkombinaties" : "Geslacht"));
  for (int i = 0; i < geslachtLijst_->count(); ++i) {
    const QString tekst = soort_ == FilterRelaties
                              ? Tekst(GeslachtSleutels[static_cast<std::size_t>(i / 4)]) + " + " +
                                    Tekst(GeslachtSleutels[static_cast<std::size_t>(i % 4)])
                              : Tekst(GeslachtSleutels[static_cast<std::size_t>(i)]);
    // Setting an item's text also fires itemChanged. Holding vult_ and then restoring its old
    // value keeps a relabel from counting as an edit, even inside ZetSoort.
    const bool oud = vult_;
    vult_ = true;   // a new caption is no change of the filter
    geslachtLijst_->item(i)->setText(tekst);
    vult_ = oud;
  }
  // The example holds "&" (and): doubled, so that it is no mnemonic.
  const QString titel = Tekst("AstrolKriterium") + " - " +
                        Tekst(VoorbeeldSleutels[static_cast<std::size_t>(soort_)]) + ":";
  // Qt reads a single "&" in a title as a shortcut marker.
  kriteriumBox_->setTitle(QString(titel).replace('&', QStringLiteral("&&")));
  precisieLabel_->setText(Tekst("Precisie") + ":");
  steekwoordLabel_->setText(Tekst("SteekWoord") + ":");
  nietSteekwoordCBx_->setText(Tekst("NietTrefwoord"));
  heelVensterCBx_->setText(Tekst("GevHeelVenster"));
  eigenschapLabel_->setText(Tekst("EigenschapVW") + ":");
  tussenLabel_->setText(Tekst("Tussen"));
  enLabel_->setText(Tekst("En"));
  selektAllesBtn_->setText(Tekst("SelekteerAlles"));
  filterBtn_->setText(Tekst("FilterToepassen"));
}

// Rebuilds all captions when the application language changes.
void TFQ5Filter::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Labels();
}

// Saves and restores vult_, so resetting many controls sends no change notices and the caller's
// own setting of the flag survives. SelektAllesBtnClick then reports the change once.
void TFQ5Filter::ZetStandaard() {
  const bool oud = vult_;
  vult_ = true;
  for (int i = 0; i < geslachtLijst_->count(); ++i) geslachtLijst_->item(i)->setCheckState(Qt::Checked);
  // Resets the precision to "> 0 min." and the property to "---", whose bounds stay disabled.
  precisieKeuze_->setCurrentIndex(PrecisieMeerDan);
  precisieMinuten_->setValue(0);
  steekwoordEdit_->clear();
  nietSteekwoordCBx_->setChecked(false);
  eigenschapKeuze_->setCurrentIndex(0);
  minimumEdit_->clear();
  maximumEdit_->clear();
  minimumEdit_->setEnabled(false);
  maximumEdit_->setEnabled(false);
  kriteriumEdit_->clear();
  heelVensterCBx_->setChecked(false);
  vult_ = oud;
}

// The button is only enabled when a kind is set, its table is open and the table's filter has
// changed since it was last applied.
void TFQ5Filter::Ververs() {
  const TPelqTabel& tabel = Tabel();
  const bool open = soort_ >= 0 && tabel.IsOpen();
  filterBtn_->setEnabled(open && tabel.FilterGewijzigd);
  filterBtn_->setDefault(filterBtn_->isEnabled());
}

void TFQ5Filter::BijVerandering() {
  // Ignores signals sent while the code fills the controls itself, and any signal before a kind is
  // set.
  if (vult_ || soort_ < 0) return;
  const bool metEigenschap = eigenschapKeuze_->currentIndex() > 0;
  minimumEdit_->setEnabled(metEigenschap);
  maximumEdit_->setEnabled(metEigenschap);
  // The changed flag is kept on the table rather than in the panel, so Ververs can read it after a
  // pass.
  Tabel().FilterGewijzigd = true;
  filterBtn_->setEnabled(Tabel().IsOpen());
  filterBtn_->setDefault(true);
}

void TFQ5Filter::SelektAllesBtnClick() {
  ZetStandaard();
  BijVerandering();
}

// A row past the end of the list counts as unchecked.
bool TFQ5Filter::Geslacht(int rij) const {
  return rij < geslachtLijst_->count() && geslachtLijst_->item(rij)->checkState() == Qt::Checked;
}

bool TFQ5Filter::FilterBtnClick() {
  if (soort_ < 0 || !Tabel().IsOpen()) return false;
  // The property bounds first: nothing is set or applied while they are wrong.
  const int eigenschap = eigenschapKeuze_->currentIndex() > 0 ? eigenschapKeuze_->currentIndex() : 0;
  double minimum = 0;
  double maximum = 0;
  if (eigenschap > 0) {
    bool minGoed = false;
    bool maxGoed = false;
    // Empty or non-numeric text fails to parse and shows the message. Equal bounds pass, for
    // example 3 and 3, but 5 and 2 do not.
    minimum = minimumEdit_->text().trimmed().toDouble(&minGoed);
    maximum = maximumEdit_->text().trimmed().toDouble(&maxGoed);
    if (!minGoed || !maxGoed || maximum < minimum) {
      Meldingen().Melding(Vertaal("Opgelet"), Vertaal("GeefMinMaxEigw"), "");
      minimumEdit_->setFocus();
      return false;
    }
  }

  THorFilter& filter = HorFilterVan(soort_);
  // Events have no sex entries, so neither branch runs for them.
  if (soort_ == FilterGeboortes) filter.ZetGeslachten(Geslacht(0), Geslacht(1), Geslacht(2), Geslacht(3));
  if (soort_ == FilterRelaties)
    for (int i = 0; i < 16; ++i) filter.ZetGeslachtKombinatie(i / 4, i % 4, Geslacht(i));
  filter.ZetSteekwoord(steekwoordEdit_->text().toStdString(), nietSteekwoordCBx_->isChecked());
  // The second argument is true only when "≤" is chosen.
  filter.ZetPrecisie(precisieMinuten_->value(), precisieKeuze_->currentIndex() == PrecisieHoogstens);
  filter.ZetEigenschap(static_cast<std::uint16_t>(eigenschap), minimum, maximum);
  filter.ZetKriterium(kriteriumEdit_->text().trimmed().toStdString());
  // The checkbox is hidden for relationships but may still be checked, so the kind is tested again
  // here.
  filter.ZetHeelVenster(heelVensterCBx_->isChecked() && soort_ != FilterRelaties);
  // A criterion with an error stops the pass before the table is touched.
  if (filter.KriteriumFout()) {   // the message is shown; the selection stays
    kriteriumEdit_->setFocus();
    return false;
  }

  // The pass goes over every record of the table: the progress window counts them.
  Voortgang().ZetAantal(Tabel().AantalInTabel());
  const bool toegepast = filter.Toepassen();
  Ververs();
  // The Toegepast callback is called, if set, after the button state is refreshed, whatever the
  // pass returned.
  if (Toegepast) Toegepast();
  return toegepast;
}

}  // namespace orvan
