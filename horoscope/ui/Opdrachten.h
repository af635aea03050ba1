#pragma once
// The commands of the navigation page that set the active charts' periods, and the preparation of
// the partner pair that the partner reports and pictures share.

namespace orvan {

class TKomposietHoroskoop;

// The period dialogs of the navigation page, each true when confirmed; each dialog starts from
// the period in force, when there is one:
// the mundane period (stored, its flag set, given to the mundane chart);
bool MundaanPeriodeOpdracht();
// the natal chart's active period (given to the natal chart);
bool PeriodeOpdracht();
// the partner search period (its flag set).
bool PartnerZoekPeriodeOpdracht();

// The natal chart and the partner chart are loaded and calculated (each calculated only when it
// is not yet); false when one is missing or fails.
bool PartnersBerekend();

// The composite of the active charts from the partners as they are now. Its result is not tested:
// a composite of two calculated partners cannot fail, and the commands go on with what it computed.
TKomposietHoroskoop& VersKomposiet();

}  // namespace orvan
