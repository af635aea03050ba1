// The term tables and value texts of the reports in the four languages.

#include <gtest/gtest.h>

#include <stdexcept>

#include "astro/AstroTermen.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

// Sets the current language for the lifetime of the object.
class TTaal {
 public:
  // Saves the language in force before overwriting it, so the destructor can restore it; nested
  // objects restore in reverse order. The value is narrowed to 8 bits unchecked, so the throwing
  // test can set the impossible languages 0 and 5.
  explicit TTaal(int taal) : vorige_(HuidigeTaal) { HuidigeTaal = static_cast<std::uint8_t>(taal); }
  ~TTaal() { HuidigeTaal = vorige_; }

 private:
  std::uint8_t vorige_;
};

// Reports print their columns at fixed widths, so each language must keep them. AantalTekens
// counts characters, so the French abbreviation "vén" in the next test, with its two-byte é, has
// to count as three.
TEST(AstroTermen, NamesAndAbbreviationsHaveTheirWidthsInEveryLanguage) {
  for (int taal = 1; taal <= 4; ++taal) {
    TTaal t(taal);
    for (int n = 1; n <= 13; ++n) {
      EXPECT_EQ(AantalTekens(PlaneetAfk(n)), 3u) << "language " << taal << " planet " << n;
      EXPECT_LE(AantalTekens(PlaneetNaam(n)), 13u) << "language " << taal << " planet " << n;
    }
    for (int n = 1; n <= 12; ++n) {
      EXPECT_EQ(AantalTekens(KuspAfk(n)), 3u) << "language " << taal << " cusp " << n;
      EXPECT_LE(AantalTekens(KuspNaam(n)), 13u) << "language " << taal << " cusp " << n;
    }
    for (int s = 0; s < 12; ++s) {
      // A sign's abbreviation is the first three characters of its name: German Leo "Löwe" gives
      // "Löw", as LengteTekst shows below.
      EXPECT_EQ(TekenAfk(s), KnipTekens(TekenNaam(s), 3)) << "language " << taal << " sign " << s;
      EXPECT_EQ(AantalTekens(TekenAfk(s)), 3u);
    }
    // Objects 1..37 cover planets, cusps and signs padded to exactly 13 characters; object 14 is
    // cusp 1, "Ascendant" plus four spaces.
    for (int n = 1; n <= 37; ++n) {
      EXPECT_EQ(AantalTekens(ObjektNaam(n)), 13u) << "language " << taal << " object " << n;
      EXPECT_EQ(AantalTekens(ObjektAfk(n)), 3u) << "language " << taal << " object " << n;
    }
  }
}

// One expected text: a label for the failure message, the language to set, the call that makes the
// text and the exact string.
struct TTermGeval {
  const char* naam;
  int taal;
  // A plain function pointer; the captureless lambdas of the tables convert to it.
  std::string (*term)();
  std::string verwacht;
};

