/*
 * Draws the linear chart: a 0..360° scale divided by the harmonic, with one strip for each flagged
 * pair of row and comparison. Row 0 is the vernal point, followed by 15 objects in each of four
 * blocks of chart kinds. Soort sets the number of comparisons, the chart each letter stands for,
 * and the number of rows shown. Teken requires every comparison chart to be calculated, then lays
 * out the header, scale and sign glyphs. It calls TekenStrook for each flag, which plots object
 * distances and records glyph positions in Stroken.
 */
#include "graphics/LineairTekObjekt.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/AstroGlo.h"
#include "graphics/AntiOverlap.h"
#include "horoscope/THoroskoop.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "time_place/JulDayF.h"

namespace orvan {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
int Rond(double x) { return static_cast<int>(std::lround(x)); }

constexpr TKleur Kastanje = Rgb(128, 0, 0);
constexpr TKleur Groenblauw = Rgb(0, 128, 128);
constexpr TKleur Rood = Rgb(255, 0, 0);

// The objects of a block: 1..13, Ascendant, MC.
constexpr int BlokObjekten[15] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, ObjAscendant, ObjMC};

// "22.5", "90" (a label ending in ".0" loses it).
std::string HoekLabel(double hoek) {
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%.1f", hoek);
  std::string s = tekst;
  // For example, 90 gives "90.0", which becomes "90", while 22.5 stays "22.5".
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

std::string Omschrijving(const THoroskoop* h) { return h ? h->Naam() : std::string(); }

}  // namespace

int LinVergelijkingen(int soort) {
  // Moment charts compare against four charts (R, T, S, P), relationship charts against two (A,
  // B), and others against one.
  return soort == LinSoortMoment ? 4 : soort == LinSoortRelatie ? 2 : 1;
}

TLineairTekObjekt& LineairTekObjekt() {
  static TLineairTekObjekt objekt;
  return objekt;
}

TLineairTekObjekt::TLineairTekObjekt() {
  static const char blokken[4] = {'R', 'T', 'S', 'P'};
  Rijen[0] = TLinRij{};
  for (int b = 0; b < 4; ++b)
    for (int i = 0; i < 15; ++i) {
      // Rows are numbered 1 + 15 × block + position. For example, the first object of block T is
      // row 16, and the MC of block P is row 60.
      TLinRij& r = Rijen[1 + 15 * b + i];
      r.Soort = blokken[b];
      r.Object = static_cast<std::uint8_t>(BlokObjekten[i]);
    }
  // At first: the vernal point against the first chart, the natal Sun (partner A's) against the
  // first two.
  Rijen[0].Vlag[1] = true;
  Rijen[1].Vlag[1] = Rijen[1].Vlag[2] = true;
  ZetSoort(LinSoortGeboorte);
}

void TLineairTekObjekt::ZetSoort(int soort) {
  Soort = static_cast<std::uint8_t>(std::clamp(soort, 0, 2));
  // The visible row counts are 61 (vernal point and four blocks), 31 (two blocks) or 16 (one
  // block).
  AantalRijen = Soort == LinSoortMoment ? 61 : Soort == LinSoortRelatie ? 31 : 16;
  // Rows 1..30 are relabelled by kind, A/B for relationships and R/T otherwise. Rows 31..60 keep
  // the S and P set by the constructor.
  for (int i = 1; i <= 30; ++i) {
    if (Soort == LinSoortRelatie)
      Rijen[i].Soort = i <= 15 ? 'A' : 'B';
    else
      Rijen[i].Soort = i <= 15 ? 'R' : 'T';
  }
}

std::string TLineairTekObjekt::TekstBijFractie(double fractie) const {
  char tekst[32];
  // Converts a fraction of the scale to degrees of the shown range: 0.5 at harmonic 4 gives 45.0.
  std::snprintf(tekst, sizeof tekst, "%.1f\xC2\xB0", fractie * 360.0 / std::max<int>(1, Harmonische));
  return tekst;
}

const THoroskoop* TLineairTekObjekt::RijKaart(char soort) const {
  switch (soort) {
    case 'T': return Transit;
    case 'S': return SekProg;
    case 'P': return PrimDir;
    case 'B': return KaartB;
    // Every letter other than T, S, P and B, including R and A, maps to chart A.
    default: return KaartA;
  }
}

char TLineairTekObjekt::VergelijkSoort(int v) const {
  // In moment mode the comparison number is clamped to 1..4, so v = 2 gives 'T'.
  if (Soort == LinSoortMoment) return "RTSP"[std::clamp(v, 1, 4) - 1];
  if (Soort == LinSoortRelatie) return v == 2 ? 'B' : 'A';
  return 'R';
}

