/*
 * Reads the aspect table with the names of every language and each row's id, and writes it back
 * through a work file. ZoekKolommen maps the fixed fields and name columns of a query to their
 * indexes and their spellings, and both LeesRij and WijzigRijen rely on that map. Writing checks
 * the rows and the old file, then copies the old file's bytes into a new work file. It applies the
 * deletes, updates and inserts there in one transaction and reads the result back with Controleer.
 * It then gives the work file the old file's permissions, flushes it and renames it over the
 * original. Any failure removes the work file and leaves the original untouched.
 */
#include "shell/AspektenTabel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>

#include "shell/Aspekten.h"
#include "shell/LangUtils.h"
#include "shell/Sqlite.h"
#include "shell/Utf8Tekst.h"
#include "shell/Werkbestanden.h"

namespace fs = std::filesystem;

namespace orvan {

namespace {

// Index 0 is empty so that a language number 1..4 indexes its code directly, as NaamNL for
// language 1.
const char* const TaalKodes[5] = {"", "NL", "EN", "FR", "DU"};

enum Veld { VeldHoek, VeldOrb, VeldRood, VeldGroen, VeldBlauw, VeldDikte, VeldBitmap, AantalVaste };
const char* const VasteNamen[AantalVaste] = {"AspHoek", "Orb",        "Rood",  "Groen",
                                             "Blauw",   "TekenDikte", "Bitmap"};

// The columns of the table as the file names them: the fixed fields and the name column of each
// language (empty when the table has none).
struct TKolommen {
  // The spellings as the file has them, kept so that WijzigRijen names the columns exactly as they
  // exist.
  std::string vast[AantalVaste];
  std::string naam[5];
  int vastIndex[AantalVaste] = {};
  // -1 marks a language without a name column; the fixed fields are always found, or ZoekKolommen
  // fails.
  int naamIndex[5] = {-1, -1, -1, -1, -1};
};

// Columns before `eerste` are not searched: callers pass 1 to skip the rowid their query selects
// first. When two columns match a name, the first one wins.
bool ZoekKolommen(sqlite3_stmt* s, int eerste, TKolommen& k, std::string& fout) {
  const int n = sqlite3_column_count(s);
  const auto zoek = [&](std::string_view naam, std::string& echt) {
    for (int i = eerste; i < n; ++i)
      if (const char* c = sqlite3_column_name(s, i); c && GelijkeKolomNaam(c, naam)) {
        echt = c;
        return i;
      }
    return -1;
  };
  for (int v = 0; v < AantalVaste; ++v)
    if ((k.vastIndex[v] = zoek(VasteNamen[v], k.vast[v])) < 0) {
      fout = std::string("the table has no field ") + VasteNamen[v];
      return false;
    }
  for (int t = 1; t <= 4; ++t) k.naamIndex[t] = zoek(std::string("Naam") + TaalKodes[t], k.naam[t]);
  // Only the current language's name column is required; the other languages may lack one and then
  // read as empty names.
  if (HuidigeTaal < 1 || HuidigeTaal > 4 || k.naamIndex[HuidigeTaal] < 0) {
    fout = "the table has no name field for language " + TaalKode();
    return false;
  }
  return true;
}

bool LeesRij(sqlite3_stmt* s, const TKolommen& k, TAspektRij& r) {
  // Column 0 is the rowid because every query used with this function selects rowid first.
  r.RijId = sqlite3_column_int64(s, 0);
  if (!LeesReeel(s, k.vastIndex[VeldHoek], r.AspHoek) ||
      !LeesReeel(s, k.vastIndex[VeldOrb], r.Orb) || !LeesByte(s, k.vastIndex[VeldRood], r.Rood) ||
      !LeesByte(s, k.vastIndex[VeldGroen], r.Groen) ||
      !LeesByte(s, k.vastIndex[VeldBlauw], r.Blauw) ||
      !LeesByte(s, k.vastIndex[VeldDikte], r.TekenDikte))
    return false;
  r.Bitmap = LeesTekst(s, k.vastIndex[VeldBitmap]);
  for (int t = 1; t <= 4; ++t)
    r.Naam[t] =
        k.naamIndex[t] < 0 ? "" : KnipTekens(LeesTekst(s, k.naamIndex[t]), AspektNaamLengte);
  // Angle, orb and a width of at most 2 are checked after all fields are read, by the same rules
  // as IsGeldigeAspektRij.
  return IsGeldigeHoek(r.AspHoek) && IsGeldigeOrb(r.Orb) && r.TekenDikte <= 2;
}

// The old file's exact bytes, which become the start of the work file.
bool LeesInhoud(const std::string& pad, std::string& inhoud, std::string& fout) {
  std::ifstream in(pad, std::ios::binary);
  std::ostringstream s;
  if (!in || !(s << in.rdbuf())) {
    fout = "cannot read \"" + pad + "\"";
    return false;
  }
  inhoud = s.str();
  return true;
}

// write may write fewer bytes than asked, so it is repeated from where it stopped; an interrupted
// call is retried.
bool SchrijfAlles(int fd, const std::string& inhoud) {
  const char* p = inhoud.data();
  std::size_t over = inhoud.size();
  while (over > 0) {
    const ssize_t n = ::write(fd, p, over);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    over -= static_cast<std::size_t>(n);
  }
  return true;
}

// Quotes a column name for SQL by doubling each inner double quote: Naam"X becomes "Naam""X".
std::string Identifier(const std::string& naam) {
  std::string s = "\"";
  for (char c : naam) s += c == '"' ? std::string("\"\"") : std::string(1, c);
  return s + "\"";
}

bool Exec(sqlite3* db, const std::string& sql, std::string& fout) {
  char* melding = nullptr;
  // sqlite3_exec allocates the message, which must be released with sqlite3_free; when there is
  // none, the connection's error text is used.
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &melding) == SQLITE_OK) return true;
  fout = melding ? melding : sqlite3_errmsg(db);
  sqlite3_free(melding);
  return false;
}

