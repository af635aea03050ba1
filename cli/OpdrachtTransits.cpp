// orvan-cli points, moment, list and birthdays: the reports of transits, secondary progressions
// and primary directions of one chart, as the desktop program writes them, either as the
// rich-text file (--out FILE.rtf) or as its plain text on standard output (--text).
//
//   orvan-cli points BIRTH-DATA [CHOICES] (--out FILE.rtf | --text)
//   orvan-cli moment BIRTH-DATA --kind T|S|P --event DATE TIME [CHOICES] (--out | --text)
//   orvan-cli list BIRTH-DATA --kind T|S|P --from DATE --days N [--exact] [CHOICES] (--out | --text)
//   orvan-cli birthdays BIRTH-DATA --kind S|P [--from-age A] [--to-age B] [CHOICES] (--out | --text)
//
// BIRTH-DATA are the options of orvan-cli chart (cli/GeboorteOpties.h) with --name, --place and
// --lang. The event time is universal time. With --exact the list is followed by every contact
// with exact dates once more, its exact moments refined to the minute (UT). CHOICES replace the settings for this run:
// --objects N,N-M (the moving objects 1..25), --orb DEG (TraOrb), and the kinds of points
// --majors --minors --midpoints --cusps --ingresses (when any is given, exactly those are shown).
// Exit status 0, 2 for invalid input, 1 when a chart cannot be calculated or the file cannot be
// written.

#include <array>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/Argumenten.h"
#include "cli/GeboorteOpties.h"
#include "cli/Opdrachten.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "reports/RTFTekst.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "horoscope/TransitLijst.h"
#include "horoscope/ZetPeriode.h"
#include "reports/TransitRapporten.h"
#include "shell/Aspekten.h"
#include "shell/GetalTekst.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "time_place/JulDayF.h"
#include "time_place/KonvUtil.h"

