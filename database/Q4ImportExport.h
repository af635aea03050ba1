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
// A record is stored only when it has been read completely and every field holds a value the
// horoscope data dialog accepts: a name, a valid date and clock time, a difference to Greenwich
// time below 14 hours, a place on the globe and a moment within the range of the ephemeris; an
// event needs the natal record before it. A record that omits its sex (its date stands in the
// place of the sex) is read with the sex unknown. A record that cannot be read or holds an
// impossible value is refused and listed with the line of its fault (the log gets that line); the
// other records are stored. Only a fault of the file or the database (or a file without any
// record) stops the import: the log gets "ERROR IN FILE", every record finished before it stays
// stored and the record being read is dropped. Progress and the abort request go through the
// interface layer (Voortgang); the log lines go to the caller's TImportLog.

#include <cstdint>
#include <string>
#include <vector>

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

// A record an import refused: the line (from 1) of its fault, its name as read (empty when the
// line belongs to no record) and why, in the current language.
struct TGeweigerdRecord {
  int regel = 0;
  std::string naam;
  std::string reden;
};

// The log line of a refused record: "Line 7 not imported: Dirk: Invalid date".
std::string WeigeringRegel(const TGeweigerdRecord& w);

// The closing line of an import or a generator: "Finished: 12 records stored, 1 refused."
std::string InvoerSamenvatting(int bewaard, int geweigerd);

struct TAafUitslag {
  bool gelukt = false;      // the whole file was read and every record in it stored
  bool afgebroken = false;  // the user stopped the import
  int geboortes = 0;        // natal records stored
  int momenten = 0;         // events stored
  int regel = 0;            // the line (from 1) at which reading stopped, 0 when it did not
  std::string fout;         // why the import stopped
  std::vector<TGeweigerdRecord> geweigerd;   // the records refused, in file order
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

// Horoscope files of the previous program generation: 297-byte records with length-prefixed
// texts in code page 437 and 6-byte reals; beside the file optional comment files (".mem"), the
// property-definition file (the file name with its last character replaced by "s", 53-byte
// records) and per property a value file (name + ".var", 42-byte records, one per horoscope).

// The value of a 6-byte real: exponent byte (bias 129, 0 means 0), 39-bit fraction, sign bit.
double LeesReal6(const unsigned char* b);

struct TOudImportUitslag {
  bool gelukt = false;        // every record was read and stored
  int geboortes = 0;          // natal records stored
  int eigenschappen = 0;      // properties whose values were read
  std::string verdacht;       // the raw name of the record that stopped the import
  std::string fout;           // why it stopped
  std::vector<std::string> waarschuwingen;   // value files that could not be read (the rest went on)
};

// Reads the records of old-format file `bestand` into the natal table of `dm`, each a new record
// (selected), its name logged; then the properties and their values. A record that cannot be read
// or holds impossible values stops the import (`verdacht`); the records stored before it remain.
// `alleenToetsen`: reads and checks every record, stores nothing.
TOudImportUitslag ImporteerOudFormaat(TQ4DataModule& dm, const std::string& bestand, TImportLog& log,
                                      bool alleenToetsen = false);

// Date+value files: a time series as natal or event records. Line 1 the place name, line 2 the
// latitude and longitude (d.mm, "." as decimal point), line 3 the time zone; then a line per
// point: day, month, year, hour, minute (local clock time of the zone) and the value. The value
// goes into property P (the file name folded), with P_DayDiff (change per day), P_DayDiffRel
// (that change relative to the previous value) and P_Vol (value over previous value) from the
// second point on; a quotient without a defined value (the same moment twice, a previous value 0)
// leaves its property empty.

// The four property names of a date+value file; empty when the file name folds to nothing.
std::vector<std::string> WaardenEigenschappen(const std::string& bestand);

inline constexpr const char* WaardeFoutRegel = "Error reading property";
inline constexpr std::int32_t WaardenAlsGeboortes = -1;   // the target "as natal horoscopes"

struct TWaardenUitslag {
  bool gelukt = false;     // every line was read and stored
  bool afgebroken = false; // the user stopped the import
  int records = 0;         // records stored (or, for a check, readable)
  int ongeldig = 0;        // values that were no number (stored as 0)
  int regel = 0;           // the line (from 1) at which reading stopped, 0 when it did not
  std::string fout;        // why the import stopped
};

// Reads date+value file `bestand` into the natal table (`doel` WaardenAlsGeboortes) or as events
// of natal record `doel`; each data line is logged. The difference to Greenwich time comes from
// the zone's table ("L": local mean time of the longitude); a moment the table does not cover
// stops the import, as does any unreadable line; the records stored before it remain.
// `alleenToetsen`: reads and checks everything, stores nothing (the tables may be read-only).
TWaardenUitslag ImporteerWaarden(TQ4DataModule& dm, const std::string& bestand, std::int32_t doel,
                                 TImportLog& log, bool alleenToetsen = false);

}  // namespace orvan