const THoroskoop* TLineairTekObjekt::VergelijkKaart(int v) const {
  return RijKaart(VergelijkSoort(v));
}

void TLineairTekObjekt::Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
                              std::int32_t hoogte) {
  TTekenObjekt::Teken(p, x, y, breedte, hoogte);
  SchaalLabels = {};
  TekenGlyphs = 0;
  Stroken.clear();
  const int vergelijkingen = LinVergelijkingen(Soort);
  for (int v = 1; v <= vergelijkingen; ++v)
    if (!VergelijkKaart(v) || !VergelijkKaart(v)->Berekend) return;
  if (breedte <= 0 || hoogte <= 0) return;
  const int harm = std::max<int>(1, Harmonische);

  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setBrush(Qt::NoBrush);

  // 1. Text height, strip area, horizontal extent.
  ZetFont(p, "Arial", std::max(1, hoogte / 50));
  const int th = TekstHoogte(p);
  StrookBoven = y + 2 * th + th / 2;   // the title, half a line, the scale labels
  StrookOnder = y + hoogte;
  StrookHoogte = StrookOnder - StrookBoven;
  // The birth layout uses a 3% left margin and 95% width; the other kinds use 5% and 92%, leaving
  // room for the kind letters at both sides.
  const double links = Soort == LinSoortGeboorte ? 0.03 : 0.05;
  const double deel = Soort == LinSoortGeboorte ? 0.95 : 0.92;
  Links = x + Rond(breedte * links);
  Rechts = Links + Rond(breedte * deel);
  const int w = PixelBreedte();
  // Maps degrees to pixels across the plot: 90 degrees on a 400-pixel plot gives Links + 100.
  auto xVan = [&](double hoek) { return Links + Rond(w * hoek / 360.0); };

  // 2. Header.
  ZetPen(p, Zwart, 1);
  std::string kop = Titel;
  if (Soort == LinSoortMoment && Transit) {
    kop = "R: " + Omschrijving(KaartA) + ", T/S/P: " +
          DatumTijdTekst(HuidigeTaal, Transit->UTDatum, Instellingen.Datuminvoermode, Transit->UTTijd) +
          " (GMT)";
  } else if (Soort == LinSoortRelatie) {
    kop = "A: " + Omschrijving(KaartA) + ", B: " + Omschrijving(KaartB);
  }
  TekstOp(p, x, y, Q(kop));

  // 3. Scale.
  ZetPen(p, Kastanje, 1);
  for (int i = 0; i <= 4; ++i) {
    const int xl = xVan(90.0 * i);
    p.drawLine(xl, StrookBoven, xl, StrookOnder);
    // The labels show degrees of the shown range: at harmonic 4 the lines read 0, 22.5, 45, 67.5
    // and 90.
    SchaalLabels[i] = HoekLabel(90.0 * i / harm);
    const QString label = Q(SchaalLabels[i]);
    TekstOp(p, xl - TekstBreedte(p, label) - 2, StrookBoven - th, label);
  }

  // 4. Sign glyphs along the top at harmonic 1.
  const int pen = std::max(1, Rond(hoogte * 0.001));
  if (harm == 1) {
    TekenSymboolSchaal = static_cast<float>(th * 0.006);
    for (int i = 0; i < 12; ++i) {
      ZetPen(p, Instellingen.Kleuren.Element[i % 4 + 1], pen);
      // Each sign glyph sits at the centre of its twelfth of the plot, coloured by element in a
      // repeating cycle of four.
      TekenTekenSymbool(p, i, QPoint(Links + Rond(w * (i + 0.5) / 12), StrookBoven - th / 2));
      ++TekenGlyphs;
    }
  }

  // 5. The strips of the rows with a flag, one under the other.
  int aantal = 0;
  for (int r = 0; r < AantalRijen; ++r)
    for (int v = 1; v <= vergelijkingen; ++v) aantal += Rijen[r].Vlag[v];
  if (aantal > 0) {
    const double strook = static_cast<double>(StrookHoogte) / aantal;
    // The glyph scale follows the strip height but is capped by a fraction of the page height.
    ObjektSymboolSchaal = static_cast<float>(std::min(strook * 0.0012, hoogte * 0.0002));
    int k = 0;
    for (int r = 0; r < AantalRijen && !MoetStoppen(); ++r)
      for (int v = 1; v <= vergelijkingen; ++v)
        if (Rijen[r].Vlag[v]) TekenStrook(p, r, v, StrookBoven + Rond((k++ + 0.5) * strook), x, breedte);
  }
  p.restore();
}

