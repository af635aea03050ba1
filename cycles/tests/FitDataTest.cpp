// The data side of the fitter: the data file reader and its refusals, smoothing, bins and the
// parameter file.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "astro/AstroGlo.h"
#include "cycles/HarmFitter.h"
#include "cycles/tests/FitData.h"
#include "shell/tests/support/Bestanden.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

using test::DataTekst;
using test::TPuntRij;

TEST(FitDataLezen, ReadsTitlePointsAndRange) {
  TSinusHarmFitter f;
  // The text mixes CRLF line ends, leading spaces, a blank line between points and trailing blank
  // lines, and writes 7 as 7e0; the reader has to pass over all of these and still find exactly
  // the 3 announced points.
  ASSERT_TRUE(f.LeesDataTekst("Moon-Sun\r\n1 3\r\n  10.000 5 1\r\n\r\n20 -2.5 2\r\n355.5 7e0 0.5\r\n\r\n"))
      << f.Fout;
  EXPECT_EQ(f.Titel, "Moon-Sun");
  ASSERT_EQ(f.AantalPunten(), 3);
  // Punt counts from 0, so index 1 is the second data line, 20 -2.5 2.
  EXPECT_EQ(f.Punt(1).X, 20);
  EXPECT_EQ(f.Punt(1).Y, -2.5);
  EXPECT_EQ(f.Punt(1).Sigma, 2);
  // YKleinst and YGrootst span the y values read: -2.5 from the second point and 7 from the third.
  EXPECT_EQ(f.YKleinst, -2.5);
  EXPECT_EQ(f.YGrootst, 7);
}

struct KapotGeval {
  const char* naam;
  const char* tekst;
  // Matched as a substring of f.Fout, so a row names only a telling part of the message.
  const char* fout;   // part of the reason
};

class KapotBestand : public ::testing::TestWithParam<KapotGeval> {};

// A damaged file is refused and leaves the data read before as they were.
TEST_P(KapotBestand, RefusedAndNothingChanged) {
  // Every run writes into a fresh temporary folder, so the rows never read each other's files.
  const std::string pad = test::NieuweTijdelijkeMap() + "kapot.dta";
  test::SchrijfBestand(pad, GetParam().tekst);
  TSinusHarmFitter f;
  // Good data are read first so the checks below can tell a clean refusal from a read that
  // replaced the points, the title or the file name halfway.
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("goed", {{1, 2, 1}, {3, 4, 1}})));
  // Set by hand because LeesDataTekst reads from text; the failing LeesData must keep this name.
  f.Bestandsnaam = "goed.dta";
  EXPECT_FALSE(f.LeesData(pad));
  EXPECT_NE(f.Fout.find(GetParam().fout), std::string::npos) << f.Fout;
  EXPECT_EQ(f.Titel, "goed");
  EXPECT_EQ(f.Bestandsnaam, "goed.dta");
  ASSERT_EQ(f.AantalPunten(), 2);
  EXPECT_EQ(f.Punt(1).Y, 4);
}

