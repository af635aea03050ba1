/*
 * Holds the process-wide glyph tables and turns black-on-white pictures into tinted, transparent
 * images. LaadSymbolen fills the tables through Maak and Laad. Kleur retints a glyph by reading
 * its file again and dropping its stretched copies. TekenSymbool paints it: on image targets it
 * caches one stretched copy per square size, on other targets it fills the outline or stretches
 * the picture, and without a picture it writes the abbreviation.
 */
#include "graphics/AstroBMPsymbolen.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <exception>

#include "graphics/GlyphOmtrek.h"
#include "astro/AstroTermen.h"
#include "shell/Aspekten.h"
#include "shell/ProgrammaMap.h"

namespace orvan {

namespace {

// Slot 0 of each table is never filled, so planet, sign and aspect numbers index the tables
// directly.
std::array<std::unique_ptr<TBeweegbareTekening>, 14> planeten;
std::array<std::unique_ptr<TBeweegbareTekening>, 13> tekens;
std::array<std::unique_ptr<TBeweegbareTekening>, 41> aspekten;

// The picture tinted: black (dark) pixels take the colour, white (light) ones become transparent.
QImage Getint(const QImage& bron, TKleur kleur) {
  QImage uit(bron.size(), QImage::Format_ARGB32);
  const QRgb kleurRgb = qRgb(KleurRood(kleur), KleurGroen(kleur), KleurBlauw(kleur));
  const QImage b = bron.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < b.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    auto* u = reinterpret_cast<QRgb*>(uit.scanLine(y));
    // A source pixel of gray 127 or darker takes the tint, 128 or lighter becomes fully
    // transparent.
    for (int x = 0; x < b.width(); ++x) u[x] = qGray(in[x]) < 128 ? kleurRgb : qRgba(0, 0, 0, 0);
  }
  return uit;
}

// The Pluto picture of the symbol set, while the setting names the default picture.
std::string PlutoPad() {
  const std::string standaard = ProgrammaMap() + "pla10.bmp";
  const std::string& pad = Instellingen.PlaSym[10];
  // A path the user changed is used as it stands; only the default is replaced by the symbol set's
  // variant, and only if that file exists.
  if (pad != standaard) return pad;
  const std::string variant =
      ProgrammaMap() + (Instellingen.SymBestandsnaam == "us.sym" ? "pla10-us.bmp" : "pla10-b.bmp");
  return QFile::exists(QString::fromStdString(variant)) ? variant : pad;
}

std::unique_ptr<TBeweegbareTekening> Maak(const std::string& pad, int object, bool& gelukt) {
  auto g = std::make_unique<TBeweegbareTekening>();
  g->Pad = pad;
  g->Object = object;
  // gelukt is only ever set to false, so one flag gathers failures over many calls; the glyph is
  // returned even when unreadable, so it can still draw its abbreviation.
  if (!g->Laad()) gelukt = false;
  return g;
}

}  // namespace

bool TBeweegbareTekening::Laad() {
  QImage bron;
  HeeftBeeld = !Pad.empty() && bron.load(QString::fromStdString(Pad)) && !bron.isNull();
  Tint = 0;
  Beeld = HeeftBeeld ? Getint(bron, Tint) : QImage();
  Geschaald.clear();
  Omtrek = HeeftBeeld ? LeesOmtrek(Pad) : QPainterPath();
  return HeeftBeeld;
}

std::array<std::unique_ptr<TBeweegbareTekening>, 14>& PlaneetSymbolen() { return planeten; }
std::array<std::unique_ptr<TBeweegbareTekening>, 13>& TekenSymbolen() { return tekens; }
std::array<std::unique_ptr<TBeweegbareTekening>, 41>& AspektSymbolen() { return aspekten; }

void VrijSymbolen() {
  for (auto& g : planeten) g.reset();
  for (auto& g : tekens) g.reset();
  for (auto& g : aspekten) g.reset();
}

