// The criterion filter on small databases of its own: the settings and their edge cases as a
// table, relationships, events, the before-post handlers, a faulty criterion, the counting pass,
// the summary, and the same verdicts and counts on one thread and on several.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>

#include "astro/AstroGlo.h"
#include "database/Q4DataModuleUnit.h"
#include "database/RefGenerator.h"
#include "database/tests/DatabankFixture.h"
#include "horoscope/THoroskoop.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "research/HorFilters.h"
#include "research/TelReferentie.h"
#include "research/THorFilter.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"

namespace orvan::test {
namespace {

// Each test gets its own database in map_ and its own data module dm_, so records added here never
// reach the program's global data module, which only the last test uses.
class FilterTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    // Settings and the aspect table are reset to the shipped defaults before the database opens,
    // so the verdicts below do not depend on what an earlier test changed.
    ZetStandaardInstellingen();
    ASSERT_TRUE(LeesAspekten());
    // An ASSERT failing in SetUp stops the test before its body runs, so no test works on a
    // database that did not open.
    ASSERT_TRUE(dm_.OpenDatabank(map_));
  }

  // A natal record; its InputNr.
  std::int32_t Voeg(const std::string& naam, std::uint8_t sex, const std::string& steekwoorden,
                    TTijdRec precisie, int jaar = 1970, int maand = 5, int dag = 6, int uur = 14) {
    // Natal records are saved at minute 30 of the hour. TheCriterionIsTheChartsOwnCalculation
    // builds its reference charts with the same minute so that they match the saved records.
    THorData d = Geboorte(naam, jaar, maand, dag, uur, 30);
    d.Sex = sex;
    d.KeyWords = steekwoorden;
    d.Precisie = precisie;
    // Bewaar returns the InputNr of the new record. Tests use it to link events and relationships
    // to it.
    return Bewaar(dm_.GebTabel, d);
  }
  std::int32_t Moment(std::int32_t natal, const std::string& naam, const std::string& steekwoorden,
                      int jaar = 2001, int maand = 3, int dag = 4) {
    THorData d = Geboorte(naam, jaar, maand, dag, 10, 0);
    d.KeyWords = steekwoorden;
    // The third argument links the event to its natal record. The event filter and the event
    // counts judge the event against that natal chart.
    return Bewaar(dm_.MomentTabel, d, natal);
  }
  void Relatie(std::int32_t a, std::int32_t b, const std::string& steekwoorden = "") {
    TPelqTabel& t = dm_.RelatTabel;
    // Voegtoe, ZetWaarde and Post come in this order. Every step is asserted, so a failed post
    // shows the table's own error text.
    ASSERT_TRUE(t.Voegtoe());
    // Partner A is written first. Sex combinations are matched in partner order, so Relatie(m, v)
    // and Relatie(v, m) are two different pairs.
    ASSERT_TRUE(t.ZetWaarde(RelatVeldPartnerANr, TVeldWaarde(static_cast<std::int64_t>(a))));
    ASSERT_TRUE(t.ZetWaarde(RelatVeldPartnerBNr, TVeldWaarde(static_cast<std::int64_t>(b))));
    ASSERT_TRUE(t.ZetWaarde(RelatVeldKeyWords, steekwoorden));
    // A new relationship starts selected, so a filter that later deselects it shows up in
    // Geselecteerd.
    ASSERT_TRUE(t.ZetWaarde(RelatVeldSelekt, TVeldWaarde(true)));
    ASSERT_TRUE(t.Post()) << t.LaatsteFout();
  }

  // The names (natal, events) or the partner numbers (relationships) of the selected records, in
  // InputNr order, read from the file.
  std::string Geselecteerd(const std::string& tabel) const {
    // A relationship shows as "A+B" from its partner numbers, for example "1+2". Other tables show
    // their Name.
    const std::string wat = tabel == "relat" ? "PartnerANr || '+' || PartnerBNr" : "Name";
    // coalesce turns the NULL of an empty group_concat into "". An empty selection then compares
    // equal to "". The inner order by InputNr fixes the order of the list.
    return Vraag(map_ + tabel + ".db", "select coalesce(group_concat(x, ','), '') from (select " + wat +
                                           " as x from " + tabel + " where Selekt = 1 order by InputNr)");
  }
  // Gives every record with its Selekt flag, not just the selected ones. A test can then prove
  // that a refused pass changed no flag at all.
  std::string Selekties(const std::string& tabel) const {
    return Selectie(map_ + tabel + ".db", "select InputNr, Selekt from " + tabel + " order by InputNr");
  }

  // Only an exact match of the message text counts. A longer message that merely contains the text
  // does not.
  bool HeeftMelding(const std::string& tekst) const {
    for (const auto& m : interaktie_.meldingen)
      if (m.tekst == tekst) return true;
    return false;
  }

