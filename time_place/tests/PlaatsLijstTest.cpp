// The place list file: sort keys, the letter index and its rebuild rule, insertion in key order and
// compaction on close, and lists left intact when writing fails.

#include "time_place/PltsLstMenger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"
#include "time_place/tests/PlaatsLijstHulp.h"

namespace fs = std::filesystem;

namespace orvan {
namespace {

using test::Bestanden;
using test::LeesInhoud;
using test::MaakLijst;
using test::Namen;
using test::Plaats;

using TNamen = std::vector<std::string>;

TEST(PlaatsSleutel, FoldedNameTwoSpacesFoldedZone) {
  // The blank and the closing parenthesis drop out of the key and ü folds to U: "Zürich (CH)"
  // gives "ZURICH(CH". The apostrophe and hyphen of 's-Hertogenbosch drop out too.
  EXPECT_EQ(NaamSleutel("Zürich (CH)"), "ZURICH(CH");
  EXPECT_EQ(NaamSleutel("'s-Hertogenbosch (NL)"), "SHERTOGENBOSCH(NL");
  // The place key is the name key, two blanks, then the folded zone; a lowercase zone comes out in
  // capitals.
  EXPECT_EQ(PlaatsSleutel(Plaats("Zürich (CH)", 47.22f, 8.33f, "zurich")), "ZURICH(CH  ZURICH");
  // The key of a stored record is that of its decoded place; a letter that code page 1252 lacks
  // is stored as its nearest letter, anything else as "?", which folds to nothing.
  const PlaatsRec p = Plaats("Ærø Straße", 1, 2, "Côte");
  // Æ becomes AE, ø becomes O, ß becomes SS, and ô becomes O; the blank drops out.
  EXPECT_EQ(PlaatsSleutel(SchrijfPlaatsRec(p)), "AEROSTRASSE  COTE");
  EXPECT_EQ(PlaatsSleutel(SchrijfPlaatsRec(Plaats("Łódź", 1, 2, ""))), "LODZ  ");
  // Each character of the name is stored as "?", which folds to nothing, so only the two blanks
  // remain.
  EXPECT_EQ(PlaatsSleutel(SchrijfPlaatsRec(Plaats("東京", 1, 2, ""))), "  ");
}

// A small list: A..Z letters with gaps (no B, nothing after S).
class PlaatsLijstTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The keys sort Amsterdam 0, Arnhem 1, Córdoba AR 2, Córdoba ES 3, Paris 4, Sankt Gallen 5. No
    // name starts with B, and none after S.
    MaakLijst(map_, {Plaats("Amsterdam (NL)", 52.22f, 4.53f, "AMSTERDA"),
                     Plaats("Arnhem (NL)", 51.59f, 5.55f, "AMSTERDA"),
                     Plaats("Córdoba (AR)", -31.25f, -64.11f, "CORDOBA"),
                     Plaats("Córdoba (ES)", 37.53f, -4.46f, "MADRID"),
                     Plaats("Paris (FR)", 48.51f, 2.21f, "PARIS"),
                     Plaats("Sankt Gallen (CH)", 47.25f, 9.23f, "ZURICH")});
  }
  std::string Pad(const char* naam) const { return map_ + naam; }

  std::string map_ = test::NieuweTijdelijkeMap();
  test::TOpnameInteraktie interaktie_;
};

