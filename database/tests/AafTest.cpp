// AAF exchange: the import line kind by line kind, its errors, the character sets and line ends of
// other programs' files, the export's selection and order, and the round trip.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "database/AafVelden.h"
#include "database/Q4DataModuleUnit.h"
#include "database/Q4ImportExport.h"
#include "database/tests/DatabankFixture.h"
#include "shell/LangUtils.h"
#include "shell/Cp1252.h"
#include "time_place/JulDayF.h"

namespace orvan::test {
namespace {

// Every line the import logs is kept in order, so tests can compare the names it reports,
// including the events indented by two blanks.
struct TLogOpname : TImportLog {
  void Regel(const std::string& r) override { regels.push_back(r); }
  std::vector<std::string> regels;
};

// Each test opens a fresh database in the fixture's folder before it runs, so record counts and
// InputNr values start from an empty store.
class AafTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    ASSERT_TRUE(dm_.OpenDatabank(map_));
  }

  std::string Schrijf(const std::string& inhoud, const std::string& naam = "in.aaf") {
    const std::string pad = map_ + naam;
    // The default open mode truncates, so each call replaces the file, and binary mode writes the
    // line ends exactly as the test gives them.
    std::ofstream(pad, std::ios::binary) << inhoud;
    return pad;
  }

  TAafUitslag Importeer(const std::string& inhoud) { return ImporteerAaf(dm_, Schrijf(inhoud), log_); }

  // A field of natal record `nr` (or of an event) as SQLite gives it as text.
  std::string Veld(const std::string& veld, int nr = 1, const std::string& tabel = "natal") {
    // Rows are picked by InputNr; the later tests read record 2 after deleting record 1, so the
    // numbers go on counting after a delete.
    return Vraag(map_ + tabel + ".db", "select " + veld + " from " + tabel + " where InputNr = " + std::to_string(nr));
  }
  int Aantal(const std::string& tabel) {
    return std::stoi(Vraag(map_ + tabel + ".db", "select count(*) from " + tabel));
  }

