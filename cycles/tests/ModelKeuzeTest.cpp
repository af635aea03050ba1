// The logic of the model selection dialog: the files of a kind, the range of the checked models
// and the checks of OK.

#include "cycles/ModelKeuze.h"
#include "cycles/tests/ModelFixture.h"

namespace orvan::test {
namespace {

// Saves a one-component model of kind soort with normal range lo..hi and an English description;
// the file gets the .rmo extension, as b.rmo below shows.
void Bewaar(const std::string& pad, int soort, double lo, double hi, int primair,
            const std::string& engels = {}) {
  TAstroModel m(soort);
  m.Komponenten = {Komponent(primair, 0, 1, {0, 1, 0})};
  m.NormaalMin = lo;
  m.NormaalMax = hi;
  m.Beschrijving[1] = engels;
  ASSERT_TRUE(m.Bewaar(pad)) << m.Fout;
}

TEST_F(ModelTest, ModelsOfAKindWithTheirDescriptions) {
  Bewaar(map.Pad() + "b", ModelGeboorte, 0, 10, 1, "Height");
  // Object 14 makes the model use houses and object 1 does not, as GebruiktHuizen shows for a and
  // b.
  Bewaar(map.Pad() + "a", ModelGeboorte, -5, 3, 14);
  Bewaar(map.Pad() + "t", ModelTransit, 0, 1, 1, "Transit");
  // A damaged file stays in the list under its bare name, marked unreadable.
  SchrijfTekst(map.Pad() + "kapot.rmo", "-----\n1\n");
  // The upper-case extension is found too, and names sort by byte, so GROOT comes before a.
  SchrijfTekst(map.Pad() + "GROOT.RMO", LeesTekst(map.Pad() + "b.rmo"));
  // Language 2 takes the English description: Tekst is the name without extension, plus the
  // description in brackets when that is not empty.
  const auto lijst = ZoekModellen(map.Pad(), ModelGeboorte, 2);
  ASSERT_EQ(lijst.size(), 4u);
  EXPECT_EQ(lijst[0].Tekst, "GROOT (Height)");
  EXPECT_EQ(lijst[1].Tekst, "a");
  EXPECT_TRUE(lijst[1].GebruiktHuizen);
  EXPECT_EQ(lijst[2].Tekst, "b (Height)");
  EXPECT_EQ(lijst[2].Bestand, map.Pad() + "b.rmo");
  EXPECT_FALSE(lijst[2].GebruiktHuizen);
  EXPECT_EQ(lijst[3].Tekst, "kapot");
  EXPECT_FALSE(lijst[3].Leesbaar);
  EXPECT_EQ(ZoekModellen(map.Pad(), ModelGeboorte, 1)[2].Tekst, "b");   // no Dutch description
  ASSERT_EQ(ZoekModellen(map.Pad(), ModelTransit, 2).size(), 1u);
  // Kinds are kept apart, and a missing folder gives an empty list rather than an error.
  EXPECT_TRUE(ZoekModellen(map.Pad(), ModelRelatie, 2).empty());
  EXPECT_TRUE(ZoekModellen(map.Pad() + "geen/", ModelGeboorte, 2).empty());
}

TEST(ModelKeuzeBereik, RangeOfTheCheckedModels) {
  auto model = [](double lo, double hi, bool huizen, bool leesbaar = true) {
    TModelKeuze m;
    m.Minimum = lo;
    m.Maximum = hi;
    m.GebruiktHuizen = huizen;
    m.Leesbaar = leesbaar;
    return m;
  };
  const std::vector<TModelKeuze> modellen = {model(0, 10, false), model(-5, 3, true),
                                             model(-100, 100, true, false), model(2, 2, false)};
  struct Geval {
    const char* naam;
    std::vector<bool> gekozen;
    bool gevonden;
    double lo, hi;
    bool huizen;
  } gevallen[] = {
      {"both ranges combine", {true, true, false, false}, true, -5, 10, true},
      {"one planet model", {true, false, false, false}, true, 0, 10, false},
      {"unreadable model ignored", {true, false, true, false}, true, 0, 10, false},
      {"equal bounds widen by one", {false, false, false, true}, true, 2, 3, false},
      {"none checked", {false, false, false, false}, false, 0, 0, false},
      {"only the unreadable one", {false, false, true, false}, false, 0, 0, false},
  };
  // GekozenBereik joins the minima and maxima of the checked readable models and uses houses if
  // any of them does; 2..2 widens to 2..3, and with nothing readable checked it returns false and
  // leaves b as it was.
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TModelBereik b{-1, -1, false};
    EXPECT_EQ(GekozenBereik(modellen, g.gekozen, b), g.gevonden);
    if (!g.gevonden) {
      EXPECT_EQ(b.Minimum, -1);
      continue;
    }
    EXPECT_EQ(b.Minimum, g.lo);
    EXPECT_EQ(b.Maximum, g.hi);
    EXPECT_EQ(b.GebruiktHuizen, g.huizen);
  }
}

TEST(ModelKeuzeBereik, ChecksOfOk) {
  struct Geval {
    int gekozen;
    const char* lo;
    const char* hi;
    const char* sleutel;
  } gevallen[] = {
      {0, "0", "1", "UMoetModelKiezen"}, {1, "", "1", "GeefMinMax"},
      {2, "0", "x", "GeefMinMax"},       {1, "1,5", "3", "GeefMinMax"},
      {1, "3", "3", "MaxMoetGroterDanMin"}, {1, "4", "-3", "MaxMoetGroterDanMin"},
      {1, " -5 ", "10", ""},
  };
  // Checks run in order: a model must be checked, both bounds must parse (1,5 with a comma does
  // not), and max must exceed min strictly; spaces around a number are allowed.
  for (const Geval& g : gevallen) {
    double lo = 99, hi = 99;
    EXPECT_EQ(ControleerModelKeuze(g.gekozen, g.lo, g.hi, lo, hi), g.sleutel) << g.lo << " " << g.hi;
    if (*g.sleutel == 0) {
      EXPECT_EQ(lo, -5);
      EXPECT_EQ(hi, 10);
    }
  }
}

}  // namespace
}  // namespace orvan::test
