// The condition language of the interpretation files, as tables of condition lines with their
// expected value (or syntax error) in Dutch and English keywords, against the chart pair of
// InterpretatieKaarten.h.

#include <gtest/gtest.h>

#include "reports/VoorwaardeEvaluator.h"
#include "reports/VoorwaardeKriterium.h"
#include "reports/VoorwaardeLezer.h"
#include "reports/tests/InterpretatieKaarten.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

// Fout stands for a syntax error, which Evalueer reports before the truth value.
enum class TUitkomst { Waar, Onwaar, Fout };
constexpr TUitkomst W = TUitkomst::Waar, O = TUitkomst::Onwaar, F = TUitkomst::Fout;

// One condition line with its expected outcome; naam only labels a failing expectation.
struct TGeval {
  const char* naam;
  const char* regel;
  TUitkomst uitkomst;
};

// Chart 1 and chart 2 of a case.
enum class TPaar { Natal, Transit };

class VoorwaardenTest : public ::testing::Test {
 protected:
  // Each test starts from default settings and the two fixed charts; the variable list starts
  // empty and is shared by every evaluation within a test.
  void SetUp() override {
    HerstelInstellingen();
    test::VulNatal(natal_);
    test::VulTransit(transit_);
  }
  void TearDown() override { HerstelInstellingen(); }

  void Taal(int taal) {
    ASSERT_TRUE(test::StartTaal(taal));
    ASSERT_TRUE(LeesAspekten());
  }

  TUitkomst Evalueer(const std::string& regel, TPaar paar = TPaar::Natal, bool syntax = false) {
    // For a Transit case the transit chart is chart 1. The natal chart is always the reference
    // chart, so houses default to the natal ones.
    THoroskoop& k1 = paar == TPaar::Natal ? static_cast<THoroskoop&>(natal_) : transit_;
    TVoorwaardeEvaluator ev(k1, natal_, variabelen_);
    // In syntax-only mode the evaluator reads the whole line instead of stopping once the value is
    // known.
    ev.AlleenSyntax = syntax;
    bool fout = false;
    const bool waar = ev.Voorwaarde(regel, fout);
    // A raised error flag outranks the returned value, so a line that is both false and malformed
    // counts as Fout.
    if (fout) return TUitkomst::Fout;
    return waar ? TUitkomst::Waar : TUitkomst::Onwaar;
  }

  void Controleer(const std::vector<TGeval>& gevallen, TPaar paar = TPaar::Natal) {
    for (const TGeval& g : gevallen)
      EXPECT_EQ(Evalueer(g.regel, paar), g.uitkomst) << g.naam << ": " << g.regel;
  }

  // The transit chart is a proof chart of the transit kind, so orbs and positions come from its
  // own rows.
  test::TProefKaart natal_{SoortNatal};
  test::TProefKaart transit_{SoortTransit};
  TIntVarLijst variabelen_;
};

