// orvan-cli wheel: the natal wheel of one chart, drawn headless into a picture file, the same
// drawing as the desktop program's wheel window.
//
//   orvan-cli wheel BIRTH-DATA [--name NAME] [--place NAME] [--harmonic N] [--lang NL|EN|FR|DU]
//                   [--size WxH] [--inverse] --out FILE.(png|bmp|gif|svg|pdf)
//
// BIRTH-DATA are the options of orvan-cli chart (cli/GeboorteOpties.h); the time is taken as exact.
// The size defaults to 1200x800 pixels (each side 10..10000); --inverse draws white on black
// (InvZwartWit, for this run only). Without a display the program draws on Qt's offscreen platform.
// Exit status 0, 2 for invalid input, 1 when the chart cannot be calculated or the file cannot be
// written.

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "cli/Argumenten.h"
#include "cli/GeboorteOpties.h"
#include "cli/Opdrachten.h"
#include "cli/TekenHulp.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/BeeldExport.h"
#include "graphics/GebTekObjekt.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"

namespace orvan::cli {

namespace {

inline constexpr const char* Gebruik =
    "usage: orvan-cli wheel --date DATE --time TIME (--ut | --diff H:M:S) [--julian] "
    "--lat LAT --long LONG [--house R|C|V|E|K|P|Y] [--name NAME] [--place NAME] [--harmonic N] "
    "[--lang NL|EN|FR|DU] [--size WxH] [--inverse] --out FILE.(png|bmp|gif|svg|pdf)";

}  // namespace

int OpdrachtWheel(const TArgumenten& argumenten) {
  TArgumenten args = argumenten;
  const TGeboorteOpties opties = NeemGeboorteOpties(args);
  bool ontbreekt = opties.ontbreekt;
  const auto naam = NeemOptie(args, "name", ontbreekt);
  const auto plaats = NeemOptie(args, "place", ontbreekt);
  const auto harmonischeTekst = NeemOptie(args, "harmonic", ontbreekt);
  const auto taalKode = NeemOptie(args, "lang", ontbreekt);
  const auto maat = NeemOptie(args, "size", ontbreekt);
  const auto uitBestand = NeemOptie(args, "out", ontbreekt);
  const bool invers = NeemVlag(args, "inverse");
  if (ontbreekt) return Fout("wheel", "an option is missing its value\n" + std::string(Gebruik));
  if (!args.empty()) return Fout("wheel", "unknown argument " + args.front() + "\n" + Gebruik);
  if (!uitBestand || uitBestand->empty()) return Fout("wheel", "give --out FILE\n" + std::string(Gebruik));
  if (SoortVanNaam(*uitBestand) == TBeeldSoort::Geen)
    return Fout("wheel", "invalid --out: \"" + *uitBestand +
                             "\" does not end in .png, .bmp, .gif, .svg or .pdf");
  int harmonische = 1;
  if (harmonischeTekst) {
    const std::string& t = *harmonischeTekst;
    if (t.empty() || t.size() > 2 || t.find_first_not_of("0123456789") != std::string::npos ||
        (harmonische = std::stoi(t)) < 1 || harmonische > 99)
      return Fout("wheel", "invalid --harmonic: \"" + t + "\" (a whole number 1..99)");
  }
  int breedte = 1200, hoogte = 800;
  if (maat && !LeesMaat(*maat, breedte, hoogte))
    return Fout("wheel", "invalid --size: \"" + *maat + "\" (WxH, each 10..10000)");
  const int taal = taalKode ? TaalNummer(*taalKode) : 0;
  if (taalKode && taal == 0)
    return Fout("wheel", "invalid --lang: \"" + *taalKode + "\" (one of NL EN FR DU)");

  TOrvanHoroskoop h;
  int huisSysteem = -1;
  if (const int status = LeesExacteGeboorte("wheel", opties, naam, plaats, h.Data, huisSysteem))
    return status;

  // As the program starts: program folder, language table, settings, aspect table, symbols. The
  // options of the command line hold for this run only.
  const std::unique_ptr<QGuiApplication> toepassing = MaakTekenToepassing();
  StartKern();
  if (taal != 0 && taal != HuidigeTaal) {
    if (!KiesTaal(taal) || !LeesAspekten()) return 1;
  }
  if (huisSysteem >= 0) Instellingen.HuisSys = static_cast<std::uint8_t>(huisSysteem);
  Instellingen.InvZwartWit = invers;
  if (!LaadSymbolen())
    std::cerr << "orvan-cli wheel: a symbol picture is missing; its abbreviation is drawn instead\n";
  if (!h.Bereken()) return 1;   // the calculator's message is on standard error

  TGebTekObjekt& wiel = GebTekObjekt();
  wiel.Horoskoop = &h;
  wiel.Titel = h.Naam();
  wiel.Harmonische = static_cast<std::uint8_t>(harmonische);
  std::string fout;
  const bool goed = BewaarTekeningAls(wiel, *uitBestand, breedte, hoogte, fout);
  wiel.Horoskoop = nullptr;
  VrijSymbolen();
  if (!goed) return Fout("wheel", fout, 1);
  return 0;
}

}  // namespace orvan::cli
