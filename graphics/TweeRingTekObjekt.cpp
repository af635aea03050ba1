#include "graphics/TweeRingTekObjekt.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "astro/AstroGlo.h"
#include "graphics/AntiOverlap.h"
#include "graphics/AstroBMPsymbolen.h"
#include "horoscope/Aspekt.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "astro/AstroTermen.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "time_place/KonvUtil.h"

namespace orvan {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

int Rond(double x) { return static_cast<int>(std::lround(x)); }

// The outer ring: the natal wheel stands inside at this fraction of the outer radius.
inline constexpr double RingBinnen = 0.9;
// The spreading of the ring's glyphs: passes, and the least distance in degrees.
inline constexpr int RingPassen = 100;
inline constexpr double RingAfstand = 4.0;

// The universal date and time of a chart, followed by " (GMT)".
std::string UTTekst(const THoroskoop& h) {
  return DatumTijdTekst(HuidigeTaal, h.UTDatum, Instellingen.Datuminvoermode, h.UTTijd) + " (GMT)";
}

bool Klaar(const THoroskoop* h) { return h && h->Berekend; }

}  // namespace

const THoroskoop* TMomCirkelTekObjekt::MomentHoroskoop() const {
  if (!Natal) return nullptr;
  switch (Soort) {
    case SoortTransit: return &Natal->Transit();
    case SoortSekProg: return &Natal->SekProg();
    case SoortPrimDir: return &Natal->PrimDir();
    default: return nullptr;
  }
}

std::string TMomCirkelTekObjekt::SoortNaam() const {
  switch (Soort) {
    case SoortTransit: return Vertaal("Transits");
    case SoortSekProg: return Vertaal("SekProg");
    case SoortPrimDir: return Vertaal("PrimDir") + " " + std::string(1, Instellingen.PrimDirSysteem);
    default: return {};
  }
}

void TMomCirkelTekObjekt::Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
                                std::int32_t hoogte) {
  TTekenObjekt::Teken(p, x, y, breedte, hoogte);
  const THoroskoop* moment = MomentHoroskoop();
  Horoskoop = Natal;
  if (!Klaar(Natal) || !Klaar(moment) || breedte <= 0 || hoogte <= 0) return;

  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setBrush(Qt::NoBrush);

  // 1. The natal chart's description and its date, place and day-number lines.
  ZetFont(p, "Arial", Rond(hoogte / 50.0));
  ZetPen(p, Zwart, 1);
  const int th = TekstHoogte(p);
  TekstOp(p, x, y, Q(Natal->Naam()));
  ZetFont(p, "Arial", Rond(hoogte / 60.0));
  const std::string regels[3] = {Natal->Data.ClockTime ? Natal->KlokTekst() : Natal->GMTTekst(),
                                 Natal->PlaatsTekst(), Natal->JulDatTekst()};
  for (int i = 0; i < 3; ++i) TekstOp(p, x, y + (i + 1) * th, Q(regels[i]));

  // 2. The kind and the event moment in universal time (a progressed or directed chart's own
  // moment is the progressed day, which says nothing to the user).
  ZetFont(p, "Arial", Rond(hoogte / 50.0));
  TekstOp(p, x, y + 5 * th, Q(SoortNaam()));
  TekstOp(p, x, y + 6 * th, Q(UTTekst(Natal->Transit())));   // the event moment

  // 3. House system and information block.
  TekenHuisSysteem(p, x, y, breedte, hoogte);
  TekenInfo(p, x, y, breedte, hoogte);

  // 4, 5. The natal wheel and the moment ring; progressions and directions with their cusps.
  const int Ro = Rond(0.45 * hoogte);
  if (!MoetStoppen())
    TekenTweeRingen(p, *moment, Soort != SoortTransit, x + breedte - Ro, y + hoogte / 2, Ro);

  // 6. The moment objects against the natal objects.
  if (!MoetStoppen()) {
    ZetFont(p, "Arial", Rond(hoogte / 57.0));
    ZetPen(p, Zwart, std::max(1, Rond(hoogte * 0.001)));
    TekenTweeKaartRooster(p, *moment, x, y + Rond(0.4 * hoogte), x + breedte - Rond(2.14 * Ro),
                          y + hoogte - 3 * th / 2);
  }
  p.restore();
}

