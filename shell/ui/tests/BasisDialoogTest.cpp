/*
 * Tests the base dialog through a small subclass. The button captions follow the language table on
 * every showing, and the dialog widens to fit its title. OK asks MagSluiten before closing, while
 * Cancel closes without asking. The Help button and F1 request help at the dialog's context
 * number.
 */
#include "shell/ui/BasisDialoog.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "shell/LangUtils.h"
#include "shell/ui/tests/support/VensterFixture.h"

namespace orvan {
namespace {

using test::THelpOpname;
using test::TVensterTest;

// Counts the MagSluiten calls and answers with magSluiten, so a test can refuse closing and still
// see whether it was asked.
class TTestDialoog : public TBasisDialoogForm {
 public:
  bool magSluiten = true;
  int gevraagd = 0;

 protected:
  bool MagSluiten() override {
    ++gevraagd;
    return magSluiten;
  }
};

using BasisDialoogTest = TVensterTest;

TEST_F(BasisDialoogTest, ButtonsAreLabelledFromTheLanguageTableOnEveryShowing) {
  TTestDialoog dlg;
  // Language 3 gives the French captions and language 4 the German ones, as the expected texts
  // show.
  ASSERT_TRUE(KiesTaal(3));
  dlg.show();
  EXPECT_EQ(dlg.OKBtn()->text().toStdString(), Vertaal("OK"));
  EXPECT_EQ(dlg.AnnuleerBtn()->text().toStdString(), "Annuler");
  EXPECT_EQ(dlg.HelpBtn()->text().toStdString(), "Aide");
  dlg.hide();
  ASSERT_TRUE(KiesTaal(4));
  dlg.show();
  EXPECT_EQ(dlg.AnnuleerBtn()->text().toStdString(), "Abbrechen");
  EXPECT_EQ(dlg.HelpBtn()->text().toStdString(), "Hilfe");
}

// A long title (the German caption of the generator options) is not cut by a narrow dialog.
TEST_F(BasisDialoogTest, ADialogIsAsWideAsItsTitle) {
  TTestDialoog dlg;
  const QString titel = QStringLiteral("Optionen zur Erzeugung von Referenzhoroskopen und -ereignissen");
  dlg.setWindowTitle(titel);
  // Starts narrower than the title, so showing the dialog has to widen it.
  dlg.resize(200, 150);
  dlg.show();
  EXPECT_GT(dlg.width(), dlg.fontMetrics().horizontalAdvance(titel));
}

TEST_F(BasisDialoogTest, OkClosesOnlyWhenTheDialogAllowsIt) {
  TTestDialoog dlg;
  dlg.magSluiten = false;
  dlg.show();
  QTest::mouseClick(dlg.OKBtn(), Qt::LeftButton);
  EXPECT_EQ(dlg.gevraagd, 1);
  EXPECT_TRUE(dlg.isVisible());
  // When closing is refused, the dialog stays open and its result is not Accepted.
  EXPECT_NE(dlg.result(), QDialog::Accepted);

  dlg.magSluiten = true;
  QTest::mouseClick(dlg.OKBtn(), Qt::LeftButton);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(BasisDialoogTest, CancelClosesWithoutAsking) {
  TTestDialoog dlg;
  dlg.magSluiten = false;
  dlg.show();
  QTest::mouseClick(dlg.AnnuleerBtn(), Qt::LeftButton);
  EXPECT_EQ(dlg.gevraagd, 0);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(BasisDialoogTest, HelpButtonAndF1OpenTheHelpAtTheContextNumber) {
  // Records help requests with their context number and keyword instead of opening a window.
  THelpOpname help;
  TTestDialoog dlg;
  EXPECT_EQ(dlg.HelpContext(), 0);
  dlg.ZetHelpContext(3026);
  dlg.show();
  dlg.activateWindow();
  // F1 reaches the dialog only when it is the active window, so the test waits for that first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  QTest::mouseClick(dlg.HelpBtn(), Qt::LeftButton);
  QTest::keyClick(&dlg, Qt::Key_F1);
  ASSERT_EQ(help.gevraagd.size(), 2u);
  for (const auto& o : help.gevraagd) {
    EXPECT_EQ(o.kontekst, 3026);
    EXPECT_TRUE(o.sleutel.empty());
  }
  EXPECT_TRUE(dlg.isVisible());
}

TEST_F(BasisDialoogTest, WithoutAHelpWindowAHelpRequestIsRefused) {
  // No help is installed yet, so ToonHelp gives false; once the recorder is in place, the keyword
  // request succeeds and is recorded.
  EXPECT_FALSE(ToonHelp(3026));
  THelpOpname help;
  EXPECT_TRUE(ToonHelp("AspDef"));
  ASSERT_EQ(help.gevraagd.size(), 1u);
  EXPECT_EQ(help.gevraagd[0].sleutel, "AspDef");
}

}  // namespace
}  // namespace orvan
