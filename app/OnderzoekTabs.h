#pragma once
// The research tabs of the database pages: the filter and the statistics tab of the natal and
// event selection pages and of the relationships page. The pages know nothing of research; they
// get the tabs with their captions, tell them of every refresh, and are refreshed after a filter
// pass or a report.

namespace orvan {

class TFQ5GebHorSelektie;
class TFQ5RelatieEigBewerking;

// `soort`: 0 for the natal page, 1 for the events page (whose refresh then re-applies the event
// filter when the natal selection is in force).
void VoegOnderzoekTabsToe(TFQ5GebHorSelektie& pagina, int soort);
void VoegOnderzoekTabsToe(TFQ5RelatieEigBewerking& pagina);

}  // namespace orvan
