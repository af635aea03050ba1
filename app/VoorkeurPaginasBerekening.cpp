// The calculation pages of the preferences: house system and the other calculation choices, the
// kinds of sensitive points, the orbs and the weights.

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "astro/AstroTermen.h"
#include "shell/GetalTekst.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "app/VoorkeurPaginas.h"

namespace orvan {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Choice index 0, 1 and 2 of the primary direction group stand for the stored letters L, R and D.
// Laad looks the letter up here and Bewaar indexes it, so this order must match the texts set in
// Labels.
const char PrimDirLetters[] = {'L', 'R', 'D'};

}  // namespace

// --- Berekeningen ---

TBerekeningenPagina::TBerekeningenPagina(QWidget* parent)
    : TVoorkeurPagina("Berekeningen", TaalSleutel("VKBerekeningen"), Help, parent),
      HuisSys(new TKeuzeGroep("HuisSysGroep", 7, this, 2)),
      Knoop(new TKeuzeGroep("KnoopGroep", 2, this)),
      Komposiet(new TKeuzeGroep("KomposietGroep", 2, this)),
      PrimDir(new TKeuzeGroep("PrimDirGroep", 3, this)) {
  auto* l = new QVBoxLayout(this);
  for (QWidget* w : {static_cast<QWidget*>(HuisSys), static_cast<QWidget*>(Knoop),
                     static_cast<QWidget*>(Komposiet), static_cast<QWidget*>(PrimDir)})
    l->addWidget(w);
  l->addStretch(1);
}

// Turns the stored settings into the index of each choice group. These index meanings are the same
// ones Bewaar writes back and Labels names.
void TBerekeningenPagina::Laad(const TInstellingen& s) {
  HuisSys->ZetKeuze(s.HuisSys);
  Knoop->ZetKeuze(s.GebruikWareKnoop ? 1 : 0);
  // A start house of 1 shows the first choice (Ascendant first). Any other stored number shows the
  // second, so a stored 7 is saved back as 10.
  Komposiet->ZetKeuze(s.KompStarthuis == 1 ? 0 : 1);
  // When the stored letter is none of the three, ZetKeuze is not called and the group keeps what
  // it showed before.
  for (int i = 0; i < 3; ++i)
    if (s.PrimDirSysteem == PrimDirLetters[i]) PrimDir->ZetKeuze(i);
}

void TBerekeningenPagina::Bewaar(TInstellingen& s) const {
  // A negative Keuze() leaves the stored house system untouched. Otherwise the index 0 to 6 is
  // stored as it stands.
  if (HuisSys->Keuze() >= 0) s.HuisSys = static_cast<std::uint8_t>(HuisSys->Keuze());
  // With no choice made this stores false, the mean node.
  s.GebruikWareKnoop = Knoop->Keuze() == 1;
  // Choice 0 is stored as start house 1. Choice 1 and no choice at all are both stored as 10.
  s.KompStarthuis = Komposiet->Keuze() == 0 ? 1 : 10;
  // The guard keeps the old letter when nothing is chosen; index 1, for example, stores R.
  if (PrimDir->Keuze() >= 0) s.PrimDirSysteem = PrimDirLetters[PrimDir->Keuze()];
}

// Sets the group captions and option texts in the current language. The option order is what gives
// each index its meaning in Laad and Bewaar.
void TBerekeningenPagina::Labels() {
  QStringList huizen;
  // House system names are asked for by the same index 0 to 6 that is stored in HuisSys.
  for (int i = 0; i < 7; ++i) huizen << Q(HuisSysteemNaam(i));
  HuisSys->ZetTeksten(VkTekst(TaalSleutel("VKHuizensys")), huizen);
  Knoop->ZetTeksten(VkTekst(TaalSleutel("VKKnoop")), VkTeksten({TaalSleutel("GemiddeldeKnoop"),
                                                 TaalSleutel("WareKnoop")}));
  Komposiet->ZetTeksten(
      VkTekst(TaalSleutel("VKKomposiet")),
      VkTeksten({TaalSleutel("volgensMeyerEerstAsc"), TaalSleutel("volgensMeyerEerstMC")}));
  PrimDir->ZetTeksten(VkTekst(TaalSleutel("VKPrimDirBerek")),
                      VkTeksten({TaalSleutel("PrimDirSysteemL"), TaalSleutel("PrimDirSysteemR"),
                               TaalSleutel("PrimDirSysteemD")}));
}

