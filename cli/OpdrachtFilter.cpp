// orvan-cli filter: the criterion filter of one table of a horoscope database, applied as the
// filter page applies it, with the selection stored in the records' flags.
//
//   orvan-cli filter DIR [--kind natal|events|relationships] [--criterion TEXT] [--sex m,f,u,n]
//                        [--keyword [-]WORD] [--precision [<=|>]MIN] [--property NAME MIN MAX]
//                        [--whole-window] [--threads N]
//
// The kind's filter (natal by default) gets the settings given (the others keep their defaults)
// and is applied to every record of the table; the number of records then selected is printed.
// --sex lists the sexes admitted (male, female, unknown, neutral by their first letters) for
// natal records, or the pairs of sexes for relationships (m+f,f+m: partner A + partner B); events
// take none. --keyword WORD must occur in the keywords (in capitals), -WORD must not. --precision
// <=MIN admits a time precision of at most MIN minutes, >MIN of more (a bare number: at most).
// --property admits the records whose value of property NAME lies in MIN..MAX. --criterion is a
// condition line of the interpretation files in the language of the settings ("SUN IN 10" in
// English); with --whole-window it must hold over the whole window time ± precision of every
// natal or event record, not only at its time. --threads sets the worker threads (by default one per core).
//
// The other tables keep their stored selections: an event is admitted only while its natal
// horoscope is selected, a relationship only while both partners are; a natal filter selects
// every relationship again. Invalid options, a faulty criterion, an unknown property, a missing,
// damaged or locked database exit with status 2 and leave every selection as it was.

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/Argumenten.h"
#include "cli/Opdrachten.h"
#include "database/DatabankBeheer.h"
#include "database/DatabankSql.h"
#include "database/HorTabellen.h"
#include "database/Q4DataModuleUnit.h"
#include "research/HorFilters.h"
#include "shell/GetalTekst.h"
#include "shell/Interaktie.h"

