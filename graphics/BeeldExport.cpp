/*
 * Turns a drawing object into bytes for each file format and writes them in one step. SoortVanNaam
 * picks the format from the extension. Raster formats go through one RGB image drawn by Teken. SVG
 * goes first through Orvan's own writer and then through Qt's generator. PDF goes through a scaled
 * A4 page. BewaarTekeningAls writes the bytes only when some were made. AfdrukRechthoek stands
 * apart and only maps per-mille margins onto a page.
 */
#include "graphics/BeeldExport.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "graphics/GifSchrijver.h"
#include "graphics/SvgSchrijver.h"
#include "graphics/SvgVerdichter.h"
#include "graphics/TekenObjekt.h"
#include "shell/LangUtils.h"
#include "shell/VeiligSchrijven.h"

namespace orvan {

namespace {

std::string Hoofd(std::string s) {
  // Upper-cases byte by byte, so extensions are matched without regard to ASCII case.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

QImage Teken(TTekenObjekt& tekening, int breedte, int hoogte) {
  QImage beeld(breedte, hoogte, QImage::Format_RGB32);
  // Filled first because the drawing may leave parts of the new image untouched.
  beeld.fill(AchtergrondKleur());
  QPainter p(&beeld);
  tekening.Teken(p, 0, 0, breedte, hoogte);
  p.end();
  return beeld;
}

// Fine lines and small glyphs need a high quality to stay sharp.
inline constexpr int JpegKwaliteit = 95;

int Rond(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

TBeeldSoort SoortVanNaam(const std::string& naam) {
  const std::string h = Hoofd(naam);
  const auto punt = h.find_last_of('.');
  const auto slash = h.find_last_of('/');
  // A dot before the last slash belongs to a folder: "/a.b/kaart" is Geen, while "kaart.Jpeg"
  // gives ".JPEG" and so Jpg.
  if (punt == std::string::npos || (slash != std::string::npos && punt < slash))
    return TBeeldSoort::Geen;
  const std::string ext = h.substr(punt);
  if (ext == ".BMP") return TBeeldSoort::Bmp;
  if (ext == ".GIF") return TBeeldSoort::Gif;
  if (ext == ".PNG") return TBeeldSoort::Png;
  if (ext == ".SVG") return TBeeldSoort::Svg;
  if (ext == ".PDF") return TBeeldSoort::Pdf;
  if (ext == ".JPG" || ext == ".JPEG") return TBeeldSoort::Jpg;
  return TBeeldSoort::Geen;
}

namespace {

QByteArray Beeldbytes(const QImage& beeld, const char* formaat, int kwaliteit = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // An empty array signals failure, which BewaarTekeningAls treats like any empty result.
  return beeld.save(&buffer, formaat, kwaliteit) ? bytes : QByteArray();
}

QByteArray SvgBytes(TTekenObjekt& tekening, int breedte, int hoogte) {
  QByteArray bytes;
  // Orvan's own writer is tried first; only when it declines does Qt's generator draw the picture.
  if (TekenAlsSvg(tekening, breedte, hoogte, tekening.Titel, bytes)) return bytes;
  // What Orvan's own writer does not write, Qt's generator does; its output is made compact.
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(breedte, hoogte));
  svg.setViewBox(QRect(0, 0, breedte, hoogte));
  svg.setTitle(QString::fromStdString(tekening.Titel));
  svg.setDescription(QStringLiteral("Orvan"));
  QPainter p;
  if (!p.begin(&svg)) return {};
  p.fillRect(QRect(0, 0, breedte, hoogte), AchtergrondKleur());
  tekening.Teken(p, 0, 0, breedte, hoogte);
  p.end();
  return VerdichtSvg(bytes);
}

QByteArray PdfBytes(TTekenObjekt& tekening, int breedte, int hoogte) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setTitle(QString::fromStdString(tekening.Titel));
  pdf.setCreator(QStringLiteral("Orvan"));
  // width() and height() below are in these 600-dpi device pixels.
  pdf.setResolution(600);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageOrientation(breedte >= hoogte ? QPageLayout::Landscape : QPageLayout::Portrait);
  pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  QPainter p;
  if (!p.begin(&pdf)) return {};
  // The picture at its proportions, as large as the page allows, centred.
  const QRect pagina(0, 0, pdf.width(), pdf.height());
  // Example: a 1000 × 800 drawing on a 6000 × 4000 page gives scale min(6, 5) = 5, so 5000 × 4000
  // placed at (500, 0).
  const double schaal = std::min(pagina.width() / double(breedte), pagina.height() / double(hoogte));
  const int w = Rond(breedte * schaal), h = Rond(hoogte * schaal);
  const int x = (pagina.width() - w) / 2, y = (pagina.height() - h) / 2;
  p.fillRect(QRect(x, y, w, h), AchtergrondKleur());
  tekening.Teken(p, x, y, w, h);
  // Only a painter that ends cleanly yields the bytes; otherwise the result is empty.
  return p.end() ? bytes : QByteArray();
}

}  // namespace

bool BewaarTekeningAls(TTekenObjekt& tekening, const std::string& naam, int breedte, int hoogte,
                       std::string& fout) {
  // Every format is made in memory and written whole: a file that cannot be made or written
  // leaves nothing behind, nor a half picture over an older one.
  QByteArray bytes;
  std::string reden;
  switch (SoortVanNaam(naam)) {
    case TBeeldSoort::Geen:
      // Nothing can be saved under such a name; saying so beats a success that wrote nothing.
      fout = VulIn(Vertaal("OnbekendBeeldType"), naam);
      return false;
    case TBeeldSoort::Bmp:
      bytes = Beeldbytes(Teken(tekening, breedte, hoogte), "BMP");
      break;
    case TBeeldSoort::Png:
      bytes = Beeldbytes(Teken(tekening, breedte, hoogte), "PNG");
      break;
    case TBeeldSoort::Jpg:
      bytes = Beeldbytes(Teken(tekening, breedte, hoogte), "JPEG", JpegKwaliteit);
      break;
    case TBeeldSoort::Gif:
      // On failure the bytes are cleared so the reason from MaakGif reaches the message.
      if (!MaakGif(Teken(tekening, breedte, hoogte), bytes, reden)) bytes.clear();
      break;
    case TBeeldSoort::Svg:
      bytes = SvgBytes(tekening, breedte, hoogte);
      break;
    case TBeeldSoort::Pdf:
      bytes = PdfBytes(tekening, breedte, hoogte);
      break;
  }
  // An empty byte array counts as failure too, giving the message with a full stop when no reason
  // was set.
  if (!bytes.isEmpty() && SchrijfBestandVeilig(naam, bytes.toStdString(), reden)) return true;
  fout = "Cannot write \"" + naam + "\"" + (reden.empty() ? "." : ": " + reden);
  return false;
}

QRect AfdrukRechthoek(int breedte, int hoogte, int links, int boven, int rechts, int onder,
                      bool landscape) {
  // Example: portrait, 1000 × 2000 pixels, links 50 and rechts 50 ‰ give x 50 and width 900.
  const double W = breedte, H = hoogte;
  if (!landscape)
    return {Rond(W * links / 1000.0), Rond(H * boven / 1000.0),
            Rond(W * (1 - (links + rechts) / 1000.0)), Rond(H * (1 - (boven + onder) / 1000.0))};
  // In landscape, x and width come from onder and boven, y and height from links and rechts.
  return {Rond(W * onder / 1000.0), Rond(H * links / 1000.0),
          Rond(W * (1 - (onder + boven) / 1000.0)), Rond(H * (1 - (links + rechts) / 1000.0))};
}

}  // namespace orvan
