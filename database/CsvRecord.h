#pragma once
// One row of a CSV file turned into the birth data of a natal record by its column map: the date,
// time and calendar, the difference to Greenwich time (given, from the zone's table at the moment,
// or the local mean time of the longitude before the zone's first line), the place and its
// coordinates, and the numeric properties. A row that cannot give a valid record is refused with
// the reason, in the current language.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/CsvKolomKaart.h"
#include "horoscope/THorData.h"
#include "time_place/PltsLstMenger.h"
#include "time_place/UurTabelRegel.h"

namespace orvan {

// Where the difference to Greenwich time of a record came from.
enum class TVerschilBron {
  Gegeven,      // a column gave it (an ISO offset or the difference column)
  ZoneTabel,    // the zone's table at the moment
  LokaleTijd,   // before the zone's first line, or the zone "L": local mean time of the longitude
  Universeel    // the time is universal time
};

struct TCsvRecord {
  THorData data;
  std::vector<std::optional<double>> eigenschappen;   // per property column, in column order
  TVerschilBron bron = TVerschilBron::Gegeven;
  bool onzeker = false;      // the zone's table marks the difference uncertain
  double jd50 = 0;           // the moment in universal time
};

// The zone tables and the place list a CSV import looks things up in, each read once: an IANA
// name through zones/zone-names.tsv, a zone's table into memory, a place by its folded name.
class TCsvOpzoeken {
 public:
  // `zoneMap`: the folder of the zone tables (with "/"); `plaatsMap`: that of the place list
  // (empty: the program folder).
  TCsvOpzoeken(std::string zoneMap, std::string plaatsMap);
  // The Orvan zone of an IANA or Orvan name ("L" included); empty when there is no such table.
  std::string Zone(const std::string& naam);
  // The place list's record of a name: the place of that folded name, else the first whose name
  // continues with " (" (so "Amsterdam" finds "Amsterdam (NL)"). False when none.
  bool Plaats(const std::string& naam, PlaatsRec& p);
  // The difference of a zone at a local date (Gregorian) and clock time as ZoekVerschil gives it;
  // the status ZoekVoorTabel when the moment lies at or before the first line. `lokaleTijd`: the
  // line found is the local mean time before the zone's first standard time (comment "LMT").
  int Verschil(const std::string& zone, const TDatumRec& datum, const TTijdRec& tijd, TTijdRec& verschil,
               bool& lokaleTijd);

 private:
  const std::vector<TUurTabelRegel>* Tabel(const std::string& zone);
  std::string zoneMap_;
  std::string plaatsMap_;
  bool ianaGelezen_ = false;
  std::unordered_map<std::string, std::string> iana_;
  std::map<std::string, std::optional<std::vector<TUurTabelRegel>>> tabellen_;
  std::unique_ptr<TPlaatsLijst> plaatsen_;
  bool plaatsenGeopend_ = false;
};

// The record of row `velden` (missing trailing fields are empty). False with the reason.
bool MaakCsvRecord(const std::vector<std::string>& velden, const TCsvKaart& kaart, TCsvOpzoeken& opzoeken,
                   TCsvRecord& r, std::string& reden);

// Parsers of the field kinds, for the map's preview and for tests. Each false when the text is not
// of its kind (or not a valid value).
bool LeesCsvDatum(const std::string& tekst, TCsvDoel soort, TDatumRec& datum);
bool LeesCsvTijd(const std::string& tekst, TTijdRec& tijd);
// "+1", "-5:00", "+05:30", "-0330", "Z": east positive.
bool LeesCsvVerschil(const std::string& tekst, TTijdRec& verschil);
// ISO 8601 "YYYY-MM-DDTHH:MM[:SS[.fff]]" with an optional offset; `metVerschil` tells whether one
// was given.
bool LeesCsvMoment(const std::string& tekst, TDatumRec& datum, TTijdRec& tijd, bool& metVerschil, TTijdRec& verschil);
// Signed decimal degrees or "52n22" style, to d.mm; false beyond 90 (latitude) or 180 degrees.
bool LeesCsvCoordinaat(const std::string& tekst, bool breedte, float& dm);

}  // namespace orvan
