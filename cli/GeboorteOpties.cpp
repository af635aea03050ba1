/*
 * Turns the birth-data options into a place, a house system and a moment for a chart.
 * NeemGeboorteOpties only removes the raw texts from the arguments; the Lees functions validate
 * them afterwards. They report the first error with Fout and return its status, or return 0.
 * LeesExacteGeboorte checks the place before the moment, so a missing --lat is reported ahead of a
 * missing --date.
 */
#include "cli/GeboorteOpties.h"

#include "astro/RwHsCalc.h"
#include "cli/Argumenten.h"
#include "horoscope/THorData.h"
#include "time_place/JulDayF.h"
#include "time_place/KonvUtil.h"

namespace orvan::cli {

TGeboorteOpties NeemGeboorteOpties(TArgumenten& args, const std::string& v) {
  TGeboorteOpties o;
  // The same ontbreekt flag collects the result of every NeemOptie call, so it is true when any
  // option lacked its value.
  o.ut = NeemVlag(args, v + "ut");
  o.juliaans = NeemVlag(args, v + "julian");
  o.datum = NeemOptie(args, v + "date", o.ontbreekt);
  o.tijd = NeemOptie(args, v + "time", o.ontbreekt);
  o.verschil = NeemOptie(args, v + "diff", o.ontbreekt);
  o.breedte = NeemOptie(args, v + "lat", o.ontbreekt);
  o.lengte = NeemOptie(args, v + "long", o.ontbreekt);
  // --house is taken only without a prefix, so with "a-" a --house word remains in args.
  if (v.empty()) o.huis = NeemOptie(args, "house", o.ontbreekt);
  return o;
}

int LeesPlaatsOpties(const std::string& opdracht, const TGeboorteOpties& o, float& breedteDm,
                     float& lengteDm, int& huisSysteem) {
  if (!o.breedte) return Fout(opdracht, "--lat is required");
  if (!o.lengte) return Fout(opdracht, "--long is required");
  if (!LeesGeo(*o.breedte, SoortBreedte, breedteDm))
    return Fout(opdracht, "invalid --lat: \"" + *o.breedte + "\"");
  if (!LeesGeo(*o.lengte, SoortLengte, lengteDm))
    return Fout(opdracht, "invalid --long: \"" + *o.lengte + "\"");
  huisSysteem = -1;
  if (o.huis) {
    // Only a single character is looked up: "R" can pass, while "RC" or "" give -1 and the error
    // below.
    huisSysteem = o.huis->size() == 1 ? HuisSysteemIndex((*o.huis)[0]) : -1;
    if (huisSysteem < 0)
      return Fout(opdracht, "invalid --house: \"" + *o.huis + "\" (one of R C V E K P Y)");
  }
  return 0;
}

int LeesMomentOpties(const std::string& opdracht, const TGeboorteOpties& o, THorData& d) {
  if (!o.datum) return Fout(opdracht, "--date is required");
  if (!o.tijd) return Fout(opdracht, "--time is required");
  // Both or neither are rejected: --ut with --diff and a missing --diff without --ut both give
  // this message.
  if (o.ut == o.verschil.has_value())
    return Fout(opdracht, "give either --ut or --diff H:M:S (clock time minus universal time)");
  // The fields of d are written as each check passes, so after a later failure d may already hold
  // the date or time.
  if (!LeesDatum(*o.datum, DatumInternationaal, d.Datum))
    return Fout(opdracht, "invalid --date: \"" + *o.datum + "\" (day month year)");
  if (!LeesTijd(*o.tijd, SoortKloktijd, d.Tijd))
    return Fout(opdracht, "invalid --time: \"" + *o.tijd + "\"");
  d.ClockTime = !o.ut;
  if (o.verschil && !LeesTijd(*o.verschil, SoortTijdverschil, d.Verschil))
    return Fout(opdracht, "invalid --diff: \"" + *o.verschil + "\"");
  d.GregKal = !o.juliaans;
  return 0;
}

int LeesExacteGeboorte(const std::string& opdracht, const TGeboorteOpties& opties,
                       const std::optional<std::string>& naam,
                       const std::optional<std::string>& plaats, THorData& data, int& huisSysteem) {
  float breedte = 0, lengte = 0;
  huisSysteem = -1;
  if (const int status = LeesPlaatsOpties(opdracht, opties, breedte, lengte, huisSysteem))
    return status;
  if (const int status = LeesMomentOpties(opdracht, opties, data)) return status;
  // The place goes into data only after the place and the moment have both been read successfully.
  data.Plaats.Breedte = breedte;
  data.Plaats.Lengte = lengte;
  data.Precisie = {0, 0, 0};
  if (naam) data.Name = *naam;
  if (plaats) data.Plaats.Naam = *plaats;
  return 0;
}

}  // namespace orvan::cli
