// The helpers of the natal wheel: spreading glyphs along a ring, lines that stop short of
// rectangles, and the contrast of the colour palettes.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <vector>

#include "graphics/KleurPaletten.h"
#include "graphics/KringSpreiding.h"
#include "graphics/LijnUitsparing.h"

namespace orvan {
namespace {

struct KringGeval {
  const char* naam;
  std::vector<double> exact;
  double afstand;
  std::vector<double> getoond;   // in the order of the exact longitudes
};

TEST(KringSpreidingTest, NeighboursMoveApartInOrderAndAcrossZero) {
  const KringGeval gevallen[] = {
      {"far apart stay", {10, 50, 200}, 4, {10, 50, 200}},
      {"a pair is centred on its mean", {10, 11}, 4, {8.5, 12.5}},
      {"a triple keeps its middle", {10, 10.5, 11}, 4, {6.5, 10.5, 14.5}},
      {"a pair across 0 degrees", {359, 1}, 4, {358, 2}},
      {"four across 0 degrees", {354, 357.5, 359.8, 0.4}, 4, {351.925, 355.925, 359.925, 3.925}},
      {"a run that reaches its neighbour takes it along", {10, 11, 15}, 4, {8, 12, 16}},
      {"too many for the ring are spread evenly", {0, 1, 2, 3}, 100, {226.5, 316.5, 46.5, 136.5}},
  };
  for (const KringGeval& g : gevallen) {
    std::vector<TPosItem> items;
    for (std::size_t i = 0; i < g.exact.size(); ++i)
      items.emplace_back(g.exact[i], static_cast<int>(i + 1));
    SpreidOpKring(items, g.afstand);
    ASSERT_EQ(items.size(), g.getoond.size()) << g.naam;
    for (std::size_t i = 0; i < items.size(); ++i) {
      // The items come back sorted by exact longitude; find each one's expected place.
      const auto plek = static_cast<std::size_t>(items[i].Object - 1);
      EXPECT_NEAR(items[i].Getoond, g.getoond[plek], 1e-9) << g.naam << ", item " << plek + 1;
    }
  }
}

struct LijnGeval {
  const char* naam;
  QLineF lijn;
  std::vector<QRectF> vakken;
  std::vector<QLineF> stukken;
};

TEST(LijnUitsparingTest, ALineStopsShortOfEveryRectangle) {
  const LijnGeval gevallen[] = {
      {"no rectangle", {0, 0, 100, 0}, {}, {{0, 0, 100, 0}}},
      {"one in the middle", {0, 0, 100, 0}, {{40, -5, 20, 10}}, {{0, 0, 40, 0}, {60, 0, 100, 0}}},
      {"overlapping ones", {0, 0, 100, 0}, {{20, -5, 20, 10}, {30, -5, 20, 10}},
       {{0, 0, 20, 0}, {50, 0, 100, 0}}},
      {"one beside the line", {0, 0, 100, 0}, {{40, 5, 20, 10}}, {{0, 0, 100, 0}}},
      {"one over the end", {0, 0, 100, 100}, {{90, 90, 20, 20}}, {{0, 0, 90, 90}}},
      {"one covering it all", {10, 10, 20, 20}, {{0, 0, 50, 50}}, {}},
  };
  for (const LijnGeval& g : gevallen) {
    const std::vector<QLineF> stukken = StukkenBuiten(g.lijn, g.vakken);
    ASSERT_EQ(stukken.size(), g.stukken.size()) << g.naam;
    for (std::size_t i = 0; i < stukken.size(); ++i) {
      EXPECT_NEAR(stukken[i].x1(), g.stukken[i].x1(), 1e-9) << g.naam;
      EXPECT_NEAR(stukken[i].y1(), g.stukken[i].y1(), 1e-9) << g.naam;
      EXPECT_NEAR(stukken[i].x2(), g.stukken[i].x2(), 1e-9) << g.naam;
      EXPECT_NEAR(stukken[i].y2(), g.stukken[i].y2(), 1e-9) << g.naam;
    }
  }
}

TEST(KleurPalettenTest, ContrastRatiosFollowTheRelativeLuminance) {
  EXPECT_NEAR(KontrastVerhouding(Rgb(0, 0, 0), Rgb(255, 255, 255)), 21.0, 1e-9);
  EXPECT_NEAR(KontrastVerhouding(Rgb(255, 255, 255), Rgb(255, 255, 255)), 1.0, 1e-9);
  // The colours of earlier versions that could hardly be seen on white.
  EXPECT_NEAR(KontrastVerhouding(Rgb(255, 255, 0), Rgb(255, 255, 255)), 1.07, 0.005);
  EXPECT_NEAR(KontrastVerhouding(Rgb(0, 255, 255), Rgb(255, 255, 255)), 1.25, 0.005);
}

TEST(KleurPalettenTest, EveryDefaultColourStandsOutOnAWhitePageAndABlackScreen) {
  const TKleuren k = PaletKleuren(TPalet::Kontrast);
  std::vector<std::pair<std::string, TKleur>> kleuren = {
      {"planets", k.Planeten}, {"circle", k.Cirkel}, {"outer circle", k.BuitenCirkel},
      {"houses", k.Huizen}};
  for (int e = 1; e <= 4; ++e) kleuren.emplace_back("element " + std::to_string(e), k.Element[e]);
  for (int i = 1; i <= 25; ++i) kleuren.emplace_back("object " + std::to_string(i), k.Pla[i]);
  for (const auto& [naam, kleur] : kleuren) {
    // On the page and on the printer: white paper.
    EXPECT_GE(KontrastVerhouding(kleur, Rgb(255, 255, 255)), 3.0) << naam << " on white";
    // On the inverted screen black becomes white; every other colour stays on black.
    const TKleur opZwart = kleur == Rgb(0, 0, 0) ? Rgb(255, 255, 255) : kleur;
    EXPECT_GE(KontrastVerhouding(opZwart, Rgb(0, 0, 0)), 3.0) << naam << " on black";
  }
  for (int i = 1; i <= 13; ++i) EXPECT_NE(k.Pla[i], k.Huizen) << "object " << i;
  // The settings start with this palette.
  EXPECT_EQ(HerkenPalet(TKleuren{}), static_cast<int>(TPalet::Kontrast));
}

// The aspect lines and grid glyphs take the colours of the shipped aspect table: they too stand out
// on white paper and on the black screen.
TEST(KleurPalettenTest, EveryShippedAspectColourStandsOutOnWhiteAndBlack) {
  std::ifstream in(std::string(ORVAN_SOURCE_DIR) + "/data/aspekten.tsv");
  ASSERT_TRUE(in);
  std::string regel;
  int rijen = 0;
  while (std::getline(in, regel)) {
    if (regel.empty() || regel[0] == '#' || regel.rfind("AspHoek", 0) == 0) continue;
    std::istringstream s(regel);
    double hoek = 0, orb = 0;
    int r = 0, g = 0, b = 0;
    ASSERT_TRUE(s >> hoek >> orb >> r >> g >> b) << regel;
    const TKleur kleur = Rgb(r, g, b);
    EXPECT_GE(KontrastVerhouding(kleur, Rgb(255, 255, 255)), 3.0) << "aspect " << hoek << " on white";
    EXPECT_GE(KontrastVerhouding(kleur, Rgb(0, 0, 0)), 3.0) << "aspect " << hoek << " on black";
    ++rijen;
  }
  EXPECT_GE(rijen, 11);
}

TEST(KleurPalettenTest, TheClassicPaletteStaysAvailable) {
  const TKleuren k = PaletKleuren(TPalet::Klassiek);
  EXPECT_EQ(k.Pla[2], Rgb(255, 255, 0));
  EXPECT_EQ(k.Pla[4], Rgb(0, 255, 255));
  EXPECT_EQ(k.Huizen, Rgb(0, 255, 255));
  EXPECT_EQ(k.Pla[14], k.Huizen);
  EXPECT_EQ(HerkenPalet(k), static_cast<int>(TPalet::Klassiek));
  TKleuren eigen = k;
  eigen.Pla[5] = Rgb(1, 2, 3);
  EXPECT_EQ(HerkenPalet(eigen), -1);
}

}  // namespace
}  // namespace orvan
