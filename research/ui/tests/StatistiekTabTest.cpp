// The statistics tab: the reference option follows the settings, the request the options make,
// and a report in the text output window with and without a reference database.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <memory>
#include <string>

#include "database/Q4DataModuleUnit.h"
#include "reports/ui/TekstUitvoer.h"
#include "research/StatOverzicht.h"
#include "research/StatOverzichtMaken.h"
#include "research/ui/StatOverzichtTab.h"
#include "research/ui/tests/OnderzoekFixture.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ui/tests/support/Modaal.h"

namespace orvan::test {
namespace {

// Adds to the research fixture a second database to compare against, and a way to press the
// statistics tab's start button and capture the window it opens.
class StatistiekTabTest : public OnderzoekTest {
 protected:
  // A reference database of two natal horoscopes beside the current one.
  std::string MaakReferentie() {
    const std::string ref = ProgrammaMap() + "referentie.hor/";
    // A data module of its own on the reference folder, living only for this call, so the
    // fixture's module stays on map_.
    TQ4DataModule dm;
    EXPECT_TRUE(dm.OpenDatabank(ref));
    for (const THorData& d : {Geboorte("Ref1", 6, 0, SexMan), Geboorte("Ref2", 15, 0, SexVrouw)}) {
      std::int32_t nr = -1;
      // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns void.
      EXPECT_TRUE(BewaarHorRecord(dm.GebTabel, d, -1, nr));
    }
    return ref;
  }