  TQ4DataModule dm_;
};

// --- The settings of a natal filter, one row each. ---

TEST_F(FilterTest, NatalSettingsSelectWhatTheyAdmit) {
  // The four records cover the tested cases. There are capital, small and empty keywords, all four
  // sexes, and three precisions. Bob's {0,1,0} passes "at most one minute" and Dee's {1,0,0} does
  // not.
  Voeg("Ann", SexVrouw, "MUSICIAN", {0, 0, 0}, 1970);
  Voeg("Bob", SexMan, "pianist", {0, 1, 0}, 1971);
  Voeg("Cas", SexOnbekend, "", {0, 0, 0}, 1972);
  Voeg("Dee", SexNeutraal, "MUSIC", {1, 0, 0}, 1973);
  // Property 1 is "Score". Ann and Dee get 1, Bob gets 2 and Cas gets none. This is why the range
  // 1..1 selects exactly Ann and Dee, and "$ Score > 1" selects only Bob.
  ASSERT_TRUE(dm_.GebTabel.MaakEigenschap("Score"));
  ASSERT_TRUE(dm_.GebTabel.ZoekInputNr(1) && dm_.GebTabel.SchrijfEigenschap(1, 1));
  ASSERT_TRUE(dm_.GebTabel.ZoekInputNr(2) && dm_.GebTabel.SchrijfEigenschap(1, 2));
  ASSERT_TRUE(dm_.GebTabel.ZoekInputNr(4) && dm_.GebTabel.SchrijfEigenschap(1, 1));

  struct Geval {
    const char* wat;
    std::function<void(THorFilter&)> zet;
    const char* verwacht;
  } gevallen[] = {
      {"all defaults select every loadable record", [](THorFilter&) {}, "Ann,Bob,Cas,Dee"},
      {"the page's defaults (more than 0 minutes) deselect precision 0",
       [](THorFilter& f) { f.ZetPrecisie(0, false); }, "Bob,Dee"},
      {"at most one minute", [](THorFilter& f) { f.ZetPrecisie(1, true); }, "Ann,Bob,Cas"},
      {"three small letters inside a longer word in capitals",
       [](THorFilter& f) { f.ZetSteekwoord("sic", false); }, "Ann,Dee"},
      {"the same keyword negated deselects exactly those",
       [](THorFilter& f) { f.ZetSteekwoord("sic", true); }, "Bob,Cas"},
      {"property 1..1: exactly 1, not 2, not without a value",
       [](THorFilter& f) { f.ZetEigenschap(1, 1, 1); }, "Ann,Dee"},
      {"women and neutral", [](THorFilter& f) { f.ZetGeslachten(false, true, false, true); }, "Ann,Dee"},
      {"a keyword condition of the criterion", [](THorFilter& f) { f.ZetKriterium("\"MUSIC\""); }, "Ann,Dee"},
      {"a property in the criterion, read from the record", [](THorFilter& f) { f.ZetKriterium("$ Score > 1"); },
       "Bob"},
      {"every test at once",
       [](THorFilter& f) {
         f.ZetGeslachten(true, true, false, true);
         f.ZetSteekwoord("mus", false);
         f.ZetPrecisie(0, true);
         f.ZetEigenschap(1, 0.5, 1.5);
         f.ZetKriterium("SEX F");
       },
       "Ann"},
  };
  // Each case uses a fresh filter with default settings, so only the setting named by that row
  // differs.
  for (const auto& g : gevallen) {
    THorFilter f(FilterGeboortes, dm_);
    g.zet(f);
    // A criterion that fails to parse would stop the pass, so the parse is asserted before the
    // verdict is checked.
    ASSERT_FALSE(f.KriteriumFout()) << g.wat;
    EXPECT_TRUE(f.Toepassen()) << g.wat;
    EXPECT_EQ(Geselecteerd("natal"), g.verwacht) << g.wat;
    // A finished pass leaves the table's FilterGewijzigd flag cleared.
    EXPECT_FALSE(dm_.GebTabel.FilterGewijzigd) << g.wat;
    // The number of records in the view is the number of commas plus one. For example "Ann,Dee"
    // has one comma, so the view holds 2 records. No row expects an empty list, which would need
    // 0.
    EXPECT_EQ(dm_.GebTabel.AantalRecords(), static_cast<int>(std::count(g.verwacht, g.verwacht + std::strlen(g.verwacht), ',')) + 1)
        << g.wat << ": the view holds the selected records";
  }
  // None of the cases, the criterion ones included, may produce a message.
  EXPECT_TRUE(interaktie_.meldingen.empty());
}

