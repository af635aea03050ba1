/*
 * Keeps the aspect table rows in rijen_, with origineel_ holding a copy taken at load so Gewijzigd
 * can compare against the file. The grid mirrors rijen_ through VulGrid and VulRij, and huidig_
 * indexes the row shown in the fields below it by ToonHuidige. Typing or picking marks the row in
 * edit (inBewerking_), and Post copies the fields into the row; Post runs before another row is
 * chosen, a row is added or moved, and from Controleer. vullen_ and signal blockers keep grid
 * rebuilds from being taken as a row change, and Laad must run before any editing.
 */
#include "app/AspDefPagina.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "shell/Aspekten.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "app/VoorkeurPaginas.h"

namespace orvan {

namespace {

// Converts a std::string to a QString; used for row names, bitmap paths and the read error.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Line width captions by index: a row's TekenDikte of 0, 1 or 2 picks one in VulRij, and Labels
// hands the same keys in the same order to the choice group, so index and button stay aligned.
const char* const DikteSleutels[3] = {TaalSleutel("tdNiet"), TaalSleutel("tdDun"),
                                      TaalSleutel("tdDik")};

// Grid column indexes; AantalKol is the column count given to the QTableWidget.
enum { KolHoek, KolOrb, KolNaam, KolDikte, AantalKol };

// A solid pixmap of b by h pixels in the row's colour: 14x14 as the grid icon, the swatch size
// less 2 in the fields.
QPixmap Vlak(const TAspektRij& r, int b, int h) {
  QPixmap p(b, h);
  p.fill(QColor(r.Rood, r.Groen, r.Blauw));
  return p;
}

// The picture file of a row's bitmap name, as the program reads it.
std::string BitmapPad(const std::string& bitmap) {
  if (bitmap.empty()) return {};
  // A name starting with '/' is an absolute path, any other is joined to the program folder, and
  // ".bmp" is always added: "zon" gives ProgrammaMap() + "zon.bmp", "/x/zon" gives "/x/zon.bmp".
  return (bitmap[0] == '/' ? "" : ProgrammaMap()) + bitmap + ".bmp";
}

}  // namespace

// Creates every widget as a child of the page and names it, so that Labels and findChild can reach
// it, then lays out the page and connects the signals.
TAspDefPagina::TAspDefPagina(QWidget* parent)
    : TVoorkeurPagina("AspDef", TaalSleutel("VKAspektenDef"), Help, parent),
      Grid(new QTableWidget(0, AantalKol, this)),
      Hoek(new QLineEdit(this)),
      Orb(new QLineEdit(this)),
      Naam(new QLineEdit(this)),
      Dikte(new TKeuzeGroep("DikteGroep", 3, this)),
      Staal(new QLabel(this)),
      KleurBtn(new QPushButton(this)),
      Beeld(new QLabel(this)),
      BitmapNaam(new QLabel(this)),
      BitmapBtn(new QPushButton(this)),
      ToevoegBtn(new QPushButton(this)),
      VerwijderBtn(new QPushButton(this)),
      OmhoogBtn(new QPushButton(this)),
      OmlaagBtn(new QPushButton(this)),
      Status(new QLabel(this)) {
  Grid->setObjectName("AspektGrid");
  Hoek->setObjectName("HoekEdit");
  Orb->setObjectName("OrbEdit");
  Naam->setObjectName("NaamEdit");
  Staal->setObjectName("AspektStaal");
  KleurBtn->setObjectName("AspektKleurBtn");
  Beeld->setObjectName("AspektBeeld");
  BitmapNaam->setObjectName("AspektBitmapNaam");
  BitmapBtn->setObjectName("AspektBitmapBtn");
  ToevoegBtn->setObjectName("ToevoegBtn");
  VerwijderBtn->setObjectName("VerwijderBtn");
  OmhoogBtn->setObjectName("OmhoogBtn");
  OmlaagBtn->setObjectName("OmlaagBtn");
  Status->setObjectName("AspektStatus");
  Status->setWordWrap(true);
  Status->setStyleSheet(QStringLiteral("color: #a00000"));
  Naam->setMaxLength(static_cast<int>(AspektNaamLengte));
  // The grid is only a view with single-row selection; all editing goes through the fields below
  // it.
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->horizontalHeader()->setStretchLastSection(true);
  Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
  // The swatch is painted 2 pixels smaller in each direction than this size, so the colour sits
  // inside the box frame.
  Staal->setFixedSize(40, 22);
  Staal->setFrameShape(QFrame::Box);
  // The bitmap is scaled to fit 36x36 inside this 40x40 box, keeping its aspect ratio.
  Beeld->setFixedSize(40, 40);
  Beeld->setFrameShape(QFrame::Box);
  Beeld->setAlignment(Qt::AlignCenter);

  auto* velden = new QFormLayout;
  // These labels get object names so Labels can find them and give them translated text; setBuddy
  // ties each label to its field.
  auto* hoekLabel = new QLabel(this);
  auto* orbLabel = new QLabel(this);
  auto* naamLabel = new QLabel(this);
  hoekLabel->setObjectName("HoekLabel");
  orbLabel->setObjectName("OrbLabel");
  naamLabel->setObjectName("NaamLabel");
  hoekLabel->setBuddy(Hoek);
  orbLabel->setBuddy(Orb);
  naamLabel->setBuddy(Naam);
  velden->addRow(hoekLabel, Hoek);
  velden->addRow(orbLabel, Orb);
  velden->addRow(naamLabel, Naam);
  auto* kleur = new QHBoxLayout;
  kleur->addWidget(Staal);
  kleur->addWidget(KleurBtn);
  kleur->addStretch(1);
  velden->addRow(kleur);
  auto* beeld = new QHBoxLayout;
  beeld->addWidget(Beeld);
  beeld->addWidget(BitmapBtn);
  beeld->addWidget(BitmapNaam, 1);
  velden->addRow(beeld);

  auto* onder = new QHBoxLayout;
  onder->addLayout(velden, 2);
  onder->addWidget(Dikte, 1, Qt::AlignTop);
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(ToevoegBtn);
  knoppen->addWidget(VerwijderBtn);
  knoppen->addWidget(OmhoogBtn);
  knoppen->addWidget(OmlaagBtn);
  knoppen->addStretch(1);
  auto* l = new QVBoxLayout(this);
  l->addWidget(Status);
  l->addWidget(Grid, 1);
  l->addLayout(knoppen);
  l->addLayout(onder);
  // Stays hidden until ZetBewerkbaar finds a read error to show.
  Status->hide();

  // Only the new row index is passed on; GridRijGewisseld may refuse the change and put the
  // selection back.
  connect(Grid, &QTableWidget::currentCellChanged, this,
          [this](int rij) { GridRijGewisseld(rij); });
  // textEdited fires only on user typing, not on setText, so ToonHuidige filling the fields does
  // not mark the row in edit.
  for (QLineEdit* e : {Hoek, Orb, Naam})
    connect(e, &QLineEdit::textEdited, this, [this] { Bewerkt(); });
  for (int i = 0; i < 3; ++i)
    connect(Dikte->Knop(i), &QAbstractButton::clicked, this, [this] { Bewerkt(); });
  connect(KleurBtn, &QPushButton::clicked, this, [this] { KleurKlik(); });
  connect(BitmapBtn, &QPushButton::clicked, this, [this] { BitmapKlik(); });
  connect(ToevoegBtn, &QPushButton::clicked, this, [this] { Toevoegen(); });
  connect(VerwijderBtn, &QPushButton::clicked, this, [this] { Verwijder(); });
  connect(OmhoogBtn, &QPushButton::clicked, this, [this] { Verplaats(-1); });
  connect(OmlaagBtn, &QPushButton::clicked, this, [this] { Verplaats(1); });
}

// Ignores the settings record and reads the file each time. If reading fails, the page has no rows
// and keeps the error; if the file reads but MagAspektenSchrijven refuses, the page is read-only
// with that message.
void TAspDefPagina::Laad(const TInstellingen&) {
  const std::string pad = ProgrammaMap() + AspektenBestand;
  rijen_.clear();
  leesFout_.clear();
  std::string fout;
  const bool gelezen = LeesAspektRijen(pad, rijen_, fout);
  if (!gelezen) {
    // Drops whatever LeesAspektRijen left in rijen_ when it failed.
    rijen_.clear();
    leesFout_ = fout;
  }
  leesbaar_ = gelezen;
  // fout is reused: write permission is asked only after a successful read.
  alleenLezen_ = gelezen && !MagAspektenSchrijven(pad, fout);
  if (alleenLezen_) leesFout_ = fout;
  origineel_ = rijen_;
  inBewerking_ = false;
  // Reset before VulGrid so no row is selected; KiesRij(0) then makes the first row current, as
  // nothing is in edit.
  huidig_ = -1;
  ZetBewerkbaar(gelezen && !alleenLezen_);
  VulGrid();
  if (!rijen_.empty()) KiesRij(0);
  // Also covers an empty table, where KiesRij is not called and the fields must be cleared.
  ToonHuidige();
  Labels();
}

// Enables or disables every editing widget at once; ToonHuidige then narrows the buttons and
// fields by the current row.
void TAspDefPagina::ZetBewerkbaar(bool aan) {
  bewerkbaar_ = aan;
  for (QWidget* w : {static_cast<QWidget*>(Hoek), static_cast<QWidget*>(Orb),
                     static_cast<QWidget*>(Naam), static_cast<QWidget*>(Dikte),
                     static_cast<QWidget*>(KleurBtn), static_cast<QWidget*>(BitmapBtn),
                     static_cast<QWidget*>(ToevoegBtn), static_cast<QWidget*>(VerwijderBtn),
                     static_cast<QWidget*>(OmhoogBtn), static_cast<QWidget*>(OmlaagBtn)})
    w->setEnabled(aan);
  Status->setVisible(!leesFout_.empty());
}

// Creates the four cells of a grid row on the first call and reuses them after. A name shows only
// for HuidigeTaal 1 to 4, and a TekenDikte above 2 leaves the width cell empty.
void TAspDefPagina::VulRij(int rij) {
  const TAspektRij& r = rijen_[static_cast<std::size_t>(rij)];
  const auto cel = [&](int kol, const QString& tekst) {
    QTableWidgetItem* item = Grid->item(rij, kol);
    if (!item) Grid->setItem(rij, kol, item = new QTableWidgetItem);
    item->setText(tekst);
    return item;
  };
  cel(KolHoek, VeldGetalTekst(r.AspHoek));
  cel(KolOrb, VeldGetalTekst(r.Orb));
  std::string naam = HuidigeTaal >= 1 && HuidigeTaal <= 4 ? r.Naam[HuidigeTaal] : "";
  cel(KolNaam, Q(naam))->setIcon(Vlak(r, 14, 14));
  cel(KolDikte, r.TekenDikte <= 2 ? VkTekst(DikteSleutels[r.TekenDikte]) : QString());
}

// vullen_ and the blocker keep setRowCount and setCurrentCell from reaching GridRijGewisseld,
// which would post or switch rows in the middle of a rebuild.
void TAspDefPagina::VulGrid() {
  vullen_ = true;
  const QSignalBlocker stil(Grid);
  Grid->setRowCount(static_cast<int>(rijen_.size()));
  for (int r = 0; r < Grid->rowCount(); ++r) VulRij(r);
  Grid->resizeColumnsToContents();
  // Restores the selection on the current row; with huidig_ at -1 nothing is selected.
  if (huidig_ >= 0) Grid->setCurrentCell(huidig_, KolHoek);
  vullen_ = false;
}

// Out-of-range rows are ignored. The unblocked setCurrentCell normally runs GridRijGewisseld,
// which posts and switches, so the check below only acts when no signal came, as when that cell
// was already current. From Laad: huidig_ -1, KiesRij(0), the signal sets huidig_ to 0, and the
// check then skips.
void TAspDefPagina::KiesRij(int rij) {
  if (rij < 0 || rij >= static_cast<int>(rijen_.size())) return;
  Grid->setCurrentCell(rij, KolHoek);
  if (huidig_ != rij && !inBewerking_) {
    huidig_ = rij;
    ToonHuidige();
  }
}

// Ignored during a rebuild and when the row is the same one.
void TAspDefPagina::GridRijGewisseld(int rij) {
  if (vullen_ || rij == huidig_) return;
  if (!Post()) {
    // The row in edit stays current until it holds a valid angle and orb.
    const QSignalBlocker stil(Grid);
    Grid->setCurrentCell(huidig_, KolHoek);
    return;
  }
  huidig_ = rij;
  ToonHuidige();
}

// heeft holds only when huidig_ indexes a row. With 3 rows and huidig_ 0, Up is off and Down on.
// Without a row the fields are emptied and the width choice is left as it was. This overwrites the
// fields, so a caller that must keep typed text saves it first.
void TAspDefPagina::ToonHuidige() {
  const bool heeft = huidig_ >= 0 && huidig_ < static_cast<int>(rijen_.size());
  VerwijderBtn->setEnabled(bewerkbaar_ && heeft);
  OmhoogBtn->setEnabled(bewerkbaar_ && heeft && huidig_ > 0);
  OmlaagBtn->setEnabled(bewerkbaar_ && heeft && huidig_ + 1 < static_cast<int>(rijen_.size()));
  for (QWidget* w : {static_cast<QWidget*>(Hoek), static_cast<QWidget*>(Orb),
                     static_cast<QWidget*>(Naam), static_cast<QWidget*>(Dikte),
                     static_cast<QWidget*>(KleurBtn), static_cast<QWidget*>(BitmapBtn)})
    w->setEnabled(bewerkbaar_ && heeft);
  if (!heeft) {
    Hoek->clear();
    Orb->clear();
    Naam->clear();
    Staal->clear();
    Beeld->clear();
    BitmapNaam->clear();
    return;
  }
  const TAspektRij& r = rijen_[static_cast<std::size_t>(huidig_)];
  Hoek->setText(VeldGetalTekst(r.AspHoek));
  Orb->setText(VeldGetalTekst(r.Orb));
  Naam->setText(HuidigeTaal >= 1 && HuidigeTaal <= 4 ? Q(r.Naam[HuidigeTaal]) : QString());
  Dikte->ZetKeuze(r.TekenDikte);
  Staal->setPixmap(Vlak(r, Staal->width() - 2, Staal->height() - 2));
  // A file that cannot be loaded gives a null image and an empty box.
  const QImage beeld = r.Bitmap.empty() ? QImage() : QImage(Q(BitmapPad(r.Bitmap)));
  if (beeld.isNull())
    Beeld->clear();
  else
    Beeld->setPixmap(QPixmap::fromImage(
        beeld.scaled(36, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  BitmapNaam->setText(Q(r.Bitmap));
}

// With no current row, typing marks nothing.
void TAspDefPagina::Bewerkt() {
  if (huidig_ >= 0) inBewerking_ = true;
}

// Nothing to do when the row is not in edit or there is no row. A bad angle or orb keeps the row
// in edit. A name is trimmed and compared case-insensitively with the other rows, and an empty
// name never clashes. Only on success are the fields copied and the grid row redrawn.
bool TAspDefPagina::Post() {
  if (!inBewerking_ || huidig_ < 0) return true;
  double hoek = 0, orb = 0;
  if (!LeesVeldGetal(Hoek->text(), hoek) || !IsGeldigeHoek(hoek) ||
      !LeesVeldGetal(Orb->text(), orb) || !IsGeldigeOrb(orb)) {
    Meldingen().Melding(Vertaal("Fout"), Vertaal("HoekOfOrbFout"), HelpSleutel);
    Hoek->setFocus();
    Hoek->selectAll();
    return false;
  }
  const QString naam = Naam->text().trimmed();
  if (!naam.isEmpty() && RijMetNaam(naam) >= 0) {
    Meldingen().Melding(Vertaal("Fout"), VulIn(Vertaal("AspektNaamDubbel"), naam.toStdString()),
                        HelpSleutel);
    Naam->setFocus();
    Naam->selectAll();
    return false;
  }
  TAspektRij& r = rijen_[static_cast<std::size_t>(huidig_)];
  r.AspHoek = hoek;
  r.Orb = orb;
  // The name is kept only for languages 1 to 4, the same range VulRij and ToonHuidige read.
  if (HuidigeTaal >= 1 && HuidigeTaal <= 4) r.Naam[HuidigeTaal] = Naam->text().toStdString();
  // A negative Keuze leaves the row's line width as it was.
  if (Dikte->Keuze() >= 0) r.TekenDikte = static_cast<std::uint8_t>(Dikte->Keuze());
  inBewerking_ = false;
  VulRij(huidig_);
  return true;
}

// Skips the current row so it may keep its own name. "Conjunctie" in row 2 and "conjunctie " typed
// in row 5 return 2. Outside languages 1 to 4 there is no check.
int TAspDefPagina::RijMetNaam(const QString& naam) const {
  if (HuidigeTaal < 1 || HuidigeTaal > 4) return -1;
  for (int i = 0; i < static_cast<int>(rijen_.size()); ++i) {
    if (i == huidig_) continue;
    const QString ander = Q(rijen_[static_cast<std::size_t>(i)].Naam[HuidigeTaal]).trimmed();
    if (ander.compare(naam, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

// Returns Post's result, so the page refuses while the row in edit is invalid.
bool TAspDefPagina::Controleer() { return Post(); }

// Posts first so the previous row's edit is kept or the add is refused. The new default row
// becomes current before VulGrid so the grid selects it.
bool TAspDefPagina::Toevoegen() {
  if (!bewerkbaar_ || !Post()) return false;
  if (rijen_.size() >= static_cast<std::size_t>(MaxAspekten)) {
    Meldingen().Melding(Vertaal("Fout"),
                        VulIn(Vertaal("TeveelAspekten"), std::to_string(MaxAspekten)),
                        HelpSleutel);
    return false;
  }
  rijen_.emplace_back();
  huidig_ = static_cast<int>(rijen_.size()) - 1;
  VulGrid();
  ToonHuidige();
  // A new row is in edit with an empty angle until the user gives one.
  Hoek->clear();
  // Set after ToonHuidige, whose filling of the fields does not count as an edit, so the new row
  // must pass Post's angle check.
  inBewerking_ = true;
  Hoek->setFocus();
  return true;
}

// Does not post: the removed row's edit is dropped. With 3 rows, removing index 2 makes 1 current;
// removing the only row leaves huidig_ at -1 and the fields are cleared.
void TAspDefPagina::Verwijder() {
  if (!bewerkbaar_ || huidig_ < 0 || huidig_ >= static_cast<int>(rijen_.size())) return;
  rijen_.erase(rijen_.begin() + huidig_);
  inBewerking_ = false;
  if (huidig_ >= static_cast<int>(rijen_.size())) huidig_ = static_cast<int>(rijen_.size()) - 1;
  VulGrid();
  ToonHuidige();
}

// Post comes last in the condition, so nothing is posted for a move beyond either end. Row A with
// RijId 3 at index 2 moved up past B with RijId 2: index 1 holds A with RijId 2, and index 2 holds
// B with RijId 3.
bool TAspDefPagina::Verplaats(int stap) {
  const int doel = huidig_ + stap;
  if (!bewerkbaar_ || huidig_ < 0 || doel < 0 || doel >= static_cast<int>(rijen_.size()) ||
      !Post())
    return false;
  // The file keeps its rows in row-id order: the two places keep their row ids and exchange the
  // rest, so that the written table has the order shown.
  TAspektRij& a = rijen_[static_cast<std::size_t>(huidig_)];
  TAspektRij& b = rijen_[static_cast<std::size_t>(doel)];
  std::swap(a, b);
  std::swap(a.RijId, b.RijId);
  huidig_ = doel;
  VulGrid();
  ToonHuidige();
  return true;
}

// A cancelled colour chooser leaves the row untouched. The colour goes straight into the row, not
// through Post, and the grid icon changes at the next VulRij.
void TAspDefPagina::KleurKlik() {
  if (!bewerkbaar_ || huidig_ < 0) return;
  TAspektRij& r = rijen_[static_cast<std::size_t>(huidig_)];
  TKleur k = Rgb(r.Rood, r.Groen, r.Blauw);
  if (!KleurKiezer()(this, k)) return;
  r.Rood = KleurRood(k);
  r.Groen = KleurGroen(k);
  r.Blauw = KleurBlauw(k);
  inBewerking_ = true;
  Staal->setPixmap(Vlak(r, Staal->width() - 2, Staal->height() - 2));
}

// The chooser starts at the row's file or the program folder. The result goes straight into the
// row: with ProgrammaMap() "/prog/", "/prog/zon.bmp" gives "zon" and "/elders/zon.bmp" gives
// "/elders/zon".
void TAspDefPagina::BitmapKlik() {
  if (!bewerkbaar_ || huidig_ < 0) return;
  TAspektRij& r = rijen_[static_cast<std::size_t>(huidig_)];
  std::string pad = r.Bitmap.empty() ? ProgrammaMap() : BitmapPad(r.Bitmap);
  if (!BitmapKiezer()(this, pad) || pad.empty()) return;
  // The name without ".bmp"; a file in the program folder by its name alone, so that the table
  // moves with the folder, any other with its folder.
  const QFileInfo info(Q(pad));
  const QString map = info.absolutePath() + QStringLiteral("/");
  const std::string naam = info.completeBaseName().toStdString();
  r.Bitmap = map == Q(ProgrammaMap()) ? naam : (map.toStdString() + naam);
  inBewerking_ = true;
  // ToonHuidige reloads the fields from the row, which holds only posted values, so the typed
  // values are saved and put back.
  const QString bewaarHoek = Hoek->text(), bewaarOrb = Orb->text(), bewaarNaam = Naam->text();
  const int dikte = Dikte->Keuze();
  ToonHuidige();
  // What was typed in the row stays until it is posted.
  Hoek->setText(bewaarHoek);
  Orb->setText(bewaarOrb);
  Naam->setText(bewaarNaam);
  Dikte->ZetKeuze(dikte);
}

// Header labels follow the column order KolHoek to KolDikte. Rows are refilled because the name
// column depends on HuidigeTaal.
void TAspDefPagina::Labels() {
  Grid->setHorizontalHeaderLabels({VkTekst(TaalSleutel("Hoek")), VkTekst(TaalSleutel("Orb")),
                                   VkTekst(TaalSleutel("Naam")),
                                   VkTekst(TaalSleutel("Lijndikte"))});
  if (QLabel* l = findChild<QLabel*>("HoekLabel")) l->setText(VkTekst(TaalSleutel("Hoek")));
  if (QLabel* l = findChild<QLabel*>("OrbLabel")) l->setText(VkTekst(TaalSleutel("Orb")));
  if (QLabel* l = findChild<QLabel*>("NaamLabel")) l->setText(VkTekst(TaalSleutel("Naam")));
  QStringList dikten;
  for (const char* s : DikteSleutels) dikten << VkTekst(s);
  Dikte->ZetTeksten(VkTekst(TaalSleutel("Lijndikte")), dikten);
  KleurBtn->setText(VkTekst(TaalSleutel("Kleur")) + QStringLiteral("..."));
  BitmapBtn->setText(VkTekst(TaalSleutel("Symbool")) + QStringLiteral("..."));
  ToevoegBtn->setText(VkTekst(TaalSleutel("AspektToevoegen")));
  VerwijderBtn->setText(VkTekst(TaalSleutel("Verwijder")));
  OmhoogBtn->setText(VkTekst(TaalSleutel("AspektOmhoog")));
  OmlaagBtn->setText(VkTekst(TaalSleutel("AspektOmlaag")));
  if (!leesFout_.empty()) {
    // A readable but read-only file takes the read-only key; an unread file takes the other key,
    // with the error text added in parentheses.
    const char* sleutel =
        alleenLezen_ ? TaalSleutel("AspektenAlleenLezen") : TaalSleutel("AspektenNietLeesbaar");
    Status->setText(VkTekst(sleutel) + QStringLiteral(" (") + Q(leesFout_) + QStringLiteral(")"));
  }
  for (int r = 0; r < Grid->rowCount(); ++r) VulRij(r);
  Grid->resizeColumnsToContents();
  // After a language change the name field shows the name of the new language.
  if (!inBewerking_) ToonHuidige();
}

}  // namespace orvan
