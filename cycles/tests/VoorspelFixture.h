#pragma once
// The model graph tests: the period chart fixture (test ephemeris, English) with a horoscope
// database open in the program's data module: natal records and events with a numeric property,
// and helpers that write model files.

#include <string>
#include <vector>

#include "cycles/tests/ModelFixture.h"
#include "database/HorVelden.h"
#include "database/Q4DataModuleUnit.h"
#include "database/Q4HorDBLink.h"
#include "graphics/tests/PeriodeTekFixture.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "time_place/JulDayF.h"

namespace orvan::test {

// 1 January 1990, 0h UT, and two years on.
inline const double PeriodeStart = JulDag50(1, 1, 1990, true, 0.0);
inline constexpr int PeriodeDagen = 730;

inline THorData Moment(const std::string& naam, int jaar, int maand, int dag) {
  THorData d;
  d.Name = naam;
  d.Datum = {static_cast<std::int16_t>(dag), static_cast<std::int16_t>(maand), static_cast<std::int16_t>(jaar)};
  d.Tijd = {12, 0, 0};
  d.Verschil = {0, 0, 0};
  d.Plaats.Breedte = 52.22f;
  d.Plaats.Lengte = 4.53f;
  return d;
}

class VoorspelTekTest : public TPeriodeTekTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TPeriodeTekTest::SetUp());
    TQ4DataModule& dm = Q4DataModule();
    ASSERT_TRUE(dm.OpenDatabank(map_.Pad() + "test.hor/"));
    // The data module lives for the process: no filter of an earlier test stays.
    for (TPelqTabel* t : {static_cast<TPelqTabel*>(&dm.GebTabel), static_cast<TPelqTabel*>(&dm.MomentTabel),
                          static_cast<TPelqTabel*>(&dm.RelatTabel)})
      ASSERT_TRUE(t->ZetFilterTekst(""));
    // Natal records: three inside the period (one without a value), one before it.
    ASSERT_TRUE(dm.GebTabel.MaakEigenschap("Lengte"));
    ASSERT_TRUE(dm.MomentTabel.MaakEigenschap("Lengte"));
    struct Rij {
      THorData data;
      bool waarde;
      double lengte;
    } rijen[] = {{Moment("Ann", 1990, 3, 1), true, 1.5},  {Moment("Bob", 1990, 9, 15), true, -0.5},
                 {Moment("Cas", 1991, 6, 1), false, 0},    {Moment("Dirk", 1985, 1, 1), true, 1},
                 {Moment("Eva", 1991, 11, 20), true, 0.25}};
    for (const Rij& r : rijen) {
      std::int32_t nr = -1;
      ASSERT_TRUE(BewaarHorRecord(dm.GebTabel, r.data, -1, nr));
      natalNrs_.push_back(nr);
      if (r.waarde) {
        ASSERT_TRUE(dm.GebTabel.ZoekInputNr(nr));
        ASSERT_TRUE(dm.GebTabel.SchrijfEigenschap(1, r.lengte)) << dm.GebTabel.LaatsteFout();
      }
    }
    // Events of Ann: two inside the period, one after it; one event of Bob.
    for (const auto& [data, natal, lengte] :
         {std::tuple{Moment("Move", 1990, 5, 5), 0, 0.75}, std::tuple{Moment("Job", 1991, 2, 2), 0, -1.0},
          std::tuple{Moment("Later", 1995, 1, 1), 0, 2.0}, std::tuple{Moment("Trip", 1990, 6, 6), 1, 1.0}}) {
      std::int32_t nr = -1;
      ASSERT_TRUE(BewaarHorRecord(dm.MomentTabel, data, natalNrs_[static_cast<std::size_t>(natal)], nr));
      ASSERT_TRUE(dm.MomentTabel.ZoekInputNr(nr));
      ASSERT_TRUE(dm.MomentTabel.SchrijfEigenschap(1, lengte)) << dm.MomentTabel.LaatsteFout();
    }
    // Relationships: partner B inside the period, B before it, B not in the table, B without value.
    ASSERT_TRUE(dm.RelatTabel.MaakEigenschap("Lengte"));
    for (const auto& [a, b, lengte] : {std::tuple{natalNrs_[0], natalNrs_[1], 0.5},
                                       std::tuple{natalNrs_[1], natalNrs_[3], 1.0},
                                       std::tuple{natalNrs_[0], 9999, 2.0},
                                       std::tuple{natalNrs_[4], natalNrs_[0], -9.0}}) {
      ASSERT_TRUE(dm.RelatTabel.Voegtoe());
      ASSERT_TRUE(dm.RelatTabel.ZetWaarde(RelatVeldPartnerANr, a) &&
                  dm.RelatTabel.ZetWaarde(RelatVeldPartnerBNr, b) &&
                  dm.RelatTabel.ZetWaarde(RelatVeldSelekt, true));
      ASSERT_TRUE(dm.RelatTabel.Post()) << dm.RelatTabel.LaatsteFout();
      if (lengte < -5) continue;   // no value
      ASSERT_TRUE(dm.RelatTabel.ZoekInputNr(dm.RelatTabel.LaatstGepost()));
      ASSERT_TRUE(dm.RelatTabel.SchrijfEigenschap(1, lengte)) << dm.RelatTabel.LaatsteFout();
    }
  }
  void TearDown() override {
    Q4DataModule().Sluit();
    TPeriodeTekTest::TearDown();
  }

  // A model file of kind `soort` with one component on one harmonic; its path.
  std::string Model(const std::string& naam, int soort, CyklusDef k, double lo = -2, double hi = 2,
                    const std::string& engels = {}) {
    TAstroModel m(soort);
    m.Komponenten = {std::move(k)};
    m.NormaalMin = lo;
    m.NormaalMax = hi;
    m.Beschrijving[1] = engels;
    EXPECT_TRUE(m.Bewaar(map_.Pad() + naam)) << m.Fout;
    return m.Bestandsnaam;
  }

  TOpnameInteraktie ui_;
  std::vector<std::int32_t> natalNrs_;
};

}  // namespace orvan::test
