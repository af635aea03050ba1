#pragma once
// The column map of a CSV import: for every column of the file, the field of the natal table its
// text goes into, or how it helps to make one (a date, a difference to Greenwich time, a zone or a
// place that give the moment and the coordinates). A column that names no field is a numeric
// property of the same name. The map is written as "COLUMN=FIELD" lines, where COLUMN is the
// column's heading or its number from 1, and FIELD one of the names of CsvDoelNaam (a property as
// "property:NAME").

#include <optional>
#include <string>
#include <vector>

namespace orvan {

enum class TCsvDoel {
  Negeer,         // not read
  Naam,           // name
  Sex,            // m/male, f/female/w, u/unknown, n/neutral, or 0..3
  DatumDMJ,       // day month year, any non-digits between
  DatumMDJ,       // month day year
  DatumJMD,       // year month day
  DatumIso,       // ISO 8601 date: [-]YYYY-MM-DD
  Tijd,           // clock time h:mm[:ss]
  MomentIso,      // ISO 8601 date and time, with an offset (Z, +hh:mm) when it gives one
  Verschil,       // difference to Greenwich time, east positive: +1, -5:00, +05:30
  Zone,           // an IANA zone name or an Orvan zone (looked up at the moment)
  Plaats,         // place name, looked up in the place list
  Breedte,        // latitude: signed decimal degrees or 52n22
  Lengte,         // longitude: signed decimal degrees or 4e53
  Kalender,       // gregorian/julian (G/J)
  TijdSoort,      // clock/ut: whether the time is clock time or universal time
  Steekwoorden,   // keywords
  Beoordeling,    // Rodden rating AA, A, B, C, DD, X, XX: the keyword "RR-AA" ...
  Precisie,       // precision of the time: h:mm[:ss], or whole minutes
  Commentaar,     // comment (Info)
  Eigenschap      // a numeric property
};

struct TCsvKolom {
  TCsvDoel doel = TCsvDoel::Negeer;
  std::string eigenschap;   // the property name, for Eigenschap
};

// The map of the columns of a file, in column order.
using TCsvKaart = std::vector<TCsvKolom>;

// "name", "sex", "date-dmy", "date-mdy", "date-ymd", "date-iso", "time", "datetime-iso",
// "gmt-diff", "zone", "place", "lat", "long", "calendar", "timekind", "keywords", "rating",
// "precision", "comment", "ignore"; a property is "property:NAME".
std::string CsvDoelNaam(const TCsvKolom& k);
// The field of a name as above (case ignored); nothing when it names none.
std::optional<TCsvKolom> CsvDoelVanNaam(const std::string& naam);
// Every field name, for usage texts and the dialog.
std::vector<std::string> CsvDoelNamen();

// The map a file's headings suggest: a heading that is a field name (or a usual alias such as
// "latitude" or "birth date") maps to it, "nr" and "ut" (written by the export) are ignored, any
// other heading is a property of that name (an empty heading is ignored). A date heading whose
// value in `eersteRij` begins with a four-digit year is read year first.
TCsvKaart RaadKaart(const std::vector<std::string>& koppen, const std::vector<std::string>& eersteRij = {});

// Applies "COLUMN=FIELD" entries to the map of a file with these headings. False with the reason
// when a column or a field is unknown.
bool PasKaartToe(TCsvKaart& kaart, const std::vector<std::string>& koppen,
                 const std::vector<std::string>& regels, std::string& fout);

// A map as "COLUMN=FIELD" lines under the headings, one a line, for --map-file and the dialog.
std::string KaartTekst(const TCsvKaart& kaart, const std::vector<std::string>& koppen);
// The entries of such a text: its non-empty lines not starting with "#".
std::vector<std::string> KaartRegels(const std::string& tekst);

// The text with its ASCII capitals made small (field names and words of the fields are compared
// this way).
std::string KleineLetters(std::string s);

// Whether the map can give a record its moment: a date (or an ISO moment) is mapped. False with
// the reason.
bool KaartIsBruikbaar(const TCsvKaart& kaart, std::string& fout);

}  // namespace orvan
