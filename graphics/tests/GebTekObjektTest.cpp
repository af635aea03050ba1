// The natal wheel of one fixed chart: where the wheel puts things (read from the pixels and from
// what the drawing records), the settings that change it, and golden pictures in the four
// languages, at harmonic 1 and 5, inverted and not.
//
// The chart is the one of the positions report's golden files (Zürich, 12 March 1990, 14:35),
// calculated from the test planetary terms and the slow circular orbits of the test ephemeris, so
// the pictures do not change when the shipped ephemeris data is refitted. ORVAN_UPDATE_GOLDEN=1
// writes the golden pictures anew (look at them before keeping them); a failing comparison writes
// the picture drawn and a difference picture into the build folder.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "astro/AstroGlo.h"
#include "astro/PlaCalculator.h"
#include "astro/tests/AstroFixture.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/BeeldExport.h"
#include "graphics/GebTekObjekt.h"
#include "graphics/tests/GebTekFixture.h"
#include "graphics/tests/GoudenBeeld.h"
#include "horoscope/TKomposietHoroskoop.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/tests/ProefKaart.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/OpnameInteraktie.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

double Hoekverschil(double a, double b) { return std::fabs(Norm180(a - b)); }

TEST_F(GebTekTest, RotationZeroPutsTheAscendantAtNineOClock) {
  Instellingen.CirkelRotatie = 0;
  const QImage beeld = Teken();
  const int R = static_cast<int>(wiel_.Straal);
  ASSERT_GT(R, 300);
  // The Ascendant axis runs from the centre to the left edge of the wheel, in the house colour.
  const QColor huis = QKleur(Instellingen.Kleuren.Huizen);
  auto huisKleur = [&](QColor c) {
    return std::abs(c.red() - huis.red()) < 60 && std::abs(c.green() - huis.green()) < 60 &&
           std::abs(c.blue() - huis.blue()) < 60;
  };
  int inHuisKleur = 0;
  for (int x = wiel_.CentrumX - R + 4; x < wiel_.CentrumX - R * 87 / 100; ++x)
    inHuisKleur += huisKleur(beeld.pixelColor(x, wiel_.CentrumY));
  EXPECT_GE(inHuisKleur, R * 11 / 100);
  // Its arrow head points to the left.
  EXPECT_TRUE(huisKleur(beeld.pixelColor(wiel_.CentrumX - R + 1, wiel_.CentrumY)));
}

struct RotatieGeval {
  const char* naam;
  int rotatie;
  int harmonische;
};

TEST_F(GebTekTest, EveryGlyphSitsAtItsLongitudeCounterClockwise) {
  const RotatieGeval gevallen[] = {
      {"Ascendant left", 0, 1}, {"Aries right", 1, 1}, {"Aries left", 2, 1}, {"harmonic 5", 0, 5}};
  for (const RotatieGeval& g : gevallen) {
    Instellingen.CirkelRotatie = static_cast<std::uint8_t>(g.rotatie);
    wiel_.Harmonische = static_cast<std::uint8_t>(g.harmonische);
    Teken();
    const double rotatie = g.rotatie == 1   ? 0
                           : g.rotatie == 2 ? -180
                                            : Norm360(g.harmonische * h_.Ascendant()) - 180;
    EXPECT_NEAR(wiel_.Rotatie, rotatie, 1e-4) << g.naam;
    for (int obj = 1; obj <= 12; ++obj) {
      const double verwacht = Norm360(wiel_.GlyphLengte[obj] - rotatie);
      EXPECT_LT(Hoekverschil(Richting(obj), verwacht), 1.5) << g.naam << ", object " << obj;
      // Spreading moves a glyph sideways only as far as its crowded neighbours need.
      EXPECT_LT(Hoekverschil(wiel_.GlyphLengte[obj], Norm360(g.harmonische * h_.Lengte(obj))), 12)
          << g.naam << ", object " << obj;
    }
  }
}

TEST_F(GebTekTest, HarmonicFiveDrawsNoHousesAndSaysSo) {
  wiel_.Harmonische = 1;
  Teken();
  EXPECT_EQ(wiel_.KuspLijnen, 10);
  EXPECT_EQ(wiel_.HuisNummers, 12);
  Instellingen.HuisNummering = false;
  Teken();
  EXPECT_EQ(wiel_.HuisNummers, 0);

  wiel_.Harmonische = 5;
  Instellingen.HuisNummering = true;
  Teken();
  EXPECT_EQ(wiel_.KuspLijnen, 0);
  EXPECT_EQ(wiel_.HuisNummers, 0);
  // The note at the top right, as the SVG holds it in text.
  std::string fout;
  const std::string svg = map_.Pad() + "h5.svg";
  ASSERT_TRUE(BewaarTekeningAls(wiel_, svg, Breedte, Hoogte, fout)) << fout;
  QFile f(QString::fromStdString(svg));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString inhoud = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(inhoud.contains(QStringLiteral("Harmonic: 5")));
  EXPECT_FALSE(inhoud.contains(QStringLiteral("<image")));   // the glyphs are vector outlines
  EXPECT_FALSE(inhoud.contains(QStringLiteral("Harmonic: 1")));
}