// Binds the fields of `r` to the parameters 1.. in the order of `kolommen`' fixed fields and then
// the languages that have a name column.
void Bind(sqlite3_stmt* st, const TKolommen& k, const TAspektRij& r) {
  // The parameter order here must match `velden` in WijzigRijen: seven fixed fields, then the
  // names. With all four name columns that makes 11 parameters, and the update binds the rowid as
  // parameter 12.
  int p = 1;
  sqlite3_bind_double(st, p++, r.AspHoek);
  sqlite3_bind_double(st, p++, r.Orb);
  sqlite3_bind_int(st, p++, r.Rood);
  sqlite3_bind_int(st, p++, r.Groen);
  sqlite3_bind_int(st, p++, r.Blauw);
  sqlite3_bind_int(st, p++, r.TekenDikte);
  sqlite3_bind_text(st, p++, r.Bitmap.c_str(), -1, SQLITE_TRANSIENT);
  for (int t = 1; t <= 4; ++t)
    if (k.naamIndex[t] >= 0) sqlite3_bind_text(st, p++, r.Naam[t].c_str(), -1, SQLITE_TRANSIENT);
}

// Changes the rows of the table in the (copied) database `db` to `rijen` in one transaction.
bool WijzigRijen(sqlite3* db, const std::vector<TAspektRij>& rijen, std::string& fout) {
  sqlite3_stmt* s = nullptr;
  // limit 0 returns no rows; the statement only serves to learn the column names.
  if (sqlite3_prepare_v2(db, "select rowid, * from aspekten limit 0", -1, &s, nullptr) !=
      SQLITE_OK) {
    fout = sqlite3_errmsg(db);
    return false;
  }
  TKolommen k;
  const bool ok = ZoekKolommen(s, 1, k, fout);
  sqlite3_finalize(s);
  if (!ok) return false;

  std::vector<std::string> velden;
  for (int v = 0; v < AantalVaste; ++v) velden.push_back(Identifier(k.vast[v]));
  for (int t = 1; t <= 4; ++t)
    if (k.naamIndex[t] >= 0) velden.push_back(Identifier(k.naam[t]));
  // For the fields AspHoek and Orb, for example, this gives "AspHoek" = ?, "Orb" = ? for the
  // update and ("AspHoek", "Orb") values (?, ?) for the insert.
  std::string zet, namen, vragen;
  for (std::size_t i = 0; i < velden.size(); ++i) {
    zet += (i ? ", " : "") + velden[i] + " = ?";
    namen += (i ? ", " : "") + velden[i];
    vragen += i ? ", ?" : "?";
  }
  const std::string update = "update aspekten set " + zet + " where rowid = ?";
  const std::string insert = "insert into aspekten (" + namen + ") values (" + vragen + ")";

  // Row ids the editor keeps; rows with id 0 are new and take no part here.
  std::set<std::int64_t> bewaard;
  for (const auto& r : rijen)
    if (r.RijId != 0) bewaard.insert(r.RijId);
  // Rows of the file no longer in the table.
  std::vector<std::int64_t> weg;
  if (sqlite3_prepare_v2(db, "select rowid from aspekten", -1, &s, nullptr) != SQLITE_OK) {
    fout = sqlite3_errmsg(db);
    return false;
  }
  std::set<std::int64_t> bestaand;
  while (sqlite3_step(s) == SQLITE_ROW) bestaand.insert(sqlite3_column_int64(s, 0));
  sqlite3_finalize(s);
  for (std::int64_t id : bestaand)
    if (!bewaard.count(id)) weg.push_back(id);

  if (!Exec(db, "begin", fout)) return false;
  // Runs one statement. A row's fields bind from parameter 1. A nonzero id binds after them for
  // the update's where clause, or alone as parameter 1 for the delete. An insert passes id 0 and
  // binds no id.
  const auto stap = [&](const std::string& sql, const TAspektRij* r, std::int64_t id) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      fout = sqlite3_errmsg(db);
      return false;
    }
    if (r) Bind(st, k, *r);
    if (id != 0) sqlite3_bind_int64(st, r ? static_cast<int>(velden.size()) + 1 : 1, id);
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    if (!ok) fout = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return ok;
  };
  // Deletes run before the updates and inserts; a failure returns at once, and SchrijfAspektRijen
  // then removes the work file.
  for (std::int64_t id : weg)
    if (!stap("delete from aspekten where rowid = ?", nullptr, id)) return false;
  for (const auto& r : rijen) {
    // An editor row whose id the file lacks is refused rather than inserted under a new id.
    if (r.RijId != 0 && !bestaand.count(r.RijId)) {
      fout = "row " + std::to_string(r.RijId) + " is no longer in the file";
      return false;
    }
    if (!stap(r.RijId != 0 ? update : insert, &r, r.RijId)) return false;
  }
  return Exec(db, "commit", fout);
}

