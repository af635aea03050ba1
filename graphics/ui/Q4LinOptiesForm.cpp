/*
 * Edits which comparisons each row of a linear chart shows, and its harmonic. Laad takes the kind
 * from the object, builds the headers with Koppen and fills a read-only table: a name column and
 * one cell per comparison holding "X" when set. A click or Space toggles a cell through Wissel.
 * Bewaar reads the "X" marks and the harmonic back into the object.
 */
#include "graphics/ui/Q4LinOptiesForm.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

#include "graphics/LineairTekObjekt.h"
#include "astro/AstroTermen.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"

namespace orvan {

namespace {

QString T(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

// The letters R, T, S and P map to translated kind names, A and B stay as letters, and any other
// letter gives an empty label.
std::string SoortLabel(char soort) {
  switch (soort) {
    case 'R': return Vertaal("LinSoortGeb");
    case 'T': return Vertaal("LinSoortTra");
    case 'S': return Vertaal("LinSoortSek");
    case 'P': return Vertaal("LinSoortPrim");
    case 'A': return "A";
    case 'B': return "B";
    default: return "";
  }
}

// The name of a row: "Lentepunt" for row 0, else the short name and " (" cut to 15 characters,
// the kind label and ")".
QString RijNaam(const TLinRij& r, int rij) {
  if (rij == 0) return T("Lentepunt");
  std::string naam = ObjektNaam(r.Object);
  while (!naam.empty() && naam.back() == ' ') naam.pop_back();
  // The name "Mars" followed by " (" is cut to 15 characters before the kind label is added, so
  // long names are shortened while the label stays whole.
  naam = KnipTekens(naam + " (", 15);
  return QString::fromStdString(naam + SoortLabel(r.Soort) + ")");
}

}  // namespace

TQ4LinOptiesForm::TQ4LinOptiesForm(QWidget* parent) : TBasisDialoogForm(parent) {
  setObjectName("Q4LinOptiesForm");
  ZetHelpContext(HelpLinOpties);
  auto* vak = new QGridLayout(Inhoud());
  referentieLabel_ = new QLabel(Inhoud());
  plaLabel_ = new QLabel(Inhoud());
  harmLabel_ = new QLabel(Inhoud());
  harmonische_ = new QSpinBox(Inhoud());
  harmonische_->setObjectName("HarmonischeEdit");
  // The 1..360 range fits the 16-bit field that Bewaar writes it to.
  harmonische_->setRange(1, 360);
  harmLabel_->setBuddy(harmonische_);
  rooster_ = new QTableWidget(Inhoud());
  rooster_->setObjectName("RijenRooster");
  rooster_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Cells are never edited in place; the click handler and the event filter toggle them instead.
  rooster_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rooster_->verticalHeader()->hide();
  rooster_->installEventFilter(this);
  rooster_->setMinimumSize(520, 420);
  vak->addWidget(referentieLabel_, 0, 0);
  vak->addWidget(plaLabel_, 0, 1);
  vak->addWidget(rooster_, 1, 0, 1, 3);
  vak->addWidget(harmLabel_, 2, 0);
  vak->addWidget(harmonische_, 2, 1);
  connect(rooster_, &QTableWidget::cellClicked, this, [this](int r, int k) { Wissel(r, k); });
  Labels();
}

void TQ4LinOptiesForm::Labels() {
  TBasisDialoogForm::Labels();
  setWindowTitle(T("OptiesVoorLinHorRepr"));
  referentieLabel_->setText(T("Referentie") + QStringLiteral(":"));
  plaLabel_->setText(T("PlaOpLijn") + QStringLiteral(":"));
  harmLabel_->setText(QStringLiteral("&") + T("Harmonische") + QStringLiteral(":"));
  Koppen();
}

void TQ4LinOptiesForm::Koppen() {
  // The first header stays empty above the name column. A moment chart gets 5 columns, a
  // relationship 3, and any other kind 2.
  QStringList koppen{QString()};
  if (soort_ == LinSoortMoment)
    koppen << T("Geboorte") << T("Transits") << T("SekProg") << T("PrimDir");
  else if (soort_ == LinSoortRelatie)
    koppen << T("Partner") + QStringLiteral(" A") << T("Partner") + QStringLiteral(" B");
  else
    koppen << T("Geboorte");
  rooster_->setColumnCount(static_cast<int>(koppen.size()));
  rooster_->setHorizontalHeaderLabels(koppen);
}

void TQ4LinOptiesForm::Laad(const TLineairTekObjekt& lin) {
  // The kind is stored first so Koppen builds the headers for it.
  soort_ = lin.Soort;
  Koppen();
  const int kolommen = LinVergelijkingen(soort_);
  rooster_->setRowCount(lin.AantalRijen);
  for (int r = 0; r < lin.AantalRijen; ++r) {
    auto* naam = new QTableWidgetItem(RijNaam(lin.Rijen[r], r));
    // Name cells are enabled but not selectable, and Wissel ignores column 0 anyway.
    naam->setFlags(Qt::ItemIsEnabled);
    rooster_->setItem(r, 0, naam);
    for (int v = 1; v <= kolommen; ++v) {
      auto* cel = new QTableWidgetItem(lin.Rijen[r].Vlag[v] ? QStringLiteral("X") : QString());
      cel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      cel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      rooster_->setItem(r, v, cel);
    }
  }
  rooster_->resizeColumnToContents(0);
  harmonische_->setValue(lin.Harmonische);
}

void TQ4LinOptiesForm::Bewaar(TLineairTekObjekt& lin) const {
  const int kolommen = LinVergelijkingen(lin.Soort);
  // Rows beyond either the object's count or the table's are left alone.
  for (int r = 0; r < lin.AantalRijen && r < rooster_->rowCount(); ++r)
    for (int v = 1; v <= kolommen; ++v) {
      const QTableWidgetItem* cel = rooster_->item(r, v);
      // A missing cell or any text other than "X" clears the flag.
      lin.Rijen[r].Vlag[v] = cel && cel->text() == QStringLiteral("X");
    }
  lin.Harmonische = static_cast<std::uint16_t>(harmonische_->value());
}

void TQ4LinOptiesForm::Wissel(int rij, int kolom) {
  if (kolom < 1) return;
  QTableWidgetItem* cel = rooster_->item(rij, kolom);
  if (cel) cel->setText(cel->text().isEmpty() ? QStringLiteral("X") : QString());
}

bool TQ4LinOptiesForm::eventFilter(QObject* object, QEvent* event) {
  if (object == rooster_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    // Space toggles the current cell; returning true consumes the key so the table does not also
    // act on it.
    Wissel(rooster_->currentRow(), rooster_->currentColumn());
    return true;
  }
  return TBasisDialoogForm::eventFilter(object, event);
}

}  // namespace orvan
