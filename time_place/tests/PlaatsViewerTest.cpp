// The place browser's logic: typing a prefix, the keys, the display line and its selection,
// positioning by name, storing a new place from Insert and the deletion mark.

#include "time_place/PlaatsLijstModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"
#include "shell/Cp1252.h"
#include "time_place/tests/PlaatsLijstHulp.h"

namespace orvan {
namespace {

using test::MaakLijst;
using test::Namen;
using test::Plaats;

class PlaatsViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The keys sort in this order, 0 to 9: 's-Hertogenbosch's key "SHERTOGENBOSCH(NL" sorts before
    // SPRINGFIELD, and "Straße" folds to STRASSE.
    MaakLijst(map_, {Plaats("Aarau (CH)", 47.23f, 8.03f, "ZURICH"),
                     Plaats("Amsterdam (NL)", 52.22f, 4.53f, "AMSTERDA"),
                     Plaats("'s-Hertogenbosch (NL)", 51.42f, 5.18f, "AMSTERDA"),
                     Plaats("Springfield (US-IL)", 39.48f, -89.39f, "CHICAGO"),
                     Plaats("Springfield (US-MO)", 37.13f, -93.18f, "CHICAGO"),
                     Plaats("Straße (DE)", 50, 10, "BERLIN"),
                     Plaats("Zaandam (NL)", 52.26f, 4.49f, "AMSTERDA"),
                     Plaats("Zug (CH)", 47.10f, 8.31f, "ZURICH"),
                     Plaats("Zürich (CH)", 47.22f, 8.33f, "ZURICH"),
                     Plaats("Zwolle (NL)", 52.31f, 6.05f, "AMSTERDA")});
    viewer_.OnPiep = [this] { ++piepen_; };
    // OnPiep is set before Open so that every beep during a test is counted.
    ASSERT_TRUE(viewer_.Open());
  }

  void Typ(const std::string& tekst) {
    for (const char c : tekst) viewer_.ToetsDruk(c);
  }
  std::string Naam() const { return viewer_.HuidigeRec().Naam; }
  std::string Geselekteerd() const {
    // The selection length counts characters, not bytes, so the first SelektieLengte code points
    // are taken. "Zür" is 3 characters but 4 UTF-8 bytes.
    const std::u32string tekens = Codepunten(viewer_.Tekst());
    std::string uit;
    for (std::size_t i = 0; i < viewer_.SelektieLengte(); ++i) uit += Utf8(tekens[i]);
    return uit;
  }

  std::string map_ = test::NieuweTijdelijkeMap();
  test::TOpnameInteraktie interaktie_;
  TPlaatsLijstModel viewer_{map_};
  int piepen_ = 0;
};

TEST_F(PlaatsViewerTest, TypingLandsOnTheFirstMatch) {
  struct Geval {
    const char* getypt;
    const char* naam;
    const char* geselekteerd;
  };
  const Geval gevallen[] = {
      {"z", "Zaandam (NL)", "Z"},
      {"zu", "Zug (CH)", "Zu"},
      {"zur", "Zürich (CH)", "Zür"},
      {"ZUR", "Zürich (CH)", "Zür"},
      {"zurich(", "Zürich (CH)", "Zürich ("},
      {"a", "Aarau (CH)", "A"},
      {"am", "Amsterdam (NL)", "Am"},
      // Apostrophe, hyphen and blanks are selected without being typed.
      {"shert", "'s-Hertogenbosch (NL)", "'s-Hert"},
      {"strass", "Straße (DE)", "Straß"},
      {"springfield(usm", "Springfield (US-MO)", "Springfield (US-M"},
      // Characters outside the accepted set are ignored.
      {"z1u-r", "Zürich (CH)", "Zür"},
      // A prefix that no name has stops at the first name after it; past the end at the last.
      {"zv", "Zwolle (NL)", "Zw"},
      {"zz", "Zwolle (NL)", "Zw"},
      // Before the first entry.
      {"aa", "Aarau (CH)", "Aa"},
  };
  for (const Geval& g : gevallen) {
    // Begin clears the prefix and GaNaar(4) leaves the current entry mid-list, so each case types
    // from the same point.
    viewer_.ToetsNeer(TLijstToets::Begin);
    viewer_.GaNaar(4);   // from anywhere in the list
    Typ(g.getypt);
    EXPECT_EQ(Naam(), g.naam) << "typed " << g.getypt;
    EXPECT_EQ(Geselekteerd(), g.geselekteerd) << "typed " << g.getypt;
  }
}

