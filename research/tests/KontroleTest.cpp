// The in-sample control on databases of its own: births clustered at 8:00 in the morning give house
// rows that a uniform reference stars and the control does not; effects planted into a selection
// (a date effect, 20 % more Suns in Leo, and a date-and-time effect, 20 % more Moons in house 10)
// are found where they can be; the request's checks leave the database as it was.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "database/Q4DataModuleUnit.h"
#include "database/tests/DatabankFixture.h"
#include "research/HorFilters.h"
#include "research/KontroleDoorloop.h"
#include "research/StatOverzichtMaken.h"
#include "research/ToetsRijen.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"

namespace orvan::test {
namespace {

struct TPlaats {
  const char* naam;
  double breedte, lengte;  // d.mm
  int verschil;            // hours
};
constexpr TPlaats Plaatsen[] = {
    {"Amsterdam", 52.22, 4.53, 1}, {"New York", 40.43, -74.00, -5}, {"Sydney", -33.52, 151.13, 10}};

// `n` natal records of seeded dates 1950..1999 at the three places, clock times from `vanMinuut`
// to `totMinuut` after midnight, in one statement.
std::string Geboortes(int n, int vanMinuut, int totMinuut, std::uint64_t zaad) {
  std::mt19937_64 g(zaad);
  std::uniform_int_distribution<int> jaar(1950, 1999), maand(1, 12), dag(1, 28),
      minuut(vanMinuut, totMinuut), plaats(0, 2);
  std::string sql =
      "insert into natal (SName, Name, Place, Lat, Long, Zone, DateY, DateM, DateD, GregKal, TimeH, "
      "TimeM, TimeS, ClockTime, DiffH, DiffM, DiffS, PrecH, PrecM, PrecS, Sex, Selekt) values ";
  for (int i = 0; i < n; ++i) {
    const TPlaats& p = Plaatsen[plaats(g)];
    const int m = minuut(g);
    char rij[300];
    std::snprintf(rij, sizeof rij, "%s('R%d', 'R%d', '%s', %.2f, %.2f, 'X', %d, %d, %d, 1, %d, %d, 0, 1, %d, 0, 0, 0, 1, 0, 2, 1)",
                  i ? ", " : "", i, i, p.naam, p.breedte, p.lengte, jaar(g), maand(g), dag(g), m / 60 % 24,
                  m % 60, p.verschil);
    sql += rij;
  }
  return sql;
}

class KontroleTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    ZetStandaardInstellingen();
    ASSERT_TRUE(LeesAspekten());
    ref_ = map_.substr(0, map_.size() - std::string("test.hor/").size()) + "ref.hor/";
    {
      TQ4DataModule ref;
      ASSERT_TRUE(ref.OpenDatabank(ref_));
    }
    // The reference: random moments of the same years at the same places.
    ASSERT_EQ(Vraag(ref_ + "natal.db", Geboortes(2400, 0, 1439, 99)), "");
    ASSERT_TRUE(Q4DataModule().OpenDatabank(map_));
    StartHorFilters();
  }
  void TearDown() override {
    StopHorFilters();
    Q4DataModuleDestroy();
  }

  // The selection: `sql` into the natal table, then the view read again.
  void Vul(const std::string& sql) {
    ASSERT_EQ(Vraag(Natal(), "delete from natal"), "");
    ASSERT_EQ(Vraag(Natal(), sql), "");
    ASSERT_TRUE(Q4DataModule().GebTabel.Ververs());
  }

  // The tested rows of the overview of the natal selection against the reference or the control.
  std::vector<TToetsRij> Toetsen(bool kontrole, int replicaten = 60) {
    TStatOpdracht o;
    o.MetReferentie = !kontrole;
    o.RefMap = ref_;
    o.MetKontrole = kontrole;
    o.Replicaten = replicaten;
    o.Zaad = 7;
    TStatInvoer in;
    if (!MaakStatInvoer(o, tellingen_, in)) return {};
    return ToetsRijen(in, TVerwachting(in));
  }

