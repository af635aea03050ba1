#pragma once
// Work files: the files a writer makes beside its target while it writes (".tmp-PID-N" of a file
// replaced as a whole, ".$$$" of the place list and its index, ".part" of a copied shipped file).
// A writer holds an exclusive advisory lock (flock) on its work file for as long as it writes, so
// that a work file nobody holds is known to be left over from a run that was killed or crashed. The
// program removes those at start, and a database folder's when the database is opened.

#include <string>

namespace orvan {

// Creates `pad` afresh (O_EXCL) for writing and takes the writer's lock on it. The descriptor, or
// -1 with errno set.
int MaakWerkbestand(const std::string& pad);

// True for the names of the work files Orvan makes: "NAME.tmp-DIGITS-DIGITS" and "NAME.$$$".
bool IsWerkbestandNaam(const std::string& naam);

// Removes `pad` when it is a regular file that no writer holds (and, for ".tmp-PID-N", whose
// process is gone). True when it was removed.
bool VerwijderVerlatenWerkbestand(const std::string& pad);

// Removes the left-over work files (IsWerkbestandNaam) directly in folder `map` (with or without a
// trailing "/"; not its subfolders). The number removed.
int RuimWerkbestandenOp(const std::string& map);

}  // namespace orvan
