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
#include "app/FQ5_Hornavigatie.h"
#include "app/tests/support/NavigatieFixture.h"
#include "shell/ui/tests/support/Modaal.h"

namespace orvan {
namespace {

class TekeningOpdrachtTest : public test::TNavigatieTest {
 protected:
  void SetUp() override {
    TNavigatieTest::SetUp();
    LaadSymbolen();
  }
  void TearDown() override {
    GebTekObjekt().Horoskoop = nullptr;
    VrijSymbolen();
    TNavigatieTest::TearDown();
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
  ZetEvent();
  TTransitHoroskoop& t = AktieveHoroskopen().Natal().Transit();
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
