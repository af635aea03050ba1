// Interpretation files: the reading rules (comments, labels, jumps), the chart run with headings,
// counters and bars, its errors with their line numbers and the guard against endless jumps, the
// list run with its index and keys, and the check of a file without running it.

#include <gtest/gtest.h>

#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "horoscope/TransitLijst.h"
#include "reports/InterpretatieBestand.h"
#include "reports/InterpretatieKontrole.h"
#include "reports/InterpretatieLijst.h"
#include "reports/tests/InterpretatieKaarten.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/Bestanden.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

// One run of a file as the tests see it: the RTF holds the control words checked for headings,
// indents and escapes, the text holds what a reader would see, and fout holds the code and line
// number of the first error, if any.
struct TRun {
  std::string tekst;   // the report as plain text, one paragraph a line
  std::string rtf;
  TInterpretatieFout fout;
};

class InterpretatieBestandTest : public ::testing::Test {
 protected:
  // Each assertion here ends the test before its body runs when the language or the aspect table
  // cannot be loaded; the chart is filled only after both succeed.
  void SetUp() override {
    HerstelInstellingen();
    ASSERT_TRUE(test::StartTaal(1));
    ASSERT_TRUE(LeesAspekten());
    test::VulNatal(natal_);
  }
  // Settings are restored again so a change made in a test, such as the transit-name flag in
  // ListRun, does not carry into the next one.
  void TearDown() override { HerstelInstellingen(); }

  // Runs the lines after a description line.
  TRun Draai(std::vector<std::string> regels) {
    regels.insert(regels.begin(), "beschrijving");
    TRTFUitBestand r;
    r.Maak({});
    TRun uit;
    // The one chart is passed in both chart places.
    uit.fout = InterpreteerRegels(natal_, natal_, regels, r);
    r.Sluit();
    // The content is taken only after Sluit, and the plain text is derived from that same RTF.
    uit.rtf = r.Inhoud();
    uit.tekst = RtfNaarTekst(uit.rtf);
    return uit;
  }

  test::TProefKaart natal_{SoortNatal};
};

TEST_F(InterpretatieBestandTest, AlternativesHoldOnce) {
  struct TRij {
    const char* naam;
    std::vector<std::string> regels;
    std::string tekst;
  };
  // The test chart has the Sun in house 1 and the Moon in house 4, so ZON IN 1 and MAA IN 4 hold
  // and ZON IN 5 and MAA IN 5 fail. Consecutive condition lines are alternatives: the text is
  // written once whether one or both hold. The ONZIN row passes only because nothing after the
  // first true line is evaluated; braces hide the lines between them, even one that starts with #,
  // and labels write nothing.
  const std::vector<TRij> rijen = {
      {"first fails, second holds", {"ZON IN 5", "ZON IN 1", "#", "tekst", "#"}, "tekst\n"},
      {"both hold", {"ZON IN 1", "MAA IN 4", "#", "tekst", "#"}, "tekst\n"},
      {"none holds", {"ZON IN 5", "MAA IN 5", "#", "tekst", "#"}, ""},
      {"the second is not read once the first holds", {"ZON IN 1", "ONZIN", "#", "tekst", "#"},
       "tekst\n"},
      {"unconditional block", {"[", "a", "b", "]"}, "a\nb\n"},
      {"comment in a text", {"ZON IN 1", "#", "a", "{", "verborgen", "# nog steeds", "}", "b", "#"},
       "a\nb\n"},
      {"comment between blocks", {"{", "ZON IN 1", "#", "x", "#", "}", "[", "y", "]"}, "y\n"},
      {"labels are not text", {":BEGIN", "[", "a", "]", ":EINDE"}, "a\n"},
  };
  for (const TRij& r : rijen) {
    const TRun run = Draai(r.regels);
    EXPECT_FALSE(run.fout.Fout()) << r.naam;
    EXPECT_EQ(run.tekst, r.tekst) << r.naam;
  }
}

