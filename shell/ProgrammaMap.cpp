#include "shell/ProgrammaMap.h"

#include "shell/Werkbestanden.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace orvan {

namespace {

bool opgelost = false;
std::string programmaMap;

std::string MetSlash(std::string s) {
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

std::string OmgevingsMap() {
  if (const char* thuis = std::getenv("ORVAN_HOME"); thuis && *thuis) return MetSlash(thuis);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return MetSlash(std::string(xdg) + "/orvan");
  const char* home = std::getenv("HOME");
  return MetSlash(std::string(home && *home ? home : ".") + "/.local/share/orvan");
}

// Files that belong to the program rather than to the user: a newer shipped copy replaces them.
bool IsProgrammaBestand(const fs::path& relatief) {
  const std::string naam = relatief.filename().string();
  const std::string eerste = relatief.begin()->string();
  return naam == "strings.db" || naam == "LangID" || naam == "HelConst.dat" ||
         (naam.rfind("LRZ6_", 0) == 0 && relatief.extension() == ".PC") || eerste == "help";
}

// The stamp of the shipped data (written by the build beside it) and where a program folder keeps
// the stamp of the data it was last filled from.
inline constexpr const char* DataStempel = "datastempel";
inline constexpr const char* MapStempel = ".datastempel";

// The files without which the program cannot start: when one is gone, the folder is filled again
// even though the stamp says it is up to date.
inline constexpr const char* OnmisbareBestanden[] = {"strings.db", "LangID", "HelConst.dat",
                                                     "aspekten.db"};

std::string LeesTekst(const fs::path& pad) {
  std::ifstream in(pad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the program folder records after a fill from `bron`: the folder and its data stamp. Empty
// when the shipped data have no stamp; such data are looked through at every start.
std::string Stempel(const std::string& bron) {
  const std::string stempel = LeesTekst(fs::path(bron) / DataStempel);
  return stempel.empty() ? std::string() : MetSlash(bron) + "\n" + stempel;
}

bool IsBijgewerkt(const std::string& stempel, const std::string& map) {
  if (stempel.empty() || LeesTekst(fs::path(map) / MapStempel) != stempel) return false;
  std::error_code ec;
  for (const char* naam : OnmisbareBestanden)
    if (!fs::exists(fs::path(map) / naam, ec)) return false;
  return true;
}

// The copies of shipped files that a killed run left directly in the program folder. (A run killed
// while it filled the folder never recorded the new stamp, so the next one looks through all of
// it and removes those in the subfolders as it goes.)
void RuimKopieRestenOp(const std::string& bron, const std::string& map) {
  std::error_code ec;
  for (auto it = fs::directory_iterator(map, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const fs::path naam = it->path().filename();
    if (naam.extension() == ".part" && fs::exists(fs::path(bron) / naam.stem(), ec))
      VerwijderVerlatenWerkbestand(it->path().string());
  }
}

// Written beside its target and renamed into place; a stamp that cannot be written only means
// that the next start looks through the folder again.
void SchrijfStempel(const std::string& stempel, const std::string& map) {
  const fs::path pad = fs::path(map) / MapStempel;
  fs::path tijdelijk = pad;
  tijdelijk += ".part";
  {
    std::ofstream uit(tijdelijk, std::ios::binary | std::ios::trunc);
    uit << stempel;
    if (!uit.flush()) return;
  }
  std::error_code ec;
  fs::rename(tijdelijk, pad, ec);
  if (ec) fs::remove(tijdelijk, ec);
}

// True when `pad` lies inside folder `map`.
bool IsBinnen(const fs::path& pad, const fs::path& map) {
  const fs::path relatief = pad.lexically_normal().lexically_relative(map.lexically_normal());
  return !relatief.empty() && *relatief.begin() != "..";
}

// The copy is written to "NAME.part", held with the writer's lock (shell/Werkbestanden.h) until it
// has its name, so that a start of the program beside this one leaves it alone.
bool KopieerVeilig(const fs::path& van, const fs::path& naar, std::string& fout) {
  std::error_code ec;
  fs::path tijdelijk = naar;
  tijdelijk += ".part";
  VerwijderVerlatenWerkbestand(tijdelijk.string());
  const int fd = MaakWerkbestand(tijdelijk.string());
  if (fd < 0) ec = std::error_code(errno, std::generic_category());
  if (!ec) fs::copy_file(van, tijdelijk, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(tijdelijk, naar, ec);
  if (fd >= 0) ::close(fd);
  if (ec) {
    if (fd >= 0) fs::remove(tijdelijk);
    fout = "Cannot copy \"" + van.string() + "\" to \"" + naar.string() + "\": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace

std::string GeleverdeDataMap() {
  std::error_code ec;
  const fs::path programma = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // PREFIX/bin/orvan reads PREFIX/share/orvan, whatever prefix it was installed into; the
    // programs in the build tree's app/ and cli/ read its share/orvan the same way.
    const fs::path naast = programma.parent_path().parent_path() / "share" / "orvan";
    if (fs::exists(naast / "strings.db", ec)) return MetSlash(naast.string());
    // Tests and tools deeper in the build tree read the build tree's data; an installed program
    // never does.
    if (IsBinnen(programma, ORVAN_BUILD_DIR) &&
        fs::exists(fs::path(ORVAN_BUILD_DATA_DIR) / "strings.db", ec))
      return MetSlash(ORVAN_BUILD_DATA_DIR);
  }
  if (fs::exists(fs::path(ORVAN_INSTALL_DATA_DIR) / "strings.db", ec))
    return MetSlash(ORVAN_INSTALL_DATA_DIR);
  return {};
}

bool VulProgrammaMap(const std::string& bron, const std::string& map, std::string& fout) {
  std::error_code ec;
  fs::create_directories(map, ec);
  if (ec) {
    fout = "Cannot create the program folder \"" + map + "\": " + ec.message();
    return false;
  }
  if (bron.empty() || !fs::is_directory(bron, ec)) return true;
  const std::string stempel = Stempel(bron);
  if (IsBijgewerkt(stempel, map)) {
    RuimKopieRestenOp(bron, map);
    return true;
  }
  const fs::path bronMap = fs::path(bron).lexically_normal() / "";
  for (auto it = fs::recursive_directory_iterator(bron, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    const fs::path relatief = it->path().lexically_normal().lexically_relative(bronMap);
    if (relatief == DataStempel) continue;
    const fs::path doel = fs::path(map) / relatief;
    if (it->is_directory(ec)) {
      fs::create_directories(doel, ec);
      continue;
    }
    if (!it->is_regular_file(ec)) continue;
    // The copy of a run that was killed while it copied this file.
    if (fs::exists(doel.string() + ".part", ec)) VerwijderVerlatenWerkbestand(doel.string() + ".part");
    bool kopieer = !fs::exists(doel, ec);
    if (!kopieer && IsProgrammaBestand(relatief))
      kopieer = fs::last_write_time(it->path(), ec) > fs::last_write_time(doel, ec);
    if (kopieer && !KopieerVeilig(it->path(), doel, fout)) return false;
  }
  if (ec) {
    fout = "Cannot read the shipped data in \"" + bron + "\": " + ec.message();
    return false;
  }
  if (!stempel.empty()) SchrijfStempel(stempel, map);
  return true;
}

bool OpenProgrammaMap(std::string& fout) {
  programmaMap = OmgevingsMap();
  opgelost = true;
  if (!VulProgrammaMap(GeleverdeDataMap(), programmaMap, fout)) return false;
  // Work files of settings and place list writes of a run that was killed.
  RuimWerkbestandenOp(programmaMap);
  return true;
}

const std::string& ProgrammaMap() {
  if (!opgelost) {
    std::string fout;
    OpenProgrammaMap(fout);
  }
  return programmaMap;
}

void GebruikProgrammaMap(const std::string& map) {
  programmaMap = MetSlash(map);
  opgelost = true;
}

void HerstelProgrammaMap() {
  opgelost = false;
  programmaMap.clear();
}

}  // namespace orvan