void TMomCirkelTekObjekt::TekenTweeRingen(QPainter& p, const THoroskoop& buiten,
                                          bool ringElementen, int centrumX, int centrumY, int Ro) {
  RingGlyph.fill(QPoint());
  RingGetoond.fill(0);
  RingKuspen = 0;
  TekenWielOp(p, centrumX, centrumY, Rond(RingBinnen * Ro));
  if (Ro < 5 || MoetStoppen()) return;
  Straal = static_cast<float>(Ro);   // the wheel's rotation and centre stay
  WielVak = QRect(centrumX - Ro, centrumY - Ro, 2 * Ro, 2 * Ro);
  ZetPen(p, Instellingen.Kleuren.Cirkel, Diktes[0]);
  p.drawEllipse(QPoint(centrumX, centrumY), Ro, Ro);
  if (ringElementen) TekenRingElementen(p, buiten);
  TekenRingPlaneten(p, buiten);
}

void TMomCirkelTekObjekt::TekenRingElementen(QPainter& p, const THoroskoop& buiten) {
  const double r = RingBinnen;
  ZetPen(p, Instellingen.Kleuren.Huizen, Diktes[0]);
  for (int n = 1; n <= 12; ++n) {
    if (Harmonische != 1 && n != 1 && n != 10) continue;
    const double l = HarmonischeLengte(buiten.Kusp[static_cast<std::size_t>(n)]);
    RadiaalLijn(p, l, 1.0, l, r);
    ++RingKuspen;
  }
  ObjektSymboolSchaal = static_cast<float>(Straal * 0.0003);
  for (int object : {EersteKuspObject, EersteKuspObject + 9}) {
    const double l = HarmonischeLengte(buiten.Lengte(object));
    Pijlpunt(p, l, 1.0);
    TekenObjektSymbool(p, object, PolairPunt(l - 2, (r + 1) / 2));
  }
  if (Harmonische == 1 && Instellingen.HuisNummering) {
    ZetFont(p, "Arial", std::max(1, Rond(Straal / 40)));
    for (int n = 1; n <= 12; ++n) {
      const QPoint q = PolairPunt(Midpunt(buiten.Kusp[static_cast<std::size_t>(n)],
                                          buiten.Kusp[static_cast<std::size_t>(n % 12 + 1)]),
                                  1 - 0.7 * (1 - r));
      TekstGecentreerd(p, q.x(), q.y(), QString::number(n));
    }
  }
}

void TMomCirkelTekObjekt::TekenRingPlaneten(QPainter& p, const THoroskoop& buiten) {
  std::vector<TPosItem> items;
  for (int obj = ObjZon; obj <= ObjLilith; ++obj)
    if (Instellingen.PlaOpTek[static_cast<std::size_t>(obj)])
      items.emplace_back(HarmonischeLengte(buiten.Lengte(obj)), obj);
  SpreidPosities(items, RingPassen, 360, 0, RingAfstand);
  ObjektSymboolSchaal = static_cast<float>(Straal * 0.0003);
  const int w1 = Diktes[0], w3 = Diktes[2];
  for (const TPosItem& it : items) {
    const auto obj = static_cast<std::size_t>(it.Object);
    ZetPen(p, Instellingen.Kleuren.Pla[obj], w3);
    const QPoint q = PolairPunt(it.Getoond, 0.95);
    TekenObjektSymbool(p, it.Object, q);
    RingGlyph[obj] = q;
    RingGetoond[obj] = it.Getoond;
    ZetPen(p, Instellingen.Kleuren.Pla[obj], w1);
    RadiaalLijn(p, it.Exact, 0.9125, it.Exact, RingBinnen);
  }
}

