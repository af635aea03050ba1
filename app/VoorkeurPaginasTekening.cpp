// The drawing pages of the preferences: colours, what the wheel shows, the glyph bitmaps and the
// background of the chart screens.

#include <QCheckBox>
#include <QComboBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "astro/AstroTermen.h"
#include "graphics/KleurPaletten.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "app/VoorkeurPaginas.h"

namespace orvan {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Builds a QColor from the red, green and blue parts of a TKleur; the alpha is left at its opaque
// default.
QColor NaarQColor(TKleur k) { return QColor(KleurRood(k), KleurGroen(k), KleurBlauw(k)); }

// A pixmap of b by h pixels filled with one colour, used for the list icons and the colour swatch.
QPixmap Vlak(TKleur k, int b, int h) {
  QPixmap p(b, h);
  p.fill(NaarQColor(k));
  return p;
}

// The fifteen counted objects: the bodies, the Ascendant (14) and the MC (23).
int GeteldObject(int i) { return i < 13 ? i + 1 : (i == 13 ? 14 : 23); }

}  // namespace

// Returns a reference to one static chooser; by default it shows the Qt colour dialog starting at
// the current colour. Callers go through this reference, so assigning another chooser to it
// changes what the Change button does.
TKleurKiezer& KleurKiezer() {
  static TKleurKiezer kiezer = [](QWidget* ouder, TKleur& kleur) {
    const QColor c = QColorDialog::getColor(NaarQColor(kleur), ouder);
    // QColorDialog returns an invalid colour when the dialog is cancelled. The colour is then left
    // as it was, and false tells the caller nothing changed.
    if (!c.isValid()) return false;
    kleur = Rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                static_cast<std::uint8_t>(c.blue()));
    return true;
  };
  return kiezer;
}

TBitmapKiezer& BitmapKiezer() {
  static TBitmapKiezer kiezer = [](QWidget* ouder, std::string& pad) {
    const QString gekozen = QFileDialog::getOpenFileName(
        ouder, QString(), Q(pad), QStringLiteral("bitmap (*.bmp)"));
    // An empty name means the dialog was cancelled, so the path stays as it was.
    if (gekozen.isEmpty()) return false;
    pad = gekozen.toStdString();
    return true;
  };
  return kiezer;
}

// --- Kleur ---

TKleurPagina::TKleurPagina(QWidget* parent)
    : TVoorkeurPagina("Kleur", TaalSleutel("VKKleurenPlaEnz"), Help, parent),
      Lijst(new QListWidget(this)),
      Staal(new QLabel(this)),
      Verander(new QPushButton(this)),
      Palet(new QComboBox(this)) {
  Lijst->setObjectName("KleurLijst");
  Palet->setObjectName("KleurPalet");
  // One combo entry per palette plus one more, at index AantalPaletten, which ToonPalet shows when
  // the colours match no palette.
  for (int i = 0; i <= AantalPaletten; ++i) Palet->addItem(QString());
  Staal->setObjectName("KleurStaal");
  Verander->setObjectName("KleurVeranderBtn");
  // The swatch is 64 by 40 with a box frame; ToonStaal fills it 2 pixels smaller, at 62 by 38.
  Staal->setFixedSize(64, 40);
  Staal->setFrameShape(QFrame::Box);
  // Rows 0 to AantalAlgemeen - 1 are the general colours, and the rows after them hold one per
  // planet. KleurVan maps a row to its colour.
  for (int i = 0; i < AantalAlgemeen + TInstellingen::AantalPla; ++i) Lijst->addItem(QString());
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Staal);
  rechts->addWidget(Verander);
  rechts->addStretch(1);
  auto* lijstEnStaal = new QHBoxLayout;
  lijstEnStaal->addWidget(Lijst, 1);
  lijstEnStaal->addLayout(rechts);
  auto* l = new QVBoxLayout(this);
  l->addWidget(Palet);
  l->addLayout(lijstEnStaal, 1);
  connect(Lijst, &QListWidget::currentRowChanged, this, [this] { ToonStaal(); });
  // Only a choice made by the user reaches this. Choosing the last entry, the one standing for no
  // palette, changes no colours.
  connect(Palet, &QComboBox::activated, this, [this](int i) {
    if (i < AantalPaletten) KiesPalet(i);
  });
  connect(Lijst, &QListWidget::itemDoubleClicked, this, [this] { VeranderKlik(); });
  connect(Verander, &QPushButton::clicked, this, [this] { VeranderKlik(); });
}

