// The main window and its navigation page: enabled states, the partner search period, the period
// dialogs, the report menu, the language menu, context help, closing, and the help pages.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "OrvanVersie.h"
#include "cycles/ui/EigStudie.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFRapport.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/ui/PeriodeDialogen.h"
#include "shell/Aspekten.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/Bestanden.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "app/FQ5_Hornavigatie.h"
#include "shell/ui/HelpVenster.h"
#include "shell/ui/Q4About.h"
#include "app/Q5Hoofd.h"
#include "app/VoorkeurenDlg.h"
#include "shell/ui/tests/support/Modaal.h"
#include "shell/ui/tests/support/VensterFixture.h"
#include "time_place/ui/Q5PeriodeDataDlg.h"

namespace orvan {
namespace {

using Set = std::set<std::string>;

class HoofdvensterTest : public test::TVensterTest {
 protected:
  // The report files and the settings are started before the active charts and the window, which
  // is made last. The constructor looks at the report file, as the test for a report left from a
  // previous run shows.
  void SetUp() override {
    test::TVensterTest::SetUp();
    ASSERT_TRUE(StartRTFBestanden());
    ASSERT_TRUE(StartInstellingen());
    // Stopping before starting releases any active chart an earlier test may have left, so every
    // test begins with no natal chart.
    StopAktieveHoroskopen();
    StartAktieveHoroskopen();
    hoofd = std::make_unique<TQ5HoofdForm>();
  }
  void TearDown() override {
    // Three No answers are queued so that any question asked while the window is destroyed gets an
    // answer and cannot wait for the user.
    ui.antwoorden = {TAntwoord::Nee, TAntwoord::Nee, TAntwoord::Nee};
    // The teardown reverses SetUp: first the window, then the period dialogs and the active
    // charts, and last the settings, which are put back as they were before the test.
    hoofd.reset();
    VrijPeriodeDialogen();
    StopAktieveHoroskopen();
    HerstelInstellingen();
  }

  // The navigation page is used without a null check, so every test relies on the main window
  // having made it.
  TFQ5HorNavigatie& nav() { return *hoofd->Navigatie(); }
  // A button name that is not found records a non-fatal failure that names the button, and the
  // pointer is returned unchanged.
  QPushButton* Knop(const char* naam) {
    QPushButton* k = nav().Knop(naam);
    EXPECT_NE(k, nullptr) << naam;
    return k;
  }

  // isHidden is used rather than isVisible, so the set is the same whether or not the window has
  // been shown: isVisible is false for every child of a window that is not on screen.
  Set Actief() {
    Set s;
    for (QPushButton* k : nav().Knoppen())
      if (k->isEnabled() && !k->isHidden()) s.insert(k->objectName().toStdString());
    return s;
  }

  // Only switches the tab. Nothing on the navigation page is chosen or calculated.
  void NaarStudie() { hoofd->HoofdPageControl()->setCurrentIndex(TQ5HoofdForm::HorStudieSheet); }

  // A natal chart as the natal table page makes it active (calculated at universal time `ut`).
  void KiesNatal(const std::string& naam, TDatumRec datum, double ut) {
    // Wis resets the chart first, so every field not set below keeps its cleared value. UT is set
    // by hand, so no calculation is needed for the buttons to be enabled.
    TOrvanHoroskoop& n = AktieveHoroskopen().Natal();
    n.Wis();
    n.Data.Name = naam;
    n.Data.Datum = datum;
    n.Data.Tijd = {12, 0, 0};
    n.Data.Plaats.Naam = "Utrecht";
    n.Geladen = true;
    n.UT = ut;
    // The window reacts as it does to a pick on the natal page: it switches to the study page and
    // derives the partner search period.
    hoofd->GeboorteGekozen();
  }

