// orvan-cli stats: the statistical overview of the selected records of one table of a horoscope
// database, as the statistics tab writes it.
//
//   orvan-cli stats DIR [--kind natal|events|relationships]
//                       [--reference DIR | --control shuffle [--replicates R] [--seed S]]
//                       [--planet-houses] [--lang NL|EN|FR|DU] (--out FILE.rtf | --text) [--csv FOLDER]
//
// The records counted are those the stored selection holds (orvan-cli filter sets it); nothing is
// written to the database. --reference takes the expected values from every record of another
// database; --control shuffle from the selection itself, R replicates (default 1000) in which the
// birth dates are re-paired with the times and places of other records, seeded with S (default 1)
// plus the replicate number. --planet-houses adds the planet-house tables, --csv writes every table
// (observed, expected, residuals, tests) as CSV files into FOLDER. A missing, damaged or locked
// database, a reference that is the database itself, or a number of replicates outside
// 1..100000 exits with status 2.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "cli/Argumenten.h"
#include "cli/CliHulp.h"
#include "cli/Opdrachten.h"
#include "database/DatabankBeheer.h"
#include "database/Q4DataModuleUnit.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "research/HorFilters.h"
#include "research/KontroleDoorloop.h"
#include "research/StatCsv.h"
#include "research/StatOverzicht.h"
#include "research/StatOverzichtMaken.h"
#include "shell/Aspekten.h"
#include "shell/LangUtils.h"

namespace orvan::cli {

namespace {

inline constexpr const char* Gebruik =
    "usage: orvan-cli stats DIR [--kind natal|events|relationships] "
    "[--reference DIR | --control shuffle [--replicates R] [--seed S]] "
    "[--planet-houses] [--lang NL|EN|FR|DU] (--out FILE.rtf | --text) [--csv FOLDER]";

int GebruikFout(const std::string& melding) { return Fout("stats", melding + "\n" + Gebruik); }

}  // namespace

int OpdrachtStats(const TArgumenten& invoer) {
  TArgumenten args = invoer;
  if (args.empty() || args[0].rfind("--", 0) == 0) return GebruikFout("the database folder comes first");
  const std::string map = MetSlash(args[0]);
  args.erase(args.begin());
  bool ontbreekt = false;
  const auto soort = NeemOptie(args, "kind", ontbreekt);
  const auto referentie = NeemOptie(args, "reference", ontbreekt);
  const auto taalKode = NeemOptie(args, "lang", ontbreekt);
  const auto uitBestand = NeemOptie(args, "out", ontbreekt);
  const auto csvMap = NeemOptie(args, "csv", ontbreekt);
  const auto kontrole = NeemOptie(args, "control", ontbreekt);
  const auto replicaten = NeemOptie(args, "replicates", ontbreekt);
  const auto zaad = NeemOptie(args, "seed", ontbreekt);
  const bool planeetHuizen = NeemVlag(args, "planet-houses");
  const bool alsTekst = NeemVlag(args, "text");
  if (ontbreekt) return GebruikFout("an option is missing its value");
  if (!args.empty()) return GebruikFout("unknown argument " + args.front());
  if (alsTekst == uitBestand.has_value()) return GebruikFout("give either --out FILE.rtf or --text");
  if (uitBestand && uitBestand->empty()) return GebruikFout("invalid --out: no file name");
  if (csvMap && csvMap->empty()) return GebruikFout("invalid --csv: no folder");
  const int taal = taalKode ? TaalNummer(*taalKode) : 0;
  if (taalKode && taal == 0) return Fout("stats", "invalid --lang: \"" + *taalKode + "\" (one of NL EN FR DU)");

  TStatOpdracht opdracht;
  if (soort) {
    if (*soort == "natal") opdracht.Soort = FilterGeboortes;
    else if (*soort == "events") opdracht.Soort = FilterMomenten;
    else if (*soort == "relationships") opdracht.Soort = FilterRelaties;
    else return Fout("stats", "invalid --kind \"" + *soort + "\" (natal, events or relationships)");
  }
  opdracht.PlaneetHuizen = planeetHuizen;
  if (referentie && kontrole) return GebruikFout("give either --reference or --control, not both");
  if ((replicaten || zaad) && !kontrole) return GebruikFout("--replicates and --seed belong to --control");
  if (kontrole) {
    if (*kontrole != "shuffle") return Fout("stats", "invalid --control \"" + *kontrole + "\" (shuffle)");
    opdracht.MetKontrole = true;
    // The range of R is checked with the other settings of the request (status 2 below).
    long r = opdracht.Replicaten;
    if (replicaten && !LeesGetal(*replicaten, r))
      return Fout("stats", "invalid --replicates \"" + *replicaten + "\" (a whole number)");
    opdracht.Replicaten = static_cast<int>(std::clamp<long>(r, -1, MaxReplicaten + 1L));
    long z = 1;
    if (zaad && (!LeesGetal(*zaad, z) || z < 0))
      return Fout("stats", "invalid --seed \"" + *zaad + "\" (a whole number 0 or more)");
    opdracht.Zaad = static_cast<std::uint64_t>(z);
  }
  if (referentie) {
    opdracht.MetReferentie = true;
    opdracht.RefMap = MetSlash(*referentie);
    if (!IsDatabank(opdracht.RefMap))
      return Fout("stats", "no horoscope database in " + opdracht.RefMap + " (the reference)");
  }

  StartKern();
  if (taal != 0 && taal != HuidigeTaal) {
    if (!KiesTaal(taal) || !LeesAspekten()) return 1;
  }
  if (!IsDatabank(map)) return Fout("stats", "no horoscope database in " + map + " (see db create)");
  TQ4DataModule& dm = Q4DataModule();
  if (!dm.OpenDatabank(map, false)) return 2;   // the stored selections count; the message is shown

  TStatTellingen tellingen;
  TStatInvoer statInvoer;
  const bool ok = MaakStatInvoer(opdracht, tellingen, statInvoer);
  int status = ok ? 0 : 2;
  if (ok) {
    TRTFUitBestand rapport;
    rapport.Maak(alsTekst ? std::string() : *uitBestand);
    SchrijfStatOverzicht(statInvoer, rapport);
    if (!rapport.Sluit()) {
      status = 1;   // the writer's message is on standard error
    } else {
      if (alsTekst) std::cout << RtfNaarTekst(rapport.Inhoud());
      std::string fout;
      if (csvMap && !SchrijfStatCsv(statInvoer, *csvMap, fout)) status = Fout("stats", fout);
    }
  }
  StopHorFilters();
  Q4DataModuleDestroy();
  return status;
}

}  // namespace orvan::cli