  static std::string Lees(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  TQ4DataModule dm_;
  TLogOpname log_;
};

// A position line with zone +1:00 and no summer-time mark, added to records whose test needs only
// some valid position.
inline constexpr const char* B93 = "#B93:*,52N22,4E53,1E0:0,*\n";

// The cases show that characters before a number are skipped, that "--5" is still read as -5, that
// "abc" and "x-" are used up whole and give 0, and that the character after the digits stays in
// the text.
TEST(AafVeldenTest, NumbersAreTakenFromTheFrontOfAField) {
  struct Geval {
    const char* tekst;
    std::int64_t getal;
    const char* rest;
  } gevallen[] = {
      {"12:30:15", 12, ":30:15"}, {"  7h", 7, "h"},  {"abc", 0, ""},      {"", 0, ""},
      {"-5W", -5, "W"},           {"--5", -5, ""},   {"5-3", 5, "-3"},    {"x-", 0, ""},
      {"1961g", 1961, "g"},       {"0E19:32", 0, "E19:32"},
  };
  for (const auto& g : gevallen) {
    std::string t = g.tekst;
    EXPECT_EQ(NeemAafGetal(t), g.getal) << g.tekst;
    EXPECT_EQ(t, g.rest) << g.tekst;
  }
  std::string groot = "123456789012345678901234567890";
  EXPECT_GT(NeemAafGetal(groot), 32767);   // refused by any field, never an overflow
}

// An empty field between two commas gives "", the second argument takes the whole rest with its
// commas, and asking after the last field gives "".
TEST(AafVeldenTest, FieldsAreSplitAtCommasAndTrimmed) {
  std::string_view rest = " Smith , John,,M ,rest, with, commas ";
  EXPECT_EQ(NeemAafVeld(rest), "Smith");
  EXPECT_EQ(NeemAafVeld(rest), "John");
  EXPECT_EQ(NeemAafVeld(rest), "");
  EXPECT_EQ(NeemAafVeld(rest), "M");
  EXPECT_EQ(NeemAafVeld(rest, true), "rest, with, commas");
  EXPECT_EQ(NeemAafVeld(rest), "");
}

// The cases show that name and forename are joined with ", " and a "*" forename leaves the name
// alone, that SName keeps only upper-case letters, and that sex M gives 0, F or W gives 1, "*"
// gives 2 and other letters 3. A G date before 15.10.1582 is stored as Julian; the calendar letter
// may be lower case or follow a blank. h/m/s separators work, an empty time is 0:0:0, the country
// takes the rest of the line, and defaults are precision 1:0:0, ClockTime 1 and Selekt 0.
TEST_F(AafTest, RecordLineFieldsAreReadAsTheFormatSays) {
  struct Geval {
    const char* regels;
    const char* veld;
    const char* verwacht;
  } gevallen[] = {
      {"#A93:Smith,John,M,1.2.1990G,12:30:0,Paris,*\n", "Name", "Smith, John"},
      {"#A93:Smith,John,M,1.2.1990G,12:30:0,Paris,*\n", "SName", "SMITHJOHN"},
      {"#A93:Mundane chart,*,*,1.2.1990G,12:30:0,Paris,*\n", "Name", "Mundane chart"},
      {"#A93:  Smith  ,  John  ,M,1.2.1990G,12:30:0,Paris,*\n", "Name", "Smith, John"},
      {"#A93:A,*,M,1.2.1990G,12:30:0,*,*\n", "Sex", "0"},
      {"#A93:A,*,f,1.2.1990G,12:30:0,*,*\n", "Sex", "1"},
      {"#A93:A,*,W,1.2.1990G,12:30:0,*,*\n", "Sex", "1"},
      {"#A93:A,*,*,1.2.1990G,12:30:0,*,*\n", "Sex", "2"},
      {"#A93:A,*,X,1.2.1990G,12:30:0,*,*\n", "Sex", "3"},
      {"#A93:A,*,M,1.2.1990G,12:30:0,*,*\n", "DateY || '-' || DateM || '-' || DateD", "1990-2-1"},
      {"#A93:A,*,M,1.1.1500G,12:00:0,*,*\n", "GregKal", "0"},
      {"#A93:A,*,M,14.10.1582G,12:00:0,*,*\n", "GregKal", "0"},
      {"#A93:A,*,M,15.10.1582G,12:00:0,*,*\n", "GregKal", "1"},
      {"#A93:A,*,M,1.1.1600G,12:00:0,*,*\n", "GregKal", "1"},
      {"#A93:A,*,M,1.1.1600j,12:00:0,*,*\n", "GregKal", "0"},
      {"#A93:A,*,M,1.1.1600 J,12:00:0,*,*\n", "GregKal", "0"},
      {"#A93:A,*,M,1.1.-44J,12:00:0,*,*\n", "DateY", "-44"},
      {"#A93:A,*,M,1.2.1990G,12h30m15s,*,*\n", "TimeH || ':' || TimeM || ':' || TimeS", "12:30:15"},
      {"#A93:A,*,M,1.2.1990G,,*,*\n", "TimeH || ':' || TimeM || ':' || TimeS", "0:0:0"},
      {"#A93:A,*,M,1.2.1990G,12:30:0,Paris,*\n", "Place", "Paris"},
      {"#A93:A,*,M,1.2.1990G,12:30:0,*,*\n", "Place", ""},
      {"#A93:A,*,M,1.2.1990G,12:30:0,Paris,France\n", "Place", "Paris (France)"},
      {"#A93:A,*,M,1.2.1990G,12:30:0,Paris,France, Europe\n", "Place", "Paris (France, Europe)"},
      {"#A93:A,*,M,1.2.1990G,12:30:0,*,*\n", "PrecH || ':' || PrecM || ':' || PrecS", "1:0:0"},
      {"#A93:A,*,M,1.2.1990G,12:30:0,*,*\n", "ClockTime || Selekt", "10"},
      {"#A93:A,*,M,1.2.1990G,12:30:0,*,*\n#CWORD:actor, Dutch\n", "KeyWords", "actor, Dutch"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.regels);
    // Emptying the table first keeps a single row, so the plain select below reads only the record
    // of this case.
    ASSERT_TRUE(Vraag(Natal(), "delete from natal").empty());
    const auto u = Importeer(std::string(g.regels) + B93);
    ASSERT_TRUE(u.gelukt) << u.fout;
    EXPECT_EQ(Vraag(Natal(), std::string("select ") + g.veld + " from natal"), g.verwacht);
  }
}

TEST_F(AafTest, CoordinatesZonesAndSummerTimeMarks) {
  struct Geval {
    const char* b93;
    const char* lat;
    const char* lon;
    const char* verschil;   // DiffH:DiffM:DiffS
  } gevallen[] = {
      {"*,52N22,4E53,1E0:0,*", "52.22", "4.53", "1:0:0"},
      {"*,52S22,4E53,1E0:0,*", "-52.22", "4.53", "1:0:0"},
      {"*,52s22,73w59,5W0:0,*", "-52.22", "-73.59", "-5:0:0"},
      {"*,5N05,4E30,*,*", "5.05", "4.3", "0:0:0"},
      {"*,52N22,4E53,1E0:0,1", "52.22", "4.53", "2:0:0"},
      {"*,52N22,4E53,1E0:0,w", "52.22", "4.53", "2:0:0"},
      {"*,52N22,4E53,1E0:0,2", "52.22", "4.53", "3:0:0"},
      {"*,52N22,4E53,5W30:0,H", "52.22", "4.53", "-5:0:0"},
      {"*,52N22,4E30,1E0:0,L", "52.22", "4.3", "0:18:0"},
      {"*,40N43,73W59,5W0:0,l", "40.43", "-73.59", "-4:-55:-56"},
      {"*,52N22,4E53,0E19:32,*", "52.22", "4.53", "0:19:32"},
      {"*,52N22,4E53,3W30:0,0", "52.22", "4.53", "-3:-30:0"},
      {" * , 52 N 22 , 4 E 53 , 1 E 0 : 0 , 1 ", "52.22", "4.53", "2:0:0"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.b93);
    ASSERT_TRUE(Vraag(Natal(), "delete from natal").empty());
    const auto u = Importeer(std::string("#A93:A,*,M,1.2.1990G,12:30:0,*,*\n#B93:") + g.b93 + "\n");
    ASSERT_TRUE(u.gelukt) << u.fout;
    EXPECT_EQ(Vraag(Natal(), "select Lat from natal"), g.lat);
    EXPECT_EQ(Vraag(Natal(), "select Long from natal"), g.lon);
    EXPECT_EQ(Vraag(Natal(), "select DiffH || ':' || DiffM || ':' || DiffS from natal"), g.verschil);
  }
}

// The comment takes the #COM text and the untagged lines after it, leading blanks trimmed, the
// Precision line included. Then comes " " as a line of its own, then the kept tags (#VIA, #SRC,
// #ATTRB, #ZNAM, #GZQ) in file order, even #VIA from before #COM. An unknown tag and the stray
// line after #ATTRB are dropped, and the Precision line does not change the precision.
TEST_F(AafTest, CommentCollectsItsLinesAndTheVerbatimLines) {
  const auto u = Importeer(
      "#A93:A,*,M,1.2.1990G,12:30:0,*,*\n#B93:*,52N22,4E53,1E0:0,*\n#VIA:someone\n#COM:first line\n"
      "second line\n  third, indented\nPrecision:   2h00m00s\n#SRC:a book\n#ATTRB:AA\nnot a comment\n"
      "#ZNAM:CET\n#GZQ:x\n#OTHER:ignored\n");
  ASSERT_TRUE(u.gelukt) << u.fout;
  EXPECT_EQ(Veld("Info"),
            "first line\nsecond line\nthird, indented\nPrecision:   2h00m00s\n \n#VIA:someone\n#SRC:a book\n"
            "#ATTRB:AA\n#ZNAM:CET\n#GZQ:x\n");
  EXPECT_EQ(Veld("PrecH || ':' || PrecM || ':' || PrecS"), "1:0:0");
}

// The #SUB3_REL sub-record is skipped with its position line and comment, so the first record
// keeps its own latitude and no foreign comment. Both events get OrvanNr 1, the InputNr of the
// record before them, and 51N30 is stored as 51.3; an event without a comment gets only the " "
// line.
TEST_F(AafTest, EventsBelongToTheNatalRecordBeforeThemAndOtherSubRecordsAreSkipped) {
  const auto u = Importeer(
      "#A93:Anna,*,F,1.1.1950G,12:00:0,*,*\n#B93:*,52N22,4E53,1E0:0,*\n"
      "#SUB1_EV:Wedding,*,*,5.5.1975G,14:00:0,*,*\n#B93:*,52N22,4E53,1E0:0,1\n"
      "#SUB3_REL:Partner,*,M,1.1.1949G,12:00:0,*,*\n#B93:*,10N00,10E00,9E0:0,*\n#COM:not Anna's\n"
      "#SUB1_EV:Move,*,*,6.6.1980G,9:00:0,*,*\n#B93:*,51N30,0W07,0E0:0,*\n"
      "#A93:Bert,*,M,2.2.1951G,12:00:0,*,*\n#B93:*,52N22,4E53,1E0:0,*\n");
  ASSERT_TRUE(u.gelukt) << u.fout;
  EXPECT_EQ(u.geboortes, 2);
  EXPECT_EQ(u.momenten, 2);
  EXPECT_EQ(log_.regels, (std::vector<std::string>{"Anna", "  Wedding", "  Move", "Bert"}));
  EXPECT_EQ(Vraag(map_ + "event.db", "select group_concat(Name || '@' || OrvanNr || '@' || Lat, ';') from event"),
            "Wedding@1@52.22;Move@1@51.3");
  EXPECT_EQ(Veld("Info", 1, "event"), " \n");
  EXPECT_EQ(Veld("Lat"), "52.22");
}

TEST_F(AafTest, ARecordThatOmitsItsSexIsReadWithTheSexUnknown) {
  // The date stands where the sex should be; the other fields follow one place earlier.
  const auto u = Importeer(
      "#A93:Smith,John,24.3.1961g,7:05:0,Paris,France\n#B93:*,48N52,2E20,1E0:0,*\n"
      "#A93:Jones,*,,1.2.1990G,12:30:0,*,*\n"
      "#A93:Brown,*,M,1.2.1990G,12:30:0,London\n");
  ASSERT_TRUE(u.gelukt) << u.fout;
  // Each value carries its SQLite type number (1 integer, 3 text). The first record, whose date
  // stands in the sex field, gets sex 2 and the correct date, time and place. The empty sex field
  // also gives 2, and the last line, which lacks the country, keeps its sex 0; the two records
  // without a position line get difference 0.
  EXPECT_EQ(Selectie(Natal(), "select Name, Sex, DateY, DateM, DateD, TimeH, TimeM, Place, DiffH from natal order by InputNr"),
            "Name;Sex;DateY;DateM;DateD;TimeH;TimeM;Place;DiffH;\n"
            "3:Smith, John;1:2;1:1961;1:3;1:24;1:7;1:5;3:Paris (France);1:1;\n"
            "3:Jones;1:2;1:1990;1:2;1:1;1:12;1:30;3:;1:0;\n"
            "3:Brown;1:0;1:1990;1:2;1:1;1:12;1:30;3:London;1:0;");
}

// A record that cannot be read or holds a value the data dialog refuses is listed with the line of
// its fault; the records around it are stored whole, each as read.
TEST_F(AafTest, AFaultyRecordIsRefusedWithItsLineAndTheOthersAreStored) {
  const std::string anna =
      "#A93:Anna,*,F,1.1.1950G,12:00:0,*,*\n#B93:*,52N22,4E53,1E0:0,*\n"
      "#SUB1_EV:Wedding,*,*,5.5.1975G,14:00:0,*,*\n#B93:*,52N22,4E53,1E0:0,1\n";
  const std::string cees = "#A93:Cees,*,M,3.3.1952G,12:00:0,*,*\n#B93:*,52N22,4E53,1E0:0,*\n#COM:kept\n";
  struct Geval {
    const char* naam;
    const char* regels;   // from line 5 on
    int regel;            // the line of the fault
    std::string reden;
  } gevallen[] = {
      {"impossible date", "#A93:Bert,*,M,31.2.2001G,12:00:0,*,*\n", 5, Vertaal("OngeldigeDatum")},
      {"negative date", "#A93:Bert,*,M,-5.-3.-100G,12:00:0,*,*\n", 5, Vertaal("OngeldigeDatum")},
      {"date 0.0.0", "#A93:Bert,*,M,0.0.0G,12:00:0,*,*\n", 5, Vertaal("OngeldigeDatum")},
      {"year out of the field", "#A93:Bert,*,M,2.2.99999G,12:00:0,*,*\n", 5, Vertaal("OngeldigeDatum")},
      {"year beyond the ephemeris", "#A93:Bert,*,M,15.8.32767G,12:00:0,*,*\n", 5, Vertaal("BuitenEfemeris")},
      {"impossible time", "#A93:Bert,*,M,2.2.1951G,25:61:61,*,*\n", 5, Vertaal("OngeldigeTijd")},
      {"hour out of range", "#A93:Bert,*,M,2.2.1951G,99999:00:0,*,*\n", 5, Vertaal("OngeldigeTijd")},
      {"empty name", "#A93:,*,M,2.2.1951G,12:00:0,*,*\n", 5, Vertaal("NaamVerplicht")},
      {"difference of 100 hours", "#A93:Bert,*,M,2.2.1951G,12:00:0,*,*\n#B93:*,52N22,4E53,100E40:39,*\n", 6,
       Vertaal("OngeldigVerschil")},
      {"difference minutes", "#A93:Bert,*,M,2.2.1951G,12:00:0,*,*\n#B93:*,52N22,4E53,1E75:0,*\n", 6,
       Vertaal("OngeldigVerschil")},
      {"empty zone", "#A93:Bert,*,M,2.2.1951G,12:00:0,*,*\n#B93:*,52N22,4E53,,*\n", 6, Vertaal("OngeldigVerschil")},
      {"off the globe", "#A93:Bert,*,M,2.2.1951G,12:00:0,*,*\n#B93:*,95N00,4E53,1E0:0,*\n", 6,
       Vertaal("OngeldigeBreedte")},
      {"longitude minutes", "#A93:Bert,*,M,2.2.1951G,12:00:0,*,*\n#B93:*,52N22,4E75,1E0:0,*\n", 6,
       Vertaal("OngeldigeLengte")},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Vraag(Natal(), "delete from natal");
    Vraag(map_ + "event.db", "delete from event");
    log_.regels.clear();
    // The refused record's event belongs to no stored record and is refused too.
    const auto u = Importeer(anna + g.regels + "#SUB1_EV:Trip,*,*,1.1.1980G,9:00:0,*,*\n" + cees);
    EXPECT_FALSE(u.gelukt);
    // Refused records make the import fail without a general fault text; the reasons are in
    // geweigerd only.
    EXPECT_TRUE(u.fout.empty()) << u.fout;
    EXPECT_EQ(u.geboortes, 2);
    EXPECT_EQ(u.momenten, 1);
    ASSERT_EQ(u.geweigerd.size(), 2u);
    EXPECT_EQ(u.geweigerd[0].regel, g.regel);
    EXPECT_EQ(u.geweigerd[0].reden, g.reden);
    EXPECT_EQ(u.geweigerd[1].naam, "Trip");
    EXPECT_EQ(u.geweigerd[1].reden, Vertaal("GebeurtenisZonderHor"));
    EXPECT_EQ(Selectie(Natal(), "select Name, Info from natal order by InputNr"),
              "Name;Info;\n3:Anna;3: \n;\n3:Cees;3:kept\n \n;");
    EXPECT_EQ(Vraag(map_ + "event.db", "select group_concat(Name) from event"), "Wedding");
    // The refusal is also logged, in the form WeigeringRegel gives it.
    EXPECT_NE(std::find(log_.regels.begin(), log_.regels.end(), WeigeringRegel(u.geweigerd[0])), log_.regels.end());
  }
}

TEST_F(AafTest, AnEventBeforeAnyNatalRecordAndALineBeforeAnyRecordAreRefused) {
  const auto u = Importeer("#: made by hand\n#B93:*,52N22,4E53,1E0:0,*\n#SUB1_EV:Loose,*,*,5.5.1975G,14:00:0,*,*\n"
                           "#A93:A,*,M,1.2.1990G,12:30:0,*,*\n");
  EXPECT_FALSE(u.gelukt);
  ASSERT_EQ(u.geweigerd.size(), 2u);
  EXPECT_EQ(u.geweigerd[0].regel, 2);
  EXPECT_EQ(u.geweigerd[0].reden, Vertaal("RegelBuitenRecord"));
  EXPECT_EQ(u.geweigerd[1].regel, 3);
  EXPECT_EQ(u.geweigerd[1].reden, Vertaal("GebeurtenisZonderHor"));
  EXPECT_EQ(Aantal("event"), 0);
  EXPECT_EQ(Vraag(Natal(), "select group_concat(Name) from natal"), "A");
}

TEST_F(AafTest, AFileWithoutAnyRecordIsAnError) {
  // The cases are an empty file, a header alone, foreign semicolon text and binary bytes; every
  // way of reading gives the same GeenRecords fault.
  for (const char* inhoud : {"", "#: database: x\r\n", "name;date;time\nAnna;1.1.1950;12:00\n", "\x89PNG\r\n\x1a\n"}) {
    SCOPED_TRACE(inhoud);
    for (const auto wijze : {TAafWijze::PerRecord, TAafWijze::HeelBestand, TAafWijze::Proef}) {
      const auto u = ImporteerAaf(dm_, Schrijf(inhoud), log_, wijze);
      EXPECT_FALSE(u.gelukt);
      EXPECT_EQ(u.fout, Vertaal("GeenRecords"));
    }
  }
}

TEST_F(AafTest, TheWholeFileWayAndTheCheckRefuseTheSameRecords) {
  const std::string goed =
      "#A93:Anna,*,F,1.1.1950G,12:00:0,*,*\n#B93:*,52N22,4E53,1E0:0,*\n"
      "#SUB1_EV:Wedding,*,*,5.5.1975G,14:00:0,*,*\n#B93:*,52N22,4E53,1E0:0,1\n";
  const std::string fout = goed + "#A93:Bert,*,M,2.2.1951G,12:00:0,*,*\n#B93:*,52N22,4E53,1E0:0\n"
                                  "#A93:Dirk,*,M,31.2.1951G,12:00:0,*,*\n";
  // The check gives the same counts and refusals as an import, but both tables stay empty.
  auto u = ToetsAaf(dm_.GebTabel, dm_.MomentTabel, Schrijf(fout));
  EXPECT_FALSE(u.gelukt);
  EXPECT_EQ(u.geboortes, 2);
  EXPECT_EQ(u.momenten, 1);
  ASSERT_EQ(u.geweigerd.size(), 1u);
  EXPECT_EQ(u.geweigerd[0].regel, 7);
  EXPECT_EQ(Aantal("natal") + Aantal("event"), 0);
  u = ToetsAaf(dm_.GebTabel, dm_.MomentTabel, Schrijf(goed));
  EXPECT_TRUE(u.gelukt) << u.fout;

  // The whole-file way stores the same records the check accepted and refuses only the record the
  // check refused.
  u = ImporteerAaf(dm_, Schrijf(fout), log_, TAafWijze::HeelBestand);
  EXPECT_FALSE(u.gelukt);
  EXPECT_EQ(u.geboortes, 2);
  ASSERT_EQ(u.geweigerd.size(), 1u);
  EXPECT_EQ(u.geweigerd[0].naam, "Dirk");
  EXPECT_EQ(Vraag(Natal(), "select group_concat(Name) from natal"), "Anna,Bert");
  EXPECT_EQ(Aantal("event"), 1);
}

// The same two records as other programs write them: character set, line ends, blanks, header
// lines and blank lines differ; what arrives does not.
TEST_F(AafTest, FilesInTheStylesOfOtherProgramsGiveTheSameRecords) {
  // The text is in code page 1252 and is stored as UTF-8 in every style; SName folds the umlauts
  // to plain letters, the country "D" is added in parentheses to the natal place, and the event,
  // with "*" as country, keeps the bare place. Summer mark 1 gives the event DiffH 2, and mark 0
  // leaves the natal record at 1.
  const std::string kern =
      "#A93:M\xFCller,J\xFCrgen,M,24.3.1961g,7:05:0,K\xF6ln,D\n#B93:*,50N56,6E57,1E0:0,0\n"
      "#COM:Caf\xE9 owner\n#SUB1_EV:Opening,*,*,1.4.1990g,10:0:0,K\xF6ln,*\n#B93:*,50N56,6E57,1E0:0,1\n";
  const std::string utf8 = Cp1252NaarUtf8(kern);
  auto vervang = [](std::string s, const std::string& van, const std::string& naar) {
    // Searching on past the inserted text keeps "\n" to "\r\n" from finding its own newline again
    // and looping.
    for (std::size_t p = 0; (p = s.find(van, p)) != std::string::npos; p += naar.size()) s.replace(p, van.size(), naar);
    return s;
  };
  // The styles cover LF, CRLF and CR line ends, UTF-8 with and without a byte-order mark, header
  // and blank lines between tags, tags indented by blanks or a tab, and blanks around the commas.
  const std::vector<std::pair<std::string, std::string>> stijlen = {
      {"cp1252 LF", kern},
      {"cp1252 CRLF", vervang(kern, "\n", "\r\n")},
      {"cp1252 CR", vervang(kern, "\n", "\r")},
      {"utf8", utf8},
      {"utf8 BOM CRLF", "\xEF\xBB\xBF" + vervang(utf8, "\n", "\r\n")},
      {"header lines and blank lines",
       "#: AAF export\r\n#: 2 records\r\n\r\n" + vervang(vervang(kern, "\n#B93", "\n\n#: here\n#B93"), "\n", "\r\n") + "\r\n\r\n"},
      {"indented tags and blanks in fields",
       vervang(vervang(vervang(kern, "\n#", "\n   #"), ",", " , "), "#A93:M", "\t#A93:M")},
  };
  for (const auto& [stijl, inhoud] : stijlen) {
    SCOPED_TRACE(stijl);
    Vraag(Natal(), "delete from natal");
    Vraag(map_ + "event.db", "delete from event");
    const auto u = Importeer(inhoud);
    ASSERT_TRUE(u.gelukt) << u.fout;
    EXPECT_EQ(Selectie(Natal(), "select Name, SName, Place, Lat, Long, DateY, DateM, DateD, GregKal, TimeH, TimeM, "
                                "DiffH, Info from natal"),
              "Name;SName;Place;Lat;Long;DateY;DateM;DateD;GregKal;TimeH;TimeM;DiffH;Info;\n"
              "3:M\xC3\xBCller, J\xC3\xBCrgen;3:MULLERJURGEN;3:K\xC3\xB6ln (D);2:50.56;2:6.57;1:1961;1:3;1:24;1:1;"
              "1:7;1:5;1:1;3:Caf\xC3\xA9 owner\n \n;");
    EXPECT_EQ(Vraag(map_ + "event.db", "select Name || '@' || Place || '@' || DiffH || '@' || OrvanNr from event"),
              "Opening@K\xC3\xB6ln@2@" + Vraag(Natal(), "select InputNr from natal"));
    // The universal time of each record is the file's own moment: 7:05 at +1:00, and 10:00 at
    // +1:00 with summer time.
    ASSERT_TRUE(dm_.GebTabel.SelekteerAlles() && dm_.MomentTabel.SelekteerAlles());
    ASSERT_TRUE(dm_.GebTabel.GaNaar(0) && dm_.MomentTabel.GaNaar(0));
    // 7:05 at +1:00 is 6:05 UT on the natal date, and the event's 10:00 at +1:00 plus summer time
    // is 8:00 UT.
    EXPECT_NEAR(dm_.GebTabel.JD_AD_GMT(), JulDag(3, 24, 1961, true, 6.0 + 5.0 / 60.0), 1e-7);
    EXPECT_NEAR(dm_.MomentTabel.JD_AD_GMT(), JulDag(4, 1, 1990, true, 8.0), 1e-7);
  }
}

TEST_F(AafTest, AMissingFileChangesNothing) {
  // The file is missing, so the import gives a fault text and stores nothing.
  const auto u = ImporteerAaf(dm_, map_ + "missing.aaf", log_);
  EXPECT_FALSE(u.gelukt);
  EXPECT_FALSE(u.fout.empty());
  EXPECT_EQ(Aantal("natal"), 0);
}

TEST_F(AafTest, AnEmptyDatabaseExportsOnlyTheHeader) {
  const std::string pad = AafBestandsNaam(map_);
  // The export name is the folder followed by "test.aaf".
  EXPECT_EQ(pad, map_ + "test.aaf");
  std::string fout;
  ASSERT_TRUE(ExporteerAaf(dm_, pad, fout)) << fout;
  // Only the header line, with the folder and a CRLF, is written; an empty database gives no
  // record lines.
  EXPECT_EQ(Lees(pad), "#: database: " + map_ + "\r\n");
}

// Code page 1252 lacks these letters: they are written as their nearest letters, as place names
// are, not as "?".
TEST_F(AafTest, ExportWritesLettersOutsideTheCodePageAsTheirNearestLetters) {
  THorData d = Geboorte("Wa\xC5\x82\xC4\x99sa, \xC5\x81ukasz", 1950, 1, 1);   // Wałęsa, Łukasz
  d.Plaats.Naam = "Bra\xC8\x99ov";                                              // Brașov
  d.Info = "\xC8\x98tefan M\xC3\xBCller";                                     // Ștefan Müller
  Bewaar(dm_.GebTabel, d);
  // The export writes what the table has selected, so every record is selected first.
  ASSERT_TRUE(dm_.GebTabel.SelekteerAlles());
  const std::string pad = map_ + "uit.aaf";
  std::string fout;
  ASSERT_TRUE(ExporteerAaf(dm_, pad, fout)) << fout;
  const std::string inhoud = Lees(pad);
  EXPECT_NE(inhoud.find("#A93:Walesa, Lukasz,"), std::string::npos) << inhoud;
  EXPECT_NE(inhoud.find(",Brasov,*"), std::string::npos) << inhoud;
  EXPECT_NE(inhoud.find("#COM:Stefan M\xFCller"), std::string::npos) << inhoud;
  EXPECT_EQ(inhoud.find('?'), std::string::npos) << inhoud;
}

// Dirk is unselected, so he and his event are left out, and Hidden is unselected, so it is
// skipped. Records come in SName order and each natal record is followed by its events by date.
// The name is split at its first comma into name and forename, and any later comma becomes a
// blank. Neutral sex is written as O, a Julian date with J, a negative position and difference as
// S, W and 3W30:0, and the time without padding. Every record gets #COM and a Precision line,
// while #CWORD appears only when there are keywords.
TEST_F(AafTest, ExportWritesTheSelectedRecordsInSortNameOrderWithTheirSelectedEvents) {
  THorData cees = Geboorte("Cees", 1952, 3, 3);
  cees.Sex = SexNeutraal;
  cees.KeyWords = "painter";
  cees.Info = "line one\nline two";
  cees.Precisie = {0, 30, 0};
  cees.GregKal = false;
  const auto c = Bewaar(dm_.GebTabel, cees);
  THorData anna = Geboorte("de Vries, Anna", 1950, 1, 1, 7, 5);
  anna.Sex = SexVrouw;
  anna.Verschil = {-3, -30, 0};
  anna.Plaats.Breedte = -33.55f;
  anna.Plaats.Lengte = -70.4f;
  const auto a = Bewaar(dm_.GebTabel, anna);
  const auto b = Bewaar(dm_.GebTabel, Geboorte("Bert, Jr., the second", 1951, 2, 2));
  Bewaar(dm_.GebTabel, Geboorte("Dirk", 1953, 4, 4));
  Bewaar(dm_.MomentTabel, Geboorte("Wedding", 1975, 5, 5), c);
  Bewaar(dm_.MomentTabel, Geboorte("Birth of son", 1970, 1, 1), c);
  Bewaar(dm_.MomentTabel, Geboorte("Hidden", 1971, 1, 1), c);
  Bewaar(dm_.MomentTabel, Geboorte("Of Dirk", 1971, 1, 1), 4);
  (void)a;
  (void)b;
  Vraag(Natal(), "update natal set Selekt = 0 where Name = 'Dirk'");
  Vraag(map_ + "event.db", "update event set Selekt = 0 where Name = 'Hidden'");
  dm_.GebTabel.Ververs();
  dm_.MomentTabel.Ververs();

  const std::string pad = map_ + "out.aaf";
  std::string fout;
  int aantal = 0;
  ASSERT_TRUE(ExporteerAaf(dm_, pad, fout, &aantal)) << fout;
  // aantal is 3, the number of natal records written; the two events are not counted.
  EXPECT_EQ(aantal, 3);
  EXPECT_EQ(Lees(pad),
            "#: database: " + map_ + "\r\n"
            "#A93:Bert, Jr.  the second,*,2.2.1951G,12:0:0,Amsterdam,*\r\n"
            "#B93:*,52N22,4E53,1E0:0,*\r\n#COM:\r\nPrecision:   1h00m00s\r\n\r\n"
            "#A93:Cees,*,O,3.3.1952J,12:0:0,Amsterdam,*\r\n"
            "#B93:*,52N22,4E53,1E0:0,*\r\n#CWORD:painter\r\n#COM:line one\r\nline two\r\nPrecision:   0h30m00s\r\n\r\n"
            "#SUB1_EV:Birth of son,*,*,1.1.1970G,12:0:0,Amsterdam,*\r\n"
            "#B93:*,52N22,4E53,1E0:0,*\r\n#COM:\r\nPrecision:   1h00m00s\r\n\r\n"
            "#SUB1_EV:Wedding,*,*,5.5.1975G,12:0:0,Amsterdam,*\r\n"
            "#B93:*,52N22,4E53,1E0:0,*\r\n#COM:\r\nPrecision:   1h00m00s\r\n\r\n"
            "#A93:de Vries, Anna,F,1.1.1950G,7:5:0,Amsterdam,*\r\n"
            "#B93:*,33S55,70W40,3W30:0,*\r\n#COM:\r\nPrecision:   1h00m00s\r\n\r\n");
  // The tables keep their order and filter.
  EXPECT_EQ(dm_.GebTabel.IndexNaam(), "SName");
  // The export leaves no filter on the event table.
  EXPECT_TRUE(dm_.MomentTabel.FilterTekst().empty());
  EXPECT_EQ(dm_.GebTabel.AantalRecords(), 3);
}

// A time kept in universal time is written with zone 0E0:0, so importing it again gives the same
// Julian day in UT.
TEST_F(AafTest, ATimeKeptInUniversalTimeIsExportedAsTheSameMoment) {
  THorData d = Geboorte("Bert", 1950, 2, 2, 3, 4);
  d.ClockTime = false;
  d.Verschil = {GeenVerschilUren, 0, 0};
  Bewaar(dm_.GebTabel, d);
  std::string fout;
  ASSERT_TRUE(ExporteerAaf(dm_, map_ + "ut.aaf", fout)) << fout;
  EXPECT_NE(Lees(map_ + "ut.aaf").find("\r\n#B93:*,52N22,4E53,0E0:0,*\r\n"), std::string::npos);
  ASSERT_TRUE(dm_.GebTabel.GaNaar(0));
  const double ut = dm_.GebTabel.JD_AD_GMT();
  Vraag(Natal(), "delete from natal");
  ASSERT_TRUE(ImporteerAaf(dm_, map_ + "ut.aaf", log_).gelukt);
  ASSERT_TRUE(dm_.GebTabel.SelekteerAlles() && dm_.GebTabel.GaNaar(0));
  EXPECT_NEAR(dm_.GebTabel.JD_AD_GMT(), ut, 1e-7);
}

TEST_F(AafTest, ACommentCannotTurnIntoRecordsOfTheFile) {
  THorData d = Geboorte("Anna", 1950, 1, 1);
  // The comment holds lines that look like tags, one of them indented, plus a kept #VIA line; the
  // keywords hold a line break.
  d.Info = "notes\n#A93:Forged,*,M,1.1.2000G,0:0:0,*,*\n  #COM:x\n#VIA:a friend\nmore";
  d.KeyWords = "two\nlines";
  Bewaar(dm_.GebTabel, d);
  std::string fout;
  ASSERT_TRUE(ExporteerAaf(dm_, map_ + "c.aaf", fout)) << fout;
  Vraag(Natal(), "delete from natal");
  const auto u = ImporteerAaf(dm_, map_ + "c.aaf", log_);
  ASSERT_TRUE(u.gelukt) << u.fout;
  EXPECT_EQ(u.geboortes, 1);
  // The line break in the keywords comes back as one blank; the record is number 2 because the
  // numbers go on counting after the delete.
  EXPECT_EQ(Veld("KeyWords", 2), "two lines");
  // The verbatim line stays one; what follows it is no comment any more.
  EXPECT_EQ(Veld("Info", 2),
            "notes\n\xC2\xA0#A93:Forged,*,M,1.1.2000G,0:0:0,*,*\n\xC2\xA0  #COM:x\n \n#VIA:a friend\n");
}

// The fields cover the last Julian date, 4.10.1582, a southern and western place with a negative
// difference, a letter outside ASCII, and a clock time at +5:45. The test compares them field by
// field between the two databases in SName order.
TEST_F(AafTest, ARoundTripKeepsEveryFieldButThePrecision) {
  THorData cees = Geboorte("Cees", 1582, 10, 4);
  cees.GregKal = false;
  cees.Sex = SexNeutraal;
  cees.KeyWords = "painter";
  cees.Info = "one line";
  cees.Precisie = {0, 30, 0};
  const auto c = Bewaar(dm_.GebTabel, cees);
  THorData anna = Geboorte("de Vries, Anna", 1950, 1, 1, 7, 5);
  anna.Sex = SexVrouw;
  anna.Verschil = {-3, -30, 0};
  anna.Plaats = {"Santiago", -33.27f, -70.4f, "", 0};
  Bewaar(dm_.GebTabel, anna);
  THorData x = Geboorte("Zo\xC3\xAB", 2001, 12, 31, 23, 59);
  x.Sex = SexOnbekend;
  x.ClockTime = true;
  x.Verschil = {5, 45, 0};
  Bewaar(dm_.GebTabel, x);
  Bewaar(dm_.MomentTabel, Geboorte("Wedding", 1975, 5, 5), c);

  const std::string pad = map_ + "rond.aaf";
  std::string fout;
  ASSERT_TRUE(ExporteerAaf(dm_, pad, fout)) << fout;

  // A second, empty database in a subfolder receives the file, so the two stores can be compared
  // query by query.
  TQ4DataModule nieuw;
  const std::string map2 = map_ + "nieuw.hor/";
  ASSERT_TRUE(nieuw.OpenDatabank(map2));
  const auto u = ImporteerAaf(nieuw, pad, log_);
  ASSERT_TRUE(u.gelukt) << u.fout;
  const std::string velden =
      "SName, Name, KeyWords, Place, Lat, Long, DateY, DateM, DateD, GregKal, TimeH, TimeM, TimeS, ClockTime, "
      "DiffH, DiffM, DiffS, Sex";
  for (const char* tabel : {"natal", "event"}) {
    const std::string sql = "select " + velden + " from " + tabel + " order by SName";
    EXPECT_EQ(Selectie(map2 + tabel + ".db", sql), Selectie(map_ + tabel + ".db", sql)) << tabel;
  }
  // The comment gains the precision line; the precision is the default.
  EXPECT_EQ(Vraag(map2 + "natal.db", "select Info from natal where Name = 'Cees'"),
            "one line\nPrecision:   0h30m00s\n \n");
  // Each concatenation "100" is precision 1:0:0, so all three records come back with the default
  // precision, whatever they had before.
  EXPECT_EQ(Vraag(map2 + "natal.db", "select group_concat(PrecH || PrecM || PrecS) from natal"), "100,100,100");
  // The event is linked to Cees's InputNr in the new database, not to the number it had before.
  EXPECT_EQ(Vraag(map2 + "event.db", "select OrvanNr from event"),
            Vraag(map2 + "natal.db", "select InputNr from natal where Name = 'Cees'"));
}

}  // namespace
}  // namespace orvan::test
