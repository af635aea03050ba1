/*
 * Puts new preferences into force and writes the aspect table to the program folder.
 * PasVoorkeurenToe copies the settings into Instellingen, rereads the aspect table only when asked
 * and its file reads whole, then recalculates the natal and partner horoscopes and reloads the
 * symbols.
 */
#include "app/VoorkeurenToepassen.h"

#include "graphics/AstroBMPsymbolen.h"
#include "horoscope/AktieveHoroskopen.h"
#include "shell/Aspekten.h"
#include "shell/ProgrammaMap.h"

namespace orvan {

namespace {

// Skips a horoscope that is not loaded. Clearing every Berekend flag and the sensitive points
// first makes BerekenAlles redo them under the new settings.
void Herbereken(TOrvanHoroskoop& h) {
  if (!h.Geladen) return;
  h.Berekend = false;
  h.Transit().Berekend = false;
  if (h.SekProgHoroskoop) h.SekProgHoroskoop->Berekend = false;
  if (h.PrimDirHoroskoop) h.PrimDirHoroskoop->Berekend = false;
  h.GevPunten.clear();
  h.WisLijsten();
  h.BerekenAlles();
}

}  // namespace

bool BewaarAspektTabel(const std::vector<TAspektRij>& rijen, std::string& fout) {
  return SchrijfAspektRijen(ProgrammaMap() + AspektenBestand, rijen, fout);
}

void HerberekenAktieveHoroskopen() {
  Herbereken(AktieveHoroskopen().Natal());
  Herbereken(AktieveHoroskopen().Partner());
}

void PasVoorkeurenToe(const TInstellingen& nieuw, bool aspektenLezen) {
  Instellingen = nieuw;
  // Never end the program from here: the table is read again only when it reads as a whole.
  std::vector<TAspektRij> proef;
  std::string fout;
  if (aspektenLezen && LeesAspektRijen(ProgrammaMap() + AspektenBestand, proef, fout))
    LeesAspekten();
  HerberekenAktieveHoroskopen();
  LaadSymbolen();
}

}  // namespace orvan
