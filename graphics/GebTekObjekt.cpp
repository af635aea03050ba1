/*
 * Draws the natal wheel page. Teken first clears the record of the last drawing, then draws the
 * description, the position table, the aspect grid, the wheel and the notes in that order, and
 * checks for a stop request between parts. TekenWielOp sets Straal, CentrumX, CentrumY and Rotatie
 * before computing any polar point. It also fills the glyph, sign, label and line records that
 * other code reads back. Glyph places are spread along their ring first, so that cusp and axis
 * lines can be cut around them. StartTekenObjekten resets the shared wheel objects that their
 * accessor functions return.
 */
#include "graphics/GebTekObjekt.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "astro/AstroGlo.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/GebTekHulp.h"
#include "graphics/KringSpreiding.h"
#include "graphics/LijnUitsparing.h"
#include "graphics/TweeRingTekObjekt.h"
#include "graphics/WielIndeling.h"
#include "horoscope/THoroskoop.h"
#include "astro/AstroTermen.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "time_place/KonvUtil.h"

namespace orvan {

using gebtek::AspektKleur;
using gebtek::Q;
using gebtek::Rond;

namespace {

// A line width of the wheel: 1 when it rounds to 0 or with LijndikteMin.
int Dikte(double x) {
  const int d = Rond(x);
  // For example, R 100 gives 0.4, which rounds to 0 and becomes 1. R 500 gives 2.5, which lround
  // rounds away from zero to 3, unless LijndikteMin forces 1.
  return d == 0 || Instellingen.LijndikteMin ? 1 : d;
}

// The position within the sign: the degree-and-minute text from its second character, seven long.
QString PositieInTeken(double lengte) {
  // fmod keeps the sign of lengte, so -5 gives -5, which is then shifted to 25. An input of 365
  // gives 5.
  const double inTeken = std::fmod(lengte, 30.0);
  return Q(GraadMinTekst(inTeken < 0 ? inTeken + 30.0 : inTeken)).mid(1, 7);
}

// The clock's difference to Greenwich time, as " (GMT+1:00)" or " (GMT-5:30)".
std::string VerschilTekst(const TTijdRec& v) {
  // Any negative part makes the whole offset negative, and the parts are then printed as absolute
  // values. For example, -5 h -30 min gives "-5:30".
  const bool negatief = v.Uren < 0 || v.Minuten < 0 || v.Seconden < 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, " (GMT%c%d:%02d", negatief ? '-' : '+', std::abs(v.Uren),
                std::abs(v.Minuten));
  std::string t = buf;
  // Seconds are written only when they are non-zero, as a third field: " (GMT+0:19:32)".
  if (v.Seconden != 0) {
    std::snprintf(buf, sizeof buf, ":%02d", std::abs(v.Seconden));
    t += buf;
  }
  return t + ")";
}

// A square of half size `half` around a point.
QRect Vierkant(QPoint q, int half) { return QRect(q.x() - half, q.y() - half, 2 * half, 2 * half); }

QRectF Ruimer(const QRect& r, double marge) {
  // Grows the rectangle by marge on every side in floating point, so a fractional spacing such as
  // 1.8 px is kept.
  return QRectF(r).adjusted(-marge, -marge, marge, marge);
}

}  // namespace

TGebTekObjekt& GebTekObjekt() {
  // A function-local static: it is built on the first call, and every later call returns the same
  // object.
  static TGebTekObjekt objekt;
  return objekt;
}

void StartTekenObjekten() {
  ZetMonokroomUitvoer(false);
  TGebTekObjekt& wiel = GebTekObjekt();
  // With no chart, the next Teken returns right after the base class has drawn.
  wiel.Horoskoop = nullptr;
  wiel.Harmonische = 1;
  wiel.Titel.clear();
  // The two-ring wheels, each created once and refilled by its command.
  for (TMomCirkelTekObjekt* w : {static_cast<TMomCirkelTekObjekt*>(&TraTekObjekt()),
                                 static_cast<TMomCirkelTekObjekt*>(&SekProgTekObjekt()),
                                 static_cast<TMomCirkelTekObjekt*>(&PrimDirTekObjekt()),
                                 static_cast<TMomCirkelTekObjekt*>(&PartnerTekObjekt())}) {
    // Each two-ring wheel loses its natal chart and its chart, so none of them draws until its
    // command fills it again.
    w->Natal = nullptr;
    w->Horoskoop = nullptr;
    w->Harmonische = 1;
    w->Titel.clear();
  }
  PartnerTekObjekt().Partner = nullptr;
  TDubbelTekObjekt& dubbel = DubbelTekObjekt();
  dubbel.HoroskoopA = dubbel.HoroskoopB = dubbel.Horoskoop = nullptr;
  dubbel.Harmonische = 1;
  dubbel.Titel.clear();
}

