/*
 * Runs a permutation test of a fit and turns the result into text. Waarschijnlijkheidsanalyse fits
 * the real data once and then refits shuffled copies from the same start parameters. It restores
 * the fitter afterwards and summarises the shuffled r values as a mean, sigma, z, p-value, a
 * 20-class histogram and a verdict key. STekst and SchrijfS write those numbers as plain text.
 * WaarschijnlijkheidRegels and IntervalRegels build translated report lines, filling placeholders
 * through VulWaardenIn and RapportGetal.
 */
#include "cycles/Waarschijnlijkheid.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "cycles/FitStatistiek.h"
#include "shell/GetalTekst.h"
#include "shell/LangUtils.h"
#include "shell/VeiligSchrijven.h"

namespace orvan {

const char* OordeelSleutel(double z) {
  // A NaN z fails every comparison and falls through to "WaarschijnlijkhRNoppes".
  if (z < -2) return TaalSleutel("WaarschijnlijkhRSignifika");
  if (z < -1) return TaalSleutel("WaarschijnlijkhRMisschien");
  if (z < 0) return TaalSleutel("WaarschijnlijkhRBeetje");
  return TaalSleutel("WaarschijnlijkhRNoppes");
}

TWaarschijnlijkheidUitslag Waarschijnlijkheidsanalyse(TFitter& f, const TWaarschijnlijkheidOpties& opties) {
  TWaarschijnlijkheidUitslag u;
  u.Runs = opties.Runs;
  u.Iteraties = opties.Iteraties;
  u.Verwisselingen = f.AantalPunten();
  if (opties.Runs < 2) {
    u.Fout = "at least 2 runs are needed";
    return u;
  }
  if (opties.Iteraties < 1) {
    u.Fout = "at least 1 iteration is needed";
    return u;
  }
  // Without a given seed, the clock tick count is used. The seed actually used is stored, so a run
  // can be repeated.
  u.Zaad = opties.Zaad ? *opties.Zaad
                       : static_cast<std::uint64_t>(
                             std::chrono::system_clock::now().time_since_epoch().count());

  // The start parameters, the data and the titles, to restore.
  std::array<TFitParameter, MaxParameters + 1> start;
  // Parameters are indexed from 1, so slot 0 of each array stays unused.
  for (int j = 1; j <= MaxParameters; ++j) start[static_cast<std::size_t>(j)] = f.Par(j);
  const int n = f.AantalPunten();
  std::vector<TDataPunt> data(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) data[static_cast<std::size_t>(i)] = f.Punt(i);
  const std::string achtervoegsel = f.Achtervoegsel;

  f.NieuweStappen();
  f.Itereer(opties.Iteraties);
  // With too few points the function returns before any shuffle, so the data are still in their
  // original order.
  if (f.TeWeinig) {
    u.TeWeinig = true;
    return u;
  }
  u.R0 = f.WortelSPerPunt();
  std::array<TFitParameter, MaxParameters + 1> echt;
  for (int j = 1; j <= MaxParameters; ++j) echt[static_cast<std::size_t>(j)] = f.Par(j);
  const int echtIteraties = f.Iteraties;

  f.ZetZaad(u.Zaad);
  u.R.reserve(static_cast<std::size_t>(opties.Runs));
  // The seed is set once before the loop, so every run gets a different shuffle from the same
  // stream.
  for (int run = 0; run < opties.Runs && !u.Afgebroken; ++run) {
    f.Schud();
    for (int j = 1; j <= MaxParameters; ++j) f.Par(j) = start[static_cast<std::size_t>(j)];
    f.NieuweStappen();
    for (int k = 0; k < opties.Iteraties; ++k) {
      // The fitter iterates one step at a time so that Voortgang can be asked after every
      // iteration. A false answer drops the unfinished run.
      f.Itereer(1);
      if (opties.Voortgang && !opties.Voortgang(run, opties.Runs)) {
        u.Afgebroken = true;
        break;
      }
    }
    if (!u.Afgebroken) u.R.push_back(f.WortelSPerPunt());
  }

  // The real data and the real fit back.
  for (int i = 0; i < n; ++i) f.Punt(i) = data[static_cast<std::size_t>(i)];
  for (int j = 1; j <= MaxParameters; ++j) f.Par(j) = echt[static_cast<std::size_t>(j)];
  f.Achtervoegsel = achtervoegsel;
  f.Iteraties = echtIteraties;
  f.Glad();
  f.Bak();
  // An aborted analysis still gets the real data and fit back, but no statistics are computed.
  if (u.Afgebroken) return u;
  // This final call reports Runs of Runs done.
  if (opties.Voortgang) opties.Voortgang(opties.Runs, opties.Runs);

  const double runs = static_cast<double>(opties.Runs);
  double som = 0;
  u.Kleinst = 1e99;
  u.Grootst = -1e99;
  for (double r : u.R) {
    som += r;
    // Hoger and NietBeter are counted separately. For example, with Runs 100 and NietBeter 4, the
    // p-value on the next lines is 5/101, about 0.0495.
    if (r > u.R0) ++u.Hoger;
    if (r <= u.R0) ++u.NietBeter;
    u.Kleinst = std::min(u.Kleinst, r);
    u.Grootst = std::max(u.Grootst, r);
  }
  u.Gemiddelde = som / runs;
  // sqrt((sum of squares - sum^2 / N) / (N - 1)), summed about the mean so that no digits cancel.
  double kwadraten = 0;
  for (double r : u.R) kwadraten += (r - u.Gemiddelde) * (r - u.Gemiddelde);
  // The divisor N - 1 is at least 1 because Runs is at least 2. When all r are equal, Sigma is 0
  // and Z becomes infinite or NaN, which STekst writes as "inf", "-inf" or "nan".
  u.Sigma = std::sqrt(kwadraten / (runs - 1));
  u.Z = (u.R0 - u.Gemiddelde) / u.Sigma;
  u.PWaarde = (1.0 + u.NietBeter) / (runs + 1.0);
  // The factor 1.001 puts the largest r into class 20 rather than a 21st.
  u.KlasseBreedte = (u.Grootst - u.Kleinst) * 1.001 / WaarschijnlijkheidKlassen;
  for (double r : u.R) {
    int klasse = 1;
    // A zero width, meaning every r is alike, puts every r into class 1. The clamp also guards
    // against rounding at both ends.
    if (u.KlasseBreedte > 0)
      klasse = static_cast<int>(std::floor((r - u.Kleinst) / u.KlasseBreedte)) + 1;
    klasse = std::clamp(klasse, 1, WaarschijnlijkheidKlassen);
    ++u.Klassen[static_cast<std::size_t>(klasse - 1)];
  }
  u.Oordeel = OordeelSleutel(u.Z);
  u.Gelukt = true;
  return u;
}

std::string STekst(const TWaarschijnlijkheidUitslag& u) {
  std::string t = ReeelTekst(u.R0) + "\n\n";
  for (double r : u.R) t += ReeelTekst(r) + "\n";
  t += "\n";
  t += "gem. = " + ReeelTekst(u.Gemiddelde) + "\n";
  t += "min. = " + ReeelTekst(u.Kleinst) + "\n";
  t += "max. = " + ReeelTekst(u.Grootst) + "\n";
  t += "sigma = " + ReeelTekst(u.Sigma) + "\n";
  t += "afw.koëff. = " + (std::isfinite(u.Z) ? ReeelTekst(u.Z) : std::string(std::isnan(u.Z) ? "nan" : u.Z < 0 ? "-inf" : "inf")) + "\n";
  for (int i = 1; i <= WaarschijnlijkheidKlassen; ++i)
    t += "klasse " + std::to_string(i) + ": " + std::to_string(u.Klassen[static_cast<std::size_t>(i - 1)]) + "\n";
  return t;
}

bool SchrijfS(const std::string& pad, const TWaarschijnlijkheidUitslag& u, std::string& fout) {
  return SchrijfBestandVeilig(pad, STekst(u), fout);
}

std::string VulWaardenIn(std::string tekst, const std::vector<std::string>& waarden) {
  std::size_t vanaf = 0;
  for (const std::string& w : waarden) {
    // The search starts after the previous inserted value, so a '%' inside an inserted text is
    // never taken as a placeholder. A lone '%' or "%%" is stepped over.
    std::size_t p = vanaf;
    while ((p = tekst.find('%', p)) != std::string::npos) {
      if (p + 1 < tekst.size() && (tekst[p + 1] == 'd' || tekst[p + 1] == 'g' || tekst[p + 1] == 's')) break;
      ++p;
    }
    // Values beyond the text's placeholders are dropped, and placeholders without a value stay as
    // they are. For example, "%d of %s" with {"3", "x"} gives "3 of x".
    if (p == std::string::npos) break;
    tekst.replace(p, 2, w);
    vanaf = p + w.size();
  }
  return tekst;
}

std::string RapportGetal(double x) {
  char t[40];
  // Six significant digits: 0.1234567 becomes "0.123457", and 1234567 becomes "1.23457e+06".
  std::snprintf(t, sizeof t, "%.6g", x);
  return t;
}

std::vector<std::string> IntervalRegels(const TFitStatistiek& st) {
  std::vector<std::string> regels;
  if (!st.Gelukt) {
    regels.push_back(Vertaal("FitGeenIntervallen"));
    return regels;
  }
  regels.push_back(VulWaardenIn(Vertaal("FitIntervallen"),
                                {RapportGetal(st.Niveau * 100), std::to_string(st.Vrijheidsgraden)}));
  if (st.Niveau0Actief)
    regels.push_back(VulWaardenIn(Vertaal("FitNiveauRegel"),
                                  {RapportGetal(st.Niveau0.Waarde), RapportGetal(st.Niveau0.Marge)}));
  for (const THarmonischeSchatting& h : st.Harmonischen) {
    // Both harmonic texts receive the same five values. If the fixed-phase text has fewer
    // placeholders, VulWaardenIn drops the rest.
    std::string regel = VulWaardenIn(
        Vertaal(h.FaseActief ? TaalSleutel("FitHarmRegel") : TaalSleutel("FitHarmVasteFase")),
        {std::to_string(h.K), RapportGetal(h.Amplitude), RapportGetal(h.AmplitudeMarge),
         RapportGetal(h.Fase), RapportGetal(h.FaseMarge)});
    if (h.FaseOnbepaald) regel += " " + Vertaal("FitFaseOnbepaald");
    regels.push_back(regel);
  }
  return regels;
}

std::vector<std::string> WaarschijnlijkheidRegels(const TWaarschijnlijkheidUitslag& u,
                                                  const std::string& titel,
                                                  const std::string& aantalTekst,
                                                  const TFitStatistiek* statistiek) {
  std::vector<std::string> r;
  r.push_back(Vertaal("Cyklus") + ": " + titel + ", " + aantalTekst);
  r.push_back("");
  r.push_back(VulWaardenIn(Vertaal("WaarschijnlijkhNFittings"), {std::to_string(u.Runs)}));
  r.push_back(VulWaardenIn(Vertaal("WaarschijnlijkhWortelS"), {RapportGetal(u.Gemiddelde)}));
  r.push_back(VulWaardenIn(Vertaal("WaarschijnlijkhStdAfw"), {RapportGetal(u.Sigma)}));
  r.push_back(VulWaardenIn(Vertaal("WaarschijnlijkhNHoger"),
                           {std::to_string(u.Hoger), std::to_string(u.Runs)}));
  r.push_back(VulWaardenIn(Vertaal("WaarschijnlijkhAfstand"), {RapportGetal(u.R0), RapportGetal(u.Z)}));
  r.push_back(Vertaal(u.Oordeel));
  r.push_back("");
  r.push_back(VulWaardenIn(Vertaal("WaarschijnlijkhZaad"),
                           {std::to_string(u.Zaad), std::to_string(u.Runs), std::to_string(u.Iteraties)}));
  r.push_back(VulWaardenIn(Vertaal("WaarschijnlijkhMethode"), {std::to_string(u.Verwisselingen)}));
  r.push_back(VulWaardenIn(Vertaal("WaarschijnlijkhPWaarde"),
                           {std::to_string(u.NietBeter), std::to_string(u.Runs), RapportGetal(u.PWaarde)}));
  if (statistiek) {
    r.push_back("");
    // The interval lines come after an empty line. If the fit statistics did not succeed, this is
    // the single "no intervals" line.
    for (std::string& regel : IntervalRegels(*statistiek)) r.push_back(std::move(regel));
  }
  return r;
}

}  // namespace orvan
