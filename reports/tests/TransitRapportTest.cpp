// The reports of transits, progressions and directions of one fixed chart, pinned as golden plain
// texts (ORVAN_UPDATE_GOLDEN=1 writes them anew; review the difference before keeping it), and
// the parts of their layout that depend on the choices.
//
// The chart is calculated from the test planetary terms and the slow circular orbits of the test
// ephemeris, so the reports do not change when the shipped ephemeris data is refitted.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "astro/AstroGlo.h"
#include "astro/PlaCalculator.h"
#include "astro/tests/AstroFixture.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "horoscope/ZetPeriode.h"
#include "horoscope/tests/ProefKaart.h"
#include "reports/TransitRapporten.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/Bestanden.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

// Each test writes the test constants and circular-orbit ephemeris into a temporary folder and
// restores the calculator and settings on both sides, so no test sees another's choices.
class TransitRapportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SchrijfProefConstanten(map_.Pad());
    test::SchrijfProefEfemeris(map_.Pad(), 23, 25, test::CirkelBaan);
    HerstelPlaCalculator();
    HerstelInstellingen();
    // Fixes the date input mode so the dates in the golden texts and titles keep one format, as in
    // 1/1/2020.
    Instellingen.Datuminvoermode = DatumInternationaal;
    // The birthday range is global state. It is cleared here and in TearDown because several tests
    // set it.
    VerjaardagBereik = {};
    KiesTaal(2);
  }
  void TearDown() override {
    HerstelInstellingen();
    HerstelPlaCalculator();
    VerjaardagBereik = {};
  }

  // Switching language also rereads the aspect table, since its names depend on the language.
  void KiesTaal(int taal) {
    ASSERT_TRUE(test::StartTaal(taal));
    ASSERT_TRUE(LeesAspekten());
  }

  // Zürich, 12 March 1990, 14:35 clock time one hour east of Greenwich; the event 1 June 2020
  // 12:00 UT there; the period the year 2020.
  void Bereken(TOrvanHoroskoop& h) {
    test::ZetProefKaart(h.Data);
    ASSERT_TRUE(h.Bereken());
    // The transit chart starts as a copy of the natal data, including place, and only its name and
    // moment are then replaced.
    THorData& e = h.Transit().Data;
    e = h.Data;
    e.Name = "Event";
    e.Datum = {1, 6, 2020};
    e.Tijd = {12, 0, 0};
    // ClockTime false makes 12:00 a UT time rather than a local clock time.
    e.ClockTime = false;
    h.EventGeladen = true;
    ASSERT_TRUE(h.BerekenAlles());
    // 366 days from 1 January 2020, a leap year, end the period on 1/1/2021, the range the list
    // title test expects.
    ZetPeriode(h, {1, 1, 2020}, 366);
  }

  // Runs one writer on a fresh report and returns its plain-text rendering. Sluit must come first
  // so that Inhoud holds the complete document.
  template <typename F>
  std::string Tekst(F schrijf) {
    TRTFUitBestand uit;
    uit.Maak(map_.Pad() + "rapport.rtf");
    schrijf(uit);
    EXPECT_TRUE(uit.Sluit());
    return RtfNaarTekst(uit.Inhoud());
  }

  void VergelijkGolden(const std::string& naam, const std::string& tekst) {
    const std::string pad = std::string(ORVAN_SOURCE_DIR) + "/reports/tests/data/" + naam + ".txt";
    // With the variable set, the golden file is first overwritten and then compared, so the test
    // passes and the difference must be inspected in version control.
    if (std::getenv("ORVAN_UPDATE_GOLDEN")) std::ofstream(pad, std::ios::binary) << tekst;
    EXPECT_EQ(tekst, test::LeesBestand(pad)) << pad;
  }

  test::TTijdelijkeMap map_;
  test::TOpnameInteraktie interaktie_;
};