TEST(AstroTermen, TermsOfEveryTableInEveryLanguage) {
  const TTermGeval gevallen[] = {
      {"Dutch Sun", 1, [] { return PlaneetNaam(1); }, "Zon"},
      {"English Moon", 2, [] { return PlaneetNaam(2); }, "Moon"},
      {"French Venus", 3, [] { return PlaneetNaam(4); }, "V\u00e9nus"},
      {"German node", 4, [] { return PlaneetNaam(11); }, "Knoten"},
      {"Dutch Chiron", 1, [] { return PlaneetNaam(12); }, "Cheiron"},
      {"Dutch abbreviation Moon", 1, [] { return PlaneetAfk(2); }, "maa"},
      {"English abbreviation node", 2, [] { return PlaneetAfk(11); }, "nod"},
      {"French abbreviation Venus", 3, [] { return PlaneetAfk(4); }, "v\u00e9n"},
      {"German abbreviations are capitalised", 4, [] { return PlaneetAfk(13); }, "Lil"},
      {"Dutch cusp 2", 1, [] { return KuspAfk(2); }, "h2 "},
      {"French cusp 11", 3, [] { return KuspAfk(11); }, "m11"},
      {"German Ascendant", 4, [] { return KuspAfk(1); }, "Asz"},
      {"English MC", 2, [] { return KuspAfk(10); }, "MC "},
      {"Dutch sign 8", 1, [] { return TekenNaam(8); }, "boogschutter"},
      {"English Pisces", 2, [] { return TekenNaam(11); }, "pisces"},
      {"French Aries", 3, [] { return TekenNaam(0); }, "b\u00e9lier"},
      {"German Leo", 4, [] { return TekenNaam(4); }, "L\u00f6we"},
      {"German Sagittarius abbreviated", 4, [] { return TekenAfk(8); }, "Sch"},
      {"French Gemini abbreviated", 3, [] { return TekenAfk(2); }, "g\u00e9m"},
      {"Dutch cusp name 1", 1, [] { return KuspNaam(1); }, "Ascendant"},
      {"German cusp name 1", 4, [] { return KuspNaam(1); }, "Aszendent"},
      {"Dutch cusp name 10", 1, [] { return KuspNaam(10); }, "Midhemel"},
      {"English cusp name 10", 2, [] { return KuspNaam(10); }, "Midheaven"},
      {"French cusp name 10", 3, [] { return KuspNaam(10); }, "MC"},
      {"Dutch cusp name 2", 1, [] { return KuspNaam(2); }, "kusp 2"},
      {"French cusp name 12", 3, [] { return KuspNaam(12); }, "cuspide 12"},
      {"German cusp name 11", 4, [] { return KuspNaam(11); }, "Hausspitze 11"},
      {"Dutch element 2", 1, [] { return ElementNaam(2); }, "aarde"},
      {"French element 4", 3, [] { return ElementNaam(4); }, "eau"},
      {"English cross 3", 2, [] { return KruisNaam(3); }, "mutable"},
      {"German cross 1", 4, [] { return KruisNaam(1); }, "Kardinal"},
      {"French elements title", 3, [] { return VerdelingTitel(TVerdelingTitel::Elementen); },
       "El\u00e9ments"},
      {"German above horizon", 4, [] { return VerdelingTitel(TVerdelingTitel::BovenHorizon); },
       "Planeten \u00fcber dem Horizont:"},
      {"French eastern hemisphere", 3,
       [] { return VerdelingTitel(TVerdelingTitel::OostelijkeHemisfeer); },
       "Plan\u00e8tes dans l'h\u00e9misph\u00e8re est:"},
      {"German weights", 4, [] { return VerdelingTitel(TVerdelingTitel::Gewichten); },
       "Benutztes Gewichtssystem:"},
      {"French none", 3, [] { return VerdelingTitel(TVerdelingTitel::Geen); }, "pas_de"},
      {"Dutch house system 3", 1, [] { return HuisSysteemNaam(3); }, "Gelijke"},
      {"French house system 3", 3, [] { return HuisSysteemNaam(3); }, "Egales"},
      {"house system 6", 4, [] { return HuisSysteemNaam(6); }, "Porphyrius"},
      {"object 14 is cusp 1", 2, [] { return ObjektNaam(14); }, "Ascendant    "},
      {"object 23 is cusp 10", 1, [] { return ObjektNaam(23); }, "Midhemel     "},
      {"object 37 is Pisces", 4, [] { return ObjektNaam(37); }, "Fische       "},
      {"abbreviation of object 23", 3, [] { return ObjektAfk(23); }, "MC "},
      {"abbreviation of object 26", 2, [] { return ObjektAfk(26); }, "ari"},
  };
  // The guard is made inside the loop, so each case runs in its own language and the previous one
  // returns at the end of each pass.
  for (const auto& g : gevallen) {
    TTaal t(g.taal);
    EXPECT_EQ(g.term(), g.verwacht) << g.naam;
  }
}

