// orvan-cli model: an astrological model file (".rmo" natal, ".tmo" transit, ".omo" relationship).
//
//   orvan-cli model report FILE [--lang NL|EN|FR|DU]
//   orvan-cli model predict FILE --from DATE --days N [--step DAYS] [--lat LAT --long LONG]
//             [--house X] [--reference --date DATE --time TIME (--ut | --diff H:M:S) [--julian]]
//
// report prints the model's report (data points, components with their weights, sigma). predict
// prints CSV lines "date,jd50,value" from the start of DATE (universal time) every DAYS days (1 by
// default) up to and including DATE + N days. --lat and --long give the place of the house cusps
// of a model that uses them, and with --reference the birth place of the reference chart, whose
// birth moment --reference brings: a transit or relationship model needs it, a natal model takes
// none. Nothing is printed on standard output unless every value was calculated.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Argumenten.h"
#include "cli/GeboorteOpties.h"
#include "cli/Opdrachten.h"
#include "cycles/AstroModel.h"
#include "horoscope/THorData.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "time_place/JulDayF.h"
#include "time_place/KonvUtil.h"

namespace orvan::cli {

namespace {

inline constexpr const char* Gebruik =
    "usage: orvan-cli model report FILE [--lang NL|EN|FR|DU]\n"
    "       orvan-cli model predict FILE --from DATE --days N [--step DAYS] [--lat LAT --long LONG] "
    "[--house X] [--reference --date DATE --time TIME (--ut | --diff H:M:S) [--julian]]";
// The most lines predict writes.
inline constexpr long MaxRegels = 1000000;

int Rest(const TArgumenten& args, bool ontbreekt) {
  if (ontbreekt) return Fout("model", std::string("an option is missing its value\n") + Gebruik);
  if (!args.empty()) return Fout("model", "unknown argument " + args.front() + "\n" + Gebruik);
  return 0;
}

int LeesModel(const std::string& bestand, TAstroModel& m) {
  if (!m.Lees(bestand)) return Fout("model", "cannot read the model: " + m.Fout, 1);
  return 0;
}

int Rapport(TArgumenten args) {
  bool ontbreekt = false;
  const auto taalTekst = NeemOptie(args, "lang", ontbreekt);
  if (args.empty()) return Fout("model", std::string("report needs a model FILE\n") + Gebruik);
  const std::string bestand = InProgrammaMap(args.front());
  args.erase(args.begin());
  if (const int status = Rest(args, ontbreekt)) return status;
  const int taal = taalTekst ? TaalNummer(*taalTekst) : 0;
  if (taalTekst && taal == 0)
    return Fout("model", "invalid --lang: \"" + *taalTekst + "\" (one of NL EN FR DE, or DU)");
  StartKern();
  if (taal != 0 && taal != HuidigeTaal && !KiesTaal(taal)) return 1;
  TAstroModel m;
  if (const int status = LeesModel(bestand, m)) return status;
  std::vector<std::string> regels;
  m.Rapport(regels);
  for (const std::string& r : regels) std::printf("%s\n", r.c_str());
  return 0;
}

int Voorspelling(TArgumenten args) {
  bool ontbreekt = false;
  const auto van = NeemOptie(args, "from", ontbreekt);
  const auto dagenTekst = NeemOptie(args, "days", ontbreekt);
  const auto stapTekst = NeemOptie(args, "step", ontbreekt);
  const bool referentie = NeemVlag(args, "reference");
  const TGeboorteOpties geboorte = NeemGeboorteOpties(args);
  ontbreekt = ontbreekt || geboorte.ontbreekt;
  if (args.empty()) return Fout("model", std::string("predict needs a model FILE\n") + Gebruik);
  const std::string bestand = InProgrammaMap(args.front());
  args.erase(args.begin());
  if (const int status = Rest(args, ontbreekt)) return status;

  TDatumRec start;
  if (!van) return Fout("model", "--from DATE is required");
  if (!LeesDatum(*van, DatumInternationaal, start))
    return Fout("model", "invalid --from: \"" + *van + "\" (day month year)");
  long dagen = 0;
  if (!dagenTekst) return Fout("model", "--days N is required");
  if (!LeesGetal(*dagenTekst, dagen) || dagen < 1 || dagen > 366 * 200)
    return Fout("model", "invalid --days: \"" + *dagenTekst + "\" (1 to 73200)");
  double stap = 1;
  if (stapTekst) {
    char* einde = nullptr;
    stap = std::strtod(stapTekst->c_str(), &einde);
    if (stapTekst->empty() || *einde != '\0' || !(stap > 0) || !std::isfinite(stap) ||
        dagen / stap >= MaxRegels)
      return Fout("model", "invalid --step: \"" + *stapTekst + "\" (days, above 0, at most " +
                               std::to_string(MaxRegels) + " lines)");
  }
  if (geboorte.HeeftMoment() && !referentie)
    return Fout("model", "--date, --time, --ut, --diff and --julian belong to --reference");
  const bool plaatsGegeven = geboorte.breedte || geboorte.lengte || geboorte.huis;
  float breedte = 0, lengte = 0;
  int huisSysteem = -1;
  if ((plaatsGegeven || referentie) &&
      LeesPlaatsOpties("model", geboorte, breedte, lengte, huisSysteem) != 0)
    return 2;
  THorData referentieData;
  if (referentie && LeesMomentOpties("model", geboorte, referentieData) != 0) return 2;

  StartKern();
  if (huisSysteem >= 0) Instellingen.HuisSys = static_cast<std::uint8_t>(huisSysteem);
  TAstroModel m;
  if (const int status = LeesModel(bestand, m)) return status;
  if (m.Soort == ModelGeboorte && referentie)
    return Fout("model", "a natal model takes no --reference");
  if (m.Soort != ModelGeboorte && !referentie)
    return Fout("model", std::string("a ") + (m.Soort == ModelTransit ? "transit" : "relationship") +
                             " model needs the reference chart: --reference with its birth data");
  if (m.GebruiktHuizen() && !plaatsGegeven && !referentie)
    return Fout("model", "the model uses house cusps: give the place with --lat and --long");
  m.Plaats.Breedte = breedte;
  m.Plaats.Lengte = lengte;

  TOrvanHoroskoop natal;
  if (referentie) {
    natal.Data = referentieData;
    natal.Data.Name = "reference";
    natal.Data.Plaats = m.Plaats;
    natal.Data.Precisie = {0, 0, 0};
    if (!natal.Bereken()) return BerekenFout("model");
    m.Referentie = &natal;
  }

  const double begin = JulDag50(start.Maand, start.Dag, start.Jaar, true, 0.0);
  const long aantal = static_cast<long>(std::floor(dagen / stap + 1e-9)) + 1;
  std::string uit = "date,jd50,value\n";
  for (long i = 0; i < aantal; ++i) {
    const double t = begin + i * stap;
    bool ok = false;
    const double waarde = m.Voorspel(t, &ok);
    if (!ok) return Fout("model", "no prediction at " + MinuutTekst(t) + ": " + m.Fout, 1);
    char regel[96];
    std::snprintf(regel, sizeof regel, "%s,%.6f,%.10g\n", MinuutTekst(t).c_str(), t, waarde);
    uit += regel;
  }
  std::fwrite(uit.data(), 1, uit.size(), stdout);
  return 0;
}

}  // namespace

int OpdrachtModel(const TArgumenten& argumenten) {
  TArgumenten args = argumenten;
  if (args.empty()) return Fout("model", Gebruik);
  const std::string wat = args.front();
  args.erase(args.begin());
  if (wat == "report") return Rapport(args);
  if (wat == "predict") return Voorspelling(args);
  return Fout("model", "unknown model command \"" + wat + "\"\n" + Gebruik);
}

}  // namespace orvan::cli
