// Work files of a killed run are removed; those a writer still holds, those of a running process and
// every other file stay.

#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "shell/ProgrammaMap.h"
#include "shell/Werkbestanden.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Namen(const std::string& map) {
  std::set<std::string> namen;
  for (const auto& e : fs::directory_iterator(map)) namen.insert(e.path().filename().string());
  return namen;
}

void Maak(const std::string& pad) { std::ofstream(pad) << "x"; }

TEST(Werkbestanden, OnlyTheNamesOrvanMakesAreWorkFiles) {
  const struct {
    const char* naam;
    bool werk;
  } gevallen[] = {
      {"orvan.ini.tmp-123-0", true},   {"info.txt.tmp-99999-12", true}, {"GeoCoord.$$$", true},
      {"GeoCoord.ndx.$$$", true},      {"orvan.ini", false},            {"orvan.ini.tmp-", false},
      {"orvan.ini.tmp-12a-0", false},  {"orvan.ini.tmp-12", false},     {".tmp-1-1", false},
      {"GeoCoord.bak", false},         {"natal.db-journal", false},     {"$$$", false},
  };
  for (const auto& g : gevallen) EXPECT_EQ(IsWerkbestandNaam(g.naam), g.werk) << g.naam;
}

TEST(Werkbestanden, LeftOversAreRemovedHeldAndLiveOnesStay) {
  const std::string map = test::NieuweTijdelijkeMap();
  // A process number that is not running: the largest possible one, above pid_max.
  const std::string dood = "orvan.ini.tmp-999999999-3";
  const std::string levend = "orvan.ini.tmp-" + std::to_string(::getppid()) + "-0";
  for (const std::string& n : {dood, levend, std::string("GeoCoord.$$$"), std::string("orvan.ini"),
                               std::string("GeoCoord.fil")})
    Maak(map + n);
  // A writer holds the index's work file.
  const int fd = MaakWerkbestand(map + "GeoCoord.ndx.$$$");
  ASSERT_GE(fd, 0);
  EXPECT_EQ(RuimWerkbestandenOp(map), 2);
  EXPECT_EQ(Namen(map), (std::set<std::string>{levend, "GeoCoord.ndx.$$$", "orvan.ini", "GeoCoord.fil"}));
  ::close(fd);   // the writer is gone
  EXPECT_EQ(RuimWerkbestandenOp(map), 1);
  EXPECT_EQ(Namen(map), (std::set<std::string>{levend, "orvan.ini", "GeoCoord.fil"}));
  fs::remove_all(map);
}

TEST(Werkbestanden, TheProgramFolderIsCleanedAtStart) {
  test::TTijdelijkeMap home;
  Maak(home.Pad() + "orvan.ini.tmp-999999999-0");
  Maak(home.Pad() + "GeoCoord.$$$");
  Maak(home.Pad() + "HelConst.dat.part");   // a copy of a shipped file, killed
  Maak(home.Pad() + "notes.part");          // not a name the program copies
  HerstelProgrammaMap();
  std::string fout;
  ASSERT_TRUE(OpenProgrammaMap(fout)) << fout;
  const std::set<std::string> namen = Namen(home.Pad());
  for (const char* weg : {"orvan.ini.tmp-999999999-0", "GeoCoord.$$$", "HelConst.dat.part"})
    EXPECT_EQ(namen.count(weg), 0u) << weg;
  EXPECT_EQ(namen.count("notes.part"), 1u);
}

}  // namespace
}  // namespace orvan
