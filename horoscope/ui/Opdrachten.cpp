#include "horoscope/ui/Opdrachten.h"

#include <QDialog>
#include <array>
#include <map>

#include "graphics/CirkelGrafEf.h"
#include "graphics/GebTekObjekt.h"
#include "graphics/RTFBestanden.h"
#include "graphics/ui/GrafUitvoer.h"
#include "graphics/ui/OptieVoorTekDlg.h"
#include "graphics/ui/TekstUitvoer.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/TransitLijst.h"
#include "horoscope/ZetPeriode.h"
#include "horoscope/ui/PeriodeDialogen.h"
#include "horoscope/ui/TraProgDirOptDlg.h"
#include "graphics/RTFTekst.h"
#include "reports/PositieRapport.h"
#include "reports/TransitRapporten.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "time_place/ui/Q5PeriodeDataDlg.h"

namespace orvan {
namespace {

// The choices a period list depends on. A list is kept until its period or chart changes; it is
// scanned again when these differ from those it was made with, which another dialog (the circular
// graphic ephemeris edits the transiting objects too) or the preferences may have changed.
struct TScanKeuzes {
  std::array<bool, TInstellingen::AantalObjekten + 1> objekten{};
  std::array<bool, 5> toon{};
  double orb = 0;
  char systeem = 0;
  bool kuspAspekten = false;
  bool operator==(const TScanKeuzes&) const = default;
};

TScanKeuzes HuidigeScanKeuzes(char soort) {
  const TInstellingen& s = Instellingen;
  TScanKeuzes k;
  for (int o = 1; o <= TInstellingen::AantalObjekten; ++o)
    k.objekten[static_cast<std::size_t>(o)] = ObjectGekozen(soort, o);
  k.toon = {s.tsMajeure, s.tsMineure, s.tsMidpunten, s.tsKuspen, s.tsIntrede};
  k.orb = s.TraOrb;
  k.systeem = s.PrimDirSysteem;
  k.kuspAspekten = s.OokAspektenOpKuspen;
  return k;
}

// Per kind ('T', 'S', 'P'), the choices of the last scan.
std::map<char, TScanKeuzes>& LaatsteScanKeuzes() {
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

bool GebGevPtnOpdracht() {
  const TInstellingen& s = Instellingen;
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

bool TekeningOpdracht(TCirkelTekObjekt& tekening, const std::function<void()>& zetHoroskopen,
                      const std::string& titel, std::int32_t helpKontekst) {
  zetHoroskopen();
  tekening.Titel = titel;
  std::uint8_t harmonische = 1;
  if (!VraagHarmonische(harmonische)) return false;
  tekening.Harmonische = harmonische;
  TGrafUitvoerForm venster;
  venster.ZetTekening(&tekening);
  venster.ZetHelpContext(helpKontekst);
  venster.ToonModaal();
  return true;
}

bool GebTekOpdracht() {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.Berekend && !natal.Bereken()) return false;
  TGebTekObjekt& wiel = GebTekObjekt();
  return TekeningOpdracht(wiel, [&] { wiel.Horoskoop = &natal; }, natal.Naam(), HelpGebTekening);
}

bool TraApartTekOpdracht() {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.EventGeladen) return false;
  TTransitHoroskoop& transit = natal.Transit();
  if (!transit.Berekend && !transit.Bereken()) return false;
  TGebTekObjekt& wiel = GebTekObjekt();
  return TekeningOpdracht(wiel, [&] { wiel.Horoskoop = &transit; }, transit.Naam(), HelpGebTekening);
}

bool CirkGrafEfOpdracht() {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.PeriodeGezet) return false;
  TQ4PerTraRondTekOptDlg opties;
  if (opties.exec() != QDialog::Accepted) return false;
  if (!natal.Berekend && !natal.Bereken()) return false;
  TCirkelGrafEf& cirkel = CirkelGrafEf();
  const bool getoond = TekeningOpdracht(
      cirkel, [&] { cirkel.Natal = &natal; },
      natal.Naam() + " (" + Vertaal("CirkulaireGrEf") + ")", HelpCirkelGrafEf);
  cirkel.Natal = nullptr;
  cirkel.Horoskoop = nullptr;
  return getoond;
}

bool MomentOpdracht(char soort) {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (!natal.EventGeladen) return false;
  TQ4TraProgDirPerOptForm dlg;
  dlg.ZetLijstSoort(soort, false);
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
  const bool opnieuw = dlg.Gewijzigd() || vorige == laatste.end() || !(vorige->second == keuzes);
  laatste[soort] = keuzes;
  return RapportOpdrachtIndienGeschreven(
      RtfTekst(natal.Naam()),
      [&](TRTFUitBestand& r) { return LijstRapport(natal, soort, opnieuw, r); }, HelpPeriodeLijst);
}

bool VerjaardagOpdracht(char soort) {
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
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

bool MundaanPeriodeOpdracht() {
  TQ5PeriodeDataDlg& dlg = MundaanPeriodeDlg();
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  if (akt.MundaanPeriodeGezet) dlg.ZetPeriode(akt.MundaanStart, akt.MundaanDagen);
  if (dlg.exec() != QDialog::Accepted) return false;
  akt.ZetMundaanPeriode(dlg.StartDatum(), dlg.AantalDagen());
  return true;
}

bool PeriodeOpdracht() {
  TQ5PeriodeDataDlg& dlg = PeriodeDataDlg();
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (natal.PeriodeGezet) dlg.ZetPeriode(natal.PeriodeData.Datum, natal.PeriodeLengte);
  if (dlg.exec() != QDialog::Accepted) return false;
  ZetPeriode(natal, dlg.StartDatum(), dlg.AantalDagen());
  return true;
}

bool PartnerZoekPeriodeOpdracht() {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TQ5PeriodeDataDlg& dlg = PartnerZoekPeriodeDlg();
  if (akt.PartnerZoekPeriodeGezet) dlg.ZetPeriode(akt.PartnerZoekStart, akt.PartnerZoekDagen);
  if (dlg.exec() != QDialog::Accepted) return false;
  akt.ZetPartnerZoekPeriode(dlg.StartDatum(), dlg.AantalDagen());
  return true;
}

}  // namespace orvan
