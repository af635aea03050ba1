// The moment, period list and birthday list commands of the navigation page: each asks its
// options dialog (Cancel shows nothing), then shows the report in the text window at its help
// context; an aborted scan shows nothing and leaves the event as it was.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include "reports/ui/TekstUitvoer.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/TransitLijst.h"
#include "horoscope/ZetPeriode.h"
#include "horoscope/ui/TraProgDirOptDlg.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "app/tests/support/NavigatieFixture.h"
#include "shell/ui/tests/support/Modaal.h"
#include "time_place/ui/Q5PeriodeDataDlg.h"

namespace orvan {
namespace {

class LijstOpdrachtTest : public test::TNavigatieTest {
 protected:
  void TearDown() override {
    VerjaardagBereik = {};
    TNavigatieTest::TearDown();
  }

  // Clicks the button; `kies` works on its options dialog, which is then closed with OK (`ok`)
  // or Cancel. A text window that opens is recorded and closed.
  void Klik(const char* knop, bool ok,
            const std::function<void(TQ4AbstractTraProgDirPerOptForm&)>& kies = {}) {
    QPushButton* k = nav->Knop(knop);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << knop;
    venster = false;
    tekst.clear();
    dialoog = test::BijModaalDialoog<TQ4AbstractTraProgDirPerOptForm>(
        [this, ok, kies](TQ4AbstractTraProgDirPerOptForm& dlg) {
          soort = dlg.LijstSoort();
          if (kies) kies(dlg);
          if (!ok) {
            dlg.reject();
            return;
          }
          test::BijModaalDialoog<TTekstUitvoerForm>([this](TTekstUitvoerForm& w) {
            venster = true;
            help = w.HelpContext();
            tekst = w.Edit()->toPlainText().toStdString();
            w.reject();
          });
          dlg.accept();
        });
    k->click();
  }

