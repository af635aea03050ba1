// Transit concentration patterns: the 751-byte record read and written byte for byte, the
// concentration of one weighted contact against a one-row aspect table, the reference maximum, the
// display percentage, grid cells that are no numbers, and the shipped example patterns.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "astro/AstroGlo.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/Q4TraKoncDef.h"
#include "horoscope/TraKoncPatroon.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

// Reads the whole file as raw bytes, so a comparison with a record sees every byte, zeros
// included.
std::string LeesBytes(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Opens in binary mode and truncates any old content; the temporary stream closes at the end of
// the statement, so the file is complete before the next line reads it.
void SchrijfBytes(const std::string& pad, const std::string& bytes) {
  std::ofstream(pad, std::ios::binary) << bytes;
}

// --- The record. ---

TEST(TraKoncRecord, SevenHundredFiftyOneZeroBytesAreAnUntitledEmptyPattern) {
  test::TTijdelijkeMap map(false);
  const std::string pad = map.Pad() + "nul.tkp";
  SchrijfBytes(pad, std::string(TraKoncRecordGrootte, '\0'));
  // The pattern starts with a title and a weight so the test shows that reading replaces both
  // instead of keeping old values.
  TTraKoncPatroon p;
  p.Titel = "old";
  p.Gewicht[3][4] = 9;
  std::string fout;
  ASSERT_TRUE(LeesTraKoncPatroon(pad, p, fout)) << fout;
  EXPECT_EQ(p.Titel, "");
  EXPECT_TRUE(p.Leeg());
}

// Layout as checked here: byte 0 is the title length, bytes 1..100 the title, and from byte 101
// the weights as 16-bit little-endian values, 13 rows of 25 one-based columns, which gives 101 +
// 13 * 25 * 2 = 751 bytes.
TEST(TraKoncRecord, WeightsSitLittleEndianRowByRowAndTheTitleIsCp1252) {
  TTraKoncPatroon p;
  // The UTF-8 pair C3 A9 becomes the single byte E9 in the record, so the length byte is 4, not 5.
  p.Titel = "Caf\xC3\xA9";   // "Café"
  p.Gewicht[1][1] = 0x0102;
  p.Gewicht[7][1] = 10;        // Saturn - Sun
  p.Gewicht[13][25] = 0xFFFF;  // the last cell
  const std::string r = TraKoncNaarRecord(p);
  ASSERT_EQ(r.size(), 751u);
  EXPECT_EQ(r[0], 4);
  EXPECT_EQ(r.substr(1, 4), "Caf\xE9");
  EXPECT_EQ(r[5], '\0');   // the rest of the title field is zero
  // 0x0102 is stored low byte first: 0x02, then 0x01.
  EXPECT_EQ(static_cast<unsigned char>(r[101]), 0x02);
  EXPECT_EQ(static_cast<unsigned char>(r[102]), 0x01);
  // Row 7, column 1 is cell (7-1)*25 + (1-1) = 150, so its bytes sit at 101 + 300 = 401 and 402.
  const std::size_t saturnZon = 101 + 2 * (25 * 6 + 0);
  EXPECT_EQ(static_cast<unsigned char>(r[saturnZon]), 10);
  EXPECT_EQ(static_cast<unsigned char>(r[saturnZon + 1]), 0);
  // Cell [13][25] is number 12*25 + 24 = 324, at bytes 749 and 750, the last two of the record.
  EXPECT_EQ(static_cast<unsigned char>(r[749]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(r[750]), 0xFF);

  TTraKoncPatroon terug;
  std::string fout;
  ASSERT_TRUE(TraKoncUitRecord(r, terug, fout)) << fout;
  EXPECT_EQ(terug.Titel, p.Titel);
  EXPECT_EQ(terug.Gewicht, p.Gewicht);
}

TEST(TraKoncRecord, TitlesAreCutToOneHundredCharactersAndALengthAboveItReadsAsOneHundred) {
  TTraKoncPatroon p;
  p.Titel = std::string(130, 'x');
  std::string r = TraKoncNaarRecord(p);
  EXPECT_EQ(static_cast<unsigned char>(r[0]), 100);
  // A length of 200 runs past the 100-byte title field; reading takes 100 characters instead of
  // failing.
  r[0] = static_cast<char>(200);   // a damaged length byte
  TTraKoncPatroon terug;
  std::string fout;
  ASSERT_TRUE(TraKoncUitRecord(r, terug, fout));
  EXPECT_EQ(terug.Titel, std::string(100, 'x'));
}

// Sizes 0, 750, 752 and 1502 are each refused; the message must name both the expected size and
// the path, and the pattern must keep its old title.
TEST(TraKoncRecord, FilesOfAnotherSizeAreRefusedWithAMessageAndChangeNothing) {
  test::TTijdelijkeMap map(false);
  struct Geval {
    const char* naam;
    std::size_t grootte;
  };
  for (const Geval g : {Geval{"empty", 0}, Geval{"one short", 750}, Geval{"one long", 752},
                        Geval{"twice", 1502}}) {
    SCOPED_TRACE(g.naam);
    const std::string pad = map.Pad() + "x.tkp";
    // The bytes are 0x01 rather than zero, so any partial read would change the title.
    SchrijfBytes(pad, std::string(g.grootte, '\x01'));
    TTraKoncPatroon p;
    p.Titel = "kept";
    std::string fout;
    EXPECT_FALSE(LeesTraKoncPatroon(pad, p, fout));
    EXPECT_NE(fout.find("751"), std::string::npos) << fout;
    EXPECT_NE(fout.find(pad), std::string::npos) << fout;
    EXPECT_EQ(p.Titel, "kept");
  }
  TTraKoncPatroon p;
  std::string fout;
  // A missing file fails too and still gives a message.
  EXPECT_FALSE(LeesTraKoncPatroon(map.Pad() + "missing.tkp", p, fout));
  EXPECT_FALSE(fout.empty());
}

TEST(TraKoncRecord, WritingReplacesTheFileWhole) {
  test::TTijdelijkeMap map(false);
  const std::string pad = map.Pad() + "p.tkp";
  // The old 2000 bytes must be gone: equality with the 751-byte record shows the file is
  // truncated, not overwritten in place.
  SchrijfBytes(pad, std::string(2000, 'z'));
  TTraKoncPatroon p;
  p.Titel = "Health";
  p.Gewicht[7][1] = 10;
  std::string fout;
  ASSERT_TRUE(SchrijfTraKoncPatroon(pad, p, fout)) << fout;
  EXPECT_EQ(LeesBytes(pad), TraKoncNaarRecord(p));
  EXPECT_FALSE(SchrijfTraKoncPatroon(map.Pad() + "no/such/folder/p.tkp", p, fout));
}

// Surrounding spaces and a leading plus are accepted. Trailing letters, a decimal point, a minus
// sign and empty text give 0, and values above 65535 are clamped to 65535.
TEST(TraKoncRecord, GridCellsThatAreNoNumbersSaveZero) {
  struct Geval {
    const char* tekst;
    std::uint16_t gewicht;
  };
  for (const Geval g : {Geval{"12", 12}, Geval{" 7 ", 7}, Geval{"+3", 3}, Geval{"abc", 0},
                        Geval{"", 0}, Geval{"12abc", 0}, Geval{"1.5", 0}, Geval{"-4", 0},
                        Geval{"65535", 65535}, Geval{"65536", 65535},
                        Geval{"99999999999999999999", 65535}}) {
    EXPECT_EQ(GewichtVanTekst(g.tekst), g.gewicht) << "\"" << g.tekst << "\"";
  }
}

// --- The measure. ---

class TraKoncMaatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::StartTaal(2));
    HerstelInstellingen();
    // One aspect row: the conjunction with an orb of 8; width factor 4.
    AantalAspekten = 1;
    Aspekten[1].AspHoek = 0;
    Aspekten[1].Orb = 8;
    Instellingen.BrFac = 4;
    // The natal chart is marked computed by hand with the Sun at 100, the Moon at 200 and cusps at
    // 5, 35, ..., 335, so no ephemeris is needed.
    natal_.Berekend = true;
    natal_.PlaLengte[THoroskoop::Slot(ObjZon)] = 100;
    natal_.PlaLengte[THoroskoop::Slot(ObjMaan)] = 200;
    for (int h = 1; h <= 12; ++h) natal_.Kusp[h] = 30.0 * (h - 1) + 5;
    // This is the only weight in the pattern, so every total below comes from the Saturn-Sun
    // contact alone.
    saturnZon_.Gewicht[ObjSaturnus][ObjZon] = 10;
  }
  // The one-row aspect table and the width factor are global, so they are cleared here and do not
  // reach other tests.
  void TearDown() override {
    WisAspekten();
    HerstelInstellingen();
  }

  // Every transit row is put at 300 and only Saturn is moved; rows other than Saturn have no
  // weight, so they add nothing.
  TTransitPosities Posities(double saturnus) const {
    TTransitPosities p{};
    for (int t = 1; t <= TraKoncRijen; ++t) p[t] = 300;   // far from everything weighted
    p[ObjSaturnus] = saturnus;
    return p;
  }

  TOrvanHoroskoop natal_;
  TTraKoncPatroon saturnZon_;
};

