#pragma once
// The transit concentration measure of a pattern (horoscope/TraKoncPatroon.h): at one moment, how
// strongly the transiting planets aspect the weighted natal points, per aspect row of the aspect
// table (shell/Aspekten.h), with the width factor BrFac of the settings.
//
// Every weighted contact (t, n) with separation d (degrees, 0..180) between the transiting planet
// t and the natal object n adds for every aspect row i a Cauchy peak of height w × orb(i) centred
// on the aspect angle: w × orb(i) / (1 + ((d − angle(i)) × BrFac / orb(i))²). A larger BrFac makes
// the peaks narrower (half width orb / BrFac at half height).

#include <array>
#include <string>

#include "horoscope/TraKoncPatroon.h"
#include "shell/Aspekten.h"

namespace orvan {

class THoroskoop;

// Longitudes of the transiting planets 1..13 (element 0 unused), degrees.
using TTransitPosities = std::array<double, TraKoncRijen + 1>;
// One value per aspect row 1..40 (element 0 and rows beyond AantalAspekten are 0).
using TAspektWaarden = std::array<float, MaxAspekten + 1>;

// The concentration per aspect row for the transiting planets at `posities` against the natal
// chart `natal` (its longitudes of objects 1..25).
TAspektWaarden AspektKoncentraties(const TTraKoncPatroon& patroon, const THoroskoop& natal,
                                   const TTransitPosities& posities);
// The sum of AspektKoncentraties over the aspect rows 1..AantalAspekten.
double TotaleKoncentratie(const TTraKoncPatroon& patroon, const THoroskoop& natal,
                          const TTransitPosities& posities);
// The reference maximum: a greedy search, one planet at a time, over the positions where one
// weighted contact is exact (the aspect angle added forward) and over the natal midpoints of the
// weighted objects. False (and `maximum` 0) when every weight is 0: there is nothing to draw.
bool MaximaleKoncentratie(const TTraKoncPatroon& patroon, const THoroskoop& natal,
                          double& maximum);
// The percentage of the reference maximum that the full height of the chart stands for:
// 100 − 3 × (r − 1) for r rows (transiting planets) with a weight; 100 when no row has one.
int SchaalProcent(const TTraKoncPatroon& patroon);

// The scale text of the concentration chart: " (0..P%, f=F)" with the percentage and BrFac
// rounded.
std::string KoncentratieSchaalTekst(int procent, float brFac);

}  // namespace orvan
