#pragma once
// The CSV import of natal records: the file is read and decoded as a whole, its first record holds
// the column headings, every further record becomes a natal record through the column map
// (database/CsvRecord.h). A row that cannot give a valid record is refused and listed; the others
// are stored in one transaction, so that a file that cannot be read (or a database that fails)
// stores nothing. The import audit (CsvAudit) lists by line what was refused and how each moment
// was found, the Julian dates, the likely duplicates (within the file and against the records
// already stored) and the share of round times.

#include <optional>
#include <string>
#include <vector>

#include "database/CsvKolomKaart.h"
#include "database/CsvRecord.h"
#include "database/CsvTekst.h"
#include "database/Q4DataModuleUnit.h"

namespace orvan {

// A file as read: its separator, headings and data rows; `fout` (with the line) when it cannot be
// read at all.
struct TCsvBestand {
  std::string pad;
  char scheiding = ',';
  bool cp1252 = false;
  std::vector<std::string> koppen;
  std::vector<TCsvRij> rijen;
  std::string fout;
  int foutRegel = 0;
  bool Gelukt() const { return fout.empty(); }
};

// Reads and decodes `pad`; `scheiding` 0 sniffs the separator from the first lines.
TCsvBestand LeesCsvBestand(const std::string& pad, TCsvCodering codering, char scheiding = 0);
// The same for text already in memory (UTF-8 or CP1252 bytes).
TCsvBestand LeesCsvInhoud(const std::string& bytes, TCsvCodering codering, char scheiding = 0);

// The map the file's headings and first row suggest (RaadKaart).
TCsvKaart RaadKaartVan(const TCsvBestand& b);

// A line of the audit: the file line, the record's name and what is said about it.
struct TCsvMelding {
  int regel = 0;
  std::string naam;
  std::string tekst;
};

struct TCsvAudit {
  std::string bestand;
  char scheiding = ',';
  bool cp1252 = false;
  bool proef = false;               // nothing was stored
  std::string fout;                 // the file or the database failed: nothing was stored
  int rijen = 0;                    // data rows read
  int bewaard = 0;                  // records stored (or, for a dry run, that would be)
  std::vector<std::string> nieuweEigenschappen;
  std::vector<TCsvMelding> geweigerd;       // refused, with the reason
  std::vector<TCsvMelding> uitZoneTabel;    // the difference came from the zone's table
  std::vector<TCsvMelding> onzeker;         // ... which marks it uncertain
  std::vector<TCsvMelding> gegeven;         // the file gave the difference
  std::vector<TCsvMelding> lokaleTijd;      // local mean time of the longitude
  std::vector<TCsvMelding> universeel;      // the time is universal time
  std::vector<TCsvMelding> juliaans;        // Julian dates
  std::vector<TCsvMelding> dubbel;          // likely duplicates, with the other line or stored record
  int opHeleUur = 0;                // stored records whose time is on the full hour
  int opHalfUur = 0;                // ... on the half hour
  bool Gelukt() const { return fout.empty(); }
};

// One row of the preview: the record as it will be stored, or why it is refused.
struct TCsvVoorbeeld {
  int regel = 0;
  bool geldig = false;
  std::string reden;
  TCsvRecord record;
};

// The first `aantal` data rows as the import would store them.
std::vector<TCsvVoorbeeld> CsvVoorbeeld(const TCsvBestand& b, const TCsvKaart& kaart, TCsvOpzoeken& opzoeken,
                                        int aantal = 10);

// The properties of the map the natal table lacks.
std::vector<std::string> OntbrekendeEigenschappen(const TPelqTabel& tabel, const TCsvKaart& kaart);

// Imports the rows of `b` into the natal table of `dm` (new records, selected). Missing
// properties are added first when `maakEigenschappen`, else the import stops before anything is
// stored. `proef`: everything is read, checked and audited, nothing is stored.
TCsvAudit ImporteerCsv(TQ4DataModule& dm, const TCsvBestand& b, const TCsvKaart& kaart, bool maakEigenschappen,
                       bool proef);
// The same with the lookups given (for tests and the benchmark: their own zone and place folders).
TCsvAudit ImporteerCsv(TQ4DataModule& dm, const TCsvBestand& b, const TCsvKaart& kaart, TCsvOpzoeken& opzoeken,
                       bool maakEigenschappen, bool proef);

// The audit as a rich-text report (reports/RTFBestanden.h), in the current language.
std::string CsvAuditRtf(const TCsvAudit& a);

}  // namespace orvan