TEST_F(VoorwaardenTest, DutchKeywordsOnTheNatalChart) {
  Taal(1);
  // Two variables preset to 3, so that "% TELLER = % ANDERE" compares equal values and "% TELLER >
  // 2" holds.
  variabelen_.Waarde("TELLER") = 3;
  variabelen_.Waarde("ANDERE") = 3;
  // Dutch keywords against the natal proof chart. The cases cover positions, ranges, aspects,
  // midpoints, shares, variables, properties, keywords and the & ; / { } logic. An error right of
  // a true ";" is never read, but one right of a true "&" is.
  Controleer({
      {"empty line", "", W},
      {"blanks only", "   ", W},
      {"only colons", ":::", F},
      {"trailing colon of a heading", "Zon in 1:", W},
      {"planet in house", "ZON IN 1", W},
      {"planet not in house", "ZON IN 12", O},
      {"full name", "Maan in 4", W},
      {"longer token than the name", "ZONNE IN 1", F},
      {"house above 12", "ZON IN 13", F},
      {"house 0", "ZON IN 0", F},
      {"in a sign", "ZON IN RAM", W},
      {"in an element", "MAA IN WATER", W},
      {"not in an element", "MAA IN VUUR", O},
      {"in a cross", "MAR IN HOOFD", W},
      {"in a range of degrees.minutes", "ZON IN [10.30,20]", W},
      {"10.2 degrees is before 10 deg 30'", "MER IN [10.30,20]", O},
      {"range through 0", "ZON IN [350,20]", W},
      {"negative bound", "ZON IN [-10,20]", W},
      {"range bound not a number", "ZON IN [10,x]", F},
      {"in nothing known", "ZON IN ONZIN", F},
      {"chart selector R", "ZON (R) IN 1", W},
      {"unknown chart letter", "ZON (X) IN 1", F},
      {"selector without )", "ZON (R IN 1", F},
      {"aspect", "ZON VIERKANT MAA", W},
      {"aspect both ways", "MAA VIERKANT ZON", W},
      {"other aspect", "ZON DRIEHOEK MAA", O},
      {"aspect ahead", "ZON VIERKANT! MAA", W},
      {"aspect not ahead", "MAA VIERKANT! ZON", O},
      {"aspect without a second position", "ZON VIERKANT", F},
      {"midpoint", "SAT = ZON / MAR", W},
      {"not on the midpoint", "URA = ZON / MAR", O},
      {"midpoint without /", "SAT = ZON MAR", F},
      {"unaspected", "PLU ONGEASPEKTEERD", W},
      {"aspected", "ZON ONGEASPEKTEERD", O},
      {"retrograde", "MAR RETRO", W},
      {"retrograde, long word", "MAR RETROGRAAD", W},
      {"direct", "ZON RETRO", O},
      {"signs ahead", "ZON + 9 MAA", W},
      {"signs behind", "ZON - 3 MAA", W},
      {"signs wrong count", "ZON + 3 MAA", O},
      {"house cusp position", "HUIS 4 IN KREEFT", W},
      {"house keyword, long", "HUISKUSP 4 IN KREEFT", W},
      {"house number missing", "HUIS X IN KREEFT", F},
      {"ruler of house 1 is Mars", "HEER 1 IN 8", W},
      {"sum of positions", "(ZON+MAA) IN [120,121]", W},
      {"difference", "(MAA-ZON) IN [90.30,90.31]", W},
      {"great-circle angle", "(ZON--MAA) IN [90.29,90.31]", W},
      {"bad operator in a sum", "(ZON*MAA) IN 1", F},
      {"sign share above", "RAM > 40", W},
      {"sign share below", "RAM < 40", O},
      {"sign without operator", "RAM IN 1", F},
      {"intercepted in its house", "TWEELINGEN ONDERSCHEPT IN 3", W},
      {"intercepted, other house", "TWEELINGEN ONDERSCHEPT IN 4", O},
      {"intercepted alone", "TWEELINGEN ONDERSCHEPT", W},
      {"opposite sign intercepted", "BOOGSCHUTTER ONDERSCHEPT IN 9", W},
      {"not intercepted", "RAM ONDERSCHEPT", O},
      {"element share", "VUUR > 50", W},
      {"element share below", "VUUR < 50", O},
      {"cross share", "VAST < 31", W},
      {"above the horizon", "BOVEN < 50", W},
      {"east", "OOST > 60", W},
      {"element without operator", "VUUR 50", F},
      {"no planets in house 6", "GEEN PLANETEN IN 6", W},
      {"Mars is in house 8", "GEEN PLANETEN IN 8", O},
      {"none without planets", "GEEN MAAN IN 8", F},
      {"sex unknown", "SEX ?", W},
      {"sex male", "SEX M", O},
      {"sex of no kind", "SEX X", F},
      {"precision above half an hour", "PREC > 0.30", W},
      {"precision below", "PRECISIE < 0.30", O},
      {"precision without operator", "PREC 0.30", F},
      {"variable above", "% TELLER > 2", W},
      {"variable equal to variable", "% TELLER = % ANDERE", W},
      {"variable above a negative number", "% TELLER > -1", W},
      {"new variable is 0", "% NIEUW = 0", W},
      {"variable without operator", "% TELLER 2", F},
      {"variable against a word", "% TELLER > X", F},
      {"property", "$ GEWICHT > 70", W},
      {"property against property", "$ GEWICHT < $ LENGTE", W},
      {"property without a value", "$ LEEG > 1", O},
      {"unknown property", "$ ONBEKEND > 1", F},
      {"keyword", "\"musician\"", W},
      {"keyword is case-sensitive", "\"Musician\"", O},
      {"unclosed keyword", "\"musician", F},
      {"nothing known", "ONZIN", F},
      {"and", "ZON IN 1 & MAA IN 4", W},
      {"and, right false", "ZON IN 1 & MAA IN 5", O},
      {"or", "ZON IN 12 ; MAA IN 4", W},
      {"; binds tighter than &", "ZON IN 1;ZON IN 12&ZON IN 5", O},
      {"negated group", "/{ZON IN 1;ZON IN 12}&MAR RETRO", O},
      {"negated group, true", "/{ZON IN 5;ZON IN 12}&MAR RETRO", W},
      {"group alone", "{ZON IN 1}", W},
      {"nested groups", "{{ZON IN 1}&{MAA IN 4}};ZON IN 2", W},
      {"unclosed group", "{ZON IN 1", F},
      {"/ without a group", "/ZON IN 1", F},
      {"unknown operator after a group", "{ZON IN 1} x ZON IN 2", F},
      {"error on the right of a true or", "ZON IN 1 ; ONZIN", W},
      {"error on the right of a true and", "ZON IN 1 & ONZIN", F},
  });
}

