#pragma once
// Small owning wrappers around SQLite's C API: a connection and a prepared statement.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace orvan {

class TSqliteDb {
 public:
  TSqliteDb() = default;
  ~TSqliteDb() { Sluit(); }
  TSqliteDb(const TSqliteDb&) = delete;
  TSqliteDb& operator=(const TSqliteDb&) = delete;

  // Opens an existing file read-only. False with SQLite's message when the file is missing or is
  // no database.
  bool OpenLeesbaar(const std::string& pad, std::string& fout);
  void Sluit();
  bool IsOpen() const { return db_ != nullptr; }
  sqlite3* Handle() const { return db_; }
  std::string LaatsteFout() const { return db_ ? sqlite3_errmsg(db_) : "database not open"; }

 private:
  sqlite3* db_ = nullptr;
};

class TSqliteStmt {
 public:
  TSqliteStmt() = default;
  ~TSqliteStmt() { Wis(); }
  TSqliteStmt(const TSqliteStmt&) = delete;
  TSqliteStmt& operator=(const TSqliteStmt&) = delete;

  bool Bereid(const TSqliteDb& db, const char* sql, std::string& fout);
  void Wis();
  sqlite3_stmt* Handle() const { return stmt_; }
  bool IsBereid() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Whether two column names are equal, ASCII letters compared without case (SQLite's own rule).
bool GelijkeKolomNaam(std::string_view a, std::string_view b);

// The cells of the current row of a statement: a finite number (integer or real), a whole number
// 0..255, and a text (empty for NULL). The readers are false for any other type or value.
bool LeesReeel(sqlite3_stmt* stmt, int kolom, double& x);
bool LeesByte(sqlite3_stmt* stmt, int kolom, std::uint8_t& b);
std::string LeesTekst(sqlite3_stmt* stmt, int kolom);

}  // namespace orvan
