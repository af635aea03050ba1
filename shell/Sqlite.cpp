/*
 * Implements the SQLite wrappers: a read-only open checked with a probe query, statement
 * preparation, and typed readers for the cells of the current row.
 */
#include "shell/Sqlite.h"

#include <cmath>

namespace orvan {

bool TSqliteDb::OpenLeesbaar(const std::string& pad, std::string& fout) {
  // Closing first lets the same object be opened again without leaking the earlier connection.
  Sluit();
  if (sqlite3_open_v2(pad.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite returns a handle even when the open fails, and that handle must be closed. A null
    // handle means it could not allocate one.
    fout = db_ ? sqlite3_errmsg(db_) : "out of memory";
    Sluit();
    return false;
  }
  // A file that is not a database opens without complaint; the first read tells.
  char* melding = nullptr;
  if (sqlite3_exec(db_, "select count(*) from sqlite_master", nullptr, nullptr, &melding) !=
      SQLITE_OK) {
    fout = melding ? melding : sqlite3_errmsg(db_);
    sqlite3_free(melding);
    Sluit();
    return false;
  }
  return true;
}

void TSqliteDb::Sluit() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool TSqliteStmt::Bereid(const TSqliteDb& db, const char* sql, std::string& fout) {
  Wis();
  // When the database is not open, LaatsteFout gives "database not open" as the reason.
  if (!db.IsOpen() || sqlite3_prepare_v2(db.Handle(), sql, -1, &stmt_, nullptr) != SQLITE_OK) {
    fout = db.LaatsteFout();
    Wis();
    return false;
  }
  return true;
}

void TSqliteStmt::Wis() {
  if (stmt_) sqlite3_finalize(stmt_);
  stmt_ = nullptr;
}

bool GelijkeKolomNaam(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only A to Z are folded, so "Naam" equals "NAAM", while bytes outside ASCII must match
    // exactly.
    auto k = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (k(a[i]) != k(b[i])) return false;
  }
  return true;
}

bool LeesReeel(sqlite3_stmt* stmt, int kolom, double& x) {
  const int type = sqlite3_column_type(stmt, kolom);
  // A NULL cell or a text cell fails here, even text that looks like a number.
  if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return false;
  x = sqlite3_column_double(stmt, kolom);
  return std::isfinite(x);
}

bool LeesByte(sqlite3_stmt* stmt, int kolom, std::uint8_t& b) {
  double x = 0;
  // 3.0 gives 3, while 3.5, -1 and 256 are all rejected.
  if (!LeesReeel(stmt, kolom, x) || x != std::floor(x) || x < 0 || x > 255) return false;
  b = static_cast<std::uint8_t>(x);
  return true;
}

std::string LeesTekst(sqlite3_stmt* stmt, int kolom) {
  const unsigned char* t = sqlite3_column_text(stmt, kolom);
  // A NULL cell gives an empty string.
  return t ? reinterpret_cast<const char*>(t) : "";
}

}  // namespace orvan