bool TGebTekObjekt::Getoond(int object) {
  // Objects outside 1..AantalObjekten give false without reading PlaOpTek.
  return object >= 1 && object <= TInstellingen::AantalObjekten && Instellingen.PlaOpTek[object];
}

void TGebTekObjekt::Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
                          std::int32_t hoogte) {
  TTekenObjekt::Teken(p, x, y, breedte, hoogte);
  // The records are cleared before the early return, so a drawing without a chart leaves them
  // describing an empty page.
  GlyphPunt.fill(QPoint());
  GlyphVak.fill(QRect());
  GlyphLengte.fill(0);
  TekenVak.fill(QRect());
  AsLabelVak.fill(QRect());
  HuisLijnen.clear();
  RoosterObjekten.clear();
  RoosterGlyph = 0;
  RoosterOnder = false;
  AspektLijnen = GevPtStreepjes = KuspLijnen = HuisNummers = RoosterAspekten = 0;
  Diktes.fill(0);
  WielVak = RoosterVak = QRect();
  // This returns before p.save(), so no painter state needs restoring.
  if (!Horoskoop || !Horoskoop->Berekend || breedte <= 0 || hoogte <= 0) return;

  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setBrush(Qt::NoBrush);

  // 1. Font and pen.
  ZetFont(p, "Arial", Rond(hoogte / 57.0));
  // The pen width is one per thousand pixels of height, at least 1: hoogte 800 gives 1 and hoogte
  // 2000 gives 2.
  ZetPen(p, Zwart, std::max(1, Rond(hoogte * 0.001)));
  const int th = TekstHoogte(p);

  // 2. Description.
  TekenOmschrijving(p, x, y, th);

  // 3. Position table; a body left off the wheel is left out of the table too.
  const int rh = Rond(th * 1.3);
  // Table rows start four text lines down, below the four lines of the description.
  const int rijen = y + 4 * th;
  // Row k is centred (k - 0.5) row heights down. For example, th 20 gives rh 26, so row 1 is at
  // rijen + 13 and row 2 at rijen + 39.
  auto rijMidden = [&](int k) { return rijen + Rond((k - 0.5) * rh); };
  for (int k = 1; k <= 10 && !MoetStoppen(); ++k)
    if (Getoond(k)) TekenPositieRij(p, k, x + 1, rijMidden(k), rh);
  // Cusps 1, 2, 3, 10, 11 and 12 fill a second column nine text heights to the right. Object 13 +
  // k stands for cusp k, so it gets an abbreviation and is never marked retrograde.
  static const int kuspen[] = {1, 2, 3, 10, 11, 12};
  for (int k = 0; k < 6 && !StopVerzoek; ++k)
    TekenPositieRij(p, 13 + kuspen[k], x + 9 * th, rijMidden(k + 1), rh);
  // Objects 11..13, when shown, take rows 8..10 of the second column (k - 3), below the six cusps.
  for (int k = 11; k <= 13 && !StopVerzoek; ++k)
    if (Getoond(k)) TekenPositieRij(p, k, x + 9 * th, rijMidden(k - 3), rh);

  // 4, 5. Where the wheel and the aspect grid go, and the grid.
  const TWielIndeling indeling = BerekenWielIndeling(x, y, breedte, hoogte, th, rh);
  // This is copied so that readers of the record know whether the grid stands under the wheel.
  RoosterOnder = indeling.RoosterOnder;
  if (!MoetStoppen()) {
    ZetFont(p, "Arial", Rond(hoogte / 57.0));
    ZetPen(p, Zwart, std::max(1, Rond(hoogte * 0.001)));
    TekenAspektRooster(p, indeling.Rooster.left(), indeling.Rooster.top(),
                       indeling.Rooster.right(), indeling.Rooster.bottom());
  }

  // 6. The wheel, the house-system note and the information block.
  if (!MoetStoppen()) {
    ZetFont(p, "Arial", Rond(hoogte / 57.0));
    TekenWielOp(p, indeling.CentrumX, indeling.CentrumY, indeling.Straal);
  }
  if (!MoetStoppen()) {
    TekenHuisSysteem(p, x, y, breedte, hoogte);
    TekenInfo(p, x, y, breedte, hoogte);
  }
  p.restore();
}