namespace orvan::cli {

namespace {

inline constexpr const char* Keuzes = ORVAN_KEUZES;

// Everything the four commands share: birth data, language, output and the choices.
struct TGemeen {
  TGeboorteOpties geboorte;
  std::optional<std::string> naam, plaats, taal, uit, objekten, orb;
  bool tekst = false;
  bool majeure = false, mineure = false, midpunten = false, kuspen = false, intrede = false;
  bool puntKeuze = false;   // one of the five flags was given
};

TGemeen NeemGemeen(TArgumenten& args, bool& ontbreekt) {
  TGemeen g;
  g.geboorte = NeemGeboorteOpties(args);
  ontbreekt = g.geboorte.ontbreekt;
  g.naam = NeemOptie(args, "name", ontbreekt);
  g.plaats = NeemOptie(args, "place", ontbreekt);
  g.taal = NeemOptie(args, "lang", ontbreekt);
  g.uit = NeemOptie(args, "out", ontbreekt);
  g.objekten = NeemOptie(args, "objects", ontbreekt);
  g.orb = NeemOptie(args, "orb", ontbreekt);
  g.tekst = NeemVlag(args, "text");
  g.majeure = NeemVlag(args, "majors");
  g.mineure = NeemVlag(args, "minors");
  g.midpunten = NeemVlag(args, "midpoints");
  g.kuspen = NeemVlag(args, "cusps");
  g.intrede = NeemVlag(args, "ingresses");
  g.puntKeuze = g.majeure || g.mineure || g.midpunten || g.kuspen || g.intrede;
  return g;
}

// Checks the shared options, reads the birth data into `h`, starts the program core and puts the
// choices into the settings for this run. 0, or the exit status after the message.
int Bereid(const std::string& opdracht, const TGemeen& g, char soort, TOrvanHoroskoop& h) {
  if (g.tekst == g.uit.has_value()) return Fout(opdracht, "give either --out FILE.rtf or --text");
  if (g.uit && g.uit->empty()) return Fout(opdracht, "invalid --out: no file name");
  const int taal = g.taal ? TaalNummer(*g.taal) : 0;
  if (g.taal && taal == 0)
    return Fout(opdracht, "invalid --lang: \"" + *g.taal + "\" (one of NL EN FR DE, or DU)");
  double orb = 0;
  if (g.orb) {
    char* einde = nullptr;
    orb = std::strtod(g.orb->c_str(), &einde);
    // The smallest orb of the preferences: the steps of a scan grow as one over the orb.
    if (g.orb->empty() || *einde != '\0' || !(orb >= KleinsteOrb && orb <= 30))
      return Fout(opdracht, "invalid --orb: \"" + *g.orb + "\" (degrees, " +
                                ReeelTekst(KleinsteOrb) + " up to 30)");
  }
  std::array<bool, 26> objekten{};
  const int hoogste = soort == SoortTransit ? TInstellingen::AantalPla : TInstellingen::AantalObjekten;
  if (g.objekten && !LeesObjekten(*g.objekten, hoogste, objekten))
    return Fout(opdracht, "invalid --objects: \"" + *g.objekten + "\" (numbers 1.." +
                              std::to_string(hoogste) + ", such as 1,5-10)");
  int huisSysteem = -1;
  if (const int status =
          LeesExacteGeboorte(opdracht, g.geboorte, g.naam, g.plaats, h.Data, huisSysteem))
    return status;

  StartKern();
  if (taal != 0 && taal != HuidigeTaal && (!KiesTaal(taal) || !LeesAspekten())) return 1;
  TInstellingen& s = Instellingen;
  if (huisSysteem >= 0) s.HuisSys = static_cast<std::uint8_t>(huisSysteem);
  if (g.orb) s.TraOrb = orb;
  if (g.objekten) {
    for (int o = 1; o <= hoogste; ++o) {
      const bool aan = objekten[static_cast<std::size_t>(o)];
      if (soort == SoortTransit) s.TraObj[o] = aan;
      if (soort == SoortSekProg) s.SekProgObj[o] = aan;
      if (soort == SoortPrimDir) s.PrimDirObj[o] = aan;
    }
  }
  if (g.puntKeuze) {
    s.tsMajeure = s.gpMajeure = g.majeure;
    s.tsMineure = s.gpMineure = g.mineure;
    s.tsMidpunten = s.gpMidpunten = g.midpunten;
    s.tsKuspen = s.gpKuspen = g.kuspen;
    s.tsIntrede = g.intrede;
  }
  if (!h.Bereken()) return BerekenFout(opdracht);
  return 0;
}

int Schrijf(const TGemeen& g, const std::function<bool(TRTFUitBestand&)>& schrijf) {
  TRTFUitBestand rapport;
  rapport.Maak(g.tekst ? std::string() : *g.uit);
  if (!schrijf(rapport)) return 1;
  if (!rapport.Sluit()) return 1;   // the writer's message is on standard error
  if (g.tekst) std::cout << RtfNaarTekst(rapport.Inhoud());
  return 0;
}

// "--kind X" for the kinds in `toegestaan`. 0 or the exit status.
int LeesSoort(const std::string& opdracht, const std::optional<std::string>& tekst,
              const std::string& toegestaan, char& soort) {
  if (!tekst) return Fout(opdracht, "--kind is required (one of " + toegestaan + ")");
  if (tekst->size() != 1 || toegestaan.find((*tekst)[0]) == std::string::npos)
    return Fout(opdracht, "invalid --kind: \"" + *tekst + "\" (one of " + toegestaan + ")");
  soort = (*tekst)[0];
  return 0;
}

// Removes "--event DATE TIME"; false when the option lacks its two values.
// After the list: every line with exact dates once more, with its refined exact moments.
void SchrijfExakteMomenten(TOrvanHoroskoop& h, char soort, TRTFUitBestand& r) {
  const std::vector<TTransit> lijst = Lijst(h, soort);
  bool kop = false;
  for (const TTransit& lijn : lijst) {
    if (lijn.Exakt.empty()) continue;
    if (!kop) {
      r.Letter(LetterArial, 10);
      r.Regels(" ");
      r.Regels(TRTFUitBestand::Vet(true) + RtfTekst(Vertaal("ExakteMomenten")) +
               TRTFUitBestand::Vet(false));
      r.Regels(" ");
      r.Letter(LetterCourier, 10);
      kop = true;
    }
    TTransit regel = lijn;
    regel.Datums.clear();
    const std::vector<double> momenten = VerfijnExakt(h, soort, lijn);
    for (std::size_t i = 0; i < momenten.size(); ++i)
      regel.Datums += (i == 0 ? "" : ", ") + MinuutTekst(momenten[i]) + ExaktHuisNotitie(lijn, i);
    r.Regels(RtfTekst(TransitTekst(regel)));
  }
}

int Rest(const std::string& opdracht, const TArgumenten& args, bool ontbreekt,
         const std::string& gebruik) {
  if (ontbreekt) return Fout(opdracht, "an option is missing its value\nusage: " + gebruik);
  if (!args.empty())
    return Fout(opdracht, "unknown argument " + args.front() + "\nusage: " + gebruik);
  return 0;
}

}  // namespace

int OpdrachtPoints(const TArgumenten& argumenten) {
  const std::string gebruik =
      std::string("orvan-cli points ") + GeboorteGebruik + " " + ORVAN_PUNT_KEUZES;
  TArgumenten args = argumenten;
  bool ontbreekt = false;
  const TGemeen g = NeemGemeen(args, ontbreekt);
  if (const int status = Rest("points", args, ontbreekt, gebruik)) return status;
  if (g.objekten || g.orb || g.intrede)
    return Fout("points", "--objects, --orb and --ingresses belong to moment, list and birthdays");
  TOrvanHoroskoop h;
  if (const int status = Bereid("points", g, SoortNatal, h)) return status;
  const TInstellingen& s = Instellingen;
  if (!s.gpMajeure && !s.gpMineure && !s.gpMidpunten && !s.gpKuspen) {
    std::cerr << Vertaal("GeenGevPtnGeselekteerd") << '\n';
    return 1;
  }
  return Schrijf(g, [&](TRTFUitBestand& r) {
    GevPuntenRapport(h, r);
    return true;
  });
}

int OpdrachtMoment(const TArgumenten& argumenten) {
  const std::string gebruik = std::string("orvan-cli moment ") + GeboorteGebruik +
                              " --kind T|S|P --event DATE TIME " + Keuzes;
  TArgumenten args = argumenten;
  std::optional<std::pair<std::string, std::string>> event;
  if (!NeemEvent(args, event)) return Fout("moment", "--event needs a date and a time (UT)");
  bool ontbreekt = false;
  const auto soortTekst = NeemOptie(args, "kind", ontbreekt);
  const TGemeen g = NeemGemeen(args, ontbreekt);
  if (const int status = Rest("moment", args, ontbreekt, gebruik)) return status;
  char soort = 0;
  if (const int status = LeesSoort("moment", soortTekst, "T S P", soort)) return status;
  if (!event) return Fout("moment", "--event DATE TIME is required");
  TOrvanHoroskoop h;
  THorData& e = h.Transit().Data;
  if (!LeesDatum(event->first, DatumInternationaal, e.Datum))
    return Fout("moment", "invalid --event date: \"" + event->first + "\" (day month year)");
  if (!LeesTijd(event->second, SoortKloktijd, e.Tijd))
    return Fout("moment", "invalid --event time: \"" + event->second + "\"");
  if (const int status = Bereid("moment", g, soort, h)) return status;
  e.Name = Vertaal("Transits");
  e.ClockTime = false;
  e.GregKal = true;
  e.Plaats = h.Data.Plaats;
  e.Precisie = {0, 0, 0};
  h.EventGeladen = true;
  if (!h.BerekenAlles()) return BerekenFout("moment");
  return Schrijf(g, [&](TRTFUitBestand& r) {
    MomentRapport(h, soort, r);
    return true;
  });
}

int OpdrachtList(const TArgumenten& argumenten) {
  const std::string gebruik = std::string("orvan-cli list ") + GeboorteGebruik +
                              " --kind T|S|P --from DATE --days N [--exact] " + Keuzes;
  TArgumenten args = argumenten;
  bool ontbreekt = false;
  const auto soortTekst = NeemOptie(args, "kind", ontbreekt);
  const auto van = NeemOptie(args, "from", ontbreekt);
  const auto dagen = NeemOptie(args, "days", ontbreekt);
  const bool exakt = NeemVlag(args, "exact");
  const TGemeen g = NeemGemeen(args, ontbreekt);
  if (const int status = Rest("list", args, ontbreekt, gebruik)) return status;
  char soort = 0;
  if (const int status = LeesSoort("list", soortTekst, "T S P", soort)) return status;
  TDatumRec start;
  if (!van) return Fout("list", "--from DATE is required");
  if (!LeesDatum(*van, DatumInternationaal, start))
    return Fout("list", "invalid --from: \"" + *van + "\" (day month year)");
  long n = 0;
  if (!dagen) return Fout("list", "--days N is required");
  if (!LeesGetal(*dagen, n) || n < 1 || n > 366 * 200)
    return Fout("list", "invalid --days: \"" + *dagen + "\" (1 to 73200)");
  TOrvanHoroskoop h;
  if (const int status = Bereid("list", g, soort, h)) return status;
  // The event is the start of the period, so that the derived charts have a moment.
  ZetPeriode(h, start, static_cast<std::int32_t>(n));
  h.Transit().Data = h.PeriodeData;
  h.EventGeladen = true;
  if (!h.BerekenAlles()) return BerekenFout("list");
  return Schrijf(g, [&](TRTFUitBestand& r) {
    if (!LijstRapport(h, soort, true, r)) return false;
    if (exakt) SchrijfExakteMomenten(h, soort, r);
    return true;
  });
}

int OpdrachtBirthdays(const TArgumenten& argumenten) {
  const std::string gebruik = std::string("orvan-cli birthdays ") + GeboorteGebruik +
                              " --kind S|P [--from-age A] [--to-age B] " + Keuzes;
  TArgumenten args = argumenten;
  bool ontbreekt = false;
  const auto soortTekst = NeemOptie(args, "kind", ontbreekt);
  const auto vanAf = NeemOptie(args, "from-age", ontbreekt);
  const auto totAan = NeemOptie(args, "to-age", ontbreekt);
  const TGemeen g = NeemGemeen(args, ontbreekt);
  if (const int status = Rest("birthdays", args, ontbreekt, gebruik)) return status;
  char soort = 0;
  if (const int status = LeesSoort("birthdays", soortTekst, "S P", soort)) return status;
  long a = VerjaardagBereik.Van, b = VerjaardagBereik.Tot;
  if (vanAf && (!LeesGetal(*vanAf, a) || a < -200 || a > 1000))
    return Fout("birthdays", "invalid --from-age: \"" + *vanAf + "\" (-200 to 1000)");
  if (totAan && (!LeesGetal(*totAan, b) || b < -200 || b > 1000))
    return Fout("birthdays", "invalid --to-age: \"" + *totAan + "\" (-200 to 1000)");
  TOrvanHoroskoop h;
  if (const int status = Bereid("birthdays", g, soort, h)) return status;
  VerjaardagBereik = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)};
  return Schrijf(g, [&](TRTFUitBestand& r) {
    VerjaardagRapport(h, soort, r);
    return true;
  });
}

}  // namespace orvan::cli