// Maps a list row to the colour it edits in the working copy kleuren_. Rows 0 to 3 are the general
// colours and rows 4 to 7 are Element[1] to Element[4]; from row AantalAlgemeen on come the
// planets, starting at Pla[1]. For example, row 5 gives Element[2].
TKleur& TKleurPagina::KleurVan(int rij) {
  switch (rij) {
    case 0: return kleuren_.Planeten;
    case 1: return kleuren_.Cirkel;
    case 2: return kleuren_.BuitenCirkel;
    case 3: return kleuren_.Huizen;
    case 4: case 5: case 6: case 7: return kleuren_.Element[static_cast<std::size_t>(rij - 3)];
    default: return kleuren_.Pla[static_cast<std::size_t>(rij - AantalAlgemeen + 1)];
  }
}

// Reads a colour through the same row mapping as KleurVan, so the two cannot disagree.
TKleur TKleurPagina::Kleur(int rij) const { return const_cast<TKleurPagina*>(this)->KleurVan(rij); }

void TKleurPagina::ToonStaal() {
  // Every row's icon is redrawn, not just the current one, because a palette choice changes all
  // colours at once.
  for (int r = 0; r < Lijst->count(); ++r) Lijst->item(r)->setIcon(Vlak(Kleur(r), 16, 16));
  const int r = Lijst->currentRow();
  Verander->setEnabled(r >= 0);
  // With no row selected, the button is disabled and the swatch emptied.
  if (r >= 0) Staal->setPixmap(Vlak(Kleur(r), Staal->width() - 2, Staal->height() - 2));
  else Staal->clear();
}

// The chooser works on a copy. Only when it reports a new colour is the copy written into
// kleuren_; the swatch, icons and palette combo are then refreshed, and the combo may move to the
// entry for no palette.
void TKleurPagina::VeranderKlik() {
  const int r = Lijst->currentRow();
  if (r < 0) return;
  TKleur k = Kleur(r);
  if (KleurKiezer()(this, k)) {
    KleurVan(r) = k;
    ToonStaal();
    ToonPalet();
  }
}

// Replaces the whole working copy with the colours of the palette. An index outside 0 to
// AantalPaletten - 1 is ignored.
void TKleurPagina::KiesPalet(int palet) {
  if (palet < 0 || palet >= AantalPaletten) return;
  kleuren_ = PaletKleuren(static_cast<TPalet>(palet));
  ToonStaal();
  ToonPalet();
}

void TKleurPagina::ToonPalet() {
  // A negative result from HerkenPalet means no palette matches, and the extra last entry is
  // shown.
  const int palet = HerkenPalet(kleuren_);
  Palet->setCurrentIndex(palet < 0 ? AantalPaletten : palet);
}

// Edits happen on the copy kleuren_ until Bewaar. The first row is selected on the first load so
// the swatch and the Change button have something to work on.
void TKleurPagina::Laad(const TInstellingen& s) {
  kleuren_ = s.Kleuren;
  if (Lijst->currentRow() < 0) Lijst->setCurrentRow(0);
  ToonStaal();
  ToonPalet();
}

// Copies the edited colours into the settings. Only planet entries 1 to AantalPla come from the
// list; the entries after them, up to AantalObjekten, are set below.
void TKleurPagina::Bewaar(TInstellingen& s) const {
  s.Kleuren.Planeten = kleuren_.Planeten;
  s.Kleuren.Cirkel = kleuren_.Cirkel;
  s.Kleuren.BuitenCirkel = kleuren_.BuitenCirkel;
  s.Kleuren.Huizen = kleuren_.Huizen;
  s.Kleuren.Element = kleuren_.Element;
  for (int i = 1; i <= TInstellingen::AantalPla; ++i)
    s.Kleuren.Pla[static_cast<std::size_t>(i)] = kleuren_.Pla[static_cast<std::size_t>(i)];
  // The cusps always take the house colour.
  for (int i = TInstellingen::AantalPla + 1; i <= TInstellingen::AantalObjekten; ++i)
    s.Kleuren.Pla[static_cast<std::size_t>(i)] = s.Kleuren.Huizen;
}

