// The replicates of the in-sample control without a database: the position raster against full
// calculations, the counts of a replicate against the re-paired charts calculated in full (natal
// charts, events, relationships), the months and hours a replicate keeps, and the same control on
// one thread and on two.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "database/tests/DatabankFixture.h"
#include "horoscope/THoroskoop.h"
#include "research/FilterTelling.h"
#include "research/KontroleSelectie.h"
#include "research/PositieRaster.h"
#include "research/Toetsen.h"
#include "astro/WiskFies.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"

namespace orvan::test {
namespace {

// Base seed. The tests offset it (Zaad + 1, Zaad + 2, Zaad + r) to get separate streams that
// repeat from run to run.
constexpr std::uint64_t Zaad = 20261213;

// Seeded birth data: dates 1900..2049, any clock time, places on every continent with their
// differences to Greenwich time (one record entered in universal time, one in the Julian calendar).
std::vector<THorData> Geboortes(int n, std::uint64_t zaad) {
  // Latitude and longitude as floats, plus the place's offset from Greenwich time in hours and
  // minutes. The entry {5, 30} gives a half-hour offset.
  struct Plaats {
    float breedte, lengte;
    std::int16_t uren, minuten;
  } plaatsen[] = {{52.22f, 4.53f, 1, 0},    {40.43f, -74.00f, -5, 0}, {-33.52f, 151.13f, 10, 0},
                  {64.08f, -21.56f, 0, 0},  {19.04f, 72.52f, 5, 30},  {-54.48f, -68.18f, -3, 0},
                  {35.41f, 139.41f, 9, 0}};
  // Every draw below comes from this one generator, so the same zaad gives the same sequence of
  // draws.
  std::mt19937_64 g(zaad);
  // Days stop at 28, so every drawn date exists in every month.
  std::uniform_int_distribution<int> jaar(1900, 2049), maand(1, 12), dag(1, 28), uur(0, 23), minuut(0, 59);
  std::uniform_int_distribution<std::size_t> plaats(0, std::size(plaatsen) - 1);
  std::vector<THorData> uit;
  for (int i = 0; i < n; ++i) {
    THorData d = Geboorte("R" + std::to_string(i), jaar(g), maand(g), dag(g), uur(g), minuut(g));
    const Plaats& p = plaatsen[plaats(g)];
    d.Plaats.Breedte = p.breedte;
    d.Plaats.Lengte = p.lengte;
    // The difference is given as hours, minutes and seconds. Seconds are always 0 here.
    d.Verschil = {p.uren, p.minuten, 0};
    // Record 3 is entered in universal time and record 5 in the Julian calendar. This holds only
    // when n is above 5, which is true for the 60 and 80 used below.
    if (i == 3) d.ClockTime = false;
    if (i == 5) d.GregKal = false;
    uit.push_back(d);
  }
  return uit;
}

// Clears the chart before loading the record, so nothing from an earlier record carries over when
// one THoroskoop is reused. Returns the calculation's own success flag.
bool Bereken(THoroskoop& h, const THorData& d) {
  h.Wis();
  h.Data = d;
  h.Geladen = true;
  return h.Bereken();
}

// Compares each count table separately, so a failure names the table that differs. The comparison
// is exact, with no tolerance.
void VerwachtGelijk(const THorTellingen& a, const THorTellingen& b) {
  EXPECT_EQ(a.Geteld, b.Geteld);
  EXPECT_TRUE(a.Tekens == b.Tekens);
  EXPECT_TRUE(a.Huizen == b.Huizen);
  EXPECT_TRUE(a.Aspekten == b.Aspekten);
  EXPECT_TRUE(a.Afstanden == b.Afstanden);
  EXPECT_TRUE(a.Sektoren == b.Sektoren);
  EXPECT_TRUE(a.AspektTotalen == b.AspektTotalen);
}

class KontroleSelectieTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    ZetStandaardInstellingen();
    ASSERT_TRUE(LeesAspekten());
  }
};