TEST_F(PlaatsLijstTest, LetterIndexPointsAtTheFirstNameOfEachLetter) {
  TPlaatsLijst lijst(map_);
  std::string fout;
  ASSERT_TRUE(lijst.Open(fout)) << fout;
  const TLetterIndex& index = lijst.Index();
  // Each of the 26 entries holds the number of the first record whose key starts with that letter
  // or a later one. That is why B shares C's 2, and T through Z hold 6, the record count.
  EXPECT_EQ(index['A' - 'A'], 0);
  EXPECT_EQ(index['B' - 'A'], 2);   // no B: the first name after it
  EXPECT_EQ(index['C' - 'A'], 2);
  EXPECT_EQ(index['P' - 'A'], 4);
  EXPECT_EQ(index['S' - 'A'], 5);
  EXPECT_EQ(index['T' - 'A'], 6);   // beyond the last record: the record count
  EXPECT_EQ(index['Z' - 'A'], 6);
  TLetterIndex opSchijf{};
  ASSERT_TRUE(LeesLetterIndex(Pad(PlaatsIndexNaam), opSchijf));
  // Open also writes the index to disk, and the copy on disk matches the one in memory.
  EXPECT_EQ(opSchijf, index);
}

TEST_F(PlaatsLijstTest, IndexRebuildRule) {
  // The list as written comes with a fitting index: it is read.
  {
    TPlaatsLijst lijst(map_);
    std::string fout;
    ASSERT_TRUE(lijst.Open(fout)) << fout;
    EXPECT_FALSE(lijst.IndexHerbouwd());
  }
  struct Geval {
    const char* naam;
    void (*maak)(const std::string& ndx, const std::string& fil);
  };
  // Each case damages the index left fitting by the case before it: missing, older than the list,
  // 5 bytes long, or newer but filled with 1s that cannot match records starting at A 0.
  const Geval gevallen[] = {
      {"missing index", [](const std::string& ndx, const std::string&) { fs::remove(ndx); }},
      {"index older than the list",
       [](const std::string& ndx, const std::string& fil) {
         fs::last_write_time(ndx, fs::last_write_time(fil) - std::chrono::seconds(10));
       }},
      {"index of the wrong length",
       [](const std::string& ndx, const std::string&) { std::ofstream(ndx) << "kapot"; }},
      {"newer index that does not fit the records (copied from another list)",
       [](const std::string& ndx, const std::string& fil) {
         TLetterIndex ander{};
         ander.fill(1);
         std::string fout;
         SchrijfLetterIndex(ndx, ander, fout);
         fs::last_write_time(ndx, fs::last_write_time(fil) + std::chrono::seconds(10));
       }},
  };
  for (const Geval& g : gevallen) {
    g.maak(Pad(PlaatsIndexNaam), Pad(PlaatsBestandNaam));
    TPlaatsLijst lijst(map_);
    std::string fout;
    ASSERT_TRUE(lijst.Open(fout)) << g.naam << ": " << fout;
    EXPECT_TRUE(lijst.IndexHerbouwd()) << g.naam;
    EXPECT_EQ(lijst.Index()['P' - 'A'], 4) << g.naam;
    // Whatever Open does with interaktie_'s zandloperDiepte has returned to 0 by the time it
    // returns.
    EXPECT_EQ(interaktie_.zandloperDiepte, 0) << g.naam;
    // The rebuilt index is written, and the next opening reads it.
    TPlaatsLijst opnieuw(map_);
    ASSERT_TRUE(opnieuw.Open(fout));
    // The rebuilt index has been written to disk, so the second opening reads it and does not
    // rebuild.
    EXPECT_FALSE(opnieuw.IndexHerbouwd()) << g.naam;
  }
}

TEST_F(PlaatsLijstTest, MissingListIsCreatedEmpty) {
  const std::string leeg = test::NieuweTijdelijkeMap();
  TPlaatsLijst lijst(leeg);
  std::string fout;
  // Open creates an empty list file in a folder that has none. The A entry is 0, the count of an
  // empty list.
  ASSERT_TRUE(lijst.Open(fout)) << fout;
  EXPECT_EQ(lijst.Aantal(), 0);
  EXPECT_TRUE(fs::exists(leeg + PlaatsBestandNaam));
  EXPECT_EQ(lijst.Index()['A' - 'A'], 0);
  // Reading only creates nothing.
  const std::string ander = test::NieuweTijdelijkeMap();
  TPlaatsLijst alleenLezen(ander);
  ASSERT_TRUE(alleenLezen.OpenAlleenLezen(fout));
  EXPECT_EQ(alleenLezen.Aantal(), 0);
  // OpenAlleenLezen reports an empty list but leaves the folder empty.
  EXPECT_TRUE(Bestanden(ander).empty());
}

