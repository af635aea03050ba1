/*
 * Implements the single-wheel picture commands. Each command first checks that the active charts
 * it needs exist and are calculated. It then hands four things to TekeningOpdracht: a shared
 * drawing object, a callback that gives the object its chart, a title and a help context.
 * TekeningOpdracht asks for the harmonic and shows the object modally in a graphic output window.
 * Each command returns false when a precondition fails or the harmonic dialog is cancelled.
 */
#include "graphics/ui/TekenOpdrachten.h"

#include <QDialog>

#include "graphics/CirkelGrafEf.h"
#include "graphics/GebTekObjekt.h"
#include "graphics/ui/GrafUitvoer.h"
#include "graphics/ui/OptieVoorTekDlg.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/ui/Opdrachten.h"
#include "horoscope/ui/TraProgDirOptDlg.h"
#include "reports/ui/PartnerOpdrachten.h"
#include "shell/LangUtils.h"

namespace orvan {

bool TekeningOpdracht(TCirkelTekObjekt& tekening, const std::function<void()>& zetHoroskopen,
                      const std::string& titel, std::int32_t helpKontekst) {
  // The callback runs before the title is set and before the harmonic dialog, so after a Cancel
  // the shared object already points at the new chart even though nothing was shown.
  zetHoroskopen();
  tekening.Titel = titel;
  std::uint8_t harmonische = 1;
  if (!VraagHarmonische(harmonische)) return false;
  tekening.Harmonische = harmonische;
  TGrafUitvoerForm venster;
  venster.ZetTekening(&tekening);
  venster.ZetHelpContext(helpKontekst);
  venster.ToonModaal();
  return true;
}

bool GebTekOpdracht() {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.Berekend && !natal.Bereken()) return false;
  TGebTekObjekt& wiel = GebTekObjekt();
  return TekeningOpdracht(wiel, [&] { wiel.Horoskoop = &natal; }, natal.Naam(), HelpGebTekening);
}

bool TraApartTekOpdracht() {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.EventGeladen) return false;
  TTransitHoroskoop& transit = natal.Transit();
  if (!transit.Berekend && !transit.Bereken()) return false;
  TGebTekObjekt& wiel = GebTekObjekt();
  return TekeningOpdracht(wiel, [&] { wiel.Horoskoop = &transit; }, transit.Naam(), HelpGebTekening);
}

bool CirkGrafEfOpdracht() {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.PeriodeGezet) return false;
  TQ4PerTraRondTekOptDlg opties;
  if (opties.exec() != QDialog::Accepted) return false;
  if (!natal.Berekend && !natal.Bereken()) return false;
  TCirkelGrafEf& cirkel = CirkelGrafEf();
  const bool getoond = TekeningOpdracht(
      cirkel, [&] { cirkel.Natal = &natal; },
      natal.Naam() + " (" + Vertaal("CirkulaireGrEf") + ")", HelpCirkelGrafEf);
  // Both chart pointers of the ephemeris object are cleared once the window has closed, and after
  // a Cancel too; Horoskoop is cleared even though the callback here never set it.
  cirkel.Natal = nullptr;
  cirkel.Horoskoop = nullptr;
  return getoond;
}

bool KompTekOpdracht() {
  if (!PartnersBerekend()) return false;
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TKomposietHoroskoop& k = VersKomposiet();
  TGebTekObjekt& wiel = GebTekObjekt();
  const std::string titel = akt.Natal().Naam() + " + " + akt.Partner().Naam() + " (" +
                            Vertaal(KomposietSleutel) + ")";
  return TekeningOpdracht(wiel, [&] { wiel.Horoskoop = &k; }, titel, HelpKomposiet);
}

}  // namespace orvan
