/*
 * Lets the user pick the transiting objects and up to two graphs for the graphic ephemeris. Laad
 * fills the widgets from the drawing object and the global TraObj setting. Changes to the graph-2
 * box or to a type call WerkBij, which enables only the fields that apply. Bewaar writes
 * everything back and reports whether anything differs. Labels sets all texts, so the widgets are
 * created empty and named afterwards.
 */
#include "graphics/ui/Q4GrEfOptForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

#include "graphics/GrEfTekObjekt.h"
#include "astro/AstroTermen.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

QString T(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

// "Graph %d" with the number.
QString GrafiekTekst(int nummer) {
  return T("grefGrafiek").replace(QStringLiteral("%d"), QString::number(nummer)) +
         QStringLiteral(":");
}

}  // namespace

TQ4GrEfOptForm::TQ4GrEfOptForm(QWidget* parent) : TBasisDialoogForm(parent) {
  setObjectName("Q4GrEfOptForm");
  ZetHelpContext(HelpGrafEfem);
  auto* vak = new QGridLayout(Inhoud());
  objektLabel_ = new QLabel(Inhoud());
  objekten_ = new QListWidget(Inhoud());
  objekten_->setObjectName("TransitObjekten");
  objektLabel_->setBuddy(objekten_);
  // There is one checkable item per object; object m lives at list row m − 1, the mapping that
  // Labels, Laad and Bewaar rely on.
  for (int m = 1; m <= TInstellingen::AantalPla; ++m) {
    auto* item = new QListWidgetItem(objekten_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  vak->addWidget(objektLabel_, 0, 0);
  vak->addWidget(objekten_, 1, 0, 7, 1);
  graf1Label_ = new QLabel(Inhoud());
  graf2_ = new QCheckBox(Inhoud());
  graf2_->setObjectName("Grafiek2Box");
  vak->addWidget(graf1Label_, 0, 1, 1, 2);
  vak->addWidget(graf2_, 4, 1, 1, 2);
  // The per-graph arrays are indexed 1 and 2, matching the object's Type and Harmonische. Graph 1
  // occupies grid rows 1–2, the graph-2 box row 4 and graph 2 rows 5–6.
  for (int g = 1; g <= 2; ++g) {
    const int rij = g == 1 ? 1 : 5;
    typeLabel_[g] = new QLabel(Inhoud());
    type_[g] = new QComboBox(Inhoud());
    type_[g]->setObjectName(QStringLiteral("Type%1").arg(g));
    // Empty items are added so Labels can set their texts by index, which keeps the current choice
    // when the language changes.
    for (int t = 0; t < AantalGrafTypen; ++t) type_[g]->addItem(QString());
    typeLabel_[g]->setBuddy(type_[g]);
    harmLabel_[g] = new QLabel(Inhoud());
    harm_[g] = new QSpinBox(Inhoud());
    harm_[g]->setObjectName(QStringLiteral("Harmonische%1").arg(g));
    harm_[g]->setRange(1, 99);
    harmLabel_[g]->setBuddy(harm_[g]);
    vak->addWidget(typeLabel_[g], rij, 1);
    vak->addWidget(type_[g], rij, 2);
    vak->addWidget(harmLabel_[g], rij + 1, 1);
    vak->addWidget(harm_[g], rij + 1, 2);
    connect(type_[g], &QComboBox::currentIndexChanged, this, [this] { WerkBij(); });
  }
  connect(graf2_, &QCheckBox::toggled, this, [this] { WerkBij(); });
  Labels();
  WerkBij();
}

void TQ4GrEfOptForm::Labels() {
  TBasisDialoogForm::Labels();
  setWindowTitle(T("OptiesVoorGrafEf"));
  objektLabel_->setText(T("Transitplaneten") + QStringLiteral(":"));
  for (int m = 1; m <= TInstellingen::AantalPla; ++m)
    objekten_->item(m - 1)->setText(QString::fromStdString(ObjektNaam(m)).trimmed());
  graf1Label_->setText(GrafiekTekst(1));
  graf2_->setText(GrafiekTekst(2));
  for (int g = 1; g <= 2; ++g) {
    typeLabel_[g]->setText(T("grefType") + QStringLiteral(":"));
    harmLabel_[g]->setText(T("Harmonische") + QStringLiteral(":"));
    for (int t = 0; t < AantalGrafTypen; ++t) type_[g]->setItemText(t, T(GrafTypeSleutels[t]));
  }
}

void TQ4GrEfOptForm::WerkBij() {
  for (int g = 1; g <= 2; ++g) {
    // Graph 1 is always enabled; graph 2 only while its box is checked.
    const bool aan = g == 1 || graf2_->isChecked();
    const int t = type_[g]->currentIndex();
    type_[g]->setEnabled(aan);
    typeLabel_[g]->setEnabled(aan);
    // The harmonic applies only to the longitude and right ascension types. Graph 2 with a
    // longitude type but an unchecked box therefore has its harmonic disabled.
    const bool harmonisch = aan && (t == GrafLengte || t == GrafRechteKlimming);
    harm_[g]->setEnabled(harmonisch);
    harmLabel_[g]->setEnabled(harmonisch);
  }
}

void TQ4GrEfOptForm::Laad(const TGrEfTekObjekt& ef) {
  for (int m = 1; m <= TInstellingen::AantalPla; ++m)
    objekten_->item(m - 1)->setCheckState(Instellingen.TraObj[m] ? Qt::Checked : Qt::Unchecked);
  graf2_->setChecked(ef.AantalGrafieken >= 2);
  for (int g = 1; g <= 2; ++g) {
    // A stored type out of range falls back to the first type; the spin box itself clamps the
    // harmonic into 1..99.
    type_[g]->setCurrentIndex(ef.Type[g] < AantalGrafTypen ? ef.Type[g] : 0);
    harm_[g]->setValue(ef.Harmonische[g]);
  }
  WerkBij();
}

bool TQ4GrEfOptForm::Bewaar(TGrEfTekObjekt& ef) const {
  bool veranderd = false;
  for (int m = 1; m <= TInstellingen::AantalPla; ++m) {
    const bool aan = objekten_->item(m - 1)->checkState() == Qt::Checked;
    // The setting is written back for every object, but only a differing one counts as a change.
    veranderd = veranderd || aan != Instellingen.TraObj[m];
    Instellingen.TraObj[m] = aan;
  }
  const std::uint8_t aantal = graf2_->isChecked() ? 2 : 1;
  veranderd = veranderd || aantal != ef.AantalGrafieken;
  ef.AantalGrafieken = aantal;
  for (int g = 1; g <= 2; ++g) {
    const auto type = static_cast<std::uint8_t>(type_[g]->currentIndex());
    const auto harm = static_cast<std::uint8_t>(harm_[g]->value());
    // Graph 2's type and harmonic are stored and compared even while graph 2 is off.
    veranderd = veranderd || type != ef.Type[g] || harm != ef.Harmonische[g];
    ef.Type[g] = type;
    ef.Harmonische[g] = harm;
  }
  return veranderd;
}

}  // namespace orvan
