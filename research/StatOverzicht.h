#pragma once
// The statistical overview of the selected records of one table, written from the counters of the
// counting pass: the head (database, filters, n, the reference database or the in-sample control
// and, with either, what reproduces the report), the property statistics, and the frequency tables
// of sign positions (natal charts), house positions, Gauquelin sectors (natal charts), aspects and
// planet houses, each with its
// expected values when there are any, and for signs and houses Pearson's chi-square with its
// degrees of freedom, the 5 % star, the exact p-value, the p-values adjusted over the report (Holm,
// Benjamini-Hochberg), Cramér's V with its 95 % interval and a line of standardised residuals.
//
// Without expected values the report holds only the observed tables. The document is shown with
// help context StatOverzichtHelp.

#include "reports/RTFBestanden.h"
#include "research/StatInvoer.h"

namespace orvan {

inline constexpr int StatOverzichtHelp = 7100;

// Writes the whole report into the started document `uit` (margins, footer, every section);
// closing it is the caller's. The input's observed counters are required.
void SchrijfStatOverzicht(const TStatInvoer& invoer, TRTFUitBestand& uit);

}  // namespace orvan
