// The graphic ephemeris window: its options dialog (latitude greys the harmonic), the cursor line
// with its keys and date label, and the change callback the event follower hangs on.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "astro/PlaCalculator.h"
#include "astro/tests/AstroFixture.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/GrEfTekObjekt.h"
#include "graphics/ui/Gebeurtenisvolger.h"
#include "graphics/ui/Q4GrEfOptForm.h"
#include "graphics/ui/Q4GrafEfem.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/ZetPeriode.h"
#include "horoscope/tests/ProefKaart.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/TijdelijkeMap.h"
#include "time_place/JulDayF.h"

namespace orvan {
namespace {

class GrafEfemVensterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SchrijfProefConstanten(map_.Pad());
    test::SchrijfProefEfemeris(map_.Pad(), 23, 25, test::CirkelBaan);
    HerstelPlaCalculator();
    HerstelInstellingen();
    ASSERT_TRUE(test::StartTaal(2));
    ASSERT_TRUE(LeesAspekten());
    LaadSymbolen();
    Instellingen.Datuminvoermode = DatumInternationaal;
    test::ZetProefKaart(h_.Data);
    ASSERT_TRUE(h_.Bereken());
    ZetPeriode(h_, {1, 1, 1991}, 365);
    ef_.Horoskoop = &h_;
    ef_.IsNatal = true;
  }
  void TearDown() override {
    VrijSymbolen();
    HerstelInstellingen();
    HerstelPlaCalculator();
  }
  test::TTijdelijkeMap map_;
  TOrvanHoroskoop h_;
  TGrEfTekObjekt ef_;
};

TEST_F(GrafEfemVensterTest, LatitudeGreysTheHarmonicAndTheChoicesAreStored) {
  Instellingen.TraObj.fill(false);
  Instellingen.TraObj[7] = true;
  ef_.AantalGrafieken = 1;
  TQ4GrEfOptForm dlg;
  dlg.Laad(ef_);
  EXPECT_EQ(dlg.HelpContext(), 3233);
  EXPECT_EQ(dlg.ObjektLijst()->item(6)->checkState(), Qt::Checked);
  EXPECT_FALSE(dlg.TypeKeuze(2)->isEnabled());   // graph 2 off
  EXPECT_TRUE(dlg.HarmonischeEdit(1)->isEnabled());
  dlg.TypeKeuze(1)->setCurrentIndex(GrafBreedte);
  EXPECT_FALSE(dlg.HarmonischeEdit(1)->isEnabled());
  dlg.TypeKeuze(1)->setCurrentIndex(GrafRechteKlimming);
  EXPECT_TRUE(dlg.HarmonischeEdit(1)->isEnabled());
  dlg.TypeKeuze(1)->setCurrentIndex(GrafBreedte);
  dlg.Grafiek2Box()->setChecked(true);
  EXPECT_TRUE(dlg.HarmonischeEdit(2)->isEnabled());
  dlg.HarmonischeEdit(2)->setValue(8);
  dlg.ObjektLijst()->item(0)->setCheckState(Qt::Checked);
  EXPECT_TRUE(dlg.Bewaar(ef_));
  EXPECT_EQ(ef_.AantalGrafieken, 2);
  EXPECT_EQ(ef_.Type[1], GrafBreedte);
  EXPECT_EQ(ef_.Harmonische[2], 8);
  EXPECT_TRUE(Instellingen.TraObj[1]);
  EXPECT_FALSE(dlg.Bewaar(ef_));   // nothing changed the second time

  // The scale label of a latitude graph.
  QImage beeld(800, 500, QImage::Format_RGB32);
  QPainter p(&beeld);
  ef_.Teken(p, 0, 0, 800, 500);
  EXPECT_EQ(ef_.SchaalTekst[1], "Ecliptic latitude (-20..20\xC2\xB0) ");
}

