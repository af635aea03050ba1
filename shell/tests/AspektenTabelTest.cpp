// The aspect table as the preferences write it: whole rows in and out, a damaged or read-only file
// left exactly as it was, never a half-written table or a work file left behind.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "shell/AspektenTabel.h"
#include "shell/tests/InstellingenFixture.h"
#include "shell/tests/TaalTabelFixture.h"

namespace fs = std::filesystem;

namespace orvan {
namespace {

// Builds on the settings fixture, whose program folder holds the aspect table. The helpers give
// the table's path, its raw bytes and its rows as the program's row reader returns them.
class AspektenTabelTest : public test::InstellingenTest {
 protected:
  std::string Pad() const { return map.Pad() + AspektenBestand; }

  // Reads the file byte for byte, so a test can compare it before and after a refused write.
  std::string Inhoud() const {
    std::ifstream in(Pad(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // A read failure is recorded with the reader's message but does not stop the test, so callers
  // check the row count with ASSERT before they index the rows.
  std::vector<TAspektRij> Lees() const {
    std::vector<TAspektRij> rijen;
    std::string fout;
    EXPECT_TRUE(LeesAspektRijen(Pad(), rijen, fout)) << fout;
    return rijen;
  }

  // Only the table itself is in the folder's aspect files: no work file beside it.
  void VerwachtGeenWerkbestand() const {
    // Any name that starts with the table's file name and a dot counts as a work file. Each
    // leftover gives its own failed expectation with its path.
    for (const auto& e : fs::directory_iterator(map.Pad()))
      EXPECT_EQ(e.path().filename().string().find("aspekten.db."), std::string::npos)
          << e.path();
  }
};

TEST_F(AspektenTabelTest, TheShippedTableReadsWithTheNamesOfEveryLanguage) {
  const auto rijen = Lees();
  // Row index 2 is the 120° aspect. Naam is checked at indexes 1 to 4, one per language, and the
  // bitmap is stored bare, without folder or extension.
  ASSERT_EQ(rijen.size(), 11u);
  EXPECT_EQ(rijen[2].AspHoek, 120);
  EXPECT_EQ(rijen[2].Naam[1], "Driehoek");
  EXPECT_EQ(rijen[2].Naam[2], "Trine");
  EXPECT_EQ(rijen[2].Naam[3], "Trigone");
  EXPECT_EQ(rijen[2].Naam[4], "Trigon");
  EXPECT_EQ(rijen[2].Bitmap, "asp120");
}

TEST_F(AspektenTabelTest, ChangedDeletedAndAddedRowsAreWrittenAndReadByTheProgram) {
  auto rijen = Lees();
  // Sets a chosen mode, 0640, before writing, so the comparison at the end shows whether the write
  // keeps the mode.
  const struct stat voor = [&] {
    struct stat st {};
    ::chmod(Pad().c_str(), 0640);
    ::stat(Pad().c_str(), &st);
    return st;
  }();
  rijen[1].Orb = 6.5;
  rijen[1].Naam[2] = "Opposed";
  rijen.erase(rijen.begin() + 4);   // the sextile
  // Only the name of language 2 is set; the other names and the id keep TAspektRij's defaults.
  TAspektRij nieuw;
  nieuw.AspHoek = 40;
  nieuw.Orb = 1;
  nieuw.Rood = 1;
  nieuw.Groen = 2;
  nieuw.Blauw = 3;
  nieuw.TekenDikte = 2;
  nieuw.Naam[2] = "Novile";
  nieuw.Bitmap = "/elsewhere/novile";
  rijen.push_back(nieuw);
  std::string fout;
  ASSERT_TRUE(SchrijfAspektRijen(Pad(), rijen, fout)) << fout;
  VerwachtGeenWerkbestand();

  auto terug = Lees();
  // Eleven rows: the shipped 11, minus the deleted sextile, plus the new one.
  ASSERT_EQ(terug.size(), 11u);
  // RijId is zeroed in both lists, so the comparison covers every other field only.
  for (auto* l : {&rijen, &terug})
    for (auto& r : *l) r.RijId = 0;
  EXPECT_EQ(terug, rijen);

  ASSERT_TRUE(LeesAspekten());
  EXPECT_EQ(AantalAspekten, 11);
  // The program takes the language 2 name here and pads it with spaces to twelve characters.
  EXPECT_EQ(Aspekten[2].Naam, "Opposed     ");
  EXPECT_EQ(Aspekten[2].Orb, 6.5);
  // The old sixth row, 30°, is now the fifth.
  EXPECT_EQ(Aspekten[5].AspHoek, 30);   // the rows after the deleted one move up
  EXPECT_EQ(Aspekten[11].Naam, "Novile      ");
  // An absolute bitmap path keeps its folder; only ".bmp" is added.
  EXPECT_EQ(Aspekten[11].Bitmap, "/elsewhere/novile.bmp");
  struct stat na {};
  ::stat(Pad().c_str(), &na);
  EXPECT_EQ(na.st_mode & 07777, voor.st_mode & 07777) << "the permissions are kept";
}

TEST_F(AspektenTabelTest, ATableReachedThroughALinkIsReplacedWhereItLies) {
  // The table is moved elsewhere and a link is put at its old path. After the write the path must
  // still be a link, and the change must be visible through it, so the file the link points to is
  // what was replaced.
  const std::string echt = map.Pad() + "elders.db";
  fs::rename(Pad(), echt);
  fs::create_symlink(echt, Pad());
  auto rijen = Lees();
  rijen[0].Orb = 7.5;
  std::string fout;
  ASSERT_TRUE(SchrijfAspektRijen(Pad(), rijen, fout)) << fout;
  EXPECT_TRUE(fs::is_symlink(Pad()));
  EXPECT_EQ(Lees()[0].Orb, 7.5);
}

TEST_F(AspektenTabelTest, ColumnsTheProgramDoesNotKnowAreKept) {
  // The table is built beside the existing file and then moved over it, so Pad() ends up holding a
  // table with an extra Opmerking column.
  test::MaakTabel(Pad() + ".nieuw",
                  "create table aspekten (AspHoek REAL, Orb REAL, Rood INTEGER, Groen INTEGER, "
                  "Blauw INTEGER, TekenDikte INTEGER, NaamNL TEXT, NaamEN TEXT, NaamFR TEXT, "
                  "NaamDU TEXT, Bitmap TEXT, Opmerking TEXT);"
                  "insert into aspekten values (0, 8, 0, 0, 0, 2, 'C', 'Conj', 'C', 'K', 'a', "
                  "'keep me');");
  fs::rename(Pad() + ".nieuw", Pad());
  auto rijen = Lees();
  rijen[0].Orb = 9;
  std::string fout;
  ASSERT_TRUE(SchrijfAspektRijen(Pad(), rijen, fout)) << fout;
  // The raw bytes still hold "keep me", so the write kept the value of a column that TAspektRij
  // has no field for.
  EXPECT_NE(Inhoud().find("keep me"), std::string::npos);
  EXPECT_EQ(Lees()[0].Orb, 9);
}

TEST_F(AspektenTabelTest, WhatCannotBeWrittenLeavesTheFileAsItWas) {
  const std::vector<TAspektRij> goed = Lees();
  struct Geval {
    const char* naam;
    std::function<void(std::vector<TAspektRij>&)> rijen;
    std::function<void(const std::string& pad)> bestand;
  };
  // Three cases are refused by the rules on values and size (an angle above 180, an orb of 0, more
  // than 40 rows). Three are refused by the file's state, even though their rows are valid.
  const Geval gevallen[] = {
      {"angle above 180", [](auto& r) { r[0].AspHoek = 181; }, {}},
      {"orb of 0", [](auto& r) { r[3].Orb = 0; }, {}},
      {"41 rows", [](auto& r) { r.resize(41, r[0]); }, {}},
      {"read-only file", [](auto& r) { r[0].Orb = 3; },
       [](const std::string& pad) { ::chmod(pad.c_str(), 0444); }},
      {"damaged file", [](auto& r) { r[0].Orb = 3; },
       [](const std::string& pad) { std::ofstream(pad, std::ios::binary) << "no table at all"; }},
      {"file without the table", [](auto& r) { r[0].Orb = 3; },
       [](const std::string& pad) {
         fs::remove(pad);
         test::MaakTabel(pad, "create table iets (a);");
       }},
  };
  for (const Geval& g : gevallen) {
    // Each case starts from a fresh, writable copy of the built data's table, so one case cannot
    // affect the next.
    fs::remove(Pad());
    fs::copy_file(std::string(ORVAN_BUILD_DATA_DIR) + "/" + AspektenBestand, Pad());
    ::chmod(Pad().c_str(), 0644);
    // The damage is done before the snapshot, so the snapshot is the exact file that must survive
    // the refused write.
    if (g.bestand) g.bestand(Pad());
    const std::string voor = Inhoud();
    auto rijen = goed;
    g.rijen(rijen);
    std::string fout;
    EXPECT_FALSE(SchrijfAspektRijen(Pad(), rijen, fout)) << g.naam;
    // A refusal must always give a reason in fout.
    EXPECT_FALSE(fout.empty()) << g.naam;
    EXPECT_EQ(Inhoud(), voor) << g.naam;
    VerwachtGeenWerkbestand();
    ::chmod(Pad().c_str(), 0644);
  }
}

TEST_F(AspektenTabelTest, AReaderRefusesWhatTheProgramWouldRefuse) {
  // An orb of -1 is the only fault in this otherwise valid one-row table.
  test::MaakTabel(Pad() + ".nieuw",
                  "create table aspekten (AspHoek REAL, Orb REAL, Rood INTEGER, Groen INTEGER, "
                  "Blauw INTEGER, TekenDikte INTEGER, NaamNL TEXT, NaamEN TEXT, NaamFR TEXT, "
                  "NaamDU TEXT, Bitmap TEXT);"
                  "insert into aspekten values (0, -1, 0, 0, 0, 2, 'C', 'C', 'C', 'C', 'a');");
  fs::rename(Pad() + ".nieuw", Pad());
  std::vector<TAspektRij> rijen;
  std::string fout;
  EXPECT_FALSE(LeesAspektRijen(Pad(), rijen, fout));
  // The reader's message names the faulty row by its number, counting from 1.
  EXPECT_NE(fout.find("row 1"), std::string::npos) << fout;
}

}  // namespace
}  // namespace orvan
