// The criterion filter with the option "holds over the whole precision window": a record is
// selected only when its criterion holds over its time ± precision. Records planted around a sign
// change of the Ascendant, and records spread over a day against a dense sampling of the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "astro/AstroGlo.h"
#include "astro/AstroTermen.h"
#include "database/Q4DataModuleUnit.h"
#include "database/tests/DatabankFixture.h"
#include "horoscope/THoroskoop.h"
#include "horoscope/TijdGevoeligheid.h"
#include "reports/VoorwaardeKriterium.h"
#include "research/THorFilter.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"

namespace orvan::test {
namespace {

constexpr double Minuut = 1.0 / 1440.0;
constexpr double KlokVerschil = 1.0 / 24;   // the records' clocks run an hour ahead of UT

class FilterVensterTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    ZetStandaardInstellingen();
    ASSERT_TRUE(LeesAspekten());
    ASSERT_TRUE(dm_.OpenDatabank(map_));
  }

  // A natal record at UT jd50 (to the second, clock time) with a precision in minutes.
  THorData Data(const std::string& naam, double jd50, int precisie) {
    THorData d = Geboorte(naam, 1970, 5, 6);
    const TDatumTijd dt = JD50InDatumTijd(true, jd50 + KlokVerschil);
    d.Datum = dt.datum;
    d.Tijd = dt.tijd;
    d.Precisie = SecInTijd(precisie * 60);
    return d;
  }

  // The criterion "the Ascendant in the sign it has at UT jd50", and the first sign change after.
  std::string AscKriterium(double jd50, double* wissel) {
    THoroskoop h(SoortNatal);
    h.Data = Data("x", jd50, 180);
    std::vector<TTijdFactor> asc{{TFactorSoort::Teken, ObjAscendant, 0, 0, {}}};
    TTijdVenster v;
    EXPECT_EQ(VolgVenster(h, PrecisieDagen(h), asc, v), TVensterUitkomst::Klaar);
    const auto na = std::find_if(asc[0].Wissels.begin(), asc[0].Wissels.end(),
                                 [&](const TFactorWissel& w) { return w.UT > v.Moment; });
    EXPECT_NE(na, asc[0].Wissels.end());
    if (wissel && na != asc[0].Wissels.end()) *wissel = na->UT;
    return "HOUSE 1 IN " + TekenNaam(asc[0].Waarde);
  }

  std::string Geselecteerd() const {
    return Vraag(map_ + "natal.db",
                 "select coalesce(group_concat(Name, ','), '') from (select Name from natal where Selekt = 1 "
                 "order by InputNr)");
  }

  std::string Pas(const std::string& kriterium, bool heelVenster) {
    THorFilter f(FilterGeboortes, dm_);
    f.ZetKriterium(kriterium);
    f.ZetHeelVenster(heelVenster);
    EXPECT_FALSE(f.KriteriumFout());
    EXPECT_TRUE(f.Toepassen());
    return Geselecteerd();
  }

  TQ4DataModule dm_;
};

constexpr double Basis = 2440713.0 - 2433282.0;   // 6 May 1970, 12:00 UT

struct TVensterGeval {
  const char* naam;
  double minutenNaWissel;   // the record's time against the Ascendant's sign change
  int precisie;             // minutes
  bool heelVenster;         // selected with the option (the criterion: the sign before the change)
};

