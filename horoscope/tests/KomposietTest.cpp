// The composite of two charts: midpoint bodies in the order of the partners, midpoint houses from
// the house KompStarthuis, the name and data lines, and a composite that lacks a partner.

#include <gtest/gtest.h>

#include "astro/AstroGlo.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/TKomposietHoroskoop.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/tests/HoroskoopFixture.h"
#include "horoscope/tests/ProefKaart.h"
#include "shell/Instellingen.h"

namespace orvan {
namespace {

// Fixture with two partner charts built from the same test chart, B moved to 3 August 1987 at
// 06:10 so that its positions differ from A's. The composite holds the addresses of a_ and b_, so
// each call of k_.Bereken reads whatever the partners hold at that moment.
class KomposietTest : public test::HoroskoopTest {
 protected:
  void SetUp() override {
    test::HoroskoopTest::SetUp();
    test::ZetProefKaart(a_.Data, "Anna");
    test::ZetProefKaart(b_.Data, "Bert");
    b_.Data.Datum = {3, 8, 1987};
    b_.Data.Tijd = {6, 10, 0};
    // An assertion in SetUp stops the test before any composite is built from a partner that could
    // not be calculated.
    ASSERT_TRUE(a_.Bereken());
    ASSERT_TRUE(b_.Bereken());
  }

  // Puts the Sun of A and B (both node settings use slot 0 for the Sun) at the given longitudes.
  void ZetZon(double a, double b) {
    // Writing after the partners were calculated lets a test give the composite chosen longitudes
    // without calculating A or B again.
    a_.PlaLengte[0] = a;
    b_.PlaLengte[0] = b;
  }

