#pragma once
// One row of a CSV file turned into the birth data of a natal record by its column map: the date,
// time and calendar, the difference to Greenwich time (given, from the zone's table at the moment,
// or the local mean time of the longitude before the zone's first line), the place and its
// coordinates, and the numeric properties. A row that cannot give a valid record is refused with
// the reason, in the current language.

#include <optional>
#include <string>
#include <vector>

#include "database/CsvKolomKaart.h"
#include "database/CsvOpzoeken.h"
#include "database/CsvVelden.h"
#include "horoscope/THorData.h"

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

// The record of row `velden` (missing trailing fields are empty). False with the reason.
bool MaakCsvRecord(const std::vector<std::string>& velden, const TCsvKaart& kaart, TCsvOpzoeken& opzoeken,
                   TCsvRecord& r, std::string& reden);

}  // namespace orvan