TEST_F(FilterVensterTest, DeselectsExactlyTheRecordsWhoseCriterionChangesInTheirWindow) {
  double wissel = 0;
  const std::string kriterium = AscKriterium(Basis, &wissel);
  ASSERT_GT(wissel, Basis);
  const TVensterGeval gevallen[] = {
      {"Reaches", -10, 30, false},   // the change 10 minutes after the time, within ± 30
      {"Short", -10, 5, true},       // ± 5 minutes stay before the change
      {"Exact", -10, 0, true},       // no window
      {"Edge", -10, 9, true},        // the window ends a minute before the change
      {"Over", -10, 11, false},      // the window ends a minute after it
      {"Far", -45, 30, true},
  };
  std::string alle, verwacht;
  for (const TVensterGeval& g : gevallen) {
    Bewaar(dm_.GebTabel, Data(g.naam, wissel + g.minutenNaWissel * Minuut, g.precisie));
    alle += (alle.empty() ? "" : ",") + std::string(g.naam);
    if (g.heelVenster) verwacht += (verwacht.empty() ? "" : ",") + std::string(g.naam);
  }
  EXPECT_EQ(Pas(kriterium, false), alle);
  EXPECT_EQ(Pas(kriterium, true), verwacht);
}

TEST_F(FilterVensterTest, AgreesWithADenseSamplingOfEveryWindow) {
  const std::string kriterium = AscKriterium(Basis, nullptr);
  const int precisies[] = {0, 7, 20, 45};
  std::string verwacht;
  int zonderOptie = 0, metOptie = 0;
  for (int i = 0; i < 16; ++i) {
    const std::string naam = "R" + std::to_string(i);
    const THorData d = Data(naam, Basis - 0.1 + i * 23 * Minuut, precisies[i % 4]);
    Bewaar(dm_.GebTabel, d);
    // Every 5 seconds of the window.
    THoroskoop h(SoortNatal);
    h.Data = d;
    ASSERT_TRUE(h.Bereken());
    const double p = PrecisieDagen(h), midden = h.UT;
    zonderOptie += ToetsKriterium(kriterium, h) == TKriteriumUitkomst::Waar;
    bool houdt = true;
    for (double t = midden - p; houdt && t <= midden + p + 1e-9; t += 5.0 / 86400) {
      ASSERT_TRUE(h.BerekenMoment(std::min(t, midden + p)));
      houdt = ToetsKriterium(kriterium, h) == TKriteriumUitkomst::Waar;
    }
    if (houdt) {
      ++metOptie;
      verwacht += (verwacht.empty() ? "" : ",") + naam;
    }
  }
  // Some records hold over their window, some only at their time, some not at all.
  EXPECT_GT(metOptie, 0);
  EXPECT_LT(metOptie, zonderOptie);
  EXPECT_LT(zonderOptie, 16);
  EXPECT_EQ(Pas(kriterium, true), verwacht);
}

TEST_F(FilterVensterTest, AnEventIsJudgedOverTheWindowOfItsOwnTime) {
  double wissel = 0;
  const std::string kriterium = AscKriterium(Basis, &wissel);
  const std::int32_t natal = Bewaar(dm_.GebTabel, Data("Natal", Basis - 3000, 0));
  Bewaar(dm_.MomentTabel, Data("Reaches", wissel - 10 * Minuut, 30), natal);
  Bewaar(dm_.MomentTabel, Data("Short", wissel - 10 * Minuut, 5), natal);
  auto pas = [&](bool heelVenster) {
    THorFilter f(FilterMomenten, dm_);
    f.ZetKriterium(kriterium);
    f.ZetHeelVenster(heelVenster);
    EXPECT_TRUE(f.Toepassen());
    return Vraag(map_ + "event.db",
                 "select coalesce(group_concat(Name, ','), '') from (select Name from event where Selekt = 1 "
                 "order by InputNr)");
  };
  EXPECT_EQ(pas(false), "Reaches,Short");
  EXPECT_EQ(pas(true), "Short");
}

TEST_F(FilterVensterTest, TheSummaryNamesTheOption) {
  THorFilter f(FilterGeboortes, dm_);
  f.ZetHeelVenster(true);
  EXPECT_EQ(f.Beschrijving(), "");   // without a criterion the option says nothing
  f.ZetKriterium("SUN IN 10");
  EXPECT_EQ(f.Beschrijving(), "- " + Vertaal("GevHeelVenster") + "\r- " + Vertaal("AstrolKriterium") + ": SUN IN 10");
}

}  // namespace
}  // namespace orvan::test
