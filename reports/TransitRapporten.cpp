/*
 * Writes the transit, progression and direction reports into an open RTF report: period lists, age
 * tables, sensitive points and the aspects of one moment. Each report picks the derived chart that
 * matches the kind letter. Texts from outside the report code pass through RtfTekst, and the bold
 * switches are added around the result. MomentRapport changes one global setting for its run and
 * restores it. VerjaardagRapport recalculates the derived chart at each age and then puts it back.
 */
#include "reports/TransitRapporten.h"

#include <cstdio>
#include <cstdlib>

#include "astro/AstroGlo.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFTekst.h"
#include "horoscope/Aspekt.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "astro/AstroTermen.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"
#include "time_place/JulDayF.h"

namespace orvan {

namespace {

// Pads by the count from AantalTekens rather than by bytes, so multibyte characters still line up.
// A longer text is kept whole.
std::string Opgevuld(std::string tekst, std::size_t breedte) {
  const std::size_t lengte = AantalTekens(tekst);
  if (lengte < breedte) tekst.append(breedte - lengte, ' ');
  return tekst;
}

std::string Vet(const std::string& rtf) {
  return TRTFUitBestand::Vet(true) + rtf + TRTFUitBestand::Vet(false);
}

// The orb is printed five wide with one decimal; for example, 1.5 gives "  1.5".
std::string OrbTekst() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%5.1f", Instellingen.TraOrb);
  return " (" + Vertaal("Orb") + ":" + buf + "\u00b0)";
}

// Any kind other than 'S' or 'P' gives the transit chart.
THoroskoop& Bewegend(TOrvanHoroskoop& n, char soort) {
  if (soort == SoortSekProg) return n.SekProg();
  if (soort == SoortPrimDir) return n.PrimDir();
  return n.Transit();
}

}  // namespace

// For primary directions the name follows the direction system letter; any letter other than 'L'
// or 'R' uses the "PrimDirD" text.
std::string SoortNaam(char soort) {
  if (soort == SoortSekProg) return Vertaal("SekProg");
  if (soort == SoortPrimDir) {
    switch (Instellingen.PrimDirSysteem) {
      case 'L':
        return Vertaal(TaalSleutel("PrimDirL"));
      case 'R':
        return Vertaal(TaalSleutel("PrimDirR"));
      default:
        return Vertaal(TaalSleutel("PrimDirD"));
    }
  }
  return Vertaal("Transits");
}

// The house is printed two wide in brackets; for example, house 4 gives "( 4) ". House 0 gives
// five blanks of the same width, so the labels stay in one column.
std::string TransitTekst(const TTransit& lijn) {
  std::string tekst = ObjektAfk(lijn.Object) + " ";
  if (lijn.Huis != 0) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "(%2d) ", lijn.Huis);
    tekst += buf;
  } else {
    tekst += "     ";
  }
  return tekst + lijn.Label + ": " + lijn.Datums;
}

// With a period the title shows its start and its end (start plus length); without one it shows
// the stored UT of the transit chart.
std::string LijstTitel(const TOrvanHoroskoop& n, char soort, bool metPeriode) {
  const int mode = Instellingen.Datuminvoermode;
  std::string tekst = SoortNaam(soort) + OrbTekst() + " ";
  if (metPeriode)
    tekst += JD50Tekst(0, mode, n.PeriodeStart) + "-" +
             JD50Tekst(0, mode, n.PeriodeStart + n.PeriodeLengte);
  else
    tekst += JD50DatumTijdTekst(HuidigeTaal, mode, n.Transit().BewaardUT);
  return tekst + " " + n.Naam();
}

