// The transit list of every body over a year against a pinned list of the same chart, made when
// every body was sampled at the step of the fastest: each body now samples at a step that fits its
// own speed, and must find the same contacts (none missed, none doubled), the same exact moments
// after refinement to within a second, and the same begin and end dates.
//
// Without the pinned file the test writes it (data/transit-every-body-2024.txt) and fails; look at
// it before adding it.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "astro/PlaCalculator.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "horoscope/ZetPeriode.h"
#include "shell/Instellingen.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

// One line as pinned: object, point label, house, the dates column and the refined exact moments.
struct TPinLijn {
  int object = 0;
  std::string label;
  int huis = 0;
  std::string datums;
  std::vector<double> exakt;
};

using TSleutel = std::tuple<int, std::string, int>;

std::string Pad() {
  return std::string(ORVAN_SOURCE_DIR) + "/horoscope/tests/data/transit-every-body-2024.txt";
}

std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::vector<TPinLijn> Lees(std::ifstream& in) {
  std::vector<TPinLijn> lijnen;
  std::string regel;
  while (std::getline(in, regel)) {
    if (regel.empty() || regel[0] == '#') continue;
    std::istringstream s(regel);
    TPinLijn l;
    std::string veld;
    std::getline(s, veld, '\t');
    l.object = std::stoi(veld);
    std::getline(s, l.label, '\t');
    std::getline(s, veld, '\t');
    l.huis = std::stoi(veld);
    std::getline(s, l.datums, '\t');
    while (std::getline(s, veld, '\t')) l.exakt.push_back(std::stod(veld));
    lijnen.push_back(std::move(l));
  }
  return lijnen;
}

class TransitStap : public ::testing::Test {
 protected:
  void SetUp() override {
    HerstelPlaCalculator();
    ASSERT_TRUE(StartPlaCalculator());
    ASSERT_TRUE(test::StartTaal(2));
    ASSERT_TRUE(StartInstellingen());
    Instellingen.Datuminvoermode = 0;
    Instellingen.TraOrb = 1.0;
    Instellingen.TraObj.fill(false);
    for (int o = 1; o <= 13; ++o) Instellingen.TraObj[static_cast<std::size_t>(o)] = true;
    natal.Data.Name = "Steps";
    natal.Data.Datum = {12, 3, 1990};
    natal.Data.Tijd = {14, 35, 0};
    natal.Data.ClockTime = false;
    natal.Data.Plaats = PlaatsRec{"Zurich (CH)", 47.22f, 8.33f, "ZURICH", 0};
    ASSERT_TRUE(natal.Bereken());
    natal.Transit().Data = natal.Data;
    ASSERT_TRUE(natal.Transit().Bereken());
    natal.EventGeladen = true;
  }
  void TearDown() override {
    HerstelInstellingen();
    HerstelPlaCalculator();
  }

  test::TTijdelijkeMap map{true};
  test::TOpnameInteraktie ui;
  TOrvanHoroskoop natal;
};

TEST_F(TransitStap, EveryBodyOverAYearFindsThePinnedContacts) {
  ZetPeriode(natal, {1, 1, 2024}, 366);
  ASSERT_TRUE(BerekenLijst(natal, 'T', true));
  std::vector<TPinLijn> nu;
  for (const TTransit& l : Lijst(natal, 'T'))
    nu.push_back({l.Object, Trim(l.Label), l.Huis, l.Datums, VerfijnExakt(natal, 'T', l)});

  std::ifstream in(Pad());
  if (!in) {
    std::ofstream uit(Pad());
    uit << "# object\tpoint\thouse\tdates\trefined exact moments (JD50 UT)\n";
    for (const TPinLijn& l : nu) {
      uit << l.object << '\t' << l.label << '\t' << l.huis << '\t' << l.datums;
      char getal[32];
      for (double x : l.exakt) {
        std::snprintf(getal, sizeof getal, "\t%.7f", x);
        uit << getal;
      }
      uit << '\n';
    }
    FAIL() << "no pinned list: written " << Pad() << "; look at it and add it";
  }
  const std::vector<TPinLijn> pin = Lees(in);
  ASSERT_FALSE(pin.empty());

  // The lines of each contact (object, point, house) in the order of their moments.
  std::map<TSleutel, std::vector<const TPinLijn*>> oud, nieuw;
  for (const TPinLijn& l : pin) oud[{l.object, l.label, l.huis}].push_back(&l);
  for (const TPinLijn& l : nu) nieuw[{l.object, l.label, l.huis}].push_back(&l);
  for (const auto& [sleutel, lijnen] : oud) {
    const auto& [object, label, huis] = sleutel;
    SCOPED_TRACE("object " + std::to_string(object) + " to " + label);
    ASSERT_TRUE(nieuw.count(sleutel)) << "contact missed";
    const auto& andere = nieuw.at(sleutel);
    ASSERT_EQ(andere.size(), lijnen.size()) << "contacts missed or doubled";
    for (std::size_t i = 0; i < lijnen.size(); ++i) {
      const TPinLijn& a = *lijnen[i];
      const TPinLijn& b = *andere[i];
      ASSERT_EQ(b.exakt.size(), a.exakt.size()) << b.datums << " against " << a.datums;
      for (std::size_t k = 0; k < a.exakt.size(); ++k)
        EXPECT_NEAR(b.exakt[k], a.exakt[k], 1.0 / 86400) << b.datums << " against " << a.datums;
      // Begin and end are found on the grid of the fastest body, as before. (Closest approaches
      // without a crossing are found at the body's own step, so a shallow one of the wobbling node
      // may be seen at another sample or not at all.)
      const std::string ba = a.datums.substr(0, a.datums.find('(')),
                        bb = b.datums.substr(0, b.datums.find('('));
      EXPECT_EQ(bb, ba) << b.datums << " against " << a.datums;
    }
  }
  EXPECT_EQ(nieuw.size(), oud.size()) << "contacts found that the pinned list does not have";
}

}  // namespace
}  // namespace orvan
