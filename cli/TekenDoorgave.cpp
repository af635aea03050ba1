// The picture subcommands of orvan-cli as orvan-cli itself runs them: handed on to orvan-cli-draw.
//
// Drawing needs Qt's graphics libraries, and loading them (some fifty shared libraries with their
// relocations) costs far more than a chart: a tool that linked them would pay that at every start,
// also for commands that never draw. So orvan-cli links none of them, and a picture command replaces
// the process with orvan-cli-draw, the same tool built with the drawing commands, which then runs
// the command with the same arguments. It lies beside orvan-cli (the build tree) or in
// ../libexec/orvan (an installation).

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/Argumenten.h"
#include "cli/Opdrachten.h"

namespace orvan::cli {

namespace {

std::string TekenProgramma() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path map = fs::read_symlink("/proc/self/exe", ec).parent_path();
  if (ec) return {};
  for (const fs::path& pad : {map / "orvan-cli-draw", map / ".." / "libexec" / "orvan" / "orvan-cli-draw"})
    if (::access(pad.c_str(), X_OK) == 0) return pad.string();
  return {};
}

int GeefDoor(const char* opdracht, const TArgumenten& args) {
  const std::string programma = TekenProgramma();
  if (programma.empty())
    return Fout(opdracht, "the drawing program orvan-cli-draw is not installed beside orvan-cli", 1);
  std::vector<std::string> woorden = {programma, opdracht};
  woorden.insert(woorden.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : woorden) argv.push_back(w.data());
  argv.push_back(nullptr);
  ::execv(programma.c_str(), argv.data());
  return Fout(opdracht, "cannot start " + programma + ": " + std::strerror(errno), 1);
}

}  // namespace

int OpdrachtWheel(const TArgumenten& args) { return GeefDoor("wheel", args); }
int OpdrachtEphemeris(const TArgumenten& args) { return GeefDoor("ephemeris", args); }
int OpdrachtLinear(const TArgumenten& args) { return GeefDoor("linear", args); }
int OpdrachtConcentration(const TArgumenten& args) { return GeefDoor("concentration", args); }
int OpdrachtCircularEphemeris(const TArgumenten& args) {
  return GeefDoor("circular-ephemeris", args);
}

}  // namespace orvan::cli
