/*
 * Tests how the program loads its aspect table from the program folder into the 1-based Aspekten
 * array. It covers the name column of each language, names padded or cut to twelve characters,
 * bitmap paths completed with the folder and ".bmp", columns found by name, a limit of 40 rows and
 * the refusal of bad values. MaakAspekten replaces the file with a table built from SQL before
 * LeesAspekten reads it, and VerwachtFout checks that a failed read keeps the table in force and
 * leaves one framed message. The shipped TSV source is also checked for names that stay distinct
 * after folding.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>

#include "shell/ProgrammaMap.h"
#include "shell/Utf8Tekst.h"
#include "shell/tests/InstellingenFixture.h"
#include "shell/tests/TaalTabelFixture.h"
#include "time_place/NaamBew.h"
#include "tools/TsvLezer.h"

namespace fs = std::filesystem;

namespace orvan {
namespace {

using test::InstellingenTest;

// The column list in the shipped order. MaakAspekten uses it unless a test passes another list,
// for example one with a missing or reordered column.
constexpr const char* Velden =
    "AspHoek REAL, Orb REAL, Rood INTEGER, Groen INTEGER, Blauw INTEGER, TekenDikte INTEGER, "
    "NaamNL TEXT, NaamEN TEXT, NaamFR TEXT, NaamDU TEXT, Bitmap TEXT";

// Adds two helpers to the settings fixture: one writes a table from SQL value lists, the other
// checks a refused read.
class AspektenTest : public InstellingenTest {
 protected:
  // Replaces the program folder's aspect table by one with the given rows (SQL value lists).
  void MaakAspekten(const std::vector<std::string>& rijen, const char* velden = Velden) {
    // The old file is removed first, because "create table" would fail on a file that already
    // holds the table.
    fs::remove(map.Pad() + AspektenBestand);
    // "begin" and "commit" wrap the whole script, so the table and all its rows are written in one
    // transaction.
    std::string sql = std::string("begin; create table aspekten (") + velden + ");";
    for (const auto& rij : rijen) sql += "insert into aspekten values (" + rij + ");";
    sql += "commit;";
    test::MaakTabel(map.Pad() + AspektenBestand, sql);
  }

  // While a table is in force an unusable file is named with its fault, and the table stays.
  void VerwachtFout(const std::string& geval) {
    // Takes the count and the first name before the failing read, so the check after it can show
    // that the table in force was left untouched.
    const int aantal = AantalAspekten;
    const std::string eerste = Aspekten[1].Naam;
    EXPECT_FALSE(LeesAspekten()) << geval;
    EXPECT_EQ(AantalAspekten, aantal) << geval;
    EXPECT_EQ(Aspekten[1].Naam, eerste) << geval;
    // Exactly one message: a refused table must be reported once, not once per faulty row.
    ASSERT_EQ(ui.meldingen.size(), 1u) << geval;
    const std::string& tekst = ui.meldingen.back().tekst;
    // The message starts with the translated AspektenOnleesbaar text, filled in with the file's
    // full path, and a newline.
    const std::string kop = VulIn(Vertaal("AspektenOnleesbaar"), map.Pad() + AspektenBestand) + "\n";
    EXPECT_EQ(tekst.rfind(kop, 0), 0u) << geval << ": " << tekst;
    // The message ends with a newline and the translated AspektenBlijven text. The size check
    // below demands at least one character between the head and the tail, which is where the fault
    // itself is named.
    const std::string staart = "\n" + Vertaal("AspektenBlijven");
    ASSERT_GT(tekst.size(), kop.size() + staart.size()) << geval << ": the fault is said";
    EXPECT_EQ(tekst.substr(tekst.size() - staart.size()), staart) << geval;
    // A refused table must not end the program: no exit code may have been asked for.
    EXPECT_TRUE(ui.exitKodes.empty()) << geval << ": the program goes on";
    // Cleared here, so the next case starts with no messages and no exit codes.
    ui.meldingen.clear();
    ui.exitKodes.clear();
  }
};

// Reads the TSV in the source tree's data folder. A read failure is recorded without stopping the
// test, so callers check the row count before they index the rows.
tools::TTsvTabel GeleverdeBron() {
  tools::TTsvTabel bron;
  std::string fout;
  EXPECT_TRUE(tools::LeesTsv(std::string(ORVAN_SOURCE_DIR) + "/data/aspekten.tsv", bron, fout))
      << fout;
  return bron;
}

TEST_F(AspektenTest, TheShippedTableReadsInEveryLanguage) {
  const tools::TTsvTabel bron = GeleverdeBron();
  // Columns by index: 0 angle, 1 orb, 2 to 4 red, green and blue, 5 line width, 6 to 9 the names
  // of languages 1 to 4, and 10 the bitmap.
  ASSERT_EQ(bron.kolommen.size(), 11u);
  for (int taal = 1; taal <= 4; ++taal) {
    ASSERT_TRUE(KiesTaal(taal));
    ASSERT_TRUE(LeesAspekten()) << "language " << taal;
    // The whole table is loaded in every language; only the name column changes.
    ASSERT_EQ(AantalAspekten, bron.rijen.size());
    for (std::size_t r = 0; r < bron.rijen.size(); ++r) {
      const auto& rij = bron.rijen[r];
      // Aspekten is 1-based, so TSV row r is held at index r + 1.
      const AspektRec& a = Aspekten[r + 1];
      // The name column is 5 + taal; for language 3 this is column 8. The name is padded with
      // spaces to AspektNaamLengte characters.
      EXPECT_EQ(a.Naam, VulAanTekens(rij[5 + taal], AspektNaamLengte)) << "row " << r + 1;
      EXPECT_EQ(a.AspHoek, std::stod(rij[0])) << "row " << r + 1;
      EXPECT_EQ(a.Orb, std::stod(rij[1])) << "row " << r + 1;
      EXPECT_EQ(a.Rood, std::stoi(rij[2])) << "row " << r + 1;
      EXPECT_EQ(a.Groen, std::stoi(rij[3])) << "row " << r + 1;
      EXPECT_EQ(a.Blauw, std::stoi(rij[4])) << "row " << r + 1;
      EXPECT_EQ(a.TekenDikte, std::stoi(rij[5])) << "row " << r + 1;
      // A bare bitmap name gets the program folder in front and ".bmp" after it.
      EXPECT_EQ(a.Bitmap, map.Pad() + rij[10] + ".bmp") << "row " << r + 1;
    }
  }
  // Reading the shipped table in every language must show no message at all.
  EXPECT_TRUE(ui.meldingen.empty());
}

// The names are the aspect words of interpretation conditions, compared after name folding.
TEST(GeleverdeAspekten, NamesAreDistinctSingleWordsOfTwelveCharacters) {
  const tools::TTsvTabel bron = GeleverdeBron();
  ASSERT_FALSE(bron.rijen.empty());
  // The source may not hold more rows than the program accepts.
  ASSERT_LE(bron.rijen.size(), static_cast<std::size_t>(MaxAspekten));
  for (int taal = 1; taal <= 4; ++taal) {
    std::set<std::string> gevouwen;
    for (const auto& rij : bron.rijen) {
      const std::string& naam = rij[5 + taal];
      EXPECT_LE(AantalTekens(naam), AspektNaamLengte) << naam;
      // Every byte must be non-ASCII or a letter, so spaces, digits and punctuation are refused.
      // Bytes of 0x80 and above pass this check as parts of multibyte characters.
      for (unsigned char c : naam)
        EXPECT_TRUE(c >= 0x80 || std::isalpha(c)) << "\"" << naam << "\" is not a single word";
      const std::string v = Vouw35(naam);
      // The folded form has one byte per character of the name, so folding maps each character to
      // exactly one byte.
      EXPECT_EQ(v.size(), AantalTekens(naam)) << naam << " folds to " << v;
      // No folded name may begin with "RETRO".
      EXPECT_NE(v.rfind("RETRO", 0), 0u) << naam;
      // set::insert returns false in .second when an equal folded form is already there. Two names
      // that differ only in ways that folding removes would therefore clash.
      EXPECT_TRUE(gevouwen.insert(v).second) << naam << " folds like another name: " << v;
    }
  }
}

TEST_F(AspektenTest, SwitchingTheLanguageSwitchesEveryName) {
  // Three rows with distinct made-up names in each language, so a name taken from the wrong column
  // shows at once.
  MaakAspekten({"0, 8, 1, 2, 3, 2, 'Samen', 'Together', 'Ensemble', 'Zusammen', 'a'",
                "90, 6, 1, 2, 3, 2, 'Haaks', 'Across', 'Travers', 'Quer', 'b'",
                "120, 6, 1, 2, 3, 2, 'Mooi', 'Fine', 'Beau', 'Schoen', 'c'"});
  const char* namen[4][3] = {{"Samen", "Haaks", "Mooi"},
                             {"Together", "Across", "Fine"},
                             {"Ensemble", "Travers", "Beau"},
                             {"Zusammen", "Quer", "Schoen"}};
  // The order 1, 2, 3, 4, 2, 1 also switches back. This shows that each read takes the names of
  // the language in force at that moment and keeps none from an earlier read.
  for (int taal : {1, 2, 3, 4, 2, 1}) {
    ASSERT_TRUE(KiesTaal(taal));
    ASSERT_TRUE(LeesAspekten());
    ASSERT_EQ(AantalAspekten, 3);
    for (int i = 1; i <= 3; ++i)
      EXPECT_EQ(Aspekten[i].Naam, VulAanTekens(namen[taal - 1][i - 1], 12)) << "language " << taal;
  }
}

TEST_F(AspektenTest, NamesAndBitmapsAreCompletedAsTheProgramUsesThem) {
  // Row 1 has no English name, row 2 a name longer than twelve characters, row 3 a two-byte
  // character and an absolute bitmap path, and row 4 a name with spaces and an empty bitmap.
  MaakAspekten({
      "60, 4, 0, 0, 0, 1, NULL, '', NULL, NULL, 'zestig'",
      "22.5, 1, 0, 0, 0, 1, NULL, 'Sesquiquadrate', NULL, NULL, 'eigen/half'",
      "45, 1, 0, 0, 0, 1, NULL, 'Semicarré', NULL, NULL, '/opt/symbolen/a45'",
      "30, 1, 0, 0, 0, 1, NULL, 'Een twee drie vier', NULL, NULL, ''",
  });
  ASSERT_TRUE(LeesAspekten());
  ASSERT_EQ(AantalAspekten, 4);
  // The expected completion of each row: an empty name becomes the angle with a degree sign, a
  // long name is cut to 12 characters, and "Semicarré" is padded by characters, not bytes. A
  // relative bitmap is put under the program folder, an absolute one is kept, and an empty one
  // stays empty.
  const struct {
    const char* naam;
    std::string bitmap;
  } verwacht[] = {
      {"60°         ", map.Pad() + "zestig.bmp"},
      {"Sesquiquadra", map.Pad() + "eigen/half.bmp"},
      {"Semicarré   ", "/opt/symbolen/a45.bmp"},
      {"Een twee dri", ""},
  };
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Aspekten[i].Naam, verwacht[i - 1].naam) << "row " << i;
    // Counts characters, not bytes: "Semicarré   " is 12 characters but 13 bytes.
    EXPECT_EQ(AantalTekens(Aspekten[i].Naam), 12u) << "row " << i;
    EXPECT_EQ(Aspekten[i].Bitmap, verwacht[i - 1].bitmap) << "row " << i;
  }
  // An angle with decimals keeps them in the name.
  MaakAspekten({"22.5, 1, 0, 0, 0, 1, '', '', '', '', 'x'"});
  ASSERT_TRUE(LeesAspekten());
  EXPECT_EQ(Aspekten[1].Naam, "22.5°       ");
}

TEST_F(AspektenTest, FieldsAreFoundByNameInAnyOrder) {
  // The columns come in reverse order, and "naamen" and "tekendikte" are in lower case, so the
  // reader must match column names without regard to case.
  MaakAspekten({"'b90', 'Kwadraat', 'Square', 'Carré', 'Quadrat', 2, 255, 0, 0, 6, 90"},
               "Bitmap TEXT, NaamNL TEXT, naamen TEXT, NaamFR TEXT, NaamDU TEXT, tekendikte "
               "INTEGER, Rood INTEGER, Groen INTEGER, Blauw INTEGER, Orb REAL, AspHoek REAL");
  // Language 3 takes its name from the NaamFR column, wherever that column stands.
  ASSERT_TRUE(KiesTaal(3));
  ASSERT_TRUE(LeesAspekten());
  ASSERT_EQ(AantalAspekten, 1);
  EXPECT_EQ(Aspekten[1].Naam, VulAanTekens("Carré", 12));
  EXPECT_EQ(Aspekten[1].AspHoek, 90);
  EXPECT_EQ(Aspekten[1].Orb, 6);
  EXPECT_EQ(Aspekten[1].Rood, 255);
  EXPECT_EQ(Aspekten[1].TekenDikte, 2);
  EXPECT_EQ(Aspekten[1].Bitmap, map.Pad() + "b90.bmp");
}

TEST_F(AspektenTest, FortyRowsAreTheMost) {
  // Forty identical rows are accepted: duplicates are not refused.
  std::vector<std::string> rijen(40, "0, 1, 0, 0, 0, 1, 'a', 'b', 'c', 'd', 'e'");
  MaakAspekten(rijen);
  ASSERT_TRUE(LeesAspekten());
  EXPECT_EQ(AantalAspekten, 40);
  // One row more, 41, passes MaxAspekten's limit and must be refused as a whole.
  rijen.push_back(rijen.back());
  MaakAspekten(rijen);
  VerwachtFout("41 rows");
}

TEST_F(AspektenTest, AnUnusableTableIsNamedAndTheTableInForceStays) {
  const std::string pad = map.Pad() + AspektenBestand;
  // A valid row ahead of a bad one: one faulty row refuses the whole table, even when earlier rows
  // could be used.
  const std::string goed = "90, 6, 255, 0, 0, 2, 'Vierkant', 'Square', 'Carré', 'Quadrat', 'b'";
  const struct {
    const char* naam;
    std::vector<std::string> rijen;
    const char* velden;
  } tabellen[] = {
      {"an angle that is no number",
       {"'negentig', 6, 255, 0, 0, 2, 'a', 'b', 'c', 'd', 'e'"},
       Velden},
      {"an angle above 180", {"181, 6, 255, 0, 0, 2, 'a', 'b', 'c', 'd', 'e'"}, Velden},
      {"an orb of 0", {"90, 0, 255, 0, 0, 2, 'a', 'b', 'c', 'd', 'e'"}, Velden},
      {"an empty orb", {"90, NULL, 255, 0, 0, 2, 'a', 'b', 'c', 'd', 'e'"}, Velden},
      {"a colour above 255", {goed, "90, 6, 256, 0, 0, 2, 'a', 'b', 'c', 'd', 'e'"}, Velden},
      {"a width with decimals", {"90, 6, 255, 0, 0, 1.5, 'a', 'b', 'c', 'd', 'e'"}, Velden},
      {"a missing field",
       {"90, 6, 255, 0, 0, 'a', 'b', 'c', 'd', 'e'"},
       "AspHoek REAL, Orb REAL, Rood INTEGER, Groen INTEGER, Blauw INTEGER, NaamNL TEXT, "
       "NaamEN TEXT, NaamFR TEXT, NaamDU TEXT, Bitmap TEXT"},
  };
  ASSERT_TRUE(LeesAspekten());  // the shipped table first, which stays through every failure
  ASSERT_GT(AantalAspekten, 0);
  for (const auto& t : tabellen) {
    // Each broken table replaces the file in turn. VerwachtFout then checks that the shipped table
    // loaded above is still in force.
    MaakAspekten(t.rijen, t.velden);
    VerwachtFout(t.naam);
  }

  // Failures of the file itself rather than its rows: no file, a text file, a database without the
  // aspect table, and a folder with the table's name.
  fs::remove(pad);
  VerwachtFout("a missing file");
  std::ofstream(pad) << "AspHoek\tOrb\n90\t6\n";
  VerwachtFout("a text file");
  fs::remove(pad);
  test::MaakTabel(pad, "create table andere (x INTEGER);");
  VerwachtFout("a database without the table");
  fs::remove(pad);
  fs::create_directory(pad);
  VerwachtFout("a folder");
}

// At start-up no table is in force yet: an unusable file is named with its fault, and the program
// starts with the shipped table instead of ending.
TEST_F(AspektenTest, AnUnusableTableAtStartUpGivesWayToTheShippedTable) {
  const std::string pad = map.Pad() + AspektenBestand;
  // The path of the shipped table, which the reported message must name.
  const std::string geleverd = GeleverdeDataMap() + AspektenBestand;
  ASSERT_NE(GeleverdeDataMap(), "");
  const std::size_t rijen = GeleverdeBron().rijen.size();
  const struct {
    const char* naam;
    std::function<void()> maak;
  } gevallen[] = {
      {"an angle above 180",
       [&] { MaakAspekten({"181, 6, 255, 0, 0, 2, 'a', 'b', 'c', 'd', 'e'"}); }},
      {"a text file", [&] { fs::remove(pad); std::ofstream(pad) << "AspHoek\tOrb\n90\t6\n"; }},
      {"a missing file", [&] { fs::remove(pad); }},
  };
  for (const auto& g : gevallen) {
    // Clears the aspects so that no table is in force, as at start-up.
    WisAspekten();
    g.maak();
    ui.meldingen.clear();
    // The read succeeds although the file is unusable, because the shipped table is loaded in its
    // place; its row count is that of the TSV source.
    EXPECT_TRUE(LeesAspekten()) << g.naam;
    EXPECT_EQ(AantalAspekten, rijen) << g.naam;
    EXPECT_TRUE(ui.exitKodes.empty()) << g.naam;
    ASSERT_EQ(ui.meldingen.size(), 1u) << g.naam;
    const std::string& tekst = ui.meldingen[0].tekst;
    // One message holds both parts: the unreadable file with its path first, and then the
    // AspektenGeleverd text naming the shipped file.
    EXPECT_EQ(tekst.rfind(VulIn(Vertaal("AspektenOnleesbaar"), pad) + "\n", 0), 0u) << tekst;
    EXPECT_NE(tekst.find(VulIn(Vertaal("AspektenGeleverd"), geleverd)), std::string::npos) << tekst;
    // Once the shipped table is in force, a later reading keeps it, without saying again what was
    // just said about the same file.
    ui.meldingen.clear();
    // The second read returns false and keeps the shipped table. It adds no second message about
    // the same file.
    EXPECT_FALSE(LeesAspekten()) << g.naam;
    EXPECT_EQ(AantalAspekten, rijen) << g.naam;
    EXPECT_TRUE(ui.meldingen.empty()) << g.naam;
  }
}

}  // namespace
}  // namespace orvan
