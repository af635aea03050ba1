// orvan-cli interpret and check-interpretation: the interpretation of a chart by an interpretation
// file, as the desktop program writes it, and the check of such a file without running it.
//
//   orvan-cli interpret BIRTH-DATA --kind R|T|S|P|O|K|t|s|p --file FILE [--name N] [--place N]
//             [--sex S] [--keywords K] [--event DATE TIME] [--from DATE --days N]
//             [--partner-date D --partner-time T (--partner-ut | --partner-diff H:M:S)
//              --partner-lat LAT --partner-long LONG [--partner-name N] [--partner-julian]
//              [--partner-place N]]
//             [--lang NL|EN|FR|DU] (--out FILE.rtf | --text)
//   orvan-cli check-interpretation FILE [--lang NL|EN|FR|DU]
//             [--base-rates DIR [--all-records] [--out FILE.rtf]]
//
// The language of the keywords is that of the file's extension (RNL Dutch, TEN English, ...), else
// --lang, else the settings. T, S and P need --event (universal time at the birth place); t, s and
// p --from and --days (the period list is scanned as the list command does); O and K need the
// partner's birth data (K interprets the composite of the two charts). A FILE without a folder that
// is not in the current folder is taken from the program folder (so "Sample.REN" is the shipped
// sample). An error of the file stops the run as in the program: the message is on standard error,
// the status is 1, --out keeps the report written so far and --text prints nothing; a run that
// loops is stopped the same way. check-interpretation prints one line per error, "FILE:LINE: error
// CODE: WHAT: the line" (7: a return to the top that can loop), and exits with 1 when it found any.
// With --base-rates (natal files, kind R) it then counts every condition block over the selected
// natal records of the database DIR (every record with --all-records, as for a reference
// database) and prints one line per block, "FILE:LINE: base rate: MARK SHARE % (COUNT of N): the
// first condition line" (MARK "!" for 90 % or more, "0" for none, "?" for a block with an error),
// after a line with n and the numbers of such blocks; --out also writes the rich-text report. A
// missing or damaged database exits with status 2.

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "cli/Argumenten.h"
#include "cli/GeboorteOpties.h"
#include "cli/Opdrachten.h"
#include "cli/PartnerOpties.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "horoscope/TKomposietHoroskoop.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "horoscope/ZetPeriode.h"
#include "reports/InterpretatieBestand.h"
#include "reports/InterpretatieKontrole.h"
#include "reports/InterpretatieRapport.h"
#include "reports/BasisFrequentieRapport.h"
#include "research/BasisFrequenties.h"
#include "database/DatabankBeheer.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "time_place/KonvUtil.h"