void TLineairTekObjekt::TekenStrook(QPainter& p, int rij, int v, int yLijn, int x0,
                                    int breedteTotaal) {
  const TLinRij& r = Rijen[rij];
  // Row 0 has no object of its own and measures from 0° in chart A.
  const THoroskoop* ref = rij == 0 ? KaartA : RijKaart(r.Soort);
  const THoroskoop* vgl = VergelijkKaart(v);
  if (!ref || !vgl) return;
  const int w = PixelBreedte();
  const int harm = std::max<int>(1, Harmonische);
  const double s = ObjektSymboolSchaal;
  const int glyphAfstand = Rond(167 * s);
  const int streep = std::max(2, Rond(60 * s));
  auto xVan = [&](double hoek) { return Links + Rond(w * hoek / 360.0); };
  TStrook verslag{rij, v, {}};

  // 1. Kind letters of the event and relationship kinds, in the size of the glyphs (as the letters
  // of the Ascendant and MC).
  ZetFont(p, "Arial", std::max(1, Rond(180 * s)));
  ZetPen(p, Zwart, 1);
  if (Soort != LinSoortGeboorte) {
    if (rij != 0) TekstGecentreerd(p, x0 + Rond(breedteTotaal * 0.01), yLijn, QString(QChar(r.Soort)));
    const QString vs(QChar(VergelijkSoort(v)));
    TekstOp(p, Rechts + 4, yLijn - TekstHoogte(p), vs);
  }

  // 2. Reference glyph and baseline.
  const double refLengte = rij == 0 ? 0.0 : ref->Lengte(r.Object);
  const QPoint refPunt(Links - Rond(PixelBreedte() * 0.016), yLijn);
  if (rij == 0) {
    TekenSymboolSchaal = static_cast<float>(s);
    ZetPen(p, Instellingen.Kleuren.Element[1], 1);
    TekenTekenSymbool(p, 0, refPunt);
  } else {
    ZetPen(p, Instellingen.Kleuren.Pla[r.Object], 1);
    TekenObjektSymbool(p, r.Object, refPunt);
  }
  ZetPen(p, Zwart, 1);
  p.drawLine(Links, yLijn, Rechts, yLijn);

  // 3, 4. The distances of the comparison chart's objects, spread.
  const bool zelfdeKaart = rij != 0 && ref == vgl;
  // In moment mode the transit chart contributes only the first 13 objects, without Ascendant and
  // MC.
  const int aantal = vgl == Transit && Soort == LinSoortMoment ? 13 : 15;
  std::vector<TPosItem> items;
  for (int i = 0; i < aantal; ++i) {
    const int o = BlokObjekten[i];
    if (!Instellingen.PlaAspOpTek[o]) continue;
    if (zelfdeKaart && o == r.Object) continue;
    // Each distance from the reference is multiplied by the harmonic. An object at 40° against a
    // reference at 10° with harmonic 4 gives 120.
    items.emplace_back(Norm360((vgl->Lengte(o) - refLengte) * harm), o);
  }
  // Glyphs at least their own width apart (a glyph is 2 x 110 x the scale wide), never less than
  // 4 degrees: a stellium shows each body beside the others instead of on top of them.
  const double glyphGraden = w > 0 ? (2 * 110 * s + 2) * 360.0 / w : 4.0;
  // For example, with scale 0.01 on a 360-pixel plot, the gap is (2.2 + 2) × 360 / 360 = 4.2
  // degrees.
  SpreidPosities(items, 300, 360, 0, std::max(4.0, glyphGraden));

  // 5. Ticks at the exact distances, glyphs at the spread ones: teal above, red mirrored below.
  for (const TPosItem& it : items) {
    const int xe = xVan(it.Exact);
    ZetPen(p, Zwart, 1);
    p.drawLine(xe, yLijn, xe, yLijn - streep);
    // The mirror point reflects about the middle of the plot: a tick 30 pixels right of Links is
    // mirrored 30 pixels left of Links + w.
    const int xm = Links + w - (xe - Links);
    p.drawLine(xm, yLijn, xm, yLijn + streep);
    const int xg = xVan(it.Getoond);
    const int xgm = Links + w - (xg - Links);
    ZetPen(p, Groenblauw, 1);
    TekenObjektSymbool(p, it.Object, QPoint(xg, yLijn - glyphAfstand));
    ZetPen(p, Rood, 1);
    TekenObjektSymbool(p, it.Object, QPoint(xgm, yLijn + glyphAfstand));
    // The report keeps each object with the x positions of its upper glyph and its mirrored glyph.
    verslag.Objekten.push_back({it.Object, xg, xgm});
  }
  Stroken.push_back(std::move(verslag));
}

}  // namespace orvan
