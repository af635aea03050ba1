#pragma once
// Putting edited preferences in force at once: the settings record, the aspect table (written to
// "aspekten.db" and read again), the active natal and partner charts calculated anew and the glyph
// bitmaps loaded again. "orvan.ini" itself is written at program end.

#include <string>
#include <vector>

#include "shell/AspektenTabel.h"
#include "shell/Instellingen.h"

namespace orvan {

// Writes the edited aspect rows over "aspekten.db" in the program folder. False with the reason
// when the table was left as it was.
bool BewaarAspektTabel(const std::vector<TAspektRij>& rijen, std::string& fout);

// `nieuw` becomes the settings in force; then the aspect table is read again in the current
// language (unless `aspektenLezen` is false: a table that could not be read when the dialog opened
// stays as it is in memory), the loaded active natal and partner charts (with the event's transit,
// progression and direction charts) are calculated anew, their sensitive points and period lists
// emptied so that they follow the new settings, and the glyphs are loaded again.
void PasVoorkeurenToe(const TInstellingen& nieuw, bool aspektenLezen);

// The loaded active natal and partner charts calculated anew with the settings in force.
void HerberekenAktieveHoroskopen();

}  // namespace orvan
