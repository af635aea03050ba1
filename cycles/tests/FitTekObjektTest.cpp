// The pictures of a fit and of the probability analysis: the harmonic table, the bins joined or
// broken, and golden pictures of both fit graphs and of the histogram.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "cycles/FitTekObjekt.h"
#include "cycles/HarmFitter.h"
#include "cycles/Waarschijnlijkheid.h"
#include "cycles/WaarschijnlijkheidBeeld.h"
#include "cycles/tests/FitData.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/tests/GoudenBeeld.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

using test::DataTekst;
using test::Reeks;

const char* const Goud = "cycles/tests/data/golden/";

class FitTekenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HerstelInstellingen();
    ASSERT_TRUE(test::StartTaal(2));
    ASSERT_TRUE(LaadSymbolen());
  }
  void TearDown() override {
    VrijSymbolen();
    HerstelInstellingen();
  }
  // The world range 0..360 by yMin..yMax.
  static void Bereik(TTekenObjekt& t, double yMin, double yMax) {
    t.XMin = 0;
    t.XMax = 360;
    t.YMin = yMin;
    t.YMax = yMax;
  }
  static QImage TekenIn(TTekenObjekt& t, int breedte, int hoogte) {
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    t.Teken(p, 0, 0, breedte, hoogte);
    return beeld;
  }
  test::TTijdelijkeMap map_;
};

struct TabelGeval {
  int modus;
  std::vector<std::string> regels;   // harmonics 1..12
};

TEST(HarmTabel, MarksAfterThePresets) {
  const TabelGeval gevallen[] = {
      {2, {" 1 x  ", " 2 x  ", " 3 x  ", " 4 x  ", " 5    ", " 6 x  ", " 7    ", " 8    ", " 9    ",
           "10    ", "11    ", "12 x  "}},
      {3, {" 1 x .", " 2 x .", " 3 x .", " 4 x .", " 5    ", " 6 x .", " 7    ", " 8    ", " 9    ",
           "10    ", "11    ", "12 x ."}},
      {4, {" 1 x .", " 2 x .", " 3 x .", " 4 x .", " 5 x .", " 6 x .", " 7 x .", " 8 x .", " 9 x .",
           "10 x .", "11 x .", "12 x ."}},
  };
  for (const TabelGeval& g : gevallen) {
    TSinusHarmFitter f(3);
    f.Modus(g.modus);
    for (int i = 1; i <= 12; ++i)
      EXPECT_EQ(HarmTabelRegel(f, i), g.regels[static_cast<std::size_t>(i - 1)]) << "Modus " << g.modus;
    for (int i = 13; i <= 24; ++i) EXPECT_EQ(HarmTabelRegel(f, i), std::to_string(i) + "    ");
  }
  TSinusHarmFitter f(2);
  f.Modus(5);
  f.ZetWaarde(6, 1.5);   // harmonic 3 beyond H, not active, not 0
  EXPECT_EQ(HarmTabelRegel(f, 2), " 2 x x");
  EXPECT_EQ(HarmTabelRegel(f, 3), " 3 .  ");
}

// The navy of the bins, in a column of the picture between two rows.
bool MarineInKolom(const QImage& b, int x, int van, int tot) {
  for (int y = van; y < tot; ++y)
    if (b.pixel(x, y) == qRgb(0, 0, 128)) return true;
  return false;
}