  test::TOpnameInteraktie ui;
  std::unique_ptr<TQ5HoofdForm> hoofd;
};

TEST_F(HoofdvensterTest, RightAfterStartUpOnlyTheSelectButtonsAndTheMundanePeriodAreEnabled) {
  EXPECT_EQ(hoofd->HoofdPageControl()->currentIndex(), TQ5HoofdForm::GebHorSelSheet);
  EXPECT_EQ(hoofd->HoofdPageControl()->count(), TQ5HoofdForm::AantalPaginas);
  NaarStudie();
  // The whole set is compared, so a button that is enabled but should not be fails the test just
  // as a missing one does.
  EXPECT_EQ(Actief(), (Set{"AktHorSelBtn", "MomentSelBtn", "MundWijzigGegBtn"}));
  EXPECT_TRUE(Knop("EfemerisBtn")->isHidden());
  EXPECT_TRUE(nav().OmschrijvingLabel(TFQ5HorNavigatie::RijNatal)->text().isEmpty());
  EXPECT_TRUE(nav().OmschrijvingLabel(TFQ5HorNavigatie::RijPartnerZoek)->text().isEmpty());
  EXPECT_EQ(AktieveHoroskopen().Mundaan().Data.Name, Vertaal("MundaneSituatie"));
}

TEST_F(HoofdvensterTest, ANatalChartEnablesTheCommandsThatNeedItAndExist) {
  // The same name, date and UT are used in several tests, so the derived partner search period
  // checked later is the same each time.
  KiesNatal("Anna", {15, 3, 1970}, 7378.0);
  EXPECT_EQ(hoofd->HoofdPageControl()->currentIndex(), TQ5HoofdForm::HorStudieSheet);
  EXPECT_EQ(Actief(), (Set{"AktHorSelBtn", "MomentSelBtn", "MundWijzigGegBtn", "GebBerekBtn", "LinGebBtn",
                           "GebGevPtnBtn", "GebTijdGevBtn", "GebTekBtn", "GebInterprBtn", "PeriodeWijzigGegBtn", "PartnerSelBtn", "PartnerPeriodeWijzigGegBtn",
                           // the birthday lists need the natal chart only, not a period
                           "SekProgVerjLijstBtn", "PrimDirVerjLijstBtn",
                           "AktHorWijzigGegBtn", "MomentWijzigGegBtn", "PartnerWijzigBtn",
                           "AktHorTrefwoordenBtn", "AktHorEigenschapBtn", "AktHorInfoBtn",
                           "MomentTrefwoordenBtn", "MomentEigenschappenBtn", "MomentInfoBtn",
                           // the partner search period comes with the natal chart
                           "SynastrieEigModelBtn"}));
  // The place stands on a line of its own, whole, and the box has room for both lines.
  const QLabel* natalVak = nav().OmschrijvingLabel(TFQ5HorNavigatie::RijNatal);
  EXPECT_TRUE(natalVak->text().startsWith("Anna"));
  EXPECT_TRUE(natalVak->text().contains(QStringLiteral("\n")));
  // The box must be at least two line spacings high, so that the second line holding the place is
  // not cut off.
  EXPECT_GE(natalVak->minimumHeight(), 2 * natalVak->fontMetrics().lineSpacing());

  // The select buttons switch to the table pages.
  QTest::mouseClick(Knop("MomentSelBtn"), Qt::LeftButton);
  EXPECT_EQ(hoofd->HoofdPageControl()->currentIndex(), TQ5HoofdForm::GebeurtenissenSheet);
  NaarStudie();
  QTest::mouseClick(Knop("AktHorSelBtn"), Qt::LeftButton);
  EXPECT_EQ(hoofd->HoofdPageControl()->currentIndex(), TQ5HoofdForm::GebHorSelSheet);
}

// Whatever page is in front, the navigation page follows a change of database at once.
TEST_F(HoofdvensterTest, ADatabaseChangeRefreshesTheNavigationButtonsAtOnce) {
  KiesNatal("Anna", {15, 3, 1970}, 7378.0);
  ASSERT_TRUE(Knop("GebTekBtn")->isEnabled());
  hoofd->HoofdPageControl()->setCurrentIndex(TQ5HoofdForm::DBInfoSheet);
  // The chart is cleared before the notice, so the buttons that need a natal chart must turn off
  // even though the database page, not the study page, is in front.
  AktieveHoroskopen().Natal().Wis();   // the active chart is released with the old database
  hoofd->DatabankGewijzigd();
  EXPECT_EQ(Actief(), (Set{"AktHorSelBtn", "MomentSelBtn", "MundWijzigGegBtn"}));
  // The refresh must not switch pages; the database page stays in front.
  EXPECT_EQ(hoofd->HoofdPageControl()->currentIndex(), TQ5HoofdForm::DBInfoSheet);
}

TEST_F(HoofdvensterTest, ChoosingANatalChartDerivesThePartnerSearchPeriod) {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  KiesNatal("Anna", {15, 3, 1970}, 7378.0);
  EXPECT_TRUE(akt.PartnerZoekPeriodeGezet);
  // Both births shown give a start on the first day of the birth month three years earlier:
  // 15-3-1970 gives 1-3-1967 and 2-11-1955 gives 1-11-1952. The length is 2190 days, which is 6 ×
  // 365.
  EXPECT_EQ(akt.PartnerZoekStart, (TDatumRec{1, 3, 1967}));
  EXPECT_EQ(akt.PartnerZoekDagen, 2190);
  const QString tekst = nav().OmschrijvingLabel(TFQ5HorNavigatie::RijPartnerZoek)->text();
  EXPECT_EQ(tekst.toStdString(),
            DatumTekst(HuidigeTaal, {1, 3, 1967}, Instellingen.Datuminvoermode) + " + 2190 days");

  // A period the user entered stays on later refreshes.
  akt.ZetPartnerZoekPeriode({1, 1, 1990}, 100);
  // Vernieuw only redraws the page; it must not derive the period again over the one the user set.
  nav().Vernieuw();
  EXPECT_EQ(akt.PartnerZoekStart, (TDatumRec{1, 1, 1990}));

  // Another natal chart from the grid derives it anew.
  KiesNatal("Bert", {2, 11, 1955}, 2131.0);
  // Bert is a different chart from Anna, so his period is derived from his own birth date.
  EXPECT_EQ(akt.PartnerZoekStart, (TDatumRec{1, 11, 1952}));
  EXPECT_EQ(akt.PartnerZoekDagen, 2190);

  // The same chart chosen again (an event of it chosen on the events page activates it anew) keeps
  // its period, the one the user entered too, and its text.
  akt.ZetPartnerZoekPeriode({1, 1, 1990}, 100);
  nav().Vernieuw();
  KiesNatal("Bert", {2, 11, 1955}, 2131.0);
  // MomentGekozen follows the second pick of the same chart, as choosing one of its events on the
  // events page would.
  hoofd->MomentGekozen();
  EXPECT_TRUE(akt.PartnerZoekPeriodeGezet);
  EXPECT_EQ(akt.PartnerZoekStart, (TDatumRec{1, 1, 1990}));
  EXPECT_EQ(nav().OmschrijvingLabel(TFQ5HorNavigatie::RijPartnerZoek)->text().toStdString(),
            DatumTekst(HuidigeTaal, {1, 1, 1990}, Instellingen.Datuminvoermode) + " + 100 days");
}

// Choosing a partner on the natal page shows the navigation page with the partner's row.
TEST_F(HoofdvensterTest, ChoosingAPartnerShowsItOnTheNavigationPage) {
  KiesNatal("Anna", {15, 3, 1970}, 7378.0);
  hoofd->HoofdPageControl()->setCurrentIndex(TQ5HoofdForm::GebHorSelSheet);
  // The partner is filled in directly, as the natal page would fill it, before the window is told
  // of the pick.
  TOrvanHoroskoop& p = AktieveHoroskopen().Partner();
  p.Data.Name = "Bram";
  p.Data.Datum = {3, 7, 1968};
  p.Geladen = true;
  // The pick is made while the natal page is in front, so the test can see that the window
  // switches back to the study page.
  hoofd->PartnerGekozen();
  EXPECT_EQ(hoofd->HoofdPageControl()->currentIndex(), TQ5HoofdForm::HorStudieSheet);
  EXPECT_TRUE(nav().OmschrijvingLabel(TFQ5HorNavigatie::RijPartner)->text().startsWith("Bram"));
}

TEST_F(HoofdvensterTest, ThePeriodDialogsSetTheirPeriodOnOKAndChangeNothingOnCancel) {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  NaarStudie();
  // The handler is registered before the click because the click does not return until the modal
  // dialog has closed; the handler runs on that dialog.
  test::BijModaalVenster([](QWidget* w) {
    auto* dlg = qobject_cast<TQ5PeriodeDataDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    dlg->ZetPeriode({1, 1, 2000}, 31);
    dlg->accept();
  });
  QTest::mouseClick(Knop("MundWijzigGegBtn"), Qt::LeftButton);
  EXPECT_TRUE(akt.MundaanPeriodeGezet);
  EXPECT_EQ(akt.MundaanStart, (TDatumRec{1, 1, 2000}));
  EXPECT_EQ(akt.MundaanDagen, 31);
  // The period is stored twice: once in the collection's own mundane fields and once in the
  // mundane chart's PeriodeGezet.
  EXPECT_TRUE(akt.Mundaan().PeriodeGezet);
  EXPECT_TRUE(nav().OmschrijvingLabel(TFQ5HorNavigatie::RijMundaan)->text().endsWith("+ 31 days"));

  test::BijModaalVenster([](QWidget* w) {
    auto* dlg = qobject_cast<TQ5PeriodeDataDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    dlg->ZetPeriode({5, 5, 2005}, 9);
    // The new values are put into the dialog before it is rejected, so a leak of dialog values on
    // cancel would show in the checks below.
    dlg->reject();
  });
  QTest::mouseClick(Knop("MundWijzigGegBtn"), Qt::LeftButton);
  EXPECT_EQ(akt.MundaanStart, (TDatumRec{1, 1, 2000}));
  EXPECT_EQ(akt.MundaanDagen, 31);

  // The natal chart's period.
  KiesNatal("Anna", {15, 3, 1970}, 7378.0);
  test::BijModaalVenster([](QWidget* w) {
    auto* dlg = qobject_cast<TQ5PeriodeDataDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    dlg->ZetPeriode({1, 6, 2024}, 60);
    dlg->accept();
  });
  QTest::mouseClick(Knop("PeriodeWijzigGegBtn"), Qt::LeftButton);
  EXPECT_TRUE(akt.Natal().PeriodeGezet);
  EXPECT_EQ(akt.Natal().PeriodeLengte, 60);
  // The label ends with the length in days, just as the mundane row does.
  EXPECT_TRUE(nav().OmschrijvingLabel(TFQ5HorNavigatie::RijPeriode)->text().endsWith("+ 60 days"));

  // The partner search dialog starts from the period in force.
  test::BijModaalVenster([](QWidget* w) {
    auto* dlg = qobject_cast<TQ5PeriodeDataDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    // These are the values derived when Anna was chosen above: 1-3-1967 with 2190 days.
    EXPECT_EQ(dlg->StartDatum(), (TDatumRec{1, 3, 1967}));
    EXPECT_EQ(dlg->AantalDagen(), 2190);
    dlg->ZetPeriode({1, 1, 1980}, 1000);
    dlg->accept();
  });
  QTest::mouseClick(Knop("PartnerPeriodeWijzigGegBtn"), Qt::LeftButton);
  EXPECT_EQ(akt.PartnerZoekStart, (TDatumRec{1, 1, 1980}));
  EXPECT_EQ(akt.PartnerZoekDagen, 1000);
}

TEST_F(HoofdvensterTest, TheReportMenuFollowsTheReportFile) {
  // The poll runs every 500 ms from construction. The test still calls Timer1Timer directly so
  // that it does not have to wait.
  EXPECT_EQ(hoofd->Timer1()->interval(), 500);
  EXPECT_TRUE(hoofd->Timer1()->isActive());
  hoofd->show();
  hoofd->activateWindow();
  // The window is shown and activated first, so this part tests the usual case of an active main
  // window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(hoofd.get()));
  EXPECT_FALSE(hoofd->RapportMenu()->menuAction()->isEnabled());

  { std::ofstream(RapportBestand()) << "{\\rtf1 a\\par\n}\n"; }
  // One poll is enough for the menu to see that the report file now exists.
  hoofd->Timer1Timer();
  EXPECT_TRUE(hoofd->RapportMenu()->menuAction()->isEnabled());
  EXPECT_TRUE(hoofd->ToonInTekstverwActie()->isEnabled());

  // The file is removed behind the window's back; the next poll must turn the menu off again.
  std::filesystem::remove(RapportBestand());   // deleted from outside
  hoofd->Timer1Timer();
  EXPECT_FALSE(hoofd->RapportMenu()->menuAction()->isEnabled());
  EXPECT_FALSE(hoofd->ToonInTekstverwActie()->isEnabled()) << "F2 does nothing without a report";

  // Emptying the report from the menu, after a yes.
  { std::ofstream(RapportBestand()) << "{\\rtf1 a\\par\n}\n"; }
  hoofd->Timer1Timer();
  // The Yes is queued before the trigger, because the empty command asks first and takes the next
  // queued answer.
  ui.antwoorden = {TAntwoord::Ja};
  hoofd->RapportLeegmActie()->trigger();
  EXPECT_FALSE(std::filesystem::exists(RapportBestand()));
  EXPECT_FALSE(hoofd->RapportMenu()->menuAction()->isEnabled());
}

TEST_F(HoofdvensterTest, EmptyingTheReportAsksFirstAndDeletesOnlyOnYes) {
  // Each case gives one answer to the question and says whether the report file must be gone
  // afterwards.
  struct TGeval {
    const char* naam;
    TAntwoord antwoord;
    bool gewist;
  };
  const TGeval gevallen[] = {
      {"no", TAntwoord::Nee, false},
      {"cancel (also Esc and closing the question)", TAntwoord::Annuleer, false},
      {"yes", TAntwoord::Ja, true},
  };
  for (const TGeval& g : gevallen) {
    { std::ofstream(RapportBestand()) << "{\\rtf1 collected\\par\n}\n"; }
    // ZetRapportMenu enables the menu at once, without waiting for a poll, so the empty command
    // can be triggered.
    hoofd->ZetRapportMenu();
    // The messages are cleared each round, so exactly one question per case is counted.
    ui.meldingen.clear();
    ui.antwoorden = {g.antwoord};
    hoofd->RapportLeegmActie()->trigger();
    ASSERT_EQ(ui.meldingen.size(), 1u) << g.naam;
    EXPECT_TRUE(ui.meldingen[0].isVraag) << g.naam;
    EXPECT_EQ(ui.meldingen[0].tekst, Vertaal("RapportLeegmJaNee")) << g.naam;
    // The question's default is No, so pressing Enter keeps the report.
    EXPECT_TRUE(ui.meldingen[0].standaardNee) << g.naam << ": Enter keeps the report";
    EXPECT_EQ(ui.meldingen[0].helpSleutel, "UitvoerViaRapport") << g.naam;
    // The file is gone only after Yes; No and Cancel both leave it and the menu as they were.
    EXPECT_EQ(std::filesystem::exists(RapportBestand()), !g.gewist) << g.naam;
    EXPECT_EQ(hoofd->RapportMenu()->menuAction()->isEnabled(), !g.gewist) << g.naam;
  }
}

// Without a window manager the main window is often not the active window after a dialog closed;
// the report menu must still follow the report within the timer's interval.
TEST_F(HoofdvensterTest, TheReportMenuFollowsTheReportAlsoWhenTheWindowIsNotActive) {
  hoofd->show();
  // A second window takes the focus, so the main window is shown but not active.
  QWidget ander;
  ander.show();
  ander.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ander));
  ASSERT_FALSE(hoofd->isActiveWindow());
  EXPECT_FALSE(hoofd->RapportMenu()->menuAction()->isEnabled());

