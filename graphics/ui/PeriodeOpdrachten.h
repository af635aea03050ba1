#pragma once
// The commands of the period charts on the active charts (horoscope/AktieveHoroskopen.h) that the
// navigation page starts.

namespace orvan {

// The graphic ephemeris of the active natal chart over its period (`mundaan` false), or of the
// mundane chart over the mundane period: the options dialog, then the window. False without a
// period, when the chart cannot be calculated, or on Cancel.
bool GrafEfemOpdracht(bool mundaan);

// The linear representation of kind 0 (natal), 1 (event) or 2 (relationship: the natal chart as
// partner A against the partner chart as B): the options dialog, then the window. False when the
// charts of the kind are missing or cannot be calculated, or on Cancel.
bool LinOpdracht(int soort);

}  // namespace orvan