void TKleurPagina::Labels() {
  const QStringList algemeen =
      VkTeksten({TaalSleutel("Planeten"), TaalSleutel("Cirkel"), TaalSleutel("Buitencirkel"),
               TaalSleutel("Huizen"), TaalSleutel("Vuur"), TaalSleutel("Aarde"),
               TaalSleutel("Lucht"), TaalSleutel("Water")});
  // The order of these texts must match rows 0 to 7 of KleurVan.
  for (int i = 0; i < AantalAlgemeen; ++i) Lijst->item(i)->setText(algemeen[i]);
  // Planet i is on row AantalAlgemeen + i - 1, so planet 1 is the first row after the general
  // colours.
  for (int i = 1; i <= TInstellingen::AantalPla; ++i)
    Lijst->item(AantalAlgemeen + i - 1)->setText(Q(PlaneetNaam(i)));
  Verander->setText(VkTekst(TaalSleutel("Verander")));
  const QStringList paletten = VkTeksten(
      {TaalSleutel("PaletKontrast"), TaalSleutel("PaletKlassiek"), TaalSleutel("PaletEigen")});
  // Texts go to the combo entries by position, the palettes first.
  for (int i = 0; i < Palet->count(); ++i) Palet->setItemText(i, paletten[i]);
}

// --- Tekening ---

TTekeningPagina::TTekeningPagina(QWidget* parent)
    : TVoorkeurPagina("Tekening", TaalSleutel("VKTekening"), Help, parent),
      Rotatie(new TKeuzeGroep("RotatieGroep", 3, this)),
      HuisNummering(new QCheckBox(this)),
      Streepjes(new TKeuzeGroep("StreepjesGroep", 3, this)),
      PlaOpTek(new TVinkGroep("PlaOpTekGroep", TInstellingen::AantalPla, this, 2)),
      AspOpTek(new TVinkGroep("AspOpTekGroep", TInstellingen::AantalGewichten, this, 2)),
      Symbolen(new TKeuzeGroep("SymbolenGroep", 2, this)) {
  HuisNummering->setObjectName("HuisNrsOpTekBox");
  // The left column stacks rotation, dash choice, house numbering and symbol set. On the right,
  // the planet check boxes span rows 0 and 1 and the aspect boxes rows 2 to 4; row 4 takes the
  // spare height.
  auto* l = new QGridLayout(this);
  l->addWidget(Rotatie, 0, 0);
  l->addWidget(Streepjes, 1, 0);
  l->addWidget(HuisNummering, 2, 0);
  l->addWidget(Symbolen, 3, 0);
  l->addWidget(PlaOpTek, 0, 1, 2, 1);
  l->addWidget(AspOpTek, 2, 1, 3, 1);
  l->setRowStretch(4, 1);
}

void TTekeningPagina::Laad(const TInstellingen& s) {
  Rotatie->ZetKeuze(s.CirkelRotatie);
  HuisNummering->setChecked(s.HuisNummering);
  Streepjes->ZetKeuze(s.GevPtStreepjes);
  // Check box i shows PlaOpTek[i + 1], so entry 0 is not shown.
  for (int i = 0; i < TInstellingen::AantalPla; ++i)
    PlaOpTek->ZetVink(i, s.PlaOpTek[static_cast<std::size_t>(i + 1)]);
  // Check box i is linked to PlaAspOpTek[GeteldObject(i)]: boxes 0 to 12 to entries 1 to 13, box
  // 13 to entry 14 and box 14 to entry 23. Entries 15 to 22 are left alone by this page.
  for (int i = 0; i < TInstellingen::AantalGewichten; ++i)
    AspOpTek->ZetVink(i, s.PlaAspOpTek[static_cast<std::size_t>(GeteldObject(i))]);
  // Only the exact name "us.sym" selects the second choice. Any other name shows the first and is
  // saved back as "b.sym".
  Symbolen->ZetKeuze(s.SymBestandsnaam == "us.sym" ? 1 : 0);
}

