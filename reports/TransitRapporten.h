#pragma once
// The reports of transits, progressions and directions: the period lists, the birthday list of
// progressed or directed positions, the sensitive points and the moment report of one derived
// chart against the natal chart. Kinds: 'T' transits, 'S' secondary progressions, 'P' primary
// directions.

#include <string>

namespace orvan {

class TOrvanHoroskoop;
class TRTFUitBestand;
struct TTransit;

// The name of a kind: the text of "Transits", "SekProg", or of "PrimDir" with the direction system
// letter.
std::string SoortNaam(char soort);

// One line of a list: the moving object, the natal house (or five blanks), the point and the dates.
std::string TransitTekst(const TTransit& lijn);

// The title of a list: kind, orb, the period (or the event moment) and the natal name.
std::string LijstTitel(const TOrvanHoroskoop& n, char soort, bool metPeriode);

// Scans the period (BerekenLijst) and writes the list; false, with nothing written, when the scan
// was aborted or failed.
bool LijstRapport(TOrvanHoroskoop& n, char soort, bool opnieuw, TRTFUitBestand& rapport);

// The progressed ('S') or directed ('P') positions of the selected objects at the whole ages of
// VerjaardagBereik. The natal chart must be calculated; the derived chart is put back afterwards.
void VerjaardagRapport(TOrvanHoroskoop& n, char soort, TRTFUitBestand& rapport);

// The sensitive points of the gp settings, four per line; nothing when there are none.
void GevPuntenRapport(TOrvanHoroskoop& n, TRTFUitBestand& rapport);

// The calculated derived chart of the kind against the natal chart: the aspects (uniform orb
// TraOrb) and midpoint contacts of every selected moving object.
void MomentRapport(TOrvanHoroskoop& n, char soort, TRTFUitBestand& rapport);

}  // namespace orvan
