// A super-journal that a transaction over the three tables left when it was killed before any
// journal named it: opening the database removes it, and only when no journal names it; and so
// a journal of a table that SQLite will never play back.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "database/Q4DataModuleUnit.h"
#include "database/tests/DatabankFixture.h"

namespace orvan::test {
namespace {

namespace fs = std::filesystem;

// A super-journal as SQLite writes it: the journal paths, each ending in a NUL byte.
void SchrijfSuperJournaal(const std::string& pad, const std::vector<std::string>& journals) {
  std::ofstream uit(pad, std::ios::binary);
  for (const auto& j : journals) uit.write(j.c_str(), static_cast<std::streamsize>(j.size() + 1));
}

// A rollback journal that ends in the name of super-journal `naam`: a header, some bytes, the name,
// its length (big-endian), its checksum and the journal magic. A hot journal's header starts with
// the magic; one whose contents were not yet on disk when its writer was killed starts with zeros.
void SchrijfJournaal(const std::string& pad, const std::string& naam, bool heet = true) {
  std::ofstream uit(pad, std::ios::binary);
  if (heet) uit.write("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
  else uit << std::string(8, '\0');
  uit << std::string(504, '\0') << naam;
  const auto n = static_cast<std::uint32_t>(naam.size());
  std::uint32_t som = 0;
  for (char c : naam) som += static_cast<std::uint32_t>(static_cast<signed char>(c));
  for (std::uint32_t x : {n, som})
    for (int b = 3; b >= 0; --b) uit.put(static_cast<char>((x >> (8 * b)) & 0xFF));
  uit.write("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
}

class SuperJournaalTest : public DatabankTest {};

TEST_F(SuperJournaalTest, OpeningRemovesTheSuperJournalsNoJournalNames) {
  {
    TQ4DataModule dm;
    ASSERT_TRUE(dm.OpenDatabank(map_));
  }
  const std::string ander = NieuweTijdelijkeMap();
  const std::vector<std::string> tabellen = {map_ + "natal.db-journal", map_ + "event.db-journal",
                                             map_ + "relat.db-journal"};
  // Killed before the journals named it.
  SchrijfSuperJournaal(map_ + "natal.db-mj0A1B2C3D4", tabellen);
  // Its journals name another super-journal (committed, then killed before they were deleted).
  SchrijfSuperJournaal(map_ + "natal.db-mj111111111", {ander + "x.db-journal"});
  SchrijfJournaal(ander + "x.db-journal", map_ + "natal.db-mj999999999");
  // Still named by a journal: the transaction it belongs to is not resolved, so it must stay.
  SchrijfSuperJournaal(map_ + "natal.db-mj222222222", {ander + "y.db-journal"});
  SchrijfJournaal(ander + "y.db-journal", map_ + "natal.db-mj222222222");
  // Named through another spelling of the folder: the same file, so it stays too.
  SchrijfSuperJournaal(map_ + "natal.db-mj444444444", {ander + "z.db-journal"});
  SchrijfJournaal(ander + "z.db-journal", map_ + "./natal.db-mj444444444");
  // Named only by a journal that is not hot (killed before the journal's header was written): the
  // table was never touched and SQLite will never play that journal back.
  SchrijfSuperJournaal(map_ + "natal.db-mj666666666", {ander + "w.db-journal"});
  SchrijfJournaal(ander + "w.db-journal", map_ + "natal.db-mj666666666", false);
  // Killed while it was written (the last name without its NUL, or nothing yet): no journal can
  // name it.
  { std::ofstream(map_ + "natal.db-mj333333333") << map_ << "natal.db-journal"; }
  { std::ofstream(map_ + "natal.db-mj555555555"); }

  TQ4DataModule dm;
  ASSERT_TRUE(dm.OpenDatabank(map_));
  EXPECT_FALSE(fs::exists(map_ + "natal.db-mj0A1B2C3D4"));
  EXPECT_FALSE(fs::exists(map_ + "natal.db-mj111111111"));
  EXPECT_TRUE(fs::exists(map_ + "natal.db-mj222222222"));
  EXPECT_FALSE(fs::exists(map_ + "natal.db-mj333333333"));
  EXPECT_FALSE(fs::exists(map_ + "natal.db-mj555555555"));
  EXPECT_TRUE(fs::exists(map_ + "natal.db-mj444444444"));
  EXPECT_FALSE(fs::exists(map_ + "natal.db-mj666666666"));
  EXPECT_TRUE(fs::exists(ander + "x.db-journal"));   // journals are never touched
  EXPECT_TRUE(fs::exists(ander + "y.db-journal"));
  EXPECT_TRUE(fs::exists(ander + "w.db-journal"));
  fs::remove_all(ander);
}

TEST_F(SuperJournaalTest, OpeningRemovesATableJournalSQLiteWillNeverPlayBack) {
  {
    TQ4DataModule dm;
    ASSERT_TRUE(dm.OpenDatabank(map_));
  }
  // Killed before the journal's header was written, and a journal left empty: the tables were
  // never touched. A later write to the other tables alone would leave them there for good.
  SchrijfJournaal(map_ + "event.db-journal", map_ + "natal.db-mj777777777", false);
  SchrijfSuperJournaal(map_ + "natal.db-mj777777777", {map_ + "event.db-journal"});
  { std::ofstream(map_ + "relat.db-journal"); }

  TQ4DataModule dm;
  ASSERT_TRUE(dm.OpenDatabank(map_));
  EXPECT_FALSE(fs::exists(map_ + "event.db-journal"));
  EXPECT_FALSE(fs::exists(map_ + "relat.db-journal"));
  EXPECT_FALSE(fs::exists(map_ + "natal.db-mj777777777"));
}

}  // namespace
}  // namespace orvan::test