// The expected selection comes from calculating each chart directly with THoroskoop and Huis. The
// filter must reach the same verdict for every birth.
TEST_F(FilterTest, TheCriterionIsTheChartsOwnCalculation) {
  // Twelve births two hours apart: the Sun passes through several houses.
  std::vector<std::int32_t> nrs;
  std::string verwacht;
  for (int i = 0; i < 12; ++i) {
    const std::string naam = "H" + std::to_string(i);
    // Births run from 0:30 to 22:30 in steps of two hours, which moves the Sun through several
    // houses in one day.
    nrs.push_back(Voeg(naam, SexMan, "", {0, 0, 1}, 1980, 6, 21, 2 * i));
    THoroskoop h(SoortNatal);
    h.Data = Geboorte(naam, 1980, 6, 21, 2 * i, 30);
    ASSERT_TRUE(h.Bereken());
    if (h.Huis(h.Lengte(ObjZon)) == 10) verwacht += (verwacht.empty() ? "" : ",") + naam;
  }
  // Without at least one chart with the Sun in house 10, an empty selection would pass the
  // comparison below without testing anything.
  ASSERT_FALSE(verwacht.empty());
  THorFilter f(FilterGeboortes, dm_);
  f.ZetKriterium("SUN IN 10");
  ASSERT_FALSE(f.KriteriumFout());
  ASSERT_TRUE(f.Toepassen());
  EXPECT_EQ(Geselecteerd("natal"), verwacht);
  // A progress window with the selecting text, without abort, to 100 per cent.
  EXPECT_EQ(interaktie_.voortgang.back(), 100);
}

TEST_F(FilterTest, AChartThatCannotBeCalculatedPassesTheCriterionButStopsACount) {
  // "Now" can be calculated and "Far" cannot. The test compares the filter pass with the count on
  // these two.
  Voeg("Now", SexMan, "", {0, 0, 1}, 1990);
  Voeg("Far", SexMan, "", {0, 0, 1}, 3500);   // beyond the ephemeris files
  THorFilter f(FilterGeboortes, dm_);
  f.ZetKriterium("SUN IN 10");
  ASSERT_TRUE(f.Toepassen());
  // The criterion pass keeps a chart it cannot calculate. Only the count refuses it.
  EXPECT_NE(Geselecteerd("natal").find("Far"), std::string::npos);
  // Earlier messages are cleared, so HeeftMelding below sees only what the count reported.
  interaktie_.meldingen.clear();
  // The count fails as a whole. Geteld stays 0 and does not count "Now" alone.
  EXPECT_FALSE(f.Tel());
  EXPECT_TRUE(HeeftMelding(FoutBerekening));
  EXPECT_EQ(f.Tellingen().Geteld, 0);
  // The tables are restored: filtered, the handlers installed.
  EXPECT_TRUE(dm_.GebTabel.Gefilterd());
  // Even after a failed count, the natal table is left filtered, with its before-post handler
  // installed and its controls enabled.
  EXPECT_TRUE(static_cast<bool>(dm_.GebTabel.VoorPosten));
  EXPECT_FALSE(dm_.GebTabel.BesturingUitgeschakeld());
}

TEST_F(FilterTest, AFaultyCriterionIsReportedAndChangesNoSelection) {
  Voeg("Ann", SexVrouw, "", {0, 0, 0});
  Voeg("Bob", SexMan, "", {0, 0, 0});
  THorFilter f(FilterGeboortes, dm_);
  // The first pass selects only Ann. The flags saved in `voor` are what every refused pass below
  // must leave untouched.
  f.ZetGeslachten(false, true, false, false);
  ASSERT_TRUE(f.Toepassen());
  const std::string voor = Selekties("natal");
  ASSERT_EQ(Geselecteerd("natal"), "Ann");
  // A word that names no aspect reads, but would deselect every record: refused, naming the word.
  for (const char* fout :
       {"SUN IN", "{SUN IN 10", "SUN IN 10 & NOTHING", ":::", "/SUN IN 10", "SUN XYZ MARS"}) {
    interaktie_.meldingen.clear();
    // All sexes are admitted before each faulty criterion. If the pass did run, Bob would be
    // selected too and `voor` would no longer match.
    f.ZetGeslachten(true, true, true, true);
    f.ZetKriterium(fout);
    EXPECT_TRUE(f.KriteriumFout()) << fout;
    // The message is either the plain criterion error or that error followed by the unknown aspect
    // word, which here is "XYZ".
    EXPECT_TRUE(HeeftMelding(Vertaal("FoutInKrit")) ||
                HeeftMelding(Vertaal("FoutInKrit") + " " + VulIn(Vertaal("OnbekendAspektWoord"), "XYZ")))
        << fout;
    EXPECT_FALSE(f.Toepassen()) << fout;
    EXPECT_EQ(Selekties("natal"), voor) << fout;
  }
  // An empty criterion clears the fault. The next pass, with all sexes still admitted, selects
  // both records.
  f.ZetKriterium("");
  EXPECT_FALSE(f.KriteriumFout());
  EXPECT_TRUE(f.Toepassen());
  EXPECT_EQ(Geselecteerd("natal"), "Ann,Bob");
}

