// orvan-cli fit: a harmonic series fitted to a data file of the cycle fitter, with the intervals of
// the fitted parameters and, on request, the probability analysis against shuffled data.
//
//   orvan-cli fit DATAFILE [--harmonics H] [--mode N] [--iterations K] [--bins B]
//                          [--robust] [--shuffle-runs R [--seed S]] [--lang NL|EN|FR|DU]
//
// DATAFILE: line 1 the title, line 2 "1 n", then n lines "x y sigma" (x in degrees). H harmonics
// (1..49, default 1), the active-parameter preset N (default 5: every amplitude and phase), K
// iterations (default 50), B bins over 0..360 whose means are printed (default none). With R
// shuffled fits (2..100000) the analysis prints z and the permutation p-value; S seeds the
// shuffling (default 1). Invalid options, an unreadable or damaged data file or too few points
// for the active parameters exit with status 2.

#include <cstdio>
#include <iostream>
#include <string>

#include "cli/Argumenten.h"
#include "cli/Opdrachten.h"
#include "cycles/FitStatistiek.h"
#include "cycles/HarmFitter.h"
#include "cycles/Waarschijnlijkheid.h"
#include "shell/LangUtils.h"

namespace orvan::cli {

namespace {

inline constexpr const char* Gebruik =
    "usage: orvan-cli fit DATAFILE [--harmonics H] [--mode N] [--iterations K] [--bins B] [--robust] "
    "[--shuffle-runs R [--seed S]] [--lang NL|EN|FR|DU]";

int GebruikFout(const std::string& melding) { return Fout("fit", melding + "\n" + Gebruik); }

// A whole number option within [laag, hoog]; false (after the message) otherwise.
bool GetalOptie(const std::optional<std::string>& tekst, const char* naam, long laag, long hoog,
                long& waarde, int& status) {
  if (!tekst) return true;
  if (!LeesGetal(*tekst, waarde) || waarde < laag || waarde > hoog) {
    status = Fout("fit", "invalid --" + std::string(naam) + " \"" + *tekst + "\" (a whole number " +
                             std::to_string(laag) + ".." + std::to_string(hoog) + ")");
    return false;
  }
  return true;
}

}  // namespace

int OpdrachtFit(const TArgumenten& invoer) {
  TArgumenten args = invoer;
  if (args.empty() || args[0].rfind("--", 0) == 0) return GebruikFout("the data file comes first");
  const std::string bestand = args[0];
  args.erase(args.begin());
  bool ontbreekt = false;
  const auto harmonischen = NeemOptie(args, "harmonics", ontbreekt);
  const auto modus = NeemOptie(args, "mode", ontbreekt);
  const auto iteraties = NeemOptie(args, "iterations", ontbreekt);
  const auto bakken = NeemOptie(args, "bins", ontbreekt);
  const auto runs = NeemOptie(args, "shuffle-runs", ontbreekt);
  const auto zaad = NeemOptie(args, "seed", ontbreekt);
  const auto taalKode = NeemOptie(args, "lang", ontbreekt);
  const bool robuust = NeemVlag(args, "robust");
  if (ontbreekt) return GebruikFout("an option is missing its value");
  if (!args.empty()) return GebruikFout("unknown argument " + args.front());
  if (zaad && !runs) return GebruikFout("--seed belongs to --shuffle-runs");
  long h = 1, m = 5, k = 50, b = 0, r = 0, z = 1;
  int status = 0;
  if (!GetalOptie(harmonischen, "harmonics", 1, MaxHarmonischen, h, status) ||
      !GetalOptie(modus, "mode", 0, 1000, m, status) ||
      !GetalOptie(iteraties, "iterations", 0, 1000000, k, status) ||
      !GetalOptie(bakken, "bins", 0, 1000, b, status) ||
      !GetalOptie(runs, "shuffle-runs", 2, 100000, r, status) ||
      !GetalOptie(zaad, "seed", 0, 2147483647L, z, status))
    return status;
  if (runs && k < 1) return GebruikFout("--shuffle-runs needs at least 1 iteration");
  const int taal = taalKode ? TaalNummer(*taalKode) : 0;
  if (taalKode && taal == 0) return Fout("fit", "invalid --lang: \"" + *taalKode + "\" (one of NL EN FR DU)");

  TSinusHarmFitter f(static_cast<int>(h));
  f.AantalBakken = static_cast<int>(b);
  if (!f.LeesData(bestand)) return Fout("fit", "cannot use " + bestand + ": " + f.Fout);
  f.Voorbereid();
  f.Modus(static_cast<int>(m));
  f.Robuust = robuust;
  if (f.AantalPunten() < f.AantalActief()) return Fout("fit", TeWeinigDataTekst);

  StartKern();
  if (taal != 0 && taal != HuidigeTaal && !KiesTaal(taal)) return 1;

  TWaarschijnlijkheidUitslag u;
  if (runs) {
    TWaarschijnlijkheidOpties o;
    o.Runs = static_cast<int>(r);
    o.Iteraties = static_cast<int>(k);
    o.Zaad = static_cast<std::uint64_t>(z);
    u = Waarschijnlijkheidsanalyse(f, o);
    if (!u.Gelukt) return Fout("fit", u.TeWeinig ? TeWeinigDataTekst : u.Fout);
  } else {
    f.Itereer(static_cast<int>(k));
  }

  const TFitStatistiek st = BerekenFitStatistiek(f);
  std::cout << f.Titel << "\n";
  std::cout << "n=" << f.AantalPunten() << ", H=" << f.Harmonischen() << ", mode " << m
            << ", #it.=" << f.Iteraties << (robuust ? ", robust" : "") << "\n\n";
  for (int j = 1; j <= f.AantalPar(); ++j) {
    std::cout << "p[" << j << "] = " << RapportGetal(f.Par(j).Waarde);
    if (f.Par(j).Actief && st.Gelukt)
      for (const TParameterSchatting& e : st.Parameters)
        if (e.Nummer == j) std::cout << " \xC2\xB1 " << RapportGetal(e.Marge);
    std::cout << (f.Par(j).Actief ? "" : " *") << "\n";
  }
  std::cout << "sqrt(S)/n = " << RapportGetal(f.WortelSPerPunt()) << "\n\n";
  for (const std::string& regel : IntervalRegels(st)) std::cout << regel << "\n";
  if (f.Bakken() > 0) {
    std::cout << "\n";
    for (int bak = 0; bak < f.Bakken(); ++bak) {
      const double van = f.BakXMin + (f.BakXMax - f.BakXMin) * bak / f.Bakken();
      const double tot = f.BakXMin + (f.BakXMax - f.BakXMin) * (bak + 1) / f.Bakken();
      std::cout << "bin " << bak + 1 << " " << RapportGetal(van) << ".." << RapportGetal(tot) << ": "
                << (f.BakWaarde(bak) == OntbrekendeBak ? std::string("-") : RapportGetal(f.BakWaarde(bak)))
                << "\n";
    }
  }
  if (runs) {
    std::cout << "\n";
    for (const std::string& regel :
         WaarschijnlijkheidRegels(u, f.Titel, "n=" + std::to_string(f.AantalPunten())))
      std::cout << regel << "\n";
    std::cout << "z = " << RapportGetal(u.Z) << ", p = " << RapportGetal(u.PWaarde) << "\n";
  }
  return 0;
}

}  // namespace orvan::cli
