#include "database/DatabankSql.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "shell/Werkbestanden.h"

namespace fs = std::filesystem;

namespace orvan {

namespace {

// The journal names listed in a super-journal: NUL-terminated paths one after another. A last name
// without its NUL was being written when the program was killed: SQLite names a super-journal in a
// journal only after writing it whole, so that one is left out. False when it cannot be read or is
// larger than any list of three journals of one folder can be.
bool LeesSuperJournal(const fs::path& pad, std::vector<std::string>& namen) {
  std::ifstream in(pad, std::ios::binary);
  if (!in) return false;
  std::string inhoud((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.eof() && in.fail()) return false;
  if (inhoud.size() > 64 * 1024) return false;
  std::size_t begin = 0;
  while (begin < inhoud.size()) {
    const std::size_t eind = inhoud.find('\0', begin);
    if (eind == std::string::npos) break;
    if (eind > begin) namen.push_back(inhoud.substr(begin, eind - begin));
    begin = eind + 1;
  }
  return true;
}

// Whether the rollback journal `journal` names the super-journal `superPad`. A journal of a
// transaction over several files ends in the super-journal's name, its length (4 bytes, big-endian),
// a checksum (4 bytes) and the 8 magic bytes of a journal; this is what SQLite itself reads before
// it deletes a super-journal. The file names are compared (their random part makes them unique),
// so that another spelling of the folder cannot hide a reference. A journal that cannot be read
// counts as naming it.
// A journal whose first byte is zero is not hot: SQLite writes the header's magic only once the
// journal's contents are on disk, before the first page of the table changes, and never plays back
// a journal without it. A commit killed between naming the super-journal in such a journal and
// that moment leaves the table untouched and the name dead; SQLite itself keeps the super-journal
// for as long as that journal exists, which is until the table's next write.
bool NoemtSuperJournal(const std::string& journal, const fs::path& superPad) {
  static constexpr unsigned char Magie[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
  std::ifstream in(journal, std::ios::binary | std::ios::ate);
  if (!in) return true;
  const std::streamoff grootte = in.tellg();
  if (grootte < 16) return false;
  char eerste = 0;
  in.seekg(0);
  if (!in.read(&eerste, 1)) return true;
  if (eerste == 0) return false;
  unsigned char staart[16];
  in.seekg(grootte - 16);
  if (!in.read(reinterpret_cast<char*>(staart), 16)) return true;
  if (!std::equal(Magie, Magie + 8, staart + 8)) return false;
  const std::uint32_t lengte = (std::uint32_t{staart[0]} << 24) | (std::uint32_t{staart[1]} << 16) |
                               (std::uint32_t{staart[2]} << 8) | std::uint32_t{staart[3]};
  if (lengte == 0 || lengte > 65536 || static_cast<std::streamoff>(lengte) > grootte - 16) return false;
  std::string naam(lengte, '\0');
  in.seekg(grootte - 16 - static_cast<std::streamoff>(lengte));
  if (!in.read(naam.data(), static_cast<std::streamsize>(lengte))) return true;
  return fs::path(naam).filename() == superPad.filename();
}

// Whether the journal of a table is one SQLite will never play back: empty, or its first byte zero
// (the header's magic not yet written, or zeroed after a commit). Such a journal stays beside its
// table until the table's next write, which may never come when later work touches only the other
// tables; it holds nothing of the table, since a journal is hot before the table's first page
// changes.
bool IsDoodJournaal(const fs::path& pad) {
  std::ifstream in(pad, std::ios::binary);
  if (!in) return false;
  char eerste = 0;
  return !in.read(&eerste, 1) || eerste == 0;
}

}  // namespace

int HerstelDatabankMap(const std::string& map) {
  RuimWerkbestandenOp(map);
  std::error_code ec;
  if (::access(map.c_str(), W_OK) != 0) return 0;
  for (const char* t : {"natal.db", "event.db", "relat.db"})
    if (!fs::is_regular_file(fs::path(map) / t, ec)) return 0;
  TDatabankSql sql;
  std::string fout;
  if (!sql.Open(map, fout) || !sql.LeesAlleTabellen(fout)) return 0;
  int verwijderd = 0;
  std::vector<fs::path> superJournals;
  for (auto it = fs::directory_iterator(map, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().filename().string().rfind("natal.db-mj", 0) == 0) superJournals.push_back(it->path());
  std::vector<fs::path> tabelJournals;
  for (const char* t : {"natal.db-journal", "event.db-journal", "relat.db-journal"})
    if (fs::exists(fs::path(map) / t, ec)) tabelJournals.push_back(fs::path(map) / t);
  if (superJournals.empty() && tabelJournals.empty()) return 0;
  // The write lock of all three files: no other connection is between the first and the last step
  // of a commit in them while it is held, so no journal is being written.
  if (!sql.Verbinding().Voer("begin immediate", fout)) return 0;
  for (const fs::path& pad : tabelJournals)
    if (IsDoodJournaal(pad)) fs::remove(pad, ec);
  for (const fs::path& pad : superJournals) {
    // The journals it lists, and those of the three tables whatever it lists.
    std::vector<std::string> journals;
    if (!LeesSuperJournal(pad, journals)) continue;
    for (const char* t : {"natal.db-journal", "event.db-journal", "relat.db-journal"})
      journals.push_back((fs::path(map) / t).string());
    bool genoemd = false;
    for (const std::string& j : journals)
      if (fs::exists(j, ec) ? NoemtSuperJournal(j, pad) : static_cast<bool>(ec)) genoemd = true;
    if (!genoemd && fs::remove(pad, ec)) ++verwijderd;
  }
  sql.Verbinding().Voer("rollback", fout);
  return verwijderd;
}

bool TDatabankSql::LeesAlleTabellen(std::string& fout) {
  for (const char* schema : {"main", "event", "relat"})
    if (!db_.Voer(std::string("select count(*) from ") + schema + ".sqlite_master", fout))
      return false;
  return true;
}

bool TDatabankSql::Open(const std::string& map, std::string& fout) {
  if (!db_.Open(map + "natal.db", false, false, fout)) return false;
  for (const char* naam : {"event", "relat"}) {
    TDbOpdracht koppel;
    if (!koppel.Bereid(db_, std::string("attach database ?1 as ") + naam, fout)) {
      db_.Sluit();
      return false;
    }
    koppel.Bind(1, map + naam + ".db");
    if (koppel.Stap() != TDbOpdracht::TStap::Klaar) {
      fout = db_.Fout();
      db_.Sluit();
      return false;
    }
    if (!db_.Voer(std::string("pragma ") + naam + ".journal_mode=delete", fout) ||
        !db_.Voer(std::string("pragma ") + naam + ".synchronous=full", fout)) {
      db_.Sluit();
      return false;
    }
  }
  return true;
}

bool TDatabankSql::VerwijderHoroskoop(std::int64_t nr, std::string& fout) {
  TDbTransaktie t(db_);
  if (!t.Begin(fout)) return false;
  for (const char* sql : {"delete from event where OrvanNr = ?1",
                          "delete from relat where PartnerANr = ?1 or PartnerBNr = ?1",
                          "delete from natal where InputNr = ?1"}) {
    TDbOpdracht o;
    if (!o.Bereid(db_, sql, fout)) return false;
    o.Bind(1, TVeldWaarde(nr));
    if (o.Stap() != TDbOpdracht::TStap::Klaar) {
      fout = db_.Fout();
      return false;
    }
  }
  return t.Bevestig(fout);
}

}  // namespace orvan
