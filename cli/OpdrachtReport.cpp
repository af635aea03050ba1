// orvan-cli report positions and report robustness: the positions report or the birth-time
// sensitivity report of one chart, as the desktop program writes them, either as the rich-text
// file (--out FILE.rtf) or as its plain text on standard output (--text).
//
//   orvan-cli report positions BIRTH-DATA [--name NAME] [--place NAME] [--lang NL|EN|FR|DU]
//                              (--out FILE.rtf | --text)
//   orvan-cli report robustness BIRTH-DATA --precision MIN [--name NAME] [--place NAME]
//                               [--lang NL|EN|FR|DU] (--out FILE.rtf | --text)
//
// BIRTH-DATA are the options of orvan-cli chart (cli/GeboorteOpties.h). The language defaults to
// the one the program starts in; for the positions the time is taken as exact (no ± precision),
// for the robustness it is known to ± MIN minutes (0 to 1440). Exit status 0, 2 for
// invalid input, 1 when the chart cannot be calculated or the file cannot be written (after the
// message on standard error).

#include <iostream>
#include <optional>
#include <string>

#include "cli/Argumenten.h"
#include "cli/GeboorteOpties.h"
#include "cli/Opdrachten.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "reports/PositieRapport.h"
#include "reports/TijdGevoeligheidRapport.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "time_place/JulDayF.h"

namespace orvan::cli {

namespace {

inline constexpr const char* Gebruik =
    "usage: orvan-cli report positions --date DATE --time TIME (--ut | --diff H:M:S) [--julian] "
    "--lat LAT --long LONG [--house R|C|V|E|K|P|Y] [--name NAME] [--place NAME] "
    "[--lang NL|EN|FR|DU] (--out FILE.rtf | --text)\n"
    "       orvan-cli report robustness BIRTH-DATA --precision MIN [--name NAME] [--place NAME] "
    "[--lang NL|EN|FR|DU] (--out FILE.rtf | --text)";

// The largest precision, minutes: a day each way.
inline constexpr long MaxPrecisieMinuten = 1440;

}  // namespace

int OpdrachtReport(const TArgumenten& argumenten) {
  TArgumenten args = argumenten;
  if (args.empty() || (args.front() != "positions" && args.front() != "robustness"))
    return Fout("report", Gebruik);
  const bool robuustheid = args.front() == "robustness";
  args.erase(args.begin());

  const TGeboorteOpties opties = NeemGeboorteOpties(args);
  bool ontbreekt = opties.ontbreekt;
  const auto naam = NeemOptie(args, "name", ontbreekt);
  const auto plaats = NeemOptie(args, "place", ontbreekt);
  const auto taalKode = NeemOptie(args, "lang", ontbreekt);
  const auto uitBestand = NeemOptie(args, "out", ontbreekt);
  const bool alsTekst = NeemVlag(args, "text");
  const auto precisie = robuustheid ? NeemOptie(args, "precision", ontbreekt) : std::nullopt;
  if (ontbreekt) return Fout("report", "an option is missing its value\n" + std::string(Gebruik));
  if (!args.empty()) return Fout("report", "unknown argument " + args.front() + "\n" + Gebruik);
  if (alsTekst == uitBestand.has_value())
    return Fout("report", "give either --out FILE.rtf or --text");
  if (uitBestand && uitBestand->empty()) return Fout("report", "invalid --out: no file name");
  const int taal = taalKode ? TaalNummer(*taalKode) : 0;
  if (taalKode && taal == 0)
    return Fout("report", "invalid --lang: \"" + *taalKode + "\" (one of NL EN FR DE, or DU)");

  long minuten = 0;
  if (robuustheid && !precisie) return Fout("report", "report robustness needs --precision MIN");
  if (precisie && (!LeesGetal(*precisie, minuten) || minuten < 0 || minuten > MaxPrecisieMinuten))
    return Fout("report", "invalid --precision \"" + *precisie + "\" (whole minutes, 0 to 1440)");

  TOrvanHoroskoop h;
  int huisSysteem = -1;
  if (const int status = LeesExacteGeboorte("report", opties, naam, plaats, h.Data, huisSysteem))
    return status;
  h.Data.Precisie = SecInTijd(static_cast<std::int32_t>(minuten * 60));

  // The program folder, the language table and the settings, as the program starts; language and
  // house system of the command line are used for this run only (nothing is written back).
  StartKern();
  if (taal != 0 && taal != HuidigeTaal) {
    if (!KiesTaal(taal) || !LeesAspekten()) return 1;  // the aspect names of the language
  }
  if (huisSysteem >= 0) Instellingen.HuisSys = static_cast<std::uint8_t>(huisSysteem);
  if (!h.Bereken()) return BerekenFout("report");  // the calculator's message is on standard error

  TRTFUitBestand rapport;
  rapport.Maak(alsTekst ? std::string() : *uitBestand);
  if (robuustheid) {
    if (!TijdGevoeligheidRapport(h, rapport)) {
      rapport.Sluit();
      return BerekenFout("report");
    }
  } else {
    PositieRapport(h, rapport);
  }
  if (!rapport.Sluit()) return 1;  // the writer's message is on standard error
  if (alsTekst) std::cout << RtfNaarTekst(rapport.Inhoud());
  return 0;
}

}  // namespace orvan::cli