  // Presses start and returns the report's text (empty when no window opened) and its help.
  std::string Start(TFQ5StatOverzicht& tab, int& help) {
    std::string tekst;
    help = 0;
    // The waiter is set up before the click, so it is in place when the modal text window opens.
    // It copies the text and the help context, then rejects the window to close it.
    auto wacht = BijModaalDialoog<TTekstUitvoerForm>([&](TTekstUitvoerForm& w) {
      tekst = w.Edit()->toPlainText().toStdString();
      help = w.HelpContext();
      w.reject();
    });
    tab.StartBtn()->click();
    StopModaleWachters();
    return tekst;
  }
};

TEST_F(StatistiekTabTest, TheReferenceOptionNeedsAnotherDatabase) {
  const std::string ander = MaakReferentie();
  const struct {
    const char* naam;
    std::string ref;
    bool aan;
  } gevallen[] = {{"the current database", map_, false},
                  {"the current database without its slash", map_.substr(0, map_.size() - 1), false},
                  {"none", "", false},
                  {"another database", ander, true}};
  TFQ5StatOverzicht tab;
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // Each case starts from a checked box with a valid reference, so only the following Ververs
    // decides. With the current folder (with or without its final slash), or with no reference,
    // the box must end disabled and unchecked.
    Instellingen.RefDatabase = ander;
    tab.ZetSoort(0);
    tab.StatMetRefDBCBx()->setChecked(true);
    Instellingen.RefDatabase = g.ref;
    tab.Ververs();
    EXPECT_EQ(tab.StatMetRefDBCBx()->isEnabled(), g.aan);
    EXPECT_EQ(tab.StatMetRefDBCBx()->isChecked(), g.aan) << "unchecked when disabled";
    EXPECT_EQ(tab.Opdracht().MetReferentie, g.aan);
  }
}

TEST_F(StatistiekTabTest, TheRequestFollowsTheOptionsAndTheControlWins) {
  Instellingen.RefDatabase = MaakReferentie();
  TFQ5StatOverzicht tab;
  tab.ZetSoort(2);
  EXPECT_FALSE(tab.ReplicatenSpin()->isEnabled()) << "the control's fields wait for its box";
  EXPECT_EQ(tab.ReplicatenSpin()->value(), 1000);
  EXPECT_EQ(tab.ZaadSpin()->value(), 1);
  tab.PlaHuisCBx()->setChecked(true);
  tab.StatMetRefDBCBx()->setChecked(true);
  TStatOpdracht o = tab.Opdracht();
  EXPECT_EQ(o.Soort, 2);
  EXPECT_TRUE(o.PlaneetHuizen);
  EXPECT_TRUE(o.MetReferentie);
  EXPECT_FALSE(o.MetKontrole);

  // Checking the control disables the reference box but keeps it checked, so unchecking the
  // control again brings MetReferentie back without checking the box anew.
  tab.KontroleCBx()->setChecked(true);
  EXPECT_TRUE(tab.ReplicatenSpin()->isEnabled());
  tab.ReplicatenSpin()->setValue(250);
  tab.ZaadSpin()->setValue(77);
  o = tab.Opdracht();
  EXPECT_TRUE(o.MetKontrole);
  EXPECT_FALSE(o.MetReferentie) << "the control wins over the reference";
  EXPECT_FALSE(tab.StatMetRefDBCBx()->isEnabled());
  EXPECT_TRUE(tab.StatMetRefDBCBx()->isChecked()) << "its choice waits for the control to go";
  EXPECT_EQ(o.Replicaten, 250);
  EXPECT_EQ(o.Zaad, 77u);
  tab.KontroleCBx()->setChecked(false);
  EXPECT_TRUE(tab.Opdracht().MetReferentie);
}

TEST_F(StatistiekTabTest, StartWritesTheOverviewIntoTheTextWindow) {
  TFQ5StatOverzicht tab;
  tab.ZetSoort(0);
  int help = 0;
  std::string tekst = Start(tab, help);
  EXPECT_TRUE(ui.meldingen.empty());
  EXPECT_EQ(help, StatOverzichtHelp);
  EXPECT_NE(tekst.find("Statistical overview"), std::string::npos) << tekst;
  // n=4 is the fixture's four natal horoscopes; no reference section appears because the box was
  // never checked.
  EXPECT_NE(tekst.find("n=4"), std::string::npos);
  EXPECT_EQ(tekst.find("Reference database"), std::string::npos);
  // The audit of the birth times 12:30, 1:30, 19:00 and 12:45.
  EXPECT_NE(tekst.find("Birth-time audit"), std::string::npos) << tekst;
  // Only 19:00 is on the full hour: 1 of 4 is 25.0 %. 12:30, 1:30 and 19:00 fall on the full or
  // half hour: 3 of 4 is 75.0 %. 12:45 falls on neither.
  EXPECT_NE(tekst.find("On the full hour: 1 / 4 (25.0 %)"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("On the full or half hour: 3 / 4 (75.0 %)"), std::string::npos) << tekst;

  Instellingen.RefDatabase = MaakReferentie();
  // Ververs comes after the setting changes, so the reference box is enabled before it is checked.
  tab.Ververs();
  tab.StatMetRefDBCBx()->setChecked(true);
  tekst = Start(tab, help);
  EXPECT_TRUE(ui.meldingen.empty());
  EXPECT_NE(tekst.find("Reference database: referentie"), std::string::npos) << tekst;
  // n=2 counts the two horoscopes of MaakReferentie, and the reference is named after its folder.
  EXPECT_NE(tekst.find("n=2"), std::string::npos);
}

TEST_F(StatistiekTabTest, AReferenceFolderWithoutDatabaseGivesAMessageAndNoReport) {
  // A folder in which no database was made; the start must stop with one message and open no
  // window, so Start returns an empty text.
  Instellingen.RefDatabase = ProgrammaMap() + "leeg.hor/";
  TFQ5StatOverzicht tab;
  tab.ZetSoort(0);
  tab.StatMetRefDBCBx()->setChecked(true);
  int help = 0;
  EXPECT_EQ(Start(tab, help), "");
  ASSERT_EQ(ui.meldingen.size(), 1u);
  // rfind with position 0 matches only at the start, so this checks that the message begins with
  // the translated text.
  EXPECT_EQ(ui.meldingen[0].tekst.rfind(Vertaal("RefGeenDatabank"), 0), 0u);
}

}  // namespace
}  // namespace orvan::test
