/*
 * Writes the synastry aspect list of two charts: each aspect object of A against each object of B.
 * Each line gives the aspect's deviation from exactness and the deviation of the two-dimensional
 * angle.
 */
#include "reports/PartnerAspektRapport.h"

#include <cstdlib>
#include <string>

#include "astro/AstroGlo.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFTekst.h"
#include "horoscope/Aspekt.h"
#include "horoscope/THoroskoop.h"
#include "astro/AstroTermen.h"
#include "shell/Aspekten.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"

namespace orvan {

namespace {

std::string Vet(const std::string& rtf) {
  return TRTFUitBestand::Vet(true) + rtf + TRTFUitBestand::Vet(false);
}

}  // namespace

void PartnerAspektRapport(const THoroskoop& a, const THoroskoop& b, TRTFUitBestand& r) {
  r.Letter(LetterArial, 10);
  r.Regels(Vet(RtfTekst(a.Naam() + " & " + b.Naam())));
  r.Regels(Vet(RtfTekst(Vertaal("OndAsp"))));
  r.Letter(LetterCourier, 10);
  r.Regels(Vet(RtfTekst(Vertaal("HoofdingAsp"))));
  // Sun of A square Moon of B and Moon of A square Sun of B are two lines.
  for (int i = 1; i <= LaatsteTekenObject; ++i) {
    if (!DoetMeeInAspekten(i)) continue;
    for (int j = 1; j <= LaatsteTekenObject; ++j) {
      double afwijking = 0;
      // HoroskoopAspekt returns a signed aspect number, 0 for none. Its absolute value is the row
      // in the Aspekten table, and afwijking receives the deviation.
      const int k = std::abs(HoroskoopAspekt(a, i, b, j, true, afwijking));
      if (k == 0) continue;
      const AspektRec& rij = Aspekten[static_cast<std::size_t>(k)];
      // The great-circle angle between the two objects minus the exact angle of the aspect,
      // printed after the first deviation.
      const double ruimtelijk = a.TweeDimHoek(b, i, j) - rij.AspHoek;
      r.Regels(RtfTekst(ObjektNaam(i) + VulAanTekens(rij.Naam, AspektNaamLengte) + " " +
                        ObjektNaam(j) + GraadTekst(afwijking) + "  " + GraadTekst(ruimtelijk)));
    }
  }
}

}  // namespace orvan