// --- GevPtn ---

TGevPtnPagina::TGevPtnPagina(QWidget* parent)
    : TVoorkeurPagina("GevPtn", TaalSleutel("VKGevPtnBerek"), Help, parent),
      Soorten(new TVinkGroep("GevPtnSoorten", 4, this)) {
  auto* l = new QVBoxLayout(this);
  l->addWidget(Soorten);
  l->addStretch(1);
}

// Check boxes 0 to 3 stand for major aspects, minor aspects, midpoints and house cusps, in the
// order Labels names them.
void TGevPtnPagina::Laad(const TInstellingen& s) {
  Soorten->ZetVink(0, s.gpMajeure);
  Soorten->ZetVink(1, s.gpMineure);
  Soorten->ZetVink(2, s.gpMidpunten);
  Soorten->ZetVink(3, s.gpKuspen);
}

void TGevPtnPagina::Bewaar(TInstellingen& s) const {
  s.gpMajeure = Soorten->Vink(0);
  s.gpMineure = Soorten->Vink(1);
  s.gpMidpunten = Soorten->Vink(2);
  s.gpKuspen = Soorten->Vink(3);
}

void TGevPtnPagina::Labels() {
  Soorten->ZetTeksten(VkTekst(TaalSleutel("VKGevPtnBerek")),
                      VkTeksten({TaalSleutel("MajAsp"), TaalSleutel("MinAsp"),
                               TaalSleutel("Midpunten"), TaalSleutel("Huiskuspen")}));
}

// --- Orbs ---

TOrbsPagina::TOrbsPagina(QWidget* parent)
    : TVoorkeurPagina("Orbs", TaalSleutel("VKOrbsTraMidp"), Help, parent),
      TraOrb(new QLineEdit(this)),
      MidOrb(new QLineEdit(this)),
      BrFac(new QLineEdit(this)),
      traLabel_(new QLabel(this)),
      midLabel_(new QLabel(this)),
      brFacLabel_(new QLabel(this)) {
  TraOrb->setObjectName("TraOrbEdit");
  MidOrb->setObjectName("MidOrbEdit");
  BrFac->setObjectName("BrFacEdit");
  // Each caption label sits beside its field, and setBuddy lets the label's shortcut move the
  // focus to that field.
  auto* l = new QFormLayout(this);
  l->addRow(traLabel_, TraOrb);
  l->addRow(midLabel_, MidOrb);
  l->addRow(brFacLabel_, BrFac);
  traLabel_->setBuddy(TraOrb);
  midLabel_->setBuddy(MidOrb);
  brFacLabel_->setBuddy(BrFac);
}

void TOrbsPagina::Laad(const TInstellingen& s) {
  TraOrb->setText(VeldGetalTekst(s.TraOrb));
  MidOrb->setText(VeldGetalTekst(s.MidOrb));
  BrFac->setText(VeldGetalTekst(static_cast<double>(s.BrFac)));
}

// Checks the fields in order: transit orb, midpoint orb, breadth factor. It stops at the first bad
// one, which gets the focus with its text selected; an error message is shown and false is
// returned, so later fields are not checked.
bool TOrbsPagina::Controleer() {
  for (QLineEdit* veld : {TraOrb, MidOrb}) {
    double x = 0;
    if (!LeesVeldGetal(veld->text(), x) || !OrbToegestaan(x)) {
      veld->setFocus();
      veld->selectAll();
      Meldingen().Melding(Vertaal("Fout"), Vertaal("OrbMoet"), "");
      return false;
    }
  }
  double x = 0;
  // The breadth factor must lie strictly between 0 and 100: 0 and 100 are refused, 0.5 and 99.9
  // pass. A NaN also fails, because both comparisons are false.
  if (!LeesVeldGetal(BrFac->text(), x) || !(x > 0 && x < 100)) {
    BrFac->setFocus();
    BrFac->selectAll();
    Meldingen().Melding(Vertaal("Fout"), Vertaal("BrFacMoet"), "");
    return false;
  }
  return true;
}

// A field that does not read as a number keeps the stored value. Ranges are not checked here, only
// in Controleer.
void TOrbsPagina::Bewaar(TInstellingen& s) const {
  double x = 0;
  if (LeesVeldGetal(TraOrb->text(), x)) s.TraOrb = x;
  if (LeesVeldGetal(MidOrb->text(), x)) s.MidOrb = x;
  if (LeesVeldGetal(BrFac->text(), x)) s.BrFac = static_cast<float>(x);
}