TEST_F(KontroleSelectieTest, TheRasterInterpolatesTheCalculatorWithinAMillionthOfADegree) {
  std::mt19937_64 g(Zaad);
  // Interval starts are spread over 54000 days of the JD50 scale, about 148 years. binnen draws an
  // offset of 0 to 3 days, so each moment falls inside its three-day interval.
  std::uniform_real_distribution<double> datum(-18000, 36000), binnen(0, 3);
  TPositieRaster raster;
  std::vector<double> begin;
  for (int i = 0; i < 60; ++i) {
    begin.push_back(datum(g));
    raster.VoegInterval(begin.back(), begin.back() + 3);
  }
  ASSERT_TRUE(raster.Bereken(2));
  THoroskoop h(SoortNatal);
  std::array<double, 14> grootste{}, breedte{}, ra{}, decl{};
  double nutatie = 0, scheefheid = 0;
  for (int k = 0; k < 3000; ++k) {
    // Picks one of the 60 intervals at random. Its index is what raster.Waarden takes together
    // with the moment.
    const int i = static_cast<int>(g() % begin.size());
    const double jd = begin[static_cast<std::size_t>(i)] + binnen(g);
    ASSERT_TRUE(h.BerekenMoment(jd));
    TRasterWaarden w;
    raster.Waarden(i, jd, w);
    for (std::size_t s = 0; s < 14; ++s) {
      // Longitudes and right ascensions are wrapped with Tussen180, so values on either side of
      // 0/360 degrees count as close. Latitudes and declinations do not wrap, so they take a plain
      // difference.
      grootste[s] = std::max(grootste[s], std::fabs(Tussen180(w.Lengte[s] - h.PlaLengte[s])));
      breedte[s] = std::max(breedte[s], std::fabs(w.Breedte[s] - h.PlaBreedte[s]));
      ra[s] = std::max(ra[s], std::fabs(Tussen180(w.RA[s] - h.PlaRA[s])));
      decl[s] = std::max(decl[s], std::fabs(w.Decl[s] - h.PlaDecl[s]));
    }
    nutatie = std::max(nutatie, std::fabs(w.Nutatie - h.Nutatie));
    scheefheid = std::max(scheefheid, std::fabs(w.Scheefheid - h.Scheefheid));
  }
  std::printf("largest deviation over 3000 moments (degrees), slots 0..13:");
  for (double d : grootste) std::printf(" %.2g", d);
  std::printf("; latitudes:");
  for (double d : breedte) std::printf(" %.2g", d);
  std::printf("; right ascensions:");
  for (double d : ra) std::printf(" %.2g", d);
  std::printf("; declinations:");
  for (double d : decl) std::printf(" %.2g", d);
  std::printf("; nutation %.2g, obliquity %.2g\n", nutatie, scheefheid);
  for (std::size_t s = 0; s < 14; ++s) {
    EXPECT_LT(grootste[s], 1e-6) << "slot " << s;
    EXPECT_LT(breedte[s], 1e-6) << "latitude of slot " << s;
    // The Moon's equatorial coordinates bend a little more than its longitude (2e-6 degree, under
    // a hundredth of an arc second): far below what a sector (10 degrees of semi-arc) can notice.
    EXPECT_LT(ra[s], 1e-5) << "right ascension of slot " << s;
    EXPECT_LT(decl[s], 1e-5) << "declination of slot " << s;
  }
  EXPECT_LT(nutatie, 1e-8);
  EXPECT_LT(scheefheid, 1e-8);
}