void TGebTekObjekt::TekenOmschrijving(QPainter& p, int x, int y, int th) {
  const THoroskoop& h = *Horoskoop;
  TekstOp(p, x, y, Q(h.Naam()));
  if (h.Soort == SoortKomposiet) {
    // The composite has no moment or place of its own: the partners' names instead.
    TekstOp(p, x, y + th, Q(h.GegevensTekst()));
    return;
  }
  const std::string datum = h.Data.ClockTime ? h.KlokTekst() + VerschilTekst(h.Data.Verschil)
                                             : h.GMTTekst();
  const std::string regels[3] = {datum, h.PlaatsTekst(), h.JulDatTekst()};
  for (int i = 0; i < 3; ++i) TekstOp(p, x, y + (i + 1) * th, Q(regels[i]));
}

void TGebTekObjekt::TekenPositieRij(QPainter& p, int object, int x, int yc, int rh) {
  const THoroskoop& h = *Horoskoop;
  // Snelheid is asked only for objects 1..13, because the && stops at object <= 13 for cusps.
  TekenLengteRij(p, object, h.Lengte(object), x, yc, rh, object <= 13 && h.Snelheid(object) < 0);
}

void TGebTekObjekt::TekenLengteRij(QPainter& p, int object, double lengte, int x, int yc, int rh,
                                   bool retrograde) {
  p.save();
  ZetFont(p, "courier new", Rond(rh * 0.7));
  // Both scales follow the row height (rh 26 gives 0.0858) and stay changed after the row. The
  // wheel and the grid set them again before they draw.
  ObjektSymboolSchaal = TekenSymboolSchaal = static_cast<float>(rh * 0.0033);
  const int tekstY = yc - TekstHoogte(p) / 2;
  // Bodies get a glyph and cusps get an abbreviation plus the width of "AAA". Object 0 gets
  // nothing. This lines up the position text of every row.
  if (object >= 1 && object <= 13) {
    x += Rond(rh * 0.35);
    ZetPen(p, Instellingen.Kleuren.Pla[object], 1);
    TekenObjektSymbool(p, object, QPoint(x, yc));
    x += Rond(rh * 0.4);
  } else if (object > 13) {
    ZetPen(p, Zwart, 1);
    const QString afk = Q(KuspAfk(object - 13));
    TekstOp(p, x, tekstY, afk);
    x += TekstBreedte(p, QStringLiteral("AAA"));
  }
  ZetPen(p, Zwart, 1);
  TekstOp(p, x, tekstY, PositieInTeken(lengte));
  // The sign index comes from whole 30° steps: 95° gives floor(3.17) = 3. Elements repeat every
  // four signs, so teken % 4 + 1 lies in 1..4 for non-negative longitudes.
  const int teken = static_cast<int>(std::floor(lengte / 30.0)) % 12;
  ZetPen(p, Instellingen.Kleuren.Element[teken % 4 + 1], 1);
  // The sign glyph goes 3.4 row heights past the start of the position text, and the "R" goes at
  // 3.9.
  TekenTekenSymbool(p, teken, QPoint(x + Rond(rh * 3.4), yc));
  if (retrograde) {
    ZetPen(p, Zwart, 1);
    TekstOp(p, x + Rond(rh * 3.9), tekstY, QStringLiteral("R"));
  }
  p.restore();
}

void TGebTekObjekt::TekenWiel(QPainter& p, int x, int y, int breedte, int hoogte, int th) {
  // The radius is half the smaller of the height and the width left after 15 text heights of
  // table, minus one. For example, hoogte 600, breedte 1000, x 0 and th 10 give min(600, 850) / 2
  // - 1 = 299.
  const int R = std::min(hoogte, breedte - x - 15 * th) / 2 - 1;
  if (R < 4) return;
  // The centre lies one pixel inside the right edge and halfway down.
  TekenWielOp(p, x + breedte - R - 1, y + hoogte / 2, R);
}

