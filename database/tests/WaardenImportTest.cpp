// The import of date+value files: header, zone lookup, the value and its derived properties, the
// event target, the stops, a second import of the same file, and a bounded fuzz of the reader.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "database/Q4DataModuleUnit.h"
#include "database/Q4ImportExport.h"
#include "database/tests/DatabankFixture.h"
#include "time_place/TijdzoneMap.h"

namespace orvan::test {
namespace {

// Keeps the logged lines in order; tests compare them with the data line read or count the
// value-error lines.
struct TLog : TImportLog {
  void Regel(const std::string& r) override { regels.push_back(r); }
  std::vector<std::string> regels;
};

// A zone of one hour east, two hours from 26 March 2000, 2:00 until 29 October 2000, 3:00.
inline constexpr const char* ZoneTabel =
    "TST - test zone\n"
    "19000101 0.00 1.00  TST\n"
    "20000326 2.00 2.00  TSTS summer\n"
    "20001029 3.00 1.00  TST\n";

inline constexpr const char* Kop = "Amsterdam\n52.22 4.53\nTST\n";

class WaardenImportTest : public DatabankTest {
 protected:
  // Writes TST.uur into the zone folder before the database opens, so the importer's zone lookup
  // can find TST.
  void SetUp() override {
    DatabankTest::SetUp();
    std::filesystem::create_directories(TijdzoneMap());
    std::ofstream(TijdzoneMap() + "TST.uur") << ZoneTabel;
    ASSERT_TRUE(dm_.OpenDatabank(map_));
  }
  // Written in binary, so CRLF endings reach the importer unchanged; returns the full path.
  std::string Schrijf(const std::string& inhoud, const std::string& naam = "koers.txt") {
    std::ofstream(map_ + naam, std::ios::binary) << inhoud;
    return map_ + naam;
  }
  TQ4DataModule dm_;
  TLog log_;
};

// After the first line, "5:" marks null. The day difference is change per day elapsed: 25.5 after
// 50 half a day later gives -24.5 / 0.5 = -49, relative -49 / 50 = -0.98, and volume 25.5 / 50 =
// 0.51. Zero elapsed time or a previous value of 0 leaves the quotients that would divide by zero
// null.
TEST_F(WaardenImportTest, ValuesAndTheirDerivedPropertiesFromTheSecondLineOn) {
  struct Geval {
    const char* wat;
    const char* regels;
    const char* verwacht;   // per record: diff hours, value, day difference, relative, volume
  } gevallen[] = {
      {"a day apart", "1 1 2001 0 0 100\n2 1 2001 0 0 110\n",
       "1:1;2:100.0;5:;5:;5:;\n1:1;2:110.0;2:10.0;2:0.1;2:1.1;"},
      {"half a day apart, tabs and separators", "1.1.2001\t12:00\t50\n\n2/1/2001 0h00   25.5\n",
       "1:1;2:50.0;5:;5:;5:;\n1:1;2:25.5;2:-49.0;2:-0.98;2:0.51;"},
      {"the same moment twice", "1 1 2001 0 0 100\n1 1 2001 0 0 120\n", "1:1;2:100.0;5:;5:;5:;\n1:1;2:120.0;5:;5:;2:1.2;"},
      {"a previous value 0", "1 1 2001 0 0 0\n2 1 2001 0 0 5\n", "1:1;2:0.0;5:;5:;5:;\n1:1;2:5.0;2:5.0;5:;5:;"},
      {"across the change to summer time", "26 3 2000 1 0 1\n26 3 2000 3 0 2\n",
       "1:1;2:1.0;5:;5:;5:;\n1:2;2:2.0;2:24.0;2:24.0;2:2.0;"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    Vraag(Natal(), "delete from natal");
    const auto u = ImporteerWaarden(dm_, Schrijf(std::string(Kop) + g.regels), WaardenAlsGeboortes, log_);
    ASSERT_TRUE(u.gelukt) << u.fout;
    EXPECT_EQ(u.records, 2);
    // KOERS * 1.0 forces a real, and round to six places hides small float noise.
    const std::string uit = Selectie(Natal(), "select DiffH, KOERS * 1.0, round(KOERS_DayDiff, 6), round(KOERS_DayDiffRel, 6), "
                                              "round(KOERS_Vol, 6) from natal order by InputNr");
    // Drops the header line of Selectie's output.
    EXPECT_EQ(uit.substr(uit.find('\n') + 1), g.verwacht);
  }
}

// CRLF lines and a place name with a space are accepted. 3 April 2000 lies in summer time, so
// DiffH is 2, and the log holds the data line without its CR.
TEST_F(WaardenImportTest, RecordsCarryThePlaceTheMomentAndTheLog) {
  const auto u = ImporteerWaarden(dm_, Schrijf("Utrecht centre\r\n52.05 5.07\r\nTST\r\n3 4 2000 9 5 1.5\r\n"),
                                  WaardenAlsGeboortes, log_);
  ASSERT_TRUE(u.gelukt) << u.fout;
  EXPECT_EQ(Selectie(Natal(), "select Name, Place, Lat, Long, Zone, DateY, DateM, DateD, TimeH, TimeM, TimeS, ClockTime, "
                              "GregKal, DiffH, DiffM, KOERS from natal"),
            "Name;Place;Lat;Long;Zone;DateY;DateM;DateD;TimeH;TimeM;TimeS;ClockTime;GregKal;DiffH;DiffM;KOERS;\n"
            "3:" + Vraag(Natal(), "select Name from natal") +
                ";3:Utrecht centre;2:52.05;2:5.07;3:TST;1:2000;1:4;1:3;1:9;1:5;1:0;1:1;1:1;1:2;1:0;2:1.5;");
  EXPECT_NE(Vraag(Natal(), "select Name from natal").find("2000"), std::string::npos);
  EXPECT_EQ(log_.regels, std::vector<std::string>{"3 4 2000 9 5 1.5"});
}

// "abc" and the comma decimal "4,5" both count as invalid, are each logged once, and are still
// stored as 0.
TEST_F(WaardenImportTest, AnInvalidValueIsLoggedAndStoredAsZero) {
  const auto u = ImporteerWaarden(dm_, Schrijf(std::string(Kop) + "1 1 2001 0 0 abc\n2 1 2001 0 0 4,5\n"),
                                  WaardenAlsGeboortes, log_);
  ASSERT_TRUE(u.gelukt) << u.fout;
  EXPECT_EQ(u.ongeldig, 2);
  EXPECT_EQ(std::count(log_.regels.begin(), log_.regels.end(), WaardeFoutRegel), 2);
  EXPECT_EQ(Vraag(Natal(), "select group_concat(KOERS) from natal"), "0,0");
}

// Zone L gives local mean time from the longitude: -75 / 15 = -5 hours.
TEST_F(WaardenImportTest, LocalMeanTimeZone) {
  const auto u = ImporteerWaarden(dm_, Schrijf("Somewhere\n10.00 -75.00\nL\n1 1 1850 12 0 1\n"), WaardenAlsGeboortes, log_);
  ASSERT_TRUE(u.gelukt) << u.fout;
  EXPECT_EQ(Vraag(Natal(), "select DiffH || ':' || DiffM from natal"), "-5:0");
}

// The file name "Koers 2.txt" gives the property KOERS2 and its three derived fields. A second
// import must reuse them, add two more records, and leave the first record of each import with a
// null day difference.
TEST_F(WaardenImportTest, TheSameFileImportedTwiceReusesItsProperties) {
  const std::string pad = Schrijf(std::string(Kop) + "1 1 2001 0 0 100\n2 1 2001 0 0 110\n", "Koers 2.txt");
  ASSERT_TRUE(ImporteerWaarden(dm_, pad, WaardenAlsGeboortes, log_).gelukt);
  const auto eigenschappen = dm_.GebTabel.EigenschapNamen();
  EXPECT_EQ(eigenschappen, (std::vector<std::string>{"KOERS2", "KOERS2_DayDiff", "KOERS2_DayDiffRel", "KOERS2_Vol"}));
  ASSERT_TRUE(ImporteerWaarden(dm_, pad, WaardenAlsGeboortes, log_).gelukt);
  EXPECT_EQ(dm_.GebTabel.EigenschapNamen(), eigenschappen);
  EXPECT_EQ(Vraag(Natal(), "select count(*) from natal"), "4");
  EXPECT_EQ(Vraag(Natal(), "select count(*) from natal where KOERS2_DayDiff is null"), "2");
  EXPECT_EQ(Vraag(Natal(), "select count(*) from natal where KOERS2_Vol = 1.1"), "2");
}

TEST_F(WaardenImportTest, EventsOfANatalHoroscope) {
  const std::int32_t natal = Bewaar(dm_.GebTabel, Geboorte("Anna", 1970, 5, 6));
  const std::string pad = Schrijf(std::string(Kop) + "1 1 2001 0 0 100\n2 1 2001 0 0 110\n");
  // A natal number that doesn't exist fails, and nothing reaches the event table.
  auto u = ImporteerWaarden(dm_, pad, natal + 1, log_);
  EXPECT_FALSE(u.gelukt) << "no such natal record";
  EXPECT_EQ(Vraag(map_ + "event.db", "select count(*) from event"), "0");
  u = ImporteerWaarden(dm_, pad, natal, log_);
  ASSERT_TRUE(u.gelukt) << u.fout;
  EXPECT_EQ(Vraag(map_ + "event.db", "select group_concat(OrvanNr || '=' || KOERS_Vol) from event where KOERS_Vol is not null"),
            std::to_string(natal) + "=1.1");
  EXPECT_TRUE(dm_.GebTabel.EigenschapNamen().empty()) << "the natal table keeps its fields";
}

TEST_F(WaardenImportTest, AnUnreadableLineStopsTheImportAndKeepsWhatCameBefore) {
  const std::string kop = Kop;
  struct Geval {
    const char* wat;
    std::string inhoud;
    int regel, records;
  } gevallen[] = {
      {"no coordinates", "Here\n52.22\nTST\n1 1 2001 0 0 1\n", 2, 0},
      {"minutes of 60", "Here\n52.60 4.53\nTST\n1 1 2001 0 0 1\n", 2, 0},
      {"no zone", "Here\n52.22 4.53\n\n1 1 2001 0 0 1\n", 3, 0},
      {"a header only", "Here\n52.22 4.53\n", 3, 0},
      {"an unknown zone", "Here\n52.22 4.53\nNOSUCH\n1 1 2001 0 0 1\n", 4, 0},
      {"a moment before the zone's table", kop + "1 1 2001 0 0 1\n1 1 1899 0 0 2\n", 5, 1},
      {"31 February", kop + "1 1 2001 0 0 1\n2 1 2001 0 0 1\n31 2 2001 0 0 1\n", 6, 2},
      {"hour 24", kop + "1 1 2001 24 0 1\n", 4, 0},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    Vraag(Natal(), "delete from natal");
    const std::string pad = Schrijf(g.inhoud);
    auto u = ImporteerWaarden(dm_, pad, WaardenAlsGeboortes, log_, true);
    EXPECT_FALSE(u.gelukt);
    EXPECT_EQ(Vraag(Natal(), "select count(*) from natal"), "0") << "a check stores nothing";
    u = ImporteerWaarden(dm_, pad, WaardenAlsGeboortes, log_);
    EXPECT_FALSE(u.gelukt);
    EXPECT_FALSE(u.fout.empty());
    EXPECT_EQ(u.regel, g.regel);
    EXPECT_EQ(u.records, g.records);
    EXPECT_EQ(Vraag(Natal(), "select count(*) from natal"), std::to_string(g.records));
  }
}

// Truncated, mutated and random files: no crash, only whole records (each with its value) and
// intact tables. Fixed seed, a few hundred files.
TEST_F(WaardenImportTest, FuzzedFilesStoreOnlyWholeRecords) {
  // The fixed seed 19 makes the 300 files the same on every run.
  std::mt19937 rnd(19);
  const std::string basis = std::string(Kop) + "1 1 2001 0 0 100\n2.1.2001 6:30 101.5\n\n3 1 2001 0 0 -7e2\n"
                                               "26 3 2000 2 30 0\n4 1 2001 23 59 1e308\n";
  int records = 0;
  for (int i = 0; i < 300; ++i) {
    std::string f = basis;
    // i % 3 picks a truncation, one to six random byte changes, or up to 199 characters drawn from
    // a small alphabet.
    switch (i % 3) {
      case 0: f.resize(rnd() % (f.size() + 1)); break;
      case 1:
        for (int k = 0; k < 1 + static_cast<int>(rnd() % 6); ++k) f[rnd() % f.size()] = static_cast<char>(rnd() % 256);
        break;
      default:
        f.clear();
        for (unsigned k = 0, n = rnd() % 200; k < n; ++k) f += "0123456789 .:-\nLT\tAS\xff"[rnd() % 21];
        break;
    }
    // Every file is named fuzz.txt, so the imported value goes to the property FUZZ.
    const auto u = ImporteerWaarden(dm_, Schrijf(f, "fuzz.txt"), WaardenAlsGeboortes, log_);
    records += u.records;
    // After each file the table count must equal the sum of reported records, so a failed import
    // leaves no partial record.
    ASSERT_EQ(Vraag(Natal(), "select count(*) from natal"), std::to_string(records)) << i;
  }
  // Every stored record must carry its value.
  EXPECT_EQ(Vraag(Natal(), "select count(*) from natal where FUZZ is null"), "0");
  // SQLite's integrity check must report "ok" after all 300 imports.
  EXPECT_EQ(Vraag(Natal(), "pragma integrity_check"), "ok");
}

}  // namespace
}  // namespace orvan::test