struct NootGeval {
  const char* naam;
  bool porphyrius;
  bool mcic;
  bool wareKnoop;
  const char* noot;
};

TEST_F(GebTekTest, TheHouseSystemNoteNamesFallbacksAndTheNode) {
  const NootGeval gevallen[] = {
      {"as calculated", false, false, true, "(Placidus/true node)"},
      {"Porphyry fallback", true, false, true, "(Porphyrius/true node)"},
      {"MC replaced by IC", false, true, true, "(Placidus (MC&lt;-&gt;IC)/true node)"},
      {"mean node", false, false, false, "(Placidus/mean node)"},
  };
  for (const NootGeval& g : gevallen) {
    h_.Porphyrius = g.porphyrius;
    h_.MCICVerwisseld = g.mcic;
    Instellingen.GebruikWareKnoop = g.wareKnoop;
    EXPECT_TRUE(SvgInhoud("noot.svg").contains(QString::fromUtf8(g.noot))) << g.naam;
  }
}

TEST_F(GebTekTest, TheCompositeWheelNamesThePartnersAndItsMidpointHouses) {
  TOrvanHoroskoop b;
  test::ZetProefKaart(b.Data, "Bert");
  b.Data.Datum = {3, 7, 1985};
  ASSERT_TRUE(b.Bereken());
  TKomposietHoroskoop k(&h_, &b);
  ASSERT_TRUE(k.Bereken());
  wiel_.Horoskoop = &k;
  const QString inhoud = SvgInhoud("komposiet.svg");
  EXPECT_TRUE(inhoud.contains(QStringLiteral(">Composite (MC Meyer)<")));
  EXPECT_TRUE(inhoud.contains(QStringLiteral(">Anna &amp; Bert<")));
  EXPECT_TRUE(inhoud.contains(QStringLiteral("(Composite houses (midpoints)/true node)")));
  EXPECT_FALSE(inhoud.contains(QStringLiteral("Placidus")));
  wiel_.Horoskoop = &h_;
}

TEST_F(GebTekTest, AnAspectOfWidthZeroIsOnlyInTheGrid) {
  Instellingen.GevPtStreepjes = 2;
  Teken();
  EXPECT_GT(wiel_.AspektLijnen, 0);
  EXPECT_GT(wiel_.GevPtStreepjes, 0);
  const int rooster = wiel_.RoosterAspekten;
  EXPECT_GT(rooster, 0);
  for (int k = 1; k <= AantalAspekten; ++k) Aspekten[k].TekenDikte = 0;
  Teken();
  EXPECT_EQ(wiel_.AspektLijnen, 0);
  EXPECT_EQ(wiel_.GevPtStreepjes, 0);
  EXPECT_EQ(wiel_.RoosterAspekten, rooster);
}

TEST_F(GebTekTest, SensitivePointTicksFollowTheSetting) {
  struct {
    int instelling;
  } const gevallen[] = {{0}, {1}, {2}};
  int alle = 0, majeure = 0;
  for (const auto& g : gevallen) {
    Instellingen.GevPtStreepjes = static_cast<std::uint8_t>(g.instelling);
    Teken();
    if (g.instelling == 0) {
      EXPECT_EQ(wiel_.GevPtStreepjes, 0);
    } else if (g.instelling == 1) {
      majeure = wiel_.GevPtStreepjes;
    } else {
      alle = wiel_.GevPtStreepjes;
    }
  }
  EXPECT_GT(majeure, 0);
  EXPECT_GT(alle, majeure);
}

TEST_F(GebTekTest, ThinLinesStayOnePixelAtPrinterResolution) {
  Teken(7000, 4700);   // an A4 page at 600 dpi
  for (int d : wiel_.Diktes) EXPECT_GT(d, 1);
  Instellingen.LijndikteMin = true;
  Teken(7000, 4700);
  for (int d : wiel_.Diktes) EXPECT_EQ(d, 1);
}