void TMomCirkelTekObjekt::TekenTweeKaartRooster(QPainter& p, const THoroskoop& buiten, int links,
                                                int boven, int rechts, int onder) {
  TweeKaartAspekten = 0;
  TweeKaartVak = QRect();
  const THoroskoop& binnen = *Horoskoop;
  if (rechts - links < 14 || onder - boven < 14) return;
  TweeKaartVak = QRect(QPoint(links, boven), QPoint(rechts, onder));
  constexpr int N = 14;   // a header row and column and thirteen objects each
  const double cw = static_cast<double>(rechts - links) / N, ch = static_cast<double>(onder - boven) / N;
  const double m = std::min(cw, ch);
  ObjektSymboolSchaal = static_cast<float>(m * 0.0028);
  auto celX = [&](int kolom) { return links + Rond(kolom * cw); };
  auto celY = [&](int rij) { return boven + Rond(rij * ch); };
  auto midden = [&](int kolom, int rij) {
    return QPoint(celX(kolom) + Rond(cw / 2), celY(rij) + Rond(ch / 2));
  };
  // The inner chart's glyphs head the columns, the outer chart's the rows.
  for (int i = 1; i < N; ++i) {
    ZetPen(p, Instellingen.Kleuren.Pla[static_cast<std::size_t>(i)], 1);
    TekenObjektSymbool(p, i, midden(i, 0));
    TekenObjektSymbool(p, i, midden(0, i));
  }
  const int lijnDikte = p.pen().width();
  const bool eigenOrb = EigenOrbTussen(buiten, binnen);
  ZetFont(p, "Arial narrow", Rond(m / 3.2));
  for (int i = 1; i < N; ++i) {
    for (int j = 1; j < N; ++j) {
      const int cx = celX(j), cy = celY(i);
      p.fillRect(QRect(cx + 2, cy + 1, Rond(cw) - 4, Rond(ch) - 2), UitvoerQKleur(Wit));
      double afwijking = 0;
      const int k = std::abs(ZoekAspekt(eigenOrb, HarmonischeLengte(buiten.Lengte(i)),
                                        HarmonischeLengte(binnen.Lengte(j)), afwijking));
      if (k == 0) continue;
      ++TweeKaartAspekten;
      TekenAspektCel(p, k, afwijking, cx, cy, cw, ch);
    }
  }
  ZetPen(p, Zwart, lijnDikte);
  for (int k = 0; k <= N; ++k) {
    p.drawLine(links, celY(k), celX(N), celY(k));
    p.drawLine(celX(k), boven, celX(k), celY(N));
  }
}

const THoroskoop* TPartnerTekObjekt::MomentHoroskoop() const { return Partner; }

void TPartnerTekObjekt::Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
                              std::int32_t hoogte) {
  TTekenObjekt::Teken(p, x, y, breedte, hoogte);
  Horoskoop = Natal;
  if (!Klaar(Natal) || !Klaar(Partner) || breedte <= 0 || hoogte <= 0) return;

  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setBrush(Qt::NoBrush);
  ZetPen(p, Zwart, 1);
  ZetFont(p, "Arial", Rond(hoogte / 50.0));
  const int th = TekstHoogte(p);
  // 1, 2. The inner chart's name and lines, then the outer chart's.
  auto beschrijf = [&](const THoroskoop& h, const char* ring, int rij) {
    ZetFont(p, "Arial", Rond(hoogte / 50.0));
    TekstOp(p, x, y + rij * th, Q(h.Naam() + " (" + Vertaal(ring) + ")"));
    ZetFont(p, "Arial", Rond(hoogte / 60.0));
    const std::string regels[3] = {h.PlaatsTekst(), h.KlokTekst(), h.GMTTekst()};
    for (int i = 0; i < 3; ++i) TekstOp(p, x, y + (rij + i + 1) * th, Q(regels[i]));
  };
  beschrijf(*Natal, "Binnen", 0);
  beschrijf(*Partner, "Buiten", 5);

  // 3. House system (of the inner chart) and information block.
  TekenHuisSysteem(p, x, y, breedte, hoogte);
  TekenInfo(p, x, y, breedte, hoogte);

  // 4. The inner wheel and the partner's ring.
  const int Ro = Rond(0.45 * hoogte);
  if (!MoetStoppen()) TekenTweeRingen(p, *Partner, true, x + breedte - Ro, y + hoogte / 2, Ro);

  // 5. The partner's objects against the natal objects.
  if (!MoetStoppen()) {
    ZetFont(p, "Arial", Rond(hoogte / 57.0));
    ZetPen(p, Zwart, std::max(1, Rond(hoogte * 0.001)));
    TekenTweeKaartRooster(p, *Partner, x, y + Rond(0.4 * hoogte), x + breedte - Rond(2.1 * Ro),
                          y + hoogte - 3 * th / 2);
  }
  p.restore();
}

