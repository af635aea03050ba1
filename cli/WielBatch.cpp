/*
 * Reads the options of a batch run, starts Qt and the program core once, then turns each line of
 * the input that is not blank and not a comment into one wheel file. TekenRegel splits, checks and
 * calculates each line on its own; a failing line is reported and the loop goes on, and the final
 * status records whether any line failed. The lines share the default house system read from the
 * settings, the one drawing object from GebTekObjekt, and the set of file names already written,
 * which refuses a later line that would overwrite an earlier file.
 */
#include "cli/WielBatch.h"

#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "cli/Argumenten.h"
#include "cli/GeboorteOpties.h"
#include "cli/TekenHulp.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/BeeldExport.h"
#include "graphics/GebTekObjekt.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/Instellingen.h"

namespace orvan::cli {

namespace {

inline constexpr const char* Gebruik =
    "usage: orvan-cli wheel --batch --out PATTERN [--harmonic N] [--lang NL|EN|FR|DU] [--size WxH] "
    "[--inverse] < LINES\n"
    "PATTERN: a file name with {n} (line number) or {name} (--name of the line), such as "
    "wheel-{n}.svg\n"
    "LINES: one chart a line: --date DATE --time TIME (--ut | --diff H:M:S) [--julian] --lat LAT "
    "--long LONG [--house R|C|V|E|K|P|Y] [--name NAME] [--place NAME]";

void Vervang(std::string& tekst, const std::string& wat, const std::string& door) {
  // Searching again from p + door.size() skips the text just put in, so a replacement that
  // contains `wat` cannot loop forever.
  for (auto p = tekst.find(wat); p != std::string::npos; p = tekst.find(wat, p + door.size()))
    tekst.replace(p, wat.size(), door);
}

// The file name of line `nummer` from the pattern; empty when the pattern wants a name and the
// line has none.
std::string BestandsNaam(const std::string& patroon, long nummer, const std::string& naam) {
  std::string uit = patroon;
  if (uit.find("{name}") != std::string::npos) {
    if (naam.empty()) return {};
    std::string veilig = naam;
    for (char& c : veilig)
      if (c == '/' || static_cast<unsigned char>(c) < 32) c = '_';
    Vervang(uit, "{name}", veilig);
  }
  Vervang(uit, "{n}", std::to_string(nummer));
  return uit;
}

// One line: its chart drawn into its file. False after the message, which names the line.
bool TekenRegel(const std::string& regel, long nummer, const std::string& patroon,
                const TWielMaten& maten, std::uint8_t huisSysteemStandaard,
                std::set<std::string>& geschreven) {
  const std::string opdracht = "wheel line " + std::to_string(nummer);
  const auto mislukt = [&opdracht](const std::string& melding) {
    Fout(opdracht, melding);
    return false;
  };
  TArgumenten woorden;
  std::string fout;
  if (!SplitsRegel(regel, woorden, fout)) return mislukt(fout);
  const TGeboorteOpties opties = NeemGeboorteOpties(woorden);
  bool ontbreekt = opties.ontbreekt;
  const auto naam = NeemOptie(woorden, "name", ontbreekt);
  const auto plaats = NeemOptie(woorden, "place", ontbreekt);
  if (ontbreekt) return mislukt("an option is missing its value");
  if (!woorden.empty()) return mislukt("unknown argument " + woorden.front());
  const std::string bestand = BestandsNaam(patroon, nummer, naam.value_or(""));
  if (bestand.empty()) return mislukt("the name pattern needs --name NAME");
  // A name enters the set only after its file was written, so a failed line does not block a later
  // line with the same name.
  if (geschreven.count(bestand)) return mislukt("\"" + bestand + "\" was written for an earlier line");

  TOrvanHoroskoop h;
  int huisSysteem = -1;
  // LeesExacteGeboorte prints its own message, so only the failure is passed on here.
  if (LeesExacteGeboorte(opdracht, opties, naam, plaats, h.Data, huisSysteem)) return false;
  // Set on every line, so a --house given by one line does not carry over to the lines after it.
  Instellingen.HuisSys = huisSysteem >= 0 ? static_cast<std::uint8_t>(huisSysteem) : huisSysteemStandaard;
  if (!h.Bereken()) {
    BerekenFout(opdracht);
    return false;
  }
  // The shared drawing object points at the local chart only while it draws; the pointer is
  // cleared before h goes out of scope.
  TGebTekObjekt& wiel = GebTekObjekt();
  wiel.Horoskoop = &h;
  wiel.Titel = h.Naam();
  wiel.Harmonische = static_cast<std::uint8_t>(maten.harmonische);
  const bool goed = BewaarTekeningAls(wiel, bestand, maten.breedte, maten.hoogte, fout);
  wiel.Horoskoop = nullptr;
  if (!goed) return mislukt(fout);
  geschreven.insert(bestand);
  return true;
}

}  // namespace

int WheelBatch(TArgumenten args, std::istream& in) {
  bool ontbreekt = false;
  const auto harmonischeTekst = NeemOptie(args, "harmonic", ontbreekt);
  const auto taalKode = NeemOptie(args, "lang", ontbreekt);
  const auto maat = NeemOptie(args, "size", ontbreekt);
  const auto patroon = NeemOptie(args, "out", ontbreekt);
  const bool invers = NeemVlag(args, "inverse");
  if (ontbreekt) return Fout("wheel", "an option is missing its value\n" + std::string(Gebruik));
  if (!args.empty())
    return Fout("wheel", "--batch reads the birth data from standard input; unknown argument " +
                             args.front() + "\n" + Gebruik);
  if (!patroon || patroon->empty()) return Fout("wheel", "give --out PATTERN\n" + std::string(Gebruik));
  // Without a placeholder every line would get the same file name, and the duplicate check would
  // refuse every line after the first.
  if (patroon->find("{n}") == std::string::npos && patroon->find("{name}") == std::string::npos)
    return Fout("wheel", "invalid --out: \"" + *patroon + "\" holds neither {n} nor {name}");
  if (SoortVanNaam(*patroon) == TBeeldSoort::Geen)
    return Fout("wheel", "invalid --out: \"" + *patroon +
                             "\" does not end in .png, .bmp, .gif, .jpg, .svg or .pdf");
  TWielMaten maten;
  if (const int status = LeesWielMaten("wheel", harmonischeTekst, maat, taalKode, maten)) return status;

  const std::unique_ptr<QGuiApplication> toepassing = MaakTekenToepassing();
  if (!StartTekenKern("wheel", maten.taal, invers)) return 1;
  // Read once after StartTekenKern, as the default each line falls back to.
  const std::uint8_t huisSysteem = Instellingen.HuisSys;
  std::set<std::string> geschreven;
  bool alles = true;
  std::string regel;
  // nummer counts every line, skipped ones included, so {n} and the messages match the line
  // numbers of the input.
  for (long nummer = 1; std::getline(in, regel); ++nummer) {
    const auto begin = regel.find_first_not_of(" \t\r");
    if (begin == std::string::npos || regel[begin] == '#') continue;
    // &= keeps the loop going after a failure while remembering that one happened.
    alles &= TekenRegel(regel, nummer, *patroon, maten, huisSysteem, geschreven);
  }
  VrijSymbolen();
  return alles ? 0 : 1;
}

}  // namespace orvan::cli