  { std::ofstream(RapportBestand()) << "{\\rtf1 a\\par\n}\n"; }
  // The wait allows two timer intervals, so one tick that comes just before the file is written
  // still leaves another tick to see it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return hoofd->RapportMenu()->menuAction()->isEnabled(); },
                              2 * TQ5HoofdForm::TimerMs));
  EXPECT_TRUE(hoofd->RapportLeegmActie()->isEnabled());

  std::filesystem::remove(RapportBestand());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !hoofd->RapportMenu()->menuAction()->isEnabled(); },
                              2 * TQ5HoofdForm::TimerMs));
}

// A report a previous run left (it ended without Stop) is kept under a dated name; the new run
// starts with an empty report, and the report menu opens the kept ones.
TEST_F(HoofdvensterTest, AReportLeftFromAPreviousRunIsKeptUnderADatedName) {
  // The window is destroyed first and the old report written afterwards, so the new window's
  // constructor finds it as left over from a run that did not stop.
  hoofd.reset();
  { std::ofstream(RapportBestand()) << "{\\rtf1 old\\par\n}\n"; }
  hoofd = std::make_unique<TQ5HoofdForm>();
  EXPECT_FALSE(std::filesystem::exists(RapportBestand()));
  // The report is kept without any message or question.
  EXPECT_TRUE(ui.meldingen.empty());
  const std::vector<std::string> bewaard = BewaardeRapporten();
  ASSERT_EQ(bewaard.size(), 1u);
  EXPECT_EQ(test::LeesBestand(RapportMap() + bewaard[0]), "{\\rtf1 old\\par\n}\n");
  // The menu stays enabled for the kept reports even though no report is running.
  EXPECT_TRUE(hoofd->RapportMenu()->menuAction()->isEnabled());
  EXPECT_TRUE(hoofd->OpenBewaardActie()->isEnabled());
  EXPECT_FALSE(hoofd->ToonInTekstverwActie()->isEnabled()) << "no running report yet";
  // The kept file is removed, so BewaardeRapporten in a later test does not count it.
  std::filesystem::remove(RapportMap() + bewaard[0]);
}