TEST_F(InterpretatieBestandTest, HeadingOnlyWithAColon) {
  // A condition line that ends in a colon is also written, without the colon, as a bold italic
  // heading before the text of its block.
  const TRun met = Draai({"Zon in 1:", "#", "tekst", "#"});
  EXPECT_NE(met.rtf.find("\\b \\i Zon in 1\\b0 \\i0 \\par"), std::string::npos) << met.rtf;
  EXPECT_EQ(met.tekst, "Zon in 1\ntekst\n");
  // Without the colon the condition line is only tested, never written.
  const TRun zonder = Draai({"Zon in 1", "#", "tekst", "#"});
  EXPECT_EQ(zonder.tekst, "tekst\n");
  // Text lines are indented 7 mm and written as they stand, control words included.
  const TRun opmaak = Draai({"[", "een \\b vet\\b0  woord, \xC3\xA9\xC3\xA9n", "]"});
  // 397 twips is 7 mm, as 7 × 1440 / 25.4 ≈ 396.9.
  EXPECT_NE(opmaak.rtf.find("\\li397"), std::string::npos);
  EXPECT_NE(opmaak.rtf.find("een \\b vet\\b0  woord, \\u233\\'e9\\u233\\'e9n"), std::string::npos);
}

TEST_F(InterpretatieBestandTest, Jumps) {
  struct TRij {
    const char* naam;
    std::vector<std::string> regels;
    std::string tekst;
    int kode;
  };
  // In the third row X starts at 0, so the first pass writes eerste keer, the unconditional block
  // adds 1, X = 1 holds and #\->TOP goes back to :TOP; the second pass finds X = 0 false, adds 1
  // again to make 2, so X = 1 fails and the run ends without a second jump. A jump on a closing
  // line is taken only when its block held; at block level it is always taken. In the last row the
  // seek for the missing label skips the a block and still reports the final # at block level.
  const std::vector<TRij> rijen = {
      {"forward when the block held",
       {"ZON IN 1", "#", "a", "#->NATAL", "[", "overgeslagen", "]", ":NATAL", "[", "b", "]"},
       "a\nb\n", 0},
      {"no jump when the block failed",
       {"ZON IN 5", "#", "a", "#->NATAL", "[", "gelezen", "]", ":NATAL", "[", "b", "]"},
       "gelezen\nb\n", 0},
      {"from the top with a backslash",
       {":TOP", "% X = 0", "#", "eerste keer", "#", "[", "%X 1", "]",
        "% X = 1", "#", "terug", "#\\->TOP"},
       "eerste keer\nterug\n", 0},
      {"a jump at block level", {"->VERDER", "[", "overgeslagen", "]", ":VERDER", "[", "b", "]"},
       "b\n", 0},
      {"a missing label reads to the end, the last line at block level",
       {"->NERGENS", "[", "a", "]", "#"}, "", IntFoutHekje},
  };
  for (const TRij& r : rijen) {
    const TRun run = Draai(r.regels);
    EXPECT_EQ(run.tekst, r.tekst) << r.naam;
    EXPECT_EQ(run.fout.Kode, r.kode) << r.naam;
  }
}

TEST_F(InterpretatieBestandTest, CountersAndBars) {
  // TELLER 1 then 2 adds up to 3, drawn as three > after the zero mark on a scale of 0 to 10 in 11
  // cells; TELLER 0 sets the counter back to zero, so the second bar shows only the mark. The
  // bar's label is written as given, its space included.
  const TRun run = Draai({"[", "%TELLER 1", "%TELLER 2", "%TELLER: \"Score \" 0 10 11", "%TELLER 0",
                          "%TELLER: \"Score \" 0 10 11", "]"});
  EXPECT_FALSE(run.fout.Fout());
  EXPECT_EQ(run.tekst, "Score |>>>\nScore |\n");
  // A variable line in a block that failed changes nothing.
  const TRun mislukt = Draai({"ZON IN 5", "#", "%T 5", "#", "[", "%T: \"t\" 0 10 11", "]"});
  // The mark follows the label t directly, so T reads as 0, the value of a variable never set.
  EXPECT_EQ(mislukt.tekst, "t|\n");
  // A variable of a text is seen by the conditions after it.
  const TRun conditie = Draai({"[", "%T 3", "]", "% T > 2", "#", "ja", "#"});
  EXPECT_EQ(conditie.tekst, "ja\n");
}