void TGebTekObjekt::TekenWielOp(QPainter& p, int centrumX, int centrumY, int R) {
  const THoroskoop& h = *Horoskoop;
  const TKleuren& kl = Instellingen.Kleuren;
  // Below 4 pixels nothing is drawn, and Straal, the centre and Rotatie keep their last values.
  if (R < 4) return;
  Straal = static_cast<float>(R);
  CentrumX = centrumX;
  CentrumY = centrumY;
  WielVak = QRect(CentrumX - R, CentrumY - R, 2 * R, 2 * R);

  // 1. Rotation.
  switch (Instellingen.CirkelRotatie) {
    // Setting 1 puts 0° at 3 o'clock and setting 2 puts it at 9 o'clock. Any other value turns the
    // wheel so that the harmonic Ascendant gets θ = 180°, at 9 o'clock.
    case 1: Rotatie = 0; break;
    case 2: Rotatie = -180; break;
    default: Rotatie = static_cast<float>(HarmonischeLengte(h.Ascendant()) - 180.0); break;
  }

  // 2. Widths, scales, font.
  const int w1 = Dikte(R * 0.004), w2 = Dikte(R * 0.006), w3 = Dikte(R * 0.006),
            w4 = Dikte(R * 0.005);
  // w1 serves circles, ticks, cusps and pointers, w2 the sign glyphs, w3 the body glyphs, and w4
  // is the unit width of aspect lines and sensitive point ticks.
  Diktes = {w1, w2, w3, w4};
  ObjektSymboolSchaal = static_cast<float>(R * 0.000383);
  ZetFont(p, "Arial", R / 20);
  // binnen (0.86 R) is the inner edge of the zodiac ring, and sign glyphs scale with the ring's
  // width. For example, R 300 gives binnen 258 and a scale of 0.126.
  const int binnen = Rond(0.86 * R);
  TekenSymboolSchaal = static_cast<float>((R - binnen) * 0.003);
  const double tussen = std::max(1.0, R * 0.006);   // the space a line keeps from a glyph

  // The glyphs along their ring: crowded ones move apart sideways, in order, across 0° too.
  const int half = Rond(ObjektSymboolSchaal * 110);
  {
    std::vector<TPosItem> items;
    for (int obj = 1; obj <= 25; ++obj) {
      // Only bodies 1..13 and the axes 14 and 23 get ring glyphs. Other shown cusps get only their
      // tick in step 9.
      if (!Getoond(obj) || !(obj <= 13 || obj == 14 || obj == 23)) continue;
      const double exact = HarmonischeLengte(h.Lengte(obj));
      // The axes start 2° below their exact degree, which is also where their labels go.
      items.emplace_back(obj >= 14 ? Norm360(exact - 2) : exact, obj);
    }
    // Two squares on the ring stay apart in any direction when their centres are the diagonal
    // of a square, plus the space of a line, apart.
    const double koorde = (2 * half * std::numbers::sqrt2 + tussen) / (GlyphRing * R);
    SpreidOpKring(items, 2 * std::asin(std::min(1.0, koorde / 2)) * 180 / std::numbers::pi);
    for (const TPosItem& it : items) {
      const auto obj = static_cast<std::size_t>(it.Object);
      // Results are stored by object number, so indices 1..25 match the arrays and index 0 stays
      // empty.
      GlyphLengte[obj] = it.Getoond;
      GlyphPunt[obj] = PolairPunt(it.Getoond, GlyphRing);
      GlyphVak[obj] = Vierkant(GlyphPunt[obj], half);
    }
  }
  std::vector<QRectF> glyphVakken;
  // Only glyphs that were placed become obstacles, each widened by the line spacing.
  for (const QRect& v : GlyphVak)
    if (!v.isNull()) glyphVakken.push_back(Ruimer(v, tussen));

  // The axes: their lines with the arrow heads, and the labels "A" and "M".
  struct TAs {
    double hoek;
    QString label;
    QPoint labelPunt;
  };
  std::array<TAs, 2> assen;
  std::vector<QLineF> asLijnen;   // the parts of the axes within the zodiac ring
  for (int a = 0; a < 2; ++a) {
    // Axis 0 is object 14, labelled A, and axis 1 is object 23, labelled M.
    const double hoek = HarmonischeLengte(h.Lengte(a == 0 ? 14 : 23));
    assen[static_cast<std::size_t>(a)] = {hoek, a == 0 ? QStringLiteral("A") : QStringLiteral("M"),
                                          PolairPunt(hoek - 2, 0.89)};
    const int lb = TekstBreedte(p, assen[static_cast<std::size_t>(a)].label);
    const int lh = TekstHoogte(p);
    const QPoint lp = assen[static_cast<std::size_t>(a)].labelPunt;
    AsLabelVak[static_cast<std::size_t>(a)] = QRect(lp.x() - lb / 2, lp.y() - lh / 2, lb, lh);
    // Each axis adds three segments inside the zodiac ring: the stem from 0.86 to the rim and the
    // two sides of its arrow head. The sign glyphs are kept clear of these.
    asLijnen.emplace_back(PolairPunt(hoek, 0.86), PolairPunt(hoek, 1.0));
    asLijnen.emplace_back(PolairPunt(hoek - 1, 0.95), PolairPunt(hoek, 1.0));
    asLijnen.emplace_back(PolairPunt(hoek + 1, 0.95), PolairPunt(hoek, 1.0));
  }

  // 3. Circles.
  p.setBrush(Qt::NoBrush);
  ZetPen(p, kl.Cirkel, w1);
  p.drawEllipse(QPoint(CentrumX, CentrumY), R, R);
  p.drawEllipse(QPoint(CentrumX, CentrumY), binnen, binnen);

  // 4. Degree ticks.
  for (int g = 0; g < 360; ++g) RadiaalLijn(p, g, 0.86, g, g % 5 == 0 ? 0.90 : 0.88);

  // 5. Signs. A sign glyph that would sit on an axis, its arrow or its label moves along the ring,
  // within its sign, until it stands clear of them.
  const int tekenHalf = Rond(TekenSymboolSchaal * 110);
  // A sign glyph square is free when, widened by tussen, it meets no axis label and no axis
  // segment.
  auto vrij = [&](const QRect& vak) {
    const QRectF ruim = Ruimer(vak, tussen);
    for (const QRect& l : AsLabelVak)
      if (ruim.intersects(QRectF(l))) return false;
    for (const QLineF& l : asLijnen)
      if (SnijdtRechthoek(l, ruim)) return false;
    return true;
  };
  for (int i = 0; i < 12; ++i) {
    ZetPen(p, kl.Cirkel, w1);
    RadiaalLijn(p, 30.0 * i, 1.0, 30.0 * i, 0.86);
    // Sign glyphs sit at 0.9393 R, just outside the middle of the ring between 0.86 and 1.
    const double r = (0.86 + 1) * 0.505;
    QPoint q = PolairPunt(30.0 * i + 15, r);
    // Offsets of 0.5° to 10° are tried, the larger longitude first at each step. The loop ends
    // once q is free, and keeps the sign's middle when no tried place is free, so the glyph stays
    // within 5°..25° of its sign.
    for (double stap = 0.5; !vrij(Vierkant(q, tekenHalf)) && stap <= 10; stap += 0.5) {
      const QPoint links = PolairPunt(30.0 * i + 15 + stap, r);
      const QPoint rechts = PolairPunt(30.0 * i + 15 - stap, r);
      if (vrij(Vierkant(links, tekenHalf))) q = links;
      else if (vrij(Vierkant(rechts, tekenHalf))) q = rechts;
    }
    TekenVak[static_cast<std::size_t>(i)] = Vierkant(q, tekenHalf);
    ZetPen(p, kl.Element[i % 4 + 1], w2);
    TekenTekenSymbool(p, i, q);
  }
  // A stop here leaves the ring drawn, while cusps, aspects and glyphs are left out. The records
  // filled so far remain.
  if (MoetStoppen()) return;

  // A cusp or axis line, stopping short of every glyph it would cross.
  auto huisLijn = [&](QPointF van, QPointF tot) {
    // Each piece is also appended to HuisLijnen in the order it is drawn.
    for (const QLineF& stuk : StukkenBuiten(QLineF(van, tot), glyphVakken)) {
      p.drawLine(stuk);
      HuisLijnen.push_back(stuk);
    }
  };

  // 6. The Ascendant and MC axes.
  ZetPen(p, kl.Huizen, w1);
  for (const TAs& as : assen) {
    // The axis runs from the ring's inner edge at the opposite point to the rim, through the
    // centre. Its arrow sides are cut around glyphs in the same way.
    huisLijn(PolairPunt(as.hoek + 180, 0.86), PolairPunt(as.hoek, 1.0));
    for (double zijde : {-1.0, 1.0}) huisLijn(PolairPunt(as.hoek + zijde, 0.95), PolairPunt(as.hoek, 1.0));
    TekstGecentreerd(p, as.labelPunt.x(), as.labelPunt.y(), as.label);
  }

  // 7. Intermediate cusps and house numbers, at harmonic 1 only.
  if (Harmonische == 1) {
    for (int k = 2; k <= 6; ++k) {
      // Cusps 2..6 and their opposites give ten lines from 0.70 R to the ring. For example, cusp 2
      // at 40° also draws 220°.
      for (double kusp : {h.Kusp[k], h.Kusp[k] + 180}) {
        huisLijn(PolairPunt(kusp, 0.70), PolairPunt(kusp, 0.86));
        ++KuspLijnen;
      }
    }
    if (Instellingen.HuisNummering) {
      for (int n = 1; n <= 12; ++n) {
        // Number n goes at the midpoint of cusps n and n + 1 (12 wraps to 1), at 0.8256 R, just
        // inside the ring.
        const QPoint q = PolairPunt(Midpunt(h.Kusp[n], h.Kusp[n % 12 + 1]), 0.86 * 0.96);
        TekstGecentreerd(p, q.x(), q.y(), QString::number(n));
        ++HuisNummers;
      }
    }
  }
  if (MoetStoppen()) return;

  // 8. Aspect lines.
  for (int i = 1; i <= 25; ++i) {
    // Each pair i < j is taken once, and only when both objects are set in PlaAspOpTek. The grid
    // uses Getoond instead.
    if (!Instellingen.PlaAspOpTek[i]) continue;
    for (int j = i + 1; j <= 25; ++j) {
      if (!Instellingen.PlaAspOpTek[j]) continue;
      const double li = HarmonischeLengte(h.Lengte(i)), lj = HarmonischeLengte(h.Lengte(j));
      double afwijking = 0;
      // The sign of the aspect number is dropped. Zero means no aspect, and aspects with
      // TekenDikte 0 are skipped.
      const int k = std::abs(ZoekAspekt(true, li, lj, afwijking));
      if (k == 0 || Aspekten[k].TekenDikte == 0) continue;
      // The line is solid within half the orb and dotted beyond it: with orb 8, deviations under 4
      // are solid.
      const bool exact = std::fabs(afwijking) < Aspekten[k].Orb / 2;
      ZetPen(p, AspektKleur(k), Aspekten[k].TekenDikte * w4, exact ? Qt::SolidLine : Qt::DotLine);
      // The line is a chord of the circle at 0.60 R, inside the glyph ring at 0.70.
      RadiaalLijn(p, li, AspektCirkel, lj, AspektCirkel);
      ++AspektLijnen;
    }
  }
  if (MoetStoppen()) return;

  // 9. Glyphs on their ring, each with a pointer from just outside the ring to its exact degree
  // on the ruler, and the tick at that degree.
  const double wijzerVan = GlyphRing + (half * std::numbers::sqrt2 + tussen) / R;
  for (int obj = 1; obj <= 25; ++obj) {
    if (!Getoond(obj)) continue;
    const double exact = HarmonischeLengte(h.Lengte(obj));
    if (!GlyphVak[static_cast<std::size_t>(obj)].isNull()) {
      ZetPen(p, kl.Pla[obj], w3);
      TekenObjektSymbool(p, obj, GlyphPunt[static_cast<std::size_t>(obj)]);
      ZetPen(p, kl.Pla[obj], w1);
      // The pointer links the glyph's shown place to the exact degree at 0.8342 R, so a glyph that
      // was moved aside still marks its true degree.
      RadiaalLijn(p, GlyphLengte[static_cast<std::size_t>(obj)], wijzerVan, exact, 0.86 * 0.97);
    }
    // The object's own tick is drawn only while sensitive point ticks are off.
    if (Instellingen.GevPtStreepjes == 0) {
      ZetPen(p, kl.Pla[obj], w1);
      RadiaalLijn(p, exact, 0.86 * 0.97, exact, 0.86);
    }
  }

  // 10. Sensitive point ticks.
  if (Instellingen.GevPtStreepjes != 0) {
    // Setting 1 keeps only aspects whose orb exceeds half the largest orb. Any other non-zero
    // value keeps every aspect that has a TekenDikte.
    const double grens = GrootsteOrb() / 2;
    for (int obj = 1; obj <= 25; ++obj) {
      if (!Instellingen.PlaOpTek[obj]) continue;
      const double exact = HarmonischeLengte(h.Lengte(obj));
      for (int k = 1; k <= AantalAspekten; ++k) {
        if (Aspekten[k].TekenDikte == 0) continue;
        if (Instellingen.GevPtStreepjes == 1 && !(Aspekten[k].Orb > grens)) continue;
        ZetPen(p, AspektKleur(k), Aspekten[k].TekenDikte * w4);
        // Both points, exact ± the angle, are marked. For example, 10° with a 90° aspect ticks
        // 100° and -80°, and PolairPunt normalises -80° to 280°.
        for (double teken : {1.0, -1.0}) {
          const double l = exact + teken * Aspekten[k].AspHoek;
          RadiaalLijn(p, l, 0.86 * 0.97, l, 0.86);
          ++GevPtStreepjes;
        }
      }
    }
  }
}