// Stop keeps the collected outputs and says where they are.
TEST_F(HoofdvensterTest, StopKeepsTheReportAndSaysWhere) {
  hoofd->show();
  { std::ofstream(RapportBestand()) << "{\\rtf1 collected\\par\n}\n"; }
  // Stop closes the window and moves the running report to a dated name in the report folder.
  hoofd->StopActie()->trigger();
  EXPECT_FALSE(hoofd->isVisible());
  EXPECT_FALSE(std::filesystem::exists(RapportBestand()));
  const std::vector<std::string> bewaard = BewaardeRapporten();
  ASSERT_EQ(bewaard.size(), 1u);
  ASSERT_EQ(ui.meldingen.size(), 1u);
  EXPECT_FALSE(ui.meldingen[0].isVraag);
  // The message gives the full path of the kept file: the report folder followed by the dated
  // name.
  EXPECT_EQ(ui.meldingen[0].tekst, VulIn(Vertaal("RapportBewaardIn"), RapportMap() + bewaard[0]));
  EXPECT_EQ(test::LeesBestand(RapportMap() + bewaard[0]), "{\\rtf1 collected\\par\n}\n");
  std::filesystem::remove(RapportMap() + bewaard[0]);

  // Without a report Stop says nothing about it.
  hoofd = std::make_unique<TQ5HoofdForm>();
  hoofd->show();
  ui.meldingen.clear();
  hoofd->StopActie()->trigger();
  EXPECT_TRUE(ui.meldingen.empty());
}

