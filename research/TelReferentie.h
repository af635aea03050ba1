#pragma once
// The counts of a reference database for the expected values of the statistical overview.

#include <string>

#include "research/HorTellingen.h"

namespace orvan {

// Counts every record of table `soort` (0 natal, 1 events, 2 relationships) of the database in
// folder `map`, as the kind's statistics filter (StatFilterGeb, StatFilterMom or StatFilterRel)
// counts a database whose records are all selected, into `uit`. The folder is
// opened in a data module of its own and nothing is written to it, so the current database's
// tables, their views and their selections stay as they are (even when `map` is the current
// folder). False (with `uit` cleared) when the folder holds no database, it cannot be opened
// (the message is shown), or a natal chart cannot be calculated ("Calculation error!").
bool TelReferentie(int soort, const std::string& map, THorTellingen& uit);

}  // namespace orvan