TEST_F(TransitRapportTest, GoldenReportsOfOneChart) {
  TOrvanHoroskoop h;
  Bereken(h);
  // Birthdays 0 through 5 for the two birthday reports below.
  VerjaardagBereik = {0, 5};
  const struct {
    const char* naam;
    std::function<void(TRTFUitBestand&)> schrijf;
  } rapporten[] = {
      {"points", [&](TRTFUitBestand& r) { GevPuntenRapport(h, r); }},
      {"list_T", [&](TRTFUitBestand& r) { EXPECT_TRUE(LijstRapport(h, 'T', true, r)); }},
      {"list_S", [&](TRTFUitBestand& r) {
         // This lambda changes the chart's period to 2018 and 2019. The lambdas run in table
         // order, so the moment and birthday reports after it see this period, not 2020.
         ZetPeriode(h, {1, 1, 2018}, 2 * 365);
         EXPECT_TRUE(LijstRapport(h, 'S', true, r));
       }},
      {"moment_T", [&](TRTFUitBestand& r) { MomentRapport(h, 'T', r); }},
      {"moment_S", [&](TRTFUitBestand& r) { MomentRapport(h, 'S', r); }},
      {"moment_P", [&](TRTFUitBestand& r) { MomentRapport(h, 'P', r); }},
      {"birthdays_S", [&](TRTFUitBestand& r) { VerjaardagRapport(h, 'S', r); }},
      {"birthdays_P", [&](TRTFUitBestand& r) { VerjaardagRapport(h, 'P', r); }},
  };
  for (const auto& rapport : rapporten) {
    SCOPED_TRACE(rapport.naam);
    VergelijkGolden(std::string("transits_") + rapport.naam, Tekst(rapport.schrijf));
  }
  // No message may have been shown to the user while the reports were written.
  EXPECT_TRUE(interaktie_.meldingen.empty());
}

TEST_F(TransitRapportTest, EveryLanguageHasItsTexts) {
  for (int taal = 1; taal <= 4; ++taal) {
    SCOPED_TRACE(taal);
    KiesTaal(taal);
    for (char systeem : {'L', 'R', 'D'}) {
      Instellingen.PrimDirSysteem = systeem;
      TOrvanHoroskoop h;
      Bereken(h);
      const std::string tekst = Tekst([&](TRTFUitBestand& r) {
        GevPuntenRapport(h, r);
        LijstRapport(h, 'T', true, r);
        MomentRapport(h, 'P', r);
        VerjaardagRapport(h, 'S', r);
      });
      EXPECT_EQ(tekst.find("???"), std::string::npos) << tekst;
    }
  }
}

TEST_F(TransitRapportTest, AnEmptyListSaysSo) {
  TOrvanHoroskoop h;
  Bereken(h);
  // With no transit objects chosen, the list has nothing to find and consists of the translated
  // "nothing in the period" line alone.
  Instellingen.TraObj.fill(false);
  const std::string tekst = Tekst([&](TRTFUitBestand& r) { EXPECT_TRUE(LijstRapport(h, 'T', true, r)); });
  EXPECT_EQ(tekst, Vertaal("NietsGevInPeriode") + "\n");
}

TEST_F(TransitRapportTest, AnAbortedListWritesNothing) {
  TOrvanHoroskoop h;
  Bereken(h);
  // The recording interaction aborts at the third progress step. LijstRapport then returns false
  // and must leave the report empty, not half written.
  interaktie_.afbrekenNaStappen = 3;
  const std::string tekst = Tekst([&](TRTFUitBestand& r) { EXPECT_FALSE(LijstRapport(h, 'T', true, r)); });
  EXPECT_EQ(tekst, "");
}

TEST_F(TransitRapportTest, SensitivePointsAreWrittenFourToALine) {
  const struct {
    bool majeure, mineure, midpunten, kuspen;
  } keuzes[] = {
      {false, false, false, true},   // the eight intermediate cusps: two full lines
      {true, false, false, false},
      {true, true, false, true},
      {false, false, true, false},
      {false, false, false, false},  // nothing: no report at all
  };
  for (const auto& k : keuzes) {
    SCOPED_TRACE(testing::Message() << k.majeure << k.mineure << k.midpunten << k.kuspen);
    Instellingen.gpMajeure = k.majeure;
    Instellingen.gpMineure = k.mineure;
    Instellingen.gpMidpunten = k.midpunten;
    Instellingen.gpKuspen = k.kuspen;
    TOrvanHoroskoop h;
    Bereken(h);
    const std::string tekst = Tekst([&](TRTFUitBestand& r) { GevPuntenRapport(h, r); });
    const std::size_t punten = h.GevPunten.size();
    std::istringstream in(tekst);
    std::size_t regels = 0;
    for (std::string r; std::getline(in, r);) ++regels;
    if (punten == 0) {
      EXPECT_EQ(tekst, "");
      continue;
    }
    // Four points per line, rounded up. The eight intermediate cusps give 2 + (8 + 3) / 4 = 4
    // lines, and five points would give 2 + 2 = 4.
    EXPECT_EQ(regels, 2 + (punten + 3) / 4) << tekst;   // title, blank line, the points
  }
}