TEST_F(HoofdvensterTest, TheLanguageMenuRelabelsEverythingAtOnce) {
  NaarStudie();
  // The name is saved before the switch, so the test can check that the aspect table is read again
  // for each language and read back on return.
  const std::string aspektEngels = Aspekten[1].Naam;
  // Action 1 gives the Dutch captions checked below; action 2 gives the English ones.
  hoofd->TaalActie(1)->trigger();
  EXPECT_EQ(HuidigeTaal, 1);
  EXPECT_TRUE(hoofd->TaalActie(1)->isChecked());
  EXPECT_FALSE(hoofd->TaalActie(2)->isChecked());
  EXPECT_EQ(hoofd->HoofdPageControl()->tabText(TQ5HoofdForm::HorStudieSheet).toStdString(),
            "Horoscoopstudie");
  EXPECT_EQ(hoofd->RapportMenu()->title().toStdString(), "Rapport");
  EXPECT_EQ(hoofd->StopActie()->text().toStdString(), "&Stoppen");
  EXPECT_EQ(nav().KolomLabel(TFQ5HorNavigatie::KolBerekeningen)->text().toStdString(), "Berekeningen");
  EXPECT_EQ(Knop("TraTekBtn")->text().toStdString(), "Tekening+Transits");
  EXPECT_EQ(Knop("SekProgVerjLijstBtn")->text().toStdString(),
            "Secundaire progressies (verjaardagen)");
  // Changing the language also changes the global aspect names, not only the captions.
  EXPECT_NE(Aspekten[1].Naam, aspektEngels) << "the aspect names of the new language";
  hoofd->TaalActie(2)->trigger();
  // Going back to language 2 restores the aspect name saved before the switch.
  EXPECT_EQ(Aspekten[1].Naam, aspektEngels);
  EXPECT_EQ(hoofd->StopActie()->text().toStdString(), "&Exit");
}

