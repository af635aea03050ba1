/*
 * Tests the progress window: its height with and without the Abort button, and the abort flag. The
 * flag is set by the button, the close box and Esc, and cleared by Toon. Also tests the rate line
 * under the bar for known and unknown item counts. The same window is reused across the cases of a
 * test.
 */
#include "shell/ui/Progres.h"

#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "shell/ui/tests/support/VensterFixture.h"

namespace orvan {
namespace {

using ProgresFormTest = test::TVensterTest;

TEST_F(ProgresFormTest, WithAndWithoutAbortButton) {
  struct TGeval {
    const char* naam;
    bool metAfbreken;
    int hoogte;
  };
  // 125 and 80 pixels are HoogteMetAfbreken and HoogteZonderAfbreken.
  const TGeval gevallen[] = {{"with abort", true, 125}, {"without abort", false, 80}};
  TProgresForm venster;
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    venster.Toon("Importing", g.metAfbreken);
    EXPECT_TRUE(venster.isVisible());
    EXPECT_EQ(venster.windowTitle().toStdString(), "Importing");
    EXPECT_EQ(venster.height(), g.hoogte);
    EXPECT_EQ(venster.AfbrekenBtn()->isVisible(), g.metAfbreken);
    // The caption is set even when the button is hidden.
    EXPECT_EQ(venster.AfbrekenBtn()->text().toStdString(), "Abort");
    venster.Verberg();
    EXPECT_FALSE(venster.isVisible());
  }
}

TEST_F(ProgresFormTest, AbortSetsTheFlagUntilTheWindowIsShownAgain) {
  TProgresForm venster;
  venster.Toon("Scanning", true);
  venster.ZetPositie(40);
  EXPECT_EQ(venster.Positie(), 40);
  EXPECT_FALSE(venster.AfbrekenGevraagd());
  QTest::mouseClick(venster.AfbrekenBtn(), Qt::LeftButton);
  EXPECT_TRUE(venster.AfbrekenGevraagd());

  venster.Toon("Scanning", true);
  EXPECT_FALSE(venster.AfbrekenGevraagd());
  // A new Toon also puts the bar back at 0.
  EXPECT_EQ(venster.Positie(), 0);
}

TEST_F(ProgresFormTest, TheLineUnderTheBarShowsTheRateAndTheTimeLeft) {
  struct TGeval {
    const char* naam;
    int aantal;   // items behind 100 %, 0 unknown
    int procent;
    double seconden;
    const char* tekst;
  };
  // Zero percent or zero seconds give an empty line. For 40 items at 25 % after 10 s, the rate is
  // 40 × 0.25 / 10 = 1, below 10 and so shown as 1.0, and the time left is 10 × 75 / 25 = 30 s. At
  // 100 % only the rate, 200 / 4 = 50, remains.
  const TGeval gevallen[] = {
      {"nothing done yet", 1000, 0, 2.0, ""},
      {"no time passed", 1000, 10, 0.0, ""},
      {"half of 1000 in 10 s", 1000, 50, 10.0, "50 records per second, Time left: 0:10"},
      {"slow: one decimal", 40, 25, 10.0, "1.0 records per second, Time left: 0:30"},
      {"number unknown", 0, 20, 30.0, "Time left: 2:00"},
      {"done", 200, 100, 4.0, "50 records per second"},
  };
  TProgresForm venster;
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    venster.ZetAantal(g.aantal);
    EXPECT_EQ(venster.TempoTekst(g.procent, g.seconden).toStdString(), g.tekst);
  }
  // Hiding the window forgets the number: the next operation gives its own.
  venster.ZetAantal(1000);
  venster.Toon("Selecting", false);
  venster.Verberg();
  // Verberg set the count back to 0, so only the time left appears: 10 × 50 / 50 = 10 s.
  EXPECT_EQ(venster.TempoTekst(50, 10.0).toStdString(), "Time left: 0:10");
}

TEST_F(ProgresFormTest, ClosingTheWindowAbortsOnlyWhenAbortIsOffered) {
  TProgresForm venster;
  venster.Toon("Without abort", false);
  venster.close();
  EXPECT_FALSE(venster.AfbrekenGevraagd());
  // Without abort, closing is ignored and sets nothing.
  EXPECT_TRUE(venster.isVisible());   // the operation hides it when it ends

  venster.Toon("With abort", true);
  venster.close();
  EXPECT_TRUE(venster.AfbrekenGevraagd());
  EXPECT_TRUE(venster.isVisible());
}

// Esc aborts as the button does, from wherever in the window the focus is; without abort it does
// nothing.
TEST_F(ProgresFormTest, EscapeAbortsLikeTheButton) {
  TProgresForm venster;
  const struct {
    const char* naam;
    bool metAfbreken;
    bool opKnop;
  } gevallen[] = {{"on the window", true, false},
                  {"on the focused button", true, true},
                  {"without abort", false, false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    venster.Toon("Transit list", g.metAfbreken);
    // QPushButton does not take Esc, so a press on the focused button passes up to the window's
    // keyPressEvent.
    QTest::keyClick(g.opKnop ? static_cast<QWidget*>(venster.AfbrekenBtn()) : &venster,
                    Qt::Key_Escape);
    EXPECT_EQ(venster.AfbrekenGevraagd(), g.metAfbreken);
    EXPECT_TRUE(venster.isVisible()) << "the operation hides it when it ends";
  }
  venster.Toon("Transit list", true);
  // Toon gives the Abort button the focus when aborting is offered, so key presses land in the
  // window.
  EXPECT_EQ(venster.focusWidget(), venster.AfbrekenBtn()) << "the keys reach the window";
}

}  // namespace
}  // namespace orvan
