/*
 * Runs the text commands on the active natal chart through one pattern: a temporary report is
 * opened, filled by a callback, closed and shown. RapportOpdracht wraps a writer that cannot give
 * up in RapportOpdrachtIndienGeschreven. LijstOpdracht keeps, per list kind, the scan choices it
 * last used in a function-local map and scans the period again when they or the dialog changed.
 * The natal chart is calculated only when it is not yet.
 */
#include "reports/ui/RapportOpdrachten.h"

#include <QDialog>
#include <array>
#include <map>

#include "reports/RTFBestanden.h"
#include "reports/ui/TekstUitvoer.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/TransitLijst.h"
#include "horoscope/ui/TraProgDirOptDlg.h"
#include "reports/RTFTekst.h"
#include "reports/PositieRapport.h"
#include "reports/TijdGevoeligheidRapport.h"
#include "reports/TransitRapporten.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {
namespace {

// The choices a period list depends on. A list is kept until its period or chart changes; it is
// scanned again when these differ from those it was made with, which another dialog (the circular
// graphic ephemeris edits the transiting objects too) or the preferences may have changed.
struct TScanKeuzes {
  // Indexed from 1 like the object loop, so slot 0 stays false and is compared too.
  std::array<bool, TInstellingen::AantalObjekten + 1> objekten{};
  std::array<bool, 5> toon{};
  double orb = 0;
  char systeem = 0;
  bool kuspAspekten = false;
  // The defaulted equality compares every field, so a change in any object, display box, orb,
  // system or cusp-aspect choice forces a new scan.
  bool operator==(const TScanKeuzes&) const = default;
};

TScanKeuzes HuidigeScanKeuzes(char soort) {
  const TInstellingen& s = Instellingen;
  TScanKeuzes k;
  for (int o = 1; o <= TInstellingen::AantalObjekten; ++o)
    k.objekten[static_cast<std::size_t>(o)] = ObjectGekozen(soort, o);
  // Fixed order; it only has to match between calls, as the arrays are compared element by
  // element.
  k.toon = {s.tsMajeure, s.tsMineure, s.tsMidpunten, s.tsKuspen, s.tsIntrede};
  k.orb = s.TraOrb;
  k.systeem = s.PrimDirSysteem;
  k.kuspAspekten = s.OokAspektenOpKuspen;
  return k;
}

// Per kind ('T', 'S', 'P'), the choices of the last scan.
std::map<char, TScanKeuzes>& LaatsteScanKeuzes() {
  // Empty at start, so the first list of each kind always scans.
  static std::map<char, TScanKeuzes> keuzes;
  return keuzes;
}

}  // namespace

bool RapportOpdrachtIndienGeschreven(const std::string& voettekst,
                                     const std::function<bool(TRTFUitBestand&)>& schrijf,
                                     std::int32_t helpKontekst) {
  TRTFUitBestand rapport;
  rapport.MaakTijdelijk();
  if (!voettekst.empty()) rapport.Voettekst(voettekst, true);
  const bool geschreven = schrijf(rapport);
  // Sluit is evaluated first, so the report is closed even when the writer gave up; either failure
  // shows nothing.
  if (!rapport.Sluit() || !geschreven) return false;   // the writer has shown why
  ToonTekst(rapport.BestandsNaam(), helpKontekst);
  return true;
}

bool RapportOpdracht(const std::string& voettekst,
                     const std::function<void(TRTFUitBestand&)>& schrijf,
                     std::int32_t helpKontekst) {
  return RapportOpdrachtIndienGeschreven(
      voettekst, [&schrijf](TRTFUitBestand& r) { schrijf(r); return true; }, helpKontekst);
}

bool GebBerekOpdracht() {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.Berekend && !natal.Bereken()) return false;
  // The positions report sets its own footer.
  return RapportOpdracht({}, [&natal](TRTFUitBestand& r) { PositieRapport(natal, r); },
                         HelpPositieRapport);
}

bool GebTijdGevoeligheidOpdracht() {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.Berekend && !natal.Bereken()) return false;
  // The report sets its own footer.
  return RapportOpdrachtIndienGeschreven(
      {}, [&natal](TRTFUitBestand& r) { return TijdGevoeligheidRapport(natal, r); }, HelpTijdGevoeligheid);
}

bool GebGevPtnOpdracht() {
  const TInstellingen& s = Instellingen;
  // With no point kind chosen the warning replaces the report, and the chart is not calculated.
  if (!s.gpMajeure && !s.gpMineure && !s.gpMidpunten && !s.gpKuspen) {
    Meldingen().Melding(Vertaal("Opgelet"), Vertaal("GeenGevPtnGeselekteerd"), "GevPunten");
    return false;
  }
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.Berekend && !natal.Bereken()) return false;
  // The sensitive points report sets its own footer.
  return RapportOpdracht({}, [&natal](TRTFUitBestand& r) { GevPuntenRapport(natal, r); },
                         HelpGevPunten);
}

bool MomentOpdracht(char soort) {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.EventGeladen) return false;
  TQ4TraProgDirPerOptForm dlg;
  dlg.ZetLijstSoort(soort, false);
  // Cancel returns before any calculation; BerekenAlles runs only after OK.
  if (dlg.exec() != QDialog::Accepted) return false;
  if (!natal.AllesBerekend() && !natal.BerekenAlles()) return false;
  return RapportOpdracht(
      RtfTekst(natal.Naam()), [&](TRTFUitBestand& r) { MomentRapport(natal, soort, r); },
      HelpMomentRapport);
}

bool LijstOpdracht(char soort) {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.PeriodeGezet) return false;
  TQ4TraProgDirPerOptForm dlg;
  dlg.ZetLijstSoort(soort, true);
  if (dlg.exec() != QDialog::Accepted) return false;
  TZandloper zandloper;   // not over the dialog, where the user still chooses
  if (!natal.Berekend && !natal.Bereken()) return false;
  const TScanKeuzes keuzes = HuidigeScanKeuzes(soort);
  auto& laatste = LaatsteScanKeuzes();
  const auto vorige = laatste.find(soort);
  // A new scan when the dialog reports a change, the kind has no earlier scan, or the choices
  // differ; for example after the orb was changed in the preferences with the dialog untouched,
  // the stored and current orb differ and opnieuw is true.
  const bool opnieuw = dlg.Gewijzigd() || vorige == laatste.end() || !(vorige->second == keuzes);
  laatste[soort] = keuzes;
  return RapportOpdrachtIndienGeschreven(
      RtfTekst(natal.Naam()),
      [&](TRTFUitBestand& r) { return LijstRapport(natal, soort, opnieuw, r); }, HelpPeriodeLijst);
}

bool VerjaardagOpdracht(char soort) {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  // Needs only a loaded natal chart; the dialog comes before the calculation.
  if (!natal.Geladen) return false;
  TQ4VerjProgDirOptDlg dlg;
  dlg.ZetLijstSoort(soort);
  if (dlg.exec() != QDialog::Accepted) return false;
  TZandloper zandloper;
  if (!natal.Berekend && !natal.Bereken()) return false;
  return RapportOpdracht(
      RtfTekst(natal.Naam()), [&](TRTFUitBestand& r) { VerjaardagRapport(natal, soort, r); },
      HelpVerjaardagLijst);
}

}  // namespace orvan
