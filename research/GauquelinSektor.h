#pragma once
// The 36 Gauquelin sectors of the diurnal circle of a body at a place. Sector 1 begins where the
// body rises and the sectors are numbered in the direction of the diurnal motion: the diurnal arc
// from rising to setting is cut into 18 equal parts of hour angle (1..9 rising to upper
// culmination, 10..18 upper culmination to setting), the nocturnal arc from setting to rising into
// 18 more (19..27 to lower culmination, 28..36 back to rising). The semi-arcs are those of the
// body's own declination (its ecliptic latitude included) at the geographic latitude of the place;
// the horizon is the geometric one (no refraction, no parallax, no disc).
//
// A body that does not set at the place (|tan(latitude) tan(declination)| >= 1, above the horizon)
// has a diurnal semi-arc of 180 degrees and stays in sectors 1..18; one that does not rise stays in
// 19..36. At the equator or for declination 0 both semi-arcs are 90 degrees.
//
// Units: right ascension, declination, RAMC (the local sidereal time times 15) and geographic
// latitude in degrees, all of the same equinox (the true equinox of date in a chart).

namespace orvan {

inline constexpr int AantalSektoren = 36;

// The position on the sector scale, 0 <= s < 36: the whole part is the sector minus 1, the
// fraction the share of that sector passed. 0 at rising, 9 at upper culmination, 18 at setting,
// 27 at lower culmination.
double SektorPositie(double ra, double decl, double ramc, double breedte);

// The sector 1..36 of SektorPositie.
int GauquelinSektor(double ra, double decl, double ramc, double breedte);

// The key sectors: the zone just after rising (36, 1, 2, 3) and the zone just after upper
// culmination (9, 10, 11, 12).
bool IsSleutelSektor(int sektor);

}  // namespace orvan
