// The reference data generators: the regular and random spread, the seed, the option checks, the
// Sun-Sun constellation at age 30 and the copy target.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "astro/AstroGlo.h"
#include "database/DatabankBeheer.h"
#include "database/Q4DataModuleUnit.h"
#include "database/RefGenerator.h"
#include "database/tests/DatabankFixture.h"
#include "horoscope/Q4Konstell.h"
#include "horoscope/THoroskoop.h"
#include "shell/LangUtils.h"

namespace orvan::test {
namespace {

// Collects each line the generator passes to Regel, in order; the random-spread test expects the
// seed line first.
struct TLog : TImportLog {
  void Regel(const std::string& r) override { regels.push_back(r); }
  std::vector<std::string> regels;
};

// Each test opens the database in the fixture's folder and uses one fixed place, which the
// generated records carry as their place and zone.
class RefGeneratorTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    // Stops the test if the database won't open, since every later step reads or writes its
    // tables.
    ASSERT_TRUE(dm_.OpenDatabank(map_));
    plaats_.Naam = "Amsterdam";
    plaats_.Breedte = 52.22f;
    plaats_.Lengte = 4.53f;
    plaats_.Zone = "MET";
  }
  // The universal-time day numbers of the natal records, in InputNr order.
  std::vector<double> Momenten(const std::string& db, const std::string& tabel) {
    std::vector<double> t;
    // Counts the rows first, then reads each row through its own subquery, so element i is the
    // i-th record by InputNr.
    const int n = std::stoi(Vraag(db, "select count(*) from " + tabel));
    for (int i = 0; i < n; ++i) {
      // Ordering by InputNr with limit 1 offset i picks exactly one row, so each field read by v
      // comes from that same row.
      const std::string r = "(select * from " + tabel + " order by InputNr limit 1 offset " + std::to_string(i) + ")";
      auto v = [&](const char* veld) { return std::stoi(Vraag(db, std::string("select ") + veld + " from " + r)); };
      // Hours, minutes and seconds become fractional hours; for example 14:30:00 gives 14.5. The
      // same flag as t0 keeps the values comparable.
      t.push_back(JulDag50(v("DateM"), v("DateD"), v("DateY"), true,
                           v("TimeH") + v("TimeM") / 60.0 + v("TimeS") / 3600.0));
    }
    return t;
  }
  TQ4DataModule dm_;
  PlaatsRec plaats_;
  TLog log_;
};

// Each case checks that record i falls at start + i / aantal × dagen.
TEST_F(RefGeneratorTest, RegularSpreadStartsAtTheStartAndNeverReachesTheEnd) {
  struct Geval {
    const char* wat;
    int aantal;
    std::int32_t dagen;
  } gevallen[] = {{"one chart", 1, 365}, {"four over a year", 4, 365}, {"ten over three days", 10, 3}};
  const TDatumRec start{1, 1, 2000};
  const double t0 = JulDag50(1, 1, 2000, true, 0);
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    // Empties the table so Momenten reads only this case's records.
    Vraag(Natal(), "delete from natal");
    TGenOpties o;
    o.aantal = g.aantal;
    o.dagen = g.dagen;
    const auto u = GenereerGeboortes(dm_, o, start, plaats_, log_);
    ASSERT_TRUE(u.gelukt) << u.fout;
    const auto t = Momenten(Natal(), "natal");
    ASSERT_EQ(t.size(), static_cast<std::size_t>(g.aantal));
    // For four over a year the moments are 0, 91.25, 182.5 and 273.75 days after t0, so the end at
    // 365 is never reached; ten over three days steps by 0.3 day. The tolerance of 0.6/86400 day
    // is 0.6 second.
    for (int i = 0; i < g.aantal; ++i)
      EXPECT_NEAR(t[static_cast<std::size_t>(i)], t0 + static_cast<double>(i) / g.aantal * g.dagen, 0.6 / 86400) << i;
  }
  // The first record holds the name numbered in six digits, the place and zone from plaats_, and
  // these fixed flag and precision values.
  EXPECT_EQ(Selectie(Natal(), "select Name, Place, Zone, ClockTime, DiffH, PrecH, PrecM, PrecS from natal order by InputNr limit 1"),
            "Name;Place;Zone;ClockTime;DiffH;PrecH;PrecM;PrecS;\n3:Hor. 000001;3:Amsterdam;3:MET;1:0;1:0;1:0;1:0;1:1;");
}

