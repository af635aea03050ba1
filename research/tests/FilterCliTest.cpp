// orvan-cli filter on a database that another program holds locked: refused with status 2, the
// selection left as it was; once the lock is gone the same command applies the filter.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "cli/Opdrachten.h"
#include "database/DbVerbinding.h"
#include "database/Q4DataModuleUnit.h"
#include "database/tests/DatabankFixture.h"
#include "research/THorFilter.h"

namespace orvan::test {
namespace {

class FilterCliTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    TQ4DataModule dm;
    ASSERT_TRUE(dm.OpenDatabank(map_));
    THorData a = Geboorte("Ann", 1970, 1, 1);
    a.Sex = SexVrouw;
    THorData b = Geboorte("Bob", 1971, 1, 1);
    b.Sex = SexMan;
    Bewaar(dm.GebTabel, a);
    Bewaar(dm.GebTabel, b);
    THorFilter vrouwen(FilterGeboortes, dm);
    vrouwen.ZetGeslachten(false, true, false, false);
    ASSERT_TRUE(vrouwen.Toepassen());
  }
  void TearDown() override { TDbVerbinding::ZetOpenHaak(nullptr); }
  std::string Selekties() const { return Selectie(Natal(), "select Name, Selekt from natal order by InputNr"); }
};

TEST_F(FilterCliTest, ALockedDatabaseIsRefusedAndKeepsItsSelection) {
  // Waiting for a lock as long as the program does would only slow the test.
  TDbVerbinding::ZetOpenHaak([](sqlite3* db) { sqlite3_busy_timeout(db, 100); });
  const std::string voor = Selekties();
  ASSERT_EQ(voor, "Name;Selekt;\n3:Ann;1:1;\n3:Bob;1:0;");
  struct Geval {
    const char* wat;
    const char* sql;
  } gevallen[] = {
      {"another program is writing", "begin immediate; update natal set Name = Name"},
      {"another program commits", "begin exclusive"},
  };
  for (const auto& g : gevallen) {
    sqlite3* ander = nullptr;
    ASSERT_EQ(sqlite3_open(Natal().c_str(), &ander), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(ander, g.sql, nullptr, nullptr, nullptr), SQLITE_OK) << g.wat;
    EXPECT_EQ(cli::OpdrachtFilter({map_, "--sex", "m"}), 2) << g.wat;
    sqlite3_exec(ander, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(ander);
    EXPECT_EQ(Selekties(), voor) << g.wat;
  }
  EXPECT_EQ(cli::OpdrachtFilter({map_, "--sex", "m"}), 0);
  EXPECT_EQ(Selekties(), "Name;Selekt;\n3:Ann;1:0;\n3:Bob;1:1;");
}

}  // namespace
}  // namespace orvan::test