TEST_F(HoofdvensterTest, TheCaptionIsTheProductNameWithTheProjectVersionAndTheCredit) {
  NaarStudie();
  // The title is "Orvan", the build version, a dash, and the credit line in the current language.
  EXPECT_EQ(hoofd->windowTitle().toStdString(),
            std::string("Orvan ") + OrvanVersie + " - " + Vertaal("OverMakers"));
}

// Every caption of the window in all four languages: none is missing from the language table.
TEST_F(HoofdvensterTest, EveryCaptionIsTranslatedInEachLanguage) {
  NaarStudie();
  for (int taal = 1; taal <= 4; ++taal) {
    hoofd->TaalActie(taal)->trigger();
    std::vector<QString> teksten;
    // std::function lets the lambda call itself for submenus; a plain lambda cannot name itself.
    std::function<void(QMenu*)> menu = [&](QMenu* m) {
      for (QAction* a : m->actions()) {
        teksten.push_back(a->text());
        if (a->menu()) menu(a->menu());
      }
    };
    for (QAction* a : hoofd->menuBar()->actions()) {
      teksten.push_back(a->text());
      if (a->menu()) menu(a->menu());
    }
    for (int i = 0; i < hoofd->HoofdPageControl()->count(); ++i)
      teksten.push_back(hoofd->HoofdPageControl()->tabText(i));
    for (QPushButton* k : nav().Knoppen()) teksten.push_back(k->text());
    // The row and column headers of the navigation page are checked as well as the buttons.
    for (int r = 0; r < TFQ5HorNavigatie::AantalRijen; ++r)
      teksten.push_back(nav().RijLabel(static_cast<TFQ5HorNavigatie::TRij>(r))->text());
    for (int k = 0; k < TFQ5HorNavigatie::AantalKolommen; ++k)
      teksten.push_back(nav().KolomLabel(static_cast<TFQ5HorNavigatie::TKolom>(k))->text());
    teksten.push_back(hoofd->windowTitle());
    for (const QString& t : teksten) {
      EXPECT_FALSE(t.isEmpty()) << "language " << taal;
      EXPECT_FALSE(t.startsWith(QLatin1String("???"))) << "language " << taal << ": "
                                                       << t.toStdString();
    }
  }
}

