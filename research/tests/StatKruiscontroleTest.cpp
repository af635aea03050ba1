// The report's cells against an independent count: 2,000 generated natal charts (seeded) and a
// reference of 3,000 are calculated by orvan-cli chart --batch, one process each, and their signs,
// houses and aspects counted here with nothing of the counting pass (the aspect table read from
// the report's about.csv); every cell of signs_observed.csv, houses_observed.csv and the aspect rows
// of aspects.csv must agree. The chi-square and p-value of the Sun's sign row are then computed
// here from those counts (E = R / n_ref * n, p from the closed survival function of the chi-square
// distribution with an odd number of degrees of freedom) and compared with tests.csv.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "research/CsvSchrijver.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan::test {
namespace {

constexpr double Pi = 3.14159265358979323846;
// The Sun's signs of the seeded run below, Aries .. Pisces: observed O (n = 2000) and in the
// reference R (n_ref = 3000), so E = 2/3 R. By hand: chi2 = sum (O - E)^2 / E = 16.0050733 with 11
// degrees of freedom, and P(X >= 16.0050733) = 0.1409426 (the density integrated numerically, Simpson's
// rule from chi2 to 400 in 400,000 steps).
//   O: 174 181 158 168 177 162 173 150 178 139 163 177
//   R: 242 261 246 254 298 274 250 229 233 241 240 232
constexpr double KruisChi2 = 16.0050733;
constexpr double KruisP = 0.1409426;

int Draai(const std::string& opdracht) { return std::system(opdracht.c_str()); }

std::string Cli() { return std::string("'") + ORVAN_CLI + "'"; }

std::string Lees(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::vector<std::string>> Csv(const std::string& pad) {
  std::vector<std::vector<std::string>> regels;
  EXPECT_TRUE(LeesCsv(Lees(pad), regels)) << pad;
  return regels;
}

// The Julian day of a Gregorian date and universal time (Meeus, Astronomical Algorithms, ch. 7).
double JulianDag(int j, int m, int d, double uren) {
  if (m <= 2) {
    --j;
    m += 12;
  }
  const int a = j / 100;
  const int b = 2 - a + a / 4;
  return std::floor(365.25 * (j + 4716)) + std::floor(30.6001 * (m + 1)) + d + b - 1524.5 + uren / 24.0;
}

// The longitudes of objects 1..25 (bodies, then cusps 1..12) of one chart, degrees.
using TKaart = std::array<double, 26>;

// Every chart of the natal table of `map` (all in universal time at one place), calculated by
// orvan-cli chart --batch.
std::vector<TKaart> Kaarten(const std::string& map, const std::string& werk) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2((map + "/natal.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "select DateY, DateM, DateD, TimeH, TimeM, TimeS, ClockTime, Lat, Long from natal order by InputNr",
                     -1, &s, nullptr);
  std::ofstream jds(werk + ".jd");
  std::string breedte, lengte;
  while (sqlite3_step(s) == SQLITE_ROW) {
    EXPECT_EQ(sqlite3_column_int(s, 6), 0) << "generated charts are in universal time";
    const double uren = sqlite3_column_int(s, 3) + sqlite3_column_int(s, 4) / 60.0 + sqlite3_column_int(s, 5) / 3600.0;
    char regel[64];
    std::snprintf(regel, sizeof regel, "%.9f\n",
                  JulianDag(sqlite3_column_int(s, 0), sqlite3_column_int(s, 1), sqlite3_column_int(s, 2), uren));
    jds << regel;
    breedte = reinterpret_cast<const char*>(sqlite3_column_text(s, 7));
    lengte = reinterpret_cast<const char*>(sqlite3_column_text(s, 8));
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  jds.close();
  EXPECT_EQ(Draai(Cli() + " chart --batch --lat " + breedte + " --long " + lengte + " < '" + werk + ".jd' > '" + werk +
                  ".uit'"),
            0);
  std::vector<TKaart> uit;
  std::ifstream in(werk + ".uit");
  std::string regel;
  while (std::getline(in, regel)) {
    std::istringstream r(regel);
    double jd = 0, sterretijd = 0;
    TKaart k{};
    r >> jd >> sterretijd;
    for (int o = 1; o <= 25; ++o) r >> k[static_cast<std::size_t>(o)];
    EXPECT_TRUE(static_cast<bool>(r)) << regel;
    uit.push_back(k);
  }
  return uit;
}

struct TAspekt {
  double hoek, orb;
};

struct TTelling {
  int n = 0;
  std::array<std::array<int, 12>, 26> tekens{};
  std::array<std::array<int, 12>, 14> huizen{};
  std::map<std::array<int, 3>, int> aspekten;  // (row, object 1, object 2)
};

TTelling Tel(const std::vector<TKaart>& kaarten, const std::vector<TAspekt>& tabel) {
  const std::vector<int> inPaar{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 23};
  TTelling t;
  for (const TKaart& k : kaarten) {
    ++t.n;
    for (int o = 1; o <= 25; ++o) ++t.tekens[static_cast<std::size_t>(o)][static_cast<std::size_t>(k[static_cast<std::size_t>(o)] / 30)];
    for (int o = 1; o <= 13; ++o) {
      const double x = k[static_cast<std::size_t>(o)];
      for (int h = 1; h <= 12; ++h) {
        const double van = k[static_cast<std::size_t>(13 + h)], tot = k[static_cast<std::size_t>(13 + h % 12 + 1)];
        const bool in = van < tot ? (x >= van && x < tot) : (x >= van || x < tot);
        if (in) {
          ++t.huizen[static_cast<std::size_t>(o)][static_cast<std::size_t>(h - 1)];
          break;
        }
      }
    }
    for (std::size_t a = 0; a < inPaar.size(); ++a)
      for (std::size_t b = a + 1; b < inPaar.size(); ++b) {
        double d = std::fabs(k[static_cast<std::size_t>(inPaar[a])] - k[static_cast<std::size_t>(inPaar[b])]);
        if (d > 180) d = 360 - d;
        for (std::size_t r = 0; r < tabel.size(); ++r)
          if (std::fabs(d - tabel[r].hoek) < tabel[r].orb) {
            ++t.aspekten[{static_cast<int>(r) + 1, inPaar[a], inPaar[b]}];
            break;
          }
      }
  }
  return t;
}

// P(X >= x) for a chi-square variable with an odd number f of degrees of freedom:
// erfc(sqrt(x/2)) + sqrt(2x/pi) e^(-x/2) sum_{r=1}^{(f-1)/2} x^(r-1) / (1 * 3 * ... * (2r - 1)).
double ChiKwadraatOverschrijding(double x, int f) {
  double som = 0, term = 1;
  for (int r = 1; r <= (f - 1) / 2; ++r) {
    term = r == 1 ? 1 : term * x / (2 * r - 1);
    som += term;
  }
  return std::erfc(std::sqrt(x / 2)) + std::sqrt(2 * x / Pi) * std::exp(-x / 2) * som;
}

TEST(StatKruiscontrole, TheReportsCellsAreTheChartsCountedIndependently) {
  const std::string tmp = NieuweTijdelijkeMap();
  const std::string db = tmp + "cross.hor", ref = tmp + "ref.hor";
  ASSERT_EQ(Draai(Cli() + " db create '" + db + "' > /dev/null"), 0);
  ASSERT_EQ(Draai(Cli() + " db generate '" + db + "' --count 2000 --days 36525 --random --seed 17 > /dev/null"), 0);
  ASSERT_EQ(Draai(Cli() + " db create '" + ref + "' > /dev/null"), 0);
  ASSERT_EQ(Draai(Cli() + " db generate '" + ref + "' --count 3000 --days 36525 --random --seed 18 > /dev/null"), 0);
  ASSERT_EQ(Draai(Cli() + " stats '" + db + "' --reference '" + ref + "' --text --csv '" + tmp + "csv' > /dev/null"), 0);

  std::vector<TAspekt> tabel;
  for (const auto& r : Csv(tmp + "csv/about.csv")) {
    if (r.size() == 2 && r[0] == "cusps_2_3_11_12_in_pairs") {
      ASSERT_EQ(r[1], "0");
    }
    if (r.size() != 2 || r[0].rfind("aspect_", 0) != 0) continue;
    std::istringstream w(r[1]);
    std::string naam;
    TAspekt a{};
    w >> naam >> a.hoek >> a.orb;
    tabel.push_back(a);
  }
  ASSERT_GE(tabel.size(), 5u);

  const TTelling t = Tel(Kaarten(db, tmp + "natal"), tabel);
  const TTelling r = Tel(Kaarten(ref, tmp + "ref"), tabel);
  ASSERT_EQ(t.n, 2000);
  ASSERT_EQ(r.n, 3000);

  int cellen = 0;
  for (const auto& [bestand, objecten] : {std::pair{"signs_observed.csv", 25}, std::pair{"houses_observed.csv", 13}}) {
    const auto regels = Csv(tmp + "csv/" + bestand);
    ASSERT_EQ(regels.size(), static_cast<std::size_t>(objecten) + 1) << bestand;
    for (int o = 1; o <= objecten; ++o)
      for (int c = 0; c < 12; ++c) {
        const int eigen = objecten == 25 ? t.tekens[static_cast<std::size_t>(o)][static_cast<std::size_t>(c)]
                                         : t.huizen[static_cast<std::size_t>(o)][static_cast<std::size_t>(c)];
        EXPECT_EQ(regels[static_cast<std::size_t>(o)][static_cast<std::size_t>(c) + 2], std::to_string(eigen))
            << bestand << " object " << o << " cell " << c + 1;
        ++cellen;
      }
  }
  const auto aspekten = Csv(tmp + "csv/aspects.csv");
  for (std::size_t i = 1; i < aspekten.size(); ++i) {
    const auto& a = aspekten[i];
    const int rij = std::stoi(a[0]);
    if (rij > static_cast<int>(tabel.size())) continue;  // the sums
    const auto gevonden = t.aspekten.find({rij, std::stoi(a[2]), std::stoi(a[3])});
    EXPECT_EQ(a[4], std::to_string(gevonden == t.aspekten.end() ? 0 : gevonden->second))
        << "aspect " << rij << " of " << a[2] << " and " << a[3];
    ++cellen;
  }
  std::printf("%d cells of the report agree with the independent count\n", cellen);

  // The Sun's signs against the reference, by hand.
  double chi2 = 0;
  for (std::size_t c = 0; c < 12; ++c) {
    const double e = static_cast<double>(r.tekens[1][c]) / r.n * t.n;
    chi2 += (t.tekens[1][c] - e) * (t.tekens[1][c] - e) / e;
  }
  const double p = ChiKwadraatOverschrijding(chi2, 11);
  std::vector<std::string> zon;
  for (const auto& rij : Csv(tmp + "csv/tests.csv"))
    if (rij.size() > 6 && rij[0] == "signs" && rij[1] == "1") zon = rij;
  ASSERT_FALSE(zon.empty());
  std::printf("the Sun's signs: chi2 = %.6f, p = %.6f by hand; the report %s, %s\n", chi2, p, zon[3].c_str(),
              zon[6].c_str());
  EXPECT_EQ(zon[4], "11");
  EXPECT_NEAR(std::stod(zon[3]), chi2, 1e-9 * chi2);
  EXPECT_NEAR(std::stod(zon[6]), p, 1e-9);
  // The same seeded charts always give these numbers (the hand computation above, written down).
  EXPECT_NEAR(chi2, KruisChi2, 1e-6);
  EXPECT_NEAR(p, KruisP, 1e-7);
}

}  // namespace
}  // namespace orvan::test
