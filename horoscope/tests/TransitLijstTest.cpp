// Sensitive points, the number of scan steps, the turning of in-orb samples into lines, and the
// period scan with its abort and failure.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "astro/AstroGlo.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "horoscope/ZetPeriode.h"
#include "horoscope/tests/HoroskoopFixture.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/ProgrammaMap.h"

namespace orvan {
namespace {

using test::HoroskoopTest;

// Clears the whole selection and marks only the listed objects; each index must be at most
// AantalPla.
void KiesObjekten(std::array<bool, TInstellingen::AantalPla + 1>& keuze,
                  std::initializer_list<int> objekten) {
  keuze.fill(false);
  for (int o : objekten) keuze[static_cast<std::size_t>(o)] = true;
}

// The expected counts fit days times a rate per selected object, with the fastest object deciding
// the rate and 5 as the floor. The full selection (Moon) gives 365*120 = 43800, Mercury 365*16 =
// 5840, the Sun at orb 2 gives 365*4 = 1460, slow planets 365*2 = 730, and an empty selection 10*2
// = 20. One day of outer planets would give 2 and is raised to 5.
TEST_F(HoroskoopTest, AantalStappen) {
  const struct {
    char soort;
    std::int32_t dagen;
    double orb;
    std::initializer_list<int> transits;
    std::int32_t stappen;
  } gevallen[] = {
      {'T', 1, 1.0, {6, 7, 8, 9, 10}, 5},           // a day of outer planets: the minimum
      {'T', 365, 1.0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 43800},   // the Moon
      {'T', 365, 1.0, {3, 6}, 5840},                 // Mercury
      {'T', 365, 2.0, {1}, 1460},                    // the Sun, a wider orb
      {'T', 365, 1.0, {6, 7}, 730},                  // slow planets only
      {'T', 10, 1.0, {}, 20},                        // nothing selected
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.dagen << " days, orb " << g.orb);
    // TraOrb and TraObj are global settings; each case sets both, and the orb is put back to 1
    // before the progression checks.
    Instellingen.TraOrb = g.orb;
    KiesObjekten(Instellingen.TraObj, g.transits);
    EXPECT_EQ(AantalStappen(g.soort, g.dagen, 8), g.stappen);
  }
  Instellingen.TraOrb = 1.0;
  // Progressions: the default selection holds the Ascendant, which moves fastest.
  EXPECT_EQ(AantalStappen('S', 80 * 365, 8), 8 * 80 * 360);
  Instellingen.SekProgObj.fill(false);
  Instellingen.SekProgObj[ObjZon] = true;
  // With only the Sun, 80 years give 8 * 80 = 640; over 100 days this would be under 5, so the
  // floor applies.
  EXPECT_EQ(AantalStappen('S', 80 * 365, 8), 640);
  EXPECT_EQ(AantalStappen('S', 100, 8), 5);
  // The graphic ephemeris asks with factor 3.
  KiesObjekten(Instellingen.TraObj, {5});
  // With factor 3, 365 days of object 5 give three steps a day: 1095.
  EXPECT_EQ(AantalStappen('T', 365, 3), 1095);
}

// The answer depends on the kind letter and that kind's selection. A kind other than T, S or P,
// object 26, and a transit object above 13 are all refused.
TEST_F(HoroskoopTest, ObjectGekozenFollowsTheSelectionOfTheKind) {
  EXPECT_TRUE(ObjectGekozen('T', ObjMars));
  EXPECT_FALSE(ObjectGekozen('T', ObjZon));
  EXPECT_TRUE(ObjectGekozen('S', ObjMC));
  EXPECT_TRUE(ObjectGekozen('P', ObjAscendant));
  EXPECT_FALSE(ObjectGekozen('P', 15));
  EXPECT_FALSE(ObjectGekozen('T', ObjAscendant));   // transits stop at 13
  EXPECT_FALSE(ObjectGekozen('X', ObjMars));
  EXPECT_FALSE(ObjectGekozen('S', 26));
}

// Lines from hand-made samples of one moving object (Mars) against point 0, one sample a day from
// day 0 to day 6, so `vroeg` is day 0.5 and `laat` day 5.5.
class LijnenTest : public HoroskoopTest {
 protected:
  // Cusps at 0, 30, ..., 330 put 45 degrees in house 2. The last point is the cusp of house 3 at
  // 60, with its house number as the final field.
  void SetUp() override {
    HoroskoopTest::SetUp();
    for (int h = 1; h <= 12; ++h) natal.Kusp[h] = 30.0 * (h - 1);
    punten = {{45.0, "Conjunct Sun   ", true, false},
              {100.0, "Conjunct ASC   ", true, true},
              {200.0, "Square   Moon  ", false, false},
              {60.0, KuspLabel(3, 16), false, true, 3}};
  }

