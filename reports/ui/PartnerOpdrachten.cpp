/*
 * Runs the two commands of the partner row, each after PartnersBerekend confirms both charts,
 * through RapportOpdracht with a footer naming both partners.
 */
#include "reports/ui/PartnerOpdrachten.h"

#include <string>

#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/ui/Opdrachten.h"
#include "reports/PartnerAspektRapport.h"
#include "reports/PositieRapport.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFTekst.h"
#include "reports/ui/RapportOpdrachten.h"

namespace orvan {
namespace {

std::string PartnerVoettekst() {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  // Escaped because RapportOpdracht takes its footer as RTF text.
  return RtfTekst(akt.Natal().Naam() + " & " + akt.Partner().Naam());
}

}  // namespace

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

}  // namespace orvan
