/*
 * Provides the shared support for the fuzz targets: one temporary program folder per process,
 * created and filled once with quiet message and application interfaces installed, plus helpers
 * that write, copy or empty files and folders inside it. TInvoer is a cursor that only moves
 * forward over the fuzz bytes. WijzigTabel draws every choice and value from the same TInvoer, so
 * one input decides both which rows of a shipped SQLite table change and what they become. A
 * target calls ProgrammaMap (directly or through LegeMap) before it touches any file.
 */
#include "shell/tests/fuzz/FuzzSteun.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <sqlite3.h>

#include "shell/Interaktie.h"
#include "shell/ProgrammaMap.h"

namespace fs = std::filesystem;

namespace orvan::fuzz {

namespace {

class TStilleMeldingen : public TMeldingen {
 public:
  void Melding(const std::string&, const std::string&, const std::string&) override {}
  TAntwoord Vraag(const std::string&, const std::string&, const std::string&) override {
    return TAntwoord::Annuleer;
  }
};

class TStilleToepassing : public TToepassing {
 public:
  void Zandloper(bool) override {}
  void VerwerkBerichten() override {}
  void Beeindig(int) override {}
};

std::string map;

void RuimOp() {
  std::error_code ec;
  if (!map.empty()) fs::remove_all(map, ec);
}

}  // namespace

const std::string& ProgrammaMap(bool gevuld) {
  // The folder is made once per process, so only the first call's `gevuld` counts; later calls
  // return the cached path even if they ask for a filled folder.
  if (!map.empty()) return map;
  // mkdtemp replaces the trailing XXXXXX in place, which is why the writable buffer from data() is
  // passed.
  std::string sjabloon = (fs::temp_directory_path() / "orvan-fuzz-XXXXXX").string();
  if (!mkdtemp(sjabloon.data())) throw std::runtime_error("cannot create a temporary folder");
  map = sjabloon + "/";
  // Registered only on the first successful creation, so the folder is removed once, when the
  // process exits normally.
  std::atexit(RuimOp);
  setenv("ORVAN_HOME", map.c_str(), 1);
  setenv("LC_ALL", "en_US.UTF-8", 1);
  // Static so that the pointers handed to ZetMeldingen and ZetToepassing stay valid for the rest
  // of the process.
  static TStilleMeldingen meldingen;
  static TStilleToepassing toepassing;
  ZetMeldingen(&meldingen);
  ZetToepassing(&toepassing);
  HerstelProgrammaMap();
  std::string fout;
  if (gevuld) {
    // The error text filled in by VulProgrammaMap becomes the exception message.
    if (!VulProgrammaMap(ORVAN_BUILD_DATA_DIR, map, fout)) throw std::runtime_error(fout);
  }
  GebruikProgrammaMap(map);
  return map;
}

std::string LegeMap(const std::string& naam) {
  // Goes through ProgrammaMap(false), so a target that calls this first leaves the program folder
  // without the shipped data. Errors from removing or creating the folder are ignored.
  const std::string pad = ProgrammaMap(false) + naam + "/";
  std::error_code ec;
  fs::remove_all(pad, ec);
  fs::create_directories(pad, ec);
  return pad;
}

void SchrijfBestand(const std::string& pad, std::string_view inhoud) {
  // If the file cannot be opened, nothing is written and nothing is reported.
  std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
  uit.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
}

void KopieerGeleverd(const std::string& naam, const std::string& pad) {
  std::error_code ec;
  // Copy errors are swallowed; a missing shipped file leaves `pad` as it was.
  fs::copy_file(std::string(ORVAN_BUILD_DATA_DIR) + "/" + naam, pad,
                fs::copy_options::overwrite_existing, ec);
}

void WijzigTabel(const std::string& pad, TInvoer& invoer) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(pad.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // sqlite3_open_v2 can return a handle even when it fails, so that handle is closed here as
    // well.
    sqlite3_close(db);
    return;
  }
  // Without a journal and without syncing, each of the up to 64 writes below is cheap.
  sqlite3_exec(db, "pragma journal_mode=off; pragma synchronous=off", nullptr, nullptr, nullptr);
  std::string tabel;
  int kolommen = 0;
  {
    sqlite3_stmt* st = nullptr;
    // The table whose schema row comes first is the one that gets changed.
    sqlite3_prepare_v2(db, "select name from sqlite_master where type='table' order by rowid", -1,
                       &st, nullptr);
    if (st && sqlite3_step(st) == SQLITE_ROW)
      tabel = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  if (tabel.empty()) {
    sqlite3_close(db);
    return;
  }
  const std::string naam = "\"" + tabel + "\"";
  {
    sqlite3_stmt* st = nullptr;
    // With "limit 0" the statement yields no rows; it is prepared only to read the column count.
    sqlite3_prepare_v2(db, ("select * from " + naam + " limit 0").c_str(), -1, &st, nullptr);
    if (st) kolommen = sqlite3_column_count(st);
    sqlite3_finalize(st);
  }
  auto bind = [&](sqlite3_stmt* st, int i) {
    // Each bound value costs one selector byte: 0 null, 1 wide int64, 2 raw double, 3 small int, 4
    // blob of up to 255 bytes, 5 text up to the next newline.
    switch (invoer.Byte() % 6) {
      case 0: sqlite3_bind_null(st, i); break;
      // Spans large negatives and positives; for example, words 1 and 1 give 1 - 65536 = -65535.
      case 1: sqlite3_bind_int64(st, i, static_cast<std::int64_t>(invoer.Getal32()) -
                                            static_cast<std::int64_t>(invoer.Getal32()) * 65536); break;
      case 2: sqlite3_bind_double(st, i, invoer.Reeel()); break;
      // A byte 0..255 minus 8 gives a value from -8 to 247.
      case 3: sqlite3_bind_int(st, i, static_cast<int>(invoer.Byte()) - 8); break;
      case 4: {
        const std::string b = invoer.Deel(invoer.Byte());
        sqlite3_bind_blob(st, i, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        break;
      }
      default: {
        const std::string t = invoer.Regel();
        sqlite3_bind_text(st, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        break;
      }
    }
  };
  // At most 64 changes. The loop stops when the input runs out, because Byte would otherwise keep
  // returning 0, or when the table has no columns, which also keeps the `% kolommen` below from
  // dividing by zero.
  for (int stap = 0; stap < 64 && !invoer.Leeg() && kolommen > 0; ++stap) {
    // Selector 0 deletes, 1 inserts, and 2 or 3 update, so updates are twice as likely.
    const std::uint8_t soort = invoer.Byte() % 4;
    // The target rowid is always 0..255, so deletes and updates hit the first rows or none.
    const std::uint8_t rij = invoer.Byte();
    std::string sql;
    if (soort == 0) {
      sql = "delete from " + naam + " where rowid = ?1";
    } else if (soort == 1) {
      sql = "insert into " + naam + " values (";
      for (int k = 0; k < kolommen; ++k) sql += k ? ",?" : "?";
      sql += ")";
    } else {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, ("select * from " + naam + " limit 0").c_str(), -1, &st, nullptr);
      const char* kolom = st ? sqlite3_column_name(st, invoer.Byte() % kolommen) : nullptr;
      sql = kolom ? "update " + naam + " set \"" + kolom + "\" = ?2 where rowid = ?1" : "";
      sqlite3_finalize(st);
    }
    sqlite3_stmt* st = nullptr;
    // An unprepared statement is skipped, but the bytes read for it are already used up.
    if (sql.empty() || sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st);
      continue;
    }
    if (soort == 1) {
      // An insert binds every column, positions 1..kolommen.
      for (int k = 1; k <= kolommen; ++k) bind(st, k);
    } else {
      // Delete and update use ?1 as the rowid; an update also binds its new value at ?2.
      sqlite3_bind_int(st, 1, rij);
      if (soort != 0) bind(st, 2);
    }
    sqlite3_step(st);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
}

std::uint8_t TInvoer::Byte() {
  // At the end of the input it returns 0 without moving, so no reader ever goes past the data.
  if (over_ == 0) return 0;
  --over_;
  return static_cast<std::uint8_t>(*p_++);
}

std::uint32_t TInvoer::Getal32() {
  std::uint32_t x = 0;
  // Bytes 0x01, 0x02 followed by the end of the input give 0x0201 = 513.
  for (int i = 0; i < 4; ++i) x |= static_cast<std::uint32_t>(Byte()) << (8 * i);
  return x;
}

double TInvoer::Reeel() {
  unsigned char b[8] = {};
  for (auto& c : b) c = Byte();
  double x;
  // memcpy reinterprets the 8 bytes as a double without aliasing issues, so infinities and NaNs
  // can come out.
  std::memcpy(&x, b, sizeof x);
  return x;
}

std::string TInvoer::Regel() {
  // The newline is searched only within the remaining bytes. With "ab\ncd" left, this returns
  // "ab", consumes the newline, and leaves "cd"; with nothing left it returns "".
  const void* nl = std::memchr(p_, '\n', over_);
  const std::size_t n = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - p_) : over_;
  std::string r(p_, n);
  const std::size_t stap = nl ? n + 1 : n;
  p_ += stap;
  over_ -= stap;
  return r;
}

std::string TInvoer::Deel(std::size_t max) {
  // Clamped to what is left, so asking past the end returns the tail and leaves the input empty.
  const std::size_t n = max < over_ ? max : over_;
  std::string r(p_, n);
  p_ += n;
  over_ -= n;
  return r;
}

std::string TInvoer::Rest() { return Deel(over_); }

}  // namespace orvan::fuzz
