#pragma once
// The in-sample control of a filter's selection: the records the counting pass counts (the view of
// the kind's table), prepared and re-paired R times (research/KontroleSelectie.h).

#include "research/InSampleKontrole.h"

namespace orvan {

class THorFilter;

// The number of replicates a control accepts: 1 .. MaxReplicaten (the control keeps 456 counters a
// replicate for the permutation p-values).
inline constexpr int MaxReplicaten = 100000;

// Counts `replicaten` replicates of the records the filter's counting pass (Tel) counts into
// `kontrole`, on the filter's threads, with the selection's months and hours. Records whose charts
// do not calculate are left out as the counting pass leaves them out; a natal chart that does not
// calculate, or a date whose re-paired moments leave the ephemeris, stops it with the message
// "Calculation error!". Reads the tables only: selections and current records stay as they are.
// The planet houses (distance classes) of natal replicates are counted only with `planeetHuizen`.
bool TelKontrole(const THorFilter& filter, int replicaten, bool planeetHuizen,
                 TInSampleKontrole& kontrole);

}  // namespace orvan
