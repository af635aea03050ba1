#pragma once
// The six criterion filters of the program: HorFilterGeb, HorFilterMom and HorFilterRel (natal,
// events, relationships) hold the settings of the filter pages; StatFilterGeb, StatFilterMom and
// StatFilterRel keep their defaults and count the reference database of the statistical
// overview. All six work on the program's data module (Q4DataModule) and keep their settings
// between uses; each is made on first use.

#include "research/THorFilter.h"

namespace orvan {

THorFilter& HorFilterGeb();
THorFilter& HorFilterMom();
THorFilter& HorFilterRel();
THorFilter& StatFilterGeb();
THorFilter& StatFilterMom();
THorFilter& StatFilterRel();
// The page filter and the statistics filter of kind 0..2 (FilterGeboortes, FilterMomenten,
// FilterRelaties; any other kind gives the relationship filter).
THorFilter& HorFilterVan(int soort);
THorFilter& StatFilterVan(int soort);

// At start-up, after the data module: makes the six filters and lets the data module apply the
// natal filter again after an import (TQ4DataModule::GebFilterOpnieuw).
void StartHorFilters();
// At exit (and in tests, for fresh filters with default settings): the hook is removed and the six
// filters are freed; the next use makes them anew.
void StopHorFilters();

}  // namespace orvan
