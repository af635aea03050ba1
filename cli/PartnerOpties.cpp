/*
 * Reads the prefixed birth options of a second chart out of the argument list into a THorData. It
 * checks that date, time, latitude and longitude were all given before handing them to the shared
 * exact-birth reader.
 */
#include "cli/PartnerOpties.h"

#include "cli/Argumenten.h"
#include "cli/GeboorteOpties.h"
#include "horoscope/THorData.h"

namespace orvan::cli {

std::string PartnerGebruik(const std::string& v) {
  return "--" + v + "date DATE --" + v + "time TIME (--" + v + "ut | --" + v + "diff H:M:S) [--" +
         v + "julian] --" + v + "lat LAT --" + v + "long LONG [--" + v + "name NAME] [--" + v +
         "place NAME]";
}

int NeemPartner(const std::string& opdracht, TArgumenten& args, const std::string& v,
                const std::string& standaardNaam, THorData& data) {
  const TGeboorteOpties opties = NeemGeboorteOpties(args, v);
  bool ontbreekt = opties.ontbreekt;
  const auto naam = NeemOptie(args, v + "name", ontbreekt);
  const auto plaats = NeemOptie(args, v + "place", ontbreekt);
  // This check runs only after name and place have been taken as well, so every prefixed option is
  // out of args before an error return.
  if (ontbreekt) return Fout(opdracht, "an option of --" + v + "... is missing its value");
  // The messages of the shared readers name the options without the prefix; say whose they are.
  int huis = -1;
  if (!opties.breedte || !opties.lengte || !opties.datum || !opties.tijd)
    return Fout(opdracht, "the chart of --" + v + "... needs " + PartnerGebruik(v));
  const int status = LeesExacteGeboorte(opdracht + " (--" + v + "...)", opties, naam, plaats, data, huis);
  // The default name is applied only after a successful read and only when no name option came, so
  // a given name is not replaced here.
  if (status == 0 && !naam) data.Name = standaardNaam;
  return status;
}

}  // namespace orvan::cli
