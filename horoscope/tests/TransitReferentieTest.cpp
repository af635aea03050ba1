// The period lists against an independent ephemeris: the exact moments of the Sun, Mars and
// Jupiter..Pluto over 2020-2029 and of the Moon over 2024, and of the progressions and solar-arc
// directions of Sun..Pluto over 80 years, to the natal Sun..Pluto, Ascendant and MC (conjunction,
// sextile, square, trine, opposition) of one chart, found by root-finding on the Swiss Ephemeris
// (data/*-reference.txt, made by tools/ephemeris/maak_transitreferentie; see
// data/ephemeris/README.md).
//
// The reference's natal points differ from the program's by the ephemerides' own difference (about
// an arcsecond); a reference moment is carried over to the program's point with the moving object's
// speed before it is compared.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "astro/AstroGlo.h"
#include "astro/PlaCalculator.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "horoscope/ZetPeriode.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"
#include "time_place/JulDayF.h"

namespace orvan {
namespace {

double Norm180Graden(double x) {
  x = std::fmod(x, 360.0);
  if (x <= -180.0) x += 360.0;
  if (x > 180.0) x -= 360.0;
  return x;
}

// A contact: moving object, natal object and the offset of the point from it (point = natal -
// offset).
using TSleutel = std::tuple<int, int, int>;

struct TReferentieMoment {
  double jd50 = 0;     // UT
  double snelheid = 0; // degrees a day
};

struct TReferentie {
  std::map<int, double> natal;
  std::map<TSleutel, std::vector<TReferentieMoment>> momenten;
};

TReferentie LeesReferentie(const std::string& bestand) {
  TReferentie r;
  std::ifstream in(std::string(ORVAN_SOURCE_DIR) + "/horoscope/tests/data/" + bestand);
  std::string regel;
  while (std::getline(in, regel)) {
    if (regel.empty() || regel[0] == '#') continue;
    std::istringstream s(regel);
    if (regel.rfind("natal", 0) == 0) {
      std::string woord;
      int o;
      double l;
      s >> woord >> o >> l;
      r.natal[o] = l;
      continue;
    }
    int object, natal;
    double hoek, jd, v;
    s >> object >> natal >> hoek >> jd >> v;
    r.momenten[{object, natal, static_cast<int>(hoek)}].push_back({jd - JD50Verschuiving, v});
  }
  return r;
}

// The arc whose travel time bounds a refined moment when it exceeds a minute: 2", for Mars 5" and
// the Moon 10" (the shipped data's Mars differs from the reference by up to 4.5" near opposition,
// the Moon by up to 9.7", see data/ephemeris/accuracy.md; for a transit of the Moon the minute is
// the larger bound).
double Boog(int object) { return object == ObjMars ? 5.0 : object == ObjMaan ? 10.0 : 2.0; }

constexpr int NatalObjekten[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, ObjAscendant, ObjMC};
constexpr int Hoeken[] = {0, 60, -60, 90, -90, 120, -120, 180};

class TransitReferentie : public ::testing::Test {
 protected:
  void SetUp() override {
    HerstelPlaCalculator();
    ASSERT_TRUE(StartPlaCalculator());
    ASSERT_TRUE(test::StartTaal(2));
    ASSERT_TRUE(StartInstellingen());
    TInstellingen& s = Instellingen;
    s.tsMajeure = true;
    s.tsMineure = s.tsMidpunten = s.tsKuspen = s.tsIntrede = false;
    s.TraOrb = 1.0;
    natal.Data.Name = "Reference";
    natal.Data.Datum = {1, 3, 1990};
    natal.Data.Tijd = {12, 0, 0};
    natal.Data.ClockTime = false;
    natal.Data.Plaats = PlaatsRec{"Amsterdam (NL)", 52.22f, 4.53f, "AMSTERDA", 0};
    ASSERT_TRUE(natal.Bereken());
    natal.Transit().Data = natal.Data;
    natal.Transit().Data.Name = "Event";
    ASSERT_TRUE(natal.Transit().Bereken());
    natal.EventGeladen = true;
  }
  void TearDown() override {
    HerstelInstellingen();
    HerstelPlaCalculator();
  }

