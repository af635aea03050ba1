// Renders the application icon, an SVG file, to the PNG sizes of the desktop's icon theme:
//
//   maak_pictogrammen ICON.svg OUT NAME
//
// writes OUT/SxS/apps/NAME.png for S = 16, 32, 48, 64, 128 and 256 (square, transparent
// background, the whole drawing scaled to the square). An SVG that Qt cannot read is refused.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <iostream>

namespace {

inline constexpr int Maten[] = {16, 32, 48, 64, 128, 256};  // pixels

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: maak_pictogrammen ICON.svg OUT NAME\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::cerr << "maak_pictogrammen: cannot read the SVG file " << argv[1] << '\n';
    return 1;
  }
  for (const int maat : Maten) {
    const QString map = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/%1x%1/apps").arg(maat);
    const QString pad = map + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]) +
                        QStringLiteral(".png");
    QImage beeld(maat, maat, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    {
      QPainter p(&beeld);
      p.setRenderHint(QPainter::Antialiasing);
      svg.render(&p, QRectF(0, 0, maat, maat));
    }
    const QString tijdelijk = pad + QStringLiteral(".part");
    bool goed = QDir().mkpath(map) && beeld.save(tijdelijk, "PNG");
    if (goed) {
      QFile::remove(pad);
      goed = QFile::rename(tijdelijk, pad);
    }
    if (!goed) {
      QFile::remove(tijdelijk);
      std::cerr << "maak_pictogrammen: cannot write " << pad.toStdString() << '\n';
      return 1;
    }
  }
  return 0;
}