  static int Gesterd(const std::vector<TToetsRij>& rijen, TToetsTabel tabel) {
    int n = 0;
    for (const TToetsRij& r : rijen)
      n += r.Tabel == tabel && Significant5(r.Toets.Chi2, r.Toets.Vrijheidsgraden);
    return n;
  }

  std::string ref_;
  TStatTellingen tellingen_;
};

TEST_F(KontroleTest, BirthsAtEightOClockStarHousesAgainstAReferenceButNotAgainstTheControl) {
  int tegenReferentie = 0, tegenKontrole = 0, permutatie = 0, rijen = 0;
  for (std::uint64_t zaad = 1; zaad <= 4; ++zaad) {
    SCOPED_TRACE(zaad);
    Vul(Geboortes(300, 7 * 60 + 30, 8 * 60 + 30, zaad));
    const std::vector<TToetsRij> ref = Toetsen(false);
    const std::vector<TToetsRij> kontrole = Toetsen(true);
    ASSERT_FALSE(ref.empty());
    ASSERT_FALSE(kontrole.empty());
    const int r = Gesterd(ref, TToetsTabel::Huizen), k = Gesterd(kontrole, TToetsTabel::Huizen);
    EXPECT_GE(r, 3) << "the Sun, Mercury and Venus stand in houses 11 and 12 at 8:00";
    EXPECT_EQ(k, 0);
    tegenReferentie += r;
    tegenKontrole += k;
    for (const TToetsRij& t : kontrole)
      if (t.Tabel == TToetsTabel::Huizen && t.MetPermutatie) {
        ++rijen;
        permutatie += t.Permutatie.Aandeel < 0.05;
      }
  }
  std::printf("births 7:30-8:30, 4 seeded selections of 300: starred house rows (of 52) against a "
              "uniform reference %d, against the control (R = 60) %d; permutation p < 0.05 in %d of %d\n",
              tegenReferentie, tegenKontrole, permutatie, rijen);
}

TEST_F(KontroleTest, PlantedEffectsAreFoundWhereTheControlCanSeeThem) {
  Vul(Geboortes(6000, 0, 1439, 31));
  // 20 % more Moons in house 10: a sixth of the others (InputNr % 6 = 1) leave the selection.
  HorFilterGeb().ZetKriterium("MOON IN 10");
  ASSERT_TRUE(HorFilterGeb().Toepassen());
  const std::string maan10 = Vraag(Natal(), "select group_concat(InputNr) from natal where Selekt = 1");
  ASSERT_FALSE(maan10.empty());
  HorFilterGeb().ZetKriterium("");
  // 20 % more Suns in Leo (24 July .. 22 August): a sixth of the others (InputNr % 6 = 0) leave.
  ASSERT_EQ(Vraag(Natal(), "update natal set Selekt = case when (InputNr % 6 = 1 and InputNr not in (" +
                               maan10 + ")) or (InputNr % 6 = 0 and not ((DateM = 7 and DateD >= 24) or "
                               "(DateM = 8 and DateD <= 22))) then 0 else 1 end"),
            "");
  ASSERT_TRUE(Q4DataModule().GebTabel.Ververs());

  struct Geval {
    const char* wat;
    bool kontrole;
    TToetsTabel tabel;
    int object, cel;  // cell 0..11
    bool gevonden;
  } gevallen[] = {
      {"Sun in Leo against the reference", false, TToetsTabel::Tekens, 1, 4, true},
      {"Moon in house 10 against the reference", false, TToetsTabel::Huizen, 2, 9, true},
      {"Moon in house 10 against the control", true, TToetsTabel::Huizen, 2, 9, true},
      // The control keeps every birth date: a date effect is in its expected values too.
      {"Sun in Leo is not seen by the control", true, TToetsTabel::Tekens, 1, 4, false},
  };
  const std::vector<TToetsRij> rijen[2] = {Toetsen(false), Toetsen(true, 20)};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    const TToetsRij* t = ZoekToetsRij(rijen[g.kontrole], g.tabel, g.object);
    ASSERT_NE(t, nullptr);
    const double residu = StandaardResidu(t->O[static_cast<std::size_t>(g.cel)], t->E[static_cast<std::size_t>(g.cel)]);
    std::printf("%s: chi2 = %.2f, p = %.3g, residual of the cell %.2f\n", g.wat, t->Toets.Chi2, t->P, residu);
    if (g.gevonden) {
      EXPECT_LT(t->P, 0.05);
      EXPECT_GT(residu, 3);
      for (std::size_t c = 0; c < 12; ++c)
        if (static_cast<int>(c) != g.cel) {
          EXPECT_LT(StandaardResidu(t->O[c], t->E[c]), residu);
        }
    } else {
      EXPECT_FALSE(Significant5(t->Toets.Chi2, t->Toets.Vrijheidsgraden));
      EXPECT_LT(std::fabs(residu), 1);
    }
  }
}