TEST_F(PlaatsLijstTest, InsertionKeepsKeyOrderAndGoesAfterEqualKeys) {
  struct Geval {
    PlaatsRec plaats;
    int nummer;
  };
  // The cases run against the growing list. Aachen goes before Amsterdam at 0. Zwolle goes at the
  // end, 7, after the then seven records. Paris in AMSTERDA has key "PARIS(FR  AMSTERDA", which
  // sorts before "…PARIS", so it goes to 5 and pushes the old Paris to 6. The last Paris equals
  // that one and goes after it, at 7.
  const Geval gevallen[] = {
      {Plaats("Aachen (DE)", 50.47f, 6.05f, "BERLIN"), 0},
      {Plaats("Zwolle (NL)", 52.31f, 6.05f, "AMSTERDA"), 7},
      // The same name in another zone sorts by the folded zone name.
      {Plaats("Paris (FR)", 48.51f, 2.21f, "AMSTERDA"), 5},
      // An equal key goes after its equals.
      {Plaats("Paris (FR)", 1, 1, "PARIS", 1), 7},
  };
  TPlaatsLijst lijst(map_);
  std::string fout;
  ASSERT_TRUE(lijst.Open(fout));
  for (const Geval& g : gevallen) {
    std::vector<int> voortgang;
    int nummer = -1;
    ASSERT_TRUE(lijst.VoegPlaatsToe(g.plaats, nummer, fout, [&](int p) { voortgang.push_back(p); }))
        << g.plaats.Naam << ": " << fout;
    EXPECT_EQ(nummer, g.nummer) << g.plaats.Naam << " in " << g.plaats.Zone;
    PlaatsRec p;
    ASSERT_TRUE(lijst.Lees(nummer, p));
    EXPECT_EQ(p.Zone, g.plaats.Zone);
    // The last case passes a place marked deleted (the fifth argument is 1), yet it is stored
    // without the mark.
    EXPECT_EQ(p.Gewist, 0) << "an inserted place is never marked deleted";
    ASSERT_FALSE(voortgang.empty());
    // The progress callback reports rising values and ends at 100 on every insertion.
    EXPECT_TRUE(std::is_sorted(voortgang.begin(), voortgang.end()));
    EXPECT_EQ(voortgang.back(), 100);
  }
  EXPECT_EQ(Namen(map_), (TNamen{"Aachen (DE)", "Amsterdam (NL)", "Arnhem (NL)", "Córdoba (AR)",
                                 "Córdoba (ES)", "Paris (FR)", "Paris (FR)", "Paris (FR)",
                                 "Sankt Gallen (CH)", "Zwolle (NL)"}));
  // The index follows the new list, on disk as well.
  EXPECT_EQ(lijst.Index()['P' - 'A'], 5);
  EXPECT_EQ(lijst.Index()['Z' - 'A'], 9);
  TLetterIndex opSchijf{};
  ASSERT_TRUE(LeesLetterIndex(Pad(PlaatsIndexNaam), opSchijf));
  EXPECT_EQ(opSchijf, lijst.Index());
  // Insertions leave no work file or reserve copy behind.
  EXPECT_EQ(Bestanden(map_), (TNamen{PlaatsBestandNaam, PlaatsIndexNaam}));
}

TEST_F(PlaatsLijstTest, InsertionIntoAnEmptyList) {
  const std::string leeg = test::NieuweTijdelijkeMap();
  TPlaatsLijst lijst(leeg);
  std::string fout;
  ASSERT_TRUE(lijst.Open(fout));
  int nummer = -1;
  ASSERT_TRUE(lijst.VoegPlaatsToe(Plaats("Zürich (CH)", 47.22f, 8.33f, "ZURICH"), nummer, fout));
  EXPECT_EQ(nummer, 0);
  // The first record of an empty list gets number 0, and the Z entry points at it.
  EXPECT_EQ(lijst.Index()['Z' - 'A'], 0);
  EXPECT_EQ(Namen(leeg), TNamen{"Zürich (CH)"});
}

