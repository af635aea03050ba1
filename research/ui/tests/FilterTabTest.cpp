// The filter tab: its defaults per kind, pending changes, select all, the bounds check, and
// applying a criterion on the natal page, whose count follows.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/OnderzoekTabs.h"
#include "database/HorVelden.h"
#include "database/ui/GebHorSelektie.h"
#include "research/HorFilters.h"
#include "research/ui/Filter.h"
#include "research/ui/tests/OnderzoekFixture.h"
#include "shell/LangUtils.h"

namespace orvan::test {
namespace {

using FilterTabTest = OnderzoekTest;

// The names of the selected natal records, in the table's order.
std::vector<std::string> Geselecteerd() {
  TPelqTabel& tabel = Q4DataModule().GebTabel;
  std::vector<std::string> namen;
  // AantalRecords and WaardeOp walk the records the table currently holds, so the list reflects
  // the last applied filter.
  for (int i = 0; i < tabel.AantalRecords(); ++i) namen.push_back(tabel.WaardeOp(i, VeldName).AlsTekst());
  // Sorting lets the expectations list the names alphabetically, whatever order the table keeps.
  std::sort(namen.begin(), namen.end());
  return namen;
}

void ExpectStandaard(const TFQ5Filter& f) {
  // For events the list is empty and this loop checks nothing.
  for (int i = 0; i < f.GeslachtLijst()->count(); ++i)
    EXPECT_EQ(f.GeslachtLijst()->item(i)->checkState(), Qt::Checked) << "sex entry " << i;
  // ">" with 0 minutes is the PrecisieMeerDan default, which admits every record.
  EXPECT_EQ(f.PrecisieKeuze()->currentText().toStdString(), ">");
  EXPECT_EQ(f.PrecisieMinuten()->value(), 0);
  EXPECT_TRUE(f.SteekwoordEdit()->text().isEmpty());
  EXPECT_FALSE(f.NietSteekwoordCBx()->isChecked());
  // "---" is the entry meaning no property, with both bounds disabled.
  EXPECT_EQ(f.EigenschapKeuze()->currentText().toStdString(), "---");
  EXPECT_TRUE(f.MinimumEdit()->text().isEmpty());
  EXPECT_FALSE(f.MinimumEdit()->isEnabled());
  EXPECT_FALSE(f.MaximumEdit()->isEnabled());
  EXPECT_TRUE(f.KriteriumEdit()->text().isEmpty());
  EXPECT_FALSE(f.HeelVensterCBx()->isChecked());
}

TEST_F(FilterTabTest, EachKindStartsWithItsDefaults) {
  // The created property gives the natal table one property, so its combo holds two entries while
  // the other kinds hold only "---".
  ASSERT_TRUE(Q4DataModule().GebTabel.MaakEigenschap("Height"));
  struct TGeval {
    const char* naam;
    int soort;
    int geslachten;            // entries in the sex list (0: the group is hidden)
    const char* eersteGeslacht;
    const char* groep;
    const char* voorbeeld;     // in the criterion caption
  };
  const TGeval gevallen[] = {
      {"natal", 0, 4, "male", "Sex", "e.g. SUN IN 10 && MOON SQUARE MARS"},
      {"events", 1, 0, "", "", "e.g. SATURN CONJUNCTION SUN"},
      {"relationships", 2, 16, "male + male", "Sex combinations", "e.g. VENUS CONJUNCTION MARS"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TFQ5Filter f;
    f.ZetSoort(g.soort);
    ExpectStandaard(f);
    // isVisibleTo compares against the frame itself, so visibility is checked without showing any
    // window.
    EXPECT_EQ(f.GeslachtBox()->isVisibleTo(&f), g.geslachten > 0);
    // A relationship has no birth-time window of its own.
    EXPECT_EQ(f.HeelVensterCBx()->isVisibleTo(&f), g.soort != 2);
    ASSERT_EQ(f.GeslachtLijst()->count(), g.geslachten);
    if (g.geslachten > 0) {
      EXPECT_EQ(f.GeslachtLijst()->item(0)->text().toStdString(), g.eersteGeslacht);
      EXPECT_EQ(f.GeslachtBox()->title().toStdString(), g.groep);
    }
    if (g.soort == 2) {
      EXPECT_EQ(f.GeslachtLijst()->item(6)->text().toStdString(), "female + unknown");
    }
    const std::string titel = f.KriteriumBox()->title().toStdString();
    // rfind with position 0 finds only a match at the start, so this is a prefix test on the
    // caption.
    EXPECT_EQ(titel.rfind(std::string("Astrological criterion - ") + g.voorbeeld, 0), 0u) << titel;
    EXPECT_EQ(titel.back(), ':');
    // The properties of the kind's table after "---"; only the natal table has one here.
    EXPECT_EQ(f.EigenschapKeuze()->count(), g.soort == 0 ? 2 : 1);
    // The apply button follows the table's pending flag (set when the database is opened).
    TPelqTabel& tabel = f.Tabel();
    // Both flag values are tried so the button is seen to follow the flag rather than a fixed
    // state.
    for (const bool wachtend : {false, true}) {
      tabel.FilterGewijzigd = wachtend;
      f.Ververs();
      EXPECT_EQ(f.FilterBtn()->isEnabled(), wachtend);
    }
  }
}

TEST_F(FilterTabTest, EveryChangeMakesTheFilterPendingAndOffersApply) {
  ASSERT_TRUE(Q4DataModule().GebTabel.MaakEigenschap("Height"));
  const std::pair<const char*, std::function<void(TFQ5Filter&)>> veranderingen[] = {
      {"sex", [](TFQ5Filter& f) { f.GeslachtLijst()->item(1)->setCheckState(Qt::Unchecked); }},
      {"at most", [](TFQ5Filter& f) { f.PrecisieKeuze()->setCurrentIndex(TFQ5Filter::PrecisieHoogstens); }},
      {"minutes", [](TFQ5Filter& f) { f.PrecisieMinuten()->setValue(30); }},
      {"keyword", [](TFQ5Filter& f) { f.SteekwoordEdit()->setText("sing"); }},
      {"not this keyword", [](TFQ5Filter& f) { f.NietSteekwoordCBx()->setChecked(true); }},
      {"property", [](TFQ5Filter& f) { f.EigenschapKeuze()->setCurrentIndex(1); }},
      {"criterion", [](TFQ5Filter& f) { f.KriteriumEdit()->setText("SUN IN 10"); }},
      {"whole window", [](TFQ5Filter& f) { f.HeelVensterCBx()->setChecked(true); }},
  };
  TPelqTabel& tabel = Q4DataModule().GebTabel;
  for (const auto& [naam, verander] : veranderingen) {
    SCOPED_TRACE(naam);
    TFQ5Filter f;
    f.ZetSoort(0);
    // The flag is cleared before each change so that only the change itself can set it again.
    tabel.FilterGewijzigd = false;
    f.Ververs();
    ASSERT_FALSE(f.FilterBtn()->isEnabled());
    verander(f);
    EXPECT_TRUE(tabel.FilterGewijzigd);
    EXPECT_TRUE(f.FilterBtn()->isEnabled());
    // Being the default button, apply is what the Enter key triggers.
    EXPECT_TRUE(f.FilterBtn()->isDefault());
  }
  // The bounds are open only while a property is chosen.
  TFQ5Filter f;
  f.ZetSoort(0);
  f.EigenschapKeuze()->setCurrentIndex(1);
  EXPECT_TRUE(f.MinimumEdit()->isEnabled());
  EXPECT_TRUE(f.MaximumEdit()->isEnabled());
  // Returning to "---" closes the bounds again.
  f.EigenschapKeuze()->setCurrentIndex(0);
  EXPECT_FALSE(f.MinimumEdit()->isEnabled());
}

TEST_F(FilterTabTest, SelectAllResetsTheControlsAndIsAChange) {
  TFQ5Filter f;
  f.ZetSoort(0);
  f.GeslachtLijst()->item(0)->setCheckState(Qt::Unchecked);
  f.PrecisieKeuze()->setCurrentIndex(TFQ5Filter::PrecisieHoogstens);
  f.PrecisieMinuten()->setValue(60);
  f.SteekwoordEdit()->setText("x");
  f.NietSteekwoordCBx()->setChecked(true);
  f.KriteriumEdit()->setText("SUN IN 10");
  // The pending flag is cleared after the controls were moved away from their defaults, so only
  // the select-all click can set it.
  Q4DataModule().GebTabel.FilterGewijzigd = false;
  f.Ververs();
  // click goes through the button's signal, as a user's press would, rather than calling
  // SelektAllesBtnClick directly.
  f.SelektAllesBtn()->click();
  ExpectStandaard(f);
  EXPECT_TRUE(Q4DataModule().GebTabel.FilterGewijzigd);
  EXPECT_TRUE(f.FilterBtn()->isEnabled());
}

TEST_F(FilterTabTest, InvalidBoundsApplyNothing) {
  ASSERT_TRUE(Q4DataModule().GebTabel.MaakEigenschap("Height"));
  const struct {
    const char* naam;
    const char* minimum;
    const char* maximum;
  } gevallen[] = {{"both empty", "", ""}, {"minimum not a number", "abc", "3"},
                  {"maximum empty", "1", ""}, {"maximum below minimum", "5", "4.5"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Cleared per case so Meldingen holds only this case's messages.
    ui.meldingen.clear();
    TFQ5Filter f;
    f.ZetSoort(0);
    f.KriteriumEdit()->setText("SUN IN 10");
    f.EigenschapKeuze()->setCurrentIndex(1);
    f.MinimumEdit()->setText(g.minimum);
    f.MaximumEdit()->setText(g.maximum);
    EXPECT_FALSE(f.FilterBtnClick());
    EXPECT_EQ(Meldingen(), std::vector<std::string>{Vertaal("GeefMinMaxEigw")});
    // All four records stay selected although a criterion was entered: a bounds error applies
    // nothing.
    EXPECT_EQ(Geselecteerd(), (std::vector<std::string>{"Anton", "Bert", "Maria", "Zeno"}));
    EXPECT_TRUE(HorFilterGeb().Kriterium().empty()) << "the filter keeps its settings";
    EXPECT_EQ(HorFilterGeb().EigenschapNummer(), 0);
    EXPECT_TRUE(Q4DataModule().GebTabel.FilterGewijzigd) << "still pending";
  }
}

// The natal page with its research tabs, as the program assembles it.
class NatalPaginaTest : public OnderzoekTest {
 protected:
  void SetUp() override {
    OnderzoekTest::SetUp();
    // The page is built and given its research tabs the way the program assembles them, so the tab
    // is found as a child rather than constructed here.
    pagina = std::make_unique<TFQ5GebHorSelektie>(Q4DataModule());
    VoegOnderzoekTabsToe(*pagina, TFQ5GebHorSelektie::ModusNatal);
    pagina->Toon(TFQ5GebHorSelektie::ModusNatal, false);
    filter = pagina->findChild<TFQ5Filter*>();
    ASSERT_NE(filter, nullptr);
  }
  void TearDown() override {
    // The page is destroyed before the fixture's own teardown runs.
    pagina.reset();
    OnderzoekTest::TearDown();
  }
  std::string Titel() const { return pagina->TitelLabel()->text().toStdString(); }

  std::unique_ptr<TFQ5GebHorSelektie> pagina;
  TFQ5Filter* filter = nullptr;
};

TEST_F(NatalPaginaTest, TheTabsCarryTheirCaptions) {
  QTabWidget* tabs = pagina->ZijTabs();
  // The two research tabs come after the page's side tabs, filter first and statistics second.
  ASSERT_EQ(tabs->count(), TFQ5GebHorSelektie::AantalZijTabs + 2);
  EXPECT_EQ(tabs->tabText(TFQ5GebHorSelektie::AantalZijTabs).toStdString(), "Filter");
  EXPECT_EQ(tabs->tabText(TFQ5GebHorSelektie::AantalZijTabs + 1).toStdString(), "Statistics");
  ASSERT_TRUE(KiesTaal(4));
  // After switching language, Ververs and the tabs' language-change handling must give both the
  // tab caption and the apply button the new texts.
  pagina->Ververs();
  EXPECT_EQ(tabs->tabText(TFQ5GebHorSelektie::AantalZijTabs + 1).toStdString(), "Statistik");
  EXPECT_EQ(filter->FilterBtn()->text().toStdString(), "Filter anwenden");
}

TEST_F(NatalPaginaTest, ApplyingACriterionChangesTheCount) {
  // Before any filter all four records count.
  EXPECT_EQ(Titel(), "Birth data (n=4)");
  filter->KriteriumEdit()->setText("SUN IN 10");
  ASSERT_TRUE(filter->FilterBtn()->isEnabled());
  // click, unlike calling FilterBtnClick, also goes through the page, so Toegepast updates the
  // title.
  filter->FilterBtn()->click();
  EXPECT_TRUE(ui.meldingen.empty());
  EXPECT_EQ(Geselecteerd(), (std::vector<std::string>{"Bert", "Maria"}));
  EXPECT_EQ(Titel(), "Birth data (n=2)");
  // A successful pass clears the pending flag, which disables the button until the next change.
  EXPECT_FALSE(filter->FilterBtn()->isEnabled());
  EXPECT_FALSE(Q4DataModule().GebTabel.FilterGewijzigd);
  EXPECT_FALSE(ui.voortgang.empty()) << "the pass shows its progress";

  // The whole-window option goes to the natal filter with the criterion.
  filter->HeelVensterCBx()->setChecked(true);
  filter->FilterBtn()->click();
  EXPECT_TRUE(HorFilterGeb().HeelVenster());
  // Switching the option back and applying again restores the earlier count of two.
  filter->HeelVensterCBx()->setChecked(false);
  filter->FilterBtn()->click();
  EXPECT_FALSE(HorFilterGeb().HeelVenster());
  EXPECT_EQ(Titel(), "Birth data (n=2)");

  // Sex and keyword go to the natal filter as well: only Maria is female.
  filter->GeslachtLijst()->item(0)->setCheckState(Qt::Unchecked);
  filter->FilterBtn()->click();
  EXPECT_EQ(Titel(), "Birth data (n=1)");
}

TEST_F(NatalPaginaTest, AFaultyCriterionChangesNoSelection) {
  filter->KriteriumEdit()->setText("SUN IN 10");
  filter->FilterBtn()->click();
  ASSERT_EQ(Titel(), "Birth data (n=2)");
  // An unbalanced brace makes the criterion faulty.
  filter->KriteriumEdit()->setText("SUN IN 10 & {{MOON");
  // Called directly so its false result can be checked.
  EXPECT_FALSE(filter->FilterBtnClick());
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Vertaal("FoutInKrit")});
  // The selection from the earlier pass with "SUN IN 10" is left as it was.
  EXPECT_EQ(Geselecteerd(), (std::vector<std::string>{"Bert", "Maria"}));
  EXPECT_EQ(Titel(), "Birth data (n=2)");
  EXPECT_TRUE(filter->FilterBtn()->isEnabled()) << "the user can correct it and apply again";
}

}  // namespace
}  // namespace orvan::test