TEST_F(RefGeneratorTest, RandomSpreadStaysInThePeriodAndRepeatsWithItsSeed) {
  TGenOpties o;
  o.aantal = 50;
  o.dagen = 100;
  o.willekeurig = true;
  const auto u = GenereerGeboortes(dm_, o, {1, 1, 2000}, plaats_, log_);
  ASSERT_TRUE(u.gelukt) << u.fout;
  ASSERT_FALSE(log_.regels.empty());
  EXPECT_EQ(log_.regels[0], ZaadRegel(u.zaad));
  const auto eerste = Momenten(Natal(), "natal");
  const double t0 = JulDag50(1, 1, 2000, true, 0);
  for (double t : eerste) {
    // The 1e-6 day of slack allows for rounding at the very start of the period.
    EXPECT_GE(t, t0 - 1e-6);
    EXPECT_LT(t, t0 + 100);
  }
  Vraag(Natal(), "delete from natal");
  // Setting the seed to the reported one is what makes the second run repeat the first.
  o.zaad = u.zaad;
  ASSERT_TRUE(GenereerGeboortes(dm_, o, {1, 1, 2000}, plaats_, log_).gelukt);
  EXPECT_EQ(Momenten(Natal(), "natal"), eerste) << "the same seed, the same moments";
}

// Each case breaks one option: 0 or 1000001 charts, 0 or 1000000 days, object 26, or angle 181.
// The table must stay empty, so the checks run before any write.
TEST_F(RefGeneratorTest, InvalidOptionsStoreNothing) {
  struct Geval {
    const char* wat;
    int aantal;
    std::int32_t dagen;
    int object1;
    double hoek;
  } gevallen[] = {{"no charts", 0, 365, 1, 0},       {"too many", 1000001, 365, 1, 0}, {"no days", 1, 0, 1, 0},
                  {"too many days", 1, 1000000, 1, 0}, {"object 26 moves", 1, 365, 26, 0}, {"angle 181", 1, 365, 1, 181}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    TGenOpties o;
    o.aantal = g.aantal;
    o.dagen = g.dagen;
    // The constellation is switched on so that its object and angle are checked too.
    o.konstellatie = {true, g.object1, 1, g.hoek};
    const auto u = GenereerGeboortes(dm_, o, {1, 1, 2000}, plaats_, log_);
    EXPECT_FALSE(u.gelukt);
    EXPECT_FALSE(u.fout.empty());
    EXPECT_EQ(Vraag(Natal(), "select count(*) from natal"), "0");
  }
}

// The names sort in the order of their numbers ("Hor. 000010" after "Hor. 000009", not after 1).
TEST_F(RefGeneratorTest, GeneratedNamesSortInTheOrderOfTheirNumbers) {
  // Twelve charts cross from 9 to 10. Sorting by SName must still give InputNr 1 to 12, and
  // max(Name) shows the six-digit zero padding.
  TGenOpties o;
  o.aantal = 12;
  ASSERT_TRUE(GenereerGeboortes(dm_, o, {1, 1, 2000}, plaats_, log_).gelukt);
  EXPECT_EQ(Vraag(Natal(), "select group_concat(InputNr) from (select InputNr from natal order by SName)"),
            "1,2,3,4,5,6,7,8,9,10,11,12");
  EXPECT_EQ(Vraag(Natal(), "select max(Name) from natal"), "Hor. 000012");
}

// A period that reaches beyond the ephemeris is refused before anything is stored.
TEST_F(RefGeneratorTest, MomentsBeyondTheEphemerisAreRefused) {
  TGenOpties o;
  o.aantal = 3;
  // Year 32767 puts the period past the ephemeris. The exact translated message is expected, and
  // nothing is stored.
  auto u = GenereerGeboortes(dm_, o, {15, 8, 32767}, plaats_, log_);
  EXPECT_FALSE(u.gelukt);
  EXPECT_EQ(u.fout, Vertaal("BuitenEfemeris"));
  EXPECT_EQ(Vraag(Natal(), "select count(*) from natal"), "0");

  Bewaar(dm_.GebTabel, Geboorte("Anna", 1970, 5, 6));
  // Ververs makes the newly saved record visible to GenereerMomenten.
  dm_.GebTabel.Ververs();
  // Offsets of 1e300, 5000 and -7000 years from the natal record all fall outside the ephemeris.
  for (const double jaren : {1e300, 5000.0, -7000.0}) {
    SCOPED_TRACE(jaren);
    u = GenereerMomenten(dm_, o, jaren, log_);
    EXPECT_FALSE(u.gelukt);
    // rfind at position 0 checks only that the message begins with the translated text, so the
    // message may go on with more detail.
    EXPECT_EQ(u.fout.rfind(Vertaal("BuitenEfemeris"), 0), 0u) << u.fout;
    EXPECT_EQ(Vraag(map_ + "event.db", "select count(*) from event"), "0");
  }
}