// Abbreviations and full names also work in English, while the Dutch keywords are unknown there.
TEST_F(VoorwaardenTest, EnglishKeywordsOnTheNatalChart) {
  Taal(2);
  Controleer({
      {"planet in house", "SUN IN 1", W},
      {"moon by full name", "Moon in 4", W},
      {"Moo is the Moon", "MOO IN CANCER", W},
      {"aspect", "SUN SQUARE MOO", W},
      {"aspect ahead", "MOON SQUARE! SUN", O},
      {"element", "MOO IN WATER", W},
      {"cross", "MAR IN CARDINAL", W},
      {"intercepted", "GEMINI INTERCEPTED IN 3", W},
      {"intercepted, other house", "GEMINI INTERCEPTED IN 4", O},
      {"unaspected", "PLU UNASPECTED", W},
      {"ruler", "RULER 1 IN 8", W},
      {"house cusp", "HOUSE 4 IN CANCER", W},
      {"no planets", "NO PLANETS IN 6", W},
      {"no planets, Mars in 8", "NO PLANETS IN 8", O},
      {"above", "ABOVE < 50", W},
      {"east", "EAST > 60", W},
      {"Dutch keyword is unknown in English", "ZON IN 1", F},
      {"negated group", "/{SUN IN 1;SUN IN 12}&MAR RETRO", O},
  });
}

TEST_F(VoorwaardenTest, FrenchAndGermanKeywords) {
  Taal(3);
  Controleer({{"in", "SOLEIL EN 1", W},
              {"intercepted", "GEMEAUX INTERCEPTE EN 3", W},
              {"house", "MAISON 4 EN CANCER", W},
              {"none", "PAS_DE PLANETES EN 6", W}});
  // Each Taal call restarts the language and rereads the aspects, so the German keywords replace
  // the French ones.
  Taal(4);
  // The German cusp names begin with the house word, which still names a house.
  Controleer({{"in", "SONNE IN 1", W},
              {"house", "HAUS 4 IN KREBS", W},
              {"intercepted", "ZWILLINGE UNTERDRUCKT IN 3", W},
              {"none", "KEINE PLANETEN IN 6", W}});
}