// TooManyPoints (100001) with HundredThousandPointsAreAccepted pins the limit at exactly 100000;
// in SigmasTooFarApart the squares of the two sigmas, 1e-400 and 1e400, already lie outside the
// range of a double.
INSTANTIATE_TEST_SUITE_P(
    Tabel, KapotBestand,
    ::testing::Values(
        KapotGeval{"Empty", "", "empty"},
        KapotGeval{"NoCountLine", "title\n", "count line"},
        KapotGeval{"CountNotANumber", "t\n1 drie\n", "whole numbers"},
        KapotGeval{"TwoVariables", "t\n2 1\n1 2 3 1\n", "independent"},
        KapotGeval{"NegativeCount", "t\n1 -1\n", "negative"},
        KapotGeval{"TooManyPoints", "t\n1 100001\n", "Too many data points!"},
        KapotGeval{"FewerPoints", "t\n1 3\n1 2 1\n2 3 1\n", "3 points announced, 2 found"},
        KapotGeval{"MorePoints", "t\n1 1\n1 2 1\n2 3 1\n", "more lines"},
        KapotGeval{"MissingSigma", "t\n1 1\n1 2\n", "3 numbers"},
        KapotGeval{"CommaDecimal", "t\n1 1\n1,5 2 1\n", "not a number"},
        KapotGeval{"NotANumber", "t\n1 1\nnan 2 1\n", "not a number"},
        KapotGeval{"ZeroSigma", "t\n1 2\n1 2 1\n2 3 0\n", "positive"},
        KapotGeval{"NegativeSigma", "t\n1 1\n1 2 -1\n", "positive"},
        KapotGeval{"SigmasTooFarApart", "t\n1 2\n1 2 1e-200\n2 3 1e200\n", "range"}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(FitDataLezen, MissingFileIsRefused) {
  TSinusHarmFitter f;
  // A missing file fails like a damaged one and leaves a fresh fitter without points.
  EXPECT_FALSE(f.LeesData(test::NieuweTijdelijkeMap() + "geen.dta"));
  EXPECT_EQ(f.AantalPunten(), 0);
}

TEST(FitDataLezen, HundredThousandPointsAreAccepted) {
  std::string t = "vol\n1 100000\n";
  // i % 360 keeps every x within 0..359 while the count reaches the limit.
  for (int i = 0; i < 100000; ++i) t += std::to_string(i % 360) + " 1 1\n";
  TSinusHarmFitter f;
  ASSERT_TRUE(f.LeesDataTekst(t)) << f.Fout;
  EXPECT_EQ(f.AantalPunten(), 100000);
}

// The plain smoothing: the mean of y over the points whose distance in x is below the window.
double GladEenvoudig(const TFitter& f, int i) {
  double som = 0;
  int n = 0;
  for (int j = 0; j < f.AantalPunten(); ++j) {
    double d = f.Punt(i).X - f.Punt(j).X;
    // On the circle the difference goes through Norm180, so that, as the test below expects, 355
    // and 3 count as 8 apart.
    if (f.Cirkel) d = Norm180(d);
    // The comparison is strict, so a point exactly Venster away is left out; for a positive window
    // the point itself (distance 0) always counts, so n is at least 1.
    if (std::fabs(d) < f.Venster) {
      som += f.Punt(j).Y;
      ++n;
    }
  }
  return som / n;
}

TEST(FitGlad, CircularWindowJoinsBothSidesOfZero) {
  TSinusHarmFitter f;
  f.Venster = 10;
  f.Cirkel = true;
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("g", {{355, 1, 1}, {3, 3, 1}, {180, 100, 1}, {12, 50, 1}})));
  // 355 and 3 lie 8 apart through 0, 3 and 12 lie 9 apart, 355 and 12 17.
  EXPECT_DOUBLE_EQ(f.GladWaarde(0), 2);
  // The point at 3 takes 355 (8 away) and 12 (9 away) but not 180.
  EXPECT_DOUBLE_EQ(f.GladWaarde(1), (1 + 3 + 50) / 3.0);
  // 180 is far from every other point, so it keeps its own y.
  EXPECT_DOUBLE_EQ(f.GladWaarde(2), 100);
  // 12 reaches 3 at 9 but not 355, 17 away.
  EXPECT_DOUBLE_EQ(f.GladWaarde(3), (3 + 50) / 2.0);
  f.Cirkel = false;
  // Glad is called again after Cirkel changes, so the values below come from distances along the
  // line.
  f.Glad();
  EXPECT_DOUBLE_EQ(f.GladWaarde(0), 1);
  EXPECT_DOUBLE_EQ(f.GladWaarde(1), (3 + 50) / 2.0);
}

struct GladGeval {
  const char* naam;
  bool cirkel;
  double venster;
};

class GladTegenEenvoudig : public ::testing::TestWithParam<GladGeval> {};

TEST_P(GladTegenEenvoudig, EqualsThePlainMean) {
  // The fixed seed repeats the data; x from -30 to 400 runs past both ends of 0..360, so points
  // outside the circle and differences through 0 are both exercised.
  std::mt19937_64 gen(11);
  std::uniform_real_distribution<double> x(-30, 400), y(-5, 5);
  std::vector<TPuntRij> punten;
  for (int i = 0; i < 400; ++i) punten.push_back({x(gen), y(gen), 1});
  TSinusHarmFitter f;
  f.Cirkel = GetParam().cirkel;
  f.Venster = GetParam().venster;
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("g", punten)));
  for (int i = 0; i < f.AantalPunten(); ++i)
    ASSERT_NEAR(f.GladWaarde(i), GladEenvoudig(f, i), 1e-12) << "point " << i;
}