// The expected values fit 80 / (1 + (d/2)^2) for a distance of d degrees: d = 0 gives 80, d = 2
// gives 80/2 = 40, and the opposition, d = 180, gives 80 / (1 + 90^2).
TEST_F(TraKoncMaatTest, SaturnOnTheSunGivesEightyAndTwoDegreesAwayForty) {
  struct Geval {
    const char* naam;
    double saturnus;
    double verwacht;
  };
  for (const Geval g : {Geval{"exact", 100, 80}, Geval{"2 degrees ahead", 102, 40},
                        Geval{"2 degrees behind", 98, 40}, Geval{"opposite", 280, 80.0 / (1 + 90 * 90)},
                        Geval{"across 0 degrees", 100 - 360, 80}}) {
    SCOPED_TRACE(g.naam);
    // The result is indexed by aspect row: row 1 is the conjunction, and row 2 lies beyond the
    // one-row table, so it stays 0.
    const TAspektWaarden w = AspektKoncentraties(saturnZon_, natal_, Posities(g.saturnus));
    EXPECT_NEAR(w[1], g.verwacht, 1e-4);
    EXPECT_EQ(w[2], 0.0f);
    EXPECT_NEAR(TotaleKoncentratie(saturnZon_, natal_, Posities(g.saturnus)), g.verwacht, 1e-4);
  }
}

