// The sensitive points of a natal chart: aspect points of the aspect objects, midpoint axes,
// intermediate cusps and sign ingresses.

#include <algorithm>
#include <cstdio>

#include "astro/AstroGlo.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "astro/AstroTermen.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"

namespace orvan {

TVerjaardagBereik VerjaardagBereik;

// Object numbers start at 1. Transits accept only planets up to AantalPla, while progressions and
// directions accept every object up to AantalObjekten; any other kind gives false.
bool ObjectGekozen(char soort, int object) {
  if (object < 1) return false;
  switch (soort) {
    case SoortTransit:
      return object <= TInstellingen::AantalPla && Instellingen.TraObj[object];
    case SoortSekProg:
      return object <= TInstellingen::AantalObjekten && Instellingen.SekProgObj[object];
    case SoortPrimDir:
      return object <= TInstellingen::AantalObjekten && Instellingen.PrimDirObj[object];
    default:
      return false;
  }
}

namespace {

// Pads on the right by the character count from AantalTekens rather than by bytes, so labels with
// multi-byte UTF-8 characters such as the degree sign still line up; text that is already longer
// is kept whole.
std::string Opgevuld(std::string tekst, std::size_t breedte) {
  const std::size_t lengte = AantalTekens(tekst);
  if (lengte < breedte) tekst.append(breedte - lengte, ' ');
  return tekst;
}

// Every position is normalised into 0..360 before it is stored; a kusp of 0 means the point is not
// an intermediate cusp.
void Voeg(std::vector<TGevPunt>& punten, double positie, const std::string& label,
          bool belangrijk, bool zonderHuis, int kusp = 0) {
  punten.push_back(
      {Norm360(positie), label, belangrijk, zonderHuis, static_cast<std::uint8_t>(kusp)});
}

bool IsKusp(int object) { return object >= EersteKuspObject && object <= LaatsteKuspObject; }

}  // namespace

std::string KuspLabel(int huis, std::size_t breedte) {
  return Opgevuld(Vertaal("In") + " " + std::to_string(huis), breedte);
}

void MaakGevPunten(TOrvanHoroskoop& n, bool majeure, bool mineure, bool metHuis, bool opnieuw,
                   bool intrede, bool kuspen, bool midpunten) {
  // When points exist and opnieuw is false, the call returns at once, so the other flags of a
  // later call have no effect until a rebuild is asked for.
  if (!n.GevPunten.empty() && !opnieuw) return;
  std::vector<TGevPunt>& punten = n.GevPunten;
  punten.clear();
  // 21 is 16 plus the five characters of the " (hh)" house suffix added below.
  const std::size_t breedte = metHuis ? 21 : 16;
  const double half = GrootsteOrb() / 2.0;

  for (int o = 1; o <= LaatsteTekenObject; ++o) {
    if (!DoetMeeInAspekten(o)) continue;
    const double p = n.Lengte(o);
    std::string label = " " + ObjektAfk(o);
    if (metHuis) {
      char buf[16];
      std::snprintf(buf, sizeof buf, " (%2d)", n.Huis(p));
      label += buf;
    }
    for (int k = 1; k <= AantalAspekten; ++k) {
      const AspektRec& rij = Aspekten[k];
      // An aspect counts as major when its orb is more than half the largest orb. For example,
      // with a largest orb of 8, an orb of 5 is major and an orb of 3 is minor.
      const bool majeur = rij.Orb > half;
      if (!((majeure && majeur) || (mineure && !majeur))) continue;
      const std::string tekst = Opgevuld(rij.Naam + label, breedte);
      const bool belangrijk = majeur && IsPersoonlijk(o);
      // The conjunction and opposition points of a cusp object fall on that cusp's own axis, so
      // they are flagged as having no house.
      const bool zonderHuis = IsKusp(o) && (rij.AspHoek == 0.0 || rij.AspHoek == 180.0);
      // Every aspect gives the point behind the object. Aspects strictly between 0 and 180 also
      // give the point ahead: a trine (120) to an object at 100 gives 340 and 220. For 0 and 180
      // the two sides coincide, because p-180 and p+180 are the same point after Norm360.
      Voeg(punten, p - rij.AspHoek, tekst, belangrijk, zonderHuis);
      if (rij.AspHoek > 0.0 && rij.AspHoek < 180.0)
        Voeg(punten, p + rij.AspHoek, tekst, belangrijk, zonderHuis);
    }
  }

  if (midpunten) {
    // Each pair is taken once (a < b). Each midpoint adds both ends of its axis, m and m+180, with
    // the same label.
    for (int a = 1; a < LaatsteTekenObject; ++a) {
      if (!DoetMeeInAspekten(a)) continue;
      for (int b = a + 1; b <= LaatsteTekenObject; ++b) {
        if (!DoetMeeInAspekten(b)) continue;
        const double m = Midpunt(n.Lengte(a), n.Lengte(b));
        const std::string tekst = Opgevuld("= " + ObjektAfk(a) + "/" + ObjektAfk(b), breedte);
        Voeg(punten, m, tekst, false, false);
        Voeg(punten, m + 180.0, tekst, false, false);
      }
    }
  }

  if (kuspen) {
    // Cusps 1, 4, 7 and 10 are left out; the cusp number is stored in the point so it can be
    // recognised later.
    for (int c : {2, 3, 5, 6, 8, 9, 11, 12})
      Voeg(punten, n.Kusp[c], KuspLabel(c, breedte), false, true, c);
  }

  if (intrede) {
    // Sign s starts at 30*s degrees. The sign name is padded to NaamBreedte first, so the labels
    // after "0°" line up before the outer padding.
    for (int s = 0; s < 12; ++s)
      Voeg(punten, 30.0 * s, Opgevuld("0\u00b0 " + Opgevuld(TekenNaam(s), NaamBreedte), breedte),
           false, false);
  }

  // The stable sort keeps the build order (aspect points, midpoints, cusps, ingresses) among
  // points at exactly the same position.
  std::stable_sort(punten.begin(), punten.end(),
                   [](const TGevPunt& a, const TGevPunt& b) { return a.Positie < b.Positie; });
}

}  // namespace orvan