TEST_F(FilterTest, ARelationshipFilterOfMaleAndFemaleTakesTheOrderOfThePartners) {
  const auto m = Voeg("M", SexMan, "", {0, 0, 0}, 1960);
  const auto v = Voeg("F", SexVrouw, "", {0, 0, 0}, 1962);
  Relatie(m, v, "married");
  Relatie(v, m, "married");
  THorFilter f(FilterRelaties, dm_);
  // Indices 0..3 cover the four sex values. Only the cell with partner A male and partner B female
  // is switched on.
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) f.ZetGeslachtKombinatie(a, b, a == SexMan && b == SexVrouw);
  // An index of 4 on either side is outside the 4 by 4 grid and throws std::out_of_range.
  EXPECT_THROW(f.ZetGeslachtKombinatie(4, 0, true), std::out_of_range);
  EXPECT_THROW(f.ZetGeslachtKombinatie(0, 4, true), std::out_of_range);
  ASSERT_TRUE(f.Toepassen());
  // Only the pair saved as M first and F second passes. The reversed pair is deselected although
  // its partners are the same people.
  EXPECT_EQ(Geselecteerd("relat"), std::to_string(m) + "+" + std::to_string(v));
  // Keyword and criterion over the pair; a deselected partner deselects the relationship.
  THorFilter g(FilterRelaties, dm_);
  g.ZetSteekwoord("marr", false);
  // In a relationship filter "SEX M" passes only m+v, as the next line shows.
  g.ZetKriterium("SEX M");
  ASSERT_TRUE(g.Toepassen());
  EXPECT_EQ(Geselecteerd("relat"), std::to_string(m) + "+" + std::to_string(v));
  THorFilter vrouwen(FilterGeboortes, dm_);
  vrouwen.ZetGeslachten(false, true, false, false);
  ASSERT_TRUE(vrouwen.Toepassen());
  // Applying the natal filter reselects both relationships, even though it deselects M.
  EXPECT_EQ(Geselecteerd("relat"), std::to_string(m) + "+" + std::to_string(v) + "," + std::to_string(v) + "+" +
                                       std::to_string(m))
      << "the natal filter selects every relationship first";
  THorFilter alle(FilterRelaties, dm_);
  ASSERT_TRUE(alle.Toepassen());
  // A relationship filter with defaults drops every relationship, because partner M is no longer
  // selected in the natal table.
  EXPECT_EQ(Geselecteerd("relat"), "") << "M is no longer selected";
}

TEST_F(FilterTest, EventsNeedTheirNatalHoroscopeSelected) {
  const auto a = Voeg("Ann", SexVrouw, "", {0, 0, 0});
  const auto b = Voeg("Bob", SexMan, "", {0, 0, 0});
  Moment(a, "Trip A", "TRIP");
  Moment(b, "Trip B", "TRIP");
  Moment(b, "Work B", "work");
  THorFilter reizen(FilterMomenten, dm_);
  // The small-letter keyword "trip" matches the capital "TRIP" and not "work".
  reizen.ZetSteekwoord("trip", false);
  ASSERT_TRUE(reizen.Toepassen());
  EXPECT_EQ(Geselecteerd("event"), "Trip A,Trip B");
  THorFilter vrouwen(FilterGeboortes, dm_);
  vrouwen.ZetGeslachten(false, true, false, false);
  ASSERT_TRUE(vrouwen.Toepassen());
  // Applying the same event filter again after the natal filter drops Trip B, because Bob is now
  // deselected.
  ASSERT_TRUE(reizen.Toepassen());
  EXPECT_EQ(Geselecteerd("event"), "Trip A");
  // The precision and the criterion are those of the event (against its natal chart).
  // Chart 1 of the criterion is the event (the Sun in Pisces on 4 March), chart 2 its natal chart
  // (the Sun in Taurus on 6 May).
  THorFilter kriterium(FilterMomenten, dm_);
  // "(R)" points the second condition at chart 2, the natal chart. Both conditions hold for Ann's
  // trip, as the comment above explains.
  kriterium.ZetKriterium("SUN IN PISCES & SUN (R) IN TAURUS");
  ASSERT_FALSE(kriterium.KriteriumFout());
  ASSERT_TRUE(kriterium.Toepassen());
  EXPECT_EQ(Geselecteerd("event"), "Trip A");
  // Without "(R)" the condition applies to the event chart, whose Sun is in Pisces, so no event
  // passes.
  kriterium.ZetKriterium("SUN IN TAURUS");
  ASSERT_TRUE(kriterium.Toepassen());
  EXPECT_EQ(Geselecteerd("event"), "");
}