TEST_F(PlaatsViewerTest, PrefixFollowsTheEntryTheArrowsMovedTo) {
  Typ("zur");
  EXPECT_EQ(Naam(), "Zürich (CH)");
  viewer_.ToetsNeer(TLijstToets::Op);
  EXPECT_EQ(Naam(), "Zug (CH)");
  // The next letter extends the current entry's key, ZUG, not the typed ZUR.
  Typ("x");
  EXPECT_EQ(viewer_.Prefix(), "ZUGX");
  EXPECT_EQ(Naam(), "Zürich (CH)");
}

TEST_F(PlaatsViewerTest, NoMatchIsToldUntilTheUserMovesOrShortensToAMatch) {
  struct Geval {
    const char* naam;
    std::vector<const char*> stappen;   // letters to type, or "<" Backspace, "v" Down, "^" Home
    bool geenTreffer;
  };
  // With "amsx" the view lands on the first key after AMSX, 's-Hertogenbosch. Backspace to AMS
  // does not move it, so there is still no match. With "zx" the view stays on Zwolle, the last
  // entry, which starts with Z once the x is removed.
  const std::vector<Geval> gevallen = {
      {"a match", {"amst"}, false},
      {"no name with that prefix", {"xyzzyq"}, true},
      {"mistyped at the end", {"amsterdx"}, true},
      {"past the last entry", {"zz"}, true},
      {"shortened to a match", {"zx", "<"}, false},
      // Removing a letter does not move back: the entry shown still does not match.
      {"shortened, still on the entry after the miss", {"amsx", "<"}, true},
      {"moved on purpose", {"amsx", "v"}, false},
      {"prefix cleared", {"amsx", "^"}, false},
      {"matching again after a miss", {"zx", "<", "w"}, false},
      {"a letter no name has after a match", {"amst", "q"}, true},
  };
  for (const Geval& g : gevallen) {
    viewer_.ToetsNeer(TLijstToets::Begin);
    viewer_.GaNaar(0);
    for (const std::string stap : g.stappen) {
      if (stap == "<")
        viewer_.ToetsNeer(TLijstToets::Terug);
      else if (stap == "v")
        viewer_.ToetsNeer(TLijstToets::Neer);
      else if (stap == "^")
        viewer_.ToetsNeer(TLijstToets::Begin);
      else
        Typ(stap);
    }
    EXPECT_EQ(viewer_.GeenTreffer(), g.geenTreffer) << g.naam;
  }
}

TEST_F(PlaatsViewerTest, HerstelWissenTakesBackEveryMarkToggledSinceOpening) {
  Typ("zug");
  // Zug is marked, Aarau is marked and unmarked, and Zwolle is marked.
  viewer_.ToetsNeer(TLijstToets::CtrlWissen);
  viewer_.ZoekOp("Aarau (CH)");
  viewer_.ToetsNeer(TLijstToets::CtrlWissen);
  viewer_.ToetsNeer(TLijstToets::CtrlWissen);   // marked and restored: stays restored
  viewer_.ZoekOp("Zwolle (NL)");
  viewer_.ToetsNeer(TLijstToets::CtrlWissen);
  // An insertion in between moves the entries after it.
  viewer_.OnNieuwePlaats = [](PlaatsRec& p, std::uint8_t& kode) {
    p = Plaats("Basel (CH)", 47.33f, 7.35f, "ZURICH");
    kode = InvoerBewaren;
  };
  viewer_.ToetsNeer(TLijstToets::Invoegen);
  // Basel sorts in at 1 and moves every later entry up by one. HerstelWissen still clears the
  // marks on Zug and Zwolle at their new positions, so all 11 places survive Sluit, each once.
  EXPECT_TRUE(viewer_.HerstelWissen());
  EXPECT_FALSE(viewer_.IsGewist());
  ASSERT_TRUE(viewer_.Sluit());
  const std::vector<std::string> namen = Namen(map_);
  EXPECT_EQ(namen.size(), 11u);
  for (const char* naam : {"Zug (CH)", "Zwolle (NL)", "Aarau (CH)", "Basel (CH)"})
    EXPECT_EQ(std::count(namen.begin(), namen.end(), naam), 1) << naam;
}