// With the transit chart as chart 1, bare houses are natal, (T) selects transit houses and (R)
// selects the natal chart's own body.
TEST_F(VoorwaardenTest, TransitChartAgainstTheNatalChart) {
  Taal(1);
  Controleer(
      {
          {"transit Sun in natal houses", "ZON IN 7", W},
          {"natal Sun in natal houses", "ZON (R) IN 1", W},
          {"natal Sun not in house 7", "ZON (R) IN 7", O},
          {"transit Sun in transit houses", "ZON IN 4 (T)", W},
          {"transit Sun not in natal house 4", "ZON IN 4", O},
          {"91.5 degrees is no square under the transit orb", "ZON VIERKANT MAA", O},
          {"the same Moons are conjunct", "MAA CONJUNCTIE MAA", W},
      },
      TPaar::Transit);
  // The same 91.5 degrees between two natal charts is a square by the row's own orb.
  test::ZetLichaam(natal_, 1, 197, 1);
  // After the natal Moon is moved, two natal charts at the same 91.5 degrees do make a square.
  EXPECT_EQ(Evalueer("ZON VIERKANT MAA"), W);
}

TEST_F(VoorwaardenTest, SyntaxCheckReadsEveryPart) {
  Taal(1);
  // A run stops reading at the value; a check reads on and finds the error.
  EXPECT_EQ(Evalueer("ZON IN 12 & ONZIN"), O);
  EXPECT_EQ(Evalueer("ZON IN 12 & ONZIN", TPaar::Natal, true), F);
  EXPECT_EQ(Evalueer("RAM ONDERSCHEPT IN 13"), O);
  EXPECT_EQ(Evalueer("RAM ONDERSCHEPT IN 13", TPaar::Natal, true), F);
  // A property that no table carries is not the check's business.
  EXPECT_EQ(Evalueer("$ ONBEKEND > 1", TPaar::Natal, true), O);
}

TEST_F(VoorwaardenTest, ARaisedFlagStaysAndGivesFalse) {
  Taal(1);
  TVoorwaardeEvaluator ev(natal_, natal_, variabelen_);
  // The flag is raised before the call. The evaluator keeps it and returns false without reading
  // the line as true.
  bool fout = true;
  EXPECT_FALSE(ev.Voorwaarde("ZON IN 1", fout));
  EXPECT_TRUE(fout);
}

TEST_F(VoorwaardenTest, DeepNestingIsAnErrorNotACrash) {
  Taal(1);
  // 100000 nested groups, a chain of 5001 conditions and 50000 unclosed parentheses must each come
  // back as a syntax error, not overflow the stack.
  EXPECT_EQ(Evalueer(std::string(100000, '{') + "ZON IN 1" + std::string(100000, '}')), F);
  std::string lang = "ZON IN 1";
  for (int i = 0; i < 5000; ++i) lang += "&ZON IN 1";
  EXPECT_EQ(Evalueer(lang), F);
  EXPECT_EQ(Evalueer(std::string(50000, '(') + "ZON IN 1"), F);
}

