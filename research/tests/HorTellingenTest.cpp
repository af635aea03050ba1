#include <gtest/gtest.h>

#include <memory>

#include "research/HorTellingen.h"

namespace orvan {
namespace {

// Two passes over different records add up to one pass over all of them, cell for cell.
TEST(HorTellingen, PassesOfTwoThreadsAddUp) {
  auto a = std::make_unique<THorTellingen>();
  auto b = std::make_unique<THorTellingen>();
  a->Geteld = 3;
  a->Tekens[1][4] = 2;
  a->Aspekten[1][2][1] = 1;
  b->Geteld = 2;
  b->Tekens[1][4] = 5;
  b->Huizen[13][12] = 1;
  b->Afstanden[25][25][12] = 4;
  b->AspektTotalen[43] = 7;
  a->Voeg(*b);
  EXPECT_EQ(a->Geteld, 5);
  EXPECT_EQ(a->Tekens[1][4], 7);
  EXPECT_EQ(a->Aspekten[1][2][1], 1);
  EXPECT_EQ(a->Huizen[13][12], 1);
  EXPECT_EQ(a->Afstanden[25][25][12], 4);
  EXPECT_EQ(a->AspektTotalen[43], 7);
  a->Wis();
  EXPECT_EQ(a->Geteld, 0);
  EXPECT_EQ(a->Tekens[1][4], 0);
  EXPECT_EQ(a->AspektTotalen[43], 0);
}

}  // namespace
}  // namespace orvan
