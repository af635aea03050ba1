// orvan-cli linear: the linear representation of a chart, drawn headless into a picture file, the
// same drawing as the desktop program's linear chart window.
//
//   orvan-cli linear BIRTH-DATA [--kind natal|event|relationship] [--event DATE TIME]
//                    [--partner-date DATE --partner-time TIME (--partner-ut | --partner-diff H:M:S)
//                     --partner-lat LAT --partner-long LONG [--partner-name N]]
//                    [--rows LIST] [--harmonic N] [PICTURE OPTIONS]
//
// The event kind needs --event (universal time, at the birth place); the relationship kind the
// partner's birth data. LIST names the strips: items "ROW/CHARTS" separated by commas, ROW being 0
// (the vernal point) or a kind letter (R, T, S, P; A, B for a relationship) with an object number
// (1..13, 14 Ascendant, 23 MC), CHARTS the letters of the charts compared with it (R T S P for an
// event, A B for a relationship, R for natal), such as "R1/TSP,T5/R". Exit status 0, 2 for invalid
// input, 1 when a chart cannot be calculated or the file cannot be written.

#include <sstream>
#include <string>

#include "cli/Argumenten.h"
#include "cli/Opdrachten.h"
#include "cli/TekenHulp.h"
#include "graphics/LineairTekObjekt.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/LangUtils.h"
#include "time_place/JulDayF.h"
#include "time_place/KonvUtil.h"