TEST_F(FilterTest, RecordsPostedAfterAPassGetTheirSelectionFromTheFilter) {
  const auto a = Voeg("Ann", SexVrouw, "", {0, 0, 0});
  THorFilter vrouwen(FilterGeboortes, dm_);
  vrouwen.ZetGeslachten(false, true, false, false);
  ASSERT_TRUE(vrouwen.Toepassen());
  // Records saved after a pass are judged by the before-post handler. Bob, a man, is deselected
  // and Cat is selected.
  Voeg("Bob", SexMan, "", {0, 0, 0});
  Voeg("Cat", SexVrouw, "", {0, 0, 0});
  EXPECT_EQ(Geselecteerd("natal"), "Ann,Cat") << "new records are judged as they are saved";
  // After the event filter the handler of the natal table is bound to it: an edited natal record
  // is judged by the event steps (its chart has no event with the keyword).
  const auto e = Moment(a, "Trip", "TRIP");
  THorFilter reizen(FilterMomenten, dm_);
  reizen.ZetSteekwoord("trip", false);
  ASSERT_TRUE(reizen.Toepassen());
  EXPECT_EQ(Geselecteerd("event"), "Trip");
  std::int32_t nr = a;
  THorData d = Geboorte("Ann", 1970, 5, 6, 14, 30);
  d.Sex = SexVrouw;
  d.KeyWords = "edited";
  // The value -1 and nr are passed to save the edit over Ann's own record. The natal handler is
  // now bound to the event filter, so Ann is deselected while Cat keeps her earlier verdict.
  ASSERT_TRUE(BewaarHorRecord(dm_.GebTabel, d, -1, nr));
  EXPECT_EQ(Geselecteerd("natal"), "Cat");
  // An event saved again is judged by the event filter too; an event without the keyword is not
  // selected.
  THorData m = Geboorte("Work", 2001, 3, 4, 10, 0);
  m.KeyWords = "work";
  std::int32_t en = e;
  // The event is saved over "Trip" with the keyword "work". The handler judges it by the event
  // filter's keyword step, so no event is left selected.
  ASSERT_TRUE(BewaarHorRecord(dm_.MomentTabel, m, a, en));
  EXPECT_EQ(Geselecteerd("event"), "");
  // Selecting every record removes the handlers.
  ASSERT_TRUE(dm_.GebTabel.SelekteerAlles());
  EXPECT_FALSE(static_cast<bool>(dm_.GebTabel.VoorPosten));
}

TEST_F(FilterTest, AHandlerOutlivedByItsFilterDoesNothing) {
  // The filter is created on the heap so that it can be destroyed while its handler may still be
  // installed on the natal table.
  auto f = std::make_unique<THorFilter>(FilterGeboortes, dm_);
  f->ZetGeslachten(false, true, false, false);
  ASSERT_TRUE(f->Toepassen());
  f.reset();
  // Bob is saved after the women-only filter is gone. He stays selected, so the handler of the
  // destroyed filter deselected nothing.
  Voeg("Bob", SexMan, "", {0, 0, 0});
  EXPECT_EQ(Geselecteerd("natal"), "Bob");
}

// --- Counting. ---