void TGebTekObjekt::TekenHuisSysteem(QPainter& p, int x, int y, int breedte, int hoogte) {
  const THoroskoop& h = *Horoskoop;
  ZetFont(p, "Arial", hoogte / 60);
  ZetPen(p, Zwart, 1);
  // A composite chart names its own houses, Porphyrius is named when the chart's flag is set, and
  // otherwise the configured system.
  std::string t = h.Soort == SoortKomposiet ? "(" + Vertaal("KompHuizen")
                  : h.Porphyrius             ? "(Porphyrius"
                                             : "(" + HuisSysteemNaam(Instellingen.HuisSys);
  if (h.MCICVerwisseld) t += " (MC<->IC)";
  t += "/" + Vertaal(Instellingen.GebruikWareKnoop ? "WareKnoop" : "GemKnoop") + ")";
  const QString tekst = Q(t);
  // The note is right-aligned, one text line above the page's foot.
  TekstOp(p, x + breedte - TekstBreedte(p, tekst), y + hoogte - TekstHoogte(p), tekst);
}

void TGebTekObjekt::TekenInfo(QPainter& p, int x, int y, int breedte, int hoogte) {
  ZetFont(p, "Arial", hoogte / 60, Harmonische == 1);
  ZetPen(p, Zwart, 1);
  const int th = TekstHoogte(p);
  if (Harmonische == 1) {
    // The four PersInfo lines are right-aligned from the top, one per text line.
    for (int n = 1; n <= 4; ++n) {
      const QString regel = Q(Instellingen.PersInfo[n]);
      TekstOp(p, x + breedte - TekstBreedte(p, regel), y + (n - 1) * th, regel);
    }
  } else {
    char buf[16];
    // The harmonic number follows the translated word, as in ": 5".
    std::snprintf(buf, sizeof buf, ": %1d", Harmonische);
    const QString tekst = Q(Vertaal("Harmonische") + buf);
    TekstOp(p, x + breedte - TekstBreedte(p, tekst), y, tekst);
  }
  // The credit line on the page's last text line, below the aspect grid (which ends a line and a
  // half above the page's foot).
  ZetFont(p, "Arial", hoogte / 60);
  const QString krediet = QString::fromStdString(Vertaal("WielKrediet"));
  const QFontMetrics maat = p.fontMetrics();
  // The baseline sits one descent above the foot, so descenders stay on the page. KredietVak spans
  // from the ascent to the descent.
  const int basis = y + hoogte - maat.descent();
  p.drawText(x, basis, krediet);
  KredietVak = QRect(x, basis - maat.ascent(), maat.horizontalAdvance(krediet), maat.ascent() + maat.descent());
}

}  // namespace orvan
