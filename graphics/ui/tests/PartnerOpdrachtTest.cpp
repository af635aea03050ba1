// The partner-row and two-ring commands of the navigation page (which window opens, with which
// charts, title and help context), and the moving-chart window: its keys, its forward, backward,
// faster and slower items, the pause while its menu is open and the event moment restored when it
// closes.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "astro/AstroGlo.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/GebTekObjekt.h"
#include "graphics/TweeRingTekObjekt.h"
#include "graphics/ui/Bitmapbeweging.h"
#include "graphics/ui/GrafUitvoer.h"
#include "graphics/ui/OptieVoorTekDlg.h"
#include "reports/ui/TekstUitvoer.h"
#include "horoscope/AktieveHoroskopen.h"
#include "app/tests/support/NavigatieFixture.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "app/FQ5_Hornavigatie.h"
#include "shell/ui/tests/support/Modaal.h"

namespace orvan {
namespace {

// Adds a loaded partner chart to the navigation fixture. The partner copies the natal data but has
// its own name, date and time, so the partner buttons are enabled after Vernieuw.
class PartnerOpdrachtTest : public test::TNavigatieTest {
 protected:
  void SetUp() override {
    TNavigatieTest::SetUp();
    LaadSymbolen();
    TOrvanHoroskoop& b = AktieveHoroskopen().Partner();
    b.Data = AktieveHoroskopen().Natal().Data;
    b.Data.Name = "Bert";
    b.Data.Datum = {3, 8, 1987};
    b.Data.Tijd = {6, 10, 0};
    b.Geladen = true;
    nav->Vernieuw();
  }
  void TearDown() override {
    // GebTekObjekt is shared and keeps the chart the composite command gave it. Clearing it stops
    // a later test from finding a chart left by this one.
    GebTekObjekt().Horoskoop = nullptr;
    VrijSymbolen();
    TNavigatieTest::TearDown();
  }

  // Clicks a report button and records the text window it opens.
  void KlikRapport(const char* knop) {
    QPushButton* k = nav->Knop(knop);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << knop;
    venster = false;
    tekst.clear();
    // Armed before the click because the text window is modal. The handler records the help
    // context and text, then closes the window.
    test::BijModaalDialoog<TTekstUitvoerForm>([this](TTekstUitvoerForm& w) {
      venster = true;
      help = w.HelpContext();
      tekst = w.Edit()->toPlainText().toStdString();
      w.reject();
    });
    k->click();
  }

  // Clicks a wheel button, answers the harmonic dialog with 1 and records the window, which is
  // closed once it has drawn.
  void KlikTekening(const char* knop) {
    QPushButton* k = nav->Knop(knop);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << knop;
    venster = false;
    tekening = nullptr;
    // The handlers nest: the harmonic dialog's handler arms the output window's handler before
    // accepting, so that handler is in place when the command opens the window.
    test::BijModaalDialoog<TOptieVoorTekDlg>([this](TOptieVoorTekDlg& dlg) {
      dlg.HarmonischeEdit()->setValue(1);
      test::BijModaalDialoog<TGrafUitvoerForm>([this](TGrafUitvoerForm& w) {
        venster = true;
        help = w.HelpContext();
        tekening = w.Tekening();
        // True only for the moving-chart window, which in these tests opens only for the transit
        // wheel.
        bewegend = qobject_cast<TQ4TraTekForm*>(&w) != nullptr;
        WachtOpTekening(w, 0);
      });
      dlg.accept();
    });
    k->click();
  }

  // Polls every 25 ms through the event loop instead of blocking, since drawing happens inside the
  // modal window. It gives up after 200 tries, about five seconds, then records whether an image
  // exists and closes with Esc.
  void WachtOpTekening(TGrafUitvoerForm& w, int poging) {
    if ((w.Bezig() || w.Beeld().isNull()) && poging < 200) {
      QTimer::singleShot(25, &w, [this, &w, poging] { WachtOpTekening(w, poging + 1); });
      return;
    }
    getekend = !w.Beeld().isNull();
    QTest::keyClick(&w, Qt::Key_Escape);
  }