TEST_F(FilterTest, CountingCountsTheSelectedRecords) {
  // 6 January 2000 18:14 UT: new moon, the Sun and the Moon within a degree.
  THorData d = Geboorte("New moon", 2000, 1, 6, 19, 14);
  d.Sex = SexVrouw;
  const auto nr = Bewaar(dm_.GebTabel, d);
  Voeg("Other", SexMan, "", {0, 0, 0}, 1955, 9, 9, 3);
  // After the women-only filter, only the new-moon chart is selected. The default filter `tel`
  // below counts that selection as it stands, without a pass of its own.
  THorFilter vrouwen(FilterGeboortes, dm_);
  vrouwen.ZetGeslachten(false, true, false, false);
  ASSERT_TRUE(vrouwen.Toepassen());
  THorFilter tel(FilterGeboortes, dm_);
  ASSERT_TRUE(tel.Tel());
  const THorTellingen& t = tel.Tellingen();
  EXPECT_EQ(t.Geteld, 1) << "the selected record only";
  // Row 1 holds the conjunction here. The pair is counted once, under the lower object (the Sun,
  // 1) first, and never under [2][1].
  EXPECT_EQ(t.Aspekten[1][2][1], 1) << "conjunction of the Sun and the Moon under [1][2]";
  for (int a = 1; a <= MaxAspektKolommen; ++a) EXPECT_EQ(t.Aspekten[2][1][static_cast<std::size_t>(a)], 0) << a;
  // Signs count from 0, so index 9 is Capricorn. This matches 3 for Cancer in the counting tests.
  EXPECT_EQ(t.Tekens[1][9], 1) << "the Sun in Capricorn";
  for (int o = 1; o <= TelObjekten; ++o) {
    if (DoetMeeInAspekten(o)) {
      // Each object that takes part in aspects falls into distance class 1 with itself.
      EXPECT_EQ(t.Afstanden[static_cast<std::size_t>(o)][static_cast<std::size_t>(o)][1], 1) << o;
    }
  }
  const int n = AantalAspekten;
  // Column n+3 holds the total of all aspects. It must equal the majors in n+1 plus the minors in
  // n+2.
  EXPECT_EQ(t.AspektTotalen[static_cast<std::size_t>(n + 3)],
            t.AspektTotalen[static_cast<std::size_t>(n + 1)] + t.AspektTotalen[static_cast<std::size_t>(n + 2)]);
  EXPECT_GE(t.AspektTotalen[1], 1);
  // An event at the natal moment: every transit object on its natal place, and the transiting
  // Sun on the natal Moon as well as the transiting Moon on the natal Sun.
  THorData m = d;
  m.Name = "Same moment";
  // The event has the same data as the natal record and is linked to it, so every transiting
  // object stands on its own natal place.
  Bewaar(dm_.MomentTabel, m, nr);
  THorFilter momenten(FilterMomenten, dm_);
  ASSERT_TRUE(momenten.Tel());
  const THorTellingen& tm = momenten.Tellingen();
  EXPECT_EQ(tm.Geteld, 1);
  EXPECT_EQ(tm.Aspekten[1][2][1], 1);
  EXPECT_EQ(tm.Aspekten[2][1][1], 1);
  // Object 5 against itself shows that an object is counted against its own natal place, which a
  // natal count leaves out.
  EXPECT_EQ(tm.Aspekten[5][5][1], 1);
  int huizen = 0;
  for (int h = 1; h <= 12; ++h) huizen += tm.Huizen[1][static_cast<std::size_t>(h)];
  // The transiting Sun falls into exactly one house of the natal cusps, so the twelve house counts
  // of object 1 add up to 1.
  EXPECT_EQ(huizen, 1);
}

TEST_F(FilterTest, AReferenceDatabaseIsCountedWithoutDisturbingTheCurrentOne) {
  const auto a = Voeg("Ann", SexVrouw, "", {0, 0, 0}, 1970);
  Voeg("Bob", SexMan, "", {0, 0, 0}, 1971);
  Moment(a, "Trip", "TRIP");
  THorFilter vrouwen(FilterGeboortes, dm_);
  vrouwen.ZetGeslachten(false, true, false, false);
  ASSERT_TRUE(vrouwen.Toepassen());
  // A reference database of three charts, one of them deselected in its file.
  const std::string ref = NieuweTijdelijkeMap() + "ref.hor/";
  {
    // refDm lives in its own block, so it is gone before the reference file is changed and read
    // directly below.
    TQ4DataModule refDm;
    ASSERT_TRUE(refDm.OpenDatabank(ref));
    for (int jaar : {1950, 1960, 1980}) Bewaar(refDm.GebTabel, Geboorte("R" + std::to_string(jaar), jaar, 2, 3));
  }
  // Deselecting InputNr 2 in the reference file shows that the reference count ignores Selekt.
  Vraag(ref + "natal.db", "update natal set Selekt = 0 where InputNr = 2");
  const std::string refVoor = Inhoud(ref + "natal.db", "natal");
  const std::string voor = Selekties("natal");
  const int zichtbaar = dm_.GebTabel.AantalRecords();
  auto uit = std::make_unique<THorTellingen>();
  // Geteld is preset to 99, so the result of 3 (and not 102) proves that TelReferentie clears the
  // counts before counting.
  uit->Geteld = 99;
  ASSERT_TRUE(TelReferentie(FilterGeboortes, ref, *uit));
  EXPECT_EQ(uit->Geteld, 3) << "every record of the reference";
  int zonnen = 0;
  for (int teken = 0; teken < 12; ++teken) zonnen += uit->Tekens[1][static_cast<std::size_t>(teken)];
  EXPECT_EQ(zonnen, 3);
  EXPECT_EQ(Inhoud(ref + "natal.db", "natal"), refVoor) << "nothing written to the reference";
  // The current database keeps its selection flags and the number of records in its view.
  EXPECT_EQ(Selekties("natal"), voor);
  EXPECT_EQ(dm_.GebTabel.AantalRecords(), zichtbaar);
  // The current folder as its own reference: every record, the deselected one too.
  ASSERT_TRUE(TelReferentie(FilterGeboortes, map_, *uit));
  // With the current folder as reference, both natal records are counted, Bob too, although the
  // women-only filter deselected him.
  EXPECT_EQ(uit->Geteld, 2);
  ASSERT_TRUE(TelReferentie(FilterMomenten, map_, *uit));
  EXPECT_EQ(uit->Geteld, 1);
  EXPECT_EQ(Selekties("natal"), voor);
  // No database there: nothing counted.
  EXPECT_FALSE(TelReferentie(FilterGeboortes, NieuweTijdelijkeMap() + "none.hor/", *uit));
  // A folder without a database returns false and still leaves the counts cleared to 0.
  EXPECT_EQ(uit->Geteld, 0);
  // TelReferentie may have started the program's filters, so they are stopped before the next
  // test.
  StopHorFilters();
}

