/*
 * Parses the subcommands' command-line words and formats a few values for them. NeemVlag,
 * NeemOptie and NeemEvent each remove what they recognise from the shared argument list. A caller
 * that takes all its options first can then report whatever is left as an unknown argument.
 * StartKern has to run before anything reads the program folder, and BerekenFout reads the
 * ephemeris range from that folder. The remaining helpers convert text without keeping state.
 */
#include "cli/Argumenten.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <sstream>
#include <iostream>

#include "astro/EfemerisBestand.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "shell/Q4Instel.h"
#include "time_place/JulDayF.h"

namespace orvan::cli {

// Only the first occurrence is removed, so a repeated flag stays in args and is later left over as
// an unknown argument.
bool NeemVlag(TArgumenten& args, const std::string& naam) {
  const auto it = std::find(args.begin(), args.end(), "--" + naam);
  if (it == args.end()) return false;
  args.erase(it);
  return true;
}

// Takes the first match of either form. The word after "--naam" becomes its value even when it
// starts with "--". When "--naam" is the last word, fout is set, the word is removed and nullopt
// is returned, so callers must check fout as well as the optional.
std::optional<std::string> NeemOptie(TArgumenten& args, const std::string& naam, bool& fout) {
  const std::string lang = "--" + naam;
  for (auto it = args.begin(); it != args.end(); ++it) {
    if (*it == lang) {
      if (it + 1 == args.end()) {
        fout = true;
        args.erase(it);
        return std::nullopt;
      }
      std::string waarde = *(it + 1);
      args.erase(it, it + 2);
      return waarde;
    }
    if (it->rfind(lang + "=", 0) == 0) {
      std::string waarde = it->substr(lang.size() + 1);
      args.erase(it);
      return waarde;
    }
  }
  return std::nullopt;
}

int TaalNummer(const std::string& kode) {
  std::string groot = kode;
  for (char& c : groot) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (groot == "DE") return 4;   // the ISO code beside the program's own DU
  // The number is the position in this list plus one: "en" becomes "EN" and gives 2; an empty or
  // unknown code gives 0.
  const char* kodes[] = {"NL", "EN", "FR", "DU"};
  for (int n = 1; n <= 4; ++n)
    if (groot == kodes[n - 1]) return n;
  return 0;
}

int Fout(const std::string& opdracht, const std::string& melding, int status) {
  std::cerr << "orvan-cli " << opdracht << ": " << melding << '\n';
  return status;
}

void StartKern() {
  std::string fout;
  if (!OpenProgrammaMap(fout)) {
    Meldingen().Melding("", fout, "");
    Toepassing().Beeindig(1);
    return;
  }
  // When the language table cannot start, the settings are never read and nothing more is reported
  // here.
  if (!StartTaalTabel()) return;
  StartInstellingen();   // the settings and the aspect table; nothing is written back
}

int BerekenFout(const std::string& opdracht) {
  double eerste = 0, laatste = 0;
  if (!EfemerisBereik(ProgrammaMap(), eerste, laatste))
    return Fout(opdracht, "the chart cannot be calculated: no ephemeris files in " + ProgrammaMap(), 1);
  auto datum = [](double jd) {
    const TJDDatum d = DatumUitJD(true, jd);
    return std::to_string(d.dag) + "." + std::to_string(d.maand) + "." + std::to_string(d.jaar);
  };
  return Fout(opdracht,
              "the chart cannot be calculated: the ephemeris covers " + datum(eerste) + " to " +
                  datum(laatste) + " (day.month.year, Gregorian)",
              1);
}

std::string InProgrammaMap(const std::string& naam) {
  std::error_code ec;
  // Only a bare name that does not exist in the current folder is redirected; an error while
  // checking counts as not existing. "data/x.txt" comes back unchanged.
  if (std::filesystem::path(naam).parent_path().empty() && !std::filesystem::exists(naam, ec))
    return ProgrammaMap() + naam;
  return naam;
}

bool SplitsRegel(const std::string& regel, TArgumenten& woorden, std::string& fout) {
  woorden.clear();
  std::string woord;
  bool inWoord = false;
  char aanhaling = 0;
  for (const char c : regel) {
    if (aanhaling) {
      if (c == aanhaling) aanhaling = 0;
      else woord += c;
    } else if (c == '"' || c == '\'') {
      aanhaling = c;
      inWoord = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inWoord) woorden.push_back(woord);
      woord.clear();
      inWoord = false;
    } else {
      woord += c;
      inWoord = true;
    }
  }
  if (aanhaling) {
    fout = std::string("the quote ") + aanhaling + " is not closed";
    return false;
  }
  if (inWoord) woorden.push_back(woord);
  return true;
}

bool LeesGetal(const std::string& tekst, long& waarde) {
  if (tekst.empty()) return false;
  char* einde = nullptr;
  waarde = std::strtol(tekst.c_str(), &einde, 10);
  // strtol accepts leading blanks and a sign, but any trailing character, as in "12a" or "1.5",
  // fails.
  return *einde == '\0';
}

// "1,5-10" into the set of objects; false for anything else or a number outside 1..hoogste.
bool LeesObjekten(const std::string& tekst, int hoogste, std::array<bool, 26>& keuze) {
  keuze.fill(false);
  std::istringstream in(tekst);
  std::string deel;
  bool iets = false;
  while (std::getline(in, deel, ',')) {
    const auto streep = deel.find('-');
    long van = 0, tot = 0;
    if (streep == std::string::npos) {
      if (!LeesGetal(deel, van)) return false;
      tot = van;
    } else if (!LeesGetal(deel.substr(0, streep), van) || !LeesGetal(deel.substr(streep + 1), tot)) {
      return false;
    }
    if (van < 1 || tot > hoogste || van > tot) return false;
    for (long o = van; o <= tot; ++o) keuze[static_cast<std::size_t>(o)] = true;
    iets = true;
  }
  return iets;
}

bool NeemEvent(TArgumenten& args, std::optional<std::pair<std::string, std::string>>& event) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--event") continue;
    // Without --event, event is untouched and the result is true; only the first --event is taken.
    if (i + 2 >= args.size()) return false;
    event = std::make_pair(args[i + 1], args[i + 2]);
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i + 3));
    return true;
  }
  return true;
}

// A universal moment to the minute: "2024-01-05 13:47".
std::string MinuutTekst(double jd50) {
  const double afgerond = std::round(jd50 * 1440.0) / 1440.0;   // midnight is at .5
  const TJDDatum d = DatumUitJD50(true, afgerond + 1e-9);
  // uren 13.78333 gives 826.9999… minutes before the nudge and 827 after it, printed "13:47"; the
  // clamp keeps 23:59 as the last minute.
  const long minuten = std::min(1439L, std::lround(std::floor(d.uren * 60.0 + 1e-6)));
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d-%02d-%02d %02ld:%02ld", d.jaar, d.maand, d.dag, minuten / 60,
                minuten % 60);
  return buf;
}

}  // namespace orvan::cli
