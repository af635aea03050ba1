// The choices of the selection page: a record made the active natal chart, the active event or
// the partner chart, a new chart typed in the data dialog, a record deleted.

#include <QDate>

#include "database/HorVelden.h"
#include "database/Q4DataModuleUnit.h"
#include "database/Q4HorDBLink.h"
#include "database/Relatie.h"
#include "database/ui/GebHorSelektie.h"
#include "reports/RTFRapport.h"
#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/ZetPeriode.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

// Reports that the chart could not be calculated, through the shared message service; each
// Activeer method calls it just before it returns false.
void MeldBerekenFout() { Meldingen().Melding("", FoutBerekenHoroskoop, ""); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Activating

bool TFQ5GebHorSelektie::ActiveerNatal() {
  // Callers load the chart first (LaadNatal, LaadEvent or the data dialog); this method only asks
  // about the report, calculates the chart, sets its period and notifies the main window.
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  // The running report may be emptied first; Enter keeps it.
  if (RapportBestaat()) {
    // The question depends on the page count. One page gets the plain yes/no text. More pages get
    // the "RapportLegenPaginas" text with the count filled in, so 3 pages puts "3" into it.
    const int paginas = RapportPaginas();
    const std::string vraag =
        paginas == 1 ? Vertaal("RapportLegenJaNee")
                     : VulIn(Vertaal("RapportLegenPaginas"), std::to_string(paginas));
    const TAntwoord a =
        Meldingen().VraagStandaardNee(Vertaal("Opgelet"), vraag, "UitvoerViaRapport");
    // Cancel stops the whole activation: the caller gets false and no notification goes out. No
    // keeps the report and carries on.
    if (a == TAntwoord::Annuleer) return false;
    if (a == TAntwoord::Ja) WisRapport(false);
  }
  if (!natal.BerekenAlles()) {
    MeldBerekenFout();
    return false;
  }
  // If the Vandaag hook has been emptied, the system date is used instead.
  const QDate vandaag = Vandaag ? Vandaag() : QDate::currentDate();
  // The active period starts today, given as 16-bit day, month and year, and lasts
  // AktievePeriodeDagen (365) days.
  ZetPeriode(natal,
             {static_cast<std::int16_t>(vandaag.day()), static_cast<std::int16_t>(vandaag.month()),
              static_cast<std::int16_t>(vandaag.year())},
             AktievePeriodeDagen);
  if (AktHorGekozen) AktHorGekozen();
  return true;
}

// LaadEvent loads the event into the natal chart object, so it is the natal chart that is
// recalculated here before MomentGekozen is raised.
bool TFQ5GebHorSelektie::ActiveerEvent() {
  if (!AktieveHoroskopen().Natal().BerekenAlles()) {
    MeldBerekenFout();
    return false;
  }
  if (MomentGekozen) MomentGekozen();
  return true;
}

// The relationships are stored before PartnerGekozen is raised, so the main window sees the pair
// already in the table.
bool TFQ5GebHorSelektie::ActiveerPartner() {
  if (!AktieveHoroskopen().Partner().BerekenAlles()) {
    MeldBerekenFout();
    return false;
  }
  BewaarRelaties();
  if (PartnerGekozen) PartnerGekozen();
  return true;
}

// Both ordered pairs (active, partner) and (partner, active) in the relationship table, each
// stored only when it is missing, the two in one transaction.
void TFQ5GebHorSelektie::BewaarRelaties() {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TOrvanHoroskoop& natal = akt.Natal();
  TOrvanHoroskoop& partner = akt.Partner();
  // Nothing is stored in these cases: no loaded natal chart, a missing record number on either
  // side, or a partner that is the same record as the natal chart.
  if (!natal.Geladen || natal.NatalNr < 0 || partner.NatalNr < 0 || natal.NatalNr == partner.NatalNr)
    return;
  TQ4RelatTabel& relaties = dm_.RelatTabel;
  if (!relaties.IsOpen()) return;
  const bool heenBestaat = relaties.ZoekRelatie(natal.NatalNr, partner.NatalNr);
  const bool terugBestaat = relaties.ZoekRelatie(partner.NatalNr, natal.NatalNr);
  // If both directions already exist, nothing is written, so choosing the same partner again adds
  // no duplicates.
  if (heenBestaat && terugBestaat) return;

  TRelatie relatie;
  KoppelRelatie(relatie, dm_);   // without partners: only the relationship's own hooks
  // The change block groups both writes. Only Bevestig at the end confirms them; the early returns
  // below leave the block without Bevestig.
  TWijzigingsBlok blok(relaties);
  // One TRelatie is reused for both directions, and Wis clears it before each pair is set. The
  // lambda counts a Bewaar that leaves Gewijzigd false as success. A failed first write skips both
  // the second write and the confirmation.
  auto bewaar = [&relatie](TOrvanHoroskoop& a, TOrvanHoroskoop& b) {
    relatie.Wis();
    relatie.PartnerA = &a;
    relatie.PartnerB = &b;
    relatie.Bewaar();   // "Error saving relationship" on failure
    return !relatie.Gewijzigd;
  };
  if (!heenBestaat && !bewaar(natal, partner)) return;
  if (!terugBestaat && !bewaar(partner, natal)) return;
  if (!blok.Bevestig()) Meldingen().Melding("", FoutBewarenRelatie, "");
}

// ---------------------------------------------------------------------------------------------
// Choosing

void TFQ5GebHorSelektie::SelAktHorBtnClick() {
  // Every choice handler does nothing until ingesteld_ is set. Each one first writes any pending
  // comment edit with PostInfo, before the charts change.
  if (!ingesteld_) return;
  PostInfo();
  TPelqTabel& tabel = Tabel();
  // If the table is closed or has no current record (RecNr below 0), the charts stay as they are.
  if (!tabel.IsOpen() || tabel.RecNr() < 0) return;
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TOrvanHoroskoop& natal = akt.Natal();
  if (modus_ == ModusNatal) {
    // If AfsluitenAkt returns false, the current natal chart stays and nothing is loaded.
    if (!akt.AfsluitenAkt(AfsluitenNatal)) return;
    if (!natal.LaadNatal()) return;
    ActiveerNatal();
    return;
  }
  // An event of another natal horoscope replaces the natal chart as well.
  if (tabel.Waarde(VeldOrvanNr).AlsInt() != natal.NatalNr && !akt.AfsluitenAkt(AfsluitenNatal)) return;
  if (!akt.AfsluitenAkt(AfsluitenEvent)) return;
  if (!natal.LaadEvent()) return;
  // The natal chart is activated first (report question, calculation, period). The event is
  // announced only if that succeeds.
  if (ActiveerNatal()) ActiveerEvent();
}

void TFQ5GebHorSelektie::SelAktParBtnClick() {
  // The partner choice works only on the natal page.
  if (!ingesteld_ || modus_ != ModusNatal) return;
  PostInfo();
  TPelqTabel& tabel = Tabel();
  if (!tabel.IsOpen() || tabel.RecNr() < 0) return;
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  if (!akt.AfsluitenAkt(AfsluitenPartner)) return;
  if (!akt.Partner().LaadNatal()) return;
  ActiveerPartner();
}

void TFQ5GebHorSelektie::NieuwBtnClick() {
  if (!ingesteld_) return;
  PostInfo();
  // Both tables' insert blocks are lifted before the dialog stores a new record.
  dm_.GebTabel.InvoegenGeblokkeerd = false;
  dm_.MomentTabel.InvoegenGeblokkeerd = false;
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TOrvanHoroskoop& natal = akt.Natal();
  const bool isMoment = modus_ == ModusGebeurtenis;
  // In event mode the partner flag is ignored, so a new record there is an event.
  const bool isPartner = !isMoment && partnerModus_;
  TOrvanHoroskoop& horoskoop = isPartner ? akt.Partner() : natal;
  // Which active chart is closed depends on the target: the event, the partner or the natal chart.
  const int welke = isMoment ? AfsluitenEvent : isPartner ? AfsluitenPartner : AfsluitenNatal;
  // The order of these checks matters. A new event first needs a loaded natal chart. Then the old
  // chart is closed. Then the dialog runs, if one is set, with mode 1 for events and 0 otherwise.
  // Any false skips the activation.
  const bool mag = (!isMoment || natal.Geladen) && akt.AfsluitenAkt(welke) && GegevensDialoog &&
                   GegevensDialoog(horoskoop, isMoment ? 1 : 0, true, this);
  if (mag) {
    if (isMoment)
      ActiveerEvent();
    else if (isPartner)
      ActiveerPartner();
    else
      ActiveerNatal();
  }
  // The page is refreshed in every case, including a cancel.
  Ververs();
}

void TFQ5GebHorSelektie::VerwijderBtnClick() {
  if (!ingesteld_) return;
  PostInfo();
  TPelqTabel& tabel = Tabel();
  if (!tabel.IsOpen() || tabel.RecNr() < 0) return;
  if (Meldingen().VraagStandaardNee(Vertaal("Opgelet"), Vertaal("BentUZekerVerwHor"),
                                    "Horoskoopdatabanken") != TAntwoord::Ja)
    return;
  // The record number is read before the delete. It is needed afterwards to match the active
  // charts.
  const auto nr = static_cast<std::int32_t>(tabel.Waarde(VeldInputNr).AlsInt());
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TOrvanHoroskoop& natal = akt.Natal();
  if (modus_ == ModusNatal) {
    // The horoscope, its events and its relationships go in one transaction.
    if (dm_.VerwijderHoroskoop(nr)) {
      // An active chart of the deleted record is no longer stored.
      if (natal.NatalNr == nr) {
        natal.NatalNr = GeenRecord;
        natal.EventNr = GeenRecord;
      }
      // A partner of the deleted horoscope loses its record number in the same way.
      if (akt.Partner().NatalNr == nr) akt.Partner().NatalNr = GeenRecord;
    }
  } else if (!tabel.Verwijder()) {
    Meldingen().Melding(Vertaal("Opgelet"), tabel.LaatsteFout(), "");
  } else if (natal.EventNr == nr) {
    natal.EventNr = GeenRecord;
  }
  Ververs();
}

}  // namespace orvan