bool LaadSymbolen() {
  VrijSymbolen();
  for (int k = 1; k <= AantalAspekten && k <= MaxAspekten; ++k) {
    const std::string& pad = Aspekten[k].Bitmap;
    // An aspect whose picture is missing or unreadable keeps a null slot and does not affect the
    // result.
    if (pad.empty() || !QFile::exists(QString::fromStdString(pad))) continue;
    bool gelukt = true;
    auto g = Maak(pad, 0, gelukt);
    if (gelukt) aspekten[k] = std::move(g);
  }
  bool alles = true;
  for (int i = 1; i <= TInstellingen::AantalPla; ++i)
    planeten[i] = Maak(i == 10 ? PlutoPad() : Instellingen.PlaSym[i], i, alles);
  for (int i = 1; i <= TInstellingen::AantalTekens; ++i)
    tekens[i] = Maak(Instellingen.TekenSym[i], 25 + i, alles);
  return alles;
}

void Kleur(TBeweegbareTekening& glyph, TKleur kleur) {
  kleur &= 0xFFFFFF;
  if (kleur == Rgb(255, 255, 255)) kleur = Rgb(254, 254, 254);
  QImage bron;
  glyph.HeeftBeeld = !glyph.Pad.empty() && bron.load(QString::fromStdString(glyph.Pad));
  glyph.Beeld = glyph.HeeftBeeld ? Getint(bron, kleur) : QImage();
  glyph.Geschaald.clear();
  glyph.Tint = kleur;
  ++glyph.Hertintingen;
}

void KleurAlsNodig(TBeweegbareTekening& glyph, TKleur kleur) {
  kleur &= 0xFFFFFF;
  // The white request is mapped before comparing because Kleur stores (254, 254, 254); comparing
  // raw white would reload the picture on every call.
  const TKleur gevraagd = kleur == Rgb(255, 255, 255) ? Rgb(254, 254, 254) : kleur;
  if (gevraagd != glyph.Tint) Kleur(glyph, kleur);
}

void TekenSymbool(QPainter& p, TBeweegbareTekening& glyph, int centrumY, int centrumX) {
  const QRect vak(centrumX - glyph.HalveBreedte, centrumY - glyph.HalveHoogte,
                  2 * glyph.HalveBreedte, 2 * glyph.HalveHoogte);
  if (p.device()->devType() == QInternal::Image)
    glyph.WerkBeeld = static_cast<QImage*>(p.device())->copy(vak);
  glyph.Centrum = QPoint(centrumX, centrumY);
  if (glyph.HeeftBeeld) {
    if (vak.width() <= 0 || vak.height() <= 0) return;
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The cache is used only where one picture pixel lands on one device pixel: an image target
    // whose transform does not scale.
    if (p.device()->devType() == QInternal::Image && !p.transform().isScaling()) {
      // On an image the stretched picture is kept, so that a wheel drawn again only copies it.
      auto it = std::find_if(glyph.Geschaald.begin(), glyph.Geschaald.end(),
                             [&vak](const QImage& b) { return b.size() == vak.size(); });
      if (it == glyph.Geschaald.end()) {
        glyph.Geschaald.push_back(
            glyph.Beeld.scaled(vak.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        it = glyph.Geschaald.end() - 1;
      }
      p.drawImage(vak.topLeft(), *it);
    } else if (!glyph.Omtrek.isEmpty()) {
      // Printers, SVG and PDF receive the glyph's outline as a vector shape.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(KleurRood(glyph.Tint), KleurGroen(glyph.Tint), KleurBlauw(glyph.Tint)));
      p.translate(vak.topLeft());
      // The outline lies in the unit square, so scaling by the square's width and height fits it
      // to the same area the bitmap would fill.
      p.scale(vak.width(), vak.height());
      p.drawPath(glyph.Omtrek);
    } else {
      // Printers, SVG and PDF receive the picture itself, stretched by the device.
      p.setRenderHint(QPainter::SmoothPixmapTransform, true);
      p.drawImage(vak, glyph.Beeld);
    }
    p.restore();
    return;
  }
  // The placeholder: the abbreviation, as high as the square.
  if (glyph.Object <= 0) return;
  p.save();
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(std::max(1, glyph.HalveHoogte));
  p.setFont(f);
  p.setPen(QColor(KleurRood(glyph.Tint), KleurGroen(glyph.Tint), KleurBlauw(glyph.Tint)));
  QString afk;
  try {
    afk = QString::fromStdString(ObjektAfk(glyph.Object)).trimmed();
  } catch (const std::exception&) {   // no language table yet
    afk = QString::number(glyph.Object);
  }
  p.drawText(vak, Qt::AlignCenter, afk);
  p.restore();
}

}  // namespace orvan