TEST_F(PlaatsViewerTest, Keys) {
  Typ("zur");
  // Terug and Links each take one letter off the prefix without moving the entry. Rechts and Einde
  // leave both the prefix and the entry as they were.
  viewer_.ToetsNeer(TLijstToets::Terug);
  EXPECT_EQ(viewer_.Prefix(), "ZU");
  EXPECT_EQ(Naam(), "Zürich (CH)") << "removing a letter does not move";
  viewer_.ToetsNeer(TLijstToets::Links);
  EXPECT_EQ(viewer_.Prefix(), "Z");
  viewer_.ToetsNeer(TLijstToets::Rechts);
  viewer_.ToetsNeer(TLijstToets::Einde);
  EXPECT_EQ(viewer_.Prefix(), "Z");
  EXPECT_EQ(Naam(), "Zürich (CH)");
  viewer_.ToetsNeer(TLijstToets::Begin);
  EXPECT_EQ(viewer_.Prefix(), "");
  EXPECT_EQ(viewer_.SelektieLengte(), 0u);
  viewer_.ToetsNeer(TLijstToets::Neer);
  // Neer on the last entry stays put, as Op does on the first.
  viewer_.ToetsNeer(TLijstToets::Neer);   // past the last entry: stays on it
  EXPECT_EQ(Naam(), "Zwolle (NL)");
  viewer_.GaNaar(0);
  viewer_.ToetsNeer(TLijstToets::Op);
  EXPECT_EQ(Naam(), "Aarau (CH)");
}

TEST(PlaatsViewer, BeepsWhenThePrefixIsFull) {
  // The prefix follows the current entry's key, so only a key of 35 letters lets it grow so long.
  const std::string map = test::NieuweTijdelijkeMap();
  // The prefix grows only along the current entry's key, so a key of 35 letters is needed to fill
  // it.
  const std::string lang(35, 'A');
  MaakLijst(map, {Plaats(lang, 1, 1, ""), Plaats("Zug (CH)", 47.10f, 8.31f, "ZURICH")});
  test::TOpnameInteraktie interaktie;
  TPlaatsLijstModel viewer(map);
  int piepen = 0;
  viewer.OnPiep = [&] { ++piepen; };
  ASSERT_TRUE(viewer.Open());
  for (int i = 0; i < 35; ++i) viewer.ToetsDruk('a');
  EXPECT_EQ(viewer.Prefix(), lang);
  EXPECT_EQ(piepen, 0);
  // The 36th letter beeps and changes neither the prefix nor the 35-character selection.
  viewer.ToetsDruk('a');
  EXPECT_EQ(piepen, 1);
  EXPECT_EQ(viewer.Prefix(), lang);
  EXPECT_EQ(viewer.SelektieLengte(), 35u);
}