// A condition line as the criterion of one chart (reports/VoorwaardeKriterium.h): the chart is its
// own reference chart unless one is given, and a syntax check needs no chart.
TEST_F(VoorwaardenTest, CriterionOfOneChart) {
  Taal(2);
  // The criterion has its own outcome type, separate from the test's TUitkomst.
  constexpr auto Waar = TKriteriumUitkomst::Waar, Onwaar = TKriteriumUitkomst::Onwaar,
                 Fout = TKriteriumUitkomst::Fout;
  EXPECT_EQ(ToetsKriterium("SUN IN 1", natal_), Waar);
  EXPECT_EQ(ToetsKriterium("SUN IN 7", natal_), Onwaar);
  // The second part is false because the Moon's square to the Sun is not ahead.
  EXPECT_EQ(ToetsKriterium("SUN IN 1 & MOON SQUARE! SUN", natal_), Onwaar);
  // The transit chart alone has its own houses; with the natal chart as reference, the natal ones.
  EXPECT_EQ(ToetsKriterium("SUN IN 4", transit_), Waar);
  EXPECT_EQ(ToetsKriterium("SUN IN 7", transit_, &natal_), Waar);
  EXPECT_EQ(ToetsKriterium("SUN (R) IN 1", transit_, &natal_), Waar);
  // No variables carry over from one evaluation to the next.
  EXPECT_EQ(ToetsKriterium("% N = 0", natal_), Waar);
  EXPECT_EQ(ToetsKriterium("SUN IN", natal_), Fout);
  // Outside a syntax check an unknown property is an error, unlike at the end of this test.
  EXPECT_EQ(ToetsKriterium("$ UNKNOWN > 1", natal_), Fout);

  EXPECT_TRUE(KriteriumSyntaxGoed("SUN IN 1 & MOON SQUARE SUN"));
  EXPECT_TRUE(KriteriumSyntaxGoed("$ UNKNOWN > 1"));
  EXPECT_FALSE(KriteriumSyntaxGoed("SUN IN 13"));
  EXPECT_FALSE(KriteriumSyntaxGoed("SUN IN 12 & NONSENSE"));   // every part is read
  std::vector<std::string> onbekend;
  // An unknown aspect word still passes the syntax check, but it is handed back in the list when
  // one is given.
  EXPECT_TRUE(KriteriumSyntaxGoed("SUN WOBBLE MOO", &onbekend));
  EXPECT_EQ(onbekend, std::vector<std::string>{"WOBBLE"});
}

// Tokens come out upper-cased, with spaces and tabs skipped. Brackets, commas and parentheses come
// out as tokens of their own, and a minus is split off unless minInWoord lets it join a number.
TEST(LeesTokenTest, TokensOfALine) {
  struct TRij {
    const char* tekst;
    bool minInWoord;
    std::vector<std::string> tokens;
  };
  const std::vector<TRij> rijen = {
      {"ZON IN [10.30,20]", false, {"ZON", "IN", "[", "10.30", ",", "20"}},
      {"  zon\tvierkant!  maa ", false, {"ZON", "VIERKANT!", "MAA"}},
      {"(ZON--MAA)", false, {"(", "ZON", "-", "-", "MAA", ")"}},
      {"%TELLER>-5", true, {"%", "TELLER", ">", "-5"}},
      {"Mars-Zon 7", true, {"MARSZON", "7"}},
      {"\xE9toile B\xE9lier", false, {"ETOILE", "BELIER"}},   // code page 1252
      {"a]b", false, {"A", "B"}},
  };
  for (const TRij& r : rijen) {
    std::string rest = r.tekst;
    std::vector<std::string> gelezen;
    // Reading consumes rest from the front until an empty token marks the end.
    for (TToken t = LeesToken(rest, r.minInWoord); !t.Leeg(); t = LeesToken(rest, r.minInWoord))
      gelezen.push_back(t.Tekst);
    EXPECT_EQ(gelezen, r.tokens) << r.tekst;
  }
}

TEST(IntVarTest, NamesAreCutAndCreatedAtZero) {
  TIntVarLijst l;
  // Reading an unknown name creates it with value 0.
  EXPECT_EQ(l.Waarde("TELLER"), 0);
  l.Waarde("TELLER") = 5;
  EXPECT_EQ(l.Waarde("TELLER"), 5);
  // Names are cut to 20 characters, so this longer name and its 20-letter prefix are one variable.
  l.Waarde("ABCDEFGHIJKLMNOPQRSTUVWXYZ") = 7;
  EXPECT_EQ(l.Waarde("ABCDEFGHIJKLMNOPQRST"), 7);
  // Two variables exist: TELLER and the cut name, since the lookup through the prefix created
  // nothing new.
  EXPECT_EQ(l.Variabelen().size(), 2u);
}

}  // namespace
}  // namespace orvan