TEST_F(HoofdvensterTest, TheAafFormatItemOpensItsHelpPage) {
  test::THelpOpname help;
  // THelpOpname records the help requests instead of showing them, so the test can read the key
  // that was asked for.
  hoofd->Actie("AAFFormaat1")->trigger();
  ASSERT_EQ(help.gevraagd.size(), 1u);
  EXPECT_EQ(help.gevraagd[0].sleutel, "AAF");
}

TEST_F(HoofdvensterTest, TheWebPageOpensInTheHelpWindow) {
  test::THelpOpname help;
  hoofd->Actie("Webstek1")->trigger();
  ASSERT_EQ(help.gevraagd.size(), 1u);
  EXPECT_EQ(help.gevraagd[0].sleutel, WebstekOnderwerp);

  // The real help window shows the page of the language.
  THelpVensterForm venster;
  // The real help window is used here to show that the web page topic resolves to webstek.html in
  // the help folder.
  ASSERT_TRUE(venster.Toon(THelpOnderwerp(WebstekOnderwerp)));
  EXPECT_EQ(venster.Pagina(), HelpMap() + "webstek.html");
  EXPECT_EQ(venster.Browser()->documentTitle().toStdString(), Vertaal("Webstek"));
  venster.close();
}

TEST_F(HoofdvensterTest, TheTitleAndTheAboutWindowShowTheOneVersionOfTheBuild) {
  TQ4AboutForm about;
  const auto* label = about.findChild<QLabel*>("VersieLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString(), Vertaal("Versie") + " " + OrvanVersie);
  // rfind from position 0 tests that the title begins with the name, the version and the dash.
  EXPECT_EQ(hoofd->windowTitle().toStdString().rfind(std::string("Orvan ") + OrvanVersie + " - ", 0), 0u)
      << hoofd->windowTitle().toStdString();
}

TEST_F(HoofdvensterTest, F1OpensTheHelpOfTheCurrentPage) {
  test::THelpOpname help;
  QAction* f1 = hoofd->Actie("VolgensKontext1");
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(f1->shortcut(), QKeySequence(Qt::Key_F1));
  // The help contexts, one per page in tab order; the loop reads one entry for each page.
  const std::int32_t verwacht[] = {3600, 3005, 3100, 3300, 3026};
  for (int i = 0; i < TQ5HoofdForm::AantalPaginas; ++i) {
    hoofd->HoofdPageControl()->setCurrentIndex(i);
    f1->trigger();
    // Each press of F1 must add exactly one request, for the page that is in front.
    ASSERT_EQ(help.gevraagd.size(), static_cast<std::size_t>(i + 1));
    EXPECT_EQ(help.gevraagd.back().kontekst, verwacht[i]) << "page " << i;
  }
}

TEST_F(HoofdvensterTest, EveryMenuCommandIsEnabled) {
  // Each action must exist, be enabled and be visible, even without a chart, since no chart is
  // chosen in this test.
  for (const char* naam :
       {"Inhoud1", "VolgensKontext1", "OverProgr1", "Webstek1", "GeoInfo1", "Stop1", "AAFFormaat1",
        "Voorkeuren1", "BewerkTraKoncPatr1", "Geboorte1", "Transits1", "SekProg1", "PrimDir1",
        "OndAsp1", "Komposiet1", "EmpirischeModellen1"}) {
    QAction* a = hoofd->Actie(naam);
    ASSERT_NE(a, nullptr) << naam;
    EXPECT_TRUE(a->isEnabled()) << naam;
    EXPECT_TRUE(a->isVisible()) << naam;
  }
}

TEST_F(HoofdvensterTest, EmpiricalModelsShowsThePropertyStudy) {
  // The property study opens without a modal loop, so it is read straight after the trigger.
  hoofd->Actie("EmpirischeModellen1")->trigger();
  ASSERT_NE(EigStudie(), nullptr);
  EXPECT_TRUE(EigStudie()->isVisible());
  EXPECT_EQ(EigStudie()->Pagina(), PagEigenschap);
  // The study is freed so that it does not stay open into later tests.
  VrijEigStudie();
}

TEST_F(HoofdvensterTest, GeoInfoOpensTheGeographicDataWindow) {
  QString titel;
  // The handler closes the geographic window itself; otherwise the trigger would not return.
  test::BijModaalVenster([&titel](QWidget* w) {
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("GeoInfoForm"));
    titel = w->windowTitle();
    w->close();
  });
  hoofd->Actie("GeoInfo1")->trigger();
  EXPECT_EQ(titel.toStdString(), Vertaal("GeoInfo"));
}

