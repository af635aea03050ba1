/*
 * Draws the transit concentration chart: Teken resets its results, reads the pattern, finds the
 * reference maximum and display percentage, samples the transit chart once per pixel column over
 * the period, stacking a coloured segment per aspect, then writes the name and titled scale.
 */
#include "graphics/TraKoncTekObjekt.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "horoscope/PeriodeLening.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/Q4TraKoncDef.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"

namespace orvan {

TTraKoncTekObjekt& TraKoncTekObjekt() {
  static TTraKoncTekObjekt objekt;
  return objekt;
}

void TTraKoncTekObjekt::Teken(QPainter& p, std::int32_t x, std::int32_t y, std::int32_t breedte,
                              std::int32_t hoogte) {
  TTekenObjekt::Teken(p, x, y, breedte, hoogte);
  // Results are reset first, so a drawing that returns early leaves zeros and, unless reading
  // failed, an empty error.
  AantalGrafieken = 1;
  Maximum = 0;
  Procent = 0;
  Kolommen = 0;
  HoogsteWaarde = 0;
  Fout.clear();
  GrafBoven = GrafOnder = {};

  // 1. The pattern, its maximum and percentage.
  Patroon = {};
  if (!LeesTraKoncPatroon(PatroonPad, Patroon, Fout)) return;
  if (!Horoskoop || !Horoskoop->Berekend || !Horoskoop->PeriodeGezet ||
      Horoskoop->PeriodeLengte < 1 || breedte <= 0 || hoogte <= 0)
    return;
  TOrvanHoroskoop& n = *Horoskoop;
  if (!MaximaleKoncentratie(Patroon, n, Maximum) || Maximum <= 0) return;
  Procent = SchaalProcent(Patroon);
  ZetPeriode(n.PeriodeLengte, n.PeriodeStart);

  p.save();
  p.setRenderHint(QPainter::TextAntialiasing, true);
  ZetFont(p, "Arial", std::max(1, hoogte / 50));
  const int th = TekstHoogte(p);

  // 2. One graph over the whole width.
  Links = x;
  Rechts = x + breedte - 1;   // the frame's right side inside the picture
  GrafBoven[1] = y;
  GrafOnder[1] = y + hoogte - 3 * th / 2;
  const int onder = GrafOnder[1];
  // Pixels per unit of concentration, the graph's height standing for Procent percent of Maximum:
  // a 300-pixel graph with Procent 50 and Maximum 20 gives 300 / 10 = 30.
  const double schaal = (onder - GrafBoven[1]) / (Procent / 100.0 * Maximum);
  TekenAs(p, 1);

  // 3. A bar per pixel column, the transit chart holding the period data meanwhile.
  {
    // The loan object is destroyed at the end of this block, before the captions are drawn.
    TPeriodeLening lening(n);
    TTransitHoroskoop& t = n.Transit();
    if (t.BerekenMoment(XMin)) {
      const QRect vak(Links, GrafBoven[1], breedte, onder - GrafBoven[1]);
      p.setClipRect(vak);
      TTransitPosities posities{};
      // k runs to breedte inclusive, so the last sample falls at XMin + XBereik(); stop requests
      // are checked every 20 columns.
      for (int k = 0; k <= breedte; ++k) {
        if (k % 20 == 0 && MoetStoppen()) break;
        t.ZetJD(XMin + XBereik() * k / breedte);
        if (!t.BerekenPlaneten()) break;
        for (int m = 1; m <= TraKoncRijen; ++m) posities[m] = t.Lengte(m);
        const TAspektWaarden w = AspektKoncentraties(Patroon, n, posities);
        // Segments stack upwards from the bottom row; one that rounds to 0 pixels is skipped yet
        // counts in totaal, and the clip rectangle cuts bars taller than the graph.
        int y0 = onder - 1;
        double totaal = 0;
        for (int i = 1; i <= AantalAspekten; ++i) {
          if (w[i] <= 0) continue;
          totaal += w[i];
          const int lengte = static_cast<int>(std::lround(w[i] * schaal));
          if (lengte <= 0) continue;
          p.setPen(QPen(UitvoerQKleur(Rgb(Aspekten[i].Rood, Aspekten[i].Groen, Aspekten[i].Blauw)), 1));
          p.drawLine(x + k, y0, x + k, y0 - lengte + 1);
          y0 -= lengte;
        }
        HoogsteWaarde = std::max(HoogsteWaarde, totaal);
        ++Kolommen;
      }
      p.setClipping(false);
    }
  }

  // 4. Name and title with the scale.
  ZetFont(p, "Arial", std::max(1, hoogte / 50));
  ZetPen(p, Zwart, 1);
  TekstOp(p, x + 2, y + 2, QString::fromStdString(n.Naam()));
  const QString titel = QString::fromStdString(Patroon.Titel +
                                               KoncentratieSchaalTekst(Procent, Instellingen.BrFac));
  // Right-aligned 2 pixels from the right edge.
  TekstOp(p, x + breedte - 2 - TekstBreedte(p, titel), y + 2, titel);
  p.restore();
}

}  // namespace orvan
