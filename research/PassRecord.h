#pragma once
// One record of a pass over the table of a filter kind, as read on the calling thread: the record
// itself and the natal records it needs (an event's natal horoscope, a relationship's partners),
// with what the pass makes of it.

#include "database/PelqTabel.h"
#include "database/RecordLezer.h"

namespace orvan {

class TQ4HorTabel;

struct TPassRecord {
  TBladwijzer nr = GeenBladwijzer;
  TRecord eigen;                // the record of the kind's table
  TRecord natal;                // an event's natal record; a relationship's partner A
  TRecord natalB;               // a relationship's partner B
  bool natalGevonden = true;    // an event's natal horoscope is in the natal table's view
  bool geladen = false;         // the record (with its natal records) could be loaded
  bool oordeel = false;         // applying: the verdict
  bool rekenFout = false;       // counting: a chart that did not calculate (or an exception)
};

// The record at view position `positie` of `tabel`, the table of filter kind `soort` (0 natal,
// 1 events, 2 relationships), with its natal records from `geb`; the outcome fields cleared.
void LeesPassRecord(int soort, const TPelqTabel& tabel, const TQ4HorTabel& geb, int positie,
                    TPassRecord& r);

}  // namespace orvan