TEST_F(HoofdvensterTest, PreferencesOpensThePreferencesDialog) {
  // Cancel is tried first: it must leave TraOrb at 1.0, the value expected from the settings SetUp
  // started. OK then puts 2.5 in force.
  for (const bool ok : {false, true}) {
    auto gezien = test::BijModaalDialoog<TVoorkeurenDlg>([ok](TVoorkeurenDlg& dlg) {
      EXPECT_EQ(dlg.windowTitle().toStdString(), Vertaal("Voorkeuren"));
      auto* orbs = dlg.findChild<QLineEdit*>("TraOrbEdit");
      ASSERT_NE(orbs, nullptr);
      orbs->setText("2.5");
      (ok ? dlg.OKBtn() : dlg.AnnuleerBtn())->click();
    });
    // The returned flag is set by the handler, which shows that the dialog really opened.
    hoofd->Actie("Voorkeuren1")->trigger();
    EXPECT_TRUE(*gezien);
    EXPECT_EQ(Instellingen.TraOrb, ok ? 2.5 : 1.0);
  }
}

TEST_F(HoofdvensterTest, ClosingAsksWhetherTheActiveChartsMayBeReleased) {
  hoofd->show();
  QSignalSpy gesloten(hoofd.get(), &TQ5HoofdForm::Gesloten);
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  // A named chart that was never stored makes Stop ask whether it may be released.
  natal.Data.Name = "Anna";   // named and never stored
  natal.Geladen = true;

  // Cancel keeps the window open and sends no Gesloten signal.
  ui.antwoorden = {TAntwoord::Annuleer};
  hoofd->StopActie()->trigger();
  EXPECT_TRUE(hoofd->isVisible());
  EXPECT_EQ(gesloten.count(), 0);
  ASSERT_EQ(ui.meldingen.size(), 1u);
  EXPECT_EQ(ui.meldingen[0].tekst, Vertaal("AfsluitenAktHor"));

  // No closes the window without storing the chart, and the chart is unloaded.
  ui.antwoorden = {TAntwoord::Nee};
  hoofd->StopActie()->trigger();
  EXPECT_FALSE(hoofd->isVisible());
  EXPECT_EQ(gesloten.count(), 1);
  EXPECT_FALSE(natal.Geladen) << "the natal chart is released";
}

TEST_F(HoofdvensterTest, HelpPagesExistForEveryContextInEachLanguage) {
  // The topics mix numeric contexts and keywords, and each language must have a page of its own
  // for each of them.
  const THelpOnderwerp onderwerpen[] = {3005, 3026, 3028, 3100, 3300, 3600, "Horoskoopdatabanken",
                                        "UitvoerViaRapport", WebstekOnderwerp};
  for (int taal = 1; taal <= 4; ++taal) {
    ASSERT_TRUE(KiesTaal(taal));
    const std::string inhoud = HelpMap() + "index.html";
    // Topic 0 stands for the contents page, index.html in the language's help folder.
    EXPECT_EQ(HelpPagina(THelpOnderwerp(0)), inhoud);
    for (const THelpOnderwerp& o : onderwerpen) {
      const std::string pagina = HelpPagina(o);
      EXPECT_NE(pagina, inhoud) << "language " << taal << ", topic " << o.kontekst << o.sleutel;
      EXPECT_TRUE(std::filesystem::exists(pagina)) << pagina;
    }
    // A topic without a page, and a keyword that is no plain name, open the contents.
    EXPECT_EQ(HelpPagina(THelpOnderwerp(4711)), inhoud);
    // A keyword that holds a path is not looked up as a file; it opens the contents, just as an
    // unknown number does.
    EXPECT_EQ(HelpPagina(THelpOnderwerp("../English/3028")), inhoud);
  }
  // The language is set back to 2 so that the help window below shows the English title.
  ASSERT_TRUE(KiesTaal(2));

  THelpVensterForm venster;
  ASSERT_TRUE(venster.Toon(THelpOnderwerp(3028)));
  EXPECT_EQ(venster.Browser()->documentTitle().toStdString(), "Positions, aspects, etc.");
  venster.close();
}

}  // namespace
}  // namespace orvan
