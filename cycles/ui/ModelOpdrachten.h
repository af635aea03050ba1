#pragma once
// The property model commands of the navigation page: the model selection dialog of a kind, then
// the model graph over the period of the row on the active charts (horoscope/AktieveHoroskopen.h).

namespace orvan {

// Kind 0 (mundane) over the mundane period, kind 1 (transits) for the active natal chart over its
// period, kind 2 (synastry) over the partner search period of the active natal chart. False
// without the row's period, when the natal chart cannot be calculated, or on Cancel.
bool EigModelOpdracht(int soort);

}  // namespace orvan
