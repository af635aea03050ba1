// orvan-cli circular-ephemeris: the circular graphic ephemeris of one chart over a period (the
// natal wheel with the spirals of the transiting objects around it), drawn headless into a
// picture file, as the desktop program's wheel window draws it.
//
//   orvan-cli circular-ephemeris BIRTH-DATA --from DATE --days N [--objects N,N-M]
//                                [--harmonic N] [PICTURE OPTIONS]
//
// Exit status 0, 2 for invalid input, 1 when the chart cannot be calculated or the file cannot be
// written.

#include <string>

#include "cli/Argumenten.h"
#include "cli/Opdrachten.h"
#include "cli/TekenHulp.h"
#include "graphics/CirkelGrafEf.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/LangUtils.h"

namespace orvan::cli {

int OpdrachtCircularEphemeris(const TArgumenten& argumenten) {
  const std::string gebruik = std::string("usage: orvan-cli circular-ephemeris ") +
                              GeboorteGebruik + " [--harmonic N] " + PeriodeTekenGebruik;
  TArgumenten args = argumenten;
  TPeriodeTekenOpties o = NeemPeriodeTekenOpties(args);
  const auto harmTekst = NeemOptie(args, "harmonic", o.ontbreekt);
  long harmonische = 1;
  if (harmTekst && (!LeesGetal(*harmTekst, harmonische) || harmonische < 1 || harmonische > 99))
    return Fout("circular-ephemeris", "invalid --harmonic: \"" + *harmTekst + "\" (a whole number 1..99)");

  TOrvanHoroskoop h;
  int breedte = 0, hoogte = 0;
  std::unique_ptr<QGuiApplication> toepassing;
  if (const int status = BereidPeriodeTekening("circular-ephemeris", gebruik, args, o, h, breedte,
                                               hoogte, toepassing))
    return status;
  TCirkelGrafEf& cirkel = CirkelGrafEf();
  cirkel.Natal = &h;
  cirkel.Harmonische = static_cast<std::uint8_t>(harmonische);
  cirkel.Titel = h.Naam() + " (" + Vertaal("CirkulaireGrEf") + ")";
  const int status = BewaarPeriodeTekening("circular-ephemeris", cirkel, o, breedte, hoogte);
  cirkel.Natal = nullptr;
  cirkel.Horoskoop = nullptr;
  return status;
}

}  // namespace orvan::cli
