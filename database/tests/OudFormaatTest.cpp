// The import of old-format horoscope files: 6-byte reals, the record fields, code page 437, the
// comment files, the properties with their value files and the stop at a suspicious record.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>

#include "database/Q4DataModuleUnit.h"
#include "database/Q4ImportExport.h"
#include "database/tests/DatabankFixture.h"

namespace orvan::test {
namespace {

using TBytes = std::vector<unsigned char>;

// Encodes a double as the 6-byte real LeesReal6 reads: byte 0 is the exponent plus 128, the 39
// bits of fraction below the implied leading 1 follow least significant first, and bit 7 of byte 5
// holds the sign; 1.0 gives m = 0.5, e = 1, so byte 0 is 0x81 with no fraction, as the table in
// Real6Test expects.
TBytes Real6(double v) {
  TBytes b(6, 0);
  // An exponent byte of 0 means zero whatever the other bytes hold, as the case {0, 1, 2, 3, 4, 5}
  // shows.
  if (v == 0) return b;
  int e = 0;
  const double m = std::frexp(std::fabs(v), &e);   // |v| = m * 2^e, 0.5 <= m < 1
  // 2m - 1 lies in [0, 1) and is scaled to 39 bits: 3.0 gives m = 0.75, so f = 2^38, which lands
  // as 0x40 in byte 5.
  auto f = static_cast<std::uint64_t>(std::llround((2 * m - 1) * std::ldexp(1.0, 39)));
  // Rounding a mantissa just below 1 can give 2^39, one bit too many; that value is exactly the
  // next power of two, so the fraction becomes zero and the exponent goes up by one.
  if (f >> 39) {
    f = 0;
    ++e;
  }
  b[0] = static_cast<unsigned char>(e + 128);
  for (int i = 1; i <= 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<unsigned char>(f >> (8 * (i - 1)));
  b[5] = static_cast<unsigned char>(((f >> 32) & 0x7F) | (v < 0 ? 0x80 : 0));
  return b;
}

// The defaults make a valid record: hour-like reals are hours.minutes, so tijd 14.30 is stored as
// 14:30 and precisie 0.30 as 0 hours 30 minutes, and sex 0x0C gives "1".
struct TOudRecord {
  std::string naam = "Anna", plaats = "Amsterdam", sleutelwoorden = "", commentaar = "";
  int jaar = 1950, maand = 1, dag = 2;
  double tijd = 14.30, verschil = 1.0, breedte = 52.22, lengte = 4.53, precisie = 0.30;
  unsigned char sex = 0x0C;
};

// Lays out one 297-byte record: strings as a length byte followed by their bytes, 16-bit integers
// least significant byte first, reals in the 6-byte form, all other bytes zero.
TBytes Bytes(const TOudRecord& r) {
  TBytes b(297, 0);
  auto tekst = [&](std::size_t pos, const std::string& s) {
    b[pos] = static_cast<unsigned char>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) b[pos + 1 + i] = static_cast<unsigned char>(s[i]);
  };
  auto int16 = [&](std::size_t pos, int v) {
    b[pos] = static_cast<unsigned char>(v & 0xFF);
    b[pos + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
  };
  auto real = [&](std::size_t pos, double v) {
    const TBytes r6 = Real6(v);
    std::copy(r6.begin(), r6.end(), b.begin() + static_cast<long>(pos));
  };
  tekst(0, r.naam);
  tekst(36, r.plaats);
  int16(72, r.jaar);
  int16(74, r.maand);
  int16(76, r.dag);
  real(78, r.tijd);
  real(84, r.verschil);
  real(90, r.breedte);
  real(96, r.lengte);
  real(102, r.precisie);
  b[108] = r.sex;
  tekst(226, r.sleutelwoorden);
  tekst(287, r.commentaar);
  return b;
}

// Keeps every line the import reports; the record test expects one line holding the name in UTF-8.
struct TLog : TImportLog {
  void Regel(const std::string& r) override { regels.push_back(r); }
  std::vector<std::string> regels;
};

class OudFormaatTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    ASSERT_TRUE(dm_.OpenDatabank(map_));
  }
  // A file is just records back to back, 297 bytes each, with no header.
  std::string Schrijf(const std::vector<TOudRecord>& records, const std::string& naam = "oud.hor") {
    TBytes alles;
    for (const auto& r : records) {
      const TBytes b = Bytes(r);
      alles.insert(alles.end(), b.begin(), b.end());
    }
    return SchrijfBytes(alles, naam);
  }
  std::string SchrijfBytes(const TBytes& b, const std::string& naam) {
    // Writes into the database folder, replacing any file of that name, and returns the full path.
    std::ofstream(map_ + naam, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<long>(b.size()));
    return map_ + naam;
  }
  // Reads one column of the record with InputNr nr; numbers follow import order from 1.
  std::string Veld(const std::string& veld, int nr = 1) {
    return Vraag(Natal(), "select " + veld + " from natal where InputNr = " + std::to_string(nr));
  }
  TQ4DataModule dm_;
  TLog log_;
};

TEST(Real6Test, BytesGiveTheirValue) {
  struct Geval {
    TBytes bytes;
    double waarde;
  } gevallen[] = {
      {{0, 0, 0, 0, 0, 0}, 0.0},          {{0, 1, 2, 3, 4, 5}, 0.0},
      {{0x81, 0, 0, 0, 0, 0}, 1.0},       {{0x82, 0, 0, 0, 0, 0x80}, -2.0},
      {{0x80, 0, 0, 0, 0, 0}, 0.5},       {{0x82, 0, 0, 0, 0, 0x40}, 3.0},
      {{0x87, 0, 0, 0, 0, 0x48}, 100.0},
  };
  // Exact equality holds here because these values need no rounding; 100 is 0.78125 * 2^7, giving
  // exponent byte 0x87 and fraction bits 38 and 35, so 0x48 in byte 5.
  for (const auto& g : gevallen) EXPECT_EQ(LeesReal6(g.bytes.data()), g.waarde) << g.waarde;
  // With 39 bits of fraction the round trip keeps a relative error near 1e-12, inside the allowed
  // 1e-11.
  for (double v : {14.3, 52.22, -73.59, 0.3, 123456.789, -1e-5})
    EXPECT_NEAR(LeesReal6(Real6(v).data()), v, std::fabs(v) * 1e-11) << v;
}

TEST_F(OudFormaatTest, RecordFieldsArriveAsTheProgramKeepsThem) {
  TOudRecord r;
  r.naam = "M\x81ller, J\x81rgen";
  r.plaats = "K\x94ln";
  r.sleutelwoorden = "caf\x82";
  r.commentaar = "anna";
  r.verschil = -5.30;
  r.breedte = -33.55;
  // "anna" in the record names the comment file anna.mem beside the imported file; its text is
  // converted from code page 437 like the fields and keeps its CR LF.
  std::ofstream(map_ + "anna.mem", std::ios::binary) << "first line\r\nna\x8Bve";
  const auto u = ImporteerOudFormaat(dm_, Schrijf({r}), log_);
  ASSERT_TRUE(u.gelukt) << u.fout;
  EXPECT_EQ(u.geboortes, 1);
  // The stored name is UTF-8, and SName is its capitals without accents, comma or space.
  EXPECT_EQ(log_.regels, std::vector<std::string>{"M\xC3\xBCller, J\xC3\xBCrgen"});
  EXPECT_EQ(Selectie(Natal(), "select Name, SName, Place, KeyWords, Info, Lat, Long, DateY, DateM, DateD, GregKal, "
                              "TimeH, TimeM, TimeS, ClockTime, DiffH, DiffM, PrecH, PrecM, Sex, Selekt from natal"),
            "Name;SName;Place;KeyWords;Info;Lat;Long;DateY;DateM;DateD;GregKal;TimeH;TimeM;TimeS;ClockTime;DiffH;"
            "DiffM;PrecH;PrecM;Sex;Selekt;\n"
            "3:M\xC3\xBCller, J\xC3\xBCrgen;3:MULLERJURGEN;3:K\xC3\xB6ln;3:caf\xC3\xA9;3:first line\r\nna\xC3\xAFve;"
            "2:-33.55;2:4.53;1:1950;1:1;1:2;1:1;1:14;1:30;1:0;1:1;1:-5;1:-30;1:0;1:30;1:1;1:1;");
}

TEST_F(OudFormaatTest, ACommentFileIsOnlyLookedForBesideTheImportedFile) {
  std::ofstream(map_ + "../geheim.mem") << "not for the import";
  std::ofstream(map_ + "geheim.mem") << "the comment";
  TOudRecord buiten, hier;
  buiten.commentaar = "../geheim";
  hier.commentaar = "geheim";
  // The first record's comment name goes through "..", and its Info stays empty; the second finds
  // geheim.mem beside the file.
  ASSERT_TRUE(ImporteerOudFormaat(dm_, Schrijf({buiten, hier}), log_).gelukt);
  EXPECT_EQ(Veld("Info", 1), "");
  EXPECT_EQ(Veld("Info", 2), "the comment");
}

TEST_F(OudFormaatTest, SexBytes) {
  // 0x0B gives 0, 0x0C gives 1, '/' gives 3, and any other byte tested, zero included, gives 2.
  const std::pair<unsigned char, const char*> gevallen[] = {{0x0B, "0"}, {0x0C, "1"}, {'/', "3"}, {'?', "2"}, {0, "2"}, {'M', "2"}};
  std::vector<TOudRecord> records;
  for (const auto& [byte, sex] : gevallen) {
    records.emplace_back();
    records.back().sex = byte;
  }
  ASSERT_TRUE(ImporteerOudFormaat(dm_, Schrijf(records), log_).gelukt);
  for (std::size_t i = 0; i < std::size(gevallen); ++i)
    EXPECT_EQ(Veld("Sex", static_cast<int>(i) + 1), gevallen[i].second) << i;
}

TEST_F(OudFormaatTest, ASuspiciousRecordStopsTheImportAndKeepsWhatCameBefore) {
  struct Geval {
    const char* wat;
    TOudRecord record;
  };
  TOudRecord maand, tijd, minuten, breedte;
  // Each record is bad in one field: month 13, hour 25, 75 minutes after the point, latitude 95.
  maand.maand = 13;
  tijd.tijd = 25.0;
  minuten.tijd = 12.75;
  breedte.breedte = 95.0;
  for (const auto& [wat, fout] : {Geval{"month", maand}, Geval{"time", tijd}, Geval{"minutes", minuten},
                                   Geval{"latitude", breedte}}) {
    SCOPED_TRACE(wat);
    Vraag(Natal(), "delete from natal");
    TOudRecord slecht = fout;
    slecht.naam = "Bad";
    TOudRecord goed;
    goed.naam = "Good";
    const std::string pad = Schrijf({goed, slecht, goed});
    // The fourth argument makes this a check only: it finds the bad record and stores nothing.
    auto u = ImporteerOudFormaat(dm_, pad, log_, true);
    EXPECT_FALSE(u.gelukt);
    EXPECT_EQ(Vraag(Natal(), "select count(*) from natal"), "0") << "a check stores nothing";
    // The real import stores the first "Good", stops at "Bad", and never reaches the second
    // "Good".
    u = ImporteerOudFormaat(dm_, pad, log_);
    EXPECT_FALSE(u.gelukt);
    EXPECT_EQ(u.verdacht, "Bad");
    EXPECT_EQ(u.geboortes, 1);
    EXPECT_EQ(Vraag(Natal(), "select group_concat(Name) from natal"), "Good");
  }
  // A file cut off within a record.
  Vraag(Natal(), "delete from natal");
  TBytes b = Bytes(TOudRecord());
  const TBytes tweede = Bytes(TOudRecord());
  b.insert(b.end(), tweede.begin(), tweede.begin() + 100);
  // One whole record followed by 100 bytes of a second: the whole one is stored and the import
  // fails.
  const auto u = ImporteerOudFormaat(dm_, SchrijfBytes(b, "kort.hor"), log_);
  EXPECT_FALSE(u.gelukt);
  EXPECT_EQ(u.geboortes, 1);
}

TEST_F(OudFormaatTest, PropertiesGetTheirValuesInImportOrder) {
  TOudRecord a, b, c;
  a.naam = "A";
  b.naam = "B";
  c.naam = "C";
  const std::string pad = Schrijf({a, b, c}, "klant.hor");
  // Definitions: "Score" and "IQTEST123" (cut to 8 characters), and one without value file.
  TBytes def(3 * 53, 0);
  auto naam = [&](std::size_t rec, const std::string& s) {
    def[rec * 53] = static_cast<unsigned char>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) def[rec * 53 + 1 + i] = static_cast<unsigned char>(s[i]);
  };
  naam(0, "Score");
  naam(1, "IQTEST123");
  naam(2, "Missing");
  SchrijfBytes(def, "klant.hos");
  // Each value file entry is 42 bytes with its 6-byte real at offset 36, one entry per record in
  // import order; the IQ file has two entries and only the first is set.
  TBytes score(3 * 42, 0), iq(2 * 42, 0);
  const double scores[] = {7.4, -2.5, 1000.6};
  for (int i = 0; i < 3; ++i) {
    const TBytes r6 = Real6(scores[i]);
    std::copy(r6.begin(), r6.end(), score.begin() + i * 42 + 36);
  }
  const TBytes honderd = Real6(100);
  std::copy(honderd.begin(), honderd.end(), iq.begin() + 36);
  SchrijfBytes(score, "Score.var");
  SchrijfBytes(iq, "IQTEST12.var");
  // A value file is named after the first 8 characters of the property, so "IQTEST123" reads
  // IQTEST12.var and becomes column IQTEST12.
  const auto u = ImporteerOudFormaat(dm_, pad, log_);
  ASSERT_TRUE(u.gelukt) << u.fout;
  EXPECT_EQ(u.eigenschappen, 2);
  ASSERT_EQ(u.waarschuwingen.size(), 1u);
  EXPECT_EQ(u.waarschuwingen[0], "Problem with variable file Missing.var");
  // Values are stored rounded: 7.4 gives 7, -2.5 gives -3, 1000.6 gives 1001; B's zeroed IQ entry
  // gives 0, and C, beyond the IQ file's two entries, gets null.
  EXPECT_EQ(Vraag(Natal(), "select group_concat(Name || '=' || ifnull(Score, '-') || '/' || ifnull(IQTEST12, '-'), ' ') from natal"),
            "A=7/100 B=-3/0 C=1001/-");
}

