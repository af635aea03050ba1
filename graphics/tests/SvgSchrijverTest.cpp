// Orvan's own SVG writer on small drawings: what it writes, and the drawings it leaves to Qt's
// generator. (The natal wheel drawn by both is compared in GebTekObjektTest.)

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QXmlStreamReader>

#include "graphics/BeeldExport.h"
#include "graphics/SvgSchrijver.h"
#include "graphics/TekenObjekt.h"
#include "shell/tests/support/TijdelijkeMap.h"

namespace orvan {
namespace {

// One glyph-like outline drawn twice at two scales, a dotted line and a text with markup
// characters; with `knippen` the second outline is clipped.
class TProefTekening : public TTekenObjekt {
 public:
  bool knippen = false;
  void Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t b, std::int32_t h) override {
    TTekenObjekt::Teken(p, x, y, b, h);
    QPainterPath ring;
    ring.addEllipse(QRectF(0.1, 0.1, 0.8, 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    for (int i = 0; i < 2; ++i) {
      p.save();
      if (knippen && i == 1) p.setClipRect(QRect(0, 0, 50, 50));
      p.translate(20 + 60 * i, 20);
      p.scale(16 * (i + 1), 16 * (i + 1));
      p.drawPath(ring);
      p.restore();
    }
    ZetPen(p, Rgb(0, 0, 255), 1, Qt::DotLine);
    p.drawLine(QPointF(0.123456, 90), QPointF(199.5, 90));
    ZetFont(p, "Arial", 12);
    TekstOp(p, 2, 2, QStringLiteral("a & b <c>"));
  }
};

struct TInhoud {
  int uses = 0, defs = 0;
  QString tekst, punten;
  bool fout = false;
};

TInhoud Lees(const QByteArray& svg) {
  TInhoud i;
  QXmlStreamReader xml(svg);
  bool inDefs = false;
  while (!xml.atEnd()) {
    const auto t = xml.readNext();
    if (t == QXmlStreamReader::StartElement) {
      inDefs |= xml.name() == QLatin1String("defs");
      i.uses += xml.name() == QLatin1String("use");
      i.defs += inDefs && xml.name() == QLatin1String("path");
      if (xml.name() == QLatin1String("polyline"))
        i.punten = xml.attributes().value(QLatin1String("points")).toString();
      if (xml.name() == QLatin1String("text")) i.tekst = xml.readElementText();
    } else if (t == QXmlStreamReader::EndElement && xml.name() == QLatin1String("defs")) {
      inDefs = false;
    }
  }
  i.fout = xml.hasError();
  return i;
}

TEST(SvgSchrijver, AnOutlineDrawnTwiceIsWrittenOnceAndTextIsEscaped) {
  TProefTekening t;
  QByteArray svg;
  ASSERT_TRUE(TekenAlsSvg(t, 200, 100, "A & B", svg));
  const TInhoud i = Lees(svg);
  EXPECT_FALSE(i.fout) << svg.toStdString();
  EXPECT_EQ(i.defs, 1);
  EXPECT_EQ(i.uses, 2);
  EXPECT_EQ(i.tekst, QStringLiteral("a & b <c>"));
  // At scale 1 two decimals keep every point within a hundredth of a pixel.
  EXPECT_EQ(i.punten, QStringLiteral("0.12,90 199.5,90"));
  EXPECT_TRUE(svg.contains("stroke-dasharray")) << svg.toStdString();
}

TEST(SvgSchrijver, AClippedDrawingIsLeftToQtsGeneratorAndStillSaved) {
  TProefTekening t;
  t.knippen = true;
  QByteArray svg;
  EXPECT_FALSE(TekenAlsSvg(t, 200, 100, "clipped", svg));
  test::TTijdelijkeMap map(false);
  std::string fout;
  const std::string pad = map.Pad() + "clipped.svg";
  ASSERT_TRUE(BewaarTekeningAls(t, pad, 200, 100, fout)) << fout;
  QFile f(QString::fromStdString(pad));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const TInhoud i = Lees(f.readAll());
  EXPECT_FALSE(i.fout);
  EXPECT_EQ(i.tekst, QStringLiteral("a & b <c>"));
  EXPECT_EQ(i.uses, 2);   // the compaction shares the outline, as far as it is the same
}

}  // namespace
}  // namespace orvan
