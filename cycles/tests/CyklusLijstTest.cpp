// The cycle list of each model kind: its size, its order, which pairs it leaves out, and the names.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cycles/CyklusLijst.h"
#include "shell/LangUtils.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan::test {
namespace {

bool Heeft(const std::vector<CyklusDef>& lijst, int a, int b) {
  // Linear search for the pair (a, b) in either kind's list.
  return std::any_of(lijst.begin(), lijst.end(), [&](const CyklusDef& c) { return c.Primair == a && c.Secundair == b; });
}

TEST(CyklusLijstTest, EachKindOffersItsCycles) {
  // The names checked below are those of language 2, so it must be loaded before any list is
  // built.
  ASSERT_TRUE(StartTaal(2));
  const auto natal = BouwCyklusLijst(ModelGeboorte);
  const auto transit = BouwCyklusLijst(ModelTransit);
  // 25 singles; natal: the 300 pairs i < j less the 66 pairs of two cusps; transit: 13 primaries
  // that are bodies times 25 secondaries.
  EXPECT_EQ(natal.size(), 25u + 300u - 66u);
  EXPECT_EQ(transit.size(), 25u + 13u * 25u);
  // The transit list is the larger of the two, so it bounds what MaxCykli must hold.
  EXPECT_LE(transit.size(), static_cast<std::size_t>(MaxCykli));
  // Relationship models get no cycle list at all.
  EXPECT_TRUE(BouwCyklusLijst(ModelRelatie).empty());

  struct Geval {
    const char* wat;
    const std::vector<CyklusDef>& lijst;
    std::size_t index;
    int a, b;
    std::string naam;
  } gevallen[] = {
      {"the first single", natal, 0, 1, 0, "Sun (Ecliptic longitude)"},
      {"the last single is the twelfth cusp", natal, 24, 25, 0, "cusp 12 (Ecliptic longitude)"},
      {"the first natal pair: Moon - Sun", natal, 25, 2, 1, "Moon - Sun"},
      {"transit pairs start with the Sun against itself", transit, 25, 1, 1, "transit Sun - Sun"},
      {"the single objects are the same for transits", transit, 1, 2, 0, "Moon (Ecliptic longitude)"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    ASSERT_LT(g.index, g.lijst.size());
    const CyklusDef& c = g.lijst[g.index];
    EXPECT_EQ(c.Primair, g.a);
    EXPECT_EQ(c.Secundair, g.b);
    EXPECT_EQ(c.Naam, g.naam);
    // No cycle is chosen when the list is built.
    EXPECT_FALSE(c.Gekozen);
  }

  struct Paar {
    const char* wat;
    int soort, a, b;
    bool erin;
  } paren[] = {
      {"natal cusp against a body", ModelGeboorte, 14, 1, true},
      {"natal body against a lower cusp is not a pair (i < j)", ModelGeboorte, 1, 14, false},
      {"natal two cusps", ModelGeboorte, 23, 14, false},
      {"natal an object against itself", ModelGeboorte, 5, 5, false},
      {"transit body against a cusp", ModelTransit, 1, 14, true},
      {"transit body against a later body", ModelTransit, 2, 10, true},
      {"transit cusp as primary", ModelTransit, 14, 1, false},
  };
  for (const auto& p : paren) {
    SCOPED_TRACE(p.wat);
    EXPECT_EQ(Heeft(BouwCyklusLijst(p.soort), p.a, p.b), p.erin);
  }
}

}  // namespace
}  // namespace orvan::test