// Kind 0 natal charts, kind 1 events against their natal charts, kind 2 relationships.
TEST_F(KontroleSelectieTest, AReplicateCountsWhatTheRePairedChartsCountInFull) {
  // Built from a different seed, these records serve as natal charts that differ from the records
  // being re-paired.
  const std::vector<THorData> data = Geboortes(60, Zaad);
  const std::vector<THorData> natal = Geboortes(60, Zaad + 1);
  const int n = static_cast<int>(data.size());
  for (int soort : {0, 1, 2}) {
    SCOPED_TRACE(soort);
    TKontroleSelectie selectie(soort);
    std::vector<std::unique_ptr<THoroskoop>> a, b;
    for (int i = 0; i < n; ++i) {
      a.push_back(std::make_unique<THoroskoop>(SoortNatal));
      b.push_back(std::make_unique<THoroskoop>(SoortNatal));
      ASSERT_TRUE(Bereken(*a.back(), natal[static_cast<std::size_t>(i)]));
      ASSERT_TRUE(Bereken(*b.back(), data[static_cast<std::size_t>(i)]));
      if (soort == 0) selectie.Voeg(TKontroleSelectie::Geboorte(data[static_cast<std::size_t>(i)]));
      if (soort == 1) selectie.Voeg(TKontroleSelectie::Moment(data[static_cast<std::size_t>(i)], *a.back()));
      if (soort == 2) selectie.Voeg(TKontroleSelectie::Relatie(*a.back(), *b.back()));
    }
    // The selection must be prepared before TelReplicaat is called.
    ASSERT_TRUE(selectie.BereidVoor(2));
    for (std::uint64_t r = 0; r < 3; ++r) {
      // A seeded pairing of the n records. Record i takes the data of record p[i].
      const std::vector<int> p = Herkoppeling(n, Zaad + r);
      auto snel = std::make_unique<THorTellingen>();
      auto vol = std::make_unique<THorTellingen>();
      THoroskoop k1(SoortNatal), k2(SoortNatal), herkoppeld(SoortNatal);
      TMaandUurVerdeling v;
      // The fast path. It fills the counts and the month/hour distribution of one replicate, using
      // k1 and k2 as working charts.
      selectie.TelReplicaat(p, k1, k2, *snel, v);
      for (int i = 0; i < n; ++i) {
        // For relationships, chart a[i] is paired with b[p[i]] as already calculated. The other
        // kinds rebuild record i from data[i] and data[p[i]] and calculate it in full.
        const auto ui = static_cast<std::size_t>(i), uj = static_cast<std::size_t>(p[ui]);
        if (soort == 2) {
          TelRelatie(*a[ui], *b[uj], *vol);
          continue;
        }
        ASSERT_TRUE(Bereken(herkoppeld, Herkoppeld(data[ui], data[uj])));
        if (soort == 0) TelGeboorte(herkoppeld, *vol);
        else TelMoment(herkoppeld, *a[ui], *vol);
      }
      // Exact equality is required: the raster's positions must put every body in the same cell as
      // the full calculation.
      VerwachtGelijk(*snel, *vol);
      if (soort == 0) {
        // Without the planet houses the rest is the same and the distance classes stay 0.
        auto zonder = std::make_unique<THorTellingen>();
        auto leeg = std::make_unique<THorTellingen>();
        TMaandUurVerdeling w;
        // Turned back on at once, so the next replicate r again counts distances.
        selectie.ZetMetAfstanden(false);
        selectie.TelReplicaat(p, k1, k2, *zonder, w);
        selectie.ZetMetAfstanden(true);
        EXPECT_TRUE(zonder->Afstanden == leeg->Afstanden);
        // Copying the distances makes the comparison cover only the other tables, which must be
        // unaffected by the option.
        zonder->Afstanden = vol->Afstanden;
        VerwachtGelijk(*zonder, *vol);
      }
      // The replicate keeps every date and every time: the months and hours of the selection.
      EXPECT_TRUE(v == selectie.Verdeling());
      // Only relationships leave the month counts empty. For natal charts and events, the months
      // must contain something.
      EXPECT_EQ(soort == 2, v.Maanden == TMaandUurVerdeling{}.Maanden);
    }
  }
}

TEST_F(KontroleSelectieTest, OneThreadAndTwoGiveTheSameControl) {
  const std::vector<THorData> data = Geboortes(80, Zaad + 2);
  TKontroleSelectie selectie(0);
  for (const THorData& d : data) selectie.Voeg(TKontroleSelectie::Geboorte(d));
  // Prepared with 1 here. The threads under test are those passed to TelReplicaten.
  ASSERT_TRUE(selectie.BereidVoor(1));
  std::unique_ptr<TInSampleKontrole> k[2];
  for (int draden : {1, 2}) {
    auto& kontrole = k[draden - 1];
    // Both controls get seed 77, so any difference comes from the thread count alone.
    kontrole = std::make_unique<TInSampleKontrole>(77);
    ASSERT_TRUE(TelReplicaten(selectie, 23, draden, 4.0, *kontrole));
    EXPECT_EQ(kontrole->Replicaten(), 23);
  }
  const THorSommen& a = k[0]->Som();
  const THorSommen& b = k[1]->Som();
  // Each of the 23 replicates counts all 80 records.
  EXPECT_EQ(a.Geteld, 23 * 80);
  EXPECT_TRUE(a.Tekens == b.Tekens);
  EXPECT_TRUE(a.Huizen == b.Huizen);
  EXPECT_TRUE(a.Aspekten == b.Aspekten);
  EXPECT_TRUE(a.Afstanden == b.Afstanden);
  EXPECT_TRUE(a.Sektoren == b.Sektoren);
  EXPECT_TRUE(a.AspektTotalen == b.AspektTotalen);
  EXPECT_TRUE(k[0]->VerdelingSom() == k[1]->VerdelingSom());
  // A flat expectation of 10 for each of the 12 houses. The value only matters in that both
  // controls are tested against the same one.
  const std::array<double, 12> e{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
  // Per-replicate chi-square values agree only if both runs store replicates in the same order,
  // which the sums above cannot show.
  for (int o : {1, 2, 5})
    EXPECT_EQ(k[0]->ReplicaatChi2(TToetsTabel::Huizen, o, e), k[1]->ReplicaatChi2(TToetsTabel::Huizen, o, e))
        << "the rows stay in replicate order";
}

}  // namespace
}  // namespace orvan::test
