/*
 * Option dialogs for the transit, progression and direction lists. The abstract base shows a
 * checkable list of objects and maps each row to an object number by list kind. Gekozen ties each
 * object to its flag in the settings. On show, the list and any extra controls are filled from the
 * settings while the changed flag is held off. On accept, done() writes them back. The subclasses
 * add display boxes, an age range, or nothing (the circular ephemeris), each extending the base's
 * captions, filling and saving.
 */
#include "horoscope/ui/TraProgDirOptDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

#include "astro/AstroGlo.h"
#include "horoscope/TransitLijst.h"
#include "astro/AstroTermen.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"

namespace orvan {
namespace {

// The object selection of the settings that a list kind edits.
bool& Gekozen(char soort, int object) {
  TInstellingen& s = Instellingen;
  // 'S' selects the progression flags, 'P' the direction flags, and any other kind the transit
  // flags. They are indexed by object number and returned by reference so Bewaar can assign
  // through it.
  if (soort == 'S') return s.SekProgObj[static_cast<std::size_t>(object)];
  if (soort == 'P') return s.PrimDirObj[static_cast<std::size_t>(object)];
  return s.TraObj[static_cast<std::size_t>(object)];
}

QString T(const char* sleutel, const char* achter = "") {
  // The suffix is added after translation, so punctuation never becomes part of the key.
  return QString::fromStdString(Vertaal(sleutel) + achter);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The object list

TQ4AbstractTraProgDirPerOptForm::TQ4AbstractTraProgDirPerOptForm(QWidget* parent)
    : TBasisDialoogForm(parent),
      lijstLabel_(new QLabel(Inhoud())),
      lijst_(new QListWidget(Inhoud())),
      rij_(new QHBoxLayout(Inhoud())) {
  setObjectName("TraProgDirPerOptForm");
  lijst_->setObjectName("ObjectLijst");
  lijstLabel_->setBuddy(lijst_);
  auto* kolom = new QVBoxLayout;
  kolom->addWidget(lijstLabel_);
  kolom->addWidget(lijst_);
  rij_->addLayout(kolom);
  connect(lijst_, &QListWidget::itemChanged, this, [this] { Wijziging(); });
  // The transit kind is the default until a caller sets another one.
  ZetLijstSoort('T');
}

void TQ4AbstractTraProgDirPerOptForm::ZetLijstSoort(char soort) {
  // Any character other than 'S' or 'P' falls back to 'T'.
  soort_ = (soort == 'S' || soort == 'P') ? soort : 'T';
}

int TQ4AbstractTraProgDirPerOptForm::ObjectVanRij(int rij) const {
  // A row outside the list gives object 0.
  if (rij < 0 || rij >= AantalObjekten()) return 0;
  // Transit rows map straight to objects 1, 2, and so on. Progression and direction rows go
  // through AspektObjectMetKuspen.
  return soort_ == 'T' ? rij + 1 : AspektObjectMetKuspen(rij + 1);
}

void TQ4AbstractTraProgDirPerOptForm::Wijziging() {
  // Filling the list fires itemChanged for every setCheckState; the vullen_ guard keeps those
  // calls from counting as user changes.
  if (!vullen_) gewijzigd_ = true;
}

void TQ4AbstractTraProgDirPerOptForm::Labels() {
  TBasisDialoogForm::Labels();
  static const char* const titels[] = {"OptiesVoorTransits", "OptiesVoorProg", "OptiesVoorDir"};
  static const char* const labels[] = {"Transitplaneten", "Progressieplaneten", "Direktieplaneten"};
  // Picks the captions by kind: 'S' progressions, 'P' directions, otherwise transits.
  const int i = soort_ == 'S' ? 1 : soort_ == 'P' ? 2 : 0;
  setWindowTitle(T(titels[i]));
  lijstLabel_->setText(T(labels[i], ":"));
  // Renames the existing rows so that a change of language reaches the list too.
  for (int r = 0; r < lijst_->count(); ++r)
    lijst_->item(r)->setText(QString::fromStdString(ObjektNaam(ObjectVanRij(r))));
}

void TQ4AbstractTraProgDirPerOptForm::Vul() {
  lijst_->clear();
  for (int r = 0; r < AantalObjekten(); ++r) {
    const int o = ObjectVanRij(r);
    auto* item = new QListWidgetItem(QString::fromStdString(ObjektNaam(o)), lijst_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    // Each row starts checked exactly when its object's flag is set in the settings for this kind.
    item->setCheckState(Gekozen(soort_, o) ? Qt::Checked : Qt::Unchecked);
  }
  // Every object in sight: 13 or 19 rows need no scrolling.
  lijst_->setMinimumHeight(lijst_->sizeHintForRow(0) * lijst_->count() + 2 * lijst_->frameWidth());
}

void TQ4AbstractTraProgDirPerOptForm::Bewaar() {
  for (int r = 0; r < lijst_->count(); ++r)
    Gekozen(soort_, ObjectVanRij(r)) = lijst_->item(r)->checkState() == Qt::Checked;
}

void TQ4AbstractTraProgDirPerOptForm::showEvent(QShowEvent* event) {
  // Filling happens on every show, so the list matches the current kind and settings. The changed
  // flag is cleared afterwards.
  vullen_ = true;
  Vul();
  vullen_ = false;
  gewijzigd_ = false;
  TBasisDialoogForm::showEvent(event);   // the captions, now that the kind is known
}

void TQ4AbstractTraProgDirPerOptForm::done(int resultaat) {
  // Only an accepted dialog stores anything; a rejected one leaves the settings untouched.
  if (resultaat == QDialog::Accepted) Bewaar();
  TBasisDialoogForm::done(resultaat);
}

// ---------------------------------------------------------------------------------------------
// The period lists

TQ4TraProgDirPerOptForm::TQ4TraProgDirPerOptForm(QWidget* parent)
    : TQ4AbstractTraProgDirPerOptForm(parent),
      toonGroep_(new QGroupBox(Inhoud())),
      majeur_(new QCheckBox(toonGroep_)),
      mineur_(new QCheckBox(toonGroep_)),
      midpunten_(new QCheckBox(toonGroep_)),
      kuspen_(new QCheckBox(toonGroep_)),
      intrede_(new QCheckBox(toonGroep_)) {
  toonGroep_->setObjectName("ToonGroep");
  auto* vak = new QVBoxLayout(toonGroep_);
  for (QCheckBox* b : {majeur_, mineur_, midpunten_, kuspen_, intrede_}) {
    vak->addWidget(b);
    // The display boxes mark the dialog as changed just as the list does.
    connect(b, &QCheckBox::toggled, this, [this] { Wijziging(); });
  }
  vak->addStretch();
  majeur_->setObjectName("MajAspBox");
  mineur_->setObjectName("MinAspBox");
  midpunten_->setObjectName("MidpuntenBox");
  kuspen_->setObjectName("HuiskuspenBox");
  intrede_->setObjectName("IntredeTekensBox");
  Rij()->addWidget(toonGroep_, 0, Qt::AlignTop);
  ZetHelpContext(HelpTraProgDirOpties);
}

void TQ4TraProgDirPerOptForm::ZetLijstSoort(char soort, bool toonKuspenEnIntrede) {
  ZetLijstSoort(soort);
  // Cusps and sign ingresses can be hidden for lists that do not use them.
  toonKuspen_ = toonKuspenEnIntrede;
  kuspen_->setVisible(toonKuspen_);
  intrede_->setVisible(toonKuspen_);
}

void TQ4TraProgDirPerOptForm::Labels() {
  TQ4AbstractTraProgDirPerOptForm::Labels();
  toonGroep_->setTitle(T("Toon", "..."));
  majeur_->setText(T("MajAsp"));
  mineur_->setText(T("MinAsp"));
  midpunten_->setText(T("Midpunten"));
  kuspen_->setText(T("Huiskuspen"));
  intrede_->setText(T("IntredeTekens"));
}

void TQ4TraProgDirPerOptForm::Vul() {
  TQ4AbstractTraProgDirPerOptForm::Vul();
  const TInstellingen& s = Instellingen;
  majeur_->setChecked(s.tsMajeure);
  mineur_->setChecked(s.tsMineure);
  midpunten_->setChecked(s.tsMidpunten);
  kuspen_->setChecked(s.tsKuspen);
  intrede_->setChecked(s.tsIntrede);
}

void TQ4TraProgDirPerOptForm::Bewaar() {
  TQ4AbstractTraProgDirPerOptForm::Bewaar();
  TInstellingen& s = Instellingen;
  s.tsMajeure = majeur_->isChecked();
  s.tsMineure = mineur_->isChecked();
  s.tsMidpunten = midpunten_->isChecked();
  // Hidden boxes keep their setting as it was.
  if (toonKuspen_) {
    s.tsKuspen = kuspen_->isChecked();
    s.tsIntrede = intrede_->isChecked();
  }
}

// ---------------------------------------------------------------------------------------------
// The birthday lists

TQ4VerjProgDirOptDlg::TQ4VerjProgDirOptDlg(QWidget* parent)
    : TQ4AbstractTraProgDirPerOptForm(parent),
      leeftijdGroep_(new QGroupBox(Inhoud())),
      vanLabel_(new QLabel(leeftijdGroep_)),
      totLabel_(new QLabel(leeftijdGroep_)),
      eenheidLabel_(new QLabel(leeftijdGroep_)),
      van_(new QSpinBox(leeftijdGroep_)),
      tot_(new QSpinBox(leeftijdGroep_)) {
  leeftijdGroep_->setObjectName("LeeftijdGroep");
  van_->setObjectName("LeeftijdVanEdit");
  tot_->setObjectName("LeeftijdTotEdit");
  // A range never runs backwards: each edit bounds the other.
  constexpr int HoogsteLeeftijd = 150;   // years
  van_->setRange(0, HoogsteLeeftijd);
  tot_->setRange(0, HoogsteLeeftijd);
  // Each edit bounds the other: van 20 raises tot's minimum to 20, and tot 80 lowers van's maximum
  // to 80.
  connect(van_, &QSpinBox::valueChanged, this, [this](int v) {
    tot_->setMinimum(v);
    Wijziging();
  });
  connect(tot_, &QSpinBox::valueChanged, this, [this](int v) {
    van_->setMaximum(v);
    Wijziging();
  });
  vanLabel_->setBuddy(van_);
  totLabel_->setBuddy(tot_);
  auto* rooster = new QGridLayout(leeftijdGroep_);
  rooster->addWidget(vanLabel_, 0, 0);
  rooster->addWidget(van_, 0, 1);
  rooster->addWidget(totLabel_, 1, 0);
  rooster->addWidget(tot_, 1, 1);
  rooster->addWidget(eenheidLabel_, 1, 2);
  rooster->setRowStretch(2, 1);
  Rij()->addWidget(leeftijdGroep_, 0, Qt::AlignTop);
  ZetHelpContext(HelpVerjaardagOpties);
}

void TQ4VerjProgDirOptDlg::Labels() {
  TQ4AbstractTraProgDirPerOptForm::Labels();
  leeftijdGroep_->setTitle(T("Leeftijd", ":"));
  vanLabel_->setText(T("LeeftijdVan"));
  totLabel_->setText(T("LeeftijdTot"));
  eenheidLabel_->setText(T("LeeftijdJaar"));
}

void TQ4VerjProgDirOptDlg::Vul() {
  TQ4AbstractTraProgDirPerOptForm::Vul();
  // The ranges are reset to 0..150 first; tot's maximum is never narrowed, so it still holds 150.
  // Otherwise the bounds left by the previous show could clamp the new values.
  van_->setRange(0, tot_->maximum());
  tot_->setRange(0, tot_->maximum());
  // tot is set before van, so van's maximum already follows the new tot. For example, Tot 80 then
  // Van 20 sets van's maximum to 80 and tot's minimum to 20. A stored Van above Tot is clamped
  // down to Tot.
  tot_->setValue(VerjaardagBereik.Tot);
  van_->setValue(VerjaardagBereik.Van);
}

void TQ4VerjProgDirOptDlg::Bewaar() {
  TQ4AbstractTraProgDirPerOptForm::Bewaar();
  // Both values lie between 0 and 150, so they fit the 16-bit fields.
  VerjaardagBereik.Van = static_cast<std::int16_t>(van_->value());
  VerjaardagBereik.Tot = static_cast<std::int16_t>(tot_->value());
}

// ---------------------------------------------------------------------------------------------
// The circular graphic ephemeris

TQ4PerTraRondTekOptDlg::TQ4PerTraRondTekOptDlg(QWidget* parent)
    : TQ4AbstractTraProgDirPerOptForm(parent) {
  setObjectName("PerTraRondTekOptDlg");
  // The same object list as the transit list options, explained on the same help page.
  ZetHelpContext(HelpTraProgDirOpties);
}

}  // namespace orvan
