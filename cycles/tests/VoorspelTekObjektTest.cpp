// The model graph: observed values inside the period, 1001-point curves in the six colours and
// then black, the reference chart of transit models, the tables restored after the drawing, and a
// golden picture.

#include "cycles/VoorspelTekObjekt.h"
#include "cycles/tests/VoorspelFixture.h"
#include "graphics/tests/GoudenBeeld.h"

namespace orvan::test {
namespace {

constexpr const char* Gouden = "cycles/tests/data/golden/";

class ModelGrafiekTest : public VoorspelTekTest {
 protected:
  void Zet(TVoorspelTekObjekt& t, int soort, std::int32_t referentie, const std::string& eigenschap) {
    t.Soort = static_cast<std::uint8_t>(soort);
    t.ReferentieNr = referentie;
    t.Eigenschap = eigenschap;
    t.ZetPeriode(PeriodeDagen, PeriodeStart);
    t.YMin = -3;
    t.YMax = 3;
    t.Modellen = &modellen_;
  }
  std::vector<std::string> modellen_;
};

TEST_F(ModelGrafiekTest, SevenNatalModelsInTheSixColoursThenBlack) {
  // Sun, Jupiter, Saturn, the Ascendant (weak: it turns daily), Mars, Venus, the Sun again.
  const int objecten[] = {1, 6, 7, 14, 5, 4, 1};
  for (int j = 0; j < 7; ++j)
    modellen_.push_back(Model("m" + std::to_string(j), ModelGeboorte,
                              Komponent(objecten[j], 0, 1, {0.4 * (j - 3), j == 3 ? 0.2 : 1.2, 50.0 * j}),
                              -2, 2, j < 2 ? "Model " + std::to_string(j + 1) : ""));
  TVoorspelTekObjekt t;
  Zet(t, ModelGeboorte, -1, "Lengte");
  t.Plaats.Breedte = 47.22f;
  t.Plaats.Lengte = 8.33f;
  const QImage beeld = TekenIn(t, 1000, 600);
  EXPECT_EQ(t.Fout, "");
  EXPECT_EQ(t.KurvePunten, std::vector<int>(7, ModelKurvePunten));
  EXPECT_EQ(t.Gemarkeerd, 3);   // Ann, Bob, Eva; Cas has no value, Dirk lies before the period
  EXPECT_TRUE(t.HuizenGebruikt);
  VergelijkMetGouden(beeld, "model_graph_EN_natal", Gouden);
}

TEST_F(ModelGrafiekTest, CurveColours) {
  const TKleur verwacht[] = {Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(0, 255, 255),
                             Rgb(0, 0, 255),   Rgb(255, 0, 0),   Rgb(0, 255, 0)};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(ModelKleur(j), verwacht[j]) << j;
  EXPECT_EQ(ModelKleur(6), Zwart);
  EXPECT_EQ(ModelKleur(9), Zwart);
  Instellingen.InvZwartWit = true;
  EXPECT_EQ(ModelKleur(6), Wit);
  EXPECT_EQ(ModelKleur(0), Rgb(255, 0, 255));   // the six colours are used as they are
}

TEST_F(ModelGrafiekTest, EveryCurveHas1001PointsWhateverThePeriod) {
  modellen_ = {Model("zon", ModelGeboorte, Komponent(1, 0, 1, {0, 1, 0}))};
  for (int dagen : {1, 30, 20000}) {
    TVoorspelTekObjekt t;
    Zet(t, ModelGeboorte, -1, "");
    t.ZetPeriode(dagen, PeriodeStart);
    TekenIn(t, 300, 200);
    EXPECT_EQ(t.KurvePunten, std::vector<int>{ModelKurvePunten}) << dagen;
    EXPECT_EQ(t.Gemarkeerd, 0);
  }
}

TEST_F(ModelGrafiekTest, TransitModelAgainstTheReferenceChartWithItsEvents) {
  modellen_ = {Model("jup", ModelTransit, Komponent(6, 1, 1, {0, 1, 0}))};
  TVoorspelTekObjekt t;
  Zet(t, ModelTransit, natalNrs_[0], "Lengte");
  TekenIn(t, 600, 400);
  EXPECT_EQ(t.Fout, "");
  EXPECT_EQ(t.Gemarkeerd, 2);   // Move and Job of Ann; Later lies after the period, Trip is Bob's
  EXPECT_EQ(t.KurvePunten, std::vector<int>{ModelKurvePunten});
  EXPECT_EQ(t.GebHoroskoop->Naam(), "Ann");
}

TEST_F(ModelGrafiekTest, RelationshipValuesAtTheBirthOfPartnerB) {
  modellen_ = {Model("paar", ModelRelatie, Komponent(6, 1, 1, {0, 1, 0}))};
  TVoorspelTekObjekt t;
  Zet(t, ModelRelatie, natalNrs_[0], "Lengte");
  TekenIn(t, 600, 400);
  EXPECT_EQ(t.Fout, "");
  // Ann - Bob only: Dirk was born before the period, partner 9999 does not exist, Eva - Ann has
  // no value.
  EXPECT_EQ(t.Gemarkeerd, 1);
  EXPECT_EQ(t.KurvePunten, std::vector<int>{ModelKurvePunten});
}

TEST_F(ModelGrafiekTest, MissingReferenceChartStopsTheCurvesAndTablesAreRestored) {
  modellen_ = {Model("jup", ModelTransit, Komponent(6, 1, 1, {0, 1, 0}))};
  TQ4DataModule& dm = Q4DataModule();
  ASSERT_TRUE(dm.GebTabel.ZetFilterTekst("Name='Bob'"));
  ASSERT_TRUE(dm.MomentTabel.ZetFilterTekst("Name='Trip'"));
  for (int soort : {ModelTransit, ModelRelatie}) {
    SCOPED_TRACE(soort);
    TVoorspelTekObjekt t;
    Zet(t, soort, 9999, "Lengte");
    TekenIn(t, 600, 400);
    EXPECT_EQ(t.Fout, ReferentieNietGevonden);
    EXPECT_TRUE(t.KurvePunten.empty());
    EXPECT_EQ(dm.GebTabel.FilterTekst(), "Name='Bob'");
    EXPECT_EQ(dm.MomentTabel.FilterTekst(), "Name='Trip'");
    EXPECT_TRUE(dm.GebTabel.Gefilterd());
    EXPECT_FALSE(dm.GebTabel.BesturingUitgeschakeld());
    EXPECT_FALSE(dm.MomentTabel.BesturingUitgeschakeld());
    EXPECT_FALSE(dm.RelatTabel.BesturingUitgeschakeld());
  }
}

TEST_F(ModelGrafiekTest, DamagedModelStopsItsCurveOnly) {
  SchrijfTekst(map_.Pad() + "kapot.rmo", "-----\n1\n1\n44 0\n1\n0\n1\n0\n0\n0 1\n");
  modellen_ = {map_.Pad() + "kapot.rmo", map_.Pad() + "geen.rmo",
               Model("zon", ModelGeboorte, Komponent(1, 0, 1, {0, 1, 0}))};
  TVoorspelTekObjekt t;
  Zet(t, ModelGeboorte, -1, "");
  TekenIn(t, 400, 300);
  EXPECT_EQ(t.KurvePunten, (std::vector<int>{0, 0, ModelKurvePunten}));
  EXPECT_FALSE(t.Fout.empty());
}

}  // namespace
}  // namespace orvan::test
