#pragma once
// The CSV export of a table for statistics programs: one row per record with its stored fields
// under the names of the import's column map (so that importing the file with the same map gives
// the same records), the property fields and the universal-time moment in ISO 8601; with the
// chart factors also the longitudes, signs and houses of the thirteen bodies, the twelve cusps and
// per pair of bodies the number of the aspect between them (empty when none).

#include <string>

#include "database/Q4DataModuleUnit.h"

namespace orvan {

enum class TCsvSoort { Geboortes, Momenten, Relaties };

struct TCsvExportOpties {
  TCsvSoort soort = TCsvSoort::Geboortes;
  bool alleenGeselecteerd = false;   // the selected records only (else every record)
  bool factoren = false;             // the chart factors (natal and event tables)
  char scheiding = ',';
};

// The file as text. False with the reason when a chart cannot be calculated.
bool CsvExportTekst(TQ4DataModule& dm, const TCsvExportOpties& opties, std::string& tekst, std::string& fout,
                    int* aantal = nullptr);

// Writes the export to `bestand` (replaced as a whole, so that a failure leaves it as it was).
bool ExporteerCsv(TQ4DataModule& dm, const TCsvExportOpties& opties, const std::string& bestand,
                  std::string& fout, int* aantal = nullptr);

}  // namespace orvan