// The table written to the work file `pad` reads back with the same rows.
bool Controleer(const std::string& pad, const std::vector<TAspektRij>& rijen, std::string& fout) {
  std::vector<TAspektRij> terug;
  if (!LeesAspektRijen(pad, terug, fout)) return false;
  bool gelijk = terug.size() == rijen.size();
  for (std::size_t i = 0; gelijk && i < rijen.size(); ++i) {
    // Row ids are cleared before comparing, since rows inserted here get ids that the editor's
    // rows do not carry.
    TAspektRij a = terug[i], b = rijen[i];
    a.RijId = b.RijId = 0;
    gelijk = a == b;
  }
  if (!gelijk) fout = "the written table does not read back as edited";
  return gelijk;
}

}  // namespace

bool IsGeldigeHoek(double hoek) { return std::isfinite(hoek) && hoek >= 0 && hoek <= 180; }

bool IsGeldigeOrb(double orb) { return std::isfinite(orb) && orb > 0; }

bool IsGeldigeAspektRij(const TAspektRij& r) {
  return IsGeldigeHoek(r.AspHoek) && IsGeldigeOrb(r.Orb) && r.TekenDikte <= 2;
}

// Rows are gathered in a local vector, so `rijen` changes only when the whole table reads.
bool LeesAspektRijen(const std::string& pad, std::vector<TAspektRij>& rijen, std::string& fout) {
  TSqliteDb db;
  TSqliteStmt stmt;
  if (!db.OpenLeesbaar(pad, fout) ||
      !stmt.Bereid(db, "select rowid, * from aspekten order by rowid", fout))
    return false;
  sqlite3_stmt* s = stmt.Handle();
  TKolommen k;
  if (!ZoekKolommen(s, 1, k, fout)) return false;
  std::vector<TAspektRij> gelezen;
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    // Checked before a row is read, so a 41st row fails even when it is valid.
    if (gelezen.size() == MaxAspekten) {
      fout = "the table holds more than " + std::to_string(MaxAspekten) + " rows";
      return false;
    }
    TAspektRij r;
    if (!LeesRij(s, k, r)) {
      fout = "row " + std::to_string(gelezen.size() + 1) + " holds an invalid value";
      return false;
    }
    gelezen.push_back(std::move(r));
  }
  if (rc != SQLITE_DONE) {
    fout = db.LaatsteFout();
    return false;
  }
  rijen = std::move(gelezen);
  return true;
}