void TDubbelTekObjekt::Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
                             std::int32_t hoogte) {
  TTekenObjekt::Teken(p, x, y, breedte, hoogte);
  Centra.fill(QPoint());
  Straal2 = 0;
  if (!Klaar(HoroskoopA) || !Klaar(HoroskoopB) || breedte <= 0 || hoogte <= 0) return;

  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setBrush(Qt::NoBrush);
  // 1. Name, place, clock time and universal time of each chart above its wheel.
  ZetFont(p, "Arial", Rond(hoogte / 50.0));
  ZetPen(p, Zwart, 1);
  const int th = TekstHoogte(p);
  const THoroskoop* kaarten[2] = {HoroskoopA, HoroskoopB};
  for (int k = 0; k < 2; ++k) {
    const THoroskoop& h = *kaarten[k];
    const std::string regels[4] = {h.Naam(), h.PlaatsTekst(), h.KlokTekst(), h.GMTTekst()};
    for (int i = 0; i < 4; ++i) TekstOp(p, x + k * breedte / 2, y + i * th, Q(regels[i]));
  }
  // 2. Both wheels, each in the middle of its half below the four header lines: the arrows of the
  // axes that reach beyond the ring stay on the page, the header stays off the ring, also on a
  // page wider than 2 : 1.
  const int kop = 4 * th;
  const int R = std::max(1, std::min(Rond(breedte / 4.3), (hoogte - kop) / 2 - 1));
  Straal2 = R;
  const int midden = y + kop + (hoogte - kop) / 2;
  Centra = {QPoint(x + breedte / 4, midden), QPoint(x + breedte - breedte / 4, midden)};
  for (int k = 0; k < 2 && !MoetStoppen(); ++k) {
    Horoskoop = kaarten[k];
    ZetFont(p, "Arial", Rond(hoogte / 57.0));
    TekenWielOp(p, Centra[static_cast<std::size_t>(k)].x(), Centra[static_cast<std::size_t>(k)].y(), R);
  }
  // 3. House system (of chart A) and information block.
  Horoskoop = HoroskoopA;
  if (!StopVerzoek) {
    TekenHuisSysteem(p, x, y, breedte, hoogte);
    TekenInfo(p, x, y, breedte, hoogte);
  }
  p.restore();
}

TTraTekObjekt& TraTekObjekt() {
  static TTraTekObjekt objekt;
  return objekt;
}
TSekProgTekObjekt& SekProgTekObjekt() {
  static TSekProgTekObjekt objekt;
  return objekt;
}
TPrimDirTekObjekt& PrimDirTekObjekt() {
  static TPrimDirTekObjekt objekt;
  return objekt;
}
TPartnerTekObjekt& PartnerTekObjekt() {
  static TPartnerTekObjekt objekt;
  return objekt;
}
TDubbelTekObjekt& DubbelTekObjekt() {
  static TDubbelTekObjekt objekt;
  return objekt;
}

}  // namespace orvan
