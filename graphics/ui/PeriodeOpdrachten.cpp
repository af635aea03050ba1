/*
 * Starts the period charts. Each command checks that the active charts it needs are loaded and
 * calculated, fills a drawing object obtained from its getter with chart pointers and a title, and
 * shows it in a modal TQ4GrafEfemForm. The graphic ephemeris and the transit concentration chart
 * also open an event follower that is linked to the window's cursor line and appears only when it
 * has rows. After the window closes, those two reset the object's chart pointer.
 */
#include "graphics/ui/PeriodeOpdrachten.h"

#include "graphics/GrEfTekObjekt.h"
#include "graphics/LineairTekObjekt.h"
#include "graphics/TraKoncTekObjekt.h"
#include "graphics/ui/Q4LinOptiesForm.h"
#include "graphics/ui/Gebeurtenisvolger.h"
#include "graphics/ui/Q4GrEfOptForm.h"
#include "graphics/ui/Q4GrafEfem.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TraKoncPatroon.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ui/BestandSelekt.h"

namespace orvan {

bool GrafEfemOpdracht(bool mundaan) {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TOrvanHoroskoop& h = mundaan ? akt.Mundaan() : akt.Natal();
  if (!h.PeriodeGezet) return false;
  // Only the natal chart is calculated here on demand; the mundane chart is used as it is.
  if (!mundaan && !h.Berekend && !h.Bereken()) return false;
  TGrEfTekObjekt& ef = GrEfTekObjekt();
  ef.Horoskoop = &h;
  ef.IsNatal = !mundaan;
  ef.Titel = mundaan ? Vertaal("GrafEfem") : h.Naam() + " (" + Vertaal("GrafEfem") + ")";
  TQ4GrafEfemForm venster;
  venster.ZetHelpContext(HelpGrafEfem);
  venster.ZetRechthoek(&ef, &ef);
  // The options dialog runs before the window is shown; Cancel also clears the chart pointer set
  // above.
  if (!venster.Opties()) {
    ef.Horoskoop = nullptr;
    return false;
  }
  // The mundane case passes -1 instead of a natal chart number.
  TQ5GebeurtenisvolgerForm volger(!mundaan, mundaan ? -1 : h.NatalNr, &venster);
  volger.Koppel(venster.Kursor(), ef);
  if (volger.AantalRijen() > 0) volger.show();
  venster.ToonModaal();
  ef.Horoskoop = nullptr;
  return true;
}

bool LinOpdracht(int soort) {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TOrvanHoroskoop& natal = akt.Natal();
  TOrvanHoroskoop& partner = akt.Partner();
  if (!natal.Geladen || (!natal.Berekend && !natal.Bereken())) return false;
  if (soort == LinSoortMoment && (!natal.EventGeladen || (!natal.AllesBerekend() && !natal.BerekenAlles())))
    return false;
  // The partner chart is required only for the relationship kind, although its pointer is set for
  // every kind.
  if (soort == LinSoortRelatie && (!partner.Geladen || (!partner.Berekend && !partner.Bereken())))
    return false;
  TLineairTekObjekt& lin = LineairTekObjekt();
  lin.KaartA = &natal;
  lin.KaartB = &partner;
  lin.Transit = &natal.Transit();
  lin.SekProg = &natal.SekProg();
  lin.PrimDir = &natal.PrimDir();
  lin.Titel = natal.Naam() + " (" + Vertaal("LineaireVoorst") + ")";
  lin.ZetSoort(soort);
  TQ4LinOptiesForm opties;
  opties.Laad(lin);
  if (opties.exec() != QDialog::Accepted) return false;
  opties.Bewaar(lin);
  TQ4GrafEfemForm venster;
  venster.ZetHelpContext(HelpLineair);
  // Without a graphic ephemeris object, the window shows no options item.
  venster.ZetRechthoek(&lin);
  venster.ToonModaal();
  return true;
}

bool TraKoncOpdracht() {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.PeriodeGezet) return false;
  // The path is copied so the remembered pattern path changes only after a file is chosen.
  std::string pad = natal.TKPPad;
  if (!KiesBestand(false, true, pad, 0, Vertaal("SelektTraKoncBest"), Vertaal("GeenBestGev"), "tkp",
                   THelpOnderwerp("Transitkoncentraties")))
    return false;
  natal.TKPPad = pad;
  TTraKoncPatroon patroon;
  std::string fout;
  if (!LeesTraKoncPatroon(pad, patroon, fout)) {
    Meldingen().Melding(Vertaal("Opgelet"), VulIn(Vertaal("TraKoncNietGelezen"), fout), "");
    return false;
  }
  if (patroon.Leeg()) {
    Meldingen().Melding(Vertaal("Opgelet"), Vertaal("TraKoncLeeg"), "");
    return false;
  }
  // The chart is calculated only after the pattern was read and found non-empty.
  if (!natal.Berekend && !natal.Bereken()) return false;
  TTraKoncTekObjekt& konc = TraKoncTekObjekt();
  konc.Horoskoop = &natal;
  konc.PatroonPad = pad;
  konc.Titel = natal.Naam() + " (" + Vertaal("Transitkoncpatronen") + ")";
  TQ4GrafEfemForm venster;
  venster.ZetHelpContext(HelpTraKoncTekening);
  venster.ZetRechthoek(&konc);
  TQ5GebeurtenisvolgerForm volger(true, natal.NatalNr, &venster);
  volger.Koppel(venster.Kursor(), konc);
  if (volger.AantalRijen() > 0) volger.show();
  venster.ToonModaal();
  konc.Horoskoop = nullptr;
  return true;
}

}  // namespace orvan
