// orvan-cli ephemeris: the graphic ephemeris of one chart over a period, drawn headless into a
// picture file, the same drawing as the desktop program's graphic ephemeris window.
//
//   orvan-cli ephemeris BIRTH-DATA --from DATE --days N [--graph1 TYPE[:HARMONIC]]
//                       [--graph2 TYPE[:HARMONIC]] [PICTURE OPTIONS]
//
// TYPE is longitude, latitude, ra (right ascension) or declination; the harmonic 1..99 applies to
// longitude and right ascension. Without --graph1 the first graph shows longitude at harmonic 4;
// --graph2 adds the second graph. The transiting objects are those of the settings (TraObj) or of
// --objects. Exit status 0, 2 for invalid input, 1 when the chart cannot be calculated or the file
// cannot be written.

#include <string>

#include "cli/Argumenten.h"
#include "cli/Opdrachten.h"
#include "cli/TekenHulp.h"
#include "graphics/GrEfTekObjekt.h"
#include "horoscope/TOrvanHoroskoop.h"

namespace orvan::cli {

namespace {

// "TYPE[:HARMONIC]" into the type and harmonic of a graph.
bool LeesGrafiek(const std::string& tekst, std::uint8_t& type, std::uint8_t& harmonische) {
  const auto dp = tekst.find(':');
  const std::string naam = tekst.substr(0, dp);
  static const char* namen[AantalGrafTypen][2] = {
      {"longitude", "lon"}, {"latitude", "lat"}, {"ra", "right-ascension"}, {"declination", "decl"}};
  int gevonden = -1;
  for (int t = 0; t < AantalGrafTypen; ++t)
    if (naam == namen[t][0] || naam == namen[t][1]) gevonden = t;
  if (gevonden < 0) return false;
  type = static_cast<std::uint8_t>(gevonden);
  harmonische = 1;
  if (dp == std::string::npos) return true;
  long h = 0;
  if (gevonden == GrafBreedte || gevonden == GrafDeklinatie) return false;
  if (!LeesGetal(tekst.substr(dp + 1), h) || h < 1 || h > 99) return false;
  harmonische = static_cast<std::uint8_t>(h);
  return true;
}

}  // namespace

int OpdrachtEphemeris(const TArgumenten& argumenten) {
  const std::string gebruik = std::string("usage: orvan-cli ephemeris ") + GeboorteGebruik +
                              " [--graph1 TYPE[:HARMONIC]] [--graph2 TYPE[:HARMONIC]] " +
                              PeriodeTekenGebruik;
  TArgumenten args = argumenten;
  TPeriodeTekenOpties o = NeemPeriodeTekenOpties(args);
  const auto graf1 = NeemOptie(args, "graph1", o.ontbreekt);
  const auto graf2 = NeemOptie(args, "graph2", o.ontbreekt);
  std::uint8_t type1 = GrafLengte, harm1 = 4, type2 = GrafLengte, harm2 = 6;
  const char* grafUitleg = " (longitude, latitude, ra or declination, with :HARMONIC 1..99 for "
                           "longitude and ra)";
  if (graf1 && !LeesGrafiek(*graf1, type1, harm1))
    return Fout("ephemeris", "invalid --graph1: \"" + *graf1 + "\"" + grafUitleg);
  if (graf2 && !LeesGrafiek(*graf2, type2, harm2))
    return Fout("ephemeris", "invalid --graph2: \"" + *graf2 + "\"" + grafUitleg);

  TOrvanHoroskoop h;
  int breedte = 0, hoogte = 0;
  std::unique_ptr<QGuiApplication> toepassing;
  if (const int status =
          BereidPeriodeTekening("ephemeris", gebruik, args, o, h, breedte, hoogte, toepassing))
    return status;

  TGrEfTekObjekt& efemeride = GrEfTekObjekt();
  efemeride.Horoskoop = &h;
  efemeride.IsNatal = true;
  efemeride.Titel = h.Naam();
  efemeride.AantalGrafieken = graf2 ? 2 : 1;
  efemeride.Type = {0, type1, type2};
  efemeride.Harmonische = {0, harm1, harm2};
  const int status = BewaarPeriodeTekening("ephemeris", efemeride, o, breedte, hoogte);
  efemeride.Horoskoop = nullptr;
  return status;
}

}  // namespace orvan::cli
