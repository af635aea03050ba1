#pragma once
// The Gauquelin sectors of the statistical overview (natal charts): the 36 sectors of every body
// 1..13 (research/GauquelinSektor.h), observed and, when the report has them, expected, each body
// tested over its 36 sectors and its key sectors (36, 1..3 and 9..12) set against their expected
// share.

#include <array>
#include <vector>

#include "reports/RTFBestanden.h"
#include "research/StatInvoer.h"
#include "research/Toetsen.h"

namespace orvan {

struct TSektorRij {
  int Object = 0;
  std::array<double, 36> O{};  // sectors 1..36 at index 0..35
  std::array<double, 36> E{};  // 0 where no expected value
  TChiKwadraat Toets;
  double P = 0;      // NaN without a test
  double PHolm = 0;  // adjusted over the tested bodies of the table
  double SleutelO = 0;  // observed in the key sectors
  double SleutelE = 0;  // expected there (0 without expected values)
};

// The rows of bodies 1..13, tested when the report has expected values.
std::vector<TSektorRij> SektorRijen(const TStatInvoer& invoer, const TVerwachting& verwachting);

// The section, after the house positions; nothing for events and relationships.
void SchrijfGauquelinSektoren(const TStatInvoer& invoer, const TVerwachting& v, TRTFUitBestand& uit);

}  // namespace orvan