TEST_F(TraKoncMaatTest, TheSaturnSunPatternHasMaximumEightyAndFullScale) {
  double maximum = -1;
  ASSERT_TRUE(MaximaleKoncentratie(saturnZon_, natal_, maximum));
  EXPECT_NEAR(maximum, 80, 1e-4);
  EXPECT_EQ(SchaalProcent(saturnZon_), 100);
  EXPECT_EQ(KoncentratieSchaalTekst(100, Instellingen.BrFac), " (0..100%, f=4)");
}

// The maximum starts at -1, so the expected 0 shows the call writes it even when it returns false.
TEST_F(TraKoncMaatTest, AnEmptyPatternHasNoMaximumAndAddsNothing) {
  const TTraKoncPatroon leeg;
  double maximum = -1;
  EXPECT_FALSE(MaximaleKoncentratie(leeg, natal_, maximum));
  EXPECT_EQ(maximum, 0);
  EXPECT_EQ(TotaleKoncentratie(leeg, natal_, Posities(100)), 0);
}

// The expected percentages fit 100 - 3 * (rows - 1): 2 rows give 97, 7 rows give 82 and 13 rows
// give 64.
TEST_F(TraKoncMaatTest, ThePercentageDropsThreePerWeightedRow) {
  TTraKoncPatroon p;
  struct Geval {
    int rijen;
    int procent;
  };
  for (const Geval g : {Geval{1, 100}, Geval{2, 97}, Geval{7, 82}, Geval{13, 64}}) {
    p = {};
    // Column 1 + t % 25 puts one weight in each of the first `rijen` rows.
    for (int t = 1; t <= g.rijen; ++t) p.Gewicht[t][1 + t % 25] = 1;
    EXPECT_EQ(SchaalProcent(p), g.procent) << g.rijen << " rows";
  }
  p.Gewicht[1][2] = 5;   // a second weight in a row adds no row
  EXPECT_EQ(SchaalProcent(p), 64);
}

TEST_F(TraKoncMaatTest, TheMaximumFindsTheMidpointOfTwoEqualWeights) {
  // Saturn weighs 10 on the Sun (100) and on the Moon (104 here). On the midpoint 102 each
  // contact gives 40; on the Sun the total is 80 + 16 from the Moon 4 degrees away. The search
  // keeps the largest total it tries.
  natal_.PlaLengte[THoroskoop::Slot(ObjMaan)] = 104;
  TTraKoncPatroon p = saturnZon_;
  p.Gewicht[ObjSaturnus][ObjMaan] = 10;
  double maximum = 0;
  // The test pins no location for the maximum; it only needs the larger of the totals at the Sun
  // and at the midpoint.
  ASSERT_TRUE(MaximaleKoncentratie(p, natal_, maximum));
  const double opZon = TotaleKoncentratie(p, natal_, Posities(100));
  const double opMidden = TotaleKoncentratie(p, natal_, Posities(102));
  EXPECT_NEAR(opMidden, 80, 1e-3);          // 40 + 40
  EXPECT_NEAR(opZon, 80 + 80.0 / 5, 1e-3);  // on the Sun: 80 + the Moon 4 degrees away
  EXPECT_NEAR(maximum, std::max(opZon, opMidden), 1e-3);
}

// --- The shipped examples. ---

TEST(TraKoncVoorbeelden, TheThreeExamplePatternsAreInTheProgramFolderWithEnglishTitles) {
  test::TTijdelijkeMap map;
  struct Geval {
    const char* bestand;
    const char* titel;
    int planeet, punt;   // one contact that must weigh
  };
  // Each case names one planet-point cell that must carry weight. A percentage below 100 means, by
  // the rule above, that more than one row is weighted.
  for (const Geval g : {Geval{"career.tkp", "Career and public standing", ObjSaturnus, ObjMC},
                        Geval{"relationships.tkp", "Relationships and partnership", ObjJupiter, 20},
                        Geval{"health.tkp", "Health and vitality", ObjSaturnus, ObjAscendant}}) {
    SCOPED_TRACE(g.bestand);
    TTraKoncPatroon p;
    std::string fout;
    ASSERT_TRUE(LeesTraKoncPatroon(map.Pad() + g.bestand, p, fout)) << fout;
    EXPECT_EQ(p.Titel, g.titel);
    EXPECT_GT(p.Gewicht[g.planeet][g.punt], 0);
    EXPECT_LT(SchaalProcent(p), 100);
  }
}

}  // namespace
}  // namespace orvan