TEST_F(OudFormaatTest, DamagedFilesStoreOnlyWholeRecordsAndLeaveTheTableIntact) {
  TBytes basis;
  for (int i = 0; i < 4; ++i) {
    TOudRecord r;
    r.naam = "Record " + std::to_string(i);
    const TBytes b = Bytes(r);
    basis.insert(basis.end(), b.begin(), b.end());
  }
  // A fixed seed, so every run damages the files the same way.
  std::mt19937 rnd(20261213);
  auto getal = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rnd); };
  int opgeslagen = 0;
  for (int i = 0; i < 150; ++i) {
    TBytes b = basis;
    // Three kinds of damage: cut to a random length, overwrite 1 to 20 random bytes, or replace
    // everything with up to three records' worth of noise.
    switch (getal(3)) {
      case 0: b.resize(getal(b.size() + 1)); break;
      case 1:
        for (std::size_t k = getal(20) + 1; k > 0; --k) b[getal(b.size())] = static_cast<unsigned char>(getal(256));
        break;
      default:
        b.resize(getal(3 * 297));
        for (auto& c : b) c = static_cast<unsigned char>(getal(256));
    }
    const auto u = ImporteerOudFormaat(dm_, SchrijfBytes(b, "fuzz.hor"), log_);
    // Success and an empty error message always go together.
    EXPECT_EQ(u.gelukt, u.fout.empty());
    opgeslagen += u.geboortes;
    // The table grows by exactly the births each import reports, so a failed import leaves no
    // extra rows behind.
    ASSERT_EQ(Vraag(Natal(), "select count(*) from natal"), std::to_string(opgeslagen));
  }
  EXPECT_GT(opgeslagen, 50);
  // No stored row has a month, hour, latitude or longitude out of range or lacks a name, and the
  // database file passes SQLite's integrity check.
  EXPECT_EQ(Vraag(Natal(), "select count(*) from natal where DateM not between 1 and 12 or TimeH not between 0 and 23 "
                           "or abs(Lat) > 90 or abs(Long) > 180 or Name is null"),
            "0");
  EXPECT_EQ(Vraag(Natal(), "pragma integrity_check"), "ok");
}

}  // namespace
}  // namespace orvan::test
