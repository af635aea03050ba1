/*
 * Keeps the six filters in one file-scope array of owners, each made on first use by Filter with
 * kind i % 3 and the data module, so slots 0..2 and 3..5 cover the same three kinds.
 * StartHorFilters makes all six and installs the data module's natal re-filter hook.
 * StopHorFilters clears that hook before freeing the filters, so the data module stops calling
 * into them first.
 */
#include "research/HorFilters.h"

#include <array>
#include <memory>

#include "database/Q4DataModuleUnit.h"

namespace orvan {

namespace {

// Index 0..2 the page filters of kinds 0..2, 3..5 the statistics filters.
std::array<std::unique_ptr<THorFilter>, 6> filters;

THorFilter& Filter(std::size_t i) {
  // Slots 3..5 repeat kinds 0..2 through i % 3: for example, slot 4 makes a kind-1 (events)
  // filter.
  if (!filters[i]) filters[i] = std::make_unique<THorFilter>(static_cast<int>(i % 3), Q4DataModule());
  return *filters[i];
}

}  // namespace

THorFilter& HorFilterGeb() { return Filter(0); }
THorFilter& HorFilterMom() { return Filter(1); }
THorFilter& HorFilterRel() { return Filter(2); }
THorFilter& StatFilterGeb() { return Filter(3); }
THorFilter& StatFilterMom() { return Filter(4); }
THorFilter& StatFilterRel() { return Filter(5); }

namespace {

std::size_t SoortIndex(int soort) {
  return soort == FilterGeboortes ? 0 : soort == FilterMomenten ? 1 : 2;
}

}  // namespace

THorFilter& HorFilterVan(int soort) { return Filter(SoortIndex(soort)); }
THorFilter& StatFilterVan(int soort) { return Filter(3 + SoortIndex(soort)); }

void StartHorFilters() {
  for (std::size_t i = 0; i < filters.size(); ++i) Filter(i);
  TQ4DataModule& dm = Q4DataModule();
  dm.GebFilterOpnieuw = [&dm] {
    THorFilter& f = HorFilterGeb();
    // A faulty criterion applies nothing: the imported records are then selected as on opening.
    if (f.KriteriumFout() || !f.Toepassen()) dm.GebTabel.SelekteerAlles();
  };
}

void StopHorFilters() {
  Q4DataModule().GebFilterOpnieuw = {};
  for (auto& f : filters) f.reset();
}

}  // namespace orvan
