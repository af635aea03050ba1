#pragma once
// Exchange of horoscope data with other astrology programs through AAF text files.
//
// The export writes the selected natal records of the open database in sort-name order, each
// followed by its selected events in time order. The import reads a file into the natal and event
// tables: "#A93:" starts a natal record, "#SUB1_EV:" an event of the natal record before it,
// "#B93:", "#CWORD:" and "#COM:" fill the record, "#ZNAM:", "#GZQ:", "#SRC:", "#VIA:" and
// "#ATTRB:" lines are kept in its comment, other "#SUB" records are skipped and every other line
// is ignored. Files are read in UTF-8 (with or without a byte-order mark) or in code page 1252,
// line by line, with LF, CR LF or CR line ends.
//
// A record is stored only when it has been read completely. A line that cannot be read stops the
// import: the log gets "ERROR IN FILE", every record finished before it stays stored and the
// record being read is dropped. Progress and the abort request go through the interface layer
// (Voortgang); the log lines go to the caller's TImportLog.

#include <string>

#include "database/Q4DataModuleUnit.h"

namespace orvan {

// The lines an import reports: the name of every record stored (an event's indented by two
// blanks) and AafFoutRegel when the file could not be read to its end.
class TImportLog {
 public:
  virtual ~TImportLog() = default;
  virtual void Regel(const std::string& regel) = 0;
};

inline constexpr const char* AafFoutRegel = "ERROR IN FILE";

struct TAafUitslag {
  bool gelukt = false;      // the whole file was read and stored
  bool afgebroken = false;  // the user stopped the import
  int geboortes = 0;        // natal records stored
  int momenten = 0;         // events stored
  int regel = 0;            // the line (from 1) at which reading stopped, 0 when it did not
  std::string fout;         // why the import stopped
};

// The export file of database folder `map`: in the folder, named after it ("/data/standard.hor/"
// gives "/data/standard.hor/standard.aaf").
std::string AafBestandsNaam(const std::string& map);

// Writes the AAF file of the open database `dm` to `bestand` (an existing file is replaced as a
// whole, so a failure leaves it as it was). The tables keep their order, filter and current
// record. `aantal`: the natal records written. False with the reason in `fout`.
bool ExporteerAaf(TQ4DataModule& dm, const std::string& bestand, std::string& fout,
                  int* aantal = nullptr);

enum class TAafWijze {
  PerRecord,     // every record finished before an error stays stored (the program's import)
  HeelBestand,   // the whole file in one transaction: an error stores nothing (orvan-cli)
  Proef          // read and check only, nothing is stored
};

// Reads AAF file `bestand` into the natal and event tables of the open database `dm` as above.
// Imported records are not selected; the tables are re-read afterwards.
TAafUitslag ImporteerAaf(TQ4DataModule& dm, const std::string& bestand, TImportLog& log,
                            TAafWijze wijze = TAafWijze::PerRecord);

// Reads the file as an import into these tables would, storing nothing: whether it can be read
// to its end, how many records it holds, else where and why it stops. The tables may be read-only.
TAafUitslag ToetsAaf(TPelqTabel& geboortes, TPelqTabel& momenten, const std::string& bestand);

}  // namespace orvan