TEST(BalkTest, Bars) {
  struct TRij {
    std::int32_t waarde, min, max, breedte;
    const char* balk;
  };
  // With 11 cells the zero of -5..5 falls on cell 5, so -3 fills the three cells left of it after
  // two spaces. A value past the end, 7 or -9, fills four cells and puts a mark in the outermost
  // one. When zero lies outside the scale no zero mark is drawn: 15 in 10..20 gives five >, and
  // -15 in -20..-10 gives five spaces and then five <.
  const std::vector<TRij> rijen = {
      {3, 0, 10, 11, "|>>>"},
      {0, 0, 10, 11, "|"},
      {-3, -5, 5, 11, "  <<<|"},
      {7, -5, 5, 11, "     |>>>>\xE2\x80\xA2"},
      {-9, -5, 5, 11, "\xE2\x80\xA2<<<<|"},
      {15, 10, 20, 11, ">>>>>"},          // zero left of the scale
      {-15, -20, -10, 11, "     <<<<<"},  // zero right of the scale
  };
  for (const TRij& r : rijen)
    EXPECT_EQ(Balk(r.waarde, r.min, r.max, r.breedte), r.balk)
        << r.waarde << " in " << r.min << ".." << r.max << " width " << r.breedte;
}

TEST(VariabeleRegelTest, SyntaxOfVariableLines) {
  struct TRij {
    const char* regel;
    bool goed;
  };
  // A counter line takes any word after the name, a non-number counting as 0. A bar line needs a
  // non-empty label in closed quotes and three integers: a minimum below the maximum (5 5 is
  // refused) and a width above zero that is smaller than 99999.
  const std::vector<TRij> rijen = {
      {"%TELLER 1", true},   {"%TELLER -2", true},  {"%TELLER x", true},   // x counts as 0
      {"%S: \"l\" 0 10 11", true}, {"%S: geen aanhalingsteken", false}, {"%S: \"\" 0 10 11", false},
      {"%S: \"l 0 10 11", false},  {"%S: \"l\" a 10 11", false},        {"%S: \"l\" 0 10", false},
      {"%S: \"l\" 5 5 11", false}, {"%S: \"l\" 0 10 0", false},         {"%S: \"l\" 0 10 99999", false},
  };
  for (const TRij& r : rijen) {
    TVariabeleRegel v;
    EXPECT_EQ(LeesVariabeleRegel(r.regel, v), r.goed) << r.regel;
  }
}

TEST_F(InterpretatieBestandTest, ErrorsNameTheirLine) {
  struct TRij {
    const char* naam;
    std::vector<std::string> regels;
    int kode;
    int regel;
    std::string tekst;   // written before the error
  };
  const std::vector<TRij> rijen = {
      {"unclosed block at the end", {"[", "a", "]", "ZON IN 1", "#", "b"}, IntFoutEinde, 7, "a\nb\n"},
      {"# at block level", {"[", "a", "]", "#"}, IntFoutHekje, 5, "a\n"},
      {"syntax error in a condition", {"[", "a", "]", "", "ZON IN 13", "#", "b", "#"},
       IntFoutSyntax, 6, "a\n"},
      {"syntax error in a bar", {"[", "a", "%S: \"l\" 0 x 11", "]"}, IntFoutSyntax, 4, "a\n"},
  };
  for (const TRij& r : rijen) {
    const TRun run = Draai(r.regels);
    EXPECT_EQ(run.fout.Kode, r.kode) << r.naam;
    EXPECT_EQ(run.fout.RegelNummer, r.regel) << r.naam;
    EXPECT_EQ(run.tekst, r.tekst) << r.naam;
  }
}

