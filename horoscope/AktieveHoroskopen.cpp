/*
 * Keeps the program's single set of active charts in a static that is created on first use, and
 * asks the close questions that decide whether an active chart's data may be dropped. AfsluitenAkt
 * checks whether the chart holds data, asks through Meldingen() and saves on Yes. AfsluitenAlles
 * runs the three questions in turn and clears the natal and partner charts only when none of them
 * refuses. The composite chart is given raw pointers to the natal and partner charts when it is
 * built.
 */
#include "horoscope/AktieveHoroskopen.h"

#include <algorithm>
#include <cstdint>

#include "horoscope/ZetPeriode.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

// Created by AktieveHoroskopen() or StartAktieveHoroskopen() and reset by StopAktieveHoroskopen();
// the next call after a reset creates a fresh set.
std::unique_ptr<TAktieveHoroskopen> aktieve;

TAntwoord VraagAfsluiten(const char* sleutel) {
  return Meldingen().Vraag(Vertaal("Opgelet"), Vertaal(sleutel), AfsluitenHelpSleutel);
}

}  // namespace

// natal_ and partner_ are declared before komposiet_, so both are already built when their
// pointers are passed to the composite.
TAktieveHoroskopen::TAktieveHoroskopen()
    : natal_(std::make_unique<TOrvanHoroskoop>()),
      partner_(std::make_unique<TOrvanHoroskoop>()),
      komposiet_(std::make_unique<TKomposietHoroskoop>(natal_.get(), partner_.get())),
      mundaan_(std::make_unique<TOrvanHoroskoop>()) {}

TAktieveHoroskopen::~TAktieveHoroskopen() {
  natal_.reset();
  partner_.reset();
  komposiet_.reset();
  mundaan_.reset();
}

bool TAktieveHoroskopen::AfsluitenAkt(int welke) {
  bool aanwezig = false;
  const char* sleutel = nullptr;
  switch (welke) {
    case AfsluitenNatal:
      aanwezig = natal_->NatalAanwezig();
      sleutel = TaalSleutel("AfsluitenAktHor");
      break;
    case AfsluitenEvent:
      aanwezig = natal_->EventAanwezig();
      sleutel = TaalSleutel("AfsluitenAktMoment");
      break;
    case AfsluitenPartner:
      aanwezig = partner_->NatalAanwezig();
      sleutel = TaalSleutel("AfsluitenAktPartner");
      break;
    default:
      return true;
  }
  if (!aanwezig) return true;
  switch (VraagAfsluiten(sleutel)) {
    case TAntwoord::Annuleer:
      return false;
    case TAntwoord::Nee:
      return true;
    case TAntwoord::Ja:
      break;
  }
  // Only Yes reaches this point. Other values of welke returned earlier, so the default branch
  // here is always the partner chart.
  switch (welke) {
    case AfsluitenNatal: {
      const bool bewaard = natal_->BewaarNatal();
      if (bewaard) AfsluitenAkt(AfsluitenEvent);
      return bewaard;
    }
    case AfsluitenEvent:
      return natal_->BewaarEvent();
    default:
      return partner_->BewaarNatal();
  }
}

bool TAktieveHoroskopen::AfsluitenAlles() {
  // The || stops at the first refusal, so a Cancel or a failed save means the later questions are
  // never asked and nothing is cleared.
  if (!AfsluitenAkt(AfsluitenNatal) || !AfsluitenAkt(AfsluitenEvent) ||
      !AfsluitenAkt(AfsluitenPartner))
    return false;
  // The mundane chart and the stored periods are left as they are.
  natal_->Wis();
  partner_->Wis();
  return true;
}

void TAktieveHoroskopen::NaDatabankWissel() {
  // Only the record numbers are dropped; the chart data stays in memory, but it no longer points
  // into the new database.
  natal_->NatalNr = GeenRecord;
  natal_->EventNr = GeenRecord;
  partner_->NatalNr = GeenRecord;
}

void TAktieveHoroskopen::ZetMundaanPeriode(const TDatumRec& start, std::int32_t dagen) {
  MundaanStart = start;
  MundaanDagen = dagen;
  MundaanPeriodeGezet = true;
  // Unlike ZetPartnerZoekPeriode, this also applies the period to the mundane chart through
  // ZetPeriode.
  ZetPeriode(*mundaan_, start, dagen);
}

void TAktieveHoroskopen::ZetPartnerZoekPeriode(const TDatumRec& start, std::int32_t dagen) {
  PartnerZoekStart = start;
  PartnerZoekDagen = dagen;
  PartnerZoekPeriodeGezet = true;
}

TAktieveHoroskopen& AktieveHoroskopen() {
  if (!aktieve) StartAktieveHoroskopen();
  return *aktieve;
}

void StartAktieveHoroskopen() {
  if (!aktieve) aktieve = std::make_unique<TAktieveHoroskopen>();
}

void StopAktieveHoroskopen() { aktieve.reset(); }

TDatumRec PartnerZoekStandaardStart(const TDatumRec& geboorte) {
  TDatumRec start;
  start.Dag = 1;
  start.Maand = geboorte.Maand;
  // Born in month 7 of 1990, this gives day 1 of month 7 of 1987. The std::max keeps the year
  // inside the int16 range before narrowing, so -32767 - 3 becomes -32768 instead of wrapping.
  start.Jaar = static_cast<std::int16_t>(std::max(geboorte.Jaar - 3, INT16_MIN));
  return start;
}

}  // namespace orvan
