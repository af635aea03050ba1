/*
 * Builds two windows for a harmonic fit: a graph window for the fit drawing, and a read-only grid
 * dialog listing the fitted coefficients. ToonFitGrafiek points the drawing and the graph window
 * at the same fitter, then shows the graph modally. The graph's popup menu action calls
 * ToonParametersClick, which fills a new grid dialog from that fitter and runs it modally. The
 * grid dialog is freed once it closes.
 */
#include "cycles/ui/FitGrafiek.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "cycles/FitTekObjekt.h"
#include "cycles/HarmFitter.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

// Prints with six significant digits, so 0.000012345 gives "1.2345e-05" and 2.5 gives "2.5"; 40
// bytes is ample for any double in this form.
QString G(double x) {
  char t[40];
  std::snprintf(t, sizeof t, "%g", x);
  return QString::fromLatin1(t);
}

void Cel(QTableWidget* r, int rij, int kolom, const QString& tekst) {
  // The table takes over the new item and replaces any item already in that cell.
  r->setItem(rij, kolom, new QTableWidgetItem(tekst));
}

}  // namespace

TQ4FitParamsForm::TQ4FitParamsForm(QWidget* parent) : QDialog(parent), rooster_(new QTableWidget(100, 3, this)) {
  setObjectName("Q4FitParamsForm");
  setWindowFlag(Qt::Tool);
  setWindowTitle(QString::fromStdString(Vertaal("FitParameters")));
  rooster_->setObjectName("StringGrid1");
  rooster_->horizontalHeader()->hide();
  rooster_->verticalHeader()->hide();
  rooster_->setColumnWidth(0, 80);
  rooster_->setColumnWidth(1, 120);
  rooster_->setColumnWidth(2, 120);
  for (int r = 0; r < 100; ++r) rooster_->setRowHeight(r, 20);
  rooster_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* laag = new QVBoxLayout(this);
  laag->setContentsMargins(0, 0, 0, 0);
  laag->addWidget(rooster_);
  resize(358, 304);
}

void TQ4FitParamsForm::Vul(const TSinusHarmFitter& f) {
  Cel(rooster_, 0, 0, QStringLiteral("harmonic"));
  Cel(rooster_, 0, 1, QStringLiteral("cosine coefficient"));
  Cel(rooster_, 0, 2, QStringLiteral("phase"));
  Cel(rooster_, 1, 0, QStringLiteral("0 (avg.)"));
  // Parameter 1 holds the average, and harmonic k uses parameters 2k and 2k + 1, so k = 3 fills
  // row 4 with parameters 6 and 7.
  Cel(rooster_, 1, 1, G(f.Par(1).Waarde));
  const int h = f.Harmonischen();
  // The row bound stops at k = 98 in the 100-row grid; any further harmonics are not listed.
  for (int k = 1; k <= h && k + 1 < rooster_->rowCount(); ++k) {
    Cel(rooster_, k + 1, 0, QString::number(k));
    Cel(rooster_, k + 1, 1, G(f.Par(2 * k).Waarde));
    Cel(rooster_, k + 1, 2, G(f.Par(2 * k + 1).Waarde));
  }
}

TFitGrafUitvoerForm::TFitGrafUitvoerForm(QWidget* parent)
    : TGrafUitvoerForm(parent), parameterActie_(new QAction(this)) {
  parameterActie_->setObjectName("ToonParameters1");
  PopupMenu()->addAction(parameterActie_);
  PopupMenu()->addSeparator();
  connect(parameterActie_, &QAction::triggered, this, &TFitGrafUitvoerForm::ToonParametersClick);
  parameterActie_->setText(QString::fromStdString(Vertaal("ToonParameters")));
}

void TFitGrafUitvoerForm::showEvent(QShowEvent* event) {
  TGrafUitvoerForm::showEvent(event);
  // The text is fetched again on each show, so a translation changed since construction still
  // appears in the menu.
  parameterActie_->setText(QString::fromStdString(Vertaal("ToonParameters")));
}

void TFitGrafUitvoerForm::ToonParametersClick() {
  // Without a fitter the menu item does nothing.
  if (!Fitter) return;
  auto* venster = new TQ4FitParamsForm(this);
  // Otherwise each click would leave another hidden dialog under the graph window until that
  // window is freed.
  venster->setAttribute(Qt::WA_DeleteOnClose);
  venster->Vul(*Fitter);
  venster->exec();
}

void ToonFitGrafiek(QWidget* ouder, TAstroFitTekObjekt& tekening, TSinusHarmFitter& fitter) {
  TFitGrafUitvoerForm venster(ouder);
  // Both pointers refer to the caller's fitter, which must outlive the modal call below.
  tekening.Fitter = &fitter;
  venster.Fitter = &fitter;
  venster.ZetTekening(&tekening);
  venster.ZetHelpContext(3400);
  venster.ToonModaal();
}

}  // namespace orvan
