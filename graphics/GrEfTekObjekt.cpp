/*
 * Draws the graphic ephemeris page. Teken resets the report counters and sets the period, margins
 * and glyph scale. It then samples every selected transiting object once for the whole period and
 * hands the samples to TekenGrafiek for each of the one or two stacked bands. TekenGrafiek maps
 * values to heights through GrafFractie, draws the frame, natal lines, degree grid and curves, and
 * then spreads the glyph columns. GrafFractie, GrafBereikTekst and GrafRasterWaarden hold the
 * per-type scale rules shared by the drawing and the labels.
 */
#include "graphics/GrEfTekObjekt.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/AstroGlo.h"
#include "astro/PlaCalculator.h"
#include "graphics/AntiOverlap.h"
#include "horoscope/PeriodeLening.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
int Rond(double x) { return static_cast<int>(std::lround(x)); }

// Longitude and right ascension run round a circle and take the harmonic. Latitude and declination
// are bounded ranges centred on zero.
bool IsCirkelType(std::uint8_t type) { return type == GrafLengte || type == GrafRechteKlimming; }

// The value of object `o` of chart `h` by the graph type.
double NatalWaarde(const THoroskoop& h, std::uint8_t type, int o) {
  // Any type not listed, including longitude, reads the ecliptic longitude.
  switch (type) {
    case GrafBreedte: return h.Breedte(o);
    case GrafRechteKlimming: return h.Rechteklimming(o);
    case GrafDeklinatie: return h.Declinatie(o);
    default: return h.Lengte(o);
  }
}

}  // namespace

// Latitude maps -20..20 and declination -30..30 linearly onto 0..1. For example, a declination of
// 15 gives (15 + 30) / 60 = 0.75, and values beyond these ranges fall outside 0..1. The circular
// types are multiplied by the harmonic before Norm360 and the division by 360.
double GrafFractie(std::uint8_t type, int harmonische, double waarde) {
  switch (type) {
    case GrafBreedte: return (waarde + 20) / 40;
    case GrafDeklinatie: return (waarde + 30) / 60;
    default: return Norm360(waarde * harmonische) / 360;
  }
}

std::string GrafBereikTekst(std::uint8_t type, int harmonische) {
  char tekst[48];
  // The circular range shrinks with the harmonic: harmonic 4 gives 360 / 4 = 90.0. A harmonic
  // below 1 is treated as 1.
  if (type == GrafBreedte)
    std::snprintf(tekst, sizeof tekst, " (-%2g..%2g\xC2\xB0) ", 20.0, 20.0);
  else if (type == GrafDeklinatie)
    std::snprintf(tekst, sizeof tekst, " (-%2g..%2g\xC2\xB0) ", 30.0, 30.0);
  else
    std::snprintf(tekst, sizeof tekst, " (0..%5.1f \xC2\xB0) ", 360.0 / std::max(1, harmonische));
  return tekst;
}

// Bounded types get a line every 2 degrees from -limit to +limit inclusive, so latitude has 21
// lines and declination 31.
std::vector<int> GrafRasterWaarden(std::uint8_t type, int harmonische) {
  std::vector<int> waarden;
  if (type == GrafBreedte || type == GrafDeklinatie) {
    const int grens = type == GrafBreedte ? 20 : 30;
    for (int v = -grens; v <= grens; v += 2) waarden.push_back(v);
    return waarden;
  }
  harmonische = std::max(1, harmonische);
  // When the harmonic does not divide 360, the shown range 360 / harmonic is not a whole number of
  // degrees, and only the 0 line is returned.
  if (360 % harmonische != 0) return {0};
  // Harmonics of 7 and above use a 2-degree step; lower ones use 5. At harmonic 1 that gives 72
  // lines (0, 5, …, 355); at harmonic 12 it gives 15 lines (0, 2, …, 28).
  const int stap = harmonische >= 7 ? 2 : 5;
  for (int v = 0; v < 360 / harmonische; v += stap) waarden.push_back(v);
  return waarden;
}

// A function-local static, built on first use and shared by every later caller.
TGrEfTekObjekt& GrEfTekObjekt() {
  static TGrEfTekObjekt objekt;
  return objekt;
}

