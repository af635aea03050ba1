// orvan-cli concentration: the transit concentration chart of one chart and a pattern file over a
// period, drawn headless into a picture file, as the desktop program's window draws it.
//
//   orvan-cli concentration BIRTH-DATA --pattern FILE --from DATE --days N [PICTURE OPTIONS]
//
// FILE is a ".tkp" pattern; a name without a folder is looked up in the program folder (so
// "career.tkp" is the shipped example). A file that is not a pattern, or a pattern without any
// weight, exits with status 1 and a message. Exit status 2 for invalid input.

#include <string>

#include "cli/Argumenten.h"
#include "cli/Opdrachten.h"
#include "cli/TekenHulp.h"
#include "graphics/TraKoncTekObjekt.h"
#include "horoscope/TOrvanHoroskoop.h"

namespace orvan::cli {

int OpdrachtConcentration(const TArgumenten& argumenten) {
  const std::string gebruik = std::string("usage: orvan-cli concentration ") + GeboorteGebruik +
                              " --pattern FILE " + PeriodeTekenGebruik;
  TArgumenten args = argumenten;
  TPeriodeTekenOpties o = NeemPeriodeTekenOpties(args);
  const auto patroon = NeemOptie(args, "pattern", o.ontbreekt);
  if (!o.ontbreekt && (!patroon || patroon->empty()))
    return Fout("concentration", "--pattern FILE is required\n" + gebruik);
  if (o.objekten) return Fout("concentration", "--objects does not belong to concentration: the pattern chooses");

  TOrvanHoroskoop h;
  int breedte = 0, hoogte = 0;
  std::unique_ptr<QGuiApplication> toepassing;
  if (const int status =
          BereidPeriodeTekening("concentration", gebruik, args, o, h, breedte, hoogte, toepassing))
    return status;
  const std::string pad = InProgrammaMap(*patroon);

  TTraKoncTekObjekt& konc = TraKoncTekObjekt();
  TTraKoncPatroon p;
  std::string fout;
  if (!LeesTraKoncPatroon(pad, p, fout)) return Fout("concentration", fout, 1);
  if (p.Leeg()) return Fout("concentration", "the pattern \"" + pad + "\" has no weight: nothing to draw", 1);
  konc.Horoskoop = &h;
  konc.PatroonPad = pad;
  konc.Titel = h.Naam();
  const int status = BewaarPeriodeTekening("concentration", konc, o, breedte, hoogte);
  konc.Horoskoop = nullptr;
  return status;
}

}  // namespace orvan::cli