// --- The summary. ---

TEST_F(FilterTest, TheSummaryNamesEverySettingThatIsNotItsDefault) {
  // The property must exist so that the summary can name it "Score" in the property row.
  ASSERT_TRUE(dm_.GebTabel.MaakEigenschap("Score"));
  struct Geval {
    const char* wat;
    int soort;
    std::function<void(THorFilter&)> zet;
    std::string verwacht;
  } gevallen[] = {
      {"defaults", FilterGeboortes, [](THorFilter&) {}, ""},
      {"precision 0 is not shown", FilterGeboortes, [](THorFilter& f) { f.ZetPrecisie(0, false); }, ""},
      {"sexes", FilterGeboortes, [](THorFilter& f) { f.ZetGeslachten(false, true, false, true); },
       "- Sex: female neutral \r"},
      {"sexes are not shown for events", FilterMomenten, [](THorFilter& f) { f.ZetGeslachten(false, true, false, true); },
       ""},
      {"precision and keyword", FilterGeboortes,
       [](THorFilter& f) {
         f.ZetPrecisie(30, true);
         // The keyword shows in capitals, as MUSICIAN, under "Missing keyword" because it is
         // negated.
         f.ZetSteekwoord("Musician", true);
       },
       "- Precision <=30 min.\r- Missing keyword: MUSICIAN\r"},
      {"property and criterion", FilterGeboortes,
       [](THorFilter& f) {
         f.ZetPrecisie(5, false);
         f.ZetEigenschap(1, 1.5, 10);
         // The braces of the criterion appear escaped in the expected text. The summary has no
         // line end after the criterion.
         f.ZetKriterium("{SUN IN 10;MOON IN 10}");
       },
       "- Precision >5 min.\r- Score = 1.5..10\r- Astrological criterion: \\'7bSUN IN 10;MOON IN 10\\'7d"},
      {"sex combinations", FilterRelaties,
       [](THorFilter& f) {
         // The combination list names only the cells that are switched on, in order of partner A.
         for (int a = 0; a < 4; ++a)
           for (int b = 0; b < 4; ++b) f.ZetGeslachtKombinatie(a, b, (a == 0 && b == 1) || (a == 1 && b == 0));
       },
       "- Sex combinations: \r  male + female\r  female + male\r"},
  };
  for (const auto& g : gevallen) {
    THorFilter f(g.soort, dm_);
    g.zet(f);
    EXPECT_EQ(f.Beschrijving(), g.verwacht) << g.wat;
  }
}

// --- One thread or several. ---

class FilterDradenTest : public FilterTest {
 protected:
  void SetUp() override {
    FilterTest::SetUp();
    struct TGeenLog : TImportLog {
      // The import log discards every line, so the generators write nothing during setup.
      void Regel(const std::string&) override {}
    } log;
    PlaatsRec plaats;
    plaats.Naam = "Amsterdam";
    plaats.Breedte = 52.22f;
    plaats.Lengte = 4.53f;
    plaats.Zone = "MET";
    TGenOpties o;
    // 300 random births are spread over 36525 days from 1 January 1900. The fixed seed makes every
    // run generate the same data.
    o.aantal = 300;
    o.dagen = 36525;
    o.willekeurig = true;
    o.zaad = 1234;
    ASSERT_TRUE(GenereerGeboortes(dm_, o, {1, 1, 1900}, plaats, log).gelukt);
    ASSERT_TRUE(dm_.GebTabel.Ververs());
    // Half of them female, for the relationships.
    Vraag(map_ + "natal.db", "update natal set Sex = InputNr % 2");
    TGenOpties e;
    e.aantal = 2;
    e.dagen = 3650;
    e.willekeurig = true;
    e.zaad = 99;
    ASSERT_TRUE(GenereerMomenten(dm_, e, 20, log).gelukt);
    // Records i and 301 - i are paired, from 1+300 to 150+151. One number in each pair is odd and
    // the other even, so every pair has a man and a woman.
    for (int i = 1; i <= 150; ++i) Relatie(i, 301 - i);
    // The tables are refreshed after writes made both directly in the files and through the
    // generators, so the filters read every new record.
    ASSERT_TRUE(dm_.GebTabel.Ververs() && dm_.MomentTabel.Ververs() && dm_.RelatTabel.Ververs());
  }
};

