// maak_symbolen: draws the shipped symbol bitmaps (planets, signs, aspects) from a font file.
//
//   maak_symbolen FONT.ttf SYMBOLS.tsv OUTPUT-FOLDER [SIZE]
//
// Every row of SYMBOLS.tsv (columns Bestand, Tekens: a file name without ".bmp" and the code points
// in hexadecimal) becomes OUTPUT-FOLDER/Bestand.bmp: a monochrome (1 bit) bitmap of SIZE × SIZE
// pixels (default 128), the glyphs black on white, scaled so that their outline fills 86 % of the
// square and centred on it. The outline is filled without anti-aliasing, so the picture holds only
// black and white. A code point that the font lacks is an error: the tool names it and exits with
// status 1, so a wrong font never ships a picture of a missing-glyph box.
//
// One symbol has no code point in the fonts Debian ships: the European Pluto (a small circle in a
// cup above a cross, U+2BD3 in later Unicode). The Tekens value "pluto-orb" draws it from strokes
// of the same weight as the font's glyphs.
//
// Beside every picture the glyph's outline is written (graphics/GlyphOmtrek.h: the name with ".pth"),
// in the same place in the unit square, so that SVG, PDF and the printer draw the glyph as a vector
// shape.

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTransform>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "graphics/GlyphOmtrek.h"
#include "tools/TsvLezer.h"

namespace {

struct TSymbool {
  std::string bestand;
  QString tekens;
  std::vector<char32_t> kodes;
};

bool LeesTabel(const std::string& pad, std::vector<TSymbool>& symbolen) {
  orvan::tools::TTsvTabel tabel;
  std::string fout;
  if (!orvan::tools::LeesTsv(pad, tabel, fout)) {
    std::cerr << "maak_symbolen: " << fout << '\n';
    return false;
  }
  auto kolom = [&tabel](const char* naam) {
    for (std::size_t i = 0; i < tabel.kolommen.size(); ++i)
      if (tabel.kolommen[i] == naam) return static_cast<int>(i);
    return -1;
  };
  const int kBestand = kolom("Bestand");
  const int kTekens = kolom("Tekens");
  if (kBestand < 0 || kTekens < 0) {
    std::cerr << "maak_symbolen: " << pad << " lacks the columns Bestand and Tekens\n";
    return false;
  }
  for (const auto& rij : tabel.rijen) {
    TSymbool s;
    s.bestand = rij[kBestand];
    if (rij[kTekens] == "pluto-orb") {
      s.tekens = QStringLiteral("pluto-orb");
      symbolen.push_back(std::move(s));
      continue;
    }
    const QStringList delen = QString::fromStdString(rij[kTekens]).split(' ', Qt::SkipEmptyParts);
    for (const QString& d : delen) {
      bool ok = false;
      const uint kode = d.toUInt(&ok, 16);
      if (!ok || kode == 0 || kode > 0x10FFFF) {
        std::cerr << "maak_symbolen: " << pad << ": invalid code point \"" << d.toStdString()
                  << "\" for " << s.bestand << '\n';
        return false;
      }
      s.kodes.push_back(static_cast<char32_t>(kode));
      s.tekens += QString::fromUcs4(reinterpret_cast<const char32_t*>(&s.kodes.back()), 1);
    }
    if (s.bestand.empty() || s.kodes.empty()) {
      std::cerr << "maak_symbolen: " << pad << ": a row without file name or code points\n";
      return false;
    }
    symbolen.push_back(std::move(s));
  }
  return true;
}

// The European Pluto in a 100-unit box: a cup (the lower half of a circle) on a cross, with a small
// circle floating in the cup, as outlines of strokes 7 units wide.
QPainterPath PlutoOrb() {
  QPainterPath lijnen;
  lijnen.moveTo(50, 58);
  lijnen.lineTo(50, 100);
  lijnen.moveTo(32, 82);
  lijnen.lineTo(68, 82);
  lijnen.arcMoveTo(QRectF(22, 2, 56, 56), 180);
  lijnen.arcTo(QRectF(22, 2, 56, 56), 180, 180);
  lijnen.addEllipse(QPointF(50, 26), 11, 11);
  QPainterPathStroker pen;
  pen.setWidth(7);
  pen.setCapStyle(Qt::FlatCap);
  return pen.createStroke(lijnen).simplified();
}

// The glyph's outline, 86 % of the unit square at its widest, centred.
QPainterPath Omtrek(const QString& familie, const QString& tekens) {
  QFont font(familie);
  font.setPixelSize(200);
  QPainterPath pad;
  if (tekens == QLatin1String("pluto-orb"))
    pad = PlutoOrb();
  else
    pad.addText(0, 0, font, tekens);
  const QRectF r = pad.boundingRect();
  QTransform t;
  t.translate(0.5, 0.5);
  t.scale(0.86 / std::max(r.width(), r.height()), 0.86 / std::max(r.width(), r.height()));
  t.translate(-r.center().x(), -r.center().y());
  return t.map(pad);
}

QImage Teken(const QPainterPath& omtrek, int maat) {

  QImage beeld(maat, maat, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.scale(maat, maat);
  p.fillPath(omtrek, Qt::black);
  p.end();
  return beeld.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

void QtBerichten(QtMsgType soort, const QMessageLogContext& context, const QString& tekst) {
  if (tekst.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  std::cerr << qFormatLogMessage(soort, context, tekst).toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) {
    std::cerr << "usage: maak_symbolen FONT.ttf SYMBOLS.tsv OUTPUT-FOLDER [SIZE]\n";
    return 2;
  }
  // A drawing tool needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QtBerichten);
  QGuiApplication app(argc, argv);

  const QString fontPad = QString::fromLocal8Bit(argv[1]);
  const int maat = argc == 5 ? std::atoi(argv[4]) : 128;
  if (maat < 8 || maat > 1024) {
    std::cerr << "maak_symbolen: SIZE must lie in 8..1024\n";
    return 2;
  }
  const int id = QFontDatabase::addApplicationFont(fontPad);
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  QRawFont raw(fontPad, 200);
  if (id < 0 || families.isEmpty() || !raw.isValid()) {
    std::cerr << "maak_symbolen: cannot read the font " << argv[1] << '\n';
    return 1;
  }
  std::vector<TSymbool> symbolen;
  if (!LeesTabel(argv[2], symbolen)) return 1;

  for (const TSymbool& s : symbolen) {
    for (char32_t k : s.kodes)
      if (!raw.supportsCharacter(k)) {
        std::cerr << "maak_symbolen: the font lacks U+" << std::hex << static_cast<unsigned>(k)
                  << " for " << s.bestand << '\n';
        return 1;
      }
    const QString uit = QString::fromLocal8Bit(argv[3]) + '/' + QString::fromStdString(s.bestand) +
                        QStringLiteral(".bmp");
    const QPainterPath omtrek = Omtrek(families.front(), s.tekens);
    if (!Teken(omtrek, maat).save(uit, "BMP") || !orvan::SchrijfOmtrek(uit.toStdString(), omtrek)) {
      std::cerr << "maak_symbolen: cannot write " << uit.toStdString() << '\n';
      return 1;
    }
  }
  return 0;
}