  test::TOpnameInteraktie ui;
  bool venster = false;
  bool getekend = false;
  bool bewegend = false;
  int help = 0;
  std::string tekst;
  TTekenObjekt* tekening = nullptr;
};

TEST_F(PartnerOpdrachtTest, TheSynastryAspectsOfNatalAndPartner) {
  KlikRapport("SynAspBtn");
  ASSERT_TRUE(venster);
  EXPECT_EQ(help, 3310);
  // rfind at position 0 checks that the text begins with the names and the title line.
  EXPECT_EQ(tekst.rfind("Anna & Bert\nMutual aspects\n", 0), 0u) << tekst;
  EXPECT_TRUE(AktieveHoroskopen().Partner().Berekend);
}

TEST_F(PartnerOpdrachtTest, TheCompositeIsCalculatedAnewForEveryCommand) {
  KlikRapport("KompPosBtn");
  ASSERT_TRUE(venster);
  EXPECT_EQ(help, 2510);
  EXPECT_EQ(tekst.rfind("Composite (MC Meyer)\n", 0), 0u) << tekst;
  EXPECT_NE(tekst.find("\nAnna & Bert\n"), std::string::npos);
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  // The composite's Sun is checked against the midpoint of the two Suns, within 1e-9.
  const double zon = akt.Komposiet().Lengte(ObjZon);
  EXPECT_NEAR(zon, Midpunt(akt.Natal().Lengte(ObjZon), akt.Partner().Lengte(ObjZon)), 1e-9);

  // The partner is edited (as its data dialog does: new data, calculated again).
  akt.Partner().Data.Datum = {3, 2, 1988};
  ASSERT_TRUE(akt.Partner().Bereken());
  const std::string vorige = tekst;
  KlikRapport("KompPosBtn");
  EXPECT_NE(tekst, vorige);
  EXPECT_NEAR(akt.Komposiet().Lengte(ObjZon),
              Midpunt(akt.Natal().Lengte(ObjZon), akt.Partner().Lengte(ObjZon)), 1e-9);
  // Moving the partner's birth by six months shifts the composite Sun by more than 30 degrees. A
  // composite left over from the first command would fail this check.
  EXPECT_GT(std::fabs(Norm180(akt.Komposiet().Lengte(ObjZon) - zon)), 30);

  KlikTekening("KompTekBtn");
  ASSERT_TRUE(venster);
  EXPECT_TRUE(getekend);
  EXPECT_EQ(help, 2510);
  // The composite wheel reuses the natal wheel object, with the composite as its chart and help
  // context 2510.
  EXPECT_EQ(tekening, &GebTekObjekt());
  EXPECT_EQ(GebTekObjekt().Horoskoop, &akt.Komposiet());
  EXPECT_EQ(GebTekObjekt().Titel, "Anna + Bert (Composite)");
}

TEST_F(PartnerOpdrachtTest, ThePartnerCommandsNeedAPartner) {
  AktieveHoroskopen().Partner().Wis();
  nav->Vernieuw();
  for (const char* knop : {"SynAspBtn", "KompPosBtn", "KompTekBtn", "GebTekMetPartnerBtn",
                           "TweeGebTekBtn"})
    EXPECT_FALSE(nav->Knop(knop)->isEnabled()) << knop;
  // Without an event, the moment wheels are disabled as well.
  for (const char* knop : {"TraTekBtn", "SekProgTekBtn", "PrimDirTekBtn"})
    EXPECT_FALSE(nav->Knop(knop)->isEnabled()) << knop << " without an event";
}

TEST_F(PartnerOpdrachtTest, ThePartnerAndDoubleWheels) {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  KlikTekening("GebTekMetPartnerBtn");
  ASSERT_TRUE(venster);
  EXPECT_TRUE(getekend);
  EXPECT_EQ(help, 3330);
  EXPECT_EQ(tekening, &PartnerTekObjekt());
  EXPECT_EQ(PartnerTekObjekt().Natal, &akt.Natal());
  EXPECT_EQ(PartnerTekObjekt().Partner, &akt.Partner());
  EXPECT_EQ(PartnerTekObjekt().Titel, "Anna + Bert");

  KlikTekening("TweeGebTekBtn");
  ASSERT_TRUE(venster);
  EXPECT_EQ(help, 3330);
  EXPECT_EQ(tekening, &DubbelTekObjekt());
  EXPECT_EQ(DubbelTekObjekt().HoroskoopA, &akt.Natal());
  EXPECT_EQ(DubbelTekObjekt().HoroskoopB, &akt.Partner());
}

TEST_F(PartnerOpdrachtTest, TheMomentWheelsOfTheEvent) {
  // Loading an event enables the moment buttons once the page is refreshed.
  ZetEvent();
  nav->Vernieuw();
  KlikTekening("SekProgTekBtn");
  ASSERT_TRUE(venster);
  EXPECT_EQ(help, 3177);
  EXPECT_EQ(tekening, &SekProgTekObjekt());
  EXPECT_FALSE(bewegend);
  EXPECT_EQ(SekProgTekObjekt().Titel, "Anna (Secondary progressions)");
  // The command calculated the progressed chart before drawing.
  EXPECT_TRUE(AktieveHoroskopen().Natal().SekProg().Berekend);

  KlikTekening("PrimDirTekBtn");
  EXPECT_EQ(tekening, &PrimDirTekObjekt());
  EXPECT_EQ(PrimDirTekObjekt().Titel, "Anna (Primary directions)");

  KlikTekening("TraTekBtn");
  ASSERT_TRUE(venster);
  EXPECT_TRUE(bewegend) << "the transit wheel opens in the moving-chart window";
  EXPECT_EQ(help, 3177);
  EXPECT_EQ(tekening, &TraTekObjekt());
  EXPECT_EQ(TraTekObjekt().Titel, "Anna (Transits)");
}

// --- The moving-chart window. ---

class BewegingTest : public PartnerOpdrachtTest {
 protected:
  // The window is built directly on the natal chart with all its moment charts calculated. basis
  // holds the transit moment, so Dagen gives the shift in days.
  void SetUp() override {
    PartnerOpdrachtTest::SetUp();
    ZetEvent();
    TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
    ASSERT_TRUE(natal.BerekenAlles());
    basis = natal.Transit().UT;
    TraTekObjekt().Natal = &natal;
    venster_ = std::make_unique<TQ4TraTekForm>(natal);
    venster_->ZetTekening(&TraTekObjekt());
    venster_->resize(400, 250);
  }
  void TearDown() override {
    venster_.reset();
    PartnerOpdrachtTest::TearDown();
  }
  // Lets the timer run until the shift differs from `van` (at most two seconds).
  void WachtOpStap(double van) {
    // Waits in steps of 20 ms and leaves as soon as the shift changes.
    for (int i = 0; i < 100 && venster_->Verschuiving() == van; ++i) QTest::qWait(20);
  }
  double Dagen() const { return AktieveHoroskopen().Natal().Transit().UT - basis; }

