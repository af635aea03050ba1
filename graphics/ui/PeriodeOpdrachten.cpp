#include "graphics/ui/PeriodeOpdrachten.h"

#include "graphics/GrEfTekObjekt.h"
#include "graphics/LineairTekObjekt.h"
#include "graphics/ui/Q4LinOptiesForm.h"
#include "graphics/ui/Q4GrEfOptForm.h"
#include "graphics/ui/Q4GrafEfem.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/LangUtils.h"

namespace orvan {

bool GrafEfemOpdracht(bool mundaan) {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TOrvanHoroskoop& h = mundaan ? akt.Mundaan() : akt.Natal();
  if (!h.PeriodeGezet) return false;
  if (!mundaan && !h.Berekend && !h.Bereken()) return false;
  TGrEfTekObjekt& ef = GrEfTekObjekt();
  ef.Horoskoop = &h;
  ef.IsNatal = !mundaan;
  ef.Titel = mundaan ? Vertaal("GrafEfem") : h.Naam() + " (" + Vertaal("GrafEfem") + ")";
  TQ4GrafEfemForm venster;
  venster.ZetHelpContext(HelpGrafEfem);
  venster.ZetRechthoek(&ef, &ef);
  if (!venster.Opties()) {
    ef.Horoskoop = nullptr;
    return false;
  }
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
  venster.ZetRechthoek(&lin);
  venster.ToonModaal();
  return true;
}

}  // namespace orvan
