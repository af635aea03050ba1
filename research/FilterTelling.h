#pragma once
// The counting of one calculated chart (or pair of charts) into the counters of a counting pass,
// and the sums made from them at the end of the pass.
//
// Longitudes are the ecliptic longitudes of the charts (degrees, true equinox of date); houses are
// found among the cusps of the chart named. An object takes part in the pair counts (aspects,
// distances) when it takes part in aspects (astro/AstroGlo.h DoetMeeInAspekten: the bodies, the
// Ascendant and the MC, and cusps 2, 3, 11 and 12 with the setting that adds them). An aspect is
// the first row of the aspect table within its orb (ZoekAspekt of astro/AstroGlo.h), its
// number counted without its sign.

#include "research/HorTellingen.h"

namespace orvan {

class THoroskoop;

// A natal chart: signs of objects 1..25, aspects of every pair i < j (own orbs, counted under
// [i][j] only), houses of objects 1..13 in its own chart, their Gauquelin sectors (TelSektoren),
// and the 30-degree distance class of every
// ordered pair, an object with itself included (always class 1); the distance classes only with
// `afstanden` (a pass whose report shows no planet houses may leave them out).
void TelGeboorte(const THoroskoop& h, THorTellingen& t, bool afstanden = true);

// The Gauquelin sectors of objects 1..13 of a calculated chart (research/GauquelinSektor.h): from
// their right ascension and declination (PlaRA, PlaDecl), the local sidereal time and the latitude
// of the chart's place.
void TelSektoren(const THoroskoop& h, THorTellingen& t);

// An event against its natal chart: aspects of every ordered pair (event object i, natal object j)
// with the transit orb of the settings, and the houses of event objects 1..13 among the natal
// cusps.
void TelMoment(const THoroskoop& moment, const THoroskoop& natal, THorTellingen& t);

// A relationship: aspects of every ordered pair (object i of A, object j of B) with own orbs, and
// the houses of A's objects 1..13 among B's cusps.
void TelRelatie(const THoroskoop& a, const THoroskoop& b, THorTellingen& t);

// The 30-degree class 1..12 of longitude `tot` seen from `van`: whole signs forward, with 15
// degrees tolerance (so the object itself, and anything within 15 degrees of it, is class 1).
int AfstandsKlasse(double van, double tot);

// After the last chart: for every object pair and aspect row a = 1..n (n the rows of the aspect
// table, at most 40) the count is added to the aspect totals [a], to column n + 3 (all aspects) of
// the pair and the totals, and to column n + 1 (major: the row's orb above `halveOrb`, half the
// largest orb) or n + 2 (minor) of the pair and the totals.
void BouwSommen(THorTellingen& t, double halveOrb);

}  // namespace orvan
