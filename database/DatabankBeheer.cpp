/*
 * Chooses the current and the reference database folder through the settings, reads and writes a
 * database's notes file, and copies a database's natal data. Folder names move between ZonderSlash
 * and MetSlash, so a path inside a folder is a file name appended to a name ending in "/".
 * KiesDatabank and KopieerGeboortes open the new folder in the data module and, when that fails,
 * open the previous one again. For a copy, opening its folder creates it. The data module then
 * goes back to the source, and natal.db is copied with SQLite's backup. The copy's events and
 * relationships are then emptied and the copy is opened.
 */
#include "database/DatabankBeheer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "database/DatabankSql.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/VeiligSchrijven.h"

namespace orvan {

namespace fs = std::filesystem;

namespace {

std::string ZonderSlash(std::string map) {
  while (map.size() > 1 && map.back() == '/') map.pop_back();
  return map;
}

bool EindigtOpHor(const std::string& naam) {
  if (naam.size() < 4) return false;
  std::string eind = naam.substr(naam.size() - 4);
  // Case is ignored: "TEST.HOR" ends in .hor too.
  for (char& c : eind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return eind == ".hor";
}

// Copies src into dst page by page under a read lock of src: a consistent snapshot even while
// other connections have src open. dst is written in one transaction.
bool KopieerDatabankBestand(const std::string& bron, const std::string& doel, std::string& fout) {
  TDbVerbinding src, dst;
  if (!src.Open(bron, true, false, fout)) {
    fout = "Cannot open file " + bron + "\n" + fout;
    return false;
  }
  if (!dst.Open(doel, false, true, fout)) {
    fout = "Cannot open file " + doel + "\n" + fout;
    return false;
  }
  sqlite3_backup* b = sqlite3_backup_init(dst.Handle(), "main", src.Handle(), "main");
  if (!b) {
    fout = dst.Fout();
    return false;
  }
  // A negative page count copies all pages in one step.
  const int rc = sqlite3_backup_step(b, -1);
  // finish releases the backup object whatever the step returned, so it comes before the check.
  sqlite3_backup_finish(b);
  if (rc != SQLITE_DONE) {
    fout = std::string(sqlite3_errstr(rc)) + ": " + doel;
    return false;
  }
  return true;
}

}  // namespace

std::string MetSlash(std::string map) {
  if (!map.empty() && map.back() != '/') map += '/';
  return map;
}

std::string DatabankNaam(const std::string& map) {
  // "/data/test.hor/" gives "test.hor", then "test"; only the last dot counts, and a name without
  // one is kept whole.
  const std::string naam = fs::path(ZonderSlash(map)).filename().string();
  const auto punt = naam.rfind('.');
  return punt == std::string::npos ? naam : naam.substr(0, punt);
}

bool IsDatabank(const std::string& map) {
  std::error_code ec;
  // The error_code overload makes an unreadable folder count as no database instead of throwing.
  return fs::is_regular_file(MetSlash(map) + "natal.db", ec);
}

bool ZelfdeMap(const std::string& a, const std::string& b) {
  // An empty name equals only another empty name.
  if (a.empty() || b.empty()) return a == b;
  std::error_code ec1, ec2;
  const fs::path pa = fs::weakly_canonical(ZonderSlash(a), ec1);
  const fs::path pb = fs::weakly_canonical(ZonderSlash(b), ec2);
  // When either path cannot be resolved, the texts without trailing slashes are compared.
  if (ec1 || ec2) return ZonderSlash(a) == ZonderSlash(b);
  return pa == pb;
}

bool KiesDatabank(const std::string& gekozen, TQ4DataModule& dm) {
  if (gekozen.empty() || ZelfdeMap(gekozen, Instellingen.Database)) return false;
  const std::string map = MetSlash(gekozen);
  if (!IsDatabank(map) &&
      Meldingen().Vraag(Vertaal("Opgelet"), Vertaal("HorDatabankMaken"), "Horoskoopdatabanken") != TAntwoord::Ja)
    return false;
  const std::string vorige = Instellingen.Database;
  // The setting is changed before opening and restored when the open fails.
  Instellingen.Database = map;
  if (dm.OpenDatabank(map)) return true;
  Instellingen.Database = vorige;
  // With no previous database nothing is reopened.
  if (!vorige.empty()) dm.OpenDatabank(vorige);
  return false;
}

bool KiesRefDatabank(const std::string& gekozen) {
  if (gekozen.empty() || ZelfdeMap(gekozen, Instellingen.RefDatabase)) return false;
  Instellingen.RefDatabase = MetSlash(gekozen);
  return true;
}

std::string LeesNotities(const TQ4DataModule& dm) {
  std::ifstream in(dm.InfoBestandNaam(), std::ios::binary);
  if (!in) return {};
  std::ostringstream inhoud;
  inhoud << in.rdbuf();
  return inhoud.str();
}

bool SchrijfNotities(const std::string& tekst, const TQ4DataModule& dm) {
  std::string fout;
  if (SchrijfBestandVeilig(dm.InfoBestandNaam(), tekst, fout)) return true;
  Meldingen().Melding(Vertaal("Opgelet"), fout, "");
  return false;
}

std::string KopieMap(const std::string& map) {
  std::string basis = ZonderSlash(map);
  if (EindigtOpHor(basis)) basis.resize(basis.size() - 4);
  return basis + " (COPY).hor/";
}

std::string KopieerGeboortes(TQ4DataModule& dm) {
  // The source is the data module's folder, or the database in the settings when the module has
  // none.
  const std::string bron = dm.Map().empty() ? MetSlash(Instellingen.Database) : dm.Map();
  const std::string kopie = KopieMap(bron);
  // Opening the copy creates it with its three tables.
  if (!dm.OpenDatabank(kopie)) {
    dm.OpenDatabank(bron);
    return {};
  }
  // The data module is back on the source before the copy's natal.db is overwritten.
  if (!dm.OpenDatabank(bron)) return {};
  std::string fout;
  bool ok = KopieerDatabankBestand(bron + "natal.db", kopie + "natal.db", fout);
  if (ok) {
    // A copy made before may still hold events and relationships of other natal records.
    TDatabankSql sql;
    ok = sql.Open(kopie, fout);
    if (ok) {
      // Both deletes run inside one transaction, which is committed only after both succeed.
      TDbTransaktie t(sql.Verbinding());
      ok = t.Begin(fout) && sql.Verbinding().Voer("delete from event", fout) &&
           sql.Verbinding().Voer("delete from relat", fout) && t.Bevestig(fout);
    }
  }
  if (!ok) {
    Meldingen().Melding(Vertaal("Opgelet"), fout, "");
    return {};
  }
  if (!dm.OpenDatabank(kopie)) {
    dm.OpenDatabank(bron);
    return {};
  }
  return kopie;
}

}  // namespace orvan