bool MagAspektenSchrijven(const std::string& pad, std::string& fout) {
  struct stat st {};
  if (::stat(pad.c_str(), &st) != 0) {
    fout = "\"" + pad + "\": " + std::strerror(errno);
    return false;
  }
  // Mode 0444 fails the bit test; mode 0644 also needs access to grant this process writing.
  if ((st.st_mode & 0222) == 0 || ::access(pad.c_str(), W_OK) != 0) {
    fout = "\"" + pad + "\" is read-only";
    return false;
  }
  return true;
}

bool SchrijfAspektRijen(const std::string& gegevenPad, const std::vector<TAspektRij>& rijen,
                        std::string& fout) {
  // A symbolic link is followed, so that the file it points to is replaced, not the link.
  std::string pad = gegevenPad;
  std::error_code ec;
  // weakly_canonical resolves the link; if that fails, the link's own path is used.
  if (fs::is_symlink(pad, ec)) {
    const fs::path naar = fs::weakly_canonical(pad, ec);
    if (!ec) pad = naar.string();
  }
  if (rijen.size() > static_cast<std::size_t>(MaxAspekten)) {
    fout = "more than " + std::to_string(MaxAspekten) + " aspects";
    return false;
  }
  for (std::size_t i = 0; i < rijen.size(); ++i)
    if (!IsGeldigeAspektRij(rijen[i])) {
      fout = "aspect " + std::to_string(i + 1) + " has an invalid angle or orb";
      return false;
    }
  if (!MagAspektenSchrijven(pad, fout)) return false;
  // The old file must itself be a readable table: a damaged file is left for the user to see.
  std::vector<TAspektRij> oud;
  std::string inhoud;
  // The old table is read twice: as rows, to prove it valid, and as bytes, to seed the work file.
  if (!LeesAspektRijen(pad, oud, fout) || !LeesInhoud(pad, inhoud, fout)) {
    fout = "\"" + pad + "\": " + fout;
    return false;
  }
  // Its mode is given to the work file before the rename, so the replaced file keeps its
  // permissions.
  struct stat st {};
  ::stat(pad.c_str(), &st);

  // The process id and a counter keep work file names apart between processes and between calls:
  // the first call in process 4321 uses aspekten.db.tmp-4321-1000000.
  static unsigned volgnummer = 0;
  const std::string werk =
      pad + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(1000000 + volgnummer++);
  const int fd = MaakWerkbestand(werk);
  if (fd < 0) {
    fout = "cannot create \"" + werk + "\": " + std::strerror(errno);
    return false;
  }
  bool ok = SchrijfAlles(fd, inhoud);
  if (!ok) fout = "cannot write \"" + werk + "\": " + std::strerror(errno);
  if (ok) {
    sqlite3* db = nullptr;
    // No journal is kept for the work file; on a failure the whole file is discarded anyway.
    ok = sqlite3_open_v2(werk.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
         Exec(db, "pragma journal_mode = off", fout) && WijzigRijen(db, rijen, fout);
    // Steps that fail without giving a reason, such as the open, take SQLite's message; a null
    // handle means the open could not allocate one.
    if (!ok && fout.empty()) fout = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    // Checked only after the connection is closed, so the read-back sees the committed file.
    if (ok) ok = Controleer(werk, rijen, fout);
    if (!ok) fout = "\"" + werk + "\": " + fout;
  }
  // fsync puts the contents on disk before the rename makes them the table.
  if (ok && (::fchmod(fd, st.st_mode & 07777) != 0 || ::fsync(fd) != 0)) {
    fout = "cannot flush \"" + werk + "\": " + std::strerror(errno);
    ok = false;
  }
  // The descriptor is closed on every path; a close error counts only when nothing failed before
  // it.
  if (::close(fd) != 0 && ok) {
    fout = "cannot close \"" + werk + "\": " + std::strerror(errno);
    ok = false;
  }
  // rename replaces the old file in one step, so a reader sees either the old table or the new
  // one.
  if (ok && ::rename(werk.c_str(), pad.c_str()) != 0) {
    fout = "cannot rename \"" + werk + "\" into place: " + std::strerror(errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(werk.c_str());
    return false;
  }
  // The folder is synced so that the rename itself persists; an empty parent path means the
  // current folder. A failure here no longer changes the result.
  const fs::path map = fs::path(pad).parent_path();
  if (const int d = ::open(map.empty() ? "." : map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      d >= 0) {
    ::fsync(d);
    ::close(d);
  }
  return true;
}

}  // namespace orvan