TEST_F(PlaatsLijstTest, MarkedPlacesAreRemovedOnClose) {
  {
    TPlaatsLijst lijst(map_);
    std::string fout;
    ASSERT_TRUE(lijst.Open(fout));
    EXPECT_FALSE(lijst.IsVeranderd());
    // The marks go on Arnhem (1), Paris (4) and Sankt Gallen (5). Sankt Gallen's second toggle
    // clears its mark again, so only two places are marked.
    for (const int n : {1, 4, 5, 5}) {   // Sankt Gallen toggled twice
      PlaatsRec p;
      lijst.Lees(n, p);
      p.Gewist = p.Gewist ? 0 : 1;
      ASSERT_TRUE(lijst.Schrijf(n, p, fout)) << fout;
    }
    // IsVeranderd turns true with the first mark written and was false right after Open.
    EXPECT_TRUE(lijst.IsVeranderd());
    // The marks are in the file at once.
    EXPECT_EQ(Namen(map_), (TNamen{"Amsterdam (NL)", "Arnhem (NL)*", "Córdoba (AR)",
                                   "Córdoba (ES)", "Paris (FR)*", "Sankt Gallen (CH)"}));
    ASSERT_TRUE(lijst.Sluit(fout)) << fout;
  }
  // Namen shows a marked place with "*". Sluit removes both marked places, leaving 4, and Sankt
  // Gallen moves to 3, as the index shows.
  EXPECT_EQ(Namen(map_), (TNamen{"Amsterdam (NL)", "Córdoba (AR)", "Córdoba (ES)",
                                 "Sankt Gallen (CH)"}));
  EXPECT_EQ(Bestanden(map_), (TNamen{PlaatsBestandNaam, PlaatsIndexNaam}));
  TPlaatsLijst lijst(map_);
  std::string fout;
  ASSERT_TRUE(lijst.Open(fout));
  EXPECT_EQ(lijst.Index()['S' - 'A'], 3);
}

TEST_F(PlaatsLijstTest, UnchangedListIsNotRewritten) {
  const auto tijd = fs::last_write_time(Pad(PlaatsBestandNaam)) - std::chrono::seconds(60);
  // The file is dated back 60 seconds, so any rewrite would show up as a newer time.
  fs::last_write_time(Pad(PlaatsBestandNaam), tijd);
  {
    TPlaatsLijst lijst(map_);
    std::string fout;
    // The list goes out of scope without Sluit. The unchanged time shows that a list with no
    // changes is not written.
    ASSERT_TRUE(lijst.Open(fout));
  }
  EXPECT_EQ(fs::last_write_time(Pad(PlaatsBestandNaam)), tijd);
}

TEST_F(PlaatsLijstTest, MarksLeftByAnEarlierRunAreRemovedAtTheNextClose) {
  // The fifth argument to Plaats marks Amsterdam deleted before the list is opened.
  MaakLijst(map_, {Plaats("Amsterdam (NL)", 52.22f, 4.53f, "AMSTERDA", 1),
                   Plaats("Paris (FR)", 48.51f, 2.21f, "PARIS")});
  {
    TPlaatsLijst lijst(map_);
    std::string fout;
    ASSERT_TRUE(lijst.Open(fout));
    // A list opened with a mark already in it counts as changed. Leaving the scope without Sluit
    // still removes the mark, leaving only Paris.
    EXPECT_TRUE(lijst.IsVeranderd());
  }
  EXPECT_EQ(Namen(map_), TNamen{"Paris (FR)"});
}