TEST(PlaatsViewer, DisplayLine) {
  struct Geval {
    PlaatsRec plaats;
    std::string regel;
  };
  // The latitude ends in column 42 whatever the length of the name (in characters, not bytes).
  const Geval gevallen[] = {
      {Plaats("Amsterdam (NL)", 52.22f, 4.53f, "AMSTERDA"),
       "Amsterdam (NL)" + std::string(23, ' ') + "52.22" + "    4.53" + " AMSTERDA"},
      {Plaats("Zürich (CH)", 47.22f, 8.33f, "ZURICH"),
       "Zürich (CH)" + std::string(26, ' ') + "47.22" + "    8.33" + " ZURICH"},
      {Plaats("Springfield (US-MO)", 37.13f, -93.18f, "CHICAGO"),
       "Springfield (US-MO)" + std::string(18, ' ') + "37.13" + "  -93.18" + " CHICAGO"},
      {Plaats("Buenos Aires (AR)", -34.36f, -58.23f, ""),
       "Buenos Aires (AR)" + std::string(19, ' ') + "-34.36" + "  -58.23" + " "},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(PlaatsRegel(g.plaats), g.regel);
}

TEST_F(PlaatsViewerTest, ZoekOpFindsANameByItsFoldedCharacters) {
  for (const char* naam : {"Zürich (CH)", "'s-Hertogenbosch (NL)", "Springfield (US-MO)",
                           "Straße (DE)", "Aarau (CH)"}) {
    // Each search starts from record 5, so ZoekOp must move both back and forth, and finds every
    // name without a beep.
    viewer_.GaNaar(5);
    viewer_.ZoekOp(naam);
    EXPECT_EQ(Naam(), naam);
  }
  EXPECT_EQ(piepen_, 0);
}

TEST_F(PlaatsViewerTest, InsertStoresThePlaceWhenTheOwnerSaysSo) {
  std::vector<std::string> sjablonen;
  std::vector<double> bezig;
  viewer_.OnBewarenBezig = [&](double p) { bezig.push_back(p); };
  // The handler receives the current place as a template and sets kode. InvoerBewaren asks for the
  // place to be stored.
  viewer_.OnNieuwePlaats = [&](PlaatsRec& p, std::uint8_t& kode) {
    sjablonen.push_back(p.Naam);
    p = Plaats("Zeist (NL)", 52.05f, 5.14f, "AMSTERDA");
    kode = InvoerBewaren;
  };
  Typ("zw");
  viewer_.ToetsNeer(TLijstToets::Invoegen);
  EXPECT_EQ(sjablonen, std::vector<std::string>{"Zwolle (NL)"}) << "the current place is the template";
  EXPECT_EQ(Naam(), "Zeist (NL)");
  // After storing, the view is on the new record and the prefix is its name key, ZEIST(NL. Zeist
  // goes to 7, right after Zaandam.
  EXPECT_EQ(viewer_.Prefix(), "ZEIST(NL");
  ASSERT_GE(bezig.size(), 3u);
  // OnBewarenBezig first reports -1, then progress, ending at 100. interaktie_ also ends its
  // progress at 100.
  EXPECT_EQ(bezig.front(), -1);
  EXPECT_EQ(bezig.back(), 100);
  EXPECT_EQ(interaktie_.voortgang.back(), 100);
  EXPECT_EQ(Namen(map_)[6], "Zaandam (NL)");
  EXPECT_EQ(Namen(map_)[7], "Zeist (NL)");

  // A place for this horoscope only is not stored; the line is shown again without a prefix.
  viewer_.OnNieuwePlaats = [](PlaatsRec& p, std::uint8_t& kode) {
    p = Plaats("Ergens", 1, 1, "");
    // With InvoerEenmalig the place is not stored: the count stays 11, the view stays on Zeist,
    // and the prefix is cleared.
    kode = InvoerEenmalig;
  };
  viewer_.ToetsNeer(TLijstToets::Invoegen);
  EXPECT_EQ(Naam(), "Zeist (NL)");
  EXPECT_EQ(viewer_.Prefix(), "");
  EXPECT_EQ(viewer_.Aantal(), 11);
}

TEST_F(PlaatsViewerTest, InsertedPlaceIsShownAmongPlacesOfTheSameName) {
  viewer_.OnNieuwePlaats = [](PlaatsRec& p, std::uint8_t& kode) {
    // Zone ZZZ sorts after ZURICH in the key, so the new Zug follows the old one, and the view
    // shows the new record.
    p = Plaats("Zug (CH)", 47.10f, 8.31f, "ZZZ");   // after the Zug already there
    kode = InvoerBewaren;
  };
  viewer_.ToetsNeer(TLijstToets::Invoegen);
  EXPECT_EQ(Naam(), "Zug (CH)");
  EXPECT_EQ(viewer_.HuidigeRec().Zone, "ZZZ");
}

TEST_F(PlaatsViewerTest, FailedInsertionIsReportedAndKeepsTheList) {
  const std::string oud = test::LeesInhoud(map_ + PlaatsBestandNaam);
  viewer_.OnNieuwePlaats = [](PlaatsRec& p, std::uint8_t& kode) {
    p = Plaats("Zeist (NL)", 52.05f, 5.14f, "AMSTERDA");
    kode = InvoerBewaren;
  };
  Typ("zug");
  {
    // TSchijfVol(64) makes the insertion fail. It is reported in one message naming
    // PlaatsLijstNietGeschreven and the work file, while the entry, the count of 10 and the file
    // stay as they were.
    test::TSchijfVol vol(64);
    viewer_.ToetsNeer(TLijstToets::Invoegen);
  }
  ASSERT_EQ(interaktie_.meldingen.size(), 1u);
  EXPECT_NE(interaktie_.meldingen[0].tekst.find("PlaatsLijstNietGeschreven"), std::string::npos);
  EXPECT_NE(interaktie_.meldingen[0].tekst.find("GeoCoord.$$$"), std::string::npos);
  EXPECT_EQ(Naam(), "Zug (CH)");
  EXPECT_EQ(viewer_.Aantal(), 10);
  EXPECT_EQ(test::LeesInhoud(map_ + PlaatsBestandNaam), oud);
}

TEST_F(PlaatsViewerTest, CtrlDeleteMarksAndTheCloseRemoves) {
  Typ("zug");
  viewer_.ToetsNeer(TLijstToets::CtrlWissen);
  EXPECT_TRUE(viewer_.IsGewist());
  // The marked Zug is still found by typing and by ZoekOp, since marks are removed only when the
  // list closes.
  Typ("w");   // a marked entry stays in the list while it is open
  viewer_.ZoekOp("Zug (CH)");
  EXPECT_TRUE(viewer_.IsGewist());
  viewer_.ZoekOp("Aarau (CH)");
  viewer_.ToetsNeer(TLijstToets::CtrlWissen);
  viewer_.ToetsNeer(TLijstToets::CtrlWissen);
  EXPECT_FALSE(viewer_.IsGewist());
  ASSERT_TRUE(viewer_.Sluit());
  const std::vector<std::string> namen = Namen(map_);
  // Only Zug was left marked, so Sluit removes it and 9 places remain. Aarau, toggled twice, is
  // kept.
  EXPECT_EQ(namen.size(), 9u);
  EXPECT_EQ(std::count(namen.begin(), namen.end(), "Zug (CH)"), 0);
  EXPECT_EQ(namen.front(), "Aarau (CH)");
}

TEST(PlaatsViewer, EmptyList) {
  test::TOpnameInteraktie interaktie;
  TPlaatsLijstModel viewer(test::NieuweTijdelijkeMap());
  ASSERT_TRUE(viewer.Open());
  for (const char c : std::string("zur")) viewer.ToetsDruk(c);
  viewer.ToetsNeer(TLijstToets::Neer);
  viewer.ToetsNeer(TLijstToets::CtrlWissen);
  // On an empty list, typing, Neer and CtrlWissen leave no current entry (-1) and no text, and
  // nothing is marked.
  EXPECT_EQ(viewer.Huidige(), -1);
  EXPECT_EQ(viewer.Tekst(), "");
  EXPECT_FALSE(viewer.IsGewist());
}

}  // namespace
}  // namespace orvan
