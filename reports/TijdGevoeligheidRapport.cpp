/*
 * Writes the birth-time sensitivity report of a chart into a report that is already open. A
 * working copy of the chart's data goes to VolgVenster with the factor list from
 * GevoeligheidsFactoren, which fills each factor's value, robustness and changes over the window.
 * Robust factors get one plain line. The others get a bold line and then one line for each change,
 * with its moment and the values before and after. The font and margins are set before the text
 * they apply to.
 */
#include "reports/TijdGevoeligheidRapport.h"

#include <cstdio>
#include <string>
#include <vector>

#include "astro/AstroGlo.h"
#include "astro/AstroTermen.h"
#include "horoscope/THoroskoop.h"
#include "horoscope/TijdGevoeligheid.h"
#include "reports/RTFBestanden.h"
#include "reports/RTFTekst.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"
#include "time_place/JulDayF.h"
#include "time_place/KonvUtil.h"

namespace orvan {

namespace {

// The factor text is padded to this many characters, so in the Courier font the second column
// starts at the same place on every line.
constexpr std::size_t FactorBreedte = 34;   // characters of the factor column

// The text must already be RTF (through RtfTekst); only the bold switches are added around it.
std::string Vet(const std::string& rtf) { return TRTFUitBestand::Vet(true) + rtf + TRTFUitBestand::Vet(false); }

// Only trailing blanks are stripped, because the name tables pad their names with blanks.
std::string ZonderSlot(std::string tekst) {
  while (!tekst.empty() && tekst.back() == ' ') tekst.pop_back();
  return tekst;
}

std::string Naam(int object) { return ZonderSlot(ObjektNaam(object)); }

// Row 0 (no aspect) and any row outside 1..AantalAspekten give the "GeenAspekt" text, so a factor
// value of 0 still reads as words.
std::string AspektNaam(int rij) {
  if (rij <= 0 || rij > AantalAspekten) return Vertaal("GeenAspekt");
  return ZonderSlot(Aspekten[static_cast<std::size_t>(rij)].Naam);
}

// The value of a factor as words: "Moon in Taurus", "Mars in house 4", "Moon square Sun".
std::string FactorTekst(const TTijdFactor& f, int waarde) {
  switch (f.Soort) {
    case TFactorSoort::Teken: return Naam(f.Object1) + " " + Vertaal("GevInTeken") + " " + TekenNaam(waarde);
    case TFactorSoort::Huis: return Naam(f.Object1) + " " + Vertaal("In") + " " + std::to_string(waarde);
    case TFactorSoort::Aspekt: return Naam(f.Object1) + " " + AspektNaam(waarde) + " " + Naam(f.Object2);
  }
  // Reached only for a kind outside the three cases; it gives an empty text.
  return {};
}

// The moment as the data give it: clock time when they were entered in clock time, else UT; the
// date only when it is not the date of the data (or `metDatum`).
std::string MomentTekst(const THoroskoop& h, double ut, bool metDatum = false) {
  // The clock-time difference in days is added to UT. For example, a difference of one hour gives
  // 3600 / 86400 ≈ 0.0417 day.
  const double verschil = h.Data.ClockTime ? TijdInSec(h.Data.Verschil) / 86400.0 : 0.0;
  const TDatumTijd dt = JD50InDatumTijd(h.Data.GregKal, ut + verschil);
  // Lines inside the window usually fall on the birth date, so they show only the time; a change
  // past midnight still shows its date.
  if (!metDatum && dt.datum == h.Data.Datum) return TijdTekst(dt.tijd);
  return DatumTijdTekst(HuidigeTaal, dt.datum, Instellingen.Datuminvoermode, dt.tijd);
}

// The aspects only where there is one at the birth time or one comes or goes in the window.
bool Vermeld(const TTijdFactor& f) {
  // Sign and house factors are always listed. An aspect factor is listed when there is an aspect
  // at the birth time (value not 0) or when an aspect appears or disappears inside the window.
  return f.Soort != TFactorSoort::Aspekt || f.Waarde != 0 || !f.Robuust();
}

}  // namespace

bool TijdGevoeligheidRapport(const THoroskoop& horoskoop, TRTFUitBestand& r) {
  r.Marges(20, 0, 15, 15);
  r.Voettekst(RtfTekst(horoskoop.Naam()), true);
  r.Letter(LetterArial, 10);
  r.Regels(Vet(RtfTekst(Vertaal("GeboorteTijdGevoeligheid"))));
  r.Regels(" ");
  r.Regels(Vet(RtfTekst(horoskoop.Naam())));
  r.Regels(RtfTekst(horoskoop.GegevensTekst()));
  r.Regels(" ");

  // The report works on a copy of the same kind and data, so VolgVenster can recalculate over the
  // window without changing the caller's chart.
  THoroskoop werk(horoskoop.Soort);
  werk.Data = horoskoop.Data;
  std::vector<TTijdFactor> factoren = GevoeligheidsFactoren();
  TTijdVenster venster;
  // Any outcome other than Klaar ends the report after the heading, with one error line.
  if (VolgVenster(werk, PrecisieDagen(werk), factoren, venster) != TVensterUitkomst::Klaar) {
    r.Regels(RtfTekst(Vertaal("FoutEfem")));
    return false;
  }
  r.Letter(LetterArial, 8);
  r.Regels(RtfTekst(Vertaal("TijdVenster") + ": " + MomentTekst(werk, venster.Begin, true) + "  ..  " +
                    MomentTekst(werk, venster.Eind, true) + "  (" + Vertaal(werk.Data.ClockTime ? "GevKloktijd" : "GMT") +
                    ", \xC2\xB1" + TijdTekst(werk.Data.Precisie) + ")"));
  char methode[160];
  // The translated text is a printf format that takes one double. TijdStap is in days, so times
  // 1440 gives minutes. The result is cut to fit the 160-byte buffer.
  std::snprintf(methode, sizeof methode, Vertaal("GevMethode").c_str(), TijdStap * 1440.0);
  r.Regels(RtfTekst(methode));
  r.Regels(" ");

  r.Letter(LetterCourier, 9);
  r.Regels(Vet(RtfTekst(VulAanTekens(Vertaal("GevFactor"), FactorBreedte) + Vertaal("GevOverHetVenster"))));
  int vermeld = 0, robuust = 0;
  for (const TTijdFactor& f : factoren) {
    if (!Vermeld(f)) continue;
    ++vermeld;
    // Robust factors are shown with their value at the birth time. Non-robust factors also start
    // from that value and then list their changes below.
    std::string regel = VulAanTekens(FactorTekst(f, f.Waarde), FactorBreedte);
    if (f.Robuust()) {
      ++robuust;
      r.Regels(RtfTekst(regel + Vertaal("GevRobuust")));
      continue;
    }
    r.Regels(Vet(RtfTekst(regel + Vertaal("GevNietRobuust"))));
    for (const TFactorWissel& w : f.Wissels)
      r.Regels(RtfTekst("  " + MomentTekst(werk, w.UT) + "  " + FactorTekst(f, w.Van) + "  ->  " +
                        FactorTekst(f, w.Naar)));
  }
  r.Regels(" ");
  r.Letter(LetterArial, 8);
  // The summary counts only the listed factors, so aspects left out by Vermeld count in neither
  // number.
  r.Regels(RtfTekst(Vertaal("GevRobuusteFactoren") + ": " + std::to_string(robuust) + " / " + std::to_string(vermeld)));
  return true;
}

}  // namespace orvan
