#pragma once
// The rows of a report that get a chi-square (the sign rows of natal charts and the house rows),
// each with its observed and expected cells, its test and the p-values adjusted over all rows of
// the report together. Built once and read by the rich-text report and the CSV tables.

#include <array>
#include <vector>

#include "research/InSampleKontrole.h"
#include "research/StatInvoer.h"
#include "research/Toetsen.h"

namespace orvan {

struct TToetsRij {
  TToetsTabel Tabel = TToetsTabel::Tekens;
  int Object = 0;
  std::array<double, 12> O{};  // cells: signs 0..11 or houses 1..12
  std::array<double, 12> E{};  // 0 where no expected value
  TChiKwadraat Toets;
  double P = 0;      // NaN without a test
  double PHolm = 0;  // adjusted over the tested rows of the report
  double PBH = 0;
  TCramerV V;
  bool MetPermutatie = false;  // with an in-sample control
  TPermutatieP Permutatie;
};

// The observed cells of a row.
std::array<double, 12> WaargenomenRij(const THorTellingen& t, TToetsTabel tabel, int object);
// The expected cells of a row (all 0 when the expectation is not active or empty).
std::array<double, 12> VerwachteRij(const TVerwachting& v, TToetsTabel tabel, int object);

// Every sign row (kind 0, objects 1..25) and house row (objects 1..13) in report order, tested
// against the expected values; empty when the report has no (or empty) expected values.
std::vector<TToetsRij> ToetsRijen(const TStatInvoer& invoer, const TVerwachting& verwachting);

// The row of `rijen` for (table, object); nullptr when there is none.
const TToetsRij* ZoekToetsRij(const std::vector<TToetsRij>& rijen, TToetsTabel tabel, int object);

}  // namespace orvan