  test::TOpnameInteraktie ui;
  std::shared_ptr<bool> dialoog;
  bool venster = false;
  std::string tekst;
  char soort = 0;
  int help = 0;
};

TEST_F(LijstOpdrachtTest, TheCommandsNeedTheirData) {
  const char* moment[] = {"MomTransitsBtn", "MomSekProgBtn", "MomPrimDirBtn"};
  const char* periode[] = {"TraLijstBtn", "SekProgLijstBtn", "PrimDirLijstBtn"};
  // The birthday lists need the natal chart only, not a period.
  const char* verjaardag[] = {"SekProgVerjLijstBtn", "PrimDirVerjLijstBtn"};
  nav->Vernieuw();
  for (const char* k : moment) EXPECT_FALSE(nav->Knop(k)->isEnabled()) << k;
  for (const char* k : periode) EXPECT_FALSE(nav->Knop(k)->isEnabled()) << k;
  for (const char* k : verjaardag) EXPECT_TRUE(nav->Knop(k)->isEnabled()) << k;
  ZetEvent();
  ZetPeriode(AktieveHoroskopen().Natal(), {1, 1, 2020}, 30);
  nav->Vernieuw();
  for (const char* k : moment) EXPECT_TRUE(nav->Knop(k)->isEnabled()) << k;
  for (const char* k : periode) EXPECT_TRUE(nav->Knop(k)->isEnabled()) << k;
}

TEST_F(LijstOpdrachtTest, EveryCommandShowsItsReportAfterOKAndNothingAfterCancel) {
  ZetEvent();
  ZetPeriode(AktieveHoroskopen().Natal(), {1, 1, 2020}, 60);
  VerjaardagBereik = {20, 22};
  nav->Vernieuw();
  const struct {
    const char* knop;
    char soort;
    int help;
    std::string inTekst;
  } gevallen[] = {
      {"MomTransitsBtn", 'T', 3173, "Move"},
      {"MomSekProgBtn", 'S', 3173, "Move"},
      {"MomPrimDirBtn", 'P', 3173, "Move"},
      {"TraLijstBtn", 'T', 3210, "Anna"},
      {"SekProgLijstBtn", 'S', 3210, "Anna"},
      {"PrimDirLijstBtn", 'P', 3210, "Anna"},
      {"SekProgVerjLijstBtn", 'S', 3220, "Anna"},
      {"PrimDirVerjLijstBtn", 'P', 3220, "Anna"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.knop);
    Klik(g.knop, false);
    EXPECT_TRUE(*dialoog);
    EXPECT_FALSE(venster);
    Klik(g.knop, true);
    EXPECT_TRUE(*dialoog);
    EXPECT_EQ(soort, g.soort);
    EXPECT_TRUE(venster);
    EXPECT_EQ(help, g.help);
    EXPECT_NE(tekst.find(g.inTekst), std::string::npos) << tekst;
  }
  EXPECT_TRUE(ui.meldingen.empty());
}

TEST_F(LijstOpdrachtTest, TheMomentDialogHidesTheCuspsAndTheListDialogShowsThem) {
  ZetEvent();
  ZetPeriode(AktieveHoroskopen().Natal(), {1, 1, 2020}, 30);
  nav->Vernieuw();
  for (const auto& [knop, getoond] : {std::pair{"MomTransitsBtn", false}, std::pair{"TraLijstBtn", true}}) {
    SCOPED_TRACE(knop);
    bool zichtbaar = !getoond;
    Klik(knop, false, [&](TQ4AbstractTraProgDirPerOptForm& d) {
      zichtbaar = static_cast<TQ4TraProgDirPerOptForm&>(d).KuspenBox()->isVisible();
    });
    EXPECT_EQ(zichtbaar, getoond);
  }
}

// A choice changed in the dialog scans again: unchecking every transiting object but Jupiter
// leaves only Jupiter's contacts in the list.
TEST_F(LijstOpdrachtTest, AChangedChoiceScansThePeriodAgain) {
  TOrvanHoroskoop& n = AktieveHoroskopen().Natal();
  ZetPeriode(n, {1, 1, 2020}, 365);
  nav->Vernieuw();
  Klik("TraLijstBtn", true);
  ASSERT_TRUE(venster);
  const auto voor = Lijst(n, 'T').size();
  Klik("TraLijstBtn", true, [](TQ4AbstractTraProgDirPerOptForm& d) {
    for (int r = 0; r < d.ObjectLijst()->count(); ++r)
      d.ObjectLijst()->item(r)->setCheckState(d.ObjectVanRij(r) == 6 ? Qt::Checked : Qt::Unchecked);
  });
  ASSERT_TRUE(venster);
  EXPECT_LT(Lijst(n, 'T').size(), voor);
  for (const TTransit& l : Lijst(n, 'T')) EXPECT_EQ(l.Object, 6);

  // Choices changed elsewhere (the circular graphic ephemeris edits the same transiting objects,
  // the preferences the orb) scan again too, though this dialog changed nothing.
  Instellingen.TraObj[6] = false;
  Instellingen.TraObj[7] = true;
  Klik("TraLijstBtn", true);
  ASSERT_TRUE(venster);
  ASSERT_FALSE(Lijst(n, 'T').empty());
  for (const TTransit& l : Lijst(n, 'T')) EXPECT_EQ(l.Object, 7);
  auto datums = [&n] {
    std::vector<std::string> d;
    for (const TTransit& l : Lijst(n, 'T')) d.push_back(l.Datums);
    return d;
  };
  const auto eenGraad = datums();
  Instellingen.TraOrb = 3.0;   // the contacts begin earlier and end later
  Klik("TraLijstBtn", true);
  EXPECT_NE(datums(), eenGraad);
}

TEST_F(LijstOpdrachtTest, AnAbortedScanShowsNothingAndKeepsTheEvent) {
  ZetEvent();
  TOrvanHoroskoop& n = AktieveHoroskopen().Natal();
  ZetPeriode(n, {1, 1, 2020}, 3650);
  nav->Vernieuw();
  ui.afbrekenNaStappen = 5;
  Klik("TraLijstBtn", true);
  EXPECT_TRUE(*dialoog);
  EXPECT_FALSE(venster);
  EXPECT_FALSE(ui.voortgang.empty());   // the progress window was shown
  EXPECT_TRUE(Lijst(n, 'T').empty());
  EXPECT_EQ(n.Transit().Data.Name, "Move");
  EXPECT_EQ(n.Transit().Data.Datum.Jaar, 2020);
  EXPECT_EQ(n.Transit().Data.Datum.Maand, 7);
  EXPECT_TRUE(n.EventGeladen);
  EXPECT_EQ(ui.zandloperDiepte, 0);
}

TEST_F(LijstOpdrachtTest, ThePeriodDialogsOpenWithThePeriodInForce) {
  // The dialogs live on between showings: each opens with the period the page shows, also after
  // the period was set elsewhere (as by activating a natal chart, which starts it today).
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  const struct {
    const char* knop;
    std::function<void(const TDatumRec&, std::int32_t)> zet;
  } gevallen[] = {
      {"PeriodeWijzigGegBtn",
       [&](const TDatumRec& d, std::int32_t n) { ZetPeriode(akt.Natal(), d, n); }},
      {"MundWijzigGegBtn",
       [&](const TDatumRec& d, std::int32_t n) { akt.ZetMundaanPeriode(d, n); }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.knop);
    for (const auto& [start, dagen] : {std::pair<TDatumRec, std::int32_t>{{13, 12, 2026}, 365},
                                       {{2, 2, 1999}, 40}}) {
      g.zet(start, dagen);
      nav->Vernieuw();
      TDatumRec gezien{};
      std::int32_t gezienDagen = 0;
      auto gezienDlg = test::BijModaalDialoog<TQ5PeriodeDataDlg>([&](TQ5PeriodeDataDlg& dlg) {
        gezien = dlg.StartDatum();
        gezienDagen = dlg.AantalDagen();
        dlg.reject();
      });
      nav->Knop(g.knop)->click();
      EXPECT_TRUE(*gezienDlg);
      EXPECT_EQ(gezien, start);
      EXPECT_EQ(gezienDagen, dagen);
    }
  }
}

}  // namespace
}  // namespace orvan
