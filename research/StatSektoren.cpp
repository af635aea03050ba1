/*
 * Builds the Gauquelin sector table of the statistical overview. SektorRijen turns each body's
 * observed sector counts into a row, adds the expected counts when the report has them, runs a
 * chi-square test over the sectors, and Holm-adjusts the p-values across the bodies.
 * SchrijfGauquelinSektoren prints one line per sector with a column per body, and an expected line
 * under it when expectations are active. It then adds one summary line per body, built by
 * Samenvatting. Only reports of kind 0 get the section.
 */
#include "research/StatSektoren.h"

#include <cmath>
#include <string>

#include "astro/AstroTermen.h"
#include "reports/RTFTekst.h"
#include "research/GauquelinSektor.h"
#include "research/StatOpmaak.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"

namespace orvan {

// The observed table is indexed [body][sector] from 1, while the row arrays are 0-based, so sector
// s lands at index s-1. The key-sector sums grow by both the observed and the expected count as
// each key sector passes.
std::vector<TSektorRij> SektorRijen(const TStatInvoer& in, const TVerwachting& v) {
  std::vector<TSektorRij> rijen;
  std::vector<double> p;
  for (int o = 1; o <= TelPlaneten; ++o) {
    TSektorRij r;
    r.Object = o;
    for (int s = 1; s <= AantalSektoren; ++s) {
      const auto c = static_cast<std::size_t>(s - 1);
      r.O[c] = static_cast<double>(in.Waargenomen->Sektoren[static_cast<std::size_t>(o)][static_cast<std::size_t>(s)]);
      r.E[c] = v.Actief() ? v.Sektor(o, s) : 0.0;
      if (IsSleutelSektor(s)) {
        r.SleutelO += r.O[c];
        r.SleutelE += r.E[c];
      }
    }
    r.Toets = ChiKwadraat(r.O, r.E);
    // A row the test skips gets NaN as its p but still goes into the list, so index i of the
    // Holm-adjusted list matches row i when they are paired up below.
    r.P = r.Toets.Getoetst ? ChiKwadraatP(r.Toets.Chi2, r.Toets.Vrijheidsgraden) : std::nan("");
    p.push_back(r.P);
    rijen.push_back(r);
  }
  const std::vector<double> holm = HolmAangepast(p);
  for (std::size_t i = 0; i < rijen.size(); ++i) rijen[i].PHolm = holm[i];
  return rijen;
}

namespace {

// Always eight characters: a space, the count rounded into five places, two spaces; 12 becomes "
// 12  ".
std::string Cel(double x) { return " " + Fmt("%5.0f  ", x); }

// The summary of one body: the test over the 36 sectors and the key sectors.
std::string Samenvatting(const TSektorRij& r, const TVerwachting& v) {
  std::string s = VulAanTekens(ZonderSlotSpaties(ObjektNaam(r.Object)), 12);
  // Only used for printing; a non-positive observed total shows as 0.
  const double n = r.Toets.Waargenomen > 0 ? r.Toets.Waargenomen : 0;
  double totaal = 0;
  for (double o : r.O) totaal += o;
  s += " " + Vertaal("SleutelSektoren") + Fmt(": %.0f", r.SleutelO);
  // Guarded against a zero total; 30 of 200 prints " (15.0 %)".
  if (totaal > 0) s += Fmt(" (%.1f %%)", 100.0 * r.SleutelO / totaal);
  // Expected figures need expectations that are both active and non-empty; the ratio is guarded
  // against a zero expectation, e.g. 30 observed against 24 expected gives "O/E 1.250".
  if (v.Actief() && !v.Leeg()) {
    s += Fmt(", E %.1f", r.SleutelE);
    if (r.SleutelE > 0) s += Fmt(", O/E %.3f", r.SleutelO / r.SleutelE);
  }
  if (r.Toets.Getoetst) {
    s += Fmt(";  chi² = %.3f, # ", r.Toets.Chi2) + Vertaal("Vrijheidsgraden") +
         Fmt(" = %d, n = %.0f", r.Toets.Vrijheidsgraden, n) + ", p = " + PTekst(r.P) + ", Holm " +
         PTekst(r.PHolm);
  }
  return s;
}

}  // namespace

void SchrijfGauquelinSektoren(const TStatInvoer& in, const TVerwachting& v, TRTFUitBestand& uit) {
  if (in.Soort != 0) return;
  StatTitel(uit, Vertaal("GauquelinSektoren"));
  uit.Letter(LetterArial, 8);
  uit.Regels(RtfTekst(Vertaal("GauquelinUitleg")));
  TabelTekst(uit);
  const std::vector<TSektorRij> rijen = SektorRijen(in, v);
  std::string kop = "   ";
  for (int o = 1; o <= TelPlaneten; ++o) kop += "     " + ObjektAfk(o);
  uit.Regels(VetTekst(kop));
  // With expectations switched on but empty, each expected cell shows the "StatGeenVerwachting"
  // text instead of a number.
  const bool leeg = v.Actief() && v.Leeg();
  for (int s = 1; s <= AantalSektoren; ++s) {
    const auto c = static_cast<std::size_t>(s - 1);
    // Key sectors get an asterisk after their number. The expected line starts with five spaces,
    // matching the five visible characters before the observed counts, so its cells sit under
    // them.
    std::string w = VetTekst(Fmt("%2d", s) + (IsSleutelSektor(s) ? "*" : " ")) + "  ", e(5, ' ');
    for (const TSektorRij& r : rijen) {
      w += Cel(r.O[c]);
      e += leeg ? " " + Fmt("%7s", Vertaal("StatGeenVerwachting").c_str()) : " " + Fmt("%7.1f", r.E[c]);
    }
    uit.Regels(w);
    // Without active expectations only the observed lines are written.
    if (v.Actief()) uit.Regels(RtfTekst(e));
  }
  uit.Regels(" ");
  for (const TSektorRij& r : rijen) uit.Regels(RtfTekst(Samenvatting(r, v)));
  uit.Regels(" ");
}

}  // namespace orvan
