// The data pass of the property study on small databases of its own: the angle of one object and
// the folded angle between two, records without a value, events against their natal charts,
// relationships between two partners, the same file on one thread and on several, aborting, the
// tables' settings restored, and the refusals that write nothing.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "astro/WiskFies.h"
#include "cycles/EigStudieData.h"
#include "database/Q4DataModuleUnit.h"
#include "database/tests/DatabankFixture.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/Instellingen.h"
#include "shell/tests/support/Bestanden.h"

namespace orvan::test {
namespace {

// The expected longitudes come from a separate chart calculation, not from the study code under
// test.
double Lengte(const THorData& d, int object) {
  TOrvanHoroskoop h;
  h.Data = d;
  EXPECT_TRUE(h.Bereken());
  return h.Lengte(object);
}

std::string Regel(double x, double waarde) {
  char r[96];
  // Three decimals in a field of 8, the value in %g and a constant 1; for example x = 12.3456 and
  // value -3 give "  12.346 -3 1".
  std::snprintf(r, sizeof r, "%8.3f %g 1\n", x, waarde);
  return r;
}

class EigStudieDataTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    ZetStandaardInstellingen();
    ASSERT_TRUE(dm_.OpenDatabank(map_));
    // The study file lies one folder above the database folder.
    bestand_ = map_ + "../temp.dta";
  }

  std::int32_t Natal(const THorData& d) { return Bewaar(dm_.GebTabel, d); }
  // An event record is tied to the natal record whose number is given.
  std::int32_t Moment(std::int32_t natal, const THorData& d) { return Bewaar(dm_.MomentTabel, d, natal); }
  std::int32_t Relatie(std::int32_t a, std::int32_t b) {
    TPelqTabel& t = dm_.RelatTabel;
    EXPECT_TRUE(t.Voegtoe());
    EXPECT_TRUE(t.ZetWaarde(RelatVeldPartnerANr, TVeldWaarde(static_cast<std::int64_t>(a))));
    EXPECT_TRUE(t.ZetWaarde(RelatVeldPartnerBNr, TVeldWaarde(static_cast<std::int64_t>(b))));
    // Relationship records are selected by default, so every relationship here takes part unless a
    // test changes it.
    EXPECT_TRUE(t.ZetWaarde(RelatVeldSelekt, TVeldWaarde(true)));
    EXPECT_TRUE(t.Post()) << t.LaatsteFout();
    // The number of the record just posted identifies the relationship for ZetWaarde.
    return static_cast<std::int32_t>(t.LaatstGepost());
  }
  static void ZetWaarde(TPelqTabel& t, std::int32_t nr, double w) {
    ASSERT_TRUE(t.ZoekInputNr(nr));
    // Property 1 is the first property made with MaakEigenschap in each test.
    ASSERT_TRUE(t.SchrijfEigenschap(1, w)) << t.LaatsteFout();
  }
  static void Deselekteer(TPelqTabel& t, std::int32_t nr) {
    ASSERT_TRUE(t.ZoekInputNr(nr));
    ASSERT_TRUE(t.Wijzig() && t.ZetWaarde("Selekt", TVeldWaarde(false)) && t.Post()) << t.LaatsteFout();
    // Ververs so that the cleared selection is seen by the study.
    t.Ververs();
  }

  std::string Maak(TStudieVraag vraag, TStudieUitkomst& uit, const TStudieVoortgang& voortgang = {}) {
    // The old file is removed first, so an earlier run cannot make a failed pass look right.
    std::filesystem::remove(bestand_);
    EXPECT_TRUE(MaakStudieData(dm_, vraag, bestand_, voortgang, uit)) << uit.Fout;
    return LeesBestand(bestand_);
  }

  TQ4DataModule dm_;
  std::string bestand_;
};

