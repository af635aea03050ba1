#pragma once
// The counting of the base rates of an interpretation file's condition blocks
// (reports/BasisFrequentieRapport.h): every block tested on every chart of a set, on worker
// threads (research/Werkploeg.h) that each keep a chart, a condition evaluator and counters of
// their own; the counts are added at the end, so the result does not depend on the thread count.
//
// A chart is tested as a natal interpretation tests it: chart 1 and chart 2 the same chart, the
// alternatives of a block in file order until one holds, a fresh list of counters (all 0) for every
// chart. A block with a syntax error is not tested (count 0).

#include <functional>
#include <string>
#include <vector>

#include "reports/BasisFrequentieRapport.h"

namespace orvan {

class TOrvanHoroskoop;
class TQ4DataModule;

// The charts 0..n-1 that `laad` (on a worker thread: load chart i into the thread's chart and
// calculate it; false when it does not calculate) gives. Fills uit.Blokken, uit.Records (n) and
// uit.Kaarten. `voortgang` (on the calling thread) gets the charts done now and then.
void TelBlokFrequenties(const std::vector<TVoorwaardeBlok>& blokken, int n,
                        const std::function<bool(int, TOrvanHoroskoop&)>& laad, int draden,
                        TBasisFrequenties& uit, const std::function<void(int)>& voortgang = {});

// The natal records in the view of `dm`'s natal table (the selected ones while the table is
// filtered, every record otherwise), read in batches on the calling thread, with the progress
// window ("BasisFreqBezig"). Their properties are read from the records themselves. The tables
// keep their current records.
void TelBasisFrequenties(const std::vector<TVoorwaardeBlok>& blokken, const TQ4DataModule& dm,
                         int draden, TBasisFrequenties& uit);

// The database in folder `map`, opened in a data module of its own (nothing is written to it):
// its selected natal records, or with `alleRecords` every one (a reference database). False
// after the message when the folder holds no database or it cannot be opened.
bool TelBasisFrequenties(const std::vector<TVoorwaardeBlok>& blokken, const std::string& map,
                         bool alleRecords, int draden, TBasisFrequenties& uit);

}  // namespace orvan
