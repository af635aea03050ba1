/*
 * Keeps a table of dated records in step with the cursor line of a period chart. The rows come
 * from a function installed once with ZetVolgerBron, and Vernieuw fills the table from it. Koppel
 * hooks VolgKursor into the line; VolgKursor selects the matching row and moves the window.
 * Choosing a row calls RijGekozen, which moves the line. The flag volgt_ marks selections made by
 * code, so the two directions do not trigger each other.
 */
#include "graphics/ui/Gebeurtenisvolger.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "graphics/PeriodeTekObjekt.h"
#include "graphics/ui/Kursorlijn.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

// One source is shared by all followers. It is kept in a function-local static, which is created
// on first use.
TVolgerBron& Bron() {
  static TVolgerBron bron;
  return bron;
}

QString T(const char* sleutel) { return QString::fromStdString(Vertaal(sleutel)); }

}  // namespace

// Rows already shown stay until the next Vernieuw.
void ZetVolgerBron(TVolgerBron bron) { Bron() = std::move(bron); }

TQ5GebeurtenisvolgerForm::TQ5GebeurtenisvolgerForm(bool gebeurtenissen, std::int32_t natalNr,
                                                   QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      gebeurtenissen_(gebeurtenissen),
      natalNr_(natalNr),
      rooster_(new QTableWidget(this)) {
  setObjectName("Q5GebeurtenisvolgerForm");
  auto* vak = new QVBoxLayout(this);
  vak->setContentsMargins(0, 0, 0, 0);
  vak->addWidget(rooster_);
  rooster_->setObjectName("VolgerRooster");
  rooster_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rooster_->setSelectionBehavior(QAbstractItemView::SelectRows);
  rooster_->setSelectionMode(QAbstractItemView::SingleSelection);
  rooster_->verticalHeader()->hide();
  // Eleven columns, one for each field written in Vernieuw; Labels gives them their headers.
  rooster_->setColumnCount(11);
  connect(rooster_, &QTableWidget::currentCellChanged, this,
          [this](int rij, int, int, int) { RijGekozen(rij); });
  resize(520, 260);
  Labels();
  Vernieuw();
}

TQ5GebeurtenisvolgerForm::~TQ5GebeurtenisvolgerForm() {
  // The line must not call back into a destroyed follower, so its callback is emptied.
  if (kursor_) kursor_->BijVerandering = {};
}

void TQ5GebeurtenisvolgerForm::Labels() {
  setWindowTitle(T(gebeurtenissen_ ? "Gebeurtenissen" : "Geboorten"));
  rooster_->setHorizontalHeaderLabels({T(gebeurtenissen_ ? "Gebeurtenis" : "Naam"), T("SteekWoorden"),
                                       T("Plaats"), T("Jaar"), T("Maand"), T("Dag"), T("GregKal"),
                                       QStringLiteral("h"), QStringLiteral("m"), QStringLiteral("s"),
                                       T("Klok")});
}

void TQ5GebeurtenisvolgerForm::Vernieuw() {
  rijen_.clear();
  // Without an installed source the table stays empty.
  if (Bron()) rijen_ = Bron()(gebeurtenissen_, natalNr_);
  // Setting the row count and the items can change the current cell; with volgt_ set, RijGekozen
  // ignores that change.
  volgt_ = true;
  rooster_->setRowCount(static_cast<int>(rijen_.size()));
  for (int r = 0; r < static_cast<int>(rijen_.size()); ++r) {
    const THorData& d = rijen_[static_cast<std::size_t>(r)].Data;
    const QString waarden[11] = {QString::fromStdString(d.Name), QString::fromStdString(d.KeyWords),
                                 QString::fromStdString(d.Plaats.Naam), QString::number(d.Datum.Jaar),
                                 QString::number(d.Datum.Maand), QString::number(d.Datum.Dag),
                                 d.GregKal ? QStringLiteral("X") : QString(), QString::number(d.Tijd.Uren),
                                 QString::number(d.Tijd.Minuten), QString::number(d.Tijd.Seconden),
                                 d.ClockTime ? QStringLiteral("X") : QString()};
    for (int k = 0; k < 11; ++k) rooster_->setItem(r, k, new QTableWidgetItem(waarden[k]));
  }
  rooster_->resizeColumnsToContents();
  volgt_ = false;
}

int TQ5GebeurtenisvolgerForm::AantalRijen() const { return static_cast<int>(rijen_.size()); }

int TQ5GebeurtenisvolgerForm::GekozenRij() const { return rooster_->currentRow(); }

void TQ5GebeurtenisvolgerForm::Koppel(TKursorlijn& kursor, const TPeriodeTekObjekt& tekening) {
  kursor_ = &kursor;
  tekening_ = &tekening;
  kursor.BijVerandering = [this](double fractie) { VolgKursor(fractie); };
}

void TQ5GebeurtenisvolgerForm::VolgKursor(double fractie) {
  if (!tekening_) return;
  // Worked example: XMin 100, range 50 and fraction 0.4 give moment 120. With rows at 90, 115 and
  // 130, row 2 is selected.
  const double moment = tekening_->XMin + fractie * tekening_->XBereik();
  int rij = 0;
  while (rij < AantalRijen() && rijen_[static_cast<std::size_t>(rij)].UT < moment) ++rij;
  volgt_ = true;
  if (rij < AantalRijen())
    rooster_->setCurrentCell(rij, 0);
  else
    rooster_->setCurrentCell(-1, -1);
  volgt_ = false;
  // Away from the line: at the left (a tenth of the main window's width from its left edge) when
  // the line is in the right half of the chart, else at the right edge of the screen, but clear of
  // the chart's right margin, where the glyphs of the natal positions stand.
  const QWidget* hoofd = QApplication::activeWindow();
  const QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!scherm) return;
  const QRect vlak = scherm->availableGeometry();
  int rechts = vlak.right();
  if (const QWidget* kaart = parentWidget() ? parentWidget()->window() : nullptr)
    rechts = std::min(rechts, kaart->geometry().right());
  // Worked example: right edge 1919, a frame 520 wide and a margin of 40 give x = 1359.
  int x = rechts - frameGeometry().width() - tekening_->Marge;
  // At exactly half, the window stays on the right; only x changes, and y is kept.
  if (fractie > 0.5) x = (hoofd ? hoofd->geometry().left() + hoofd->width() / 10 : vlak.left());
  move(x, pos().y());
}

void TQ5GebeurtenisvolgerForm::RijGekozen(int rij) {
  // Selections made by code, an uncoupled follower and an empty selection are all ignored.
  if (volgt_ || !kursor_ || !tekening_ || rij < 0 || rij >= AantalRijen()) return;
  const double bereik = tekening_->XBereik();
  if (bereik <= 0) return;
  const double fractie = (rijen_[static_cast<std::size_t>(rij)].UT - tekening_->XMin) / bereik;
  // A row outside the period leaves the line where it is.
  if (fractie < 0 || fractie > 1) return;
  // The line moves without calling the follower back.
  const bool aan = kursor_->Ingeschakeld;
  kursor_->Ingeschakeld = false;
  // Worked example: fraction 0.25 with a largest offset of 800 moves the line to 200.
  kursor_->Verplaats(static_cast<int>(std::lround(fractie * kursor_->GrootsteOffset())));
  // The line's earlier enabled state is restored, not forced on.
  kursor_->Ingeschakeld = aan;
}

}  // namespace orvan
