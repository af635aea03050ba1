// The birth-time audit: a database generated with a planted share of times rounded to the full and
// half hour shows that share and the warning; honest minutes show neither; deselected records do
// not count; the binomial tail at its edges.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "database/Q4DataModuleUnit.h"
#include "database/tests/DatabankFixture.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "research/TijdAudit.h"
#include "shell/LangUtils.h"

namespace orvan::test {
namespace {

class TijdAuditTest : public DatabankTest {
 protected:
  void SetUp() override {
    DatabankTest::SetUp();
    ASSERT_TRUE(dm_.OpenDatabank(map_));
  }

  // n records with times drawn from a seeded generator: a share `heel` on the full hour, a share
  // `half` on the half hour, the others on an honest minute (seconds 0). The expected audit, and
  // in `geplant` the number of times rounded on purpose.
  TTijdAudit Genereer(int n, double heel, double half, unsigned zaad, int* geplant = nullptr) {
    std::mt19937 gen(zaad);
    std::uniform_real_distribution<double> u(0, 1);
    std::uniform_int_distribution<int> uur(0, 23), minuut(0, 59);
    TTijdAudit verwacht;
    for (int i = 0; i < n; ++i) {
      const double r = u(gen);
      const int m = r < heel ? 0 : r < heel + half ? 30 : minuut(gen);
      THorData d = Geboorte("R" + std::to_string(i), 1960 + i % 40, 1 + i % 12, 1 + i % 28, uur(gen), m);
      Bewaar(dm_.GebTabel, d);
      ++verwacht.Aantal;
      verwacht.HeleUur += m == 0;
      verwacht.HalfUur += m == 0 || m == 30;
      if (geplant) *geplant += r < heel + half;
    }
    return verwacht;
  }

  std::string Sectie(const TTijdAudit& a) {
    TRTFUitBestand uit;
    uit.Maak(map_ + "audit.rtf");
    SchrijfTijdAudit(a, uit);
    EXPECT_TRUE(uit.Sluit());
    return RtfNaarTekst(uit.Inhoud());
  }

  TQ4DataModule dm_;
};

TEST_F(TijdAuditTest, FindsThePlantedShareOfRoundedTimes) {
  int geplant = 0;
  const TTijdAudit verwacht = Genereer(300, 0.20, 0.10, 11, &geplant);
  const TTijdAudit a = TijdAuditVan(dm_.GebTabel);
  EXPECT_EQ(a.Aantal, 300);
  EXPECT_EQ(a.HeleUur, verwacht.HeleUur);
  EXPECT_EQ(a.HalfUur, verwacht.HalfUur);
  // The planted times, and the honest ones that fall there too.
  EXPECT_GE(a.HalfUur, geplant);
  EXPECT_GT(geplant, 60);
  const std::string tekst = Sectie(a);
  EXPECT_NE(tekst.find("Birth-time audit"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("On the full hour: " + std::to_string(a.HeleUur) + " / 300"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find(Vertaal("TijdAuditAfgerond")), std::string::npos) << tekst;
}

TEST_F(TijdAuditTest, HonestMinutesGiveNoWarning) {
  Genereer(300, 0, 0, 12);
  const TTijdAudit a = TijdAuditVan(dm_.GebTabel);
  EXPECT_LT(a.HeleUur, 15);
  EXPECT_EQ(Sectie(a).find(Vertaal("TijdAuditAfgerond")), std::string::npos);
}

TEST_F(TijdAuditTest, OnlySelectedRecordsCount) {
  Genereer(40, 0.5, 0, 13);
  ASSERT_TRUE(dm_.GebTabel.SchrijfSelekties({1, 2, 3, 4, 5}, false));
  EXPECT_EQ(TijdAuditVan(dm_.GebTabel).Aantal, 35);
}

TEST(BinomiaalStaartTest, Edges) {
  EXPECT_DOUBLE_EQ(BinomiaalStaart(10, 0, 0.1), 1.0);
  EXPECT_DOUBLE_EQ(BinomiaalStaart(10, 11, 0.1), 0.0);
  EXPECT_NEAR(BinomiaalStaart(2, 1, 0.5), 0.75, 1e-12);
  EXPECT_NEAR(BinomiaalStaart(3, 3, 0.5), 0.125, 1e-12);
}

}  // namespace
}  // namespace orvan::test
