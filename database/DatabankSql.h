#pragma once
// One connection to a whole horoscope database: natal.db as the main file with event.db and
// relat.db attached as "event" and "relat", so that SQL over several tables ("select ... from
// natal as A, natal as B, relat as C ...") runs as written. A transaction on it spans the three
// files atomically (the rollback journals share one super-journal).

#include <cstdint>
#include <string>

#include "database/DbVerbinding.h"

namespace orvan {

// Makes a database folder (with a trailing "/") whole again after a run that was killed in it: SQLite
// rolls back every hot journal (each table read on one connection), the program's own work files
// (shell/Werkbestanden.h) are removed, and so is every super-journal "natal.db-mj..." that no
// journal refers to any more. SQLite deletes a super-journal when it rolls back the last journal
// that names it; one written just before a kill, before any journal named it, is never named and
// stays. Such a file is removed only while this connection holds the write lock of all three
// tables (so that no other program is committing in them) and when none of the journals it lists
// names it (SQLite's own rule for deleting a super-journal), so that no transaction can be
// committed or lost by its removal. Under the same lock the journal of a table that SQLite will
// never play back (empty, or its first byte zero) is removed; SQLite itself would keep it until
// that table's next write. Quietly does nothing
// where the folder cannot be written. The number of super-journals removed.
int HerstelDatabankMap(const std::string& map);

class TDatabankSql {
 public:
  // `map` with a trailing "/"; the three table files must exist.
  bool Open(const std::string& map, std::string& fout);
  void Sluit() { db_.Sluit(); }
  TDbVerbinding& Verbinding() { return db_; }

  // Reads every attached table, so that SQLite rolls back the hot journal that a killed
  // transaction left in any of the three files and releases the super-journal they share.
  bool LeesAlleTabellen(std::string& fout);

  // Deletes natal horoscope `nr` with its events and every relationship in which it is partner A
  // or B, in one transaction.
  bool VerwijderHoroskoop(std::int64_t nr, std::string& fout);

 private:
  TDbVerbinding db_;
};

}  // namespace orvan
