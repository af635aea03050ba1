#pragma once
// What the picture subcommands of orvan-cli share: the picture size, a Qt application that draws
// without a display, and the options of a chart over a period (birth data, names, language,
// period, transiting objects, size, inversion and the output file).

#include <QGuiApplication>
#include <memory>
#include <optional>
#include <string>

#include "cli/GeboorteOpties.h"
#include "cli/Opdrachten.h"

namespace orvan {
class TOrvanHoroskoop;
class TTekenObjekt;
}

namespace orvan::cli {

// "WxH" with both sides 10..10000.
bool LeesMaat(const std::string& tekst, int& breedte, int& hoogte);

// A QGuiApplication for drawing text and pictures, on the offscreen platform without a display;
// null when one exists already.
std::unique_ptr<QGuiApplication> MaakTekenToepassing();

// The drawing options of a wheel: --harmonic (a whole number 1..99), --size and --lang.
struct TWielMaten {
  int harmonische = 1;
  int breedte = 1200, hoogte = 800;
  int taal = 0;   // 0: the language of the settings
};
// 0, or the exit status after the message that names the option.
int LeesWielMaten(const std::string& opdracht, const std::optional<std::string>& harmonische,
                  const std::optional<std::string>& maat, const std::optional<std::string>& taal,
                  TWielMaten& maten);

// As the program starts, for a picture (after MaakTekenToepassing): program folder, language table,
// settings, aspect table, then the language `taal` (0: the one of the settings) and the inversion
// for this run only, and the symbols (a missing picture is reported; its abbreviation is drawn).
// False when the language cannot be chosen.
bool StartTekenKern(const std::string& opdracht, int taal, bool invers);

// The options of a period picture:
//   BIRTH-DATA [--name N] [--place N] [--lang NL|EN|FR|DU] --from DATE --days N
//   [--objects N,N-M] [--size WxH] [--inverse] --out FILE.(png|bmp|gif|svg|pdf)
inline constexpr const char* PeriodeTekenGebruik =
    "[--name N] [--place N] [--lang NL|EN|FR|DU] --from DATE --days N [--objects N,N-M] "
    "[--size WxH] [--inverse] --out FILE.(png|bmp|gif|svg|pdf)";
inline const std::string PeriodeTekenWoorden =
    GeboorteWoorden + " --house --name --place --lang --from --days --objects --size --inverse --out";

struct TPeriodeTekenOpties {
  TGeboorteOpties geboorte;
  std::optional<std::string> naam, plaats, taal, maat, uit, van, dagen, objekten;
  bool invers = false;
  bool ontbreekt = false;
};

// Removes those options from `args`.
TPeriodeTekenOpties NeemPeriodeTekenOpties(TArgumenten& args);

// A picture made ready: the options checked (`args` must be empty by now), the chart read into
// `h`, the program core started as at start-up with the language, house system, transiting
// objects and inversion of the options for this run, the symbols loaded, the chart calculated and,
// with `metPeriode`, its period set from --from and --days (which are refused without it).
// 0, or the exit status after the message.
int BereidPeriodeTekening(const std::string& opdracht, const std::string& gebruik,
                          const TArgumenten& args, const TPeriodeTekenOpties& o,
                          TOrvanHoroskoop& h, int& breedte, int& hoogte,
                          std::unique_ptr<QGuiApplication>& toepassing, bool metPeriode = true);

// Draws `tekening` into the file of --out; frees the symbols. 0, or 1 after the message.
int BewaarPeriodeTekening(const std::string& opdracht, TTekenObjekt& tekening,
                          const TPeriodeTekenOpties& o, int breedte, int hoogte);

}  // namespace orvan::cli
