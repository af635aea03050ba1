/*
 * Checks the options of the picture subcommands and prepares what drawing needs: a Qt application
 * that can run without a display, the program core with the chosen language and inversion, and the
 * symbol pictures. BereidPeriodeTekening checks every option in a fixed order and stops at the
 * first fault with its message. Only after all checks and the reading of the birth data does it
 * create the Qt application and start the core, so a wrong option never starts Qt. It then puts
 * the house system and transiting objects into the shared Instellingen, calculates the chart and
 * sets its period. BewaarPeriodeTekening comes last: it writes the file and frees the symbols that
 * StartTekenKern loaded.
 */
#include "cli/TekenHulp.h"

#include <array>
#include <iostream>

#include "cli/Argumenten.h"
#include "graphics/AstroBMPsymbolen.h"
#include "graphics/BeeldExport.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/ZetPeriode.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "time_place/JulDayF.h"

namespace orvan::cli {

namespace {

// Qt's note that it made up a runtime folder says nothing to a user of a command-line tool.
void QtBerichten(QtMsgType soort, const QMessageLogContext& context, const QString& tekst) {
  // Only this one message is dropped; every other Qt message is formatted as Qt would format it
  // and goes to standard error.
  if (tekst.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  std::cerr << qFormatLogMessage(soort, context, tekst).toStdString() << '\n';
}

}  // namespace

bool LeesMaat(const std::string& tekst, int& breedte, int& hoogte) {
  // The first 'x' or 'X' splits the two sides: "800x600" gives 800 and 600, while "800x600x2"
  // fails because "600x2" holds a non-digit.
  const auto x = tekst.find_first_of("xX");
  if (x == std::string::npos) return false;
  const std::string a = tekst.substr(0, x), b = tekst.substr(x + 1);
  auto getal = [](const std::string& s, int& uit) {
    // Five digits at most means std::stoi can neither throw nor overflow; the range check then
    // refuses values such as 5 or 20000.
    if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos)
      return false;
    uit = std::stoi(s);
    return uit >= 10 && uit <= 10000;
  };
  return getal(a, breedte) && getal(b, hoogte);
}

std::unique_ptr<QGuiApplication> MaakTekenToepassing() {
  // Qt allows one application object per process; the null return leaves the existing one with
  // whoever made it.
  if (QGuiApplication::instance()) return nullptr;
  qInstallMessageHandler(QtBerichten);
  // The offscreen platform is chosen only when the user chose no platform and no display variable
  // is set, so a run with a display or an explicit platform is left as it is.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Static, because QGuiApplication requires argc and argv to stay valid for its whole lifetime,
  // which outlasts this function.
  static int argc = 1;
  static char naam[] = "orvan-cli";
  static char* argv[] = {naam, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

int LeesWielMaten(const std::string& opdracht, const std::optional<std::string>& harmonische,
                  const std::optional<std::string>& maat, const std::optional<std::string>& taal,
                  TWielMaten& maten) {
  if (harmonische) {
    const std::string& t = *harmonische;
    // The assignment inside the condition runs only for one or two digits, so std::stoi cannot
    // throw; "0" then fails the lower bound.
    if (t.empty() || t.size() > 2 || t.find_first_not_of("0123456789") != std::string::npos ||
        (maten.harmonische = std::stoi(t)) < 1 || maten.harmonische > 99)
      return Fout(opdracht, "invalid --harmonic: \"" + t + "\" (a whole number 1..99)");
  }
  if (maat && !LeesMaat(*maat, maten.breedte, maten.hoogte))
    return Fout(opdracht, "invalid --size: \"" + *maat + "\" (WxH, each 10..10000)");
  // TaalNummer gives 0 for an unknown code, which is also the value for "the language of the
  // settings", so only a given code that maps to 0 is refused.
  maten.taal = taal ? TaalNummer(*taal) : 0;
  if (taal && maten.taal == 0)
    return Fout(opdracht, "invalid --lang: \"" + *taal + "\" (one of NL EN FR DE, or DU)");
  return 0;
}

bool StartTekenKern(const std::string& opdracht, int taal, bool invers) {
  StartKern();
  // The language is switched only when it differs from the current one, and the aspect table is
  // read again only after KiesTaal succeeds.
  if (taal != 0 && taal != HuidigeTaal && (!KiesTaal(taal) || !LeesAspekten())) return false;
  Instellingen.InvZwartWit = invers;
  // A missing symbol picture is only a warning; the start still counts as successful.
  if (!LaadSymbolen())
    std::cerr << "orvan-cli " << opdracht
              << ": a symbol picture is missing; its abbreviation is drawn instead\n";
  return true;
}

TPeriodeTekenOpties NeemPeriodeTekenOpties(TArgumenten& args) {
  TPeriodeTekenOpties o;
  o.geboorte = NeemGeboorteOpties(args);
  // Seeded from the birth options so that a missing value there is not lost; each later NeemOptie
  // gets the same flag by reference.
  o.ontbreekt = o.geboorte.ontbreekt;
  o.naam = NeemOptie(args, "name", o.ontbreekt);
  o.plaats = NeemOptie(args, "place", o.ontbreekt);
  o.taal = NeemOptie(args, "lang", o.ontbreekt);
  o.maat = NeemOptie(args, "size", o.ontbreekt);
  o.uit = NeemOptie(args, "out", o.ontbreekt);
  o.van = NeemOptie(args, "from", o.ontbreekt);
  o.dagen = NeemOptie(args, "days", o.ontbreekt);
  o.objekten = NeemOptie(args, "objects", o.ontbreekt);
  o.invers = NeemVlag(args, "inverse");
  return o;
}

int BereidPeriodeTekening(const std::string& opdracht, const std::string& gebruik,
                          const TArgumenten& args, const TPeriodeTekenOpties& o,
                          TOrvanHoroskoop& h, int& breedte, int& hoogte,
                          std::unique_ptr<QGuiApplication>& toepassing, bool metPeriode) {
  // The order of the checks decides which message a user sees first: missing value, stray
  // argument, missing --out, then the extension of --out.
  if (o.ontbreekt) return Fout(opdracht, "an option is missing its value\n" + gebruik);
  if (!args.empty()) return Fout(opdracht, "unknown argument " + args.front() + "\n" + gebruik);
  if (!o.uit || o.uit->empty()) return Fout(opdracht, "give --out FILE\n" + gebruik);
  if (SoortVanNaam(*o.uit) == TBeeldSoort::Geen)
    return Fout(opdracht, "invalid --out: \"" + *o.uit +
                              "\" does not end in .png, .bmp, .gif, .jpg, .svg or .pdf");
  // Defaults, which --size overwrites only when it is given and valid.
  breedte = 1200;
  hoogte = 800;
  if (o.maat && !LeesMaat(*o.maat, breedte, hoogte))
    return Fout(opdracht, "invalid --size: \"" + *o.maat + "\" (WxH, each 10..10000)");
  const int taal = o.taal ? TaalNummer(*o.taal) : 0;
  if (o.taal && taal == 0)
    return Fout(opdracht, "invalid --lang: \"" + *o.taal + "\" (one of NL EN FR DE, or DU)");
  TDatumRec start;
  long dagen = 0;
  if (!metPeriode && (o.van || o.dagen)) return Fout(opdracht, "--from and --days belong to period pictures");
  if (metPeriode) {
    if (!o.van) return Fout(opdracht, "--from DATE is required");
    if (!LeesDatum(*o.van, DatumInternationaal, start))
      return Fout(opdracht, "invalid --from: \"" + *o.van + "\" (day month year)");
    if (!o.dagen) return Fout(opdracht, "--days N is required");
    // 366 * 200 is 73200, the upper bound named in the message.
    if (!LeesGetal(*o.dagen, dagen) || dagen < 1 || dagen > 366 * 200)
      return Fout(opdracht, "invalid --days: \"" + *o.dagen + "\" (1 to 73200)");
  }
  // Indexed by object number; the copy below uses entries 1 to AantalPla only.
  std::array<bool, 26> objekten{};
  if (o.objekten && !LeesObjekten(*o.objekten, TInstellingen::AantalPla, objekten))
    return Fout(opdracht, "invalid --objects: \"" + *o.objekten + "\" (numbers 1..13, such as 1,5-10)");
  // Stays -1 unless LeesExacteGeboorte sets it, and the check after the core start keeps the house
  // system of the settings in that case.
  int huisSysteem = -1;
  if (const int status = LeesExacteGeboorte(opdracht, o.geboorte, o.naam, o.plaats, h.Data, huisSysteem))
    return status;

  // As the program starts: program folder, language table, settings, aspect table, symbols. The
  // options of the command line hold for this run only.
  toepassing = MaakTekenToepassing();
  if (!StartTekenKern(opdracht, taal, o.invers)) return 1;
  // Applied after StartTekenKern, so these choices for this run only come after the start-up
  // steps.
  if (huisSysteem >= 0) Instellingen.HuisSys = static_cast<std::uint8_t>(huisSysteem);
  if (o.objekten)
    for (int m = 1; m <= TInstellingen::AantalPla; ++m) Instellingen.TraObj[m] = objekten[m];
  if (!h.Bereken()) return BerekenFout(opdracht);
  // dagen is at most 73200 by the check above, so the cast to a 32-bit count cannot overflow.
  if (metPeriode) ZetPeriode(h, start, static_cast<std::int32_t>(dagen));
  return 0;
}

int BewaarPeriodeTekening(const std::string& opdracht, TTekenObjekt& tekening,
                          const TPeriodeTekenOpties& o, int breedte, int hoogte) {
  std::string fout;
  const bool goed = BewaarTekeningAls(tekening, *o.uit, breedte, hoogte, fout);
  // The symbols are freed whether or not the file was written.
  VrijSymbolen();
  if (!goed) return Fout(opdracht, fout, 1);
  return 0;
}

}  // namespace orvan::cli
