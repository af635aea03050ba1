// The model selection dialog: the models of a kind with their descriptions, the range following
// the checked models, the place browser only for models with house cusps, and the checks of OK.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "cycles/AstroModel.h"
#include "cycles/ui/ModelKeuzeDlg.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/ui/tests/support/VensterFixture.h"
#include "time_place/ui/PlaatsLijstViewer.h"

namespace orvan {
namespace {

// A fixture writes model files, each with one component, into the test folder. Each test then
// builds the dialog for one kind, which lists only the models of that kind found there. Kies sets
// a row's check state, and every change updates the range edits and whether the place viewer is
// enabled. Tests read those after each change, or call accept and count the messages the recording
// interaction gathers.
class ModelKeuzeDlgTest : public test::TVensterTest {
 protected:
  // One component on `object` with weight 1 and a fixed parameter set, the normal range lo to hi
  // and an optional English description, which the list shows in parentheses. The file is saved
  // under naam in the test folder.
  void Model(const std::string& naam, int soort, int object, double lo, double hi,
             const std::string& engels = {}) {
    TAstroModel m(soort);
    CyklusDef k;
    k.Primair = object;
    k.Gewicht = 1;
    k.Parameters = {0, 0, 1, 0};
    m.Komponenten = {k};
    m.NormaalMin = lo;
    m.NormaalMax = hi;
    m.Beschrijving[1] = engels;
    ASSERT_TRUE(m.Bewaar(map.Pad() + naam)) << m.Fout;
  }
  static void Kies(TQ5ModelKeuzeDlg& dlg, int rij, bool aan) {
    dlg.Lijst()->item(rij)->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
  }
  test::TOpnameInteraktie ui;
};

TEST_F(ModelKeuzeDlgTest, RangeAndPlaceFollowTheCheckedModels) {
  Model("lengte", ModelGeboorte, 1, 0, 10, "Height");
  Model("huis", ModelGeboorte, 14, -5, 3);
  Model("transit", ModelTransit, 1, 0, 1);
  TQ5ModelKeuzeDlg dlg(ModelGeboorte);
  EXPECT_EQ(dlg.HelpContext(), HelpModelKeuze);
  // The transit model is not listed in the natal dialog.
  ASSERT_EQ(dlg.Lijst()->count(), 2);
  EXPECT_EQ(dlg.Lijst()->item(0)->text(), "huis");
  EXPECT_EQ(dlg.Lijst()->item(1)->text(), "lengte (Height)");
  EXPECT_TRUE(dlg.GeenModellenLabel()->isHidden());
  EXPECT_FALSE(dlg.PlaatsViewer()->isEnabled());

  Kies(dlg, 1, true);   // planets only: no place
  EXPECT_EQ(dlg.MinimumEdit()->text(), "0");
  // With only lengte checked, its own range 0 to 10.
  EXPECT_EQ(dlg.MaximumEdit()->text(), "10");
  EXPECT_FALSE(dlg.PlaatsViewer()->isEnabled());
  Kies(dlg, 0, true);   // with the Ascendant
  // With both checked, the outer bounds: the lower of -5 and 0, the upper of 3 and 10.
  EXPECT_EQ(dlg.MinimumEdit()->text(), "-5");
  EXPECT_EQ(dlg.MaximumEdit()->text(), "10");
  EXPECT_TRUE(dlg.PlaatsViewer()->isEnabled());
  Kies(dlg, 1, false);
  EXPECT_EQ(dlg.MinimumEdit()->text(), "-5");
  // With only huis checked, its range -5 to 3.
  EXPECT_EQ(dlg.MaximumEdit()->text(), "3");
  EXPECT_TRUE(dlg.PlaatsViewer()->isEnabled());
  Kies(dlg, 0, false);
  // With nothing checked the viewer is disabled again.
  EXPECT_FALSE(dlg.PlaatsViewer()->isEnabled());
}

TEST_F(ModelKeuzeDlgTest, ThePlaceStartsAtTheStandardPlace) {
  Model("huis", ModelGeboorte, 14, -5, 3);
  // The standard place is changed for this test, and HerstelInstellingen undoes it at the end.
  Instellingen.StdPlaats = PlaatsRec{"Utrecht", 52.05f, 5.07f, "MET", 0};
  TQ5ModelKeuzeDlg dlg(ModelGeboorte);
  // rfind at position 0 tests that the name starts with Utrecht.
  EXPECT_EQ(dlg.Plaats().Naam.rfind("Utrecht", 0), 0u) << dlg.Plaats().Naam;
  EXPECT_NEAR(dlg.Plaats().Breedte, 52.05f, 1e-4);
  HerstelInstellingen();
}

TEST_F(ModelKeuzeDlgTest, OkChecksTheChoiceAndTheRange) {
  Model("lengte", ModelGeboorte, 1, 0, 10);
  TQ5ModelKeuzeDlg dlg(ModelGeboorte);
  // Shown, so that isVisible tells whether accept closed the dialog.
  dlg.show();
  struct Stap {
    bool kies;
    const char* lo;
    const char* hi;
    const char* sleutel;
  } stappen[] = {{false, "0", "10", "UMoetModelKiezen"},
                 {true, "", "10", "GeefMinMax"},
                 {true, "1", "x", "GeefMinMax"},
                 {true, "4", "4", "MaxMoetGroterDanMin"}};
  for (const Stap& s : stappen) {
    Kies(dlg, 0, s.kies);
    dlg.MinimumEdit()->setText(s.lo);
    dlg.MaximumEdit()->setText(s.hi);
    // Cleared before each case, so exactly one new message is expected.
    ui.meldingen.clear();
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible()) << s.sleutel;
    ASSERT_EQ(ui.meldingen.size(), 1u) << s.sleutel;
    EXPECT_EQ(ui.meldingen[0].tekst, Vertaal(s.sleutel));
  }
  dlg.MinimumEdit()->setText("-2.5");
  dlg.MaximumEdit()->setText("12");
  ui.meldingen.clear();
  dlg.accept();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_TRUE(ui.meldingen.empty());
  // The chosen model is given as its full path with the extension .rmo.
  EXPECT_EQ(dlg.Modellen(), std::vector<std::string>{map.Pad() + "lengte.rmo"});
  EXPECT_EQ(dlg.Minimum(), -2.5);
  EXPECT_EQ(dlg.Maximum(), 12);
}

TEST_F(ModelKeuzeDlgTest, WithoutModelsTheListIsHidden) {
  Model("lengte", ModelGeboorte, 1, 0, 10);
  // Only a natal model exists, so the relationship dialog finds none.
  TQ5ModelKeuzeDlg dlg(ModelRelatie);
  EXPECT_TRUE(dlg.Lijst()->isHidden());
  EXPECT_FALSE(dlg.GeenModellenLabel()->isHidden());
  EXPECT_EQ(dlg.GeenModellenLabel()->text().toStdString(), Vertaal("GeenModellenGevonden"));
}

}  // namespace
}  // namespace orvan
