#pragma once
// The lookups of a CSV import: IANA and Orvan zone names, the zone tables and the place list.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "time_place/JulDayF.h"
#include "time_place/PltsLstMenger.h"
#include "time_place/UurTabelRegel.h"

namespace orvan {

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

}  // namespace orvan