// Three natal records, two with a value: one line each, in the natal table's order (by name).
TEST_F(EigStudieDataTest, NatalAngleOfOneObjectOrBetweenTwo) {
  const THorData ann = Geboorte("Ann", 1970, 5, 6, 14, 30);
  const THorData bob = Geboorte("Bob", 1983, 11, 20, 3, 10);
  const THorData cas = Geboorte("Cas", 1991, 2, 1, 22, 0);
  ASSERT_TRUE(dm_.GebTabel.MaakEigenschap("IQ"));
  ZetWaarde(dm_.GebTabel, Natal(cas), 101.5);
  Natal(bob);   // no value: no line
  // Records are added as Cas, Bob, Ann, but the lines come in name order: Ann, then Cas; Bob has
  // no value and gives no line.
  ZetWaarde(dm_.GebTabel, Natal(ann), -3);

  struct Geval {
    const char* wat;
    int a, b;
    const char* naam;
  } gevallen[] = {
      {"B = 0: the plain longitude", 1, 0, "Sun"},
      {"Moon - Sun folded into 0..360", 2, 1, "Moon-Sun"},
      {"Sun - Moon, the other way round, folded as well", 1, 2, "Sun-Moon"},
      {"a house cusp against a body", 14, 7, "Ascendant-Saturn"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    TStudieVraag vraag;
    vraag.Eigenschap = "IQ";
    vraag.A = g.a;
    vraag.B = g.b;
    TStudieUitkomst uit;
    const std::string inhoud = Maak(vraag, uit);
    auto x = [&](const THorData& d) {
      const double la = Lengte(d, g.a);
      if (g.b == 0) return la;
      const double v = la - Lengte(d, g.b);
      // Folding adds 360 to a negative difference: Moon 10 and Sun 350 give −340, written as 20.
      return v < 0 ? v + 360 : v;
    };
    // The header names the property and the cycle; the second number on the second line is the
    // count of data lines, 2 here and 0 in the next test.
    const std::string verwacht = "test - IQ vs. " + std::string(g.naam) + "\n1 2\n" + Regel(x(ann), -3) +
                                 Regel(x(cas), 101.5);
    EXPECT_EQ(inhoud, verwacht);
    EXPECT_EQ(uit.AantalRegels, 2);
    EXPECT_FALSE(uit.Afgebroken);
  }
}

TEST_F(EigStudieDataTest, WithoutAnyValueTheFileHasNoDataLines) {
  // A = 1 and B = 0 by default, so the header reads "vs. Sun".
  ASSERT_TRUE(dm_.GebTabel.MaakEigenschap("IQ"));
  Natal(Geboorte("Ann", 1970, 5, 6));
  TStudieVraag vraag;
  vraag.Eigenschap = "IQ";
  TStudieUitkomst uit;
  EXPECT_EQ(Maak(vraag, uit), "test - IQ vs. Sun\n1 0\n");
}

// Events of selected natal records only, also while the events are limited to selected natal
// records and a filter text stands; A from the event, B from its natal chart.
TEST_F(EigStudieDataTest, EventsAsTransitsToTheirNatalChart) {
  const THorData ann = Geboorte("Ann", 1970, 5, 6, 14, 30);
  const THorData bob = Geboorte("Bob", 1983, 11, 20, 3, 10);
  const std::int32_t a = Natal(ann);
  const std::int32_t b = Natal(bob);
  const THorData e1 = Geboorte("move", 2001, 3, 4, 10, 0);
  const THorData e2 = Geboorte("job", 2005, 8, 9, 16, 0);
  ASSERT_TRUE(dm_.MomentTabel.MaakEigenschap("Stress"));
  const std::int32_t m1 = Moment(a, e1);
  const std::int32_t m2 = Moment(a, e2);
  const std::int32_t m3 = Moment(a, Geboorte("deselected", 2006, 1, 1));
  const std::int32_t m4 = Moment(b, Geboorte("of a deselected natal record", 2007, 1, 1));
  const std::int32_t m5 = Moment(b, Geboorte("other", 2008, 1, 1));
  for (auto [nr, w] : {std::pair{m1, 7.0}, {m2, 8.25}, {m3, 9.0}, {m4, 10.0}, {m5, 11.0}})
    ZetWaarde(dm_.MomentTabel, nr, w);
  // m3 is deselected itself, and b's natal record is deselected, so m4 and m5 drop out although m5
  // is still selected.
  Deselekteer(dm_.MomentTabel, m3);
  Deselekteer(dm_.GebTabel, b);
  // These settings would show only b's events; the study must set them aside for its pass and put
  // them back afterwards.
  dm_.AlleenMetGeboorte = true;
  ASSERT_TRUE(dm_.MomentTabel.ZetFilterTekst("OrvanNr=" + std::to_string(b)));
  dm_.MomentTabel.Ververs();

  TStudieVraag vraag;
  vraag.Soort = StudieGebeurtenissen;
  vraag.Eigenschap = "Stress";
  vraag.A = 5;
  vraag.B = 1;
  TStudieUitkomst uit;
  const std::string inhoud = Maak(vraag, uit);
  // Object 5 comes from the event chart and object 1 from Ann's natal chart, as a transit.
  auto x = [&](const THorData& e) { return Norm360(Lengte(e, 5) - Lengte(ann, 1)); };
  EXPECT_EQ(inhoud, "test - Stress vs. transit Mars-Sun\n1 2\n" + Regel(x(e1), 7) + Regel(x(e2), 8.25));
  EXPECT_TRUE(dm_.AlleenMetGeboorte) << "restored";
  EXPECT_EQ(dm_.MomentTabel.FilterTekst(), "OrvanNr=" + std::to_string(b)) << "restored";
}

// A from partner A, B from partner B (whose own selection does not matter), the value from the
// relationship; a relationship without a value gives no line.
TEST_F(EigStudieDataTest, RelationshipsTakeEachObjectFromItsPartner) {
  const THorData ann = Geboorte("Ann", 1970, 5, 6, 14, 30);
  const THorData bob = Geboorte("Bob", 1983, 11, 20, 3, 10);
  const THorData cas = Geboorte("Cas", 1991, 2, 1, 22, 0);
  const std::int32_t a = Natal(ann);
  const std::int32_t b = Natal(bob);
  const std::int32_t c = Natal(cas);
  ASSERT_TRUE(dm_.RelatTabel.MaakEigenschap("Years"));
  // The pair b–c gets no value and writes no line; a–b still counts although Bob is deselected.
  ZetWaarde(dm_.RelatTabel, Relatie(a, b), 12);
  Relatie(b, c);
  ZetWaarde(dm_.RelatTabel, Relatie(c, a), 3);
  Deselekteer(dm_.GebTabel, b);

  TStudieVraag vraag;
  vraag.Soort = StudieRelaties;
  vraag.Eigenschap = "Years";
  vraag.A = 4;
  vraag.B = 5;
  TStudieUitkomst uit;
  const std::string inhoud = Maak(vraag, uit);
  // Object 4 always from the first partner of the pair and object 5 from the second.
  auto x = [&](const THorData& p, const THorData& q) { return Norm360(Lengte(p, 4) - Lengte(q, 5)); };
  EXPECT_EQ(inhoud, "test - Years vs. Venus-Mars\n1 2\n" + Regel(x(ann, bob), 12) + Regel(x(cas, ann), 3));
}

// One thread and three, with batches of two records: the same file.
TEST_F(EigStudieDataTest, TheSameFileOnOneThreadAndOnSeveral) {
  ASSERT_TRUE(dm_.GebTabel.MaakEigenschap("IQ"));
  for (int i = 0; i < 9; ++i)
    ZetWaarde(dm_.GebTabel, Natal(Geboorte("N" + std::to_string(i), 1950 + 7 * i, 1 + i, 3 + 2 * i, i)), i * 1.5);
  TStudieVraag vraag;
  vraag.Eigenschap = "IQ";
  vraag.A = 2;
  vraag.B = 3;
  // Nine records in batches of two make five batches; the file must not depend on which thread
  // finishes first.
  vraag.BatchGrootte = 2;
  TStudieUitkomst uit;
  vraag.Draden = 1;
  const std::string een = Maak(vraag, uit);
  vraag.Draden = 3;
  EXPECT_EQ(Maak(vraag, uit), een);
  EXPECT_EQ(uit.AantalRegels, 9);
}

// Stopping after the first batch: the file holds the lines of that batch, with their count.
TEST_F(EigStudieDataTest, AbortingWritesWhatWasGathered) {
  ASSERT_TRUE(dm_.GebTabel.MaakEigenschap("IQ"));
  for (int i = 0; i < 5; ++i) ZetWaarde(dm_.GebTabel, Natal(Geboorte("N" + std::to_string(i), 1960 + i, 6, 1)), i);
  TStudieVraag vraag;
  vraag.Eigenschap = "IQ";
  vraag.BatchGrootte = 2;
  TStudieUitkomst uit;
  std::vector<std::pair<int, int>> meldingen;
  // The first call (klaar = 0) lets the pass go on; the second, after one batch of two, returns
  // false and stops it.
  const std::string inhoud = Maak(vraag, uit, [&](int klaar, int totaal) {
    meldingen.emplace_back(klaar, totaal);
    return klaar == 0;
  });
  EXPECT_TRUE(uit.Afgebroken);
  EXPECT_EQ(uit.AantalRegels, 2);
  EXPECT_EQ(inhoud.substr(0, inhoud.find('\n', inhoud.find('\n') + 1) + 1), "test - IQ vs. Sun\n1 2\n");
  // Two header lines and the two data lines of the first batch.
  EXPECT_EQ(std::count(inhoud.begin(), inhoud.end(), '\n'), 4);
  // Progress is reported before the first batch and after each batch, out of 5 records.
  EXPECT_EQ(meldingen, (std::vector<std::pair<int, int>>{{0, 5}, {2, 5}}));
}

TEST_F(EigStudieDataTest, InvalidRequestsWriteNothing) {
  ASSERT_TRUE(dm_.GebTabel.MaakEigenschap("IQ"));
  struct Geval {
    const char* wat;
    TStudieVraag vraag;
  } gevallen[] = {
      {"no such property", {StudieGeboorten, "Height", 1, 0}},
      {"a property of another table", {StudieGebeurtenissen, "IQ", 1, 0}},
      {"no property", {StudieGeboorten, "", 1, 0}},
      {"A outside 1..25", {StudieGeboorten, "IQ", 26, 0}},
      {"B outside 0..25", {StudieGeboorten, "IQ", 1, -1}},
      {"an unknown kind", {3, "IQ", 1, 0}},
  };
  // Each refusal must be found before the file is opened, so no file exists afterwards.
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    TStudieUitkomst uit;
    EXPECT_FALSE(MaakStudieData(dm_, g.vraag, bestand_, {}, uit));
    EXPECT_FALSE(uit.Fout.empty());
    EXPECT_FALSE(std::filesystem::exists(bestand_));
  }
}

}  // namespace
}  // namespace orvan::test
