/*
 * Implements the drawing base: output colour mapping, the world-to-pixel mapping, labelled grids,
 * the point marker, the stop check and pen, font and text helpers. Teken must run first in every
 * drawing, since it records the pixel rectangle the mappings read and clears the flag that
 * Onderbreek sets.
 */
#include "graphics/TekenObjekt.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shell/Interaktie.h"

namespace orvan {

namespace {

bool monokroom = false;

// Formats a label with printf's %g, six significant digits without trailing zeros: 0.25 gives
// "0.25", 1000000 gives "1e+06".
QString G(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", x);
  return QString::fromLatin1(buf);
}

}  // namespace

bool MonokroomUitvoer() { return monokroom; }
void ZetMonokroomUitvoer(bool aan) { monokroom = aan; }

TKleur UitvoerKleur(TKleur kleur) {
  // Only the low 24 bits take part, so 0x01FFFFFF still compares equal to Wit.
  kleur &= 0xFFFFFF;
  if (!Instellingen.InvZwartWit) return monokroom && kleur != Wit ? Zwart : kleur;
  if (kleur == Zwart)
    kleur = Wit;
  else if (kleur == Wit)
    kleur = Zwart;
  return monokroom && kleur != Zwart ? Wit : kleur;
}

QColor QKleur(TKleur kleur) { return {KleurRood(kleur), KleurGroen(kleur), KleurBlauw(kleur)}; }
QColor UitvoerQKleur(TKleur kleur) { return QKleur(UitvoerKleur(kleur)); }
QColor AchtergrondKleur() { return Instellingen.InvZwartWit ? Qt::black : Qt::white; }

void TTekenObjekt::Onderbreek() { StopVerzoek = true; }

double TTekenObjekt::XBereik() const { return XMax - XMin; }

std::int32_t TTekenObjekt::XNaarPixel(double x) const {
  // Example: Links 100, Rechts 300, XMin 0, XMax 10: x = 5 gives 100 + round(200 × 5 / 10) = 200.
  return Links + static_cast<std::int32_t>(std::lround(PixelBreedte() * (x - XMin) / (XMax - XMin)));
}

std::int32_t TTekenObjekt::PixelBreedte() const { return Rechts - Links; }

std::int32_t TTekenObjekt::YNaarPixel(double y) const {
  // Example: Boven 50, Onder 250, YMin 0, YMax 10: y = 10 gives 50, y = 0 gives 50 + round(-10 ×
  // 200 / -10) = 250.
  return Boven + static_cast<std::int32_t>(std::lround((y - YMax) * PixelHoogte() / (YMin - YMax)));
}

std::int32_t TTekenObjekt::PixelHoogte() const { return Onder - Boven; }

void TTekenObjekt::TekenXRaster(QPainter& p, std::int32_t tekstY) {
  // With XDelingen 0 nothing is drawn; XMin 0, XMax 1, XDelingen 4 gives lines at 0, 0.25, 0.5,
  // 0.75 and 1.
  for (int i = 0; XDelingen > 0 && i <= XDelingen; ++i) {
    const double x = XMin + (XMax - XMin) * i / XDelingen;
    const int px = XNaarPixel(x);
    p.drawLine(px, Boven, px, Onder);
    const QString label = G(x);
    TekstOp(p, px - TekstBreedte(p, label) / 2, tekstY, label);
  }
}

void TTekenObjekt::TekenYRaster(QPainter& p, std::int32_t tekstX) {
  const int th = TekstHoogte(p);
  for (int i = 0; YDelingen > 0 && i <= YDelingen; ++i) {
    const double y = YMin + (YMax - YMin) * i / YDelingen;
    const int py = YNaarPixel(y);
    p.drawLine(Links, py, Rechts, py);
    TekstOp(p, tekstX, py - th / 2, G(y));
  }
}

void TTekenObjekt::Teken(QPainter&, std::int32_t x, std::int32_t y, std::int32_t breedte,
                         std::int32_t hoogte) {
  StopVerzoek = false;
  Links = x;
  Rechts = x + breedte;
  Boven = y;
  Onder = y + hoogte;
}

void TTekenObjekt::MarkeerPunt(QPainter& p, double x, double y) {
  const int px = XNaarPixel(x);
  const int py = YNaarPixel(y);
  const QColor limoen = UitvoerQKleur(Limoen);
  p.save();
  p.setPen(QPen(limoen, 1));
  p.drawPoint(px, py);
  const int r = std::max(1, PixelBreedte() / 500);
  p.setPen(QPen(limoen, 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPoint(px, py), r, r);
  p.restore();
}

bool TTekenObjekt::MoetStoppen() {
  // A pending request returns at once; otherwise the flag is read again afterwards, since a
  // message handled meanwhile may call Onderbreek.
  if (StopVerzoek) return true;
  if (Tussenstap)
    Tussenstap();
  else
    Toepassing().VerwerkBerichten();
  return StopVerzoek;
}

void ZetPen(QPainter& p, TKleur kleur, int breedte, Qt::PenStyle stijl) {
  QPen pen(UitvoerQKleur(kleur), std::max(1, breedte), stijl, Qt::FlatCap, Qt::MiterJoin);
  p.setPen(pen);
}

void ZetFont(QPainter& p, const char* familie, int hoogte, bool cursief) {
  QFont f(QString::fromLatin1(familie));
  f.setPixelSize(std::max(1, hoogte));
  f.setItalic(cursief);
  // Matches "Courier" in any case, hinting Qt toward a monospace fallback.
  const bool vast = QString::fromLatin1(familie).contains(QLatin1String("ourier"), Qt::CaseInsensitive);
  f.setStyleHint(vast ? QFont::TypeWriter : QFont::SansSerif);
  p.setFont(f);
}

int TekstHoogte(const QPainter& p) { return QFontMetrics(p.font(), p.device()).height(); }

int TekstBreedte(const QPainter& p, const QString& tekst) {
  return QFontMetrics(p.font(), p.device()).horizontalAdvance(tekst);
}

void TekstOp(QPainter& p, int x, int y, const QString& tekst) {
  // drawText puts the baseline at y, so adding the ascent puts the text's top at y.
  p.drawText(x, y + QFontMetrics(p.font(), p.device()).ascent(), tekst);
}

void TekstGecentreerd(QPainter& p, int x, int y, const QString& tekst) {
  const QFontMetrics fm(p.font(), p.device());
  p.drawText(x - fm.horizontalAdvance(tekst) / 2, y - fm.height() / 2 + fm.ascent(), tekst);
}

}  // namespace orvan