namespace orvan::cli {

namespace {

// The options that start with "--partner-", without that prefix, taken out of `args`.
TArgumenten NeemPartnerArgumenten(TArgumenten& args) {
  TArgumenten partner;
  const std::string voor = "--partner-";
  for (std::size_t i = 0; i < args.size();) {
    if (args[i].rfind(voor, 0) != 0) {
      ++i;
      continue;
    }
    const std::string naam = "--" + args[i].substr(voor.size());
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
    partner.push_back(naam);
    if (naam != "--ut" && naam != "--julian" && naam.find('=') == std::string::npos &&
        i < args.size()) {
      partner.push_back(args[i]);
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return partner;
}

// The flags of the strips from LIST into the linear object; false for an invalid item.
bool LeesRijen(const std::string& lijst, TLineairTekObjekt& lin) {
  for (auto& r : lin.Rijen) r.Vlag = {};
  std::istringstream in(lijst);
  std::string deel;
  bool iets = false;
  while (std::getline(in, deel, ',')) {
    const auto streep = deel.find('/');
    if (streep == std::string::npos || streep == 0 || streep + 1 >= deel.size()) return false;
    const std::string rij = deel.substr(0, streep), kaarten = deel.substr(streep + 1);
    int index = -1;
    if (rij == "0") {
      index = 0;
    } else {
      long object = 0;
      if (!LeesGetal(rij.substr(1), object)) return false;
      for (int i = 1; i < lin.AantalRijen; ++i)
        if (lin.Rijen[i].Soort == rij[0] && lin.Rijen[i].Object == object) index = i;
    }
    if (index < 0) return false;
    for (const char k : kaarten) {
      int v = 0;
      for (int c = 1; c <= LinVergelijkingen(lin.Soort); ++c)
        if (lin.VergelijkSoort(c) == k) v = c;
      if (v == 0) return false;
      lin.Rijen[index].Vlag[v] = true;
    }
    iets = true;
  }
  return iets;
}

}  // namespace

int OpdrachtLinear(const TArgumenten& argumenten) {
  const std::string gebruik =
      std::string("usage: orvan-cli linear ") + GeboorteGebruik +
      " [--kind natal|event|relationship] [--event DATE TIME] [--partner-date DATE "
      "--partner-time TIME (--partner-ut | --partner-diff H:M:S) --partner-lat LAT --partner-long "
      "LONG [--partner-name N]] [--rows LIST] [--harmonic N] [--name N] [--place N] "
      "[--lang NL|EN|FR|DU] [--size WxH] [--inverse] --out FILE.(png|bmp|jpg|gif|svg|pdf)";
  TArgumenten args = argumenten;
  TArgumenten partnerArgs = NeemPartnerArgumenten(args);
  std::optional<std::pair<std::string, std::string>> event;
  if (!NeemEvent(args, event)) return Fout("linear", "--event needs a date and a time (UT)");
  TPeriodeTekenOpties o = NeemPeriodeTekenOpties(args);
  const auto soortTekst = NeemOptie(args, "kind", o.ontbreekt);
  const auto rijen = NeemOptie(args, "rows", o.ontbreekt);
  const auto harmTekst = NeemOptie(args, "harmonic", o.ontbreekt);
  const TGeboorteOpties partnerOpties = NeemGeboorteOpties(partnerArgs);
  bool partnerOntbreekt = partnerOpties.ontbreekt;
  const auto partnerNaam = NeemOptie(partnerArgs, "name", partnerOntbreekt);
  if (!partnerArgs.empty()) return Fout("linear", "unknown partner option " + partnerArgs.front());
  if (partnerOntbreekt) return Fout("linear", "a partner option is missing its value");

  int soort = LinSoortGeboorte;
  if (soortTekst) {
    if (*soortTekst == "event") soort = LinSoortMoment;
    else if (*soortTekst == "relationship") soort = LinSoortRelatie;
    else if (*soortTekst != "natal")
      return Fout("linear", "invalid --kind: \"" + *soortTekst + "\" (natal, event or relationship)");
  }
  if (soort == LinSoortMoment && !event) return Fout("linear", "the event kind needs --event DATE TIME");
  if (soort != LinSoortMoment && event) return Fout("linear", "--event belongs to --kind event");
  const bool metPartner = partnerOpties.HeeftMoment() || partnerOpties.breedte || partnerOpties.lengte;
  if (soort == LinSoortRelatie && !metPartner)
    return Fout("linear", "the relationship kind needs the partner's birth data (--partner-date ...)");
  if (soort != LinSoortRelatie && metPartner)
    return Fout("linear", "the --partner- options belong to --kind relationship");
  long harmonische = 1;
  if (harmTekst && (!LeesGetal(*harmTekst, harmonische) || harmonische < 1 || harmonische > 360))
    return Fout("linear", "invalid --harmonic: \"" + *harmTekst + "\" (a whole number 1..360)");
  TLineairTekObjekt& lin = LineairTekObjekt();
  lin.ZetSoort(soort);
  if (rijen && !LeesRijen(*rijen, lin))
    return Fout("linear", "invalid --rows: \"" + *rijen + "\" (such as R1/TSP,T5/R or 0/R)");

  TOrvanHoroskoop h, partner;
  if (event) {
    THorData& e = h.Transit().Data;
    if (!LeesDatum(event->first, DatumInternationaal, e.Datum))
      return Fout("linear", "invalid --event date: \"" + event->first + "\" (day month year)");
    if (!LeesTijd(event->second, SoortKloktijd, e.Tijd))
      return Fout("linear", "invalid --event time: \"" + event->second + "\"");
  }
  if (soort == LinSoortRelatie) {
    int huis = -1;
    if (const int status =
            LeesExacteGeboorte("linear", partnerOpties, partnerNaam, std::nullopt, partner.Data, huis))
      return status;
  }
  int breedte = 0, hoogte = 0;
  std::unique_ptr<QGuiApplication> toepassing;
  if (const int status =
          BereidPeriodeTekening("linear", gebruik, args, o, h, breedte, hoogte, toepassing, false))
    return status;
  if (event) {
    THorData& e = h.Transit().Data;
    e.Name = Vertaal("Transits");
    e.ClockTime = false;
    e.GregKal = true;
    e.Plaats = h.Data.Plaats;
    e.Precisie = {0, 0, 0};
    h.EventGeladen = true;
    if (!h.BerekenAlles()) return BerekenFout("linear");
  }
  if (soort == LinSoortRelatie && !partner.Bereken()) return BerekenFout("linear");

  lin.KaartA = &h;
  lin.KaartB = &partner;
  lin.Transit = &h.Transit();
  lin.SekProg = &h.SekProg();
  lin.PrimDir = &h.PrimDir();
  lin.Titel = h.Naam() + " (" + Vertaal("LineaireVoorst") + ")";
  lin.Harmonische = static_cast<std::uint16_t>(harmonische);
  const int status = BewaarPeriodeTekening("linear", lin, o, breedte, hoogte);
  lin.KaartA = lin.KaartB = lin.Transit = lin.SekProg = lin.PrimDir = nullptr;
  return status;
}

}  // namespace orvan::cli