namespace orvan::cli {

namespace {

inline constexpr const char* InterpretGebruik =
    "BIRTH-DATA --kind R|T|S|P|O|K|t|s|p --file FILE [--name N] [--place N] [--sex S] "
    "[--keywords K] [--event DATE TIME] [--from DATE --days N] [--partner-date D --partner-time T "
    "(--partner-ut | --partner-diff H:M:S) --partner-lat LAT --partner-long LONG [--partner-name N]] "
    "[--lang NL|EN|FR|DU] (--out FILE.rtf | --text)";

// The language of an interpretation file from its extension's last two letters; 0 for none.
int TaalVanBestand(const std::string& pad) {
  const auto punt = pad.find_last_of('.');
  const auto slash = pad.find_last_of('/');
  if (punt == std::string::npos || (slash != std::string::npos && punt < slash)) return 0;
  const std::string ext = pad.substr(punt + 1);
  if (ext.size() != 3) return 0;
  std::string kode = ext.substr(1);
  for (char& c : kode) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return TaalNummer(kode);
}

// Chooses the language of the run: the file's, else --lang, else the settings'. 0 or the status.
int KiesRunTaal(const std::string& opdracht, const std::string& pad,
                const std::optional<std::string>& taalOptie) {
  int taal = TaalVanBestand(pad);
  if (taalOptie) {
    const int gevraagd = TaalNummer(*taalOptie);
    if (gevraagd == 0)
      return Fout(opdracht, "invalid --lang: \"" + *taalOptie + "\" (one of NL EN FR DE, or DU)");
    if (taal == 0) taal = gevraagd;
  }
  if (taal != 0 && taal != HuidigeTaal && (!KiesTaal(taal) || !LeesAspekten())) return 1;
  return 0;
}

bool LeesSex(const std::string& tekst, std::uint8_t& sex) {
  static const char* const namen[] = {"male", "female", "unknown", "neutral"};
  for (std::uint8_t i = 0; i < 4; ++i)
    if (tekst == namen[i]) {
      sex = i;
      return true;
    }
  return false;
}

bool LeesDagen(const std::string& tekst, long& n) {
  if (tekst.empty() || tekst.size() > 6) return false;
  for (const char c : tekst)
    if (c < '0' || c > '9') return false;
  n = std::stol(tekst);
  return n >= 1 && n <= 366 * 200;
}

// The base rates of the blocks of `regels` over the database `map`; `status` the check's own.
int BasisFrequenties(const std::string& opdracht, const std::string& pad,
                     const std::vector<std::string>& regels, const std::string& map, bool alleRecords,
                     const std::optional<std::string>& uit, int status) {
  const auto slash = pad.find_last_of('/');
  const auto punt = pad.find_last_of('.');
  const bool natal = punt != std::string::npos && (slash == std::string::npos || punt > slash) &&
                     punt + 1 < pad.size() && std::toupper(static_cast<unsigned char>(pad[punt + 1])) == 'R';
  if (!natal) return Fout(opdracht, "--base-rates counts natal interpretation files (kind R, extension R..)");
  std::string dir = map;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  if (!IsDatabank(dir)) return Fout(opdracht, "no horoscope database in " + dir, 2);
  TBasisFrequenties f;
  f.Bestand = pad.substr(slash == std::string::npos ? 0 : slash + 1);
  f.Databank = DatabankNaam(dir);
  const int draden = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  if (!TelBasisFrequenties(VoorwaardeBlokken(regels), dir, alleRecords, draden, f)) return 2;
  int nooit = 0, vaak = 0;
  for (const TBlokFrequentie& b : f.Blokken) {
    nooit += BasisMerk(b, f.Kaarten) == "0";
    vaak += BasisMerk(b, f.Kaarten) == "!";
  }
  std::cout << pad << ": base rates over " << f.Kaarten << " charts of " << dir
            << (alleRecords ? " (every record)" : " (selected records)") << ": " << f.Blokken.size()
            << " blocks, " << nooit << " hold for none, " << vaak << " for 90 % or more\n";
  for (const TBlokFrequentie& b : f.Blokken)
    std::cout << pad << ':' << b.Blok.RegelNummer << ": base rate: " << BasisMerk(b, f.Kaarten)
              << (BasisMerk(b, f.Kaarten).empty() ? "" : " ") << BasisFrequentieRegel(b, f.Kaarten) << '\n';
  if (uit) {
    TRTFUitBestand rapport;
    rapport.Maak(*uit);
    SchrijfBasisFrequenties(f, rapport);
    if (!rapport.Sluit()) return 1;
  }
  return status;
}

}  // namespace

int OpdrachtInterpret(const TArgumenten& argumenten) {
  const std::string opdracht = "interpret";
  const std::string gebruik = "usage: orvan-cli interpret " + std::string(InterpretGebruik);
  TArgumenten args = argumenten;
  std::optional<std::pair<std::string, std::string>> event;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--event") continue;
    if (i + 2 >= args.size()) return Fout(opdracht, "--event needs a date and a time (UT)");
    event = std::make_pair(args[i + 1], args[i + 2]);
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i + 3));
    break;
  }
  const bool partnerOpties = std::any_of(args.begin(), args.end(), [](const std::string& a) {
    return a.rfind("--partner-", 0) == 0;
  });
  bool ontbreekt = false;
  const TGeboorteOpties geboorte = NeemGeboorteOpties(args);
  ontbreekt = geboorte.ontbreekt;
  const auto soortTekst = NeemOptie(args, "kind", ontbreekt);
  const auto bestand = NeemOptie(args, "file", ontbreekt);
  const auto naam = NeemOptie(args, "name", ontbreekt);
  const auto plaats = NeemOptie(args, "place", ontbreekt);
  const auto sex = NeemOptie(args, "sex", ontbreekt);
  const auto sleutelwoorden = NeemOptie(args, "keywords", ontbreekt);
  const auto van = NeemOptie(args, "from", ontbreekt);
  const auto dagen = NeemOptie(args, "days", ontbreekt);
  const auto taal = NeemOptie(args, "lang", ontbreekt);
  const auto uit = NeemOptie(args, "out", ontbreekt);
  const bool tekst = NeemVlag(args, "text");
  if (ontbreekt) return Fout(opdracht, "an option is missing its value\n" + gebruik);

  if (!soortTekst) return Fout(opdracht, "--kind is required (one of R T S P O K t s p)");
  if (soortTekst->size() != 1 || !IsInterpretatieSoort((*soortTekst)[0]))
    return Fout(opdracht, "invalid --kind: \"" + *soortTekst + "\" (one of R T S P O K t s p)");
  const char soort = (*soortTekst)[0];
  if (!bestand || bestand->empty()) return Fout(opdracht, "--file FILE is required");
  if (tekst == uit.has_value()) return Fout(opdracht, "give either --out FILE.rtf or --text");
  if (uit && uit->empty()) return Fout(opdracht, "invalid --out: no file name");
  const bool metEvent = soort == 'T' || soort == 'S' || soort == 'P';
  const bool metPeriode = soort == 't' || soort == 's' || soort == 'p';
  const bool metPartner = soort == 'O' || soort == 'K';
  if (metEvent != event.has_value())
    return Fout(opdracht, metEvent ? "--event DATE TIME is required for kinds T, S and P"
                                   : "--event belongs to kinds T, S and P");
  if (metPeriode != (van.has_value() || dagen.has_value()) || (metPeriode && (!van || !dagen)))
    return Fout(opdracht, metPeriode ? "--from DATE and --days N are required for kinds t, s and p"
                                     : "--from and --days belong to kinds t, s and p");
  if (!metPartner && partnerOpties)
    return Fout(opdracht, "the --partner- options belong to kinds O and K");

  TOrvanHoroskoop natal;
  int huisSysteem = -1;
  if (const int status = LeesExacteGeboorte(opdracht, geboorte, naam, plaats, natal.Data, huisSysteem))
    return status;
  if (sex && !LeesSex(*sex, natal.Data.Sex))
    return Fout(opdracht, "invalid --sex: \"" + *sex + "\" (male, female, unknown or neutral)");
  if (sleutelwoorden) natal.Data.KeyWords = *sleutelwoorden;
  TOrvanHoroskoop partner;
  if (metPartner) {
    if (const int status = NeemPartner(opdracht, args, "partner-", "B", partner.Data)) return status;
  }
  if (!args.empty()) return Fout(opdracht, "unknown argument " + args.front() + "\n" + gebruik);
  TDatumRec periodeStart;
  long periodeDagen = 0;
  if (metPeriode) {
    if (!LeesDatum(*van, DatumInternationaal, periodeStart))
      return Fout(opdracht, "invalid --from: \"" + *van + "\" (day month year)");
    if (!LeesDagen(*dagen, periodeDagen))
      return Fout(opdracht, "invalid --days: \"" + *dagen + "\" (1 to 73200)");
  }
  THorData& e = natal.Transit().Data;
  if (metEvent) {
    if (!LeesDatum(event->first, DatumInternationaal, e.Datum))
      return Fout(opdracht, "invalid --event date: \"" + event->first + "\" (day month year)");
    if (!LeesTijd(event->second, SoortKloktijd, e.Tijd))
      return Fout(opdracht, "invalid --event time: \"" + event->second + "\"");
  }

  StartKern();
  const std::string pad = InProgrammaMap(*bestand);
  if (const int status = KiesRunTaal(opdracht, pad, taal)) return status;
  {
    // An unreadable file is refused before anything is written.
    std::vector<std::string> regels;
    std::string reden;
    if (!LeesTekstRegels(pad, regels, reden)) return Fout(opdracht, reden, 1);
  }
  if (huisSysteem >= 0) Instellingen.HuisSys = static_cast<std::uint8_t>(huisSysteem);
  if (!natal.Bereken()) return BerekenFout(opdracht);
  if (metEvent) {
    e.Name = Vertaal("Transits");
    e.ClockTime = false;
    e.GregKal = true;
    e.Plaats = natal.Data.Plaats;
    e.Precisie = {0, 0, 0};
    natal.EventGeladen = true;
    if (!natal.BerekenAlles()) return BerekenFout(opdracht);
  }
  if (metPeriode) {
    ZetPeriode(natal, periodeStart, static_cast<std::int32_t>(periodeDagen));
    if (!BerekenLijst(natal, BestandSoort(soort), true)) return 1;
  }
  if (metPartner && !partner.Bereken()) return BerekenFout(opdracht);
  TKomposietHoroskoop komposiet(&natal, &partner);
  if (soort == 'K' && !komposiet.Bereken()) return BerekenFout(opdracht);

  TInterpretatieBron bron;
  bron.natal = &natal;
  bron.partner = metPartner ? &partner : nullptr;
  bron.komposiet = soort == 'K' ? &komposiet : nullptr;
  TRTFUitBestand rapport;
  rapport.Maak(tekst ? std::string() : *uit);
  TInterpretatieFout fout;
  SchrijfInterpretatie(soort, bron, pad, rapport, fout);
  if (!rapport.Sluit()) return 1;   // the writer's message is on standard error
  if (fout.Fout()) return 1;        // the message is on standard error; --out keeps the text before it
  if (tekst) std::cout << RtfNaarTekst(rapport.Inhoud());
  return 0;
}

