/*
 * Tests the date-and-period frame on its own and inside the period dialog. It checks that labels
 * and date order follow the input mode and language, and that leaving a date edit recomputes the
 * days while changing the days moves the end. It also checks that Cancel returns to the values
 * from the last show, and that OK refuses an invalid or reversed date with one message and focus
 * on the faulty edit. The fixture resets the settings around each test so that a changed date mode
 * cannot reach the next one.
 */
#include "time_place/ui/FDatumEnPeriode.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/ui/tests/support/VensterFixture.h"
#include "time_place/ui/DatumEdit.h"
#include "time_place/ui/Q5PeriodeDataDlg.h"

namespace orvan {
namespace {

class PeriodeTest : public test::TVensterTest {
 protected:
  void SetUp() override {
    TVensterTest::SetUp();
    ZetStandaardInstellingen();
    // International mode gives the day/month/year texts the expected strings assume, for example
    // "13/8/2004".
    Instellingen.Datuminvoermode = DatumInternationaal;
  }
  void TearDown() override { ZetStandaardInstellingen(); }

  // Types `tekst` over the edit's text and leaves it with Return, as the user does.
  static void Typ(TDatumEdit* edit, const char* tekst) {
    // Selecting all first makes the typed keys replace the old text instead of being inserted into
    // it.
    edit->selectAll();
    QTest::keyClicks(edit, tekst);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  // Records messages and hands out canned answers in place of real message boxes; the tests read
  // meldingen from it.
  test::TOpnameInteraktie interaktie;
};

TEST_F(PeriodeTest, LabelsAndOrderFollowTheDateInputMode) {
  TFDatumEnPeriode frame;
  EXPECT_EQ(frame.StartLabel()->text().toStdString(), "Start date (day month year):");
  EXPECT_EQ(frame.EindLabel()->text().toStdString(), "End date");
  EXPECT_EQ(frame.DagenLabel()->text().toStdString(), "Number of days:");
  // One day from 13 August 2004 puts the end on 14 August, which is checked below in American
  // order as 8/14/2004.
  frame.ZetPeriode({13, 8, 2004}, 1);
  EXPECT_EQ(frame.StartDatumEdit()->Tekst(), "13/8/2004");

  Instellingen.Datuminvoermode = DatumAmerikaans;
  // Language 1 supplies the Dutch texts. Labels re-reads the mode, so the dates already shown are
  // rewritten in month/day order.
  ASSERT_TRUE(KiesTaal(1));
  frame.Labels();
  EXPECT_EQ(frame.StartLabel()->text().toStdString(), "Begindatum (maand dag jaar):");
  EXPECT_EQ(frame.StartDatumEdit()->Tekst(), "8/13/2004");
  EXPECT_EQ(frame.EindDatumEdit()->Tekst(), "8/14/2004");
  EXPECT_EQ(frame.StartDatumEdit()->Foutmelding(), "Ongeldige datum");
  EXPECT_EQ(frame.EindDatumEdit()->Foutmelding(), "Ongeldige datum");
}

TEST_F(PeriodeTest, ANewFrameStartsOnTheFirstDayOfThisMonth) {
  // Taking the expected date both before and after construction keeps the test right if the month
  // changes in between.
  const TDatumRec voor = EersteVanDezeMaand();
  TFDatumEnPeriode frame;
  const TDatumRec na = EersteVanDezeMaand();
  EXPECT_TRUE(frame.StartDatum() == voor || frame.StartDatum() == na);
  EXPECT_EQ(frame.AantalDagen(), TFDatumEnPeriode::StandaardDagen);
  EXPECT_EQ(frame.EindDatumEdit()->JD50() - frame.StartJD50(), TFDatumEnPeriode::StandaardDagen);
}

TEST_F(PeriodeTest, LeavingADateSetsTheDaysAndChangingTheDaysMovesTheEnd) {
  TFDatumEnPeriode frame;
  frame.ZetPeriode({1, 3, 2000}, 10);
  EXPECT_EQ(frame.EindDatumEdit()->Tekst(), "11/3/2000");

  Typ(frame.EindDatumEdit(), "1.4.2000");
  // From 1 March to 1 April 2000 is 31 days.
  EXPECT_EQ(frame.AantalDagen(), 31);

  Typ(frame.StartDatumEdit(), "1 2 2000");   // the end stays, the days follow
  // From 1 February to 1 April 2000 is 29 + 31 = 60 days, since 2000 is a leap year. The end text
  // keeps its typed form because only the days were recomputed.
  EXPECT_EQ(frame.AantalDagen(), 60);
  EXPECT_EQ(frame.EindDatumEdit()->Tekst(), "1.4.2000");

  frame.AantalDagenEdit()->setValue(366);
  // 366 days from 1 February 2000 includes 29 February and lands on 1 February 2001.
  EXPECT_EQ(frame.EindDatumEdit()->Tekst(), "1/2/2001");

  // April has only 30 days.
  Typ(frame.EindDatumEdit(), "31 4 2001");   // an invalid date changes nothing and says nothing
  EXPECT_EQ(frame.AantalDagen(), 366);
  EXPECT_TRUE(interaktie.meldingen.empty());

  Typ(frame.EindDatumEdit(), "1 1 2000");   // before the start: a negative number of days
  // The start is 1 February 2000 by now, so 1 January lies 31 days before it.
  EXPECT_EQ(frame.AantalDagen(), -31);
}

TEST_F(PeriodeTest, CancelRestoresThePeriodOfTheMomentTheDialogWasShown) {
  // The default language here is English, so the title is translated from the key "Periodestudie".
  TQ5PeriodeDataDlg dlg;
  EXPECT_EQ(dlg.windowTitle().toStdString(), "Period study");
  dlg.ZetPeriode({1, 3, 2000}, 10);
  // This is a show by the program, not a spontaneous one, so the frame snapshots 1 March 2000 and
  // 10 days here.
  dlg.show();
  Typ(dlg.Periode()->StartDatumEdit(), "5 5 2005");
  dlg.Periode()->AantalDagenEdit()->setValue(99);
  dlg.reject();
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(dlg.Periode()->StartDatumEdit()->Tekst(), "1/3/2000");
  EXPECT_EQ(dlg.Periode()->EindDatumEdit()->Tekst(), "11/3/2000");
  EXPECT_EQ(dlg.StartDatum(), (TDatumRec{1, 3, 2000}));
  // The day number of 1 March 2000, Gregorian, at 0 h.
  EXPECT_EQ(dlg.StartJD50(), JulDag50(3, 1, 2000, true, 0));
  EXPECT_EQ(dlg.AantalDagen(), 10);

  // Confirmed values are what the next Cancel returns to.
  dlg.show();
  dlg.Periode()->AantalDagenEdit()->setValue(20);
  // Accepting keeps 20 days, and the next show snapshots them. The later Cancel therefore returns
  // to 20 days with the end on 21 March.
  dlg.accept();
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  dlg.show();
  Typ(dlg.Periode()->StartDatumEdit(), "2 2 2002");
  dlg.Periode()->AantalDagenEdit()->setValue(500);
  dlg.reject();
  EXPECT_EQ(dlg.StartDatum(), (TDatumRec{1, 3, 2000}));
  EXPECT_EQ(dlg.AantalDagen(), 20);
  EXPECT_EQ(dlg.Periode()->EindDatumEdit()->Tekst(), "21/3/2000");
}

TEST_F(PeriodeTest, OkStaysOpenOnAnInvalidDateWithItsMessage) {
  // Language 4 gives the German title and message checked below.
  ASSERT_TRUE(KiesTaal(4));
  TQ5PeriodeDataDlg dlg;
  dlg.ZetPeriode({1, 3, 2000}, 10);
  dlg.show();
  EXPECT_EQ(dlg.windowTitle().toStdString(), "Periodenstudie");
  TDatumEdit* eind = dlg.Periode()->EindDatumEdit();
  // The text is set without leaving the edit, so OK itself has to check the end date.
  eind->setText("31 4 2000");   // typed, the edit not yet left
  dlg.accept();
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  ASSERT_EQ(interaktie.meldingen.size(), 1u);
  EXPECT_EQ(interaktie.meldingen[0].tekst,
            "Ungültiges Datum (Tag Monat Jahr): " + Vertaal("DatumGrenzen") + ".");
  EXPECT_EQ(dlg.focusWidget(), eind);

  eind->setText("1 4 2000");
  dlg.accept();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // The count comes from the dates at OK (1 March to 1 April), not from the spin box, which still
  // held 10.
  EXPECT_EQ(dlg.AantalDagen(), 31);   // taken from the dates on OK
  EXPECT_EQ(interaktie.meldingen.size(), 1u);
}

TEST_F(PeriodeTest, OkRefusesAnEndBeforeTheStart) {
  TQ5PeriodeDataDlg dlg;
  dlg.ZetPeriode({1, 3, 2000}, 10);
  dlg.show();
  TDatumEdit* eind = dlg.Periode()->EindDatumEdit();
  eind->setText("1 1 2000");
  dlg.accept();
  EXPECT_TRUE(dlg.isVisible());
  ASSERT_EQ(interaktie.meldingen.size(), 1u);
  EXPECT_EQ(interaktie.meldingen[0].tekst, Vertaal("EindVoorBegin"));
  EXPECT_EQ(dlg.focusWidget(), eind);

  // The same day is a period of no days; a later end is taken.
  eind->setText("1 3 2000");
  dlg.accept();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // An end equal to the start is accepted as 0 days. The message count stays at the one from the
  // refused attempt.
  EXPECT_EQ(dlg.AantalDagen(), 0);
  EXPECT_EQ(interaktie.meldingen.size(), 1u);
}

}  // namespace
}  // namespace orvan
