// Saving pictures to files: the name rules of the save dialog, real BMP, GIF, PNG, SVG and PDF
// files of a drawing, and the print rectangle inside the margins.

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "graphics/BeeldExport.h"
#include "graphics/GifSchrijver.h"
#include "graphics/TekenObjekt.h"
#include "shell/LangUtils.h"
#include "shell/Q4Instel.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

// A small picture with a red disc, a blue line and a text: enough to tell the formats apart.
class TProefTekening : public TTekenObjekt {
 public:
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h) override {
    TTekenObjekt::Teken(p, x, y, b, h);
    p.setPen(Qt::NoPen);
    p.setBrush(UitvoerQKleur(Rgb(255, 0, 0)));
    p.drawEllipse(QRect(x + b / 4, y + h / 4, b / 2, h / 2));
    ZetPen(p, Rgb(0, 0, 255), 3);
    p.drawLine(x, y + h - 5, x + b, y + h - 5);
    ZetPen(p, Zwart, 1);
    ZetFont(p, "Arial", h / 10);
    TekstOp(p, x + 2, y + 2, QStringLiteral("Orvan"));
  }
};

// A file name and the picture kind that SoortVanNaam must give it.
struct NaamGeval {
  const char* naam;
  TBeeldSoort soort;
};

// The kind comes from the last extension alone; a name of no kind is refused, never renamed.
TEST(BeeldExport, FileNameRules) {
  const NaamGeval gevallen[] = {
      {"chart", TBeeldSoort::Geen},
      {"/tmp/a.gif/chart", TBeeldSoort::Geen},
      {"chart.bmp", TBeeldSoort::Bmp},
      {"CHART.GIF", TBeeldSoort::Gif},
      {"chart.bmp.txt", TBeeldSoort::Geen},
      {"chart.Png", TBeeldSoort::Png},
      {"chart.svg", TBeeldSoort::Svg},
      {"chart.pdf", TBeeldSoort::Pdf},
      {"chart.jpg", TBeeldSoort::Jpg},
      {"chart.JPEG", TBeeldSoort::Jpg},
      {"chart.pdf.old", TBeeldSoort::Geen},
  };
  // The name is streamed into the failure message, so a failing case can be told apart from the
  // others.
  for (const NaamGeval& g : gevallen) EXPECT_EQ(SoortVanNaam(g.naam), g.soort) << g.naam;
}

TEST(BeeldExport, AnOtherExtensionSavesNothingAndSaysSo) {
  test::TTijdelijkeMap map(false);
  TProefTekening t;
  std::string fout;
  // "chart.bmp.txt" ends in an extension of no kind. The save must fail, fill fout with the
  // translated message naming the path, and leave no file behind.
  EXPECT_FALSE(BewaarTekeningAls(t, map.Pad() + "chart.bmp.txt", 100, 80, fout));
  EXPECT_EQ(fout, VulIn(Vertaal("OnbekendBeeldType"), map.Pad() + "chart.bmp.txt"));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(map.Pad() + "chart.bmp.txt")));
}

TEST(BeeldExport, BitmapsReadBackWithTheirSize) {
  test::TTijdelijkeMap map(false);
  HerstelInstellingen();
  TProefTekening t;
  std::string fout;
  for (const char* ext : {".bmp", ".png", ".jpg"}) {
    const std::string pad = map.Pad() + "chart" + ext;
    // Reading the file back must give exactly the odd, unequal size that was asked for.
    ASSERT_TRUE(BewaarTekeningAls(t, pad, 321, 123, fout)) << fout;
    const QImage terug(QString::fromStdString(pad));
    ASSERT_EQ(terug.size(), QSize(321, 123)) << ext;
    // JPEG is lossy: its colours within a few steps.
    const int speling = std::string(ext) == ".jpg" ? 8 : 0;
    // At 321 by 123 the disc spans x 80..240 and y 30..91, so (160, 61) lies inside it; (0, 0) is
    // expected to be white.
    for (const auto& [punt, kleur] :
         {std::pair{QPoint(160, 61), qRgb(255, 0, 0)}, {QPoint(0, 0), qRgb(255, 255, 255)}}) {
      const QRgb c = terug.pixel(punt);
      // The three channel differences are summed and compared with speling: 0 for the lossless
      // formats, 8 for JPEG.
      EXPECT_LE(std::abs(qRed(c) - qRed(kleur)) + std::abs(qGreen(c) - qGreen(kleur)) +
                    std::abs(qBlue(c) - qBlue(kleur)),
                speling)
          << ext << " at " << punt.x() << "," << punt.y();
    }
  }
  EXPECT_TRUE(QImage(QString::fromStdString(map.Pad() + "chart.jpg")).format() !=
              QImage::Format_Invalid);
}

// Every picture file is created like any other file the user saves: what the umask leaves of
// read and write for all, whatever the format.
TEST(BeeldExport, EveryFormatGetsThePermissionsOfAnOrdinaryFile) {
  test::TTijdelijkeMap map(false);
  HerstelInstellingen();
  TProefTekening t;
  std::string fout;
  // Umask 022 clears write for group and others, so 0666 becomes the 0644 expected for every
  // format. The previous mask is put back after the loop.
  const mode_t vorige = ::umask(022);
  for (const char* ext : {".bmp", ".gif", ".png", ".jpg", ".svg", ".pdf"}) {
    const std::string pad = map.Pad() + "chart" + ext;
    ASSERT_TRUE(BewaarTekeningAls(t, pad, 120, 80, fout)) << ext << ": " << fout;
    struct stat st {};
    ASSERT_EQ(::stat(pad.c_str(), &st), 0) << ext;
    // Only the permission bits are compared; the file type bits are masked off.
    EXPECT_EQ(st.st_mode & 0777, 0644u) << ext;
  }
  ::umask(vorige);
}

