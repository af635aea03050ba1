#pragma once
// The composite of two natal charts (partner A and partner B): every body is the midpoint of the
// two partners' bodies, the houses are midpoint houses counted from the house KompStarthuis of the
// settings, nutation and obliquity are the means of the partners'. The composite has no moment,
// place, keywords or sex of its own: its data stay cleared. It is recalculated from its partners
// (Bereken) before every use, because either partner may have changed since.
//
// The partners are not owned. Positions are in degrees of ecliptic longitude of the true equinox of
// date, as in the partners.

#include "horoscope/TZelfstHoroskoop.h"

namespace orvan {

class TOrvanHoroskoop;

// The name key of the composite.
inline constexpr const char* KomposietSleutel = TaalSleutel("Komposiet");

class TKomposietHoroskoop : public TZelfstHoroskoop {
 public:
  TKomposietHoroskoop(const TOrvanHoroskoop* partnerA, const TOrvanHoroskoop* partnerB);

  // "Composite", with " (ASC Meyer)" for KompStarthuis 1 and " (MC Meyer)" for 10.
  std::string Naam() const override;
  // Nutation and obliquity: the means of the partners'; sidereal time 0.
  void BerekenSterretijd() override;
  // Midpoint houses from the house KompStarthuis (10 when the setting names no house); nothing
  // happens when a partner is missing.
  void BerekenHuizen() override;
  // A composite has no Julian day: empty.
  std::string JulDatTekst() const override;
  // Partner A's name & partner B's name.
  std::string GegevensTekst() const override;
  // The midpoint body of slot 0..13, from A's position forward to B's; false when a partner is
  // missing. The planet calculator is never asked.
  bool BerekenPlaneet(int slot) override;
  // The composite has no moment of its own: sidereal time (means), houses, bodies and
  // distributions. False (and not calculated, houses left as they were) when a partner is missing.
  bool Bereken() override;

  const TOrvanHoroskoop* PartnerA = nullptr;
  const TOrvanHoroskoop* PartnerB = nullptr;
};

// The first house of the composite's midpoint houses: KompStarthuis, or 10 outside 1..12.
int KomposietStarthuis();

}  // namespace orvan