TEST_F(KontroleTest, TheRequestIsCheckedAndTheDatabaseKeepsItsState) {
  Vul(Geboortes(40, 0, 1439, 5));
  ASSERT_EQ(Vraag(Natal(), "update natal set Selekt = InputNr % 4 <> 0"), "");
  TQ4DataModule& dm = Q4DataModule();
  ASSERT_TRUE(dm.GebTabel.Ververs());
  ASSERT_TRUE(dm.GebTabel.ZoekInputNr(7));
  const TBladwijzer huidig = dm.GebTabel.Bladwijzer();
  const std::string selekties = Selectie(Natal(), "select InputNr, Selekt from natal order by InputNr");

  for (int r : {0, -3, MaxReplicaten + 1}) {
    SCOPED_TRACE(r);
    interaktie_.meldingen.clear();
    TStatOpdracht o;
    o.MetKontrole = true;
    o.Replicaten = r;
    TStatInvoer in;
    EXPECT_FALSE(MaakStatInvoer(o, tellingen_, in));
    ASSERT_EQ(interaktie_.meldingen.size(), 1u);
    EXPECT_NE(interaktie_.meldingen[0].tekst.find("replicates"), std::string::npos);
  }
  // The control wins over a reference, even over one that could not be used.
  TStatOpdracht o;
  o.MetKontrole = true;
  o.MetReferentie = true;
  o.RefMap = map_;
  o.Replicaten = 5;
  o.Zaad = 11;
  TStatInvoer in;
  ASSERT_TRUE(MaakStatInvoer(o, tellingen_, in));
  EXPECT_EQ(in.Referentie, nullptr);
  ASSERT_NE(in.Kontrole, nullptr);
  EXPECT_EQ(in.Kontrole->Zaad(), 11u);
  EXPECT_EQ(in.Kontrole->Replicaten(), 5);
  EXPECT_EQ(in.Waargenomen->Geteld, 30);
  EXPECT_EQ(in.Kontrole->Som().Geteld, 5 * 30);
  // The control's months and hours are the selection's, exactly, in every replicate.
  const TMaandUurVerdeling& s = in.Kontrole->SelectieVerdeling();
  const TMaandUurVerdeling& som = in.Kontrole->VerdelingSom();
  for (std::size_t m = 0; m < 12; ++m) EXPECT_EQ(som.Maanden[m], 5 * s.Maanden[m]);
  for (std::size_t u = 0; u < 24; ++u) EXPECT_EQ(som.Uren[u], 5 * s.Uren[u]);

  EXPECT_EQ(dm.GebTabel.Bladwijzer(), huidig);
  EXPECT_EQ(Selectie(Natal(), "select InputNr, Selekt from natal order by InputNr"), selekties);
}

}  // namespace
}  // namespace orvan::test