void TTekeningPagina::Bewaar(TInstellingen& s) const {
  // A negative Keuze() (nothing chosen) leaves the rotation and dash settings as they were.
  if (Rotatie->Keuze() >= 0) s.CirkelRotatie = static_cast<std::uint8_t>(Rotatie->Keuze());
  s.HuisNummering = HuisNummering->isChecked();
  if (Streepjes->Keuze() >= 0) s.GevPtStreepjes = static_cast<std::uint8_t>(Streepjes->Keuze());
  for (int i = 0; i < TInstellingen::AantalPla; ++i)
    s.PlaOpTek[static_cast<std::size_t>(i + 1)] = PlaOpTek->Vink(i);
  for (int i = 0; i < TInstellingen::AantalGewichten; ++i)
    s.PlaAspOpTek[static_cast<std::size_t>(GeteldObject(i))] = AspOpTek->Vink(i);
  // The Pluto glyph follows the symbol set chosen here.
  s.SymBestandsnaam = Symbolen->Keuze() == 1 ? "us.sym" : "b.sym";
}

void TTekeningPagina::Labels() {
  Rotatie->ZetTeksten(VkTekst(TaalSleutel("CirkelRotatie")),
                      VkTeksten({TaalSleutel("crAscLinks"), TaalSleutel("crRamRechts"),
                               TaalSleutel("crRamLinks")}));
  HuisNummering->setText(VkTekst(TaalSleutel("HuisNrsOpTek")));
  Streepjes->ZetTeksten(VkTekst(TaalSleutel("VKGevPtnTek")),
                        VkTeksten({TaalSleutel("gpGeen"), TaalSleutel("gpAlleenMaj"),
                                 TaalSleutel("gpAlleAsp")}));
  // The aspect group repeats the planet names and adds the names of cusp 1 and cusp 10 for its
  // last two boxes.
  QStringList pla, geteld;
  for (int i = 1; i <= TInstellingen::AantalPla; ++i) pla << Q(PlaneetNaam(i));
  geteld = pla;
  geteld << Q(KuspNaam(1)) << Q(KuspNaam(10));
  PlaOpTek->ZetTeksten(VkTekst(TaalSleutel("PlaOpTek")) + QStringLiteral("..."), pla);
  AspOpTek->ZetTeksten(VkTekst(TaalSleutel("AspTekenenOp")) + QStringLiteral("..."), geteld);
  Symbolen->ZetTeksten(VkTekst(TaalSleutel("Symbolen")), VkTeksten({TaalSleutel("PlutoB"),
                                                     TaalSleutel("PlutoPL")}));
}

// --- Symbolen ---

TSymbolenPagina::TSymbolenPagina(QWidget* parent)
    : TVoorkeurPagina("Symbolen", TaalSleutel("VKSymbolenTekPla"), Help, parent),
      Lijst(new QListWidget(this)),
      Voorbeeld(new QLabel(this)),
      PadLabel(new QLabel(this)),
      Verander(new QPushButton(this)) {
  Lijst->setObjectName("SymbolenLijst");
  Voorbeeld->setObjectName("SymboolVoorbeeld");
  PadLabel->setObjectName("SymboolPad");
  Verander->setObjectName("SymboolVeranderBtn");
  // The preview box is 72 by 72, and the image is scaled to fit 64 by 64 inside it.
  Voorbeeld->setFixedSize(72, 72);
  Voorbeeld->setFrameShape(QFrame::Box);
  Voorbeeld->setAlignment(Qt::AlignCenter);
  PadLabel->setWordWrap(true);
  // Sign rows come first, then one row per planet; PadVan maps a row to its path.
  for (int i = 0; i < TInstellingen::AantalTekens + TInstellingen::AantalPla; ++i)
    Lijst->addItem(QString());
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(Voorbeeld);
  rechts->addWidget(Verander);
  rechts->addWidget(PadLabel);
  rechts->addStretch(1);
  auto* l = new QHBoxLayout(this);
  l->addWidget(Lijst, 1);
  l->addLayout(rechts, 1);
  connect(Lijst, &QListWidget::currentRowChanged, this, [this] { ToonVoorbeeld(); });
  connect(Lijst, &QListWidget::itemDoubleClicked, this, [this] { VeranderKlik(); });
  connect(Verander, &QPushButton::clicked, this, [this] { VeranderKlik(); });
}