// When the scan fails, nothing is written. An empty result still counts as success and writes one
// line.
bool LijstRapport(TOrvanHoroskoop& n, char soort, bool opnieuw, TRTFUitBestand& r) {
  if (!BerekenLijst(n, soort, opnieuw)) return false;
  const std::vector<TTransit>& lijst = Lijst(n, soort);
  r.Letter(LetterArial, 10);
  if (lijst.empty()) {
    r.Regels(RtfTekst(Vertaal("NietsGevInPeriode")));
    return true;
  }
  r.Regels(Vet(RtfTekst(LijstTitel(n, soort, true))));
  r.Regels(" ");
  r.Letter(LetterCourier, 10);
  for (const TTransit& lijn : lijst)
    r.Regels(TRTFUitBestand::Vet(lijn.Belangrijk) + RtfTekst(TransitTekst(lijn)) +
             TRTFUitBestand::Vet(false));
  return true;
}

void VerjaardagRapport(TOrvanHoroskoop& n, char soort, TRTFUitBestand& r) {
  const bool sekundair = soort == SoortSekProg;
  // Both derived charts are used through their common base type, so the same code calculates
  // either kind.
  TNietTransitToekomstHoroskoop& x =
      sekundair ? static_cast<TNietTransitToekomstHoroskoop&>(n.SekProg())
                : static_cast<TNietTransitToekomstHoroskoop&>(n.PrimDir());
  std::vector<int> objekten;
  for (int m = 1; m <= TInstellingen::AantalObjekten; ++m)
    if (ObjectGekozen(soort, m)) objekten.push_back(m);

  r.Letter(LetterArial, 10);
  r.Regels(Vet(RtfTekst(SoortNaam(soort) + " " + n.Naam())));
  r.Regels(" ");
  std::string kop = Opgevuld(Vertaal("LeeftijdAfk"), 6);
  for (int m : objekten) kop += ObjektAfk(m) + "         ";
  r.Letter(LetterCourier, 7);
  r.Regels(Vet(RtfTekst(kop)));
  // BerekenProgressie overwrites the chart's positions for each age, so the previous state is kept
  // to decide whether to recalculate at the end.
  const bool wasBerekend = x.Berekend;
  for (int a = VerjaardagBereik.Van; a <= VerjaardagBereik.Tot; ++a) {
    // The table stops at the first age that cannot be calculated; the earlier lines stay.
    if (!BerekenProgressie(x, sekundair, a)) break;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d ", a);
    std::string regel = buf;
    for (int m : objekten) regel += LengteTekst(x.Lengte(m));
    r.Regels(RtfTekst(regel));
  }
  // The derived chart shows the event moment again.
  x.Berekend = wasBerekend && x.Bereken();
}

void GevPuntenRapport(TOrvanHoroskoop& n, TRTFUitBestand& r) {
  const TInstellingen& s = Instellingen;
  MaakGevPunten(n, s.gpMajeure, s.gpMineure, false, true, false, s.gpKuspen, s.gpMidpunten);
  // When there are no sensitive points, nothing is written, not even the margins or the title.
  if (n.GevPunten.empty()) return;
  r.Marges(15, 0, 15, 15);
  r.Voettekst(RtfTekst(n.Naam()), true);
  r.Letter(LetterArial, 10);
  r.Regels(Vet(RtfTekst(n.Naam() + " - " + Vertaal("GevPunten"))));
  r.Regels(" ");
  // The small 6.5-point Courier lets four 33-character cells share one line.
  r.Letter(LetterCourier, 6.5);
  std::string regel;
  int inRegel = 0;
  for (const TGevPunt& p : n.GevPunten) {
    // The cell is padded before escaping, so the width counts visible characters and not RTF
    // escapes.
    const std::string cel = RtfTekst(Opgevuld(LengteTekst(p.Positie) + ": " + p.Label, 33));
    regel += p.Belangrijk ? Vet(cel) : cel;
    if (++inRegel == 4) {
      r.Regels(regel);
      regel.clear();
      inRegel = 0;
    }
  }
  // A last line with fewer than four cells is written too.
  if (inRegel > 0) r.Regels(regel);
}

