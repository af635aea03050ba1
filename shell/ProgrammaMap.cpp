#include "shell/ProgrammaMap.h"

#include "shell/Werkbestanden.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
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
  for (auto it = fs::recursive_directory_iterator(bron, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    const fs::path relatief = fs::relative(it->path(), bron, ec);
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
