#pragma once
// The parsers of the field kinds of a CSV import, each false when the text is not of its kind or
// not a valid value.

#include <string>

#include "database/CsvKolomKaart.h"
#include "time_place/JulDayF.h"

namespace orvan {

// date-dmy, date-mdy, date-ymd (any non-digits between) and date-iso ([-]YYYY-MM-DD).
bool LeesCsvDatum(const std::string& tekst, TCsvDoel soort, TDatumRec& datum);
// A clock time h[:mm[:ss]] below 24 hours.
bool LeesCsvTijd(const std::string& tekst, TTijdRec& tijd);
// "+1", "-5:00", "+05:30", "-0330", "Z": east positive.
bool LeesCsvVerschil(const std::string& tekst, TTijdRec& verschil);
// ISO 8601 "YYYY-MM-DDTHH:MM[:SS[.fff]]" with an optional offset; `metVerschil` tells whether one
// was given.
bool LeesCsvMoment(const std::string& tekst, TDatumRec& datum, TTijdRec& tijd, bool& metVerschil, TTijdRec& verschil);
// Signed decimal degrees or "52n22" style, to d.mm; false beyond 90 (latitude) or 180 degrees.
bool LeesCsvCoordinaat(const std::string& tekst, bool breedte, float& dm);
// A decimal number with "." or, as spreadsheets in many languages write it, a single "," as the
// decimal separator.
bool LeesCsvGetal(std::string tekst, double& x);
// m/male/man/0, f/female/w/woman/v/1, u/unknown/?/*/2, n/neutral/o/3 (case ignored).
bool LeesCsvSex(const std::string& tekst, std::uint8_t& sex);
// The precision of a time: h:mm[:ss], or whole minutes.
bool LeesCsvPrecisie(const std::string& tekst, TTijdRec& precisie);

}  // namespace orvan
