/*
 * Implements the two-ring wheel commands. The transit, progression and direction commands start
 * from NatalMetMoment; the partner and double wheels need PartnersBerekend. All of them except the
 * transit wheel go through TekeningOpdracht. The transit wheel asks for the harmonic itself and is
 * shown in TQ4TraTekForm, which is built on the natal chart.
 */
#include "graphics/ui/TweeRingOpdrachten.h"

#include <string>

#include "graphics/TweeRingTekObjekt.h"
#include "graphics/ui/Bitmapbeweging.h"
#include "graphics/ui/OptieVoorTekDlg.h"
#include "graphics/ui/TekenOpdrachten.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/ui/Opdrachten.h"
#include "shell/LangUtils.h"

namespace orvan {
namespace {

// The natal chart with its event, the natal, transit, progressed and directed charts calculated.
TOrvanHoroskoop* NatalMetMoment() {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.EventGeladen) return nullptr;
  // BerekenAlles runs only when AllesBerekend is false. A failed calculation gives null, which
  // every caller turns into false.
  if (!natal.AllesBerekend() && !natal.BerekenAlles()) return nullptr;
  return &natal;
}

std::string PartnerTitel() {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  return akt.Natal().Naam() + " + " + akt.Partner().Naam();
}

}  // namespace

bool TraTekOpdracht() {
  TOrvanHoroskoop* natal = NatalMetMoment();
  if (!natal) return false;
  TTraTekObjekt& wiel = TraTekObjekt();
  std::uint8_t harmonische = 1;
  if (!VraagHarmonische(harmonische)) return false;
  wiel.Harmonische = harmonische;
  wiel.Natal = natal;
  wiel.Titel = natal->Naam() + " (" + Vertaal("Transits") + ")";
  TQ4TraTekForm venster(*natal);
  venster.ZetTekening(&wiel);
  venster.ZetHelpContext(HelpMomentTekening);
  venster.ToonModaal();
  return true;
}

bool MomentTekOpdracht(char soort) {
  TOrvanHoroskoop* natal = NatalMetMoment();
  if (!natal) return false;
  // Any kind other than SoortSekProg selects the primary direction object and the "PrimDir" title,
  // not only 'P'.
  TMomCirkelTekObjekt& wiel = soort == SoortSekProg
                                  ? static_cast<TMomCirkelTekObjekt&>(SekProgTekObjekt())
                                  : static_cast<TMomCirkelTekObjekt&>(PrimDirTekObjekt());
  const char* sleutel = soort == SoortSekProg ? "SekProg" : "PrimDir";
  return TekeningOpdracht(wiel, [&] { wiel.Natal = natal; },
                          natal->Naam() + " (" + Vertaal(sleutel) + ")", HelpMomentTekening);
}

bool PartnerTekOpdracht() {
  if (!PartnersBerekend()) return false;
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TPartnerTekObjekt& wiel = PartnerTekObjekt();
  return TekeningOpdracht(
      wiel, [&] { wiel.Natal = &akt.Natal(); wiel.Partner = &akt.Partner(); }, PartnerTitel(),
      HelpPartnerTekening);
}

bool TweeGebTekOpdracht() {
  if (!PartnersBerekend()) return false;
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TDubbelTekObjekt& wiel = DubbelTekObjekt();
  return TekeningOpdracht(
      wiel, [&] { wiel.HoroskoopA = &akt.Natal(); wiel.HoroskoopB = &akt.Partner(); },
      PartnerTitel(), HelpPartnerTekening);
}

}  // namespace orvan
