#pragma once
// orvan-cli wheel --batch: natal wheels for many charts in one run, for scripts that draw many
// pictures. The program starts once; every line of standard input is one chart and gives one file.
//
//   orvan-cli wheel --batch --out PATTERN [--harmonic N] [--lang NL|EN|FR|DU] [--size WxH] [--inverse]
//
// A line holds the birth data as orvan-cli chart takes them on its command line (cli/GeboorteOpties.h)
// with --name and --place, split as a shell splits words ('...' or "..." around blanks):
//
//   --date 12.3.1990 --time 14:35 --diff 1:00 --lat 47N22 --long 8E33 --name "Anna B" [--house P]
//
// Blank lines and lines starting with '#' are skipped; lines are counted from 1, those included.
// PATTERN is the file name with "{n}" for the line number and/or "{name}" for the line's --name
// (a '/' in the name becomes '_'); its extension gives the format as for --out of the wheel. A line
// that is wrong (its birth data, a chart that cannot be calculated, a file that cannot be written,
// a name that an earlier line used already) is reported with its line number on standard error
// and gives no file; the other lines go on. Exit status 0 when every line gave its file, 1 when
// any line failed, 2 for invalid options.

#include <iosfwd>

#include "cli/Opdrachten.h"

namespace orvan::cli {

// `args` are the options after "wheel" without --batch.
int WheelBatch(TArgumenten args, std::istream& in);

}  // namespace orvan::cli
