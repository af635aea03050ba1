/*
 * Tests how VulProgrammaMap fills a program folder (`doel`) from a folder of shipped data
 * (`bron`), and how ProgrammaMap() picks that folder from the environment. Each fixture test
 * starts from two fresh temporary folders, with three shipped files in `bron` and a `doel` that
 * does not exist yet. A test then calls VulProgrammaMap one or more times, changing files and
 * write times between calls, and checks which copies are made, refreshed or left alone. The
 * environment test calls HerstelProgrammaMap after every change to the variables and before it
 * reads ProgrammaMap().
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "shell/ProgrammaMap.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace fs = std::filesystem;

namespace orvan {
namespace {

void Schrijf(const fs::path& pad, const std::string& inhoud) {
  fs::create_directories(pad.parent_path());
  std::ofstream(pad) << inhoud;
}

std::string Lees(const fs::path& pad) {
  std::ifstream in(pad);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ProgrammaMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bron = test::NieuweTijdelijkeMap();
    // `doel` is a subfolder that does not exist yet, so the first fill must create it.
    doel = test::NieuweTijdelijkeMap() + "orvan/";
    Schrijf(bron + "strings.db", "shipped texts");
    Schrijf(bron + "aspekten.db", "shipped aspects");
    Schrijf(bron + "help/EN/index.html", "help");
  }
  void TearDown() override {
    fs::remove_all(bron);
    // `doel` ends in a slash, so two parent_path() steps are needed. For "T/orvan/" the first
    // gives "T/orvan" and the second gives the temporary folder "T".
    fs::remove_all(fs::path(doel).parent_path().parent_path());
  }
  std::string bron, doel;
};

TEST_F(ProgrammaMapTest, FirstStartCreatesAndFillsTheFolder) {
  std::string fout;
  ASSERT_TRUE(VulProgrammaMap(bron, doel, fout)) << fout;
  EXPECT_EQ(Lees(doel + "strings.db"), "shipped texts");
  EXPECT_EQ(Lees(doel + "help/EN/index.html"), "help");
  // After a successful fill, no file with the ".part" extension may be left anywhere in the
  // folder.
  for (const auto& e : fs::recursive_directory_iterator(doel))
    EXPECT_NE(e.path().extension(), ".part") << e.path();
}

TEST_F(ProgrammaMapTest, UserFilesStayAndProgramFilesAreRefreshed) {
  std::string fout;
  ASSERT_TRUE(VulProgrammaMap(bron, doel, fout)) << fout;
  // The copies are overwritten and orvan.ini is added, a file that has no shipped counterpart.
  Schrijf(doel + "aspekten.db", "the user's aspects");
  Schrijf(doel + "strings.db", "old texts");
  Schrijf(doel + "orvan.ini", "[general]");
  // The shipped files are dated an hour ahead, so they are newer than every copy. Only strings.db
  // is refreshed; aspekten.db and orvan.ini keep the user's content.
  const auto later = fs::file_time_type::clock::now() + std::chrono::hours(1);
  fs::last_write_time(bron + "strings.db", later);
  fs::last_write_time(bron + "aspekten.db", later);
  ASSERT_TRUE(VulProgrammaMap(bron, doel, fout)) << fout;
  EXPECT_EQ(Lees(doel + "strings.db"), "shipped texts");
  EXPECT_EQ(Lees(doel + "aspekten.db"), "the user's aspects");
  EXPECT_EQ(Lees(doel + "orvan.ini"), "[general]");
}

TEST_F(ProgrammaMapTest, AFolderThatCannotBeCreatedIsReported) {
  // A plain file named "blocker" stands where a folder is needed, so "blocker/sub/" cannot be
  // created. The error text must say so.
  Schrijf(doel + "blocker", "a file where a folder should be");
  std::string fout;
  EXPECT_FALSE(VulProgrammaMap(bron, doel + "blocker/sub/", fout));
  EXPECT_NE(fout.find("Cannot create the program folder"), std::string::npos) << fout;
}

// Shipped data with a stamp: the folder is looked through only when the stamp changes.
TEST_F(ProgrammaMapTest, AnUnchangedStampVisitsNothingAndANewStampFillsAgain) {
  Schrijf(bron + "datastempel", "orvan-data 1 aaaa\n");
  Schrijf(bron + "LangID", "languages");
  Schrijf(bron + "HelConst.dat", "terms");
  std::string fout;
  ASSERT_TRUE(VulProgrammaMap(bron, doel, fout)) << fout;
  EXPECT_EQ(Lees(doel + "strings.db"), "shipped texts");
  // The stamp is not copied under its own name; the fill keeps it as ".datastempel" in the program
  // folder.
  EXPECT_FALSE(fs::exists(doel + "datastempel"));
  EXPECT_TRUE(fs::exists(doel + ".datastempel"));

  // Same stamp: a file added to the shipped data is not seen, the user's edit and deletion stand.
  Schrijf(bron + "new.tkp", "pattern");
  Schrijf(doel + "aspekten.db", "the user's aspects");
  fs::remove(doel + "help/EN/index.html");
  ASSERT_TRUE(VulProgrammaMap(bron, doel, fout)) << fout;
  // The stamp is unchanged, so new.tkp is not copied and the deleted help page is not restored.
  EXPECT_FALSE(fs::exists(doel + "new.tkp"));
  EXPECT_FALSE(fs::exists(doel + "help/EN/index.html"));

  // A file the program cannot start without is copied again, stamp or no stamp.
  fs::remove(doel + "HelConst.dat");
  ASSERT_TRUE(VulProgrammaMap(bron, doel, fout)) << fout;
  EXPECT_EQ(Lees(doel + "HelConst.dat"), "terms");
  // Once HelConst.dat was missing, this call also copied new.tkp, which the previous call with the
  // same stamp skipped.
  EXPECT_TRUE(fs::exists(doel + "new.tkp"));

  // New data: missing files come back, newer program files replace the old, user files stay.
  Schrijf(bron + "datastempel", "orvan-data 2 bbbb\n");
  Schrijf(bron + "strings.db", "new texts");
  Schrijf(bron + "another.tkp", "pattern");
  fs::remove(doel + "help/EN/index.html");
  const auto later = fs::file_time_type::clock::now() + std::chrono::hours(1);
  // Only strings.db has changed content; aspekten.db is newer as well but must still keep the
  // user's text.
  fs::last_write_time(bron + "strings.db", later);
  fs::last_write_time(bron + "aspekten.db", later);
  ASSERT_TRUE(VulProgrammaMap(bron, doel, fout)) << fout;
  EXPECT_EQ(Lees(doel + "strings.db"), "new texts");
  EXPECT_EQ(Lees(doel + "another.tkp"), "pattern");
  EXPECT_EQ(Lees(doel + "help/EN/index.html"), "help");
  EXPECT_EQ(Lees(doel + "aspekten.db"), "the user's aspects");
}

TEST(ProgrammaMapKeuze, EnvironmentDecidesTheFolder) {
  const char* orvanHome = std::getenv("ORVAN_HOME");
  // The test saves the caller's ORVAN_HOME so it can put it back at the end.
  const std::string bewaard = orvanHome ? orvanHome : "";
  const std::string home = std::getenv("HOME");
  struct {
    const char* orvanHome;
    const char* xdg;
    std::string verwacht;
  } gevallen[] = {
      {"/tmp/orvan-x", "/tmp/xdg", "/tmp/orvan-x/"},
      {"/tmp/orvan-y/", "", "/tmp/orvan-y/"},
      {"", "/tmp/xdg-orvan-test", "/tmp/xdg-orvan-test/orvan/"},
      {"", "", home + "/.local/share/orvan/"},
  };
  for (const auto& g : gevallen) {
    setenv("ORVAN_HOME", g.orvanHome, 1);
    setenv("XDG_DATA_HOME", g.xdg, 1);
    HerstelProgrammaMap();
    EXPECT_EQ(ProgrammaMap(), g.verwacht);
    fs::remove_all(g.verwacht);
  }
  setenv("ORVAN_HOME", bewaard.c_str(), 1);
  HerstelProgrammaMap();
}

}  // namespace
}  // namespace orvan
