// orvan-cli synastry and composite: the partner aspect report of two charts, and the positions
// report of their composite, as the desktop program writes them, either as the rich-text file
// (--out FILE.rtf) or as its plain text on standard output (--text).
//
//   orvan-cli synastry A-DATA B-DATA [--lang NL|EN|FR|DU] (--out FILE.rtf | --text)
//   orvan-cli composite A-DATA B-DATA [--start-house N] [--lang NL|EN|FR|DU] (--out FILE.rtf | --text)
//
// A-DATA and B-DATA are the birth-data options of orvan-cli chart with the prefixes --a- and --b-
// (cli/PartnerOpties.h); partner A is the natal chart, B the partner. --start-house gives the
// first house of the composite's midpoint houses (1..12) for this run. Exit status 0, 2 for invalid
// input, 1 when a chart cannot be calculated or the file cannot be written.

#include <iostream>
#include <string>

#include "cli/Argumenten.h"
#include "cli/Opdrachten.h"
#include "cli/PartnerOpties.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "reports/RTFTekst.h"
#include "horoscope/TKomposietHoroskoop.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "reports/PartnerAspektRapport.h"
#include "reports/PositieRapport.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"

namespace orvan::cli {

namespace {

int PartnerRapport(const std::string& opdracht, const TArgumenten& argumenten, bool komposiet) {
  TArgumenten args = argumenten;
  const std::string gebruik = "usage: orvan-cli " + opdracht + " " + PartnerGebruik("a-") + " " +
                              PartnerGebruik("b-") + (komposiet ? " [--start-house N]" : "") +
                              " [--lang NL|EN|FR|DU] (--out FILE.rtf | --text)";
  TOrvanHoroskoop a, b;
  if (const int s = NeemPartner(opdracht, args, "a-", "A", a.Data)) return s;
  if (const int s = NeemPartner(opdracht, args, "b-", "B", b.Data)) return s;
  bool ontbreekt = false;
  const auto taalKode = NeemOptie(args, "lang", ontbreekt);
  const auto uitBestand = NeemOptie(args, "out", ontbreekt);
  const auto starthuis = komposiet ? NeemOptie(args, "start-house", ontbreekt) : std::nullopt;
  const bool alsTekst = NeemVlag(args, "text");
  if (ontbreekt) return Fout(opdracht, "an option is missing its value\n" + gebruik);
  if (!args.empty()) return Fout(opdracht, "unknown argument " + args.front() + "\n" + gebruik);
  if (alsTekst == uitBestand.has_value())
    return Fout(opdracht, "give either --out FILE.rtf or --text");
  if (uitBestand && uitBestand->empty()) return Fout(opdracht, "invalid --out: no file name");
  const int taal = taalKode ? TaalNummer(*taalKode) : 0;
  if (taalKode && taal == 0)
    return Fout(opdracht, "invalid --lang: \"" + *taalKode + "\" (one of NL EN FR DE, or DU)");
  int huis = 0;
  if (starthuis) {
    try {
      std::size_t eind = 0;
      huis = std::stoi(*starthuis, &eind);
      if (eind != starthuis->size()) huis = 0;
    } catch (const std::exception&) {
      huis = 0;
    }
    if (huis < 1 || huis > 12)
      return Fout(opdracht, "invalid --start-house: \"" + *starthuis + "\" (1..12)");
  }

  // As the program starts; the language and the first house hold for this run only.
  StartKern();
  if (taal != 0 && taal != HuidigeTaal) {
    if (!KiesTaal(taal) || !LeesAspekten()) return 1;
  }
  if (huis != 0) Instellingen.KompStarthuis = static_cast<std::uint8_t>(huis);
  if (!a.Bereken() || !b.Bereken()) return BerekenFout(opdracht);

  TRTFUitBestand rapport;
  rapport.Maak(alsTekst ? std::string() : *uitBestand);
  if (komposiet) {
    TKomposietHoroskoop k(&a, &b);
    k.Bereken();
    PositieRapport(k, rapport);
  } else {
    rapport.Voettekst(RtfTekst(a.Naam() + " & " + b.Naam()), true);
    PartnerAspektRapport(a, b, rapport);
  }
  if (!rapport.Sluit()) return 1;
  if (alsTekst) std::cout << RtfNaarTekst(rapport.Inhoud());
  return 0;
}

}  // namespace

int OpdrachtSynastry(const TArgumenten& args) { return PartnerRapport("synastry", args, false); }
int OpdrachtComposite(const TArgumenten& args) { return PartnerRapport("composite", args, true); }

}  // namespace orvan::cli
