/*
 * Writes the observed and expected frequency tables of sign and house positions, aspects and
 * planet houses into the RTF report. Each row is an observed line and, while the expectation is
 * active, an expected line below it. Sign and house rows also take their chi-square text and
 * residuals from the precomputed test rows. Every cell is eight characters wide, so blanks,
 * numbers and the empty-reference text keep the columns.
 */
#include "research/StatSecties.h"

#include <algorithm>
#include <cmath>

#include "astro/AstroTermen.h"
#include "reports/RTFTekst.h"
#include "research/StatOpmaak.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"

namespace orvan {

namespace {

// Eight blanks, the width of a cell, for cells without a value.
const std::string Leeg8(8, ' ');

// A blank, %5lld and two blanks make eight characters for counts of up to five digits.
std::string WaargenomenCel(std::int64_t n) { return " " + Fmt("%5lld  ", static_cast<long long>(n)); }

// " " + "%7.1f" of E, or of the text of an empty reference.
std::string VerwachtCel(const TVerwachting& v, double e) {
  // The empty-reference text is right-aligned in seven characters, like a number.
  if (v.Leeg()) return " " + Fmt("%7s", Vertaal("StatGeenVerwachting").c_str());
  return " " + Fmt("%7.1f", e);
}

// The chi-square text of a tested row, with the p-values, Cramér's V and the permutation p-value.
std::string ChiTekst(const TToetsRij* t) {
  // A row with no test row, or one not tested, gets no statistics after its counts.
  if (!t || !t->Toets.Getoetst) return "";
  const TChiKwadraat& c = t->Toets;
  std::string s = Fmt("   chi² = %1.3f, # ", c.Chi2) + Vertaal("Vrijheidsgraden") +
                  Fmt(" = %d", c.Vrijheidsgraden);
  if (Significant5(c.Chi2, c.Vrijheidsgraden)) s += " *";
  s += "   p = " + PTekst(t->P) + ", Holm " + PTekst(t->PHolm) + ", BH " + PTekst(t->PBH);
  if (t->V.Geldig) s += Fmt(", V = %.3f [%.3f; %.3f]", t->V.V, t->V.Onder, t->V.Boven);
  if (t->MetPermutatie)
    s += ", " + Vertaal("StatPermutatieP") +
         Fmt(" = %d/%d", t->Permutatie.Bereikt, t->Permutatie.Replicaten);
  return s;
}

// The residual line of a tested row: "%7.2f" of (O - E) / sqrt(E), blanks where E = 0.
std::string ResiduRegel(const TToetsRij& t) {
  // Five blanks start the line like the expected line, so the residuals fall under the cells.
  std::string s(5, ' ');
  for (std::size_t c = 0; c < 12; ++c) {
    const double r = StandaardResidu(t.O[c], t.E[c]);
    s += std::isnan(r) ? Leeg8 : " " + Fmt("%7.2f", r);
  }
  return s;
}

// The rows of the sign or house table: observed line with the chi-square text, the expected line
// and the residual line.
void Rijen(const TStatInvoer& in, const TVerwachting& v, const std::vector<TToetsRij>& toetsen,
           TToetsTabel tabel, TRTFUitBestand& uit) {
  const bool tekens = tabel == TToetsTabel::Tekens;
  // Signs cover all counted objects and houses only the planets. Sign indexes run 0..11 and house
  // indexes 1..12, as in the counters.
  const int laatste = tekens ? TelObjekten : TelPlaneten;
  for (int o = 1; o <= laatste; ++o) {
    std::string w = VetTekst(ObjektAfk(o)) + "  ", e(5, ' ');
    for (int c = tekens ? 0 : 1; c <= (tekens ? 11 : 12); ++c) {
      w += WaargenomenCel(tekens ? in.Waargenomen->Tekens[o][c] : in.Waargenomen->Huizen[o][c]);
      if (v.Actief()) e += VerwachtCel(v, tekens ? v.Teken(o, c) : v.Huis(o, c));
    }
    const TToetsRij* t = ZoekToetsRij(toetsen, tabel, o);
    uit.Regels(w + RtfTekst(ChiTekst(t)));
    if (!v.Actief()) continue;
    uit.Regels(RtfTekst(e));
    // Only a tested row gets a residual line.
    if (t && t->Toets.Getoetst) uit.Regels(ResiduRegel(*t));
  }
}

// Example: 1..16 without cusps gives 1..14, since 15 and 16 count only with ookKuspen.
std::vector<int> Objecten(int eerste, int laatste, bool ookKuspen) {
  std::vector<int> o;
  for (int i = eerste; i <= laatste; ++i)
    if (DoetMeeInParen(i, ookKuspen)) o.push_back(i);
  return o;
}

// The title of an aspect block m = 1..N+3.
std::string BlokTitel(const TStatInvoer& in, int m) {
  const int n = static_cast<int>(in.AspektTabel.size());
  if (m <= n) {
    const TAspektDefinitie& a = in.AspektTabel[static_cast<std::size_t>(m - 1)];
    // Events show the single transit orb in every block title.
    const double orb = in.Soort == 1 ? in.TransitOrb : a.Orb;
    return ZonderSlotSpaties(a.Naam) + Fmt(" (%1g°, ", a.Hoek) + Vertaal("Orb") +
           Fmt(" %4.1f°)", orb);
  }
  if (m == n + 1) return Vertaal("TotVanMajAspekten") + AspektLijst(in.AspektTabel, false);
  if (m == n + 2) return Vertaal("TotVanMinAspekten") + AspektLijst(in.AspektTabel, true);
  return Vertaal("TotVanAspekten");
}

}  // namespace

std::string AspektLijst(const std::vector<TAspektDefinitie>& tabel, bool klein) {
  double grootste = 0;
  for (const TAspektDefinitie& a : tabel) grootste = std::max(grootste, a.Orb);
  std::string lijst = " (";
  for (const TAspektDefinitie& a : tabel)
    if ((grootste / 2 >= a.Orb) == klein) lijst += Fmt("%1g", a.Hoek) + " ";
  // The last blank is dropped before the closing bracket.
  return ZonderSlotSpaties(lijst) + "°)";
}

void SchrijfTekenposities(const TStatInvoer& in, const TVerwachting& v,
                          const std::vector<TToetsRij>& toetsen, TRTFUitBestand& uit) {
  StatTitel(uit, Vertaal("Tekenposities"));
  TabelTekst(uit);
  std::string kop;
  for (int t = 0; t < 12; ++t) kop += "     " + TekenAfk(t);
  uit.Regels("   " + VetTekst(kop));
  Rijen(in, v, toetsen, TToetsTabel::Tekens, uit);
  uit.Regels(" ");
}

void SchrijfHuisposities(const TStatInvoer& in, const TVerwachting& v,
                         const std::vector<TToetsRij>& toetsen, TRTFUitBestand& uit) {
  std::string titel = Vertaal("Huisposities") + " (" + HuisSysteemNaam(in.HuisSysteem) + ")";
  if (in.Soort == 1) titel += " (" + Vertaal("transitplaneten_in_rad_h") + ")";
  if (in.Soort == 2) titel += " (" + Vertaal("planeten_van_A_in_hB") + ")";
  StatTitel(uit, titel);
  TabelTekst(uit);
  std::string kop = Fmt("    %3s", Vertaal("In").c_str());
  for (int h = 1; h <= 12; ++h) kop += Fmt("  %2d    ", h);
  uit.Regels(VetTekst(kop));
  Rijen(in, v, toetsen, TToetsTabel::Huizen, uit);
  uit.Regels(" ");
}

void SchrijfAspekten(const TStatInvoer& in, const TVerwachting& v, TRTFUitBestand& uit) {
  std::string titel = Vertaal("Aspekten");
  if (in.Soort == 1) titel += " (" + Vertaal("transitplaneten_met_rad_p") + ")";
  if (in.Soort == 2) titel += " (" + Vertaal("planeten_van_A_met_B") + ")";
  StatTitel(uit, titel);
  TabelTekst(uit);
  // Natal columns start at object 2 and natal rows stop at 22. Cells whose row is at or past the
  // column stay empty, so each pair appears once, in the upper triangle.
  const std::vector<int> kolommen = Objecten(in.Soort == 0 ? 2 : 1, TelObjekten, in.OokKuspen);
  const std::vector<int> rijen = Objecten(1, in.Soort == 0 ? 22 : TelPlaneten, in.OokKuspen);
  // The cap keeps room for the three total blocks N+1..N+3 within the counters' columns.
  const int n = static_cast<int>(std::min<std::size_t>(in.AspektTabel.size(), MaxAspektKolommen - 3));
  const THorTellingen& w = *in.Waargenomen;
  for (int m = 1; m <= n + 3; ++m) {
    uit.Regels(VetTekst(BlokTitel(in, m)));
    std::string kop = "   ";
    for (int k : kolommen) kop += "     " + ObjektAfk(k);
    uit.Regels(VetTekst(kop));
    for (int r : rijen) {
      std::string regel = VetTekst(ObjektAfk(r)) + "  ", e(5, ' ');
      for (int k : kolommen) {
        const bool leeg = in.Soort == 0 && r >= k;
        regel += leeg ? Leeg8 : WaargenomenCel(w.Aspekten[r][k][m]);
        if (v.Actief()) e += leeg ? Leeg8 : VerwachtCel(v, v.Aspekt(r, k, m));
      }
      uit.Regels(regel);
      if (v.Actief()) uit.Regels(RtfTekst(e));
    }
    const std::string totaal = Vertaal("Totaal");
    uit.Regels(VetTekst(totaal + Fmt(": %8d", w.AspektTotalen[m])));
    if (v.Actief()) {
      // The width counts characters, not bytes, so an accented label keeps the alignment.
      const int breedte = static_cast<int>(AantalTekens(totaal)) + 12;
      uit.Regels(RtfTekst(v.Leeg() ? Fmt("%*s", breedte, Vertaal("StatGeenVerwachting").c_str())
                                   : Fmt("%*.1f", breedte, v.AspektTotaal(m))));
    }
    uit.Regels(" ");
  }
}

void SchrijfPlaneethuizen(const TStatInvoer& in, const TVerwachting& v, TRTFUitBestand& uit) {
  StatTitel(uit, Vertaal("Planeethuizen") + ":");
  uit.Letter(LetterArial, 8);
  uit.Regels(RtfTekst(Vertaal("PlaneethuizenUitleg")));
  TabelTekst(uit);
  // Events and relationships count no planet houses: their tables would hold only zeros.
  if (!in.PlaneetHuizen || in.Soort != 0) return;
  const std::vector<int> objecten = Objecten(1, TelObjekten, in.OokKuspen);
  const THorTellingen& w = *in.Waargenomen;
  for (int r : objecten) {
    uit.Regels(VetTekst(Vertaal("Referentie") + ": " + ZonderSlotSpaties(ObjektNaam(r))));
    const std::string huis = Vertaal("Huis");
    // The label is padded to at least ten characters so the house numbers line up over the
    // eight-wide cells.
    uit.Regels(VetTekst(VulAanTekens(huis, std::max<std::size_t>(10, AantalTekens(huis))) +
                        "1       2       3       4       5       6       7       8       9      "
                        "10      11      12"));
    for (int o : objecten) {
      std::string regel = VetTekst(ObjektAfk(o)) + "  ", e(5, ' ');
      for (int k = 1; k <= 12; ++k) {
        // Afstanden is indexed by reference object, counted object and house class 1..12.
        regel += WaargenomenCel(w.Afstanden[r][o][k]);
        if (v.Actief()) e += VerwachtCel(v, v.Afstand(r, o, k));
      }
      uit.Regels(regel);
      if (v.Actief()) uit.Regels(RtfTekst(e));
    }
    uit.Regels("");
  }
}

}  // namespace orvan