namespace orvan::cli {

namespace {

inline constexpr const char* Gebruik =
    "usage: orvan-cli filter DIR [--kind natal|events|relationships] [--criterion TEXT] "
    "[--sex m,f,u,n | --sex m+f,f+m] [--keyword [-]WORD] [--precision [<=|>]MIN] "
    "[--property NAME MIN MAX] [--whole-window] [--threads N]";

int GebruikFout(const std::string& melding) { return Fout("filter", melding + "\n" + Gebruik); }

int Geslacht(char c) {
  switch (c) {
    case 'm': return 0;
    case 'f': return 1;
    case 'u': return 2;
    case 'n': return 3;
    default: return -1;
  }
}

std::vector<std::string> Delen(const std::string& tekst) {
  std::vector<std::string> delen;
  std::string deel;
  for (const char c : tekst) {
    if (c == ',') {
      delen.push_back(deel);
      deel.clear();
    } else {
      deel += c;
    }
  }
  delen.push_back(deel);
  return delen;
}

// "--property NAME MIN MAX": removed from args into the three texts; false when it lacks values.
bool NeemEigenschap(TArgumenten& args, std::optional<std::array<std::string, 3>>& uit) {
  for (auto it = args.begin(); it != args.end(); ++it) {
    if (*it != "--property") continue;
    if (args.end() - it < 4) return false;
    uit = std::array<std::string, 3>{*(it + 1), *(it + 2), *(it + 3)};
    args.erase(it, it + 4);
    return true;
  }
  return true;
}

struct TInstellingen {
  int soort = FilterGeboortes;
  std::array<bool, 4> geslachten{true, true, true, true};
  std::array<std::array<bool, 4>, 4> paren{};
  bool metParen = false;
  std::string steekwoord;
  bool ontkend = false;
  int precisie = -1;
  bool hoogstens = true;
  std::string eigenschap;
  double minimum = 0, maximum = 0;
  std::string kriterium;
  bool heelVenster = false;
  int draden = 0;
};

// Reads the options into `in`; 0, or the exit status of the refusal (the message printed).
int LeesOpties(TArgumenten args, std::string& map, TInstellingen& in) {
  if (args.empty() || args[0].rfind("--", 0) == 0) return GebruikFout("the database folder comes first");
  map = MetSlash(args[0]);
  args.erase(args.begin());
  std::optional<std::array<std::string, 3>> eigenschap;
  if (!NeemEigenschap(args, eigenschap)) return GebruikFout("--property takes a name, a minimum and a maximum");
  bool ontbreekt = false;
  const auto soort = NeemOptie(args, "kind", ontbreekt);
  const auto kriterium = NeemOptie(args, "criterion", ontbreekt);
  const auto sex = NeemOptie(args, "sex", ontbreekt);
  const auto steekwoord = NeemOptie(args, "keyword", ontbreekt);
  const auto precisie = NeemOptie(args, "precision", ontbreekt);
  const auto draden = NeemOptie(args, "threads", ontbreekt);
  in.heelVenster = NeemVlag(args, "whole-window");
  if (ontbreekt) return GebruikFout("an option is missing its value");
  if (!args.empty()) return GebruikFout("unknown argument " + args.front());

  if (soort) {
    if (*soort == "natal") in.soort = FilterGeboortes;
    else if (*soort == "events") in.soort = FilterMomenten;
    else if (*soort == "relationships") in.soort = FilterRelaties;
    else return Fout("filter", "invalid --kind \"" + *soort + "\" (natal, events or relationships)");
  }
  if (sex) {
    if (in.soort == FilterMomenten) return Fout("filter", "events take no --sex");
    in.geslachten.fill(false);
    in.metParen = in.soort == FilterRelaties;
    for (const std::string& deel : Delen(*sex)) {
      if (in.metParen) {
        if (deel.size() != 3 || deel[1] != '+' || Geslacht(deel[0]) < 0 || Geslacht(deel[2]) < 0)
          return Fout("filter", "invalid --sex pair \"" + deel + "\" (such as m+f: sex of A + sex of B)");
        in.paren[static_cast<std::size_t>(Geslacht(deel[0]))][static_cast<std::size_t>(Geslacht(deel[2]))] = true;
      } else {
        if (deel.size() != 1 || Geslacht(deel[0]) < 0)
          return Fout("filter", "invalid --sex \"" + deel + "\" (m, f, u or n, separated by commas)");
        in.geslachten[static_cast<std::size_t>(Geslacht(deel[0]))] = true;
      }
    }
  }
  if (steekwoord) {
    in.ontkend = !steekwoord->empty() && (*steekwoord)[0] == '-';
    in.steekwoord = in.ontkend ? steekwoord->substr(1) : *steekwoord;
    if (in.steekwoord.empty()) return Fout("filter", "--keyword needs a word");
  }
  if (precisie) {
    std::string p = *precisie;
    if (p.rfind("<=", 0) == 0) {
      p = p.substr(2);
    } else if (p.rfind('>', 0) == 0) {
      in.hoogstens = false;
      p = p.substr(1);
    }
    long minuten = 0;
    if (!LeesGetal(p, minuten) || minuten < 0 || minuten > 100000)
      return Fout("filter", "invalid --precision \"" + *precisie + "\" (minutes, after <= or >)");
    in.precisie = static_cast<int>(minuten);
  }
  if (eigenschap) {
    in.eigenschap = (*eigenschap)[0];
    if (!LeesReeelGetal((*eigenschap)[1], in.minimum) || !LeesReeelGetal((*eigenschap)[2], in.maximum) ||
        in.maximum < in.minimum)
      return Fout("filter", "--property needs two numbers, the maximum not below the minimum");
  }
  if (kriterium) in.kriterium = *kriterium;
  if (draden) {
    long n = 0;
    if (!LeesGetal(*draden, n) || n < 1 || n > 256) return Fout("filter", "invalid --threads \"" + *draden + "\"");
    in.draden = static_cast<int>(n);
  }
  return 0;
}

// The table file of the kind, opened read-only before anything is written: whether the database
// can be read, and the number of property NAME (0 when the table has none of that name).
bool ToetsDatabank(const std::string& map, int soort, const std::string& naam, int& eigenschap,
                   std::string& fout) {
  HerstelDatabankMap(map);   // a read-only connection cannot roll back a killed write
  TQ4HorTabel geboortes;
  TQ4MomentTabel momenten;
  TQ4RelatTabel relaties;
  TPelqTabel* tabel = soort == FilterGeboortes ? static_cast<TPelqTabel*>(&geboortes)
                      : soort == FilterMomenten ? static_cast<TPelqTabel*>(&momenten)
                                                : static_cast<TPelqTabel*>(&relaties);
  const char* bestand = soort == FilterGeboortes ? "natal.db" : soort == FilterMomenten ? "event.db" : "relat.db";
  if (!tabel->Initialiseer(map, bestand, true)) {
    fout = tabel->LaatsteFout();
    return false;
  }
  eigenschap = naam.empty() ? 0 : tabel->EigenschapNummer(naam);
  return true;
}

}  // namespace

int OpdrachtFilter(const TArgumenten& args) {
  std::string map;
  TInstellingen in;
  if (const int status = LeesOpties(args, map, in)) return status;
  StartKern();
  if (!IsDatabank(map)) return Fout("filter", "no horoscope database in " + map + " (see db create)");

  THorFilter& f = HorFilterVan(in.soort);
  f.ZetGeslachten(in.geslachten[0], in.geslachten[1], in.geslachten[2], in.geslachten[3]);
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b)
      f.ZetGeslachtKombinatie(a, b, !in.metParen || in.paren[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]);
  f.ZetSteekwoord(in.steekwoord, in.ontkend);
  f.ZetPrecisie(in.precisie, in.hoogstens);
  f.ZetAantalDraden(in.draden);
  f.ZetHeelVenster(in.heelVenster);
  f.ZetKriterium(in.kriterium);   // a faulty one is reported here
  if (f.KriteriumFout()) return Fout("filter", "faulty criterion \"" + in.kriterium + "\"; no selection was changed");

  int eigenschap = 0;
  std::string fout;
  if (!ToetsDatabank(map, in.soort, in.eigenschap, eigenschap, fout))
    return Fout("filter", "the database in " + map + " cannot be read: " + fout);
  if (!in.eigenschap.empty() && eigenschap == 0) return Fout("filter", "no property \"" + in.eigenschap + "\"");
  f.ZetEigenschap(static_cast<std::uint16_t>(eigenschap), in.minimum, in.maximum);

  TQ4DataModule& dm = Q4DataModule();
  // The stored selections stay as they are until the filter has run to its end.
  if (!dm.OpenDatabank(map, false)) return 2;   // the message is on standard error
  const bool ok = f.Toepassen();
  const int aantal = ok ? f.Tabel().AantalRecords() : 0;
  StopHorFilters();
  Q4DataModuleDestroy();
  if (!ok) return Fout("filter", "the filter was not applied; no selection was changed");
  std::printf("%d\n", aantal);
  return 0;
}

}  // namespace orvan::cli