  // Each pair is (day, signed deviation from the point); the sign change between two samples marks
  // an exact crossing.
  std::vector<TTransit> Lijnen(const std::vector<std::pair<double, double>>& monsters,
                               int object = ObjJupiter, std::int16_t punt = 0) {
    std::vector<TKladTransit> m;
    for (auto [dag, afwijking] : monsters)
      m.push_back({dag, afwijking, static_cast<std::uint8_t>(object), punt, MerkGeen});
    return MaakLijnen(m, punten, natal, 1.5, 0.5, 5.5);
  }

  // Formats a day the way the list writes its dates, so expected strings match exactly.
  std::string Dag(double jd50) { return DatumKort10(Instellingen.Datuminvoermode, jd50); }

  TOrvanHoroskoop natal;
  std::vector<TGevPunt> punten;
};

TEST_F(LijnenTest, OneRunGivesOneLineWithItsDates) {
  const std::string exakt = " (exact: ";
  const std::string dichtst = " (closest: ";
  const struct {
    const char* naam;
    std::vector<std::pair<double, double>> monsters;
    std::string datums;
    double moment;
  } gevallen[] = {
      {"in orb throughout, never exact",
       {{0, 0.8}, {1, 0.5}, {2, 0.3}, {3, 0.4}, {4, 0.6}, {5, 0.7}, {6, 0.9}},
       Dag(0) + "-" + Dag(6) + dichtst + Dag(2) + ")", 2},
      {"one exact crossing",
       {{1, 0.9}, {2, 0.4}, {3, -0.1}, {4, -0.6}},
       Dag(1) + "-" + Dag(4) + exakt + Dag(2.8) + ")", 2.8},
      {"a station: exact twice",
       {{0, 0.6}, {1, 0.2}, {2, -0.2}, {3, -0.3}, {4, -0.1}, {5, 0.3}, {6, 0.7}},
       Dag(0) + "-" + Dag(6) + exakt + Dag(1.5) + ", " + Dag(4.25) + ")", 1.5},
      {"only at the first sample", {{0, 0.5}}, Dag(0), 0},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const auto lijnen = Lijnen(g.monsters);
    ASSERT_EQ(lijnen.size(), 1u);
    EXPECT_EQ(lijnen[0].Datums, g.datums);
    EXPECT_NEAR(lijnen[0].Moment, g.moment, 1e-9);
    EXPECT_EQ(lijnen[0].Label, punten[0].Label);
    EXPECT_EQ(lijnen[0].Huis, 2);   // 45 degrees in house 2 of the 30-degree houses
    EXPECT_TRUE(lijnen[0].Belangrijk);
  }
}

TEST_F(LijnenTest, ARunOfTwoSamplesAroundTheExactMomentKeepsItsBeginAndEnd) {
  // Linear interpolation: 2 + 0.5/(0.5 + 0.5) = 2.5.
  const auto lijnen = Lijnen({{2, 0.5}, {3, -0.5}});
  ASSERT_EQ(lijnen.size(), 1u);
  EXPECT_EQ(lijnen[0].Datums, Dag(2) + "-" + Dag(3) + " (exact: " + Dag(2.5) + ")");
  EXPECT_NEAR(lijnen[0].Moment, 2.5, 1e-9);
}

// A lone sample after `laat` gives no line, unlike a lone sample at day 0.
TEST_F(LijnenTest, AContactSeenOnlyAtTheLastSampleGivesNoLine) {
  EXPECT_TRUE(Lijnen({{6, 0.5}}).empty());
}

TEST_F(LijnenTest, ALoneClosestApproachInsideThePeriodGetsALineOfItsOwn) {
  const auto lijnen = Lijnen({{3, 0.5}});
  ASSERT_EQ(lijnen.size(), 1u);
  EXPECT_EQ(lijnen[0].Datums, Dag(3) + " (closest: " + Dag(3) + ")");
}

// Point 1 is flagged to have no house, so Huis is 0; Mars counts as fast, so the line is not
// important.
TEST_F(LijnenTest, ACuspConjunctionHasNoHouseAndFastObjectsAreNotImportant) {
  const auto lijnen = Lijnen({{1, 0.5}, {2, -0.5}, {3, -0.9}}, ObjMars, 1);
  ASSERT_EQ(lijnen.size(), 1u);
  EXPECT_EQ(lijnen[0].Huis, 0);
  EXPECT_FALSE(lijnen[0].Belangrijk);
}

// A positive deviation after the crossing means house 3 is entered. Direct: -0.1 to 0.4 crosses at
// 2 + 0.1/0.5 = 2.2. In the station, the crossings at 0.5, 2.5 and 5.25 enter houses 3, 2 and 3;
// the line takes its label from the first, and a crossing into another house carries that cusp's
// label in brackets.
TEST_F(LijnenTest, ACuspCrossingIsNamedByTheHouseEntered) {
  const std::string exakt = " (exact: ";
  const struct {
    const char* naam;
    std::vector<std::pair<double, double>> monsters;
    std::string label;
    std::string datums;
    std::vector<std::uint8_t> huizen;   // entered at each exact crossing
  } gevallen[] = {
      {"direct: into house 3", {{1, -0.6}, {2, -0.1}, {3, 0.4}}, KuspLabel(3, 16),
       Dag(1) + "-" + Dag(3) + exakt + Dag(2.2) + ")", {3}},
      {"retrograde: back into house 2", {{1, 0.6}, {2, 0.1}, {3, -0.4}}, KuspLabel(2, 16),
       Dag(1) + "-" + Dag(3) + exakt + Dag(2.2) + ")", {2}},
      {"a station on the cusp: in, back out and in again",
       {{0, -0.3}, {1, 0.3}, {2, 0.1}, {3, -0.1}, {4, -0.3}, {5, -0.1}, {6, 0.3}},
       KuspLabel(3, 16),
       Dag(0) + "-" + Dag(6) + exakt + Dag(0.5) + ", " + Dag(2.5) + " (" + KuspLabel(2, 0) +
           "), " + Dag(5.25) + ")",
       {3, 2, 3}},
      {"never exact: the cusp itself", {{0, 0.8}, {1, 0.5}, {2, 0.3}, {3, 0.4}}, KuspLabel(3, 16),
       Dag(0) + "-" + Dag(3) + " (closest: " + Dag(2) + ")", {}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const auto lijnen = Lijnen(g.monsters, ObjMars, 3);
    ASSERT_EQ(lijnen.size(), 1u);
    EXPECT_EQ(lijnen[0].Label, g.label);
    EXPECT_EQ(lijnen[0].Datums, g.datums);
    EXPECT_EQ(lijnen[0].ExaktHuis, g.huizen);
    EXPECT_EQ(lijnen[0].Huis, 0);
  }
}

// The key is the exact moment, else the closest day, else the begin day: point 2 (day 0), then
// point 1 (day 2), then point 0 (3 + 0.1/0.3 = 3.33).
TEST_F(LijnenTest, LinesAreSortedByExactThenClosestThenBeginDate) {
  std::vector<TKladTransit> m;
  auto voeg = [&](std::int16_t punt, std::vector<std::pair<double, double>> reeks) {
    for (auto [dag, afw] : reeks) m.push_back({dag, afw, ObjSaturnus, punt, MerkGeen});
  };
  voeg(0, {{0, 0.9}, {1, 0.6}, {2, 0.3}, {3, 0.1}, {4, -0.2}, {5, -0.6}});   // exact at day 3.33
  voeg(1, {{1, 0.9}, {2, 0.4}, {3, 0.5}, {4, 0.8}});                          // closest day 2
  voeg(2, {{0, 0.5}});                                                        // begin day 0
  const auto lijnen = MaakLijnen(m, punten, natal, 1.5, 0.5, 5.5);
  ASSERT_EQ(lijnen.size(), 3u);
  EXPECT_EQ(lijnen[0].Label, punten[2].Label);
  EXPECT_EQ(lijnen[1].Label, punten[1].Label);
  EXPECT_NEAR(lijnen[1].Moment, 2.0, 1e-9);
  EXPECT_EQ(lijnen[2].Label, punten[0].Label);
  EXPECT_NEAR(lijnen[2].Moment, 3 + 1.0 / 3, 1e-9);
}

// A natal chart on the test ephemeris with the shipped aspect table.
class ScanTest : public HoroskoopTest {
 protected:
  // The shipped aspect table is copied into the program folder before it is read. The event chart
  // is the natal data on another date, and EventGeladen marks it as loaded.
  void SetUp() override {
    HoroskoopTest::SetUp();
    std::filesystem::copy_file(std::string(ORVAN_BUILD_DATA_DIR) + "/aspekten.db",
                               ProgrammaMap() + "aspekten.db",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(LeesAspekten());
    natal.Data.Name = "Proef";
    natal.Data.Datum = {1, 3, 1990};
    natal.Data.Tijd = {12, 0, 0};
    natal.Data.ClockTime = false;
    natal.Data.Plaats.Breedte = 52.22f;
    ASSERT_TRUE(natal.Bereken());
    natal.Transit().Data = natal.Data;
    natal.Transit().Data.Name = "Event";
    natal.Transit().Data.Datum = {5, 6, 2020};
    ASSERT_TRUE(natal.Transit().Bereken());
    natal.EventGeladen = true;
  }

  TOrvanHoroskoop natal;
};

// Points come sorted by position, and every label is 21 characters wide.
TEST_F(ScanTest, SensitivePointsFollowTheChoices) {
  MaakGevPunten(natal, true, false, true, true, false, false, false);
  const std::size_t majeur = natal.GevPunten.size();
  ASSERT_GT(majeur, 0u);
  for (std::size_t i = 1; i < majeur; ++i)
    EXPECT_LE(natal.GevPunten[i - 1].Positie, natal.GevPunten[i].Positie);
  for (const TGevPunt& p : natal.GevPunten) EXPECT_EQ(p.Label.size(), 21u) << p.Label;
  // Without rebuild nothing changes.
  MaakGevPunten(natal, true, true, false, false, true, true, true);
  EXPECT_EQ(natal.GevPunten.size(), majeur);
  // Cusps add eight points, ingresses twelve, without house numbers the labels are 16 wide.
  MaakGevPunten(natal, true, false, false, true, true, true, false);
  EXPECT_EQ(natal.GevPunten.size(), majeur + 8 + 12);
  int zonderHuis = 0;
  for (const TGevPunt& p : natal.GevPunten) {
    EXPECT_GE(p.Positie, 0.0);
    EXPECT_LT(p.Positie, 360.0);
    zonderHuis += p.ZonderHuis;
  }
  EXPECT_GT(zonderHuis, 8);   // the cusps and the conjunctions and oppositions of ASC and MC
}

// The scan moves the transit chart over the period; afterwards its name and UT must be the event's
// again.
TEST_F(ScanTest, ATransitListFindsTheExactMomentsAndGivesTheEventBack) {
  KiesObjekten(Instellingen.TraObj, {ObjZon, ObjMars, ObjJupiter});
  ZetPeriode(natal, {1, 1, 2020}, 365);
  const double eventUT = natal.Transit().UT;
  ASSERT_TRUE(BerekenLijst(natal, 'T', false));
  const auto& lijst = Lijst(natal, 'T');
  ASSERT_FALSE(lijst.empty());
  EXPECT_EQ(natal.Transit().Data.Name, "Event");
  EXPECT_EQ(natal.Transit().UT, eventUT);
  EXPECT_TRUE(natal.Transit().Berekend);
  int exakt = 0;
  THoroskoop t(SoortTransit);
  // This chart uses PeriodeData, the data that ZetPeriode set, so its positions match what the
  // scan sampled.
  t.Data = natal.PeriodeData;
  for (const TTransit& l : lijst) {
    if (l.Datums.find("exact") == std::string::npos) continue;
    ++exakt;
    ASSERT_TRUE(t.BerekenMoment(l.Moment));
    double kleinst = 360;
    for (const TGevPunt& p : natal.GevPunten)
      if (p.Label == l.Label) kleinst = std::min(kleinst, std::fabs(Norm180(t.Lengte(l.Object) - p.Positie)));
    EXPECT_LT(kleinst, 0.01) << l.Label << l.Datums;
  }
  EXPECT_GT(exakt, 5);
  // The zero finder brings every exact moment onto the point.
  for (const TTransit& l : lijst) {
    // Refinement gives one moment for each interpolated exact moment, each on the point within
    // 1e-6 degrees and within half a day of the interpolated one.
    const std::vector<double> verfijnd = VerfijnExakt(natal, 'T', l);
    ASSERT_EQ(verfijnd.size(), l.Exakt.size());
    for (std::size_t i = 0; i < verfijnd.size(); ++i) {
      ASSERT_TRUE(t.BerekenMoment(verfijnd[i]));
      EXPECT_LT(std::fabs(Norm180(t.Lengte(l.Object) - l.PuntPositie)), 1e-6) << l.Datums;
      EXPECT_LT(std::fabs(verfijnd[i] - l.Exakt[i]), 0.5) << l.Datums;
    }
  }
  // The list stays until asked again.
  const std::size_t aantal = lijst.size();
  Instellingen.TraObj.fill(false);
  // With false the stored list is kept, even though the selection is now empty; with true it is
  // recomputed and comes out empty.
  ASSERT_TRUE(BerekenLijst(natal, 'T', false));
  EXPECT_EQ(Lijst(natal, 'T').size(), aantal);
  ASSERT_TRUE(BerekenLijst(natal, 'T', true));
  EXPECT_TRUE(Lijst(natal, 'T').empty());
  // A different period empties the lists, the same one keeps them.
  KiesObjekten(Instellingen.TraObj, {ObjZon});
  ASSERT_TRUE(BerekenLijst(natal, 'T', true));
  ASSERT_FALSE(Lijst(natal, 'T').empty());
  // The same start and length keep the lists; one day more clears them.
  ZetPeriode(natal, {1, 1, 2020}, 365);
  EXPECT_FALSE(Lijst(natal, 'T').empty());
  ZetPeriode(natal, {1, 1, 2020}, 366);
  EXPECT_TRUE(Lijst(natal, 'T').empty());
}

TEST_F(ScanTest, AnAbortedOrFailedScanEmptiesTheListAndGivesTheEventBack) {
  const struct {
    const char* naam;
    TDatumRec start;
    int afbreken;
    std::vector<char> soorten;
  } gevallen[] = {
      {"aborted", {1, 1, 2020}, 10, {'T', 'S', 'P'}},
      // Progressions of that period stay within the files: only transits fail.
      {"outside the ephemeris", {1, 1, 2900}, -1, {'T'}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    for (char soort : g.soorten) {
      // Both derived charts are recomputed each round, so SekProg's UT before the scan is known
      // and can be compared after it.
      ASSERT_TRUE(natal.SekProg().Bereken());
      ASSERT_TRUE(natal.PrimDir().Bereken());
      const double sekUT = natal.SekProg().UT;
      // Ten years are scanned, and the abort after 10 progress steps is set through the recording
      // UI.
      ZetPeriode(natal, g.start, 3650);
      ui.voortgang.clear();
      ui.afbrekenNaStappen = g.afbreken;
      EXPECT_FALSE(BerekenLijst(natal, soort, true));
      EXPECT_TRUE(Lijst(natal, soort).empty());
      EXPECT_EQ(natal.Transit().Data.Name, "Event");
      EXPECT_EQ(natal.Transit().Data.Datum.Jaar, 2020);
      EXPECT_TRUE(natal.Transit().Berekend);
      EXPECT_TRUE(natal.SekProg().Berekend);
      EXPECT_NEAR(natal.SekProg().UT, sekUT, 1e-9);
      EXPECT_TRUE(natal.PrimDir().Berekend);
    }
  }
}

TEST_F(ScanTest, ProgressionAndDirectionListsScanTheirOwnCharts) {
  ZetPeriode(natal, {1, 1, 2000}, 20 * 365);
  for (char soort : {'S', 'P'}) {
    SCOPED_TRACE(soort);
    ASSERT_TRUE(BerekenLijst(natal, soort, true));
    EXPECT_FALSE(Lijst(natal, soort).empty());
    // Refined exact moments lie on the point; the derived chart shows the event again.
    int verfijnd = 0;
    for (const TTransit& l : Lijst(natal, soort)) {
      // At most ten lines with exact moments are refined for each kind.
      if (l.Exakt.empty() || verfijnd >= 10) continue;
      ++verfijnd;
      for (double x : VerfijnExakt(natal, soort, l)) {
        TNietTransitToekomstHoroskoop& afgeleid =
            soort == 'S' ? static_cast<TNietTransitToekomstHoroskoop&>(natal.SekProg())
                         : static_cast<TNietTransitToekomstHoroskoop&>(natal.PrimDir());
        // The refined moment minus the birth, divided by 365.25, gives the years of the
        // progression or direction.
        ASSERT_TRUE(BerekenProgressie(afgeleid, soort == 'S', (x - natal.UT) / 365.25));
        // The progressed moment goes in whole seconds (some six minutes of real time), in which
        // a cusp moves 0.0042 degrees.
        const double grens = l.Object >= EersteKuspObject ? 0.0065 : 1e-3;
        EXPECT_LT(std::fabs(Norm180(afgeleid.Lengte(l.Object) - l.PuntPositie)), grens) << l.Datums;
      }
      // Recomputing the derived chart puts it back at the event after the checks moved it.
      ASSERT_TRUE(soort == 'S' ? natal.SekProg().Bereken() : natal.PrimDir().Bereken());
    }
    EXPECT_GT(verfijnd, 0);
  }
  EXPECT_TRUE(Lijst(natal, 'T').empty());
  // An unknown kind, a period of zero days, and a cleared chart with no period set all make the
  // scan fail.
  EXPECT_FALSE(BerekenLijst(natal, 'X', true));
  ZetPeriode(natal, {1, 1, 2000}, 0);
  EXPECT_FALSE(BerekenLijst(natal, 'T', true));
  natal.Wis();
  EXPECT_FALSE(natal.PeriodeGezet);
  EXPECT_FALSE(BerekenLijst(natal, 'T', true));
}

}  // namespace
}  // namespace orvan