// Born 6 May 1970 at 14:30, three Sun-on-Sun moments from age 30 must fall in 2000, 2001 and 2002.
// Each is named with the translated word plus the natal name and linked by OrvanNr.
TEST_F(RefGeneratorTest, SolarReturnsFromAge30) {
  const std::int32_t nr = Bewaar(dm_.GebTabel, Geboorte("Anna", 1970, 5, 6, 14, 30));
  dm_.GebTabel.Ververs();
  TGenOpties o;
  o.aantal = 3;
  o.dagen = 3 * 365;
  o.konstellatie = {true, ObjZon, ObjZon, 0};
  const auto u = GenereerMomenten(dm_, o, 30, log_);
  ASSERT_TRUE(u.gelukt) << u.fout;
  EXPECT_EQ(u.records, 3);
  const std::string events = map_ + "event.db";
  EXPECT_EQ(Vraag(events, "select group_concat(distinct Name) from event"), Vertaal("Solaar") + " Anna");
  EXPECT_EQ(Vraag(events, "select group_concat(distinct OrvanNr) from event"), std::to_string(nr));
  // Every return: the transiting Sun on the natal Sun, in the years 2000, 2001 and 2002.
  THoroskoop natal{SoortNatal};
  natal.Data = Geboorte("Anna", 1970, 5, 6, 14, 30);
  ASSERT_TRUE(natal.Bereken());
  const auto t = Momenten(events, "event");
  ASSERT_EQ(t.size(), 3u);
  for (std::size_t i = 0; i < t.size(); ++i) {
    THoroskoop transit{SoortTransit};
    transit.Data = natal.Data;
    // Turns each stored day number back into a date and time for a transit chart.
    const TDatumTijd dt = JD50InDatumTijd(true, t[i]);
    transit.Data.Datum = dt.datum;
    transit.Data.Tijd = dt.tijd;
    transit.Data.ClockTime = false;
    ASSERT_TRUE(transit.Bereken());
    // Wraps the difference into [-180, 180). For example, a transit at 359.9 and a natal at 0.1
    // give fmod(899.8, 360) - 180 = -0.2.
    double verschil = std::fmod(transit.Lengte(ObjZon) - natal.Lengte(ObjZon) + 540.0, 360.0) - 180.0;
    EXPECT_NEAR(verschil, 0.0, 0.001) << i;
    EXPECT_EQ(dt.datum.Jaar, 2000 + static_cast<int>(i)) << i;
  }
}

// Generation must write its five moments into the copy that KopieerGeboortes returns, named from
// "Moment 000001". The current event table must keep exactly the contents it had before.
TEST_F(RefGeneratorTest, TheCopyTargetLeavesTheCurrentDatabaseUntouched) {
  Bewaar(dm_.GebTabel, Geboorte("Anna", 1970, 5, 6));
  const std::string voor = Inhoud(map_ + "event.db", "event");
  const std::string kopie = KopieerGeboortes(dm_);
  ASSERT_EQ(kopie, KopieMap(map_));
  EXPECT_NE(kopie.find(" (COPY).hor"), std::string::npos);
  TGenOpties o;
  o.aantal = 5;
  ASSERT_TRUE(GenereerMomenten(dm_, o, 0, log_).gelukt);
  EXPECT_EQ(Vraag(kopie + "event.db", "select count(*) from event"), "5");
  EXPECT_EQ(Vraag(kopie + "event.db", "select min(Name) from event"), "Moment 000001");
  EXPECT_EQ(Inhoud(map_ + "event.db", "event"), voor);
}

}  // namespace
}  // namespace orvan::test