TEST_F(InterpretatieBestandTest, TheErrorMessage) {
  // The recording interaction is set up before the run so it collects the message the run shows.
  test::TOpnameInteraktie opname;
  const std::string pad = test::NieuweTijdelijkeMap() + "fout.RNL";
  test::SchrijfBestand(pad, "beschrijving\nZON IN 13\n#\ntekst\n#\n");
  TRTFUitBestand r;
  r.Maak({});
  const TInterpretatieFout fout = Interpreteer(natal_, natal_, pad, r);
  EXPECT_EQ(fout.Kode, IntFoutSyntax);
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].titel, Vertaal("Opgelet"));
  EXPECT_EQ(opname.meldingen[0].helpSleutel, "Interpretatiebestanden");
  // The message joins its parts with CR LF: the translated FoutInIntB with the line number 2
  // filled in, a blank line, the offending line as written, and IntBestFout followed by 3.
  EXPECT_EQ(opname.meldingen[0].tekst, VulIn(Vertaal("FoutInIntB"), "2") + "\r\n\r\nZON IN 13\r\n" +
                                           Vertaal("IntBestFout") + " 3");
  // A file that cannot be read is reported with its reason.
  opname.meldingen.clear();
  // A path that does not exist also yields an error and one message; the check only asks that the
  // message contain the path's last part.
  EXPECT_TRUE(Interpreteer(natal_, natal_, pad + ".ontbreekt", r).Fout());
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_NE(opname.meldingen[0].tekst.find("ontbreekt"), std::string::npos);
}

TEST_F(InterpretatieBestandTest, EndlessJumpsStopAndKeepTheText) {
  struct TRij {
    const char* naam;
    std::vector<std::string> regels;
    int regel;
  };
  const std::vector<TRij> rijen = {
      {"back to the top", {"[", "tekst", "]", "\\"}, 5},
      {"to a label that jumps back",
       {":A", "ZON IN 1", "#", "tekst", "#->B", "[", "nooit", "]", ":B", "\\->A"}, 11},
      {"from a closing line", {":A", "ZON IN 1", "#", "tekst", "#\\->A"}, 6},
  };
  for (const TRij& r : rijen) {
    const TRun run = Draai(r.regels);
    // Every row ends with the loop error at the line of the backward jump, 5, 11 or 6 counted from
    // the description line; the forward jump #->B in the second row passes over the nooit block.
    EXPECT_EQ(run.fout.Kode, IntFoutLus) << r.naam;
    EXPECT_EQ(run.fout.RegelNummer, r.regel) << r.naam;
    // The text of every pass before the stop stays.
    std::size_t aantal = 0;
    for (std::size_t p = run.tekst.find("tekst"); p != std::string::npos;
         p = run.tekst.find("tekst", p + 1))
      ++aantal;
    // Each pass writes tekst once, so the first pass plus MaxTerugSprongen more gives the count.
    EXPECT_EQ(aantal, static_cast<std::size_t>(MaxTerugSprongen) + 1) << r.naam;
  }
}

TEST_F(InterpretatieBestandTest, ALongFileThatLoopsStopsByItsLines) {
  // 1,500 lines read 10,000 times would be 15 million lines: the run stops at 10 million.
  std::vector<std::string> regels(1499, "");
  regels.push_back("\\");
  const TRun run = Draai(regels);
  EXPECT_EQ(run.fout.Kode, IntFoutLus);
  EXPECT_GT(run.fout.RegelNummer, 1);
}

TEST_F(InterpretatieBestandTest, ALoopOfLongLinesStopsByTheSizeOfItsReport) {
  // Ten lines of a thousand characters repeated 10,000 times would write 100 MB: the run stops
  // once the report passes its bound, with the error of a loop.
  std::vector<std::string> regels{"["};
  for (int i = 0; i < 10; ++i) regels.push_back(std::string(1000, 'a' + i));
  regels.push_back("]");
  regels.push_back("\\");
  const TRun run = Draai(regels);
  EXPECT_EQ(run.fout.Kode, IntFoutLus);
  // The size must lie between half and twice the bound, so the stop comes near MaxRapportBytes
  // rather than after the full 100 MB or far before the bound.
  EXPECT_LT(run.rtf.size(), 2 * MaxRapportBytes);
  EXPECT_GT(run.rtf.size(), MaxRapportBytes / 2);
}