  // Scans the period for the moving objects in a list of kind `soort` and compares every exact
  // moment with the reference in `bestand`.
  void Vergelijk(char soort, const std::string& bestand, std::initializer_list<int> objekten,
                 TDatumRec start, std::int32_t dagen) {
    referentie = LeesReferentie(bestand);
    ASSERT_EQ(referentie.natal.size(), std::size(NatalObjekten));
    auto kies = [&](auto& keuze) {
      keuze.fill(false);
      for (int o : objekten) keuze[static_cast<std::size_t>(o)] = true;
    };
    if (soort == 'T') kies(Instellingen.TraObj);
    if (soort == 'S') kies(Instellingen.SekProgObj);
    if (soort == 'P') kies(Instellingen.PrimDirObj);
    ZetPeriode(natal, start, dagen);
    ASSERT_TRUE(BerekenLijst(natal, soort, true));
    const double begin = natal.PeriodeStart, einde = begin + dagen;

    // The program's points of the reference's contacts, by position.
    std::vector<std::pair<double, std::pair<int, int>>> punten;
    double ergsteNatal = 0;
    for (int o : NatalObjekten) {
      const double dl = Norm180Graden(natal.Lengte(o) - referentie.natal.at(o)) * 3600;
      EXPECT_LT(std::fabs(dl), o == ObjMaan ? 12.0 : 6.0) << "natal object " << o;
      ergsteNatal = std::max(ergsteNatal, std::fabs(dl));
      for (int h : Hoeken) {
        double p = std::fmod(natal.Lengte(o) - h + 720.0, 360.0);
        punten.push_back({p, {o, h}});
      }
    }
    std::map<TSleutel, std::vector<std::pair<double, double>>> gevonden;   // interpolated, refined
    for (const TTransit& l : Lijst(natal, soort)) {
      if (l.Exakt.empty()) continue;
      const auto p = std::find_if(punten.begin(), punten.end(), [&](const auto& x) {
        return std::fabs(Norm180Graden(x.first - l.PuntPositie)) < 1e-9;
      });
      if (p == punten.end()) continue;   // a point of another object
      const std::vector<double> verfijnd = VerfijnExakt(natal, soort, l);
      ASSERT_EQ(verfijnd.size(), l.Exakt.size());
      for (std::size_t i = 0; i < verfijnd.size(); ++i)
        gevonden[{l.Object, p->second.first, p->second.second}].push_back({l.Exakt[i], verfijnd[i]});
    }

    struct TErgste {
      double seconden = 0, verhouding = 0, boog = 0;
      int aantal = 0;
    };
    std::map<int, TErgste> ergste;
    for (int object : objekten) {
      // The step at which the scan sampled this object.
      const double stap = static_cast<double>(dagen) / AantalStappenObject(soort, object, dagen, 8);
      for (int o : NatalObjekten) {
        for (int h : Hoeken) {
          const TSleutel sleutel{object, o, h};
          std::vector<TReferentieMoment> ref;
          if (auto r = referentie.momenten.find(sleutel); r != referentie.momenten.end()) ref = r->second;
          auto eigen = gevonden[sleutel];
          std::sort(eigen.begin(), eigen.end());
          std::ostringstream naam;
          naam << "object " << object << " to natal " << o << " offset " << h;
          SCOPED_TRACE(naam.str());
          // Contacts within a step of the period's ends may fall either side.
          auto binnen = [&](double t) { return t > begin + stap && t < einde - stap; };
          std::erase_if(ref, [&](const TReferentieMoment& m) { return !binnen(m.jd50); });
          std::erase_if(eigen, [&](const auto& m) { return !binnen(m.first); });
          ASSERT_EQ(eigen.size(), ref.size()) << "contacts missed or doubled";
          // A direction moves the natal object itself, whose position differs as well.
          const double dPunt = Norm180Graden(natal.Lengte(o) - referentie.natal.at(o)) -
                               (soort == 'P' ? Norm180Graden(natal.Lengte(object) -
                                                             referentie.natal.at(object))
                                             : 0.0);
          for (std::size_t i = 0; i < ref.size(); ++i) {
            const double v = ref[i].snelheid;
            const double tRef = ref[i].jd50 + dPunt / v;
            // The day of the list.
            const double dag = std::floor(eigen[i].first - 0.5), refDag = std::floor(tRef - 0.5);
            const double naMiddernacht = tRef - 0.5 - refDag;
            const bool randDag = naMiddernacht < stap || naMiddernacht > 1 - stap;
            EXPECT_TRUE(dag == refDag || (randDag && std::fabs(dag - refDag) == 1))
                << "listed day " << DatumKort10(Instellingen.Datuminvoermode, eigen[i].first)
                << ", reference " << DatumKort10(Instellingen.Datuminvoermode, tRef);
            // The refined moment.
            const double verschil = std::fabs(eigen[i].second - tRef) * 86400;
            const double grens = std::max(60.0, Boog(object) / 3600 / std::fabs(v) * 86400);
            EXPECT_LE(verschil, grens) << "reference JD " << ref[i].jd50 + JD50Verschuiving;
            TErgste& e = ergste[object];
            e.seconden = std::max(e.seconden, verschil);
            e.verhouding = std::max(e.verhouding, verschil / grens);
            e.boog = std::max(e.boog, verschil / 86400 * std::fabs(v) * 3600);
            ++e.aantal;
          }
        }
      }
    }
    std::printf("natal points: the reference's differ by up to %.2f\"\n", ergsteNatal);
    for (const auto& [object, e] : ergste)
      std::printf("object %2d: %4d exact moments, worst difference %7.1f s, as motion %.2f\", "
                  "%.2f of its tolerance\n",
                  object, e.aantal, e.seconden, e.boog, e.verhouding);
  }

  test::TTijdelijkeMap map{true};
  test::TOpnameInteraktie ui;
  TOrvanHoroskoop natal;
  TReferentie referentie;
};

TEST_F(TransitReferentie, SunMarsAndTheSlowPlanetsOverTenYears) {
  Vergelijk('T', "transit-reference.txt", {ObjZon, ObjMars, ObjJupiter, ObjSaturnus, ObjUranus, ObjNeptunus, ObjPluto},
            {1, 1, 2020}, 3653);
}

TEST_F(TransitReferentie, TheMoonOverAYear) { Vergelijk('T', "transit-reference.txt", {ObjMaan}, {1, 1, 2024}, 366); }

// Progressions and solar-arc directions in longitude of Sun..Pluto over 80 years.
TEST_F(TransitReferentie, ProgressionsOverEightyYears) {
  Vergelijk('S', "progression-reference.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 1, 1991}, 29220);
}

TEST_F(TransitReferentie, SolarArcDirectionsOverEightyYears) {
  Instellingen.PrimDirSysteem = 'L';
  Vergelijk('P', "direction-reference.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 1, 1991}, 29220);
}

}  // namespace
}  // namespace orvan