TEST_F(GebTekTest, InversionOnScreenAndMonochromePrinting) {
  Instellingen.InvZwartWit = true;
  QImage beeld = Teken();
  EXPECT_EQ(beeld.pixel(0, Hoogte - 1), qRgb(0, 0, 0));
  // The black circle is drawn white.
  const int R = static_cast<int>(wiel_.Straal);
  const QColor cirkel = beeld.pixelColor(wiel_.CentrumX, wiel_.CentrumY - R);
  EXPECT_GT(cirkel.lightness(), 150);

  // Printing suspends the inversion and makes every colour black: no coloured pixel is left.
  Instellingen.InvZwartWit = false;
  ZetMonokroomUitvoer(true);
  beeld = Teken();
  ZetMonokroomUitvoer(false);
  int gekleurd = 0, zwart = 0;
  for (int y = 0; y < beeld.height(); y += 2)
    for (int x = 0; x < beeld.width(); x += 2) {
      const QRgb c = beeld.pixel(x, y);
      gekleurd += qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
      zwart += qGray(c) < 64;
    }
  EXPECT_EQ(gekleurd, 0);
  EXPECT_GT(zwart, 1000);
  EXPECT_EQ(beeld.pixel(0, Hoogte - 1), qRgb(255, 255, 255));
}

TEST_F(GebTekTest, AStopRequestEndsTheDrawingBeforeTheWheel) {
  wiel_.Tussenstap = [this] { wiel_.Onderbreek(); };
  Teken();
  EXPECT_TRUE(wiel_.StopVerzoek);
  EXPECT_TRUE(wiel_.WielVak.isNull());
  EXPECT_EQ(wiel_.GlyphPunt[1], QPoint());
}

// --- The wheel as an SVG file. ---

// The SVG file as a picture, drawn by librsvg's rsvg-convert; a null image without it.
QImage RsvgBeeld(const std::string& svg, const std::string& png) {
  const std::string opdracht = "rsvg-convert -w 1200 -h 800 -b white -o '" + png + "' '" + svg +
                               "' 2>/dev/null";
  if (std::system(opdracht.c_str()) != 0) return {};
  return QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
}

TEST_F(GebTekTest, TheSvgFileIsSmallAndDrawsTheSamePictureAsQtsOwnSvg) {
  std::string fout;
  const std::string klein = map_.Pad() + "wheel.svg";
  ASSERT_TRUE(BewaarTekeningAls(wiel_, klein, Breedte, Hoogte, fout)) << fout;
  // What Qt's generator writes by itself: every glyph's outline written out wherever it stands.
  const std::string groot = map_.Pad() + "wheel-qt.svg";
  {
    QSvgGenerator svg;
    svg.setFileName(QString::fromStdString(groot));
    svg.setSize(QSize(Breedte, Hoogte));
    svg.setViewBox(QRect(0, 0, Breedte, Hoogte));
    QPainter p(&svg);
    p.fillRect(QRect(0, 0, Breedte, Hoogte), AchtergrondKleur());
    wiel_.Teken(p, 0, 0, Breedte, Hoogte);
  }
  EXPECT_LE(std::filesystem::file_size(klein), 100u * 1024u);
  EXPECT_GT(std::filesystem::file_size(groot), 2 * std::filesystem::file_size(klein));

  // Well-formed, and each glyph outline written once and placed by reference.
  QFile f(QString::fromStdString(klein));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&f);
  QSet<QString> omtrekken;
  int gebruikt = 0, dubbel = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    gebruikt += xml.name() == QLatin1String("use");
    const QString d = xml.attributes().value(QLatin1String("d")).toString();
    if (!d.isEmpty() && omtrekken.contains(d)) ++dubbel;
    omtrekken.insert(d);
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(gebruikt, 12);
  EXPECT_EQ(dubbel, 0);

  const QImage voor = RsvgBeeld(groot, map_.Pad() + "wheel-qt.png");
  const QImage na = RsvgBeeld(klein, map_.Pad() + "wheel.png");
  if (voor.isNull() || na.isNull()) GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is missing";
  ASSERT_EQ(voor.size(), na.size());
  // Rounding moves nothing by more than a hundredth of a pixel: only the edges of shapes may
  // differ a little in their shade (an eighth of the range at most).
  int grootsteVerschil = 0;
  for (int y = 0; y < voor.height(); ++y)
    for (int x = 0; x < voor.width(); ++x) {
      const QRgb a = voor.pixel(x, y), b = na.pixel(x, y);
      const int v = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
      grootsteVerschil = std::max(grootsteVerschil, v);
    }
  EXPECT_LE(grootsteVerschil, 32);
}

// --- Golden pictures. ---

TEST_F(GebTekTest, GoldenPicturesInTheFourLanguages) {
  const char* kodes[] = {"NL", "EN", "FR", "DU"};
  Instellingen.PersInfo = {"", "Orvan test", "Zurich", "", ""};
  for (int taal = 1; taal <= 4; ++taal) {
    KiesTaal(taal);
    for (int harmonische : {1, 5})
      for (bool invers : {false, true}) {
        Instellingen.InvZwartWit = invers;
        wiel_.Harmonische = static_cast<std::uint8_t>(harmonische);
        const std::string naam = std::string("wheel_") + kodes[taal - 1] + "_h" +
                                 std::to_string(harmonische) + (invers ? "_inverse" : "");
        test::VergelijkMetGouden(Teken(), naam);
      }
  }
}

}  // namespace
}  // namespace orvan
