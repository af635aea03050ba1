#pragma once
// The records of a horoscope table with their moments, for the windows that follow a cursor in
// time (the event follower of the period charts).

#include <cstdint>
#include <vector>

#include "horoscope/THorData.h"

namespace orvan {

class TPelqTabel;

struct TTijdRij {
  THorData Data;
  double UT = 0;   // JD50, universal time (clock time minus the difference to Greenwich)
};

// The universal-time JD50 of a record's moment; an unknown difference to Greenwich counts as 0.
double MomentUT(const THorData& data);

// The records of the table's view, ordered by moment; with `natalNr` >= 0 only the events of that
// natal record (OrvanNr). The table's current record is the same afterwards.
std::vector<TTijdRij> LeesTijdRijen(TPelqTabel& tabel, std::int32_t natalNr);

}  // namespace orvan