TGrEfTekObjekt::TGrEfTekObjekt() { AantalGrafieken = 1; }

void TGrEfTekObjekt::Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
                           std::int32_t hoogte) {
  TTekenObjekt::Teken(p, x, y, breedte, hoogte);
  // The report counters are cleared before the early return, so a page without a usable chart
  // reports zero for everything.
  AantalMonsters = 0;
  SchaalTekst = {};
  Omslagen = RasterLijnen = ReferentieLijnen = Krommen = DagStreepjes = {};
  if (!Horoskoop || !Horoskoop->PeriodeGezet || Horoskoop->PeriodeLengte < 1 || breedte <= 0 ||
      hoogte <= 0)
    return;
  TOrvanHoroskoop& n = *Horoskoop;
  // Values of AantalGrafieken outside 1..2 are clamped into that range.
  const int grafieken = std::clamp<int>(AantalGrafieken, 1, 2);

  // 1. The natal reference objects: those drawn on the wheel, and always the Ascendant and MC.
  for (int o = 1; o <= 25; ++o) Referentie[o] = Instellingen.PlaOpTek[o];
  Referentie[ObjAscendant] = Referentie[ObjMC] = true;

  // 2. Period, margins, glyph scale.
  ZetPeriode(n.PeriodeLengte, n.PeriodeStart);
  ZetBreedte(x, breedte);
  ObjektSymboolSchaal = static_cast<float>(Marge * 0.0025);

  // 3. The number of sample intervals.
  const std::int32_t stappen = AantalStappen(SoortTransit, n.PeriodeLengte, 3);
  // The interval count lies between 20 and the plot's pixel width, and is at least 1. On a
  // 300-pixel plot, 500 steps give 300 intervals and 8 steps give 20.
  AantalMonsters = std::max(1, std::min<int>(std::max<std::int32_t>(stappen, 20), PixelBreedte()));
  const int N = AantalMonsters;

  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setBrush(Qt::NoBrush);

  // 4. Description and title.
  const int th = std::max(1, hoogte / 50);
  ZetFont(p, "Arial", th);
  ZetPen(p, Zwart, 1);
  std::string omschrijving = n.Naam();
  if (IsNatal) omschrijving += "  " + (n.Data.ClockTime ? n.KlokTekst() : n.GMTTekst());
  TekstOp(p, x, y, Q(omschrijving));
  QString titel = Q(Vertaal("GrafEfem"));
  if (IsNatal) titel += QStringLiteral(" (") + Q(Vertaal("LinksTraRechtsGeb")) + QStringLiteral(")");
  TekstOp(p, x + breedte - TekstBreedte(p, titel) - 2, y, titel);

  // 5. The bands of the graphs.
  const int band = hoogte / grafieken;
  for (int g = 1; g <= grafieken; ++g) {
    // Each band leaves two text heights above and two below its plot. With hoogte 500 and two
    // graphs, th is 10 and band is 250, so graph 1 runs from y + 20 to y + 230.
    GrafBoven[g] = y + (g - 1) * band + 2 * th;
    GrafOnder[g] = GrafBoven[g] + band - 4 * th;
  }

  // 6. The samples of every transiting object, for both graphs at once: the transit chart holds
  // the period data meanwhile.
  std::array<std::vector<TMonster>, 14> monsters;
  {
    // The loan lasts only for this block, so the transit chart holds the period data just while
    // the samples are taken.
    TPeriodeLening lening(n);
    TTransitHoroskoop& t = n.Transit();
    if (t.BerekenMoment(XMin)) {
      // Moment by moment, every selected body at each: the calculator shares the work of one
      // moment between the bodies.
      std::vector<int> gekozen;
      for (int m = 1; m <= 13; ++m)
        if (Instellingen.TraObj[m]) {
          gekozen.push_back(m);
          // Reserves room for N + 1 samples, the points 0..N inclusive.
          monsters[m].reserve(static_cast<std::size_t>(N) + 1);
        }
      const int stapGrootte = std::max(1, N / 20);   // pending messages every twentieth of the way
      for (int i = 0; i <= N && !gekozen.empty(); ++i) {
        // Stopping is checked only every stapGrootte samples. A break leaves shorter series, which
        // are drawn as far as they go.
        if (i % stapGrootte == 0 && MoetStoppen()) break;
        // Sample i lies at i / N of the period, so sample N falls on the period's end.
        t.ZetJD(XMin + i * XBereik() / N);
        // Sampling ends at the first moment outside the calculator's range; later moments are not
        // tried.
        if (!PlaCalculator().BinnenBereik(t.ET)) break;
        for (const int m : gekozen) {
          const int slot = THoroskoop::Slot(m);
          // One failed body stops all sampling, because clearing the selection also ends the outer
          // loop. The samples already gathered remain.
          if (!t.BerekenPlaneet(slot)) {
            gekozen.clear();
            break;
          }
          // The four values are stored in the order of the graph types, so each graph indexes them
          // by its type.
          monsters[m].push_back({{static_cast<float>(t.PlaLengte[slot]),
                                  static_cast<float>(t.PlaBreedte[slot]),
                                  static_cast<float>(t.PlaRA[slot]),
                                  static_cast<float>(t.PlaDecl[slot])}});
        }
      }
    }
  }

  // Both graphs draw from the same samples. A stop request skips any remaining graph.
  for (int g = 1; g <= grafieken && !StopVerzoek; ++g) TekenGrafiek(p, g, th, x, hoogte, monsters);
  p.restore();
}