void TOrbsPagina::Labels() {
  traLabel_->setText(VkTekst(TaalSleutel("OrbVoorTra")));
  midLabel_->setText(VkTekst(TaalSleutel("OrbVoorMidp")));
  brFacLabel_->setText(VkTekst(TaalSleutel("VKBreedteFak")));
}

// --- Gewichten ---

TGewichtenPagina::TGewichtenPagina(QWidget* parent)
    : TVoorkeurPagina("Gewichten", TaalSleutel("VKGewichten"), Help, parent),
      Grid(new QTableWidget(TInstellingen::AantalGewichten, 1, this)),
      Totaal(new QLabel(this)) {
  Grid->setObjectName("GewichtenGrid");
  Totaal->setObjectName("TotaalLabel");
  Grid->horizontalHeader()->setStretchLastSection(true);
  Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
  // Every cell gets an item here; Tel, Laad and Bewaar call item(r, 0) without a null check.
  for (int r = 0; r < TInstellingen::AantalGewichten; ++r)
    Grid->setItem(r, 0, new QTableWidgetItem);
  auto* l = new QVBoxLayout(this);
  l->addWidget(Grid, 1);
  l->addWidget(Totaal);
  // Any edit of a cell recounts the total at once.
  connect(Grid, &QTableWidget::cellChanged, this, [this] { Tel(); });
}

// Adds up the cells that read as whole numbers from 0 to MaxGewicht, empties every other non-empty
// cell and shows the sum under the table. For example, 3, 5 and an empty cell give 8, while a cell
// holding -2 or text is emptied and adds nothing.
int TGewichtenPagina::Tel() {
  // Emptying a cell would emit cellChanged and call Tel again from inside itself. The blocker
  // keeps the grid silent until Tel returns.
  const QSignalBlocker stil(Grid);
  int som = 0;
  for (int r = 0; r < TInstellingen::AantalGewichten; ++r) {
    QTableWidgetItem* cel = Grid->item(r, 0);
    std::int64_t g = 0;
    if (LeesGeheelGetal(cel->text().trimmed().toStdString(), g) && g >= 0 && g <= MaxGewicht) {
      som += static_cast<int>(g);
    } else if (!cel->text().isEmpty()) {
      cel->setText(QString());
    }
  }
  Totaal->setText(VkTekst(TaalSleutel("Totaal")) + QStringLiteral(": ") + QString::number(som));
  return som;
}

// Row r shows Gewicht[r + 1], so entry 0 of the weights is neither shown nor changed.
void TGewichtenPagina::Laad(const TInstellingen& s) {
  {
    // Signals stay off while the cells are filled, so the total is counted once at the end instead
    // of once per cell.
    const QSignalBlocker stil(Grid);
    for (int r = 0; r < TInstellingen::AantalGewichten; ++r)
      Grid->item(r, 0)->setText(QString::number(s.Gewicht[static_cast<std::size_t>(r + 1)]));
  }
  // This count also empties any loaded weight that lies outside 0 to MaxGewicht.
  Tel();
}

// Writes each row back to Gewicht[r + 1]. A cell that is empty, not a whole number or out of range
// is stored as 0.
void TGewichtenPagina::Bewaar(TInstellingen& s) const {
  for (int r = 0; r < TInstellingen::AantalGewichten; ++r) {
    std::int64_t g = 0;
    const bool ok = LeesGeheelGetal(Grid->item(r, 0)->text().trimmed().toStdString(), g) &&
                    g >= 0 && g <= MaxGewicht;
    s.Gewicht[static_cast<std::size_t>(r + 1)] = ok ? static_cast<std::int32_t>(g) : 0;
  }
}

// Row headers are the planet names followed by the names of cusp 1 and cusp 10. Tel is called
// again so the total label uses the new language.
void TGewichtenPagina::Labels() {
  QStringList rijen;
  for (int i = 1; i <= TInstellingen::AantalPla; ++i) rijen << Q(PlaneetNaam(i));
  rijen << Q(KuspNaam(1)) << Q(KuspNaam(10));
  Grid->setVerticalHeaderLabels(rijen);
  Grid->setHorizontalHeaderLabels({VkTekst(TaalSleutel("Gewicht"))});
  Tel();
}

}  // namespace orvan
