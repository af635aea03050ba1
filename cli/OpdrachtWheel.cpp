// orvan-cli wheel: the natal wheel of one chart, or one of the two-ring wheels, drawn headless
// into a picture file, the same drawing as the desktop program's wheel windows.
//
//   orvan-cli wheel BIRTH-DATA [--name NAME] [--place NAME] [--harmonic N] [--lang NL|EN|FR|DU]
//                   [--size WxH] [--inverse]
//                   [--transits DATE TIME | --progressed DATE | --directed DATE |
//                    --partner B-DATA | --double B-DATA] --out FILE.(png|bmp|jpg|gif|svg|pdf)
//
// --transits, --progressed and --directed draw the moment wheel of the transits, secondary
// progressions or primary directions at that moment (universal time, 0:00 for a date alone; at the
// birth place); --partner draws the partner wheel and --double the two wheels side by side, with
// the partner's birth data given as --b-date, --b-time ... (cli/PartnerOpties.h).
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
#include <optional>
#include <utility>
#include <string>

#include "cli/Argumenten.h"
#include "cli/GeboorteOpties.h"
#include "cli/Opdrachten.h"
#include "cli/TekenHulp.h"
#include "cli/WielBatch.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/BeeldExport.h"
#include "graphics/GebTekObjekt.h"
#include "graphics/TweeRingTekObjekt.h"
#include "cli/PartnerOpties.h"
#include "time_place/KonvUtil.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"

namespace orvan::cli {

namespace {

inline constexpr const char* Gebruik =
    "usage: orvan-cli wheel --date DATE --time TIME (--ut | --diff H:M:S) [--julian] "
    "--lat LAT --long LONG [--house R|C|V|E|K|P|Y] [--name NAME] [--place NAME] [--harmonic N] "
    "[--lang NL|EN|FR|DU] [--size WxH] [--inverse] [--transits DATE TIME | --progressed DATE | "
    "--directed DATE | --partner B-DATA | --double B-DATA] --out FILE.(png|bmp|jpg|gif|svg|pdf)\n"
    "B-DATA: --b-date DATE --b-time TIME (--b-ut | --b-diff H:M:S) [--b-julian] --b-lat LAT "
    "--b-long LONG [--b-name NAME] [--b-place NAME]";

// Removes "--naam DATE TIME"; false when the option lacks its two values.
bool NeemTweeWaarden(TArgumenten& args, const std::string& naam,
                     std::optional<std::pair<std::string, std::string>>& waarden) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--" + naam) continue;
    if (i + 2 >= args.size()) return false;
    waarden = std::make_pair(args[i + 1], args[i + 2]);
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i + 3));
    return true;
  }
  return true;
}

}  // namespace

int OpdrachtWheel(const TArgumenten& argumenten) {
  TArgumenten args = argumenten;
  if (NeemVlag(args, "batch")) return WheelBatch(args, std::cin);
  TOrvanHoroskoop h;
  std::optional<std::pair<std::string, std::string>> transits;
  if (!NeemTweeWaarden(args, "transits", transits))
    return Fout("wheel", "--transits needs a date and a time (UT)");
  const bool metPartner = NeemVlag(args, "partner");
  const bool dubbel = NeemVlag(args, "double");
  TOrvanHoroskoop partner;
  if (metPartner || dubbel) {
    if (const int status = NeemPartner("wheel", args, "b-", "B", partner.Data)) return status;
  }
  const TGeboorteOpties opties = NeemGeboorteOpties(args);
  bool ontbreekt = opties.ontbreekt;
  const auto progressie = NeemOptie(args, "progressed", ontbreekt);
  const auto direktie = NeemOptie(args, "directed", ontbreekt);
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
                             "\" does not end in .png, .bmp, .gif, .jpg, .svg or .pdf");
  if (int(transits.has_value()) + int(progressie.has_value()) + int(direktie.has_value()) +
          int(metPartner) + int(dubbel) > 1)
    return Fout("wheel", "give at most one of --transits, --progressed, --directed, --partner, --double");
  // The moment of a moment wheel: universal time, 0:00 for a date alone.
  char soort = 0;
  THorData& moment = h.Transit().Data;
  if (transits || progressie || direktie) {
    const std::string optie = transits ? "transits" : progressie ? "progressed" : "directed";
    const std::string datum = transits ? transits->first : progressie ? *progressie : *direktie;
    soort = transits ? SoortTransit : progressie ? SoortSekProg : SoortPrimDir;
    if (!LeesDatum(datum, DatumInternationaal, moment.Datum))
      return Fout("wheel", "invalid --" + optie + " date: \"" + datum + "\" (day month year)");
    moment.Tijd = {0, 0, 0};
    if (transits && !LeesTijd(transits->second, SoortKloktijd, moment.Tijd))
      return Fout("wheel", "invalid --transits time: \"" + transits->second + "\"");
  }
  TWielMaten maten;
  if (const int status = LeesWielMaten("wheel", harmonischeTekst, maat, taalKode, maten)) return status;

  int huisSysteem = -1;
  if (const int status = LeesExacteGeboorte("wheel", opties, naam, plaats, h.Data, huisSysteem))
    return status;

  // As the program starts: program folder, language table, settings, aspect table, symbols. The
  // options of the command line hold for this run only.
  const std::unique_ptr<QGuiApplication> toepassing = MaakTekenToepassing();
  if (!StartTekenKern("wheel", maten.taal, invers)) return 1;
  if (huisSysteem >= 0) Instellingen.HuisSys = static_cast<std::uint8_t>(huisSysteem);
  if (!h.Bereken()) return BerekenFout("wheel");
  if (soort != 0) {
    moment.Name = h.Data.Name;
    moment.ClockTime = false;
    moment.GregKal = true;
    moment.Plaats = h.Data.Plaats;
    moment.Precisie = {0, 0, 0};
    h.EventGeladen = true;
    if (!h.BerekenAlles()) return BerekenFout("wheel");
  }
  if ((metPartner || dubbel) && !partner.Bereken()) return BerekenFout("wheel");

  // The drawing object of the picture, as the program's commands fill it.
  TGebTekObjekt& natalWiel = GebTekObjekt();
  TMomCirkelTekObjekt* momentWiel = nullptr;
  if (soort == SoortTransit) momentWiel = &TraTekObjekt();
  if (soort == SoortSekProg) momentWiel = &SekProgTekObjekt();
  if (soort == SoortPrimDir) momentWiel = &PrimDirTekObjekt();
  TGebTekObjekt* wiel = &natalWiel;
  std::string titel = h.Naam();
  if (momentWiel) {
    momentWiel->Natal = &h;
    wiel = momentWiel;
    titel += " (" + momentWiel->SoortNaam() + ")";
  } else if (metPartner) {
    PartnerTekObjekt().Natal = &h;
    PartnerTekObjekt().Partner = &partner;
    wiel = &PartnerTekObjekt();
  } else if (dubbel) {
    DubbelTekObjekt().HoroskoopA = &h;
    DubbelTekObjekt().HoroskoopB = &partner;
    wiel = &DubbelTekObjekt();
  } else {
    natalWiel.Horoskoop = &h;
  }
  if (metPartner || dubbel) titel += " + " + partner.Naam();
  wiel->Titel = titel;
  wiel->Harmonische = static_cast<std::uint8_t>(maten.harmonische);
  std::string fout;
  const bool goed = BewaarTekeningAls(*wiel, *uitBestand, maten.breedte, maten.hoogte, fout);
  natalWiel.Horoskoop = nullptr;
  VrijSymbolen();
  if (!goed) return Fout("wheel", fout, 1);
  return 0;
}

}  // namespace orvan::cli
