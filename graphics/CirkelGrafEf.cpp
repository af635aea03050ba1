/*
 * Draws the circular graphic ephemeris onto a painter: the natal wheel, header texts, an outer
 * ring, one spiral per selected transiting object and a legend. The spiral longitudes are sampled
 * first, while the natal chart lends its period to its transit chart, and are drawn after the
 * lending ends. The test fields are reset at the start of each call, so they describe the latest
 * drawing.
 */
#include "graphics/CirkelGrafEf.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/PlaCalculator.h"
#include "horoscope/PeriodeLening.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "time_place/JulDayF.h"
#include "time_place/KonvUtil.h"

namespace orvan {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
int Rond(double x) { return static_cast<int>(std::lround(x)); }

std::string ZonderVoorloop(std::string s) {
  const auto i = s.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : s.substr(i);
}

}  // namespace

TCirkelGrafEf& CirkelGrafEf() {
  // A function-local static, built on the first call and shared by every later one.
  static TCirkelGrafEf objekt;
  return objekt;
}

void TCirkelGrafEf::Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
                          std::int32_t hoogte) {
  TTekenObjekt::Teken(p, x, y, breedte, hoogte);
  AantalMonsters = 0;
  Getekend.fill(false);
  GlyphPunt.fill(QPoint());
  Horoskoop = Natal;
  if (!Natal || !Natal->Berekend || !Natal->PeriodeGezet || Natal->PeriodeLengte < 1 ||
      breedte <= 0 || hoogte <= 0)
    return;
  TOrvanHoroskoop& n = *Natal;
  // Example: hoogte 800 gives R 400, wheel radius r 300 and outer radius ro 366.
  const int R = hoogte / 2;

  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setBrush(Qt::NoBrush);

  // 1. The natal wheel at radius 0.75 R, centred at (x + breedte − R, y + R).
  const int r = Rond(0.75 * R);
  ZetFont(p, "Arial", std::max(1, hoogte / 57));
  ZetPen(p, Zwart, std::max(1, Rond(hoogte * 0.001)));
  const int wielBreedte = breedte - R + r + 1;
  TekenWiel(p, 0, y + R - (r + 1), x + wielBreedte, 2 * (r + 1), TekstHoogte(p));
  // With Straal under 4 pixels only the wheel is drawn.
  if (Straal < 4) {
    p.restore();
    return;
  }

  // 3. Texts.
  ZetFont(p, "Arial", std::max(1, hoogte / 50));
  ZetPen(p, Zwart, 1);
  const int th = TekstHoogte(p);
  TekstOp(p, x, y, Q(n.Naam()));
  ZetFont(p, "Arial", std::max(1, hoogte / 60));
  const std::string regels[3] = {n.PlaatsTekst(), n.Data.ClockTime ? n.KlokTekst() : std::string(),
                                 n.GMTTekst()};
  for (int i = 0; i < 3; ++i) TekstOp(p, x, y + (i + 1) * th, Q(regels[i]));
  ZetFont(p, "Arial", std::max(1, hoogte / 50));
  const int mode = Instellingen.Datuminvoermode;
  const std::string periode =
      Vertaal("Transits") + " " + ZonderVoorloop(DatumKort10(mode, n.PeriodeStart)) + " - " +
      ZonderVoorloop(DatumKort10(mode, n.PeriodeStart + n.PeriodeLengte));
  TekstOp(p, x, y + 5 * th, Q(periode));

  // 4. Outer circle and the radial lines every 10 degrees.
  const int ro = Rond(0.915 * R);
  // fo is the outer radius in wheel radii, e.g. 366 / 300 = 1.22; the radial lines run from it in
  // to 1.
  const double fo = ro / (0.75 * R);
  const QPoint centrum(CentrumX, CentrumY);
  ZetPen(p, Instellingen.Kleuren.BuitenCirkel, 1);
  p.drawEllipse(centrum, ro, ro);
  for (int g = 0; g < 360; g += 10) RadiaalLijn(p, g, fo, g, 1.0);

  // 5. The spirals, sampled moment by moment for every selected object at once.
  const std::int32_t N = AantalStappen(SoortTransit, n.PeriodeLengte, 3);
  AantalMonsters = N;
  std::array<std::vector<double>, 14> lengten;
  std::vector<int> gekozen;
  for (int m = 1; m <= 13; ++m)
    if (Instellingen.TraObj[m]) gekozen.push_back(m);
  {
    // The lending lasts only for this block; the spirals are drawn afterwards from the copied
    // longitudes.
    TPeriodeLening lening(n);
    TTransitHoroskoop& t = n.Transit();
    if (t.BerekenMoment(n.PeriodeStart)) {
      // The stop request is checked every stap samples, e.g. N 400 gives a check every 20.
      const int stap = std::max(1, N / 20);
      for (std::int32_t j = 0; j <= N && !gekozen.empty(); ++j) {
        if (j % stap == 0 && MoetStoppen()) break;
        // j runs to N inclusive, so N + 1 samples span the period with the last at its end.
        t.ZetJD(n.PeriodeStart + static_cast<double>(j) * n.PeriodeLengte / N);
        // A moment outside the calculator's range or a failed object ends the sampling, leaving
        // shorter series.
        if (!PlaCalculator().BinnenBereik(t.ET)) break;
        bool goed = true;
        for (const int m : gekozen) {
          const int slot = THoroskoop::Slot(m);
          if (!(goed = t.BerekenPlaneet(slot))) break;
          lengten[m].push_back(t.PlaLengte[slot]);
        }
        if (!goed) break;
      }
    }
  }
  // Halfway between R and ro, in wheel radii: (400 + 366) / 2 / 300 ≈ 1.277.
  const double glyphStraal = ((R + ro) / 2.0) / (0.75 * R);
  for (const int m : gekozen) {
    const auto& reeks = lengten[m];
    if (reeks.empty() || StopVerzoek) continue;
    ZetPen(p, Instellingen.Kleuren.Pla[m], std::max(1, Rond(hoogte * 0.001)));
    QPolygon lijn;
    for (std::size_t j = 0; j < reeks.size(); ++j) {
      // rho rises linearly from 1 at the start to fo at the end of the period, so a shortened
      // series stops short of the outer circle.
      const double rho = (fo - 1) * static_cast<double>(j) / N + 1;
      lijn << PolairPunt(HarmonischeLengte(reeks[j]), rho);
    }
    p.drawPolyline(lijn);
    BeginLengte[m] = reeks.front();
    EindLengte[m] = reeks.back();
    Getekend[m] = true;
    ZetPen(p, Instellingen.Kleuren.Pla[m], 1);
    TekenObjektSymbool(p, m, PolairPunt(HarmonischeLengte(reeks.back()), glyphStraal));
  }

  // 6. Legend: the start and end position of every object drawn.
  if (!StopVerzoek) {
    ZetFont(p, "Arial", std::max(1, hoogte / 50));
    const int lh = Rond(1.22 * th);
    int k = 0;
    // Glyph half size becomes lh × 0.0033 × 110, about 0.36 lh, so glyphs fit the legend rows.
    ObjektSymboolSchaal = TekenSymboolSchaal = static_cast<float>(lh * 0.0033);
    for (const int m : gekozen) {
      if (!Getekend[m]) continue;
      ++k;
      const int yc = y + 6 * th + k * lh;
      TekenLengteRij(p, m, BeginLengte[m], x, yc, lh);
      ZetFont(p, "Arial", std::max(1, hoogte / 50));
      ZetPen(p, Zwart, 1);
      TekstOp(p, x + Rond(5.2 * lh), yc - th / 2, QStringLiteral("-"));
      TekenLengteRij(p, 0, EindLengte[m], x + 6 * lh, yc, lh);
    }
  }

  // 7. House-system note and information block.
  TekenHuisSysteem(p, x, y, breedte, hoogte);
  TekenInfo(p, x, y, breedte, hoogte);
  p.restore();
}

}  // namespace orvan
