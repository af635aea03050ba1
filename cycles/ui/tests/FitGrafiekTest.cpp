// The fit graph window: its popup menu ends with "Show parameters" and a separator, the parameter
// window fills its grid from the fitter, and the probability report shows picture and text.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "cycles/FitTekObjekt.h"
#include "cycles/HarmFitter.h"
#include "cycles/tests/FitData.h"
#include "cycles/ui/FitGrafiek.h"
#include "cycles/ui/WaarschijnlijkheidVenster.h"
#include "shell/ui/tests/support/Modaal.h"
#include "shell/ui/tests/support/VensterFixture.h"

namespace orvan {
namespace {

// A fixture fits a two-harmonic sine fitter to a generated series before every test. The parameter
// test attaches that fitter to a graph window, triggers the menu action and reads the grid inside
// a modal handler. The report test calls the report function directly with a blank picture.
// BijModaalVenster registers its handler before the window opens, and each handler closes its
// window so that the triggering call returns.
class FitGrafiekTest : public test::TVensterTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::TVensterTest::SetUp());
    // The series is read, prepared, set to mode 5 and iterated 100 times, so the grid has fitted
    // values to show.
    ASSERT_TRUE(f_.LeesDataTekst(test::DataTekst("t", test::Reeks(72, {0, 10, 0, 0, 3, 40}, 2, 0, 1))));
    f_.Voorbereid();
    f_.Modus(5);
    f_.Itereer(100);
  }
  TSinusHarmFitter f_{2};
};

QString Tekst(QTableWidget* r, int rij, int kolom) {
  // A cell without an item reads as an empty string, so blank cells compare as "".
  const QTableWidgetItem* i = r->item(rij, kolom);
  return i ? i->text() : QString();
}

TEST_F(FitGrafiekTest, ShowParametersFillsTheGrid) {
  TFitGrafUitvoerForm venster;
  venster.Fitter = &f_;
  const QList<QAction*> acties = venster.PopupMenu()->actions();
  ASSERT_GE(acties.size(), 2);
  EXPECT_TRUE(acties.last()->isSeparator());
  // The parameter action comes just before the closing separator.
  EXPECT_EQ(acties[acties.size() - 2], venster.ParameterActie());
  EXPECT_EQ(venster.ParameterActie()->text(), "Show parameters");

  bool gezien = false;
  test::BijModaalVenster([&](QWidget* w) {
    auto* form = qobject_cast<TQ4FitParamsForm*>(w);
    ASSERT_NE(form, nullptr);
    gezien = true;
    EXPECT_EQ(form->windowTitle(), "Parameters");
    EXPECT_EQ(form->size(), QSize(358, 304));
    QTableWidget* r = form->Rooster();
    EXPECT_EQ(r->columnCount(), 3);
    // The grid has 100 rows, though only the header, the average and the two harmonics hold text;
    // row 4 is empty.
    EXPECT_EQ(r->rowCount(), 100);
    EXPECT_EQ(r->columnWidth(0), 80);
    EXPECT_EQ(r->columnWidth(1), 120);
    EXPECT_EQ(r->columnWidth(2), 120);
    EXPECT_EQ(r->rowHeight(50), 20);
    EXPECT_EQ(Tekst(r, 0, 0), "harmonic");
    EXPECT_EQ(Tekst(r, 0, 1), "cosine coefficient");
    EXPECT_EQ(Tekst(r, 0, 2), "phase");
    EXPECT_EQ(Tekst(r, 1, 0), "0 (avg.)");
    // The values are formatted with %g to match the grid's text. Row 1 holds Par(1), and row k + 1
    // holds Par(2k) and Par(2k + 1): Par 2 and 3 for k = 1, Par 4 and 5 for k = 2.
    char g[40];
    std::snprintf(g, sizeof g, "%g", f_.Par(1).Waarde);
    EXPECT_EQ(Tekst(r, 1, 1), g);
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(Tekst(r, k + 1, 0), QString::number(k));
      std::snprintf(g, sizeof g, "%g", f_.Par(2 * k).Waarde);
      EXPECT_EQ(Tekst(r, k + 1, 1), g);
      std::snprintf(g, sizeof g, "%g", f_.Par(2 * k + 1).Waarde);
      EXPECT_EQ(Tekst(r, k + 1, 2), g);
    }
    EXPECT_EQ(Tekst(r, 4, 0), "");
    form->close();
  });
  // The trigger opens the modal window; gezien proves the handler ran inside it.
  venster.ParameterActie()->trigger();
  EXPECT_TRUE(gezien);
}

TEST_F(FitGrafiekTest, ProbabilityReportShowsPictureAndText) {
  QImage beeld(1000, 1000, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  bool gezien = false;
  test::BijModaalVenster([&](QWidget* w) {
    ASSERT_NE(w, nullptr);
    gezien = true;
    EXPECT_EQ(w->windowTitle(), "Probability analysis");
    auto* tekst = w->findChild<QPlainTextEdit*>("Rapport");
    ASSERT_NE(tekst, nullptr);
    EXPECT_TRUE(tekst->isReadOnly());
    // The lines are joined with newlines, so the empty middle line becomes a blank line.
    EXPECT_EQ(tekst->toPlainText(), "Cycle: x\n\nline");
    auto* plaatje = w->findChild<QLabel*>("Histogram");
    ASSERT_NE(plaatje, nullptr);
    EXPECT_FALSE(plaatje->pixmap().isNull());
    w->close();
  });
  ToonWaarschijnlijkheidsRapport(nullptr, beeld, {"Cycle: x", "", "line"});
  EXPECT_TRUE(gezien);
}

}  // namespace
}  // namespace orvan
