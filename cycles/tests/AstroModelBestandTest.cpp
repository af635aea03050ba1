// Model files: what Bewaar writes, what Lees accepts, and that a file that does not read leaves
// the model as it was.

#include <filesystem>

#include "cycles/tests/ModelFixture.h"

namespace orvan::test {
namespace {

namespace fs = std::filesystem;

// A natal model of two harmonics: the Sun alone and the Moon against the MC, with values that
// need all their digits to read back.
void VulModel(TAstroModel& m) {
  // Natal kind, so Bewaar gives the file the extension rmo, as the tests below expect from "a" →
  // "a.rmo".
  m.Soort = ModelGeboorte;
  m.Harmonischen = 2;
  // With Harmonischen = 2 each component carries 2 × 2 + 1 = 5 parameters. Object 23 as secondary
  // of a natal model makes the model use houses, which RangeAndHousesOfAFile relies on.
  m.Komponenten = {Komponent(1, 0, 0.1, {1.0 / 3, -2.5, 40, 1e-7, -179.99}),
                   Komponent(2, 23, -1.25, {0, 3, 0.30000000000000004, 12345.678, 180})};
  m.AantalDataPunten = 412;
  m.NormaalMin = -2.5;
  m.NormaalMax = 7.125;
  m.Beschrijving[0] = "Lengte";
  m.Beschrijving[1] = "Height (cm)";
  m.Beschrijving[2] = "Taille";
  // The literal is split in two because a hex escape takes every hex digit that follows it, and
  // 'e' is one; written as one literal the last escape would swallow it.
  m.Beschrijving[3] = "Gr\xC3\xB6\xC3\x9F" "e";
}

// The expected text fixes the layout: header, "-----", harmonic, component count, then per
// component a line "primary secondary", the weight and 2 × 1 + 1 = 3 parameters one per line, then
// data points, the range and four description lines.
TEST_F(ModelTest, SavedFileFollowsTheFormatLineForLine) {
  TAstroModel m;
  m.Harmonischen = 1;
  m.Komponenten = {Komponent(14, 0, 0.5, {10, 3, -40.5})};
  m.AantalDataPunten = 7;
  m.NormaalMin = 0;
  m.NormaalMax = 10;
  m.Beschrijving[1] = "Test";
  // The given extension ".txt" is dropped and replaced by the one of the model kind; the default
  // kind gives rmo.
  ASSERT_TRUE(m.Bewaar(map.Pad() + "lengte.txt")) << m.Fout;
  EXPECT_EQ(m.Bestandsnaam, map.Pad() + "lengte.rmo");
  // The four description lines are Beschrijving[0..3]: empty, "Test", empty, empty, which is why
  // the text ends in "\nTest\n\n\n".
  EXPECT_EQ(LeesTekst(map.Pad() + "lengte.rmo"),
            "Orvan 5.0\n-----\n1 highest harmonic\n1 # components\n14 0 planets\n0.5 weight\n10\n3\n"
            "-40.5\n7 # data points\n0 10 normal graph minimum/maximum\n\nTest\n\n\n");
  // Neither the name as given nor a leftover work file with ".$$$" after the real name may remain
  // once the save succeeds.
  EXPECT_FALSE(fs::exists(map.Pad() + "lengte.txt"));
  EXPECT_FALSE(fs::exists(map.Pad() + "lengte.rmo.$$$"));
}

TEST_F(ModelTest, SaveAndReadGiveTheSameModel) {
  struct Geval {
    const char* naam;
    int soort;
    const char* bestand;
  } gevallen[] = {{"natal", ModelGeboorte, "natal.rmo"},
                  {"transit", ModelTransit, "transit.tmo"},
                  {"relationship", ModelRelatie, "relationship.omo"}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TAstroModel m;
    VulModel(m);
    m.Soort = g.soort;
    ASSERT_TRUE(m.Bewaar(map.Pad() + g.naam)) << m.Fout;
    EXPECT_EQ(m.Bestandsnaam, map.Pad() + g.bestand);
    // The reader starts with a kind other than the one saved, so a passing test proves the kind is
    // taken from the extension and not kept from the reader.
    TAstroModel gelezen(ModelRelatie == g.soort ? ModelGeboorte : ModelRelatie);
    ASSERT_TRUE(gelezen.Lees(map.Pad() + g.bestand)) << gelezen.Fout;
    VerwachtGelijk(m, gelezen);
    // A successful read also moves Bestandsnaam to the file just read.
    EXPECT_EQ(gelezen.Bestandsnaam, map.Pad() + g.bestand);
  }
}

TEST_F(ModelTest, KindComesFromTheExtensionInAnyCase) {
  TAstroModel m;
  VulModel(m);
  ASSERT_TRUE(m.Bewaar(map.Pad() + "a"));
  // The renamed file mixes upper and lower case; the extension must still be recognised as
  // transit.
  fs::rename(map.Pad() + "a.rmo", map.Pad() + "A.TmO");
  TAstroModel gelezen;
  ASSERT_TRUE(gelezen.Lees(map.Pad() + "A.TmO")) << gelezen.Fout;
  EXPECT_EQ(gelezen.Soort, ModelTransit);
  // Bestandsextensie gives the extension in lower case whatever the case on disk.
  EXPECT_EQ(gelezen.Bestandsextensie(), "tmo");
}

TEST_F(ModelTest, ReadsExtraHeaderLinesTrailingWordsCrLfAndNoDescriptions) {
  // Lines before the "-----" line are skipped, including one that starts with "-----" but has more
  // words; numbers are read from the start of a line after leading blanks or tabs, and the rest of
  // the line is ignored; CRLF endings are accepted.
  SchrijfTekst(map.Pad() + "oud.rmo",
               "Orvan 4.2\r\nmade by hand\r\n----- not yet\r\n-----\r\n"
               "1\r\n1 components follow\r\n 3   14\tplanets and more\r\n2 weight\r\n"
               "1\r\n2.5 amplitude\r\n-90\r\n0 # data points\r\n-1 1 normal range\r\n");
  TAstroModel m;
  ASSERT_TRUE(m.Lees(map.Pad() + "oud.rmo")) << m.Fout;
  EXPECT_EQ(m.Harmonischen, 1);
  ASSERT_EQ(m.Komponenten.size(), 1u);
  EXPECT_EQ(m.Komponenten[0].Primair, 3);
  EXPECT_EQ(m.Komponenten[0].Secundair, 14);
  EXPECT_EQ(m.Komponenten[0].Gewicht, 2);
  // The three parameters 1, 2.5 and -90 land from index 1 on, with index 0 holding 0, so the
  // vector has 2 × harmonics + 2 = 4 entries.
  EXPECT_EQ(m.Komponenten[0].Parameters, (std::vector<double>{0, 1, 2.5, -90}));
  EXPECT_EQ(m.NormaalMin, -1);
  EXPECT_EQ(m.NormaalMax, 1);
  // A file that ends after the range line leaves every description empty.
  for (const std::string& b : m.Beschrijving) EXPECT_EQ(b, "");
}

TEST_F(ModelTest, DamagedFilesAreRefusedAndTheModelStaysAsItWas) {
  // A minimal valid natal file with one harmonic, object 1 alone, weight 2 and parameters 1, 2, 3;
  // the truncated cases below cut it with find.
  const std::string goed =
      "Orvan 5.0\n-----\n1 highest harmonic\n1 # components\n1 0 planets\n2 weight\n1\n2\n3\n"
      "5 # data points\n0 10 normal graph minimum/maximum\n";
  struct Geval {
    const char* naam;
    std::string tekst;
    // Cases that give no file name are written as kapot.rmo, so only the two last cases test the
    // extension.
    const char* bestand = "kapot.rmo";
  } gevallen[] = {
      {"empty file", ""},
      {"no separator", "Orvan 5.0\n1 highest harmonic\n"},
      {"separator with blanks only", "Orvan 5.0\n ----- \n1\n0\n0\n0 1\n"},
      {"nothing after the separator", "Orvan 5.0\n-----\n"},
      {"harmonic 0", "-----\n0 highest harmonic\n0 # components\n0\n0 1\n"},
      {"harmonic 50", "-----\n50 highest harmonic\n0 # components\n0\n0 1\n"},
      {"harmonic not a number", "-----\nH highest harmonic\n0\n0\n0 1\n"},
      {"harmonic with a fraction", "-----\n1.5 highest harmonic\n0\n0\n0 1\n"},
      {"negative component count", "-----\n1\n-1 # components\n0\n0 1\n"},
      {"component count larger than the file", "-----\n1\n3 # components\n1 0\n2\n1\n2\n3\n0\n0 1\n"},
      {"secondary object missing", "-----\n1\n1\n1 planets\n2\n1\n2\n3\n0\n0 1\n"},
      {"object with a fraction", "-----\n1\n1\n1.5 0\n2\n1\n2\n3\n0\n0 1\n"},
      {"object beyond 32 bits", "-----\n1\n1\n99999999999 0\n2\n1\n2\n3\n0\n0 1\n"},
      {"weight not a number", "-----\n1\n1\n1 0\nheavy weight\n1\n2\n3\n0\n0 1\n"},
      {"parameter nan", "-----\n1\n1\n1 0\n2\nnan\n2\n3\n0\n0 1\n"},
      {"parameter with a comma", "-----\n1\n1\n1 0\n2\n1,5\n2\n3\n0\n0 1\n"},
      {"truncated in the parameters", goed.substr(0, goed.find("3\n5 #"))},
      {"no data point count", goed.substr(0, goed.find("5 #"))},
      {"negative data point count", "-----\n1\n0\n-4 # data points\n0 1\n"},
      {"no range", goed.substr(0, goed.find("0 10"))},
      {"maximum missing", "-----\n1\n0\n0\n0 normal graph\n"},
      {"maximum not a number", "-----\n1\n0\n0\n0 ten\n"},
      {"good text, unknown extension", goed, "goed.mod"},
      {"good text, no extension", goed, "goed"},
  };
  // The model is saved and read back first so that Bestandsnaam points at voor.rmo and kopie holds
  // an equal model to compare with after each failed read.
  TAstroModel m;
  VulModel(m);
  ASSERT_TRUE(m.Bewaar(map.Pad() + "voor"));
  ASSERT_TRUE(m.Lees(map.Pad() + "voor.rmo"));
  TAstroModel kopie;
  ASSERT_TRUE(kopie.Lees(map.Pad() + "voor.rmo"));
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SchrijfTekst(map.Pad() + g.bestand, g.tekst);
    // Each failed read must set Fout and leave every field and Bestandsnaam exactly as they were,
    // so a partial read may not be written into the model.
    EXPECT_FALSE(m.Lees(map.Pad() + g.bestand));
    EXPECT_FALSE(m.Fout.empty());
    VerwachtGelijk(m, kopie);
    EXPECT_EQ(m.Bestandsnaam, map.Pad() + "voor.rmo");
    double lo = 0, hi = 0;
    bool huizen = false;
    // LeesBereik must refuse the same damaged files.
    EXPECT_FALSE(LeesBereik(map.Pad() + g.bestand, lo, hi, huizen));
  }
  // A file that does not exist fails the same way.
  EXPECT_FALSE(m.Lees(map.Pad() + "bestaat-niet.rmo"));
  VerwachtGelijk(m, kopie);
  // The good text itself reads.
  SchrijfTekst(map.Pad() + "goed.rmo", goed);
  EXPECT_TRUE(m.Lees(map.Pad() + "goed.rmo")) << m.Fout;
}

TEST_F(ModelTest, SaveIsWholeOrNothing) {
  TAstroModel m;
  VulModel(m);
  ASSERT_TRUE(m.Bewaar(map.Pad() + "model"));
  const std::string eerst = LeesTekst(map.Pad() + "model.rmo");

  // A component without its parameters: refused, the old file unchanged, no work file left.
  TAstroModel onvolledig;
  VulModel(onvolledig);
  // The second component now has 4 of its 5 parameters, which Bewaar must refuse before it touches
  // the existing file.
  onvolledig.Komponenten[1].Parameters.pop_back();
  EXPECT_FALSE(onvolledig.Bewaar(map.Pad() + "model"));
  EXPECT_FALSE(onvolledig.Fout.empty());
  EXPECT_EQ(LeesTekst(map.Pad() + "model.rmo"), eerst);

  onvolledig.Komponenten[1].Parameters.push_back(0);
  // Parameters complete again, but harmonic 0 is out of range and is also refused.
  onvolledig.Harmonischen = 0;
  EXPECT_FALSE(onvolledig.Bewaar(map.Pad() + "model"));
  EXPECT_EQ(LeesTekst(map.Pad() + "model.rmo"), eerst);

  // A folder that does not exist.
  EXPECT_FALSE(m.Bewaar(map.Pad() + "geen/map/model"));
  EXPECT_FALSE(m.Fout.empty());
  // A failed save keeps Bestandsnaam at the last file that was saved.
  EXPECT_EQ(m.Bestandsnaam, map.Pad() + "model.rmo");
  // No failed save of this test may leave a ".$$$" work file in the folder.
  for (const auto& e : fs::directory_iterator(map.Pad()))
    EXPECT_EQ(e.path().string().find("$$$"), std::string::npos) << e.path();
}

TEST_F(ModelTest, DescriptionsStayOnTheirLines) {
  TAstroModel m;
  VulModel(m);
  // A line break inside a description would shift every line after it; it is written as a blank,
  // so it reads back as "two lines" and the next description stays on its own line.
  m.Beschrijving[0] = "two\nlines";
  ASSERT_TRUE(m.Bewaar(map.Pad() + "d"));
  TAstroModel gelezen;
  ASSERT_TRUE(gelezen.Lees(map.Pad() + "d.rmo"));
  EXPECT_EQ(gelezen.Beschrijving[0], "two lines");
  EXPECT_EQ(gelezen.Beschrijving[1], "Height (cm)");
  std::string tekst;
  // LeesBeschrijving counts from 1, so 2 gives Beschrijving[1].
  EXPECT_TRUE(LeesBeschrijving(map.Pad() + "d.rmo", 2, tekst));
  EXPECT_EQ(tekst, "Height (cm)");
  gelezen.Beschrijving[2].clear();
  ASSERT_TRUE(gelezen.Bewaar(map.Pad() + "d"));
  // An empty description counts as not found; 5 is past the four description lines; a missing file
  // also fails.
  EXPECT_FALSE(LeesBeschrijving(map.Pad() + "d.rmo", 3, tekst));
  EXPECT_FALSE(LeesBeschrijving(map.Pad() + "d.rmo", 5, tekst));
  EXPECT_FALSE(LeesBeschrijving(map.Pad() + "geen.rmo", 1, tekst));
}

TEST_F(ModelTest, RangeAndHousesOfAFile) {
  TAstroModel m;
  VulModel(m);   // natal, Moon - MC: uses houses
  ASSERT_TRUE(m.Bewaar(map.Pad() + "r"));
  double lo = 0, hi = 0;
  bool huizen = false;
  // LeesBereik gives the NormaalMin and NormaalMax that VulModel set, and whether the file's
  // components use houses.
  ASSERT_TRUE(LeesBereik(map.Pad() + "r.rmo", lo, hi, huizen));
  EXPECT_EQ(lo, -2.5);
  EXPECT_EQ(hi, 7.125);
  EXPECT_TRUE(huizen);
  m.Soort = ModelTransit;   // a natal cusp as the secondary object of a transit: no houses
  ASSERT_TRUE(m.Bewaar(map.Pad() + "r"));
  ASSERT_TRUE(LeesBereik(map.Pad() + "r.tmo", lo, hi, huizen));
  EXPECT_FALSE(huizen);
}

// Objects 14 to 25 count as house cusps (14 Ascendant, 23 MC, 25 the twelfth cusp); 13 and the
// sign beginnings from 26 do not. A cusp as primary counts for every kind, a cusp as secondary
// only for a natal model.
TEST(ModelHuizen, HouseCuspsByKind) {
  struct Geval {
    const char* naam;
    int soort;
    std::vector<std::pair<int, int>> objecten;
    bool huizen;
  } gevallen[] = {
      {"no components", ModelGeboorte, {}, false},
      {"planets only", ModelGeboorte, {{1, 0}, {2, 1}, {13, 10}}, false},
      {"Ascendant primary", ModelGeboorte, {{1, 0}, {14, 0}}, true},
      {"twelfth cusp primary", ModelTransit, {{25, 1}}, true},
      {"MC secondary, natal", ModelGeboorte, {{3, 23}}, true},
      {"MC secondary, transit", ModelTransit, {{3, 23}}, false},
      {"MC secondary, relationship", ModelRelatie, {{3, 23}}, false},
      {"sign beginning is no cusp", ModelGeboorte, {{26, 0}, {1, 37}}, false},
      {"object 13 is no cusp", ModelGeboorte, {{13, 0}}, false},
  };
  for (const Geval& g : gevallen) {
    std::vector<CyklusDef> k;
    // Parameters and weight do not matter to GebruiktHuizen; only the objects and the kind are
    // looked at.
    for (auto [a, b] : g.objecten) k.push_back(test::Komponent(a, b, 1, {0, 0, 0}));
    EXPECT_EQ(GebruiktHuizen(g.soort, k), g.huizen) << g.naam;
  }
}

}  // namespace
}  // namespace orvan::test