  TOrvanHoroskoop a_, b_;
  TKomposietHoroskoop k_{&a_, &b_};
};

// The midpoint runs forward from A to B, not along the shorter arc. For 10 and 350 the forward arc
// is 340, so the result is 10 + 170 = 180, not 0. For 350 and 10 the arc is 20, so the result is
// 350 + 10, which is 0. Norm180 of the difference accepts 360 where 0 is expected.
TEST_F(KomposietTest, TheSunIsTheMidpointFromAForwardToB) {
  struct Geval {
    const char* naam;
    double a, b, verwacht;
  } gevallen[] = {
      {"10 and 350", 10, 350, 180},
      {"350 and 10", 350, 10, 0},
      {"100 and 120", 100, 120, 110},
      {"equal", 42, 42, 42},
  };
  for (const Geval& g : gevallen) {
    ZetZon(g.a, g.b);
    ASSERT_TRUE(k_.Bereken()) << g.naam;
    EXPECT_NEAR(Norm180(k_.Lengte(ObjZon) - g.verwacht), 0, 1e-9) << g.naam;
  }
}

// Latitude, distance and speed are plain averages for every object from the Sun to Lilith. Right
// ascension is not averaged but worked out again from the composite's own longitude and latitude.
TEST_F(KomposietTest, BodiesAverageLatitudeDistanceAndSpeed) {
  ASSERT_TRUE(k_.Bereken());
  EXPECT_TRUE(k_.Berekend);
  for (int obj = ObjZon; obj <= ObjLilith; ++obj) {
    EXPECT_NEAR(k_.Breedte(obj), (a_.Breedte(obj) + b_.Breedte(obj)) / 2, 1e-12) << obj;
    EXPECT_NEAR(k_.Afstand(obj), (a_.Afstand(obj) + b_.Afstand(obj)) / 2, 1e-12) << obj;
    EXPECT_NEAR(k_.Snelheid(obj), (a_.Snelheid(obj) + b_.Snelheid(obj)) / 2, 1e-12) << obj;
    double ra = 0, decl = 0;
    k_.EklNaarEkw(k_.Lengte(obj), k_.Breedte(obj), ra, decl);
    EXPECT_NEAR(k_.Rechteklimming(obj), ra, 1e-9) << obj;
  }
  EXPECT_NEAR(k_.Scheefheid, (a_.Scheefheid + b_.Scheefheid) / 2, 1e-12);
  EXPECT_NEAR(k_.Nutatie, (a_.Nutatie + b_.Nutatie) / 2, 1e-12);
  // A composite has no moment of its own, so its sidereal time stays 0.
  EXPECT_EQ(k_.Sterretijd, 0);
}

// Every cusp after the first of the six lies within the half circle that follows it, and the
// other six are their opposite points.
void ControleerHuizen(const THoroskoop& k, int start, const char* naam) {
  // s is the cusp the houses are counted from, for example cusp 10 when they start from the MC.
  const double s = k.Kusp[static_cast<std::size_t>(start)];
  for (int h = start + 1; h <= start + 5; ++h) {
    // (h - 1) % 12 + 1 wraps house numbers past 12. From start 10, h = 13 gives 12 % 12 + 1 = 1.
    const double c = k.Kusp[static_cast<std::size_t>((h - 1) % 12 + 1)];
    // A value of Norm180 that is 0 or more means the cusp lies within the 180 degrees that follow
    // s.
    EXPECT_GE(Norm180(c - s), 0) << naam << ", cusp " << (h - 1) % 12 + 1;
  }
  for (int h = 1; h <= 12; ++h) {
    const double c = k.Kusp[static_cast<std::size_t>(h)];
    // (h + 5) % 12 + 1 is the opposite house: 1 gives 7, and 7 gives 12 % 12 + 1 = 1.
    const double tegen = k.Kusp[static_cast<std::size_t>((h + 5) % 12 + 1)];
    EXPECT_NEAR(Norm180(tegen - c - 180), 0, 1e-9) << naam << ", cusp " << h;
  }
}

// Each KompStarthuis value is checked for where the houses start and for the name it gives the
// composite. 10 gives "MC Meyer", 1 gives "ASC Meyer", 5 gives the plain name, and 0 gives the
// plain name with the houses from the MC.
TEST_F(KomposietTest, HousesFromTheMCOrTheAscendant) {
  // MC 100 and 120: composite MC 110, IC 290, cusps 11, 12, 1, 2, 3 between them going forward.
  Instellingen.KompStarthuis = 10;
  a_.Kusp[10] = 100;
  b_.Kusp[10] = 120;
  ASSERT_TRUE(k_.Bereken());
  EXPECT_NEAR(k_.MC(), 110, 1e-9);
  EXPECT_NEAR(k_.Kusp[4], 290, 1e-9);
  for (int h : {11, 12, 1, 2, 3}) {
    const double c = k_.Kusp[static_cast<std::size_t>(h)];
    EXPECT_TRUE(InBoog(c, 110, 290)) << "cusp " << h << " at " << c;
  }
  ControleerHuizen(k_, 10, "MC start");
  EXPECT_EQ(k_.Naam(), "Composite (MC Meyer)");

  Instellingen.KompStarthuis = 1;
  ASSERT_TRUE(k_.Bereken());
  EXPECT_NEAR(Norm180(k_.Ascendant() - Midpunt(a_.Ascendant(), b_.Ascendant())), 0, 1e-9);
  ControleerHuizen(k_, 1, "Ascendant start");
  EXPECT_EQ(k_.Naam(), "Composite (ASC Meyer)");

  Instellingen.KompStarthuis = 5;
  ASSERT_TRUE(k_.Bereken());
  ControleerHuizen(k_, 5, "house 5 start");
  EXPECT_EQ(k_.Naam(), "Composite");

  Instellingen.KompStarthuis = 0;   // names no house: the houses start from the MC
  ASSERT_TRUE(k_.Bereken());
  EXPECT_NEAR(Norm180(k_.MC() - Midpunt(a_.MC(), b_.MC())), 0, 1e-9);
  EXPECT_EQ(k_.Naam(), "Composite");
  // The equatorial cusps come from the ecliptic cusps taken at latitude 0.
  for (int h = 1; h <= 12; ++h) {
    double ra = 0, decl = 0;
    k_.EklNaarEkw(k_.Kusp[static_cast<std::size_t>(h)], 0, ra, decl);
    EXPECT_NEAR(k_.KuspRA[static_cast<std::size_t>(h)], ra, 1e-9);
    EXPECT_NEAR(k_.KuspDecl[static_cast<std::size_t>(h)], decl, 1e-9);
  }
}

// The composite's data line joins the two partner names with " & ". It has no Julian date text, an
// unknown sex, no keywords and no property values, and it leaves no UI messages.
TEST_F(KomposietTest, DataLinesNameThePartnersAndNoMoment) {
  ASSERT_TRUE(k_.Bereken());
  EXPECT_EQ(k_.GegevensTekst(), "Anna & Bert");
  EXPECT_EQ(k_.JulDatTekst(), "");
  EXPECT_EQ(k_.Soort, SoortKomposiet);
  EXPECT_EQ(k_.Data.Sex, SexOnbekend);
  EXPECT_EQ(k_.Data.KeyWords, "");
  // Both flags start true so that the test sees heeftWaarde being cleared.
  bool nietGevonden = true, heeftWaarde = true;
  EXPECT_EQ(k_.EigenschapWaarde("IQ", nietGevonden, heeftWaarde), 0);
  EXPECT_FALSE(heeftWaarde);
  EXPECT_TRUE(ui.meldingen.empty()) << "the composite never asks the planet calculator";
}

TEST_F(KomposietTest, AMissingPartnerLeavesTheCompositeUncalculated) {
  ASSERT_TRUE(k_.Bereken());
  const auto kuspen = k_.Kusp;
  // A composite with no B: Bereken fails, and the cusps copied in beforehand show that nothing is
  // overwritten.
  TKomposietHoroskoop zonderB(&a_, nullptr);
  zonderB.Kusp = kuspen;
  EXPECT_FALSE(zonderB.Bereken());
  EXPECT_FALSE(zonderB.Berekend);
  EXPECT_EQ(zonderB.Kusp, kuspen) << "the houses stay as they were";
  EXPECT_EQ(zonderB.GegevensTekst(), "Anna & ");
}

// Start/StopAktieveHoroskopen bracket the shared natal, partner and composite charts. Both
// partners first get the same data, so the composite Sun equals the natal Sun. Once the partner's
// date is changed and both charts are calculated again, the composite follows the new midpoint.
TEST_F(KomposietTest, TheActiveCompositeFollowsAnEditedPartner) {
  StartAktieveHoroskopen();
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  test::ZetProefKaart(akt.Natal().Data, "Anna");
  test::ZetProefKaart(akt.Partner().Data, "Bert");
  ASSERT_TRUE(akt.Natal().Bereken());
  ASSERT_TRUE(akt.Partner().Bereken());
  TKomposietHoroskoop& k = akt.Komposiet();
  ASSERT_TRUE(k.Bereken());
  EXPECT_NEAR(k.Lengte(ObjZon), akt.Natal().Lengte(ObjZon), 1e-9);
  akt.Partner().Data.Datum = {12, 9, 1990};   // about half a year later: the Sun moves on
  ASSERT_TRUE(akt.Partner().Bereken());
  ASSERT_TRUE(k.Bereken());
  EXPECT_NEAR(k.Lengte(ObjZon), Midpunt(akt.Natal().Lengte(ObjZon), akt.Partner().Lengte(ObjZon)),
              1e-9);
  EXPECT_EQ(k.GegevensTekst(), "Anna & Bert");
  StopAktieveHoroskopen();
}

}  // namespace
}  // namespace orvan