void MomentRapport(TOrvanHoroskoop& n, char soort, TRTFUitBestand& r) {
  THoroskoop& m = Bewegend(n, soort);
  const bool kuspenWas = Instellingen.OokAspektenOpKuspen;
  // Derived kinds also get aspects to the cusps. Because `s` refers to the same global settings,
  // the loops below see this change until it is undone at the end.
  if (soort == SoortSekProg || soort == SoortPrimDir) Instellingen.OokAspektenOpKuspen = true;
  const TInstellingen& s = Instellingen;

  r.Voettekst(RtfTekst(n.Naam()), true);
  r.Letter(LetterArial, 10);
  // Bold is opened here and closed on the next line, so the title and the transit chart's name are
  // both bold.
  r.Regels(TRTFUitBestand::Vet(true) + RtfTekst(n.Naam() + " - " + SoortNaam(soort) + OrbTekst()));
  r.Regels(RtfTekst(n.Transit().Naam()) + TRTFUitBestand::Vet(false));
  r.Regels(RtfTekst(n.Transit().GegevensTekst()));
  r.Regels(" ");
  r.Letter(LetterCourier, 10);
  r.Regels(Vet(RtfTekst(Vertaal("HoofdingTraAsp"))));
  for (int o = 1; o <= TInstellingen::AantalObjekten; ++o) {
    if (!ObjectGekozen(soort, o)) continue;
    const double lm = m.Lengte(o);
    char huis[16];
    // The house is the natal house where the moving longitude falls.
    std::snprintf(huis, sizeof huis, "%3d", n.Huis(lm));
    std::string kop = ObjektAfk(o) + ": " + LengteTekst(lm) + (m.Snelheid(o) < 0 ? " R" : "  ") +
                      "  " + Vertaal("In") + huis;
    bool geschreven = false;
    // The lines after the first are indented by the width of the head, so the columns stay.
    const std::string leeg(AantalTekens(kop), ' ');
    // Each written line uses the head once; later lines get blanks of the same width in its place.
    auto schrijf = [&](const std::string& rest) {
      r.Regels(RtfTekst(kop + "  " + rest));
      kop = leeg;
      geschreven = true;
    };
    for (int b = 1; b <= LaatsteTekenObject; ++b) {
      if (!DoetMeeInAspekten(b)) continue;
      double afwijking = 0;
      // The sign of the aspect number is dropped; only its row in Aspekten is used.
      const int k = std::abs(ZoekAspekt(false, lm, n.Lengte(b), afwijking));
      if (k == 0 || !AspektGekozen(k, s.tsMajeure, s.tsMineure, THalveOrb::Majeur)) continue;
      // Two columns: the deviation in longitude, then the two-dimensional angle minus the exact
      // angle of the aspect.
      schrijf(Aspekten[k].Naam + " " + ObjektAfk(b) + GraadTekst(afwijking) + "  " +
              GraadTekst(m.TweeDimHoek(n, o, b) - Aspekten[k].AspHoek));
    }
    if (s.tsMidpunten) {
      // Each unordered pair a < b of the taking-part objects is tested once for a contact with its
      // midpoint.
      for (int a = 1; a < LaatsteTekenObject; ++a) {
        if (!DoetMeeInAspekten(a)) continue;
        for (int b = a + 1; b <= LaatsteTekenObject; ++b) {
          if (!DoetMeeInAspekten(b)) continue;
          double afwijking = 0;
          if (MidpuntContact(Midpunt(n.Lengte(a), n.Lengte(b)), lm, afwijking))
            schrijf(ObjektAfk(a) + "/" + ObjektAfk(b) + "         " + GraadTekst(afwijking));
        }
      }
    }
    // An object with no contacts still gets its head line.
    if (!geschreven) r.Regels(RtfTekst(kop));
  }
  Instellingen.OokAspektenOpKuspen = kuspenWas;
}

}  // namespace orvan
