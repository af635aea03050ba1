// The birth-time sensitivity report: an Ascendant that changes sign ten minutes after a clock time
// known to half an hour is named not robust with the clock time of its change; a time known
// exactly leaves every factor robust.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "astro/AstroGlo.h"
#include "astro/AstroTermen.h"
#include "astro/PlaCalculator.h"
#include "astro/tests/AstroFixture.h"
#include "horoscope/THoroskoop.h"
#include "horoscope/TijdGevoeligheid.h"
#include "horoscope/tests/ProefKaart.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "reports/TijdGevoeligheidRapport.h"
#include "shell/Aspekten.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"
#include "time_place/KonvUtil.h"

namespace orvan {
namespace {

constexpr double Minuut = 1.0 / 1440.0;

class TijdGevoeligheidRapportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SchrijfProefConstanten(map_.Pad());
    test::SchrijfProefEfemeris(map_.Pad(), 23, 25, test::CirkelBaan);
    HerstelPlaCalculator();
    HerstelInstellingen();
    ASSERT_TRUE(test::StartTaal(2));
    ASSERT_TRUE(LeesAspekten());
    test::ZetProefKaart(kaart_.Data);
  }
  void TearDown() override {
    HerstelInstellingen();
    HerstelPlaCalculator();
  }

  std::string Tekst() {
    TRTFUitBestand uit;
    uit.Maak(map_.Pad() + "sensitivity.rtf");
    EXPECT_TRUE(TijdGevoeligheidRapport(kaart_, uit));
    EXPECT_TRUE(uit.Sluit());
    return RtfNaarTekst(uit.Inhoud());
  }

  // The clock time (one hour east of Greenwich) of UT jd50 into the chart's data, to the second.
  void ZetKlokTijd(double jd50) {
    const TDatumTijd dt = JD50InDatumTijd(true, jd50 + 1.0 / 24);
    kaart_.Data.Datum = dt.datum;
    kaart_.Data.Tijd = dt.tijd;
  }

  test::TTijdelijkeMap map_;
  test::TOpnameInteraktie interaktie_;
  THoroskoop kaart_{SoortNatal};
};

TEST_F(TijdGevoeligheidRapportTest, AscendantChangingTenMinutesLaterIsNotRobust) {
  // The first sign change of the Ascendant within three hours after the test chart's moment.
  kaart_.Data.Precisie = {3, 0, 0};
  std::vector<TTijdFactor> asc{{TFactorSoort::Teken, ObjAscendant, 0, 0, {}}};
  TTijdVenster venster;
  ASSERT_EQ(VolgVenster(kaart_, 3.0 / 24, asc, venster), TVensterUitkomst::Klaar);
  const auto na = std::find_if(asc[0].Wissels.begin(), asc[0].Wissels.end(),
                               [&](const TFactorWissel& w) { return w.UT > venster.Moment; });
  ASSERT_NE(na, asc[0].Wissels.end());

  ZetKlokTijd(na->UT - 10 * Minuut);
  kaart_.Data.Precisie = {0, 30, 0};
  const std::string tekst = Tekst();
  EXPECT_NE(tekst.find("Birth-time sensitivity"), std::string::npos);
  const std::string ascRegel = "Ascendant in " + TekenNaam(na->Van);
  const std::size_t regel = tekst.find(ascRegel);
  ASSERT_NE(regel, std::string::npos) << tekst;
  const std::string rest = tekst.substr(regel, tekst.find('\n', tekst.find('\n', regel) + 1) - regel);
  EXPECT_NE(rest.find("not robust"), std::string::npos) << rest;
  // The change, in clock time, ten minutes after the birth time: to the minute.
  TTijdRec verwacht = TijdPlusSec(kaart_.Data.Tijd, 600);
  const std::string minuut = TijdTekst(verwacht).substr(0, TijdTekst(verwacht).size() - 3);
  EXPECT_NE(rest.find(minuut), std::string::npos) << minuut << " in\n" << rest;
  EXPECT_NE(rest.find("->  Ascendant in " + TekenNaam(na->Naar)), std::string::npos) << rest;
}

TEST_F(TijdGevoeligheidRapportTest, ExactTimeLeavesEveryFactorRobust) {
  kaart_.Data.Precisie = {0, 0, 0};
  const std::string tekst = Tekst();
  EXPECT_EQ(tekst.find("not robust"), std::string::npos) << tekst;
  const std::size_t n = tekst.find("Robust factors: ");
  ASSERT_NE(n, std::string::npos);
  int robuust = 0, vermeld = 0;
  ASSERT_EQ(std::sscanf(tekst.c_str() + n, "Robust factors: %d / %d", &robuust, &vermeld), 2);
  EXPECT_EQ(robuust, vermeld);
  EXPECT_GE(vermeld, 1 + 13 + 2);
}

}  // namespace
}  // namespace orvan
