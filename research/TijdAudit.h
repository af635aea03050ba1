#pragma once
// The birth-time audit of a selection: how many birth times lie on the full hour (hh:00:00) and on
// the full or half hour (hh:00:00 or hh:30:00), against the 1 in 60 and 1 in 30 that times noted
// to the honest minute give. A share well above those shows rounded times, on which a study of
// houses or sectors cannot rest.

#include <string>

#include "time_place/JulDayF.h"

namespace orvan {

class TPelqTabel;
class TRTFUitBestand;

// The share of honest times on the full hour, and on the full or half hour.
inline constexpr double KansHeleUur = 1.0 / 60.0;
inline constexpr double KansHalfUur = 1.0 / 30.0;

struct TTijdAudit {
  int Aantal = 0;      // times looked at
  int HeleUur = 0;     // on hh:00:00
  int HalfUur = 0;     // on hh:00:00 or hh:30:00
  bool Actief = false;  // the audit was made (natal and event selections)
};

// Counts one time as entered.
void TelTijd(TTijdAudit& audit, const TTijdRec& tijd);

// The audit of the selected records (Selekt set) of a natal or event table: their times as entered.
TTijdAudit TijdAuditVan(const TPelqTabel& tabel);

// P(X >= k) for X binomial (n, p): the chance that honest times give k or more.
double BinomiaalStaart(int n, int k, double p);

// The section of the statistical overview: a title, the two shares with their expected values and
// the chance of so many or more under honest minutes, and a warning line when that chance is below
// 0.001. Nothing when the audit is not active.
void SchrijfTijdAudit(const TTijdAudit& audit, TRTFUitBestand& uit);

}  // namespace orvan
