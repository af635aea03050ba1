// orvan-cli study: the data file of the property study, as the study wizard writes it before a
// fit, without the wizard.
//
//   orvan-cli study DIR --property NAME --cycle A[-B] [--kind natal|events|relationships]
//                       [--threads N] --out DATAFILE
//
// A and B are object numbers 1..25 (1..13 the bodies, 14..25 the house cusps) or their names in
// the language of the settings ("Sun", "Moon"); without B the angle is the longitude of A, with B
// the longitude of A less that of B in 0..360 degrees. The records are the selected ones of the
// kind's table (orvan-cli filter stores the selection); the property is one of that table. The
// number of data lines is printed. Invalid options, an unknown property or object, a missing,
// damaged or locked database exit with status 2 and write no file.

#include <cstdio>
#include <string>

#include "cli/Argumenten.h"
#include "cli/Opdrachten.h"
#include "cycles/CyklusLijst.h"
#include "cycles/EigStudieData.h"
#include "database/DatabankBeheer.h"
#include "database/Q4DataModuleUnit.h"

namespace orvan::cli {

namespace {

inline constexpr const char* Gebruik =
    "usage: orvan-cli study DIR --property NAME --cycle A[-B] [--kind natal|events|relationships] "
    "[--threads N] --out DATAFILE";

int GebruikFout(const std::string& melding) { return Fout("study", melding + "\n" + Gebruik); }

std::string Klein(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// An object 1..25 by number or by name; 0 when it is neither.
int Objekt(const std::string& tekst) {
  long n = 0;
  if (LeesGetal(tekst, n)) return n >= 1 && n <= CyklusObjecten ? static_cast<int>(n) : 0;
  for (int o = 1; o <= CyklusObjecten; ++o)
    if (Klein(CyklusObjektNaam(o)) == Klein(tekst)) return o;
  return 0;
}

}  // namespace

int OpdrachtStudy(const TArgumenten& invoer) {
  TArgumenten args = invoer;
  if (args.empty() || args[0].rfind("--", 0) == 0) return GebruikFout("the database folder comes first");
  const std::string map = MetSlash(args[0]);
  args.erase(args.begin());
  bool ontbreekt = false;
  const auto eigenschap = NeemOptie(args, "property", ontbreekt);
  const auto cyklus = NeemOptie(args, "cycle", ontbreekt);
  const auto soort = NeemOptie(args, "kind", ontbreekt);
  const auto draden = NeemOptie(args, "threads", ontbreekt);
  const auto uit = NeemOptie(args, "out", ontbreekt);
  if (ontbreekt) return GebruikFout("an option is missing its value");
  if (!args.empty()) return GebruikFout("unknown argument " + args.front());
  if (!eigenschap || eigenschap->empty()) return GebruikFout("give --property NAME");
  if (!cyklus || cyklus->empty()) return GebruikFout("give --cycle A or --cycle A-B");
  if (!uit || uit->empty()) return GebruikFout("give --out DATAFILE");

  TStudieVraag vraag;
  vraag.Eigenschap = *eigenschap;
  if (soort) {
    if (*soort == "natal") vraag.Soort = StudieGeboorten;
    else if (*soort == "events") vraag.Soort = StudieGebeurtenissen;
    else if (*soort == "relationships") vraag.Soort = StudieRelaties;
    else return Fout("study", "invalid --kind \"" + *soort + "\" (natal, events or relationships)");
  }
  if (draden) {
    long n = 0;
    if (!LeesGetal(*draden, n) || n < 1 || n > 256)
      return Fout("study", "invalid --threads \"" + *draden + "\" (a whole number 1..256)");
    vraag.Draden = static_cast<int>(n);
  }

  StartKern();
  const std::size_t streep = cyklus->find('-');
  const std::string a = cyklus->substr(0, streep);
  const std::string b = streep == std::string::npos ? std::string() : cyklus->substr(streep + 1);
  vraag.A = Objekt(a);
  vraag.B = b.empty() ? 0 : Objekt(b);
  if (vraag.A == 0 || (streep != std::string::npos && vraag.B == 0))
    return Fout("study", "invalid --cycle \"" + *cyklus + "\" (objects 1..25 by number or name, as A or A-B)");

  if (!IsDatabank(map)) return Fout("study", "no horoscope database in " + map + " (see db create)");
  TQ4DataModule& dm = Q4DataModule();
  if (!dm.OpenDatabank(map, false)) return 2;   // the stored selections count; the message is shown
  TStudieUitkomst uitkomst;
  const bool ok = MaakStudieData(dm, vraag, *uit, {}, uitkomst);
  Q4DataModuleDestroy();
  if (!ok) return Fout("study", uitkomst.Fout);
  if (uitkomst.NietBerekend > 0)
    std::fprintf(stderr, "orvan-cli study: %d records with a value could not be calculated and were left out\n",
                 uitkomst.NietBerekend);
  std::printf("%d\n", uitkomst.AantalRegels);
  return 0;
}

}  // namespace orvan::cli
