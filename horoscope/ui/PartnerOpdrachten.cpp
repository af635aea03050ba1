/*
 * Each partner command first checks through PartnersBerekend that both charts are loaded and
 * calculated. Reports then go to RapportOpdracht with a footer of both names, a body-writing
 * lambda and a help context. The wheel goes to TekeningOpdracht with a set-up lambda and a title.
 */
#include "horoscope/ui/PartnerOpdrachten.h"

#include <string>

#include "graphics/GebTekObjekt.h"
#include "graphics/RTFBestanden.h"
#include "graphics/RTFTekst.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/ui/Opdrachten.h"
#include "reports/PartnerAspektRapport.h"
#include "reports/PositieRapport.h"
#include "shell/LangUtils.h"

namespace orvan {
namespace {

std::string PartnerVoettekst() {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  // The two names are joined with an ampersand and passed through RtfTekst before use as the
  // footer.
  return RtfTekst(akt.Natal().Naam() + " & " + akt.Partner().Naam());
}

// The composite from the partners as they are now. Its result is not tested: a composite of two
// calculated partners cannot fail, and the commands go on with what it computed.
TKomposietHoroskoop& VersKomposiet() {
  TKomposietHoroskoop& k = AktieveHoroskopen().Komposiet();
  k.Bereken();
  return k;
}

}  // namespace

bool PartnersBerekend() {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  for (TOrvanHoroskoop* h : {&akt.Natal(), &akt.Partner()}) {
    if (!h->Geladen) return false;
    // A chart that is already calculated is not calculated again. The first missing or failing
    // chart ends the check.
    if (!h->Berekend && !h->Bereken()) return false;
  }
  return true;
}

bool SynAspOpdracht() {
  if (!PartnersBerekend()) return false;
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  return RapportOpdracht(
      PartnerVoettekst(),
      [&akt](TRTFUitBestand& r) { PartnerAspektRapport(akt.Natal(), akt.Partner(), r); },
      HelpSynastrie);
}

bool KompPosOpdracht() {
  if (!PartnersBerekend()) return false;
  return RapportOpdracht(
      PartnerVoettekst(), [](TRTFUitBestand& r) { PositieRapport(VersKomposiet(), r); },
      HelpKomposiet);
}

bool KompTekOpdracht() {
  if (!PartnersBerekend()) return false;
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  // The composite is recalculated before the wheel is set up. The set-up lambda then points the
  // wheel's chart at this reference into the active set.
  TKomposietHoroskoop& k = VersKomposiet();
  TGebTekObjekt& wiel = GebTekObjekt();
  // For partners named A and B, the title reads "A + B (" followed by the translated composite key
  // and ")".
  const std::string titel = akt.Natal().Naam() + " + " + akt.Partner().Naam() + " (" +
                            Vertaal(KomposietSleutel) + ")";
  return TekeningOpdracht(wiel, [&] { wiel.Horoskoop = &k; }, titel, HelpKomposiet);
}

}  // namespace orvan
