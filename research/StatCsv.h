#pragma once
// The tables of the statistical overview as CSV files (research/CsvSchrijver.h), one file each, for
// analysis in R or pandas:
//   about.csv             key,value: what reproduces the tables (databases, counts, filters,
//                         control method with seed and R, house system, aspect table, version)
//   properties.csv        property,count,minimum,maximum,mean,sd (when the table has properties)
//   signs_observed.csv    object,name,1..12 (signs Aries..Pisces; natal charts only)
//   houses_observed.csv   object,name,1..12 (houses)
//   sectors.csv           object,name,sector,key,observed[,expected,chi2,df,p,p_holm] (the 36
//                         Gauquelin sectors of bodies 1..13, key 1 for a key sector; natal charts)
//   aspects.csv           column,aspect,object1,object2,observed[,expected] (N+1 major, N+2 minor,
//                         N+3 all aspects; the cells the report shows)
//   planet_houses.csv     reference,object,class,observed[,expected] (natal, with the option)
// and with expected values also signs_expected.csv, signs_residual.csv, houses_expected.csv,
// houses_residual.csv and tests.csv (table,object,name,chi2,df,significant_5,p,p_holm,p_bh,
// cramer_v,v_lower,v_upper[,perm_reached,perm_replicates,perm_p]); with an in-sample control of
// natal charts or events also control_months.csv (month,selection,control) and control_hours.csv
// (hour,selection,control), the control column the mean over the replicates. A missing value is
// empty.
// Object names are in the current language.

#include <string>
#include <vector>

#include "research/CsvSchrijver.h"
#include "research/StatInvoer.h"

namespace orvan {

std::vector<TCsvTabel> StatCsvTabellen(const TStatInvoer& invoer);

// StatCsvTabellen written into `map`.
bool SchrijfStatCsv(const TStatInvoer& invoer, const std::string& map, std::string& fout);

}  // namespace orvan
