// The wheel commands of the navigation page: the natal wheel and the event's wheel open the
// harmonic dialog and then the graphic output window with the chart; Cancel in the harmonic
// dialog shows nothing.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "astro/PlaCalculator.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/GebTekObjekt.h"
#include "graphics/ui/GrafUitvoer.h"
#include "graphics/ui/OptieVoorTekDlg.h"
#include "horoscope/AktieveHoroskopen.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/ui/FQ5_Hornavigatie.h"
#include "shell/ui/tests/support/Modaal.h"
#include "shell/ui/tests/support/VensterFixture.h"

namespace orvan {
namespace {

class TekeningOpdrachtTest : public test::TVensterTest {
 protected:
  void SetUp() override {
    TVensterTest::SetUp();
    HerstelPlaCalculator();
    ASSERT_TRUE(StartPlaCalculator());
    ASSERT_TRUE(StartInstellingen());
    LaadSymbolen();
    StopAktieveHoroskopen();
    StartAktieveHoroskopen();
    TOrvanHoroskoop& n = AktieveHoroskopen().Natal();
    n.Data.Name = "Anna";
    n.Data.Datum = {1, 7, 2000};
    n.Data.Tijd = {12, 0, 0};
    n.Data.Verschil = {2, 0, 0};
    n.Data.Plaats = PlaatsRec{"Amsterdam (NL)", 52.22f, 4.53f, "AMSTERDA", 0};
    n.Geladen = true;
    nav = std::make_unique<TFQ5HorNavigatie>();
  }
  void TearDown() override {
    nav.reset();
    GebTekObjekt().Horoskoop = nullptr;
    StopAktieveHoroskopen();
    VrijSymbolen();
    HerstelInstellingen();
    HerstelPlaCalculator();
  }

  // Clicks the button, answers the harmonic dialog with `harmonische` (0: Cancel) and, when a
  // window opens, records what it shows and closes it with Esc.
  void Klik(const char* knop, int harmonische) {
    QPushButton* k = nav->Knop(knop);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << knop;
    venster = false;
    test::BijModaalDialoog<TOptieVoorTekDlg>([this, harmonische](TOptieVoorTekDlg& dlg) {
      if (harmonische == 0) {
        dlg.reject();
        return;
      }
      dlg.HarmonischeEdit()->setValue(harmonische);
      test::BijModaalDialoog<TGrafUitvoerForm>([this](TGrafUitvoerForm& w) {
        venster = true;
        help = w.HelpContext();
        WachtOpTekening(w, 0);
      });
      dlg.accept();
    });
    k->click();
  }

  // The window's picture is drawn from its own message loop, which runs this check between the
  // drawing's steps too: it looks again later until the drawing is done, then presses Esc.
  void WachtOpTekening(TGrafUitvoerForm& w, int poging) {
    if ((w.Bezig() || w.Beeld().isNull()) && poging < 200) {
      QTimer::singleShot(25, &w, [this, &w, poging] { WachtOpTekening(w, poging + 1); });
      return;
    }
    getekend = !w.Beeld().isNull();
    QTest::keyClick(&w, Qt::Key_Escape);
  }

  std::unique_ptr<TFQ5HorNavigatie> nav;
  test::TOpnameInteraktie ui;
  bool venster = false;
  bool getekend = false;
  int help = 0;
};

TEST_F(TekeningOpdrachtTest, TheNatalWheelButtonOpensTheWindow) {
  Klik("GebTekBtn", 3);
  EXPECT_TRUE(venster);
  EXPECT_TRUE(getekend);
  EXPECT_EQ(help, 3060);
  const TGebTekObjekt& wiel = GebTekObjekt();
  EXPECT_EQ(wiel.Horoskoop, &AktieveHoroskopen().Natal());
  EXPECT_EQ(wiel.Harmonische, 3);
  EXPECT_EQ(wiel.Titel, "Anna");
  EXPECT_TRUE(AktieveHoroskopen().Natal().Berekend);

  Klik("GebTekBtn", 0);
  EXPECT_FALSE(venster);
}

TEST_F(TekeningOpdrachtTest, TheEventWheelNeedsAnEvent) {
  EXPECT_FALSE(nav->Knop("TraApartTekBtn")->isEnabled());
  TOrvanHoroskoop& n = AktieveHoroskopen().Natal();
  TTransitHoroskoop& t = n.Transit();
  t.Data = n.Data;
  t.Data.Name = "Move";
  t.Data.Datum = {1, 7, 2020};
  t.Geladen = true;
  n.EventGeladen = true;
  nav->Vernieuw();
  Klik("TraApartTekBtn", 1);
  EXPECT_TRUE(venster);
  EXPECT_EQ(help, 3060);
  EXPECT_EQ(GebTekObjekt().Horoskoop, &t);
  EXPECT_EQ(GebTekObjekt().Titel, "Move");
  EXPECT_TRUE(t.Berekend);
}

}  // namespace
}  // namespace orvan

namespace orvan {
namespace {

// The sensitive points command with every kind of point switched off warns and shows nothing.
TEST_F(TekeningOpdrachtTest, TheSensitivePointsCommandWithoutPointKindsOnlyWarns) {
  test::TOpnameInteraktie ui;
  Instellingen.gpMajeure = Instellingen.gpMineure = false;
  Instellingen.gpMidpunten = Instellingen.gpKuspen = false;
  QPushButton* knop = nav->Knop("GebGevPtnBtn");
  ASSERT_NE(knop, nullptr);
  ASSERT_TRUE(knop->isEnabled());
  knop->click();
  ASSERT_EQ(ui.meldingen.size(), 1u);
  EXPECT_EQ(ui.meldingen[0].titel, Vertaal("Opgelet"));
  EXPECT_EQ(ui.meldingen[0].tekst, Vertaal("GeenGevPtnGeselekteerd"));
  EXPECT_EQ(ui.meldingen[0].helpSleutel, "GevPunten");
  EXPECT_FALSE(AktieveHoroskopen().Natal().Berekend);   // nothing was calculated either
}

}  // namespace
}  // namespace orvan