TEST(TekstRegelsTest, Utf8OrCodePage1252) {
  struct TRij {
    const char* naam;
    std::string inhoud;
    std::vector<std::string> regels;
  };
  // Content that decodes as UTF-8 is kept as it is, a leading byte order mark is dropped, and
  // other content is read as code page 1252 and converted to UTF-8. CR LF, LF and a lone CR each
  // end a line; a final line end adds no empty line, but empty lines between others stay.
  const std::vector<TRij> rijen = {
      {"UTF-8", "a\nZ\xC3\xBCrich\n", {"a", "Z\xC3\xBCrich"}},
      {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" "a\r\nb", {"a", "b"}},
      {"code page 1252", "a\r\nZ\xFCrich \x80\r\n", {"a", "Z\xC3\xBCrich \xE2\x82\xAC"}},
      {"old Mac line ends", "a\rb\r", {"a", "b"}},
      {"blank lines stay", "a\n\n\nb", {"a", "", "", "b"}},
  };
  for (const TRij& r : rijen) EXPECT_EQ(SplitsTekstRegels(r.inhoud), r.regels) << r.naam;
}

TEST_F(InterpretatieBestandTest, ListKeys) {
  // A key is the upper-cased text without spaces, body names cut to three letters and Ascendant to
  // ASC, numbers and the ! kept.
  EXPECT_EQ(LijstSleutel("Mars 7 vierkant Zon 5"), "MAR7VIERKANTZON5");
  EXPECT_EQ(LijstSleutel("Mars vierkant Zon"), "MARVIERKANTZON");
  EXPECT_EQ(LijstSleutel("Mars vierkant! Ascendant"), "MARVIERKANT!ASC");
  // A transit line yields the same keys from its object 5, written as MAR, its house 7 and its
  // label, with the house after the object only in the first key.
  TTransit lijn;
  lijn.Object = 5;
  lijn.Huis = 7;
  lijn.Label = "Vierkant     ZON ( 5)";
  EXPECT_EQ(LijnSleutelMetHuis(lijn), "MAR7VIERKANTZON5");
  EXPECT_EQ(LijnSleutelZonderHuis(lijn), "MARVIERKANTZON");
}

TEST_F(InterpretatieBestandTest, ListRun) {
  const std::vector<std::string> regels = {
      "beschrijving", "[", "Inleiding.", "]",
      "Mars vierkant Zon", "#", "zonder huizen", "#",
      "Mars 7 vierkant Zon 5", "Mars 8 vierkant Zon 5", "#", "met huizen", "#",
      "Jupiter driehoek Zon & Maan in 4", "#", "nooit", "#",
      "Saturnus conjunctie Maan", "#", "saturnus", "#"};
  const std::vector<TTraIndexItem> index = IndexeerRegels(regels);
  ASSERT_EQ(index.size(), 4u);
  EXPECT_EQ(index[1].Sleutel, "MAR7VIERKANTZON5");
  EXPECT_EQ(index[1].EersteTekstRegel, 11);
  EXPECT_EQ(index[2].EersteTekstRegel, 11);   // two key lines share one text

  auto lijn = [](int object, int huis, const char* label) {
    TTransit l;
    l.Object = static_cast<std::uint8_t>(object);
    l.Huis = static_cast<std::uint8_t>(huis);
    l.Label = label;
    l.Datums = "1.1.2020";
    return l;
  };
  // With the transit name switched off each found text is preceded only by the line's dates.
  Instellingen.ToonTransitnaamInLijst = false;
  TRTFUitBestand r;
  r.Maak({});
  // Mars in house 7 finds its own key; Mars in house 9 has none and falls back to the key without
  // houses; object 6 in its trine writes nothing, not even its dates; the Saturn conjunction finds
  // its text. Output follows the order of the list, after the introduction.
  InterpreteerLijstRegels({lijn(5, 7, "Vierkant     ZON ( 5)"), lijn(5, 9, "Vierkant     ZON ( 5)"),
                           lijn(6, 2, "Driehoek     ZON ( 1)"), lijn(7, 0, "Conjunctie   MAA")},
                          regels, r);
  r.Sluit();
  EXPECT_EQ(RtfNaarTekst(r.Inhoud()),
            "Inleiding.\n1.1.2020\nmet huizen\n1.1.2020\nzonder huizen\n1.1.2020\nsaturnus\n");
  // An empty list writes only the introduction.
  TRTFUitBestand leeg;
  leeg.Maak({});
  InterpreteerLijstRegels({}, regels, leeg);
  leeg.Sluit();
  EXPECT_EQ(RtfNaarTekst(leeg.Inhoud()), "Inleiding.\n");
}

TEST_F(InterpretatieBestandTest, CheckWithoutRunning) {
  const std::vector<std::string> regels = {
      "beschrijving",
      "ZON IN 1",          // 2
      "#",
      "%T: \"l\" 0 x 11",  // 4: a bar without its maximum, in a block that may never hold
      "#->NERGENS",        // 5: a label the file lacks
      "ZON IN 12 & ONZIN", // 6: an error a run would not reach
      "#",
      "tekst",
      "#",
      "#",                 // 10: at block level
      "[",
      "tekst",
      "]",
      ":EINDE",
      "MAA VIERKAND ZON",  // 15: a misspelt aspect, never true
      "MAA IN 4",          // 16: never closed
      "#",
      "tekst"};
  const std::vector<TKontroleMelding> m = KontroleerInterpretatie(regels);
  std::vector<std::pair<int, int>> gevonden;
  for (const TKontroleMelding& k : m) gevonden.emplace_back(k.RegelNummer, k.Kode);
  // Unlike a run, the check reads every line: it reports the bar in a block whose condition may
  // never hold, the missing label, the error a run would never reach, the # at block level, the
  // misspelt aspect and the unclosed block at the last line, 18, each as a line and code pair in
  // file order.
  const std::vector<std::pair<int, int>> verwacht = {{4, 3}, {5, 5}, {6, 3}, {10, 2}, {15, 6},
                                                      {18, 1}};
  EXPECT_EQ(gevonden, verwacht);
  // A heading colon and the VIERKANT! aspect are both accepted by the check.
  EXPECT_TRUE(KontroleerInterpretatie({"beschrijving", "ZON IN 1:", "ZON VIERKANT! MAA", "#", "tekst",
                                       "#"})
                  .empty());
}

TEST_F(InterpretatieBestandTest, TheCheckWarnsOfAReturnToTheTopThatComesBackToItsLine) {
  const std::vector<std::string> regels = {
      "beschrijving",
      ":BOVEN",
      "[",
      "tekst",
      "]",
      "\\->VERDER",     // 6: on to a label below it, no loop
      ":VERDER",
      "ZON IN 1",
      "#",
      "tekst",
      "#\\->BOVEN",     // 11: back to a label above it
      "\\->BOVEN",      // 12
      "\\",             // 13: back to the top
      "->VERDER",        // forward jumps never loop
  };
  const std::vector<TKontroleMelding> m = KontroleerInterpretatie(regels);
  std::vector<std::pair<int, int>> gevonden;
  for (const TKontroleMelding& k : m) gevonden.emplace_back(k.RegelNummer, k.Kode);
  // Only the backward jumps are reported: #\->BOVEN and \->BOVEN go to a label above them and the
  // lone backslash to the top, while \->VERDER targets a label below it and the plain jump at the
  // end is not taken as a loop.
  const std::vector<std::pair<int, int>> verwacht = {{11, 7}, {12, 7}, {13, 7}};
  EXPECT_EQ(gevonden, verwacht);
  // The explanation key is IntFoutUitleg followed by the code.
  EXPECT_EQ(std::string(IntFoutUitlegSleutel(7)), "IntFoutUitleg7");
}

}  // namespace
}  // namespace orvan