TEST_F(FilterDradenTest, OneThreadAndSeveralGiveTheSameSelectionAndCounts) {
  struct Geval {
    const char* wat;
    int soort;
    const char* kriterium;
    const char* tabel;
  } gevallen[] = {
      {"relationships", FilterRelaties, "VENUS TRINE MARS;SUN IN 7", "relat"},
      {"events", FilterMomenten, "SUN CONJUNCTION SUN;MOON IN 4", "event"},
      {"natal", FilterGeboortes, "SUN IN 10;MOON IN 1", "natal"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    std::string selektie[2];
    auto tellingen = std::array{std::make_unique<THorTellingen>(), std::make_unique<THorTellingen>()};
    for (int k = 0; k < 2; ++k) {
      THorFilter f(g.soort, dm_);
      // Case k=0 uses one thread and k=1 uses four. Everything else is the same, so any difference
      // in selection or counts comes from the threading.
      f.ZetAantalDraden(k == 0 ? 1 : 4);
      f.ZetKriterium(g.kriterium);
      ASSERT_FALSE(f.KriteriumFout());
      ASSERT_TRUE(f.Toepassen());
      // The flags are read right after the pass and before the count, so the count cannot change
      // the comparison.
      selektie[k] = Selekties(g.tabel);
      ASSERT_TRUE(f.Tel());
      *tellingen[static_cast<std::size_t>(k)] = f.Tellingen();
    }
    // Both passes must give every record the same flag, not just the same number of selected
    // records.
    EXPECT_EQ(selektie[0], selektie[1]);
    const std::string geselecteerd = Geselecteerd(g.tabel);
    EXPECT_FALSE(geselecteerd.empty()) << "the criterion selects some records";
    const THorTellingen& a = *tellingen[0];
    const THorTellingen& b = *tellingen[1];
    EXPECT_GT(a.Geteld, 0);
    EXPECT_EQ(a.Geteld, b.Geteld);
    // The whole arrays are compared at once, so any single differing cell fails the test.
    EXPECT_TRUE(a.Tekens == b.Tekens);
    EXPECT_TRUE(a.Huizen == b.Huizen);
    EXPECT_TRUE(a.Aspekten == b.Aspekten);
    EXPECT_TRUE(a.Afstanden == b.Afstanden);
    EXPECT_TRUE(a.AspektTotalen == b.AspektTotalen);
  }
}

// --- The six filters of the program. ---

TEST_F(FilterTest, TheProgramsFiltersReapplyTheNatalFilterAfterAnImport) {
  // The program's data module on this test's database.
  ASSERT_TRUE(Q4DataModule().OpenDatabank(map_));
  // StartHorFilters makes the six program filters, three for browsing and three for statistics. It
  // also installs GebFilterOpnieuw on the program's data module.
  StartHorFilters();
  EXPECT_EQ(HorFilterGeb().Soort(), FilterGeboortes);
  EXPECT_EQ(HorFilterMom().Soort(), FilterMomenten);
  EXPECT_EQ(HorFilterRel().Soort(), FilterRelaties);
  EXPECT_EQ(StatFilterGeb().Soort(), FilterGeboortes);
  EXPECT_EQ(StatFilterMom().Soort(), FilterMomenten);
  EXPECT_EQ(StatFilterRel().Soort(), FilterRelaties);
  ASSERT_TRUE(static_cast<bool>(Q4DataModule().GebFilterOpnieuw));
  Bewaar(Q4DataModule().GebTabel, Geboorte("Ann", 1970, 1, 1));
  Bewaar(Q4DataModule().GebTabel, Geboorte("Bob", 1971, 1, 1));
  // Every natal record is set to unselected directly in the file, as an import leaves them.
  Vraag(map_ + "natal.db", "update natal set Selekt = 0");   // as an import stores them
  Q4DataModule().GebTabel.Ververs();
  // The negated keyword "x" deselects only records whose keywords contain it. Both records have
  // none, so the reapplied filter selects both.
  HorFilterGeb().ZetSteekwoord("x", true);
  // GebFilterOpnieuw runs HorFilterGeb again with its current settings, so both imported records
  // become selected.
  Q4DataModule().GebFilterOpnieuw();
  EXPECT_EQ(Geselecteerd("natal"), "Ann,Bob");
  // A fresh set after StopHorFilters has the default settings again.
  StopHorFilters();
  // Stopping the filters removes the reapply hook from the program's data module.
  EXPECT_FALSE(static_cast<bool>(Q4DataModule().GebFilterOpnieuw));
  // HorFilterGeb, asked after a stop, gives a set with default settings again, so the keyword "x"
  // is gone.
  EXPECT_TRUE(HorFilterGeb().Steekwoord().empty());
  StopHorFilters();
  // The program's data module is destroyed at the end of the test, so the next test does not find
  // it open on this test's folder.
  Q4DataModuleDestroy();
}

}  // namespace
}  // namespace orvan::test
