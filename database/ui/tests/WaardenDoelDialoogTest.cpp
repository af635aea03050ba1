// The target dialog of a date+value import and the import from the administration page.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>

#include "database/Q4DataModuleUnit.h"
#include "database/Q4HorDBLink.h"
#include "database/Q4ImportExport.h"
#include "database/ui/HorDBAdmin.h"
#include "database/ui/WaardenDoelDialoog.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"
#include "shell/ui/Monitor.h"

namespace orvan::test {
namespace {

// Tests the value import's target dialog and the administration page's date+value import over a
// database of its own for each test, which the database setting also names. SetUp stores Zoe and
// then Anna, both born on 1 January 1980. So nummers_[0] is Zoe and nummers_[1] is Anna, while the
// dialog's list shows them the other way round, in name order.
class WaardenDoelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartTaal(2));
    map_ = ProgrammaMap() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + std::string(".hor/");
    Instellingen.Database = map_;
    ASSERT_TRUE(dm_.OpenDatabank(map_));
    for (const char* naam : {"Zoe", "Anna"}) {
      THorData d;
      d.Name = naam;
      d.Datum = {1, 1, 1980};
      std::int32_t nr = -1;
      ASSERT_TRUE(BewaarHorRecord(dm_.GebTabel, d, -1, nr));
      nummers_.push_back(nr);
    }
  }
  TOpnameInteraktie interaktie_;
  TQ4DataModule dm_;
  std::string map_;
  std::vector<std::int32_t> nummers_;
};

TEST_F(WaardenDoelTest, TheListServesOnlyTheEventTarget) {
  TWaardenDoelDialoog dlg(dm_);
  EXPECT_EQ(dlg.windowTitle().toStdString(), "Value importation");
  EXPECT_EQ(dlg.HelpContext(), 3710);
  EXPECT_TRUE(dlg.AlsGeboortesKeuze()->isChecked());
  // While values go in as natal records the list is off, and Doel returns WaardenAlsGeboortes
  // instead of a record number.
  EXPECT_FALSE(dlg.HoroskoopLijst()->isEnabled());
  EXPECT_EQ(dlg.Doel(), WaardenAlsGeboortes);
  ASSERT_EQ(dlg.HoroskoopLijst()->count(), 2);
  EXPECT_EQ(dlg.HoroskoopLijst()->item(0)->text().toStdString(), "Anna") << "by sort name";
  dlg.AlsMomentenKeuze()->setChecked(true);
  EXPECT_TRUE(dlg.HoroskoopLijst()->isEnabled());
  // Choosing events turns the list on, and Doel returns the current row's record number: row 0 is
  // Anna, nummers_[1], and row 1 is Zoe, nummers_[0].
  EXPECT_EQ(dlg.Doel(), nummers_[1]);
  dlg.HoroskoopLijst()->setCurrentRow(1);
  EXPECT_EQ(dlg.Doel(), nummers_[0]);
  dlg.AlsGeboortesKeuze()->setChecked(true);
  EXPECT_FALSE(dlg.HoroskoopLijst()->isEnabled());
}

TEST_F(WaardenDoelTest, ThePageImportsWithItsLogAndReportsTheStoppingLine) {
  TFQ5HorDBAdmin pagina(dm_);
  pagina.Ververs();
  pagina.ImportLijst()->setCurrentIndex(4);
  EXPECT_TRUE(pagina.ImportStartBtn()->isEnabled()) << "the date+value file can be started";
  const std::string pad = map_ + "prijs.txt";
  // Three header lines, then three date+value lines. The last gives 30 February, the file's sixth
  // line, so it is refused, two records are stored and one is refused.
  std::ofstream(pad) << "Here\n52.22 4.53\nL\n1 1 2001 0 0 100\n2 1 2001 0 0 110\n30 2 2001 0 0 1\n";
  bool gewijzigd = false;
  pagina.EigenschappenGewijzigd = [&] { gewijzigd = true; };
  // The import reports false because a line was refused, yet the two valid records are kept.
  EXPECT_FALSE(pagina.ImporteerWaardenBestand(pad, nummers_[0]));
  ASSERT_TRUE(pagina.LogVenster());
  EXPECT_EQ(pagina.LogVenster()->windowTitle().toStdString(), "Finished: " + pad);
  EXPECT_EQ(pagina.LogVenster()->Log()->toPlainText().toStdString(),
            "1 1 2001 0 0 100\n2 1 2001 0 0 110\n30 2 2001 0 0 1\nError in line 6: no valid date and time\n"
            "Finished: 2 records stored, 1 refused.");
  // Making the PRIJS_Vol property field counts as a property change, so the page reports one.
  EXPECT_TRUE(gewijzigd);
  EXPECT_EQ(dm_.MomentTabel.AantalRecords(), 2);
  EXPECT_GT(dm_.MomentTabel.EigenschapNummer("PRIJS_Vol"), 0);
}

}  // namespace
}  // namespace orvan::test