// LengteTekst reduces the longitude first: -0.5 becomes 359.5, 29°30' of Pisces, and 359.99 is
// 29.99° into Pisces, shown as 29°59'. BreedteTekst leaves the letter off for 0.00000005 but
// writes it for -0.0000002. SnelheidTekst shows the magnitude to four decimals with "R" when the
// speed is negative.
TEST(AstroTermen, ValueTexts) {
  const TTermGeval gevallen[] = {
      {"end of Pisces", 1, [] { return LengteTekst(359.99); }, "  29\u00b059' vis"},
      {"start of Taurus", 2, [] { return LengteTekst(30.0); }, "   0\u00b000' tau"},
      {"0 degrees", 3, [] { return LengteTekst(0.0); }, "   0\u00b000' b\u00e9l"},
      {"German Leo", 4, [] { return LengteTekst(125.5); }, "   5\u00b030' L\u00f6w"},
      {"unreduced longitude", 2, [] { return LengteTekst(-0.5); }, "  29\u00b030' pis"},
      {"Dutch south", 1, [] { return BreedteTekst(-5.5); }, "   5\u00b030'Z"},
      {"English south", 2, [] { return BreedteTekst(-5.5); }, "   5\u00b030'S"},
      {"German south", 4, [] { return BreedteTekst(-0.25); }, "   0\u00b015'S"},
      {"north", 3, [] { return BreedteTekst(23.44); }, "  23\u00b026'N"},
      {"0.00000005 has no letter", 2, [] { return BreedteTekst(0.00000005); }, "   0\u00b000' "},
      {"small but lettered", 1, [] { return BreedteTekst(-0.0000002); }, "   0\u00b000'Z"},
      {"direct speed", 2, [] { return SnelheidTekst(1.01234); }, " 1.0123 "},
      {"retrograde speed", 2, [] { return SnelheidTekst(-0.5); }, " 0.5000R"},
      {"Moon speed", 2, [] { return SnelheidTekst(13.17642); }, "13.1764 "},
      {"distance", 2, [] { return AfstandTekst(0.983271); }, " 0.983271"},
      {"far distance", 2, [] { return AfstandTekst(39.5); }, "39.500000"},
  };
  // As above, the language is set per case and restored at the end of each pass.
  for (const auto& g : gevallen) {
    TTaal t(g.taal);
    EXPECT_EQ(g.term(), g.verwacht) << g.naam;
  }
}

TEST(AstroTermen, ImpossibleLanguagesAndNumbersThrow) {
  // Gives the message of a std::invalid_argument, or "no exception" when the call returns
  // normally; any other exception type escapes the lambda and fails the test.
  const auto Melding = [](auto f) {
    try {
      f();
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string("no exception");
  };
  {
    // 0 and 5 lie outside the languages 1..4, so even a valid planet number throws.
    TTaal t(0);
    EXPECT_EQ(Melding([] { PlaneetNaam(1); }), "Unknown language");
  }
  {
    TTaal t(5);
    EXPECT_EQ(Melding([] { PlaneetNaam(1); }), "Unknown language");
  }
  // The number checks run in English, so that any exception they expect comes from the number and
  // not from the language.
  TTaal t(2);
  // 38 is one past the last object and -1 below the first; the following calls probe one step past
  // the other tables' ranges in the same way.
  EXPECT_EQ(Melding([] { ObjektNaam(38); }), "???");
  EXPECT_EQ(Melding([] { ObjektNaam(-1); }), "???");
  EXPECT_EQ(Melding([] { KuspNaam(0); }), "???");
  EXPECT_EQ(Melding([] { KuspNaam(13); }), "???");
  EXPECT_EQ(Melding([] { PlaneetNaam(14); }), "???");
  EXPECT_EQ(Melding([] { TekenNaam(12); }), "???");
  EXPECT_EQ(Melding([] { ObjektAfk(0); }), "???");
  EXPECT_EQ(Melding([] { ArabischPuntSleutel(12); }), "???");
}

TEST(AstroTermen, TranslatedNamesComeFromTheLanguageTable) {
  // The temporary directory object is held for the whole test, while StartTaal(2) loads the
  // English language table before any translated name is asked for.
  test::TTijdelijkeMap map;
  ASSERT_TRUE(test::StartTaal(2));
  EXPECT_EQ(AantalTekens(ObjektNaam(0)), 13u);
  // Object 0 is not in the fixed tables: its name is the translation of the key "Lentepunt",
  // padded to 13 characters.
  EXPECT_EQ(ObjektNaam(0), VulAanTekens(Vertaal("Lentepunt"), 13));
  for (int k = 1; k <= AantalArabischePunten; ++k) {
    const std::string naam = ArabischPuntNaam(k);
    // Every Arabic point name is padded to 40 characters.
    EXPECT_EQ(AantalTekens(naam), 40u) << k;
    // rfind from position 0 only matches at the start, so this checks that the name begins with
    // the translated key.
    EXPECT_EQ(naam.rfind(Vertaal(ArabischPuntSleutel(k)), 0), 0u) << k;
    EXPECT_EQ(naam.find("???"), std::string::npos) << naam;
  }
  // GeslachtSleutel returns the untranslated key, not a text in the current language.
  EXPECT_STREQ(GeslachtSleutel(3), "Neutraal");
}

}  // namespace
}  // namespace orvan
