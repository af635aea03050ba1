// The prediction of a model against the positions of an independently calculated chart, the
// refusal of impossible objects, sigma from the fitted data and the report.

#include <cmath>
#include <numbers>

#include "cycles/tests/ModelFixture.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/tests/ProefKaart.h"

namespace orvan::test {
namespace {

// Degrees to radians; the model's angles and phases are in degrees.
constexpr double Graad = std::numbers::pi / 180;
constexpr double Moment = 14683.25;   // 1990 March 13, 18:00 UT

// f(x) = p1 + p2 cos(x - p3) + p4 cos(2 (x - p5)), by hand.
double Twee(double x, double p1, double p2, double p3, double p4, double p5) {
  // Same shape as the parameters of a two-harmonic component: p1 the offset, p2 and p4 the
  // amplitudes, p3 and p5 the phases in degrees.
  return p1 + p2 * std::cos((x - p3) * Graad) + p4 * std::cos(2 * (x - p5) * Graad);
}

// A chart calculated at `jd50` at `plaats`, as the prediction must see it.
void Kaart(TOrvanHoroskoop& h, double jd50, const PlaatsRec& plaats) {
  // The place must be set before the calculation, because house cusps depend on it.
  h.Data.Plaats = plaats;
  ASSERT_TRUE(h.BerekenMoment(jd50));
}

TEST_F(ModelTest, NatalModelSumsItsComponentsAtTheMoment) {
  TAstroModel m;
  m.Harmonischen = 2;
  m.Komponenten = {Komponent(1, 0, 0.5, {2, 3, 40, 1, -20}),
                   Komponent(2, 1, -1.5, {0.25, 1, 100, 2, 10}),
                   Komponent(5, 4, 2, {0, 0, 0, 0, 0})};
  TOrvanHoroskoop h;
  Kaart(h, Moment, {});
  const double zon = h.Lengte(1), maan = h.Lengte(2);
  // Secondary 0 takes the plain longitude, so the Sun's component uses zon; secondary 1 subtracts
  // the Sun. The third component has all parameters 0 and adds 0 × 2 = 0, so it is left out.
  const double verwacht = 0.5 * Twee(zon, 2, 3, 40, 1, -20) +
                          -1.5 * Twee(maan - zon, 0.25, 1, 100, 2, 10);
  bool ok = false;
  // The 1e-12 tolerance only holds if Voorspel calculates the chart the same way as Kaart.
  EXPECT_NEAR(m.Voorspel(Moment, &ok), verwacht, 1e-12);
  EXPECT_TRUE(ok) << m.Fout;
  // Another moment gives another value: the chart follows the moment.
  Kaart(h, Moment + 9.5, {});
  EXPECT_NEAR(m.Voorspel(Moment + 9.5, &ok),
              0.5 * Twee(h.Lengte(1), 2, 3, 40, 1, -20) +
                  -1.5 * Twee(h.Lengte(2) - h.Lengte(1), 0.25, 1, 100, 2, 10),
              1e-12);
}

TEST_F(ModelTest, HouseCuspsComeFromTheModelPlace) {
  THorData zurich;
  ZetProefKaart(zurich);
  PlaatsRec ergens;
  ergens.Breedte = -33.55f;
  ergens.Lengte = 151.12f;
  TAstroModel m;
  m.Harmonischen = 1;
  // One harmonic, so f = p1 + p2 cos(x − p3): here cos(Ascendant) + cos(MC − Sun − 90).
  m.Komponenten = {Komponent(14, 0, 1, {0, 1, 0}), Komponent(23, 1, 1, {0, 1, 90})};
  for (const PlaatsRec& plaats : {zurich.Plaats, ergens}) {
    SCOPED_TRACE(plaats.Breedte);
    // Voorspel takes house cusps from m.Plaats; the second place lies in the southern hemisphere
    // to make both sets of cusps differ.
    m.Plaats = plaats;
    TOrvanHoroskoop h;
    Kaart(h, Moment, plaats);
    const double verwacht = std::cos(h.Ascendant() * Graad) + std::cos((h.MC() - h.Lengte(1) - 90) * Graad);
    bool ok = false;
    EXPECT_NEAR(m.Voorspel(Moment, &ok), verwacht, 1e-12);
    EXPECT_TRUE(ok);
  }
}

TEST_F(ModelTest, SecondaryObjectsComeFromTheReferenceChart) {
  THorData geboorte;
  ZetProefKaart(geboorte);
  TOrvanHoroskoop natal;
  natal.Data = geboorte;
  ASSERT_TRUE(natal.Bereken());
  // In a transit model the primary object comes from the chart at the moment and the secondary
  // from Referentie; natal must stay alive for as long as the model points at it.
  TAstroModel m(ModelTransit);
  m.Harmonischen = 1;
  m.Komponenten = {Komponent(6, 1, 1, {1, 2, 30}), Komponent(7, 23, 0.5, {0, 1, 0})};
  m.Referentie = &natal;
  TOrvanHoroskoop transit;
  Kaart(transit, Moment + 4000, {});
  const double verwacht = 1 + 2 * std::cos((transit.Lengte(6) - natal.Lengte(1) - 30) * Graad) +
                          0.5 * std::cos((transit.Lengte(7) - natal.MC()) * Graad);
  bool ok = false;
  EXPECT_NEAR(m.Voorspel(Moment + 4000, &ok), verwacht, 1e-12);
  EXPECT_TRUE(ok);
}

TEST_F(ModelTest, ModelWithoutComponentsPredictsZero) {
  TAstroModel m;
  bool ok = false;
  // With no components the sum is 0 and that still counts as a valid prediction.
  EXPECT_EQ(m.Voorspel(Moment, &ok), 0);
  EXPECT_TRUE(ok);
}

TEST_F(ModelTest, ObjectsOutside1To37FailWithoutAValue) {
  struct Geval {
    int primair, secundair;
  } gevallen[] = {{0, 0}, {38, 0}, {-3, 0}, {1, 38}, {1, -1}, {100, 2}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.primair) + " - " + std::to_string(g.secundair));
    TAstroModel m;
    // The valid first component comes first, so the error must name component 2 (counted from 1),
    // and the value is 0, not the 5 that the first component alone would give.
    m.Komponenten = {Komponent(1, 0, 1, {5, 0, 0}), Komponent(g.primair, g.secundair, 1, {5, 0, 0})};
    bool ok = true;
    EXPECT_EQ(m.Voorspel(Moment, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_NE(m.Fout.find("object"), std::string::npos) << m.Fout;
    EXPECT_NE(m.Fout.find("component 2"), std::string::npos) << m.Fout;
  }
  // The last sign beginning is still an object.
  TAstroModel m;
  // Object 37 as primary and 26 as secondary are both still in range; with p2 = 0 the value is p1
  // × weight = 5 × 1.
  m.Komponenten = {Komponent(37, 26, 1, {5, 0, 0})};
  bool ok = false;
  EXPECT_EQ(m.Voorspel(Moment, &ok), 5);
  EXPECT_TRUE(ok);
}

TEST_F(ModelTest, DamagedFileFailsThePredictionNotTheReading) {
  // Object 44 is outside 1..37, yet Lees accepts it; only Voorspel checks the range, and its
  // message names the number.
  SchrijfTekst(map.Pad() + "kapot.rmo", "-----\n1\n1\n44 0\n1\n1\n0\n0\n0\n0 1\n");
  TAstroModel m;
  ASSERT_TRUE(m.Lees(map.Pad() + "kapot.rmo")) << m.Fout;
  bool ok = true;
  m.Voorspel(Moment, &ok);
  EXPECT_FALSE(ok);
  EXPECT_NE(m.Fout.find("44"), std::string::npos) << m.Fout;
}

TEST_F(ModelTest, MomentOutsideTheEphemerisFails) {
  TAstroModel m;
  m.Komponenten = {Komponent(1, 0, 1, {5, 0, 0})};
  bool ok = true;
  // The failure is reported through ok and Fout only; no message may reach the user interface.
  m.Voorspel(-200000, &ok);   // the year 1402, before the test ephemeris
  EXPECT_FALSE(ok);
  EXPECT_TRUE(ui.meldingen.empty());
  // A failure leaves no state behind: the next moment inside the ephemeris works again.
  m.Voorspel(Moment, &ok);
  EXPECT_TRUE(ok);
}

TEST_F(ModelTest, SigmaFromTheFittedValuesOfTheComponents) {
  TAstroModel m;
  m.Komponenten = {Komponent(1, 0, 2, {0, 0, 0}), Komponent(2, 0, -1, {0, 0, 0})};
  EXPECT_EQ(m.Sigma(), 0);   // no data
  m.Waargenomen = {1, 2, 3};
  // Fitted value of a point = Σ weight × fitted value of each component: 2 × 0.5 − 0 = 1, 2 × 1 −
  // 1 = 1, 2 × 2 − 0 = 4. Sigma = √(Σ residual²) / n = √(0 + 1 + 1) / 3.
  m.GefitteWaarden = {{0.5, 1, 2}, {0, 1, 0}};
  // Residuals 1 - 1 = 0, 2 - (2 - 1) = 1, 3 - 4 = -1.
  EXPECT_NEAR(m.Sigma(), std::sqrt(2.0) / 3, 1e-15);
  // Fewer fitted series than components make the data unusable, and Sigma falls back to 0.
  m.GefitteWaarden.pop_back();   // a component without its fitted values: no usable data
  EXPECT_EQ(m.Sigma(), 0);
}

TEST_F(ModelTest, ReportNamesTheComponentsAndTheirWeights) {
  TAstroModel m;
  m.Komponenten = {Komponent(1, 0, 0.5, {0, 0, 0}), Komponent(2, 14, -1.25, {0, 0, 0}),
                   Komponent(40, 0, 1e-6, {0, 0, 0})};
  m.AantalDataPunten = 12;
  m.Waargenomen = {1, 3};
  // All fitted values are 0, so the residuals are 1 and 3 and sigma = √(1 + 9) / 2 ≈ 1.58114.
  m.GefitteWaarden = {{0, 0}, {0, 0}, {0, 0}};
  std::vector<std::string> regels{"old"};
  // Rapport replaces the contents of regels; the "old" line must be gone.
  m.Rapport(regels);
  EXPECT_EQ(regels, (std::vector<std::string>{"# data points   n = 12", "Sun  0.5",
                                              "Moon - Ascendant  -1.25", "#40  1e-06",
                                              "sigma = 1.58114"}));
}

}  // namespace
}  // namespace orvan::test
