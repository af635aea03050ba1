#include "app/OnderzoekTabs.h"

#include "database/PelqTabel.h"
#include "database/ui/GebHorSelektie.h"
#include "database/ui/RelatieEigBewerking.h"
#include "research/HorFilters.h"
#include "research/ui/Filter.h"
#include "research/ui/StatOverzichtTab.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

// Makes both tabs for kind `soort`, adds them by `voegToe` (widget, caption key) and lets them
// refresh `pagina` after a pass or a report; returns the refresh of the tabs.
template <class TPagina, class TVoegToe>
auto MaakTabs(TPagina& pagina, int soort, TVoegToe voegToe) {
  auto* filter = new TFQ5Filter;
  auto* stat = new TFQ5StatOverzicht;
  voegToe(filter, TaalSleutel("Filter"));
  voegToe(stat, TaalSleutel("Statistiek"));
  filter->Toegepast = [&pagina] { pagina.Ververs(); };
  stat->Klaar = [&pagina] { pagina.Ververs(); };
  return [filter, stat, soort] {
    filter->ZetSoort(soort);
    stat->ZetSoort(soort);
  };
}

}  // namespace

void VoegOnderzoekTabsToe(TFQ5GebHorSelektie& pagina, int soort) {
  pagina.BijVerversen = MaakTabs(pagina, soort, [&pagina](QWidget* tab, const char* sleutel) {
    pagina.VoegZijTabToe(tab, sleutel);
  });
  if (soort != FilterMomenten) return;
  // The events follow the natal selection; settings typed but not applied stay pending.
  pagina.MomentFilterOpnieuw = [] {
    THorFilter& filter = HorFilterMom();
    TPelqTabel& tabel = filter.Tabel();
    const bool wachtend = tabel.FilterGewijzigd;
    filter.Toepassen();
    tabel.FilterGewijzigd = wachtend;
  };
}

void VoegOnderzoekTabsToe(TFQ5RelatieEigBewerking& pagina) {
  pagina.BijVerversen = MaakTabs(pagina, FilterRelaties, [&pagina](QWidget* tab, const char* sleutel) {
    pagina.VoegTabToe(tab, sleutel);
  });
}

}  // namespace orvan