TEST_F(FitTekenTest, JoinedBinsBreakAtAMissingBinAndCloseOverZero) {
  TSinusHarmFitter f(1);
  f.AantalBakken = 4;
  // Bins 0, 2 and 3 present, bin 1 (90..180) empty; levels 1, 3 and 5.
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("b", {{45, 1, 1}, {225, 3, 1}, {315, 5, 1}})));
  TFitTekObjekt t;
  t.Fitter = &f;
  Bereik(t, 0, 10);
  t.VerbondenBakken = 1;
  t.FoutBalken = 0;
  f.ZetWaarde(1, -100);   // the model curve far below the picture
  const QImage b = TekenIn(t, 880, 500);
  // Between the centres of bins 0 (45) and 2 (225) no line: bin 1 is missing.
  EXPECT_FALSE(MarineInKolom(b, t.XNaarPixel(135), t.Boven + 1, t.Onder - 1));
  // Bins 2 and 3 joined.
  EXPECT_TRUE(MarineInKolom(b, t.XNaarPixel(270), t.Boven + 1, t.Onder - 1));
  // Closed over the edge at the height of the mean of the first and last bin, (1 + 5) / 2.
  const int yw = t.YNaarPixel(3);
  EXPECT_TRUE(MarineInKolom(b, t.XNaarPixel(1), yw - 5, yw + 6));
  EXPECT_TRUE(MarineInKolom(b, t.XNaarPixel(359), yw - 6, yw + 5));
  // Without the circular flag the line is not closed.
  f.Cirkel = false;
  const QImage open = TekenIn(t, 880, 500);
  EXPECT_FALSE(MarineInKolom(open, t.XNaarPixel(1), t.Boven + 1, t.Onder - 1));
  EXPECT_FALSE(MarineInKolom(open, t.XNaarPixel(359), t.Boven + 1, t.Onder - 1));
}

TEST_F(FitTekenTest, AstrologicalFitGraphGolden) {
  TSinusHarmFitter f(3);
  f.AantalBakken = 12;
  f.Venster = 30;
  ASSERT_TRUE(f.LeesDataTekst(
      DataTekst("standard - Score vs. Sun", Reeks(150, {0, 10, 3, 40, 0, 0, 1, 100}, 3, 1.0, 8, true))));
  f.Voorbereid();
  f.Modus(3);
  f.Itereer(20);
  TAstroFitTekObjekt t;
  t.Fitter = &f;
  Bereik(t, 0, 20);
  t.GeenTekens = 0;
  t.VerbondenBakken = 1;
  test::VergelijkMetGouden(TekenIn(t, 1000, 700), "fit_astro", Goud);
}

TEST_F(FitTekenTest, PlainFitGraphWithMarksGolden) {
  TSinusHarmFitter f(2);
  f.AantalBakken = 8;
  std::vector<test::TPuntRij> punten = Reeks(40, {0, 5, 2, 0, 1, 60}, 2, 0.5, 3, true);
  for (auto& p : punten)
    if (p.x >= 45 && p.x < 90) p.x += 90;   // bin 1 empty
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("marks", punten)));
  f.Voorbereid();
  f.Modus(5);
  f.Itereer(30);
  f.ZetZaad(1);
  f.Schud();
  TFitTekObjekt t;
  t.Fitter = &f;
  Bereik(t, 0, 10);
  t.XDelingen = 8;
  t.YDelingen = 5;
  t.FoutBalken = 0;
  test::VergelijkMetGouden(TekenIn(t, 800, 500), "fit_marks", Goud);
}

TEST_F(FitTekenTest, HistogramGolden) {
  TSinusHarmFitter f(1);
  ASSERT_TRUE(f.LeesDataTekst(DataTekst("h", Reeks(60, {0, 4, 0.6, 60}, 1, 1.0, 12, true))));
  f.Voorbereid();
  f.Modus(5);
  TWaarschijnlijkheidOpties o;
  o.Zaad = 5;
  const TWaarschijnlijkheidUitslag u = Waarschijnlijkheidsanalyse(f, o);
  ASSERT_TRUE(u.Gelukt);
  const QImage beeld = WaarschijnlijkheidBeeld(u);
  EXPECT_EQ(beeld.size(), QSize(1000, 1000));
  test::VergelijkMetGouden(beeld, "waarschijnlijkheid", Goud);
  const std::string pad = test::NieuweTijdelijkeMap() + "s.bmp";
  std::string fout;
  ASSERT_TRUE(BewaarWaarschijnlijkheidBeeld(beeld, pad, fout)) << fout;
  EXPECT_EQ(QImage(QString::fromStdString(pad)).size(), QSize(1000, 1000));
}

}  // namespace
}  // namespace orvan
