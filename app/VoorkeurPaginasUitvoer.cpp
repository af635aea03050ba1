// The output and entry pages of the preferences: date format, personal information, printing of
// pictures and the output of text reports.

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "shell/LangUtils.h"
#include "app/VoorkeurPaginas.h"

namespace orvan {

namespace {

// Most characters each personal information line accepts.
constexpr int PersInfoLengte = 255;
constexpr int MaxMarge = 499;   // opposite margins of 500 per mille leave no page

}  // namespace

// --- Datumformaat ---

TDatumformaatPagina::TDatumformaatPagina(QWidget* parent)
    : TVoorkeurPagina("Datumformaat", TaalSleutel("VKDatumformaat"), Help, parent),
      Formaat(new TKeuzeGroep("DatumGroep", 2, this)) {
  auto* l = new QVBoxLayout(this);
  l->addWidget(Formaat);
  l->addStretch(1);
}

// The stored mode is used directly as the choice index: 0 for international, 1 for American, in
// the order Labels names them.
void TDatumformaatPagina::Laad(const TInstellingen& s) { Formaat->ZetKeuze(s.Datuminvoermode); }

void TDatumformaatPagina::Bewaar(TInstellingen& s) const {
  // Only choice 1 stores 1; choice 0 and no choice both store 0.
  s.Datuminvoermode = Formaat->Keuze() == 1 ? 1 : 0;
}

void TDatumformaatPagina::Labels() {
  Formaat->ZetTeksten(VkTekst(TaalSleutel("VKDatumformaat")),
                      VkTeksten({TaalSleutel("DatumIntl"), TaalSleutel("DatumAmerika")}));
}

// --- PersInfo ---

TPersInfoPagina::TPersInfoPagina(QWidget* parent)
    : TVoorkeurPagina("PersInfo", TaalSleutel("VKPersInfo"), Help, parent),
      uitleg_(new QLabel(this)) {
  uitleg_->setWordWrap(true);
  auto* l = new QFormLayout;
  // Lines are numbered 1 to 4 in Lijn, labels_ and PersInfo alike, so slot 0 of each is not used
  // by this page.
  for (int i = 1; i <= 4; ++i) {
    Lijn[i] = new QLineEdit(this);
    Lijn[i]->setObjectName(QStringLiteral("PersInfoLijn%1").arg(i));
    // The field refuses text beyond PersInfoLengte characters, so a stored line is at most 255
    // characters after Bewaar.
    Lijn[i]->setMaxLength(PersInfoLengte);
    labels_[i] = new QLabel(this);
    labels_[i]->setBuddy(Lijn[i]);
    l->addRow(labels_[i], Lijn[i]);
  }
  auto* v = new QVBoxLayout(this);
  v->addWidget(uitleg_);
  v->addLayout(l);
  v->addStretch(1);
}

void TPersInfoPagina::Laad(const TInstellingen& s) {
  for (int i = 1; i <= 4; ++i) Lijn[i]->setText(QString::fromStdString(s.PersInfo[i]));
}

void TPersInfoPagina::Bewaar(TInstellingen& s) const {
  for (int i = 1; i <= 4; ++i) s.PersInfo[i] = Lijn[i]->text().toStdString();
}

void TPersInfoPagina::Labels() {
  uitleg_->setText(VkTekst(TaalSleutel("PersInfoUitleg")));
  for (int i = 1; i <= 4; ++i)
    labels_[i]->setText(VkTekst(TaalSleutel("PersInfoLijn")) + QStringLiteral(" %1").arg(i));
}

// --- GrafAfdruk ---

TGrafAfdrukPagina::TGrafAfdrukPagina(QWidget* parent)
    : TVoorkeurPagina("GrafAfdruk", TaalSleutel("VKGrafAfdruk"), Help, parent),
      Kleur(new TKeuzeGroep("AfdrukKleurGroep", 2, this)),
      Richting(new TKeuzeGroep("AfdrukRichtingGroep", 2, this)),
      margeGroep_(new QGroupBox(this)) {
  margeGroep_->setObjectName("MargeGroep");
  auto* m = new QFormLayout(margeGroep_);
  // Object names for the four spin boxes. Index 0 to 3 is left, top, right, bottom, the same order
  // that Laad, Bewaar and Labels use.
  static const char* const namen[4] = {"MargeLinks", "MargeBoven", "MargeRechts", "MargeOnder"};
  for (std::size_t i = 0; i < 4; ++i) {
    Marge[i] = new QSpinBox(margeGroep_);
    Marge[i]->setObjectName(namen[i]);
    // Each margin is in per mille of the page, from 0 to MaxMarge. QSpinBox clamps a loaded value
    // outside that range, so 600 shows and is saved back as 499.
    Marge[i]->setRange(0, MaxMarge);
    labels_[i] = new QLabel(margeGroep_);
    labels_[i]->setBuddy(Marge[i]);
    m->addRow(labels_[i], Marge[i]);
  }
  auto* l = new QGridLayout(this);
  l->addWidget(margeGroep_, 0, 0, 2, 1);
  l->addWidget(Kleur, 0, 1);
  l->addWidget(Richting, 1, 1);
  l->setRowStretch(2, 1);
}

void TGrafAfdrukPagina::Laad(const TInstellingen& s) {
  Marge[0]->setValue(s.MargeProMilleLinks);
  Marge[1]->setValue(s.MargeProMilleBoven);
  Marge[2]->setValue(s.MargeProMilleRechts);
  Marge[3]->setValue(s.MargeProMilleOnder);
  // Monochrome printing is the second choice, colour the first; landscape below is also the second
  // choice of its group.
  Kleur->ZetKeuze(s.MonokroomPrint ? 1 : 0);
  Richting->ZetKeuze(s.AfdrukLandscape ? 1 : 0);
}

void TGrafAfdrukPagina::Bewaar(TInstellingen& s) const {
  s.MargeProMilleLinks = Marge[0]->value();
  s.MargeProMilleBoven = Marge[1]->value();
  s.MargeProMilleRechts = Marge[2]->value();
  s.MargeProMilleOnder = Marge[3]->value();
  // With no choice made, colour printing and portrait are stored.
  s.MonokroomPrint = Kleur->Keuze() == 1;
  s.AfdrukLandscape = Richting->Keuze() == 1;
}

void TGrafAfdrukPagina::Labels() {
  margeGroep_->setTitle(VkTekst(TaalSleutel("MargesProMille")));
  const QStringList zijden = VkTeksten({TaalSleutel("MargeLinks"), TaalSleutel("MargeBoven"),
                                      TaalSleutel("MargeRechts"), TaalSleutel("MargeOnder")});
  // Labels get the side names in the same left, top, right, bottom order as the spin boxes.
  for (std::size_t i = 0; i < 4; ++i) labels_[i]->setText(zijden[static_cast<int>(i)]);
  Kleur->ZetTeksten(VkTekst(TaalSleutel("AfdrukKleuren")), VkTeksten({TaalSleutel("Kleur"),
                                                       TaalSleutel("ZwartWit")}));
  Richting->ZetTeksten(VkTekst(TaalSleutel("AfdrukRichting")), VkTeksten({TaalSleutel("AfdrukStaand"),
                                                           TaalSleutel("AfdrukLiggend")}));
}

// --- TekstAfdruk ---

TTekstAfdrukPagina::TTekstAfdrukPagina(QWidget* parent)
    : TVoorkeurPagina("TekstAfdruk", TaalSleutel("VKTekstuitvoer"), Help, parent),
      UitvoerRapport(new TKeuzeGroep("UitvoerRapportGroep", 2, this)),
      ToonPlaInTraLijst(new QCheckBox(this)) {
  ToonPlaInTraLijst->setObjectName("ToonPlaInTraLijstBox");
  auto* l = new QVBoxLayout(this);
  l->addWidget(UitvoerRapport);
  l->addWidget(ToonPlaInTraLijst);
  l->addStretch(1);
}

void TTekstAfdrukPagina::Laad(const TInstellingen& s) {
  // A set WordpadUitvoer is the first choice. Any other choice, or none, stores false in Bewaar.
  UitvoerRapport->ZetKeuze(s.WordpadUitvoer ? 0 : 1);
  ToonPlaInTraLijst->setChecked(s.ToonTransitnaamInLijst);
}

void TTekstAfdrukPagina::Bewaar(TInstellingen& s) const {
  s.WordpadUitvoer = UitvoerRapport->Keuze() == 0;
  s.ToonTransitnaamInLijst = ToonPlaInTraLijst->isChecked();
}

void TTekstAfdrukPagina::Labels() {
  UitvoerRapport->ZetTeksten(VkTekst(TaalSleutel("UitvoerRapport")),
                             VkTeksten({TaalSleutel("UitvoerWordpad"),
                                      TaalSleutel("UitvoerDefaultRTF")}));
  ToonPlaInTraLijst->setText(VkTekst(TaalSleutel("ToonPlaInTraLijst")));
}

}  // namespace orvan