  double basis = 0;
  std::unique_ptr<TQ4TraTekForm> venster_;
};

// Right moves one day forward and PageUp ten days back, so 5 - 10 = -5. PageDown then Left gives
// -5 + 10 - 1 = 4.
TEST_F(BewegingTest, FivePressesOfRightAndOnePageUp) {
  for (int i = 0; i < 5; ++i) QTest::keyClick(venster_.get(), Qt::Key_Right);
  EXPECT_NEAR(Dagen(), 5, 1e-9);
  QTest::keyClick(venster_.get(), Qt::Key_PageUp);
  EXPECT_NEAR(Dagen(), -5, 1e-9);
  QTest::keyClick(venster_.get(), Qt::Key_PageDown);
  QTest::keyClick(venster_.get(), Qt::Key_Left);
  EXPECT_NEAR(Dagen(), 4, 1e-9);
  EXPECT_EQ(venster_->StapDagen(), 1.0) << "after a key the step is one day again";
  EXPECT_TRUE(AktieveHoroskopen().Natal().Transit().Berekend);
}

TEST_F(BewegingTest, ForwardFasterTwiceThenBackwardGoesOnBackwardsAtFourDaysATick) {
  EXPECT_EQ(venster_->VoorwaartsActie()->text().toStdString(), "Move forward");
  EXPECT_EQ(venster_->VoorwaartsActie()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
  venster_->Voorwaarts();
  EXPECT_TRUE(venster_->Beweegt());
  EXPECT_EQ(venster_->Timer().interval(), 20);
  EXPECT_EQ(venster_->VoorwaartsActie()->text().toStdString(), "Stop moving");
  // Each Sneller doubles the step from 1 to 2 to 4 days. Achterwaarts during forward movement
  // keeps the speed and flips the sign, giving -4.
  venster_->Sneller();
  venster_->Sneller();
  EXPECT_EQ(venster_->StapDagen(), 4.0);
  venster_->Achterwaarts();
  EXPECT_TRUE(venster_->Beweegt());
  EXPECT_EQ(venster_->StapDagen(), -4.0);
  EXPECT_EQ(venster_->AchterwaartsActie()->text().toStdString(), "Stop moving");
  EXPECT_EQ(venster_->VoorwaartsActie()->text().toStdString(), "Move forward");
  // Keys do nothing while the picture moves.
  const double voor = venster_->Verschuiving();
  QTest::keyClick(venster_.get(), Qt::Key_PageDown);
  // A key pressed during movement does not add its ten days; only whole ticks of four days may
  // have passed.
  EXPECT_EQ(std::fmod(venster_->Verschuiving() - voor, 4.0), 0.0);
  WachtOpStap(voor);
  const double na = venster_->Verschuiving();
  EXPECT_LT(na, voor) << "the ticks move backwards";
  EXPECT_EQ(std::fmod(na - voor, 4.0), 0.0) << "four days a tick";
  EXPECT_NEAR(Dagen(), na, 1e-9);
  venster_->Achterwaarts();   // the same item stops it
  EXPECT_FALSE(venster_->Beweegt());
  venster_->Trager();
  EXPECT_EQ(venster_->StapDagen(), -2.0);
}

TEST_F(BewegingTest, TheTimerPausesWhileTheMenuIsOpen) {
  venster_->show();
  venster_->Voorwaarts();
  double tijdensMenu = 0;
  bool gepauzeerd = false;
  // These callbacks run inside the menu's event loop. At 30 ms they record the pause and the
  // shift; 100 ms later they check that nothing moved and close the menu.
  QTimer::singleShot(30, venster_.get(), [&] {
    gepauzeerd = venster_->Gepauzeerd();
    tijdensMenu = venster_->Verschuiving();
    QTimer::singleShot(100, venster_.get(), [&] {
      EXPECT_EQ(venster_->Verschuiving(), tijdensMenu) << "no step while the menu is open";
      venster_->PopupMenu()->close();
    });
  });
  // The checks after this call rely on ToonMenu returning only once the menu has closed.
  venster_->ToonMenu(venster_->mapToGlobal(QPoint(10, 10)));
  EXPECT_TRUE(gepauzeerd);
  EXPECT_FALSE(venster_->Gepauzeerd());
  EXPECT_TRUE(venster_->Beweegt()) << "the movement goes on after the menu";
  WachtOpStap(tijdensMenu);
  EXPECT_GT(venster_->Verschuiving(), tijdensMenu);
  venster_->done(0);
  EXPECT_FALSE(venster_->Beweegt()) << "closing stops the timer";
}

TEST_F(BewegingTest, MovingBeyondTheEphemerisStopsOnceAtTheLastMoment) {
  venster_->Voorwaarts();
  // Twenty-two doublings from one day give 2^22 = 4,194,304 days a step.
  for (int i = 0; i < 22; ++i) venster_->Sneller();   // 4 million days a step: beyond every file
  // A step out of range stops the movement and shows one message. It also sets the shift back to
  // zero, with the transit calculated at the event moment.
  venster_->Stap();
  EXPECT_FALSE(venster_->Beweegt());
  ASSERT_EQ(ui.meldingen.size(), 1u) << "one message, not one a tick";
  EXPECT_EQ(ui.meldingen[0].tekst, Vertaal("FoutEfem"));
  EXPECT_EQ(venster_->Verschuiving(), 0);
  EXPECT_TRUE(AktieveHoroskopen().Natal().Transit().Berekend);
  EXPECT_NEAR(Dagen(), 0, 1e-9);
  EXPECT_EQ(venster_->VoorwaartsActie()->text().toStdString(), "Move forward");
}

TEST_F(BewegingTest, ClosingRestoresTheEventMoment) {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  const TDatumRec datum = natal.Transit().UTDatum;
  const double zon = natal.Transit().Lengte(ObjZon);
  // Three PageDowns move 30 days, which shifts the transit Sun by more than 20 degrees.
  for (int i = 0; i < 3; ++i) QTest::keyClick(venster_.get(), Qt::Key_PageDown);
  EXPECT_NEAR(Dagen(), 30, 1e-9);
  EXPECT_GT(std::fabs(natal.Transit().Lengte(ObjZon) - zon), 20);
  // Destroying the window puts the transit back at the event's moment.
  venster_.reset();
  EXPECT_NEAR(Dagen(), 0, 1e-9);
  EXPECT_EQ(natal.Transit().UTDatum.Dag, datum.Dag);
  EXPECT_EQ(natal.Transit().UTDatum.Maand, datum.Maand);
  EXPECT_NEAR(natal.Transit().Lengte(ObjZon), zon, 1e-9);
  EXPECT_TRUE(natal.Transit().Berekend);
  EXPECT_EQ(natal.Transit().Data.Datum.Dag, 1) << "the event's own data never changed";
}

}  // namespace
}  // namespace orvan
