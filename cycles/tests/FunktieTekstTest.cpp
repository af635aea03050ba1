// The function text of the generic fitter: expressions and their refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cycles/FunktieTekst.h"

namespace orvan {
namespace {

// One table row: an expression and the value it must give for the x and p of the test.
struct ExprGeval {
  const char* tekst;
  double waarde;
};

class FunktieWaarde : public ::testing::TestWithParam<ExprGeval> {};

TEST_P(FunktieWaarde, EvaluatesLikeArithmetic) {
  TFunktieTekst f;
  ASSERT_TRUE(f.Lees(GetParam().tekst)) << f.Fout;
  // x[k] is element k-1 of x but p[k] is element k of p, so p[1] + p[2]*x[1] = 10 + (-1)(2) = 8.
  const double x[] = {2, 3};
  const double p[] = {0, 10, -1, 0.5};
  EXPECT_NEAR(f.Waarde(x, 2, p), GetParam().waarde, 1e-12) << GetParam().tekst;
}

// Subtraction runs left to right, while ^ runs right to left (2^9 = 512) and binds tighter than
// unary minus; function names ignore case, and x[5], past the two x given, reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Tabel, FunktieWaarde,
    ::testing::Values(ExprGeval{"p[1] + p[2]*x[1]", 8}, ExprGeval{"1 - 2 - 3", -4},
                      ExprGeval{"2 ^ 3 ^ 2", 512}, ExprGeval{"-2 ^ 2", -4},
                      ExprGeval{"(1 + 2) * 3 / 4", 2.25}, ExprGeval{"x[2] * -p[2]", 3},
                      ExprGeval{"SQRT(x[1]*8) + abs(p[2])", 5}, ExprGeval{"ln(exp(p[3]))", 0.5},
                      ExprGeval{"sin(0) + cos(0)", 1}, ExprGeval{"x[5] + 1.5e1", 15},
                      ExprGeval{"p[4]", 0}));

TEST(FunktieTekst, RefusesWhatIsNoExpression) {
  // Refused: a dangling operator, p index 0 or 101, a bare x1, an unknown function, an unbalanced
  // bracket, two numbers side by side and a function without brackets.
  for (const char* fout : {"", "p[1] +", "p[0]", "p[101]", "x1", "foo(2)", "(1", "1 2", "p[1", "sin 2"}) {
    TFunktieTekst f;
    EXPECT_FALSE(f.Lees(fout)) << fout;
    EXPECT_TRUE(f.Leeg());
    EXPECT_FALSE(f.Fout.empty());
  }
  TFunktieTekst diep;
  // Nesting 300 brackets deep is refused as well.
  EXPECT_FALSE(diep.Lees(std::string(300, '(') + "1" + std::string(300, ')')));
}

TEST(FunktieBestand, CountsAndFunctionLines) {
  const TFunktieBestand b =
      LeesFunktieBestand("var a;\r\ny := p[3]*x[2]\r\n  + p[12];\r\nindex[7] max[9] x[ 4 ]\n");
  // index[7] and max[9] do not count as x, so AantalX 4 comes from x[ 4 ] with its spaces;
  // AantalPar is the highest p index.
  EXPECT_EQ(b.AantalX, 4);
  EXPECT_EQ(b.AantalPar, 12);
  EXPECT_EQ(b.Tekst, "y := p[3]*x[2]");
  EXPECT_EQ(FunktieExpressie("f := p[1]; g := 2"), " p[1]");
  EXPECT_EQ(FunktieExpressie("no assignment"), "");
}

}  // namespace
}  // namespace orvan