// Circle179 and Circle200 take windows near and beyond half the circle.
INSTANTIATE_TEST_SUITE_P(Tabel, GladTegenEenvoudig,
                         ::testing::Values(GladGeval{"Line10", false, 10}, GladGeval{"Line90", false, 90},
                                           GladGeval{"Circle10", true, 10}, GladGeval{"Circle179", true, 179},
                                           GladGeval{"Circle200", true, 200}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(FitBakken, EmptyBinsAreMissingAndOutsidePointsIgnored) {
  TSinusHarmFitter f;
  f.AantalBakken = 4;   // 0-90, 90-180, 180-270, 270-360
  ASSERT_TRUE(f.LeesDataTekst(
      DataTekst("b", {{10, 1, 1}, {80, 3, 1}, {200, 5, 1}, {360, 99, 1}, {-1, 99, 1}})));
  ASSERT_EQ(f.Bakken(), 4);
  // Bin 0 holds the points at 10 and 80: (1 + 3) / 2 = 2.
  EXPECT_DOUBLE_EQ(f.BakWaarde(0), 2);
  // An empty bin gives the OntbrekendeBak marker, not 0.
  EXPECT_EQ(f.BakWaarde(1), OntbrekendeBak);
  EXPECT_DOUBLE_EQ(f.BakWaarde(2), 5);
  EXPECT_EQ(f.BakWaarde(3), OntbrekendeBak);
  // Bak rebuilds the bins and caps 5000 asked at 1000.
  f.AantalBakken = 5000;
  f.Bak();
  EXPECT_EQ(f.Bakken(), 1000);
}

TEST(FitParameters, FileHoldsEveryParameterAndTheGoodness) {
  const std::string pad = test::NieuweTijdelijkeMap() + "fitparameters.txt";
  TSinusHarmFitter f(1);
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("p", {{0, 1, 1}, {180, 3, 1}})));
  // Modus 5 makes every parameter active; parameter 3 is then switched off, which shows as 0 in
  // the last column.
  f.Modus(5);
  f.ZetWaarde(1, 0.1);
  f.ZetWaarde(2, -1.25);
  f.Par(3).Actief = false;
  ASSERT_TRUE(f.SchrijfParameters(pad));
  // Two points, so s is the root of the goodness divided by the count, the number the file ends
  // with.
  const double s = std::sqrt(f.Goedheid()) / 2;
  const std::string inhoud = test::LeesBestand(pad);
  // Everything before the last line: per parameter its value, lower bound, upper bound and active
  // flag, with ±1e5 for the level and amplitude and ±180 for the phase.
  EXPECT_EQ(inhoud.substr(0, inhoud.rfind('\n', inhoud.size() - 2) + 1),
            "0.1 -1e+05 1e+05 1\n-1.25 -1e+05 1e+05 1\n0 -180 180 0\n");
  // The last line is parsed as a number and compared relatively, because its printed digits need
  // not match s exactly.
  EXPECT_NEAR(std::stod(inhoud.substr(inhoud.rfind('\n', inhoud.size() - 2) + 1)), s, 1e-15 * s);
  // A path into folders that do not exist must fail.
  EXPECT_FALSE(f.SchrijfParameters(test::NieuweTijdelijkeMap() + "geen/map/f.txt"));
}

TEST(FitGeneriek, FunctionFileGivesCountsAndModel) {
  const std::string map = test::NieuweTijdelijkeMap();
  test::SchrijfBestand(map + "function.inc",
                       "{ straight line through x[1] }\nf := P[1] + p[ 2 ] * x[1];\n");
  const auto vorige = std::filesystem::current_path();
  // BepaalAantallen reads function.inc from the current folder, so the test moves there and back
  // before anything can fail.
  std::filesystem::current_path(map);
  TFitter f;
  f.BepaalAantallen();
  std::filesystem::current_path(vorige);
  // The counts follow the indices used: x[1] gives one variable, p[1] and p[2] two parameters.
  EXPECT_EQ(f.AantalX(), 1);
  EXPECT_EQ(f.AantalPar(), 2);
  // The brace comment and the line end are gone from the kept text.
  EXPECT_EQ(f.Functietekst, "f := P[1] + p[ 2 ] * x[1];");
  f.ResetParameters();
  // Bounds of ±100 leave room for the line y = 1 + 2x, on which the four points lie exactly.
  f.Par(1).Onder = f.Par(2).Onder = -100;
  f.Par(1).Boven = f.Par(2).Boven = 100;
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("lijn", {{0, 1, 1}, {1, 3, 1}, {2, 5, 1}, {3, 7, 1}})));
  f.Itereer(100);
  EXPECT_NEAR(f.Par(1).Waarde, 1, 1e-6);
  EXPECT_NEAR(f.Par(2).Waarde, 2, 1e-6);
  // A parameter beyond its bound comes back inside, not onto the bound where its step would be 0.
  f.ZetWaarde(2, 150);
  f.Begrens();
  EXPECT_LT(f.Par(2).Waarde, 100);
  EXPECT_GT(f.Par(2).Waarde, 0);
  // A value far beyond the lower bound is also brought back inside, not merely to the bound.
  f.ZetWaarde(2, -1e9);
  f.Begrens();
  EXPECT_GT(f.Par(2).Waarde, -100);
  EXPECT_LT(f.Par(2).Waarde, 100);
}

}  // namespace
}  // namespace orvan
