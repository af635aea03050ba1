// The AAF reader on damaged and random files, with a fixed seed: truncated files, files with
// flipped, inserted and deleted bytes, shuffled and repeated lines, and random bytes. Whatever the
// file, the import ends, stores only records it read completely (as many as it logs and counts),
// lists every record it refused with its line, and leaves both tables intact.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "database/Q4DataModuleUnit.h"
#include "database/Q4ImportExport.h"
#include "database/tests/DatabankFixture.h"

namespace orvan::test {
namespace {

struct TTeller : TImportLog {
  void Regel(const std::string& r) override {
    if (r != AafFoutRegel) ++namen;
  }
  int namen = 0;
};

inline constexpr const char* Voorbeeld =
    "#: database: somewhere\r\n"
    "#A93:M\xFCller,J\xFCrgen,M,24.3.1961G,7:05:0,K\xF6ln,D\r\n#B93:*,50N56,6E57,1E0:0,0\r\n"
    "#CWORD:painter\r\n#COM:one\r\ntwo\r\nPrecision:   1h00m00s\r\n#VIA:x\r\n\r\n"
    "#SUB1_EV:Opening,*,*,1.4.1990J,10:0:0,*,*\r\n#B93:*,50N56,6E57,1E0:0,L\r\n#COM:\r\n\r\n"
    "#SUB7_X:Other,*,*,1.1.2000G,0:0:0,*,*\r\n#B93:*,1S1,1W1,*,H\r\n"
    "#A93:Smith,*,F,1.1.1500G,23:59:59,New York,USA\r\n#B93:*,40N43,73W59,5W0:0,1\r\n#ZNAM:EST\r\n";

std::string Muteer(std::string s, std::mt19937& rnd) {
  auto getal = [&](std::size_t n) { return n == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, n - 1)(rnd); };
  const int soort = static_cast<int>(getal(6));
  const int keren = 1 + static_cast<int>(getal(8));
  for (int k = 0; k < keren; ++k) {
    switch (soort) {
      case 0:   // truncated
        s.resize(getal(s.size() + 1));
        return s;
      case 1:   // a byte changed
        if (!s.empty()) s[getal(s.size())] = static_cast<char>(getal(256));
        break;
      case 2: {   // bytes inserted, from the file itself or at random
        static const std::string stukken[] = {",", ":", "#", "\n", "\r", "-", "*", "99999", "#SUB",
                                              "#COM:", "\xEF\xBB\xBF", "\xC3", std::string(1, '\0')};
        s.insert(getal(s.size() + 1), stukken[getal(std::size(stukken))]);
        break;
      }
      case 3:   // bytes deleted
        if (!s.empty()) s.erase(getal(s.size()), 1 + getal(6));
        break;
      case 4: {   // lines shuffled and repeated
        std::vector<std::string> regels;
        std::size_t p = 0;
        while (p < s.size()) {
          const auto e = std::min(s.find('\n', p), s.size());
          regels.push_back(s.substr(p, e - p + 1));
          p = e + 1;
        }
        if (regels.empty()) break;
        if (getal(2)) std::shuffle(regels.begin(), regels.end(), rnd);
        else regels.insert(regels.begin() + static_cast<long>(getal(regels.size())), regels[getal(regels.size())]);
        s.clear();
        for (const auto& r : regels) s += r;
        break;
      }
      default: {   // random bytes, often with tags
        s.clear();
        const std::size_t n = getal(400);
        for (std::size_t i = 0; i < n; ++i) {
          if (getal(20) == 0) s += getal(2) ? "\n#A93:" : "\n#B93:";
          else s += static_cast<char>(getal(256));
        }
        return s;
      }
    }
  }
  return s;
}

TEST(AafFuzzTest, DamagedFilesStoreOnlyWholeRecordsAndLeaveTheTablesIntact) {
  ASSERT_TRUE(StartTaal(2));
  TOpnameInteraktie interaktie;
  const std::string map = NieuweTijdelijkeMap() + "fuzz.hor/";
  // What is tested is the reader, not the disk: no flush at every commit.
  TDbVerbinding::ZetOpenHaak([](sqlite3* db) { sqlite3_exec(db, "pragma synchronous=off", nullptr, nullptr, nullptr); });
  struct THaakWeg {
    ~THaakWeg() { TDbVerbinding::ZetOpenHaak(nullptr); }
  } haakWeg;
  TQ4DataModule dm;
  ASSERT_TRUE(dm.OpenDatabank(map));
  std::mt19937 rnd(20261213);
  const std::string pad = map + "fuzz.aaf";
  int geboortes = 0, momenten = 0;
  for (int i = 0; i < 400; ++i) {
    const std::string inhoud = Muteer(Voorbeeld, rnd);
    std::ofstream(pad, std::ios::binary | std::ios::trunc) << inhoud;
    TTeller log;
    const auto u = ImporteerAaf(dm, pad, log);
    SCOPED_TRACE(::testing::PrintToString(inhoud));
    // A line for every record stored and for every record refused.
    EXPECT_EQ(log.namen, u.geboortes + u.momenten + static_cast<int>(u.geweigerd.size()));
    EXPECT_EQ(u.gelukt, u.fout.empty() && u.geweigerd.empty());
    for (const auto& w : u.geweigerd) EXPECT_GT(w.regel, 0);
    geboortes += u.geboortes;
    momenten += u.momenten;
    ASSERT_EQ(Vraag(map + "natal.db", "select count(*) from natal"), std::to_string(geboortes));
    ASSERT_EQ(Vraag(map + "event.db", "select count(*) from event"), std::to_string(momenten));
  }
  EXPECT_GT(geboortes, 100) << geboortes;   // the damage leaves many records readable
  // Every stored record has every required field and its comment: none was stored half-read.
  const std::string onvolledig =
      " where Name is null or SName is null or Info is null or Lat is null or Long is null or DateY is null or "
      "DateM is null or DateD is null or GregKal is null or TimeH is null or TimeM is null or TimeS is null or "
      "ClockTime is null or DiffH is null or DiffM is null or DiffS is null or PrecH <> 1 or Sex is null or "
      "Selekt is null";
  EXPECT_EQ(Vraag(map + "natal.db", "select count(*) from natal" + onvolledig), "0");
  EXPECT_EQ(Vraag(map + "event.db", "select count(*) from event" + onvolledig + " or OrvanNr is null"), "0");
  EXPECT_EQ(Vraag(map + "natal.db", "pragma integrity_check"), "ok");
  EXPECT_EQ(Vraag(map + "event.db", "pragma integrity_check"), "ok");
  // The tables of the data module still work.
  EXPECT_TRUE(dm.GebTabel.Ververs());
  EXPECT_TRUE(dm.GebTabel.SelekteerAlles());
  EXPECT_EQ(dm.GebTabel.AantalRecords(), geboortes);
}

}  // namespace
}  // namespace orvan::test
