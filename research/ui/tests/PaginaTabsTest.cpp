// The research tabs on the events and relationships pages: the events follow the natal selection
// when their page is refreshed, and the relationships page filters its own kind.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <memory>

#include "app/OnderzoekTabs.h"
#include "database/ui/GebHorSelektie.h"
#include "database/ui/RelatieEigBewerking.h"
#include "research/ui/Filter.h"
#include "research/ui/StatOverzichtTab.h"
#include "research/ui/tests/OnderzoekFixture.h"

namespace orvan::test {
namespace {

using PaginaTabsTest = OnderzoekTest;

TEST_F(PaginaTabsTest, TheEventsFollowTheNatalSelectionWhenTheirPageIsRefreshed) {
  TQ4DataModule& dm = Q4DataModule();
  // One event for each natal horoscope, in InputNr order (Maria, Anton, Zeno, Bert).
  for (std::int32_t natal = 1; natal <= 4; ++natal) {
    std::int32_t nr = -1;
    ASSERT_TRUE(BewaarHorRecord(dm.MomentTabel, Geboorte("Event", 12, 0, SexOnbekend), natal, nr))
        << dm.MomentTabel.LaatsteFout();
  }
  ASSERT_TRUE(dm.MomentTabel.Ververs());
  TFQ5GebHorSelektie pagina(dm);
  VoegOnderzoekTabsToe(pagina, TFQ5GebHorSelektie::ModusGebeurtenis);
  pagina.Toon(TFQ5GebHorSelektie::ModusGebeurtenis, false);
  pagina.GebeurtenisFilterRGrpClick(TFQ5GebHorSelektie::GefilterdeHoroskopen);
  ASSERT_EQ(pagina.TitelLabel()->text().toStdString(), "Events (n=4)");

  // The natal filter leaves Maria and Bert; the event filter has settings typed but not applied.
  HorFilterGeb().ZetKriterium("SUN IN 10");
  ASSERT_TRUE(HorFilterGeb().Toepassen());
  dm.MomentTabel.FilterGewijzigd = true;
  pagina.Ververs();
  EXPECT_EQ(pagina.TitelLabel()->text().toStdString(), "Events (n=2)");
  EXPECT_TRUE(dm.MomentTabel.FilterGewijzigd) << "the typed settings stay pending";

  // While the natal filter itself is pending, the events keep their selection.
  HorFilterGeb().ZetKriterium("");
  ASSERT_TRUE(HorFilterGeb().Toepassen());
  dm.GebTabel.FilterGewijzigd = true;
  pagina.Ververs();
  EXPECT_EQ(pagina.TitelLabel()->text().toStdString(), "Events (n=2)");
  dm.GebTabel.FilterGewijzigd = false;
  pagina.Ververs();
  EXPECT_EQ(pagina.TitelLabel()->text().toStdString(), "Events (n=4)");

  auto* filter = pagina.findChild<TFQ5Filter*>();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->Soort(), 1);
}

TEST_F(PaginaTabsTest, TheRelationshipsPageFiltersRelationships) {
  TFQ5RelatieEigBewerking pagina(Q4DataModule());
  VoegOnderzoekTabsToe(pagina);
  pagina.Ververs();
  QTabWidget* tabs = pagina.Tabs();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(1).toStdString(), "Filter");
  EXPECT_EQ(tabs->tabText(2).toStdString(), "Statistics");
  auto* filter = pagina.findChild<TFQ5Filter*>();
  auto* stat = pagina.findChild<TFQ5StatOverzicht*>();
  ASSERT_NE(filter, nullptr);
  ASSERT_NE(stat, nullptr);
  EXPECT_EQ(filter->Soort(), 2);
  EXPECT_EQ(filter->GeslachtLijst()->count(), 16);
  EXPECT_EQ(stat->Soort(), 2);
}

}  // namespace
}  // namespace orvan::test