// A disk that fills up halfway: the list as it was, and no work file left.
TEST_F(PlaatsLijstTest, FailedWritesLeaveTheListAsItWas) {
  std::vector<PlaatsRec> veel;
  for (int i = 0; i < 400; ++i)
    veel.push_back(Plaats("Plaats " + std::to_string(1000 + i) + " (NL)", 52, 4, "AMSTERDA"));
  MaakLijst(map_, veel);
  const std::string oud = LeesInhoud(Pad(PlaatsBestandNaam));
  // The list must be well over the 4096 given to TSchijfVol, so that writing its copy cannot
  // finish.
  ASSERT_GT(oud.size(), 8192u);

  // Insertion.
  {
    TPlaatsLijst lijst(map_);
    std::string fout;
    ASSERT_TRUE(lijst.Open(fout));
    int nummer = -1;
    {
      test::TSchijfVol vol(4096);
      EXPECT_FALSE(lijst.VoegPlaatsToe(Plaats("Aalsmeer (NL)", 52.16f, 4.46f, "AMSTERDA"), nummer,
                                       fout));
    }
    // The failed insertion names the work file in fout and keeps the count at 400. The file's
    // bytes stay the same and no work file is left.
    EXPECT_NE(fout.find("GeoCoord.$$$"), std::string::npos) << fout;
    EXPECT_EQ(lijst.Aantal(), 400);
    EXPECT_EQ(LeesInhoud(Pad(PlaatsBestandNaam)), oud);
    EXPECT_EQ(Bestanden(map_), (TNamen{PlaatsBestandNaam, PlaatsIndexNaam}));

    // Compaction on close.
    PlaatsRec p;
    lijst.Lees(7, p);
    p.Gewist = 1;
    // Marking record 7 is written to the list at once, even though the following Sluit fails.
    ASSERT_TRUE(lijst.Schrijf(7, p, fout));
    const std::string gemarkeerd = LeesInhoud(Pad(PlaatsBestandNaam));
    {
      test::TSchijfVol vol(4096);
      EXPECT_FALSE(lijst.Sluit(fout));
    }
    // After the failed compaction the marked file is exactly as it was, with no work file beside
    // it.
    EXPECT_EQ(LeesInhoud(Pad(PlaatsBestandNaam)), gemarkeerd);
    EXPECT_EQ(Bestanden(map_), (TNamen{PlaatsBestandNaam, PlaatsIndexNaam}));
  }
  // The mark is still there, and the next close removes it.
  EXPECT_EQ(Namen(map_).size(), 400u);
  EXPECT_EQ(Namen(map_)[7], "Plaats 1007 (NL)*");
  {
    TPlaatsLijst lijst(map_);
    std::string fout;
    ASSERT_TRUE(lijst.Open(fout));
  }
  // The mark survived the failed close, so the next close removes it: 400 becomes 399.
  EXPECT_EQ(Namen(map_).size(), 399u);
}

TEST_F(PlaatsLijstTest, DamagedTailAndLengthBytes) {
  std::string inhoud = LeesInhoud(Pad(PlaatsBestandNaam));
  // The first byte is the first record's name length, set to 60. The 4 bytes appended form no
  // whole record, so the count stays 6.
  inhoud[0] = 60;   // a name length beyond its field
  inhoud += "half";
  std::ofstream(Pad(PlaatsBestandNaam), std::ios::binary) << inhoud;
  TPlaatsLijst lijst(map_);
  std::string fout;
  ASSERT_TRUE(lijst.Open(fout));
  EXPECT_EQ(lijst.Aantal(), 6);
  PlaatsRec p;
  // Lees reports record 0 as faulty but still fills p with its name bytes. Record 5 reads, and 6
  // is past the end.
  EXPECT_FALSE(lijst.Lees(0, p));
  EXPECT_EQ(p.Naam.substr(0, 14), "Amsterdam (NL)");
  EXPECT_TRUE(lijst.Lees(5, p));
  EXPECT_FALSE(lijst.Lees(6, p));
}

}  // namespace
}  // namespace orvan
