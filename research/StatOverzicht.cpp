/*
 * Writes the whole statistical overview as RTF: a head with the database, filter summaries and
 * counts, a reproduction block when there are expected values, the property statistics and
 * explanation lines, then the section writers in a fixed order. One TVerwachting built from the
 * input goes to every section. The test rows are computed once and shared by the sign and house
 * sections.
 */
#include "research/StatOverzicht.h"

#include <algorithm>

#include "OrvanVersie.h"
#include "astro/AstroTermen.h"
#include "reports/RTFTekst.h"
#include "research/InSampleKontrole.h"
#include "research/StatOpmaak.h"
#include "research/StatSecties.h"
#include "research/StatSektoren.h"
#include "research/StatVerdeling.h"
#include "research/ToetsRijen.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"

namespace orvan {

namespace {

std::string FilterLabel(int soort) {
  switch (soort) {
    case 1: return Vertaal("FilterOpGebeurtenissen");
    case 2: return Vertaal("FilterOpRelaties");
    default: return Vertaal("Filter");
  }
}

// Bold(label + ":"), then the summary line by line.
void Samenvatting(TRTFUitBestand& uit, const std::string& label, const std::string& beschrijving) {
  uit.Regels(VetTekst(label + ":"));
  for (const std::string& regel : SamenvattingRegels(beschrijving)) uit.Regels(RtfTekst(regel));
}

// An empty summary becomes the translated no-filter text, so a reproduction line never ends blank
// after its colon.
std::string Samengevat(const std::string& beschrijving) {
  const std::string uit = SamenvattingTekst(beschrijving, "; ");
  return uit.empty() ? Vertaal("StatZonderFilter") : uit;
}

std::string DatabankRegel(const std::string& label, const std::string& naam, int records, int n) {
  std::string r = "- " + label + ": " + naam;
  // The record count is shown only when it is known (-1 is skipped); n is the counted selection.
  if (records >= 0) r += Fmt(", %d ", records) + Vertaal("StatRecords");
  return r + Fmt(", n = %d", n);
}

// What reproduces the report: filters, databases, control, settings and version.
void Reproductie(const TStatInvoer& in, TRTFUitBestand& uit) {
  uit.Regels(" ");
  uit.Regels(VetTekst(Vertaal("StatReproductie") + ":"));
  std::vector<std::string> r;
  r.push_back(DatabankRegel(Vertaal("HorDatabase"), in.Databank, in.DatabankRecords,
                            in.Waargenomen->Geteld));
  if (in.Soort != 0)
    r.push_back("- " + Vertaal("FilterOpGebHor") + ": " + Samengevat(in.GebFilterBeschrijving));
  r.push_back("- " + FilterLabel(in.Soort) + ": " + Samengevat(in.FilterBeschrijving));
  // This branch order matches TVerwachting, so with a control the reference is not reported. The
  // else branch dereferences Referentie; that holds because Reproductie runs only while the
  // expectation is active.
  if (in.Kontrole) {
    r.push_back("- " + Vertaal("StatKontrole") + ": " + Vertaal("StatHerkoppeling") +
                Fmt(", %s = %llu, R = %d", Vertaal("StatZaad").c_str(),
                    static_cast<unsigned long long>(in.Kontrole->Zaad()),
                    in.Kontrole->Replicaten()));
  } else {
    r.push_back(DatabankRegel(Vertaal("RefDatabank"), in.RefDatabank, in.RefDatabankRecords,
                              in.Referentie->Geteld) +
                " (" + Vertaal("StatStandaardFilter") + ")");
  }
  r.push_back("- " + Vertaal("VKHuizensys") + ": " + HuisSysteemNaam(in.HuisSysteem));
  std::string asp = "- " + Vertaal("StatAspektTabel") + ":";
  for (std::size_t i = 0; i < in.AspektTabel.size(); ++i) {
    const TAspektDefinitie& a = in.AspektTabel[i];
    // Each entry reads name, angle°/orb°: for example, a 90° aspect with orb 8 gives "90°/8°". %g
    // drops trailing zeros.
    asp += (i ? ", " : " ") + ZonderSlotSpaties(a.Naam) + Fmt(" %g°/%g°", a.Hoek, a.Orb);
  }
  // Events add the transit orb, which the aspect block titles use instead of each aspect's own
  // orb.
  if (in.Soort == 1) asp += "; " + Vertaal("StatTransitOrb") + Fmt(" %g°", in.TransitOrb);
  r.push_back(asp);
  r.push_back("- " + Vertaal("Versie") + ": Orvan " + OrvanVersie);
  for (const std::string& regel : r) uit.Regels(RtfTekst(regel));
}

// Properties: name, count, minimum, maximum, mean and standard deviation.
void Eigenschappen(const TStatInvoer& in, TRTFUitBestand& uit) {
  if (in.Eigenschappen.empty()) return;
  // Widths in characters, so that names with accents keep the columns.
  std::size_t langste = 12;
  for (const TEigenschapStatistiek& e : in.Eigenschappen)
    langste = std::max(langste, AantalTekens(e.Naam));
  const std::size_t w = langste + 1;
  uit.Regels(VetTekst(VulAanTekens(Vertaal("Eigenschap"), w) + Vertaal("HoofdingEig")));
  for (const TEigenschapStatistiek& e : in.Eigenschappen) {
    std::string r = VulAanTekens(e.Naam, w) + Fmt("   %7d  ", e.Aantal);
    // Minimum, maximum and mean are written only from one value on, and the standard deviation
    // only from two. A property with Aantal 0 shows just its count.
    if (e.Aantal >= 1) r += Fmt("%19g  %19g  %19g  ", e.Minimum, e.Maximum, e.Gemiddelde);
    if (e.Aantal >= 2) r += Fmt("%19g", e.StandaardAfwijking);
    uit.Regels(RtfTekst(r));
  }
}

}  // namespace

void SchrijfStatOverzicht(const TStatInvoer& in, TRTFUitBestand& uit) {
  const TVerwachting v(in);
  uit.Marges(15, 0, 15, 10);
  uit.Voettekst(RtfTekst(in.Databank), true);
  uit.Letter(LetterArial, 10);
  uit.Regels(VetTekst(Vertaal("StatOverzicht")));
  uit.Regels(" ");
  uit.Letter(LetterArial, 8);
  uit.Regels(VetTekst(Vertaal("HorDatabase") + ": ") + RtfTekst(in.Databank));
  if (in.Soort != 0 && !in.GebFilterBeschrijving.empty())
    Samenvatting(uit, Vertaal("FilterOpGebHor"), in.GebFilterBeschrijving);
  if (!in.FilterBeschrijving.empty()) Samenvatting(uit, FilterLabel(in.Soort), in.FilterBeschrijving);
  uit.Regels(VetTekst(Fmt("n=%1d", in.Waargenomen->Geteld)));
  // The reference head lines appear only without a control, matching the source TVerwachting uses.
  if (in.Referentie && !in.Kontrole) {
    uit.Regels(RtfTekst(Vertaal("RefDatabank") + ": " + in.RefDatabank));
    uit.Regels(VetTekst(Fmt("n=%1d", in.Referentie->Geteld)));
  }
  if (v.Actief()) Reproductie(in, uit);
  uit.Regels(" ");
  TabelTekst(uit);
  Eigenschappen(in, uit);
  uit.Regels(" ");
  if (v.Actief()) {
    uit.Regels(RtfTekst(Vertaal(v.IsKontrole() ? "UitlegKontroleVerwachting"
                                               : "UitlegVerwachtingswaarden")));
    // An empty expectation (no reference charts or no replicates) replaces the test explanation
    // with a note that the cells have no expected value.
    if (v.Leeg()) uit.Regels(RtfTekst(Vertaal("StatRefLeeg")));
    else uit.Regels(RtfTekst(Vertaal("UitlegToetsen")));
    uit.Regels(" ");
  }
  SchrijfTijdAudit(in.TijdAudit, uit);
  SchrijfKontroleVerdeling(in, uit);
  // The rows are built once, before the sign and house sections, so the adjusted p-values span
  // both tables.
  const std::vector<TToetsRij> toetsen = ToetsRijen(in, v);
  if (in.Soort == 0) SchrijfTekenposities(in, v, toetsen, uit);
  SchrijfHuisposities(in, v, toetsen, uit);
  SchrijfGauquelinSektoren(in, v, uit);
  SchrijfAspekten(in, v, uit);
  SchrijfPlaneethuizen(in, v, uit);
}

}  // namespace orvan
