#pragma once
// Charts loaded from records read apart from the tables' current records: the way a filter pass
// (on worker threads) and the before-post handlers (while a record is being edited) fill their
// charts. A chart loaded this way reads its property values from the same record through its
// property hooks, instead of locating the record in its table, which would move that table's
// current record (and post an edit in progress).

#include "database/RecordLezer.h"

namespace orvan {

class TOrvanHoroskoop;
class TPelqTabel;

// The chart cleared, then the natal data of natal record `natal` (its number NatalNr, loaded and
// unchanged, not calculated); GebEigenschap reads `natal`, which must outlive the chart's use.
void LaadGeboorteUit(TOrvanHoroskoop& h, const TRecord& natal);

// The event record `moment` into the chart's transit chart (EventNr, EventGeladen, not
// calculated); MomentEigenschap reads `moment`. The natal data are left as they are.
void LaadMomentUit(TOrvanHoroskoop& h, const TRecord& moment);

// A copy of the table's current record (the edit buffer while editing or inserting).
TRecord KopieVanHuidig(const TPelqTabel& tabel);

}  // namespace orvan