TEST(BeeldExport, GifKeepsTheChartColours) {
  test::TTijdelijkeMap map(false);
  HerstelInstellingen();
  TProefTekening t;
  std::string fout;
  const std::string pad = map.Pad() + "chart.gif";
  ASSERT_TRUE(BewaarTekeningAls(t, pad, 300, 200, fout)) << fout;

  int fouten = 0;
  // The file is opened with giflib itself, apart from Qt's reader. On failure fouten holds the
  // code that GifErrorString turns into text.
  GifFileType* gif = DGifOpenFileName(pad.c_str(), &fouten);
  ASSERT_NE(gif, nullptr) << GifErrorString(fouten);
  // DGifSlurp reads every image, so ImageCount counts the frames.
  ASSERT_EQ(DGifSlurp(gif), GIF_OK);
  EXPECT_EQ(gif->SWidth, 300);
  EXPECT_EQ(gif->SHeight, 200);
  EXPECT_EQ(gif->ImageCount, 1);
  DGifCloseFile(gif, &fouten);

  const QImage terug(QString::fromStdString(pad));
  ASSERT_EQ(terug.size(), QSize(300, 200));
  // The disc centre, the blue line at 200 - 5 = 195 and the top right corner must match exactly,
  // so the GIF palette must carry these colours unchanged.
  EXPECT_EQ(terug.pixel(150, 100), qRgb(255, 0, 0));
  EXPECT_EQ(terug.pixel(150, 195), qRgb(0, 0, 255));
  EXPECT_EQ(terug.pixel(299, 0), qRgb(255, 255, 255));
  // 256 is the most colours one GIF colour table can hold.
  EXPECT_LE(GrafiekPalet().size(), 256);
}

TEST(BeeldExport, SvgHoldsVectorPaths) {
  test::TTijdelijkeMap map(false);
  TProefTekening t;
  std::string fout;
  const std::string pad = map.Pad() + "chart.svg";
  ASSERT_TRUE(BewaarTekeningAls(t, pad, 400, 300, fout)) << fout;
  QFile f(QString::fromStdString(pad));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&f);
  int paden = 0;
  bool svg = false;
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement) {
      svg |= xml.name() == QLatin1String("svg");
      // Path, polyline and ellipse elements each count as one vector shape; at least one must
      // appear.
      paden += xml.name() == QLatin1String("path") || xml.name() == QLatin1String("polyline") ||
               xml.name() == QLatin1String("ellipse");
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(svg);
  EXPECT_GT(paden, 0);
}

// Runs a shell command and collects its standard output in pieces of up to 512 bytes. It returns
// an empty string when popen fails.
std::string Uitvoer(const std::string& opdracht) {
  std::string uit;
  if (FILE* p = popen(opdracht.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) uit += buf;
    pclose(p);
  }
  return uit;
}

TEST(BeeldExport, PdfIsOneA4Page) {
  test::TTijdelijkeMap map(false);
  TProefTekening t;
  std::string fout;
  const std::string pad = map.Pad() + "chart.pdf";
  ASSERT_TRUE(BewaarTekeningAls(t, pad, 1200, 800, fout)) << fout;
  // With 2>&1 a missing pdfinfo still gives output, but without "Pages:", and that skips the test
  // instead of failing it.
  const std::string info = Uitvoer("pdfinfo '" + pad + "' 2>&1");
  if (info.find("Pages:") == std::string::npos) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  // The newline after the 1 keeps a count such as 10 from matching.
  EXPECT_TRUE(std::regex_search(info, std::regex(R"(Pages:\s+1\n)"))) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
}

struct RechthoekGeval {
  const char* naam;
  // Page width and height, then the left, top, right and bottom margins.
  int b, h, l, t, r, o;
  bool landscape;
  QRect verwacht;
};

TEST(BeeldExport, PrintRectangleInsideTheMargins) {
  // 93 % of 4960 is 4612.8, giving width 4613 and left (4960 - 4613) / 2 = 173.5, rounded to 174.
  // In landscape the top becomes 496 while the bottom gap stays 4960 - 496 - 4290 = 174.
  const RechthoekGeval gevallen[] = {
      {"A4 portrait, 35 all round", 4960, 7016, 35, 35, 35, 35, false, QRect(174, 246, 4613, 6525)},
      {"wide left margin turns to the top in landscape", 7016, 4960, 100, 35, 35, 35, true,
       QRect(246, 496, 6525, 4290)},
      {"no margins", 1000, 800, 0, 0, 0, 0, false, QRect(0, 0, 1000, 800)},
  };
  for (const RechthoekGeval& g : gevallen)
    EXPECT_EQ(AfdrukRechthoek(g.b, g.h, g.l, g.t, g.r, g.o, g.landscape), g.verwacht) << g.naam;
  // 93 % of the page, centred.
  const QRect r = AfdrukRechthoek(4960, 7016, 35, 35, 35, 35, false);
  // The width is 93 % of the page, and the left gap equals the right gap within a pixel.
  EXPECT_NEAR(r.width() / 4960.0, 0.93, 0.001);
  EXPECT_NEAR(r.left(), 4960 - (r.left() + r.width()), 1);
}

}  // namespace
}  // namespace orvan