int OpdrachtCheckInterpretation(const TArgumenten& argumenten) {
  const std::string opdracht = "check-interpretation";
  const std::string gebruik =
      "usage: orvan-cli check-interpretation FILE [--lang NL|EN|FR|DU] "
      "[--base-rates DIR [--all-records] [--out FILE.rtf]]";
  TArgumenten args = argumenten;
  bool ontbreekt = false;
  const auto taal = NeemOptie(args, "lang", ontbreekt);
  const auto basis = NeemOptie(args, "base-rates", ontbreekt);
  const auto uit = NeemOptie(args, "out", ontbreekt);
  const bool alleRecords = NeemVlag(args, "all-records");
  if (ontbreekt || args.size() != 1) return Fout(opdracht, gebruik);
  if (!basis && (uit || alleRecords)) return Fout(opdracht, "--all-records and --out belong to --base-rates\n" + gebruik);
  if (uit && uit->empty()) return Fout(opdracht, "invalid --out: no file name");
  StartKern();
  const std::string pad = InProgrammaMap(args.front());
  if (const int status = KiesRunTaal(opdracht, pad, taal)) return status;
  std::vector<std::string> regels;
  std::string reden;
  if (!LeesTekstRegels(pad, regels, reden)) return Fout(opdracht, reden, 1);
  const std::vector<TKontroleMelding> meldingen = KontroleerInterpretatie(regels);
  for (const TKontroleMelding& m : meldingen)
    std::cout << pad << ':' << m.RegelNummer << ": error " << m.Kode << ": "
              << Vertaal(IntFoutUitlegSleutel(m.Kode)) << ": " << m.Regel << '\n';
  const int status = meldingen.empty() ? 0 : 1;
  if (!basis) return status;
  return BasisFrequenties(opdracht, pad, regels, *basis, alleRecords, uit, status);
}

}  // namespace orvan::cli
