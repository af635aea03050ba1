// The property model buttons of the navigation page: each opens the model selection dialog of its
// kind and, with a model chosen, the model graph window over the row's period.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/FQ5_Hornavigatie.h"
#include "app/tests/support/NavigatieFixture.h"
#include "cycles/AstroModel.h"
#include "cycles/VoorspelTekObjekt.h"
#include "cycles/ui/ModelGrafiek.h"
#include "cycles/ui/ModelKeuzeDlg.h"
#include "horoscope/ZetPeriode.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/ui/tests/support/Modaal.h"
#include "time_place/JulDayF.h"

namespace orvan {
namespace {

// A fixture on the navigation fixture saves models in the test folder, and Klik drives one button
// from click to closed graph. Inside nested modal handlers Klik records the names the dialog
// lists, checks them all, and either cancels or accepts. When it accepts, it waits for the graph
// window to finish drawing, copies the drawing's results and closes the window with Esc. Each
// handler is registered before the action that opens its window.
class ModelOpdrachtTest : public test::TNavigatieTest {
 protected:
  void Model(const std::string& naam, int soort) {
    TAstroModel m(soort);
    CyklusDef k;
    k.Primair = 6;
    // One component with weight 1 and range -1 to 1; the secondary object differs between natal
    // and other kinds.
    k.Secundair = soort == ModelGeboorte ? 0 : 1;
    k.Gewicht = 1;
    k.Parameters = {0, 0, 1, 0};
    m.Komponenten = {k};
    m.NormaalMin = -1;
    m.NormaalMax = 1;
    ASSERT_TRUE(m.Bewaar(map.Pad() + naam)) << m.Fout;
  }

  // Clicks the button; in the dialog checks every model (or cancels when `kiezen` is false) and,
  // when the graph window opens, records what it shows and closes it with Esc.
  void Klik(const char* knop, bool kiezen) {
    // Refreshed before the lookup, so the button's state matches the periods set by the test.
    nav->Vernieuw();
    QPushButton* k = nav->Knop(knop);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << knop;
    // Reset first, so a window that never opens leaves its flag false.
    dialoog = venster = false;
    modellen.clear();
    test::BijModaalDialoog<TQ5ModelKeuzeDlg>([this, kiezen](TQ5ModelKeuzeDlg& dlg) {
      dialoog = true;
      for (int i = 0; i < dlg.Lijst()->count(); ++i) {
        modellen.push_back(dlg.Lijst()->item(i)->text().toStdString());
        dlg.Lijst()->item(i)->setCheckState(Qt::Checked);
      }
      if (!kiezen) {
        dlg.reject();
        return;
      }
      // Registered before accept, since accepting the dialog is what opens the graph window.
      test::BijModaalDialoog<TQ5ModelGrafForm>([this](TQ5ModelGrafForm& w) {
        venster = true;
        help = w.HelpContext();
        WachtOpTekening(w, 0);
      });
      dlg.accept();
    });
    k->click();
  }

  void WachtOpTekening(TQ5ModelGrafForm& w, int poging) {
    // The drawing is polled every 25 ms while busy or without an image, up to 400 tries (about 10
    // seconds); after that its state is read anyway.
    if ((w.Bezig() || w.Beeld().isNull()) && poging < 400) {
      // The timer belongs to the window, so it stops if the window is gone.
      QTimer::singleShot(25, &w, [this, &w, poging] { WachtOpTekening(w, poging + 1); });
      return;
    }
    const TVoorspelTekObjekt& t = w.Tekening();
    punten = t.KurvePunten;
    fout = t.Fout;
    soort = t.Soort;
    start = t.XMin;
    dagen = t.XBereik();
    // Esc closes the modal window, letting the dialog's accept and then the button click return.
    QTest::keyClick(&w, Qt::Key_Escape);
  }

  test::TOpnameInteraktie ui;
  bool dialoog = false, venster = false;
  std::vector<std::string> modellen;
  int help = 0;
  std::vector<int> punten;
  std::string fout;
  int soort = -1;
  double start = 0, dagen = 0;
};

TEST_F(ModelOpdrachtTest, MundaneButtonDrawsTheNatalModelsOverTheMundanePeriod) {
  Model("jupiter", ModelGeboorte);
  Model("transit", ModelTransit);
  EXPECT_FALSE(nav->Knop("MundEigModelBtn")->isEnabled());   // no mundane period yet
  AktieveHoroskopen().ZetMundaanPeriode({1, 1, 2001}, 365);
  Klik("MundEigModelBtn", true);
  EXPECT_TRUE(dialoog);
  // Only the natal model is offered; the transit model is left out.
  EXPECT_EQ(modellen, std::vector<std::string>{"jupiter"});
  EXPECT_TRUE(venster);
  EXPECT_EQ(help, HelpModelGrafiek);
  EXPECT_EQ(soort, ModelGeboorte);
  // One curve of ModelKurvePunten points and no error.
  EXPECT_EQ(punten, std::vector<int>{ModelKurvePunten});
  EXPECT_EQ(fout, "");
  EXPECT_EQ(start, JulDag50(1, 1, 2001, true, 0.0));
  EXPECT_EQ(dagen, 365);

  // Cancelling the dialog opens no graph window.
  Klik("MundEigModelBtn", false);   // Cancel: no graph
  EXPECT_TRUE(dialoog);
  EXPECT_FALSE(venster);
}

TEST_F(ModelOpdrachtTest, TransitButtonUsesTheNatalPeriodAndItsRecord) {
  Model("transit", ModelTransit);
  TOrvanHoroskoop& n = AktieveHoroskopen().Natal();
  ZetPeriode(n, {1, 7, 2020}, 30);
  Klik("TraEigModelBtn", true);
  EXPECT_EQ(modellen, std::vector<std::string>{"transit"});
  EXPECT_TRUE(venster);
  EXPECT_EQ(soort, ModelTransit);
  // Start and length come from the natal horoscope's period set just above.
  EXPECT_EQ(start, n.PeriodeStart);
  EXPECT_EQ(dagen, 30);
  // Anna was never stored: her record cannot be found for the curves.
  EXPECT_EQ(fout, ReferentieNietGevonden);
  EXPECT_TRUE(punten.empty());
  // The natal horoscope stays calculated even though its record was not found.
  EXPECT_TRUE(n.Berekend);
}

TEST_F(ModelOpdrachtTest, SynastryButtonOpensTheDialogOfRelationshipModels) {
  Model("jupiter", ModelGeboorte);
  Model("paar", ModelRelatie);
  Klik("SynastrieEigModelBtn", true);
  EXPECT_TRUE(dialoog);
  EXPECT_EQ(modellen, std::vector<std::string>{"paar"});
  EXPECT_TRUE(venster);
  EXPECT_EQ(soort, ModelRelatie);
  const TAktieveHoroskopen& akt = AktieveHoroskopen();
  // The start is the Julian day of the partner search start date.
  EXPECT_EQ(start, JulDag50(akt.PartnerZoekStart.Maand, akt.PartnerZoekStart.Dag,
                            akt.PartnerZoekStart.Jaar, true, 0.0));
  EXPECT_EQ(dagen, akt.PartnerZoekDagen);
}

}  // namespace
}  // namespace orvan