void TGrEfTekObjekt::TekenGrafiek(QPainter& p, int g, int th, int x0, int hoogte,
                                  const std::array<std::vector<TMonster>, 14>& monsters) {
  const TOrvanHoroskoop& n = *Horoskoop;
  const int boven = GrafBoven[g], onder = GrafOnder[g], h = onder - boven;
  const int breedte = PixelBreedte();
  // An out-of-range type falls back to longitude. Bounded types always use harmonic 1.
  const std::uint8_t type = Type[g] < AantalGrafTypen ? Type[g] : std::uint8_t{GrafLengte};
  const int harm = IsCirkelType(type) ? std::max<int>(1, Harmonische[g]) : 1;
  // Fraction 0 is the bottom of the band and 1 is its top.
  auto yVan = [&](double f) { return onder - Rond(h * f); };

  // 1, 2. Font, frame and time axis.
  ZetFont(p, "Arial", 2 * th / 3);
  ZetPen(p, Zwart, 1);
  TekenAs(p, g);
  // The clip keeps lines and curves inside the plot. It is switched off for the grid's 30-degree
  // lines and reset afterwards.
  const QRect vak(Links, boven, breedte + 1, h + 1);
  p.setClipRect(vak);

  // 3. The zero line of latitude and declination.
  if (!IsCirkelType(type)) p.drawLine(Links, boven + h / 2, Rechts, boven + h / 2);

  // 4. Natal reference lines.
  std::vector<TPosItem> natalItems;
  if (IsNatal && n.Berekend) {
    for (int o = 1; o <= 25; ++o) {
      if (!Referentie[o]) continue;
      const double f = GrafFractie(type, harm, NatalWaarde(n, type, o));
      ZetPen(p, Instellingen.Kleuren.Pla[o], 1, Qt::DotLine);
      p.drawLine(Links, yVan(f), Rechts, yVan(f));
      ++ReferentieLijnen[g];
      if (!IsCirkelType(type)) {
        ZetPen(p, Instellingen.Kleuren.Pla[o], 1);
        // Bounded types also get a coloured line of short pieces every 10 pixels, at the mirrored
        // height 1 - f.
        const int ys = yVan(1 - f);
        for (int k = 1; k <= breedte / 10; ++k) p.drawLine(Links + 10 * k, ys, Links + 10 * k + 1, ys);
      }
      natalItems.emplace_back(f, o);
    }
  }

  // 5. Degree grid.
  {
    p.save();
    p.setPen(QPen(Instellingen.InvZwartWit ? QColor(20, 20, 20) : QColor(240, 240, 240), 1));
    ZetFont(p, "Arial Narrow", th / 2);
    const int lh = TekstHoogte(p);
    for (const int v : GrafRasterWaarden(type, harm)) {
      // On circular types, v is a degree within the shown range, so it is placed at v × harmonic /
      // 360 directly.
      const double f = IsCirkelType(type) ? v * harm / 360.0 : GrafFractie(type, 1, v);
      const int yl = yVan(f);
      // Multiples of 30 are drawn unclipped and reach Marge pixels into the right margin.
      p.setClipping(v % 30 == 0 ? false : true);
      p.setPen(QPen(Instellingen.InvZwartWit ? QColor(20, 20, 20) : QColor(240, 240, 240), 1));
      p.drawLine(Links, yl, v % 30 == 0 ? Rechts + Marge : Rechts, yl);
      p.setClipping(true);
      p.setPen(QColor(80, 80, 80));
      const QString label = QString::number(v);
      TekstOp(p, Rechts - 3 - TekstBreedte(p, label), yl - lh, label);
      ++RasterLijnen[g];
    }
    p.restore();
    p.setClipRect(vak);
  }

  // 6. Transit curves.
  std::vector<TPosItem> transitItems;
  const int dikte = std::max(1, Rond(hoogte * 0.001));
  const int N = AantalMonsters;
  for (int m = 1; m <= 13; ++m) {
    const auto& reeks = monsters[m];
    if (reeks.empty()) continue;
    ZetPen(p, Instellingen.Kleuren.Pla[m], dikte);
    QPolygon lijn;
    int xv = 0, yv = 0;
    for (std::size_t i = 0; i < reeks.size(); ++i) {
      const double f = GrafFractie(type, harm, reeks[i].waarde[type]);
      // Sample i is placed at i / N of the plot width, matching its sample time.
      const int xp = Links + Rond(breedte * static_cast<double>(i) / N);
      const int yp = yVan(f);
      if (i == 0) {
        // The first sample's height sets the glyph position in the left transit column.
        transitItems.emplace_back(f, m);
      } else if (IsCirkelType(type) && yp - yv > h / 2) {
        lijn << QPoint(xp, yp - h);
        p.drawPolyline(lijn);
        lijn.clear();
        lijn << QPoint(xv, yv + h);
        ++Omslagen[g];
      } else if (IsCirkelType(type) && yp - yv < -h / 2) {
        lijn << QPoint(xp, yp + h);
        p.drawPolyline(lijn);
        lijn.clear();
        lijn << QPoint(xv, yv - h);
        ++Omslagen[g];
      }
      lijn << QPoint(xp, yp);
      xv = xp;
      yv = yp;
    }
    if (lijn.size() > 1) p.drawPolyline(lijn);
    // Krommen counts every non-empty series, including one with a single sample that draws no
    // line.
    ++Krommen[g];
  }
  p.setClipping(false);

  // 7. Scale label.
  ZetFont(p, "Arial", 2 * th / 3);
  ZetPen(p, Zwart, 1);
  SchaalTekst[g] = Vertaal(GrafTypeSleutels[type]) + GrafBereikTekst(type, harm);
  TekstOp(p, Links, boven - TekstHoogte(p), Q(SchaalTekst[g]));

  // 8. Glyph columns: natal at the right, transits at the left, the first at the nearer column.
  SpreidPosities(natalItems, 100, 1.05, -0.05, 0.02);
  for (std::size_t k = 0; k < natalItems.size(); ++k) {
    // Natal glyphs alternate between two columns: even indices sit a third of the margin right of
    // the plot, odd ones two thirds.
    const int xg = Rechts + (k % 2 == 0 ? Marge / 3 : 2 * Marge / 3);
    ZetPen(p, Instellingen.Kleuren.Pla[natalItems[k].Object], 1);
    TekenObjektSymbool(p, natalItems[k].Object, QPoint(xg, yVan(natalItems[k].Getoond)));
  }
  SpreidPosities(transitItems, 500, 1.05, -0.05, 0.03);
  for (std::size_t k = 0; k < transitItems.size(); ++k) {
    // The transit columns mirror this in the left margin from x0, with even indices at two thirds,
    // nearer the plot.
    const int xg = x0 + (k % 2 == 0 ? 2 * Marge / 3 : Marge / 3);
    ZetPen(p, Instellingen.Kleuren.Pla[transitItems[k].Object], 1);
    TekenObjektSymbool(p, transitItems[k].Object, QPoint(xg, yVan(transitItems[k].Getoond)));
  }
}

}  // namespace orvan