TEST_F(GrafEfemVensterTest, HomeAndEndPutTheCursorOnTheEdgesWithTheStartAndEndDates) {
  TQ4GrafEfemForm venster;
  venster.ZetRechthoek(&ef_, &ef_);
  venster.resize(1000, 600);
  venster.show();
  venster.Teken();
  std::vector<double> gevolgd;
  venster.Kursor().BijVerandering = [&](double f) { gevolgd.push_back(f); };
  TKursorlijn& k = venster.Kursor();
  EXPECT_EQ(k.GrootsteOffset(), ef_.PixelBreedte() - 1);
  EXPECT_TRUE(k.Label()->isVisible());

  QTest::keyClick(&venster, Qt::Key_End);
  EXPECT_EQ(k.Offset(), k.GrootsteOffset());
  EXPECT_EQ(k.Label()->text(), QStringLiteral("1/1/1992"));
  QTest::keyClick(&venster, Qt::Key_Home);
  EXPECT_EQ(k.Offset(), 0);
  EXPECT_EQ(k.Label()->text(), QStringLiteral("1/1/1991"));
  QTest::keyClick(&venster, Qt::Key_PageDown);
  QTest::keyClick(&venster, Qt::Key_Right);
  EXPECT_EQ(k.Offset(), 11);
  QTest::keyClick(&venster, Qt::Key_PageUp);
  QTest::keyClick(&venster, Qt::Key_Left);
  QTest::keyClick(&venster, Qt::Key_Left);
  EXPECT_EQ(k.Offset(), 0);   // kept at the left edge
  EXPECT_LT(k.Label()->width(), 200);   // the label fits its date, however often it moved
  ASSERT_EQ(gevolgd.size(), 7u);
  EXPECT_DOUBLE_EQ(gevolgd[0], 1.0);
  EXPECT_DOUBLE_EQ(gevolgd[1], 0.0);

  // A disabled line moves without calling back (the follower moving it).
  k.Ingeschakeld = false;
  k.Verplaats(100);
  EXPECT_EQ(gevolgd.size(), 7u);
  EXPECT_EQ(k.Offset(), 100);
}

TEST_F(GrafEfemVensterTest, TheEventFollowerFollowsTheCursorBothWays) {
  // Three events of natal record 7 in the period (1 January 1991 + 10, 100 and 300 days), one of
  // another record, and one before the period.
  const double start = h_.PeriodeStart;
  ZetVolgerBron([start](bool gebeurtenissen, std::int32_t natalNr) {
    std::vector<TVolgerRij> rijen;
    if (!gebeurtenissen || natalNr != 7) return rijen;
    for (double d : {-5.0, 10.0, 100.0, 300.0}) {
      TVolgerRij r;
      r.Data.Name = "Event " + std::to_string(static_cast<int>(d));
      r.UT = start + d;
      rijen.push_back(r);
    }
    return rijen;
  });
  TQ4GrafEfemForm venster;
  venster.ZetRechthoek(&ef_, &ef_);
  venster.resize(700, 500);
  venster.show();
  venster.Teken();
  TQ5GebeurtenisvolgerForm volger(true, 7, &venster);
  EXPECT_EQ(volger.AantalRijen(), 4);
  EXPECT_EQ(volger.Rooster()->item(1, 0)->text(), QStringLiteral("Event 10"));
  volger.Koppel(venster.Kursor(), ef_);

  QTest::keyClick(&venster, Qt::Key_Home);
  EXPECT_EQ(volger.GekozenRij(), 1);   // the first at or after the start
  // With the line at the left the follower stands at the right, clear of the chart's right margin
  // where the natal glyphs are (also when the chart's window is narrower than the screen).
  EXPECT_LE(volger.frameGeometry().right(), venster.geometry().right() - ef_.Marge);
  QTest::keyClick(&venster, Qt::Key_End);
  EXPECT_EQ(volger.GekozenRij(), -1);  // none at or after the end
  venster.Kursor().Verplaats(venster.Kursor().GrootsteOffset() / 2);
  EXPECT_EQ(volger.GekozenRij(), 3);   // day 182: the event of day 300 is next

  // Choosing a row moves the line to its moment, without the follower answering.
  volger.Rooster()->setCurrentCell(2, 0);
  const int verwacht = static_cast<int>(std::lround(100.0 / 365 * venster.Kursor().GrootsteOffset()));
  EXPECT_EQ(venster.Kursor().Offset(), verwacht);
  EXPECT_EQ(volger.GekozenRij(), 2);
  EXPECT_TRUE(venster.Kursor().Ingeschakeld);

  TQ5GebeurtenisvolgerForm andere(true, 8, &venster);
  EXPECT_EQ(andere.AantalRijen(), 0);
  ZetVolgerBron({});
}

}  // namespace
}  // namespace orvan