TEST_F(TransitRapportTest, TransitTekstShowsTheHouseOrFiveBlanks) {
  TTransit lijn;
  lijn.Object = ObjJupiter;
  lijn.Huis = 7;
  lijn.Label = "Conjunct     SUN ( 3)";
  lijn.Datums = "1/2/2020";
  EXPECT_EQ(TransitTekst(lijn), "jup ( 7) Conjunct     SUN ( 3): 1/2/2020");
  // House 0 means no house: five blanks keep the label column in the same place as " ( 7)".
  lijn.Huis = 0;
  EXPECT_EQ(TransitTekst(lijn), "jup      Conjunct     SUN ( 3): 1/2/2020");
}

TEST_F(TransitRapportTest, TheTransitMomentReportTakesOnlyBodies) {
  TOrvanHoroskoop h;
  Bereken(h);
  Instellingen.TraObj.fill(true);
  Instellingen.SekProgObj.fill(true);
  const std::string tekst = Tekst([&](TRTFUitBestand& r) { MomentRapport(h, 'T', r); });
  // The transit moment report lists bodies such as Lilith but not the Ascendant, even with every
  // object chosen; the secondary one lists the Ascendant.
  EXPECT_NE(tekst.find("\nlil:"), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("\nASC:"), std::string::npos) << tekst;
  EXPECT_FALSE(Instellingen.OokAspektenOpKuspen);
  const std::string sek = Tekst([&](TRTFUitBestand& r) { MomentRapport(h, 'S', r); });
  EXPECT_NE(sek.find("\nASC:"), std::string::npos) << sek;
  // The secondary report switches aspects to cusps on only while it is written and restores the
  // setting afterwards.
  EXPECT_FALSE(Instellingen.OokAspektenOpKuspen);   // switched on for the report only
}

TEST_F(TransitRapportTest, TheBirthdayListPutsTheDerivedChartBack) {
  TOrvanHoroskoop h;
  Bereken(h);
  const double ut = h.SekProg().UT;
  const double zon = h.SekProg().Lengte(ObjZon);
  VerjaardagBereik = {10, 12};
  const std::string tekst = Tekst([&](TRTFUitBestand& r) { VerjaardagRapport(h, 'S', r); });
  // The range {10, 12} includes both ends, and nothing past 12 is written.
  EXPECT_NE(tekst.find("\n 10 "), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("\n 12 "), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("\n 13 "), std::string::npos) << tekst;
  // Building the birthday charts must restore the derived secondary chart to its moment and
  // positions, compared exactly.
  EXPECT_EQ(h.SekProg().UT, ut);
  EXPECT_EQ(h.SekProg().Lengte(ObjZon), zon);
  // A range whose start lies after its end gives no birthday rows.
  VerjaardagBereik = {12, 10};
  const std::string leeg = Tekst([&](TRTFUitBestand& r) { VerjaardagRapport(h, 'S', r); });
  EXPECT_EQ(leeg.find("\n 1"), std::string::npos) << leeg;
}

TEST_F(TransitRapportTest, TheListTitleNamesKindOrbPeriodAndPerson) {
  TOrvanHoroskoop h;
  Bereken(h);
  Instellingen.TraOrb = 1.5;
  // The orb is written right-aligned with one decimal and a UTF-8 degree sign, then the period and
  // the person's name.
  EXPECT_EQ(LijstTitel(h, 'T', true), "Transits (Orb:  1.5\xC2\xB0) 1/1/2020-1/1/2021 Anna");
  Instellingen.PrimDirSysteem = 'L';
  // rfind with position 0 tests only that the title begins with the translated direction-system
  // name and the orb.
  EXPECT_EQ(LijstTitel(h, 'P', false).rfind(Vertaal("PrimDirL") + " (Orb:  1.5", 0), 0u);
}

}  // namespace
}  // namespace orvan