// Returns the path a row edits in the working copies. Row r below AantalTekens is teken_[r + 1]
// and any later row is pla_[r - AantalTekens + 1], so row 0 is teken_[1] and row AantalTekens is
// pla_[1].
std::string& TSymbolenPagina::PadVan(int rij) {
  return rij < TInstellingen::AantalTekens ? teken_[static_cast<std::size_t>(rij + 1)]
                                           : pla_[static_cast<std::size_t>(
                                                 rij - TInstellingen::AantalTekens + 1)];
}

// Reads through the same mapping as PadVan.
const std::string& TSymbolenPagina::Pad(int rij) const {
  return const_cast<TSymbolenPagina*>(this)->PadVan(rij);
}

void TSymbolenPagina::ToonVoorbeeld() {
  const int r = Lijst->currentRow();
  Verander->setEnabled(r >= 0);
  if (r < 0) {
    Voorbeeld->clear();
    PadLabel->clear();
    return;
  }
  // An empty path gives a null image without reading any file. A file that cannot be read as an
  // image also ends null; the preview is then left empty while the path is still shown.
  const QImage beeld = Pad(r).empty() ? QImage() : QImage(Q(Pad(r)));
  if (beeld.isNull())
    Voorbeeld->clear();
  else
    Voorbeeld->setPixmap(QPixmap::fromImage(beeld.scaled(64, 64, Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation)));
  // The label shows only the file name; the full path is in its tooltip.
  PadLabel->setText(QFileInfo(Q(Pad(r))).fileName());
  PadLabel->setToolTip(Q(Pad(r)));
}

void TSymbolenPagina::VeranderKlik() {
  const int r = Lijst->currentRow();
  if (r < 0) return;
  // The chooser edits a copy, so a cancelled dialog or an empty name leaves the row's path
  // unchanged.
  std::string pad = Pad(r);
  if (BitmapKiezer()(this, pad) && !pad.empty()) {
    // A file named without its folder belongs to the program folder.
    PadVan(r) = pad[0] == '/' ? pad : ProgrammaMap() + pad;
    ToonVoorbeeld();
  }
}

// Works on copies of both path tables until Bewaar. The first row is selected on the first load.
void TSymbolenPagina::Laad(const TInstellingen& s) {
  pla_ = s.PlaSym;
  teken_ = s.TekenSym;
  if (Lijst->currentRow() < 0) Lijst->setCurrentRow(0);
  ToonVoorbeeld();
}

void TSymbolenPagina::Bewaar(TInstellingen& s) const {
  s.PlaSym = pla_;
  s.TekenSym = teken_;
}

void TSymbolenPagina::Labels() {
  for (int i = 0; i < TInstellingen::AantalTekens; ++i) {
    QString naam = Q(TekenNaam(i));   // the reports write the signs in small letters
    // The check keeps an empty name from being indexed.
    if (!naam.isEmpty()) naam[0] = naam[0].toUpper();
    Lijst->item(i)->setText(naam);
  }
  // Planet i is on row AantalTekens + i - 1.
  for (int i = 1; i <= TInstellingen::AantalPla; ++i)
    Lijst->item(TInstellingen::AantalTekens + i - 1)->setText(Q(PlaneetNaam(i)));
  Verander->setText(VkTekst(TaalSleutel("Verander")));
}

// --- GrafAchtergrond ---

TGrafAchtergrondPagina::TGrafAchtergrondPagina(QWidget* parent)
    : TVoorkeurPagina("GrafAchtergrond", TaalSleutel("VKAchtergrondGrafSch"), Help, parent),
      GrafSchermen(new TKeuzeGroep("GrafSchermenGroep", 2, this)) {
  auto* l = new QVBoxLayout(this);
  l->addWidget(GrafSchermen);
  l->addStretch(1);
}

void TGrafAchtergrondPagina::Laad(const TInstellingen& s) {
  // A black background (InvZwartWit set) is the first choice, white the second.
  GrafSchermen->ZetKeuze(s.InvZwartWit ? 0 : 1);
}

void TGrafAchtergrondPagina::Bewaar(TInstellingen& s) const {
  // Any choice other than 0, including none, stores the white background.
  s.InvZwartWit = GrafSchermen->Keuze() == 0;
}

void TGrafAchtergrondPagina::Labels() {
  GrafSchermen->ZetTeksten(
      VkTekst(TaalSleutel("GrafSchermen")),
      VkTeksten({TaalSleutel("AchtergrondZwart"), TaalSleutel("AchtergrondWit")}));
}

}  // namespace orvan
