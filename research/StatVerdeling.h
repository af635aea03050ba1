#pragma once
// The birth months and clock hours of the selection beside the mean of an in-sample control's
// replicates: the re-pairing keeps every date and every time of the selection and only pairs them
// anew, so both must agree; the tables show it to the reader.

#include <vector>

#include "reports/RTFBestanden.h"
#include "research/CsvSchrijver.h"
#include "research/StatInvoer.h"

namespace orvan {

// The section of the rich-text report: nothing without a control that has months and hours.
void SchrijfKontroleVerdeling(const TStatInvoer& invoer, TRTFUitBestand& uit);

// control_months.csv (month,selection,control) and control_hours.csv (hour,selection,control);
// none without a control that has months and hours.
std::vector<TCsvTabel> KontroleVerdelingCsv(const TStatInvoer& invoer);

}  // namespace orvan
