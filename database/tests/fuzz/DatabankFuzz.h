#pragma once
// What the database fuzz targets share: a fresh copy of an empty database for every input, and a
// log of imports that keeps nothing.

#include <filesystem>
#include <string>

#include "database/Q4DataModuleUnit.h"
#include "database/Q4ImportExport.h"
#include "shell/Q4Instel.h"
#include "shell/tests/fuzz/FuzzSteun.h"

namespace orvan::fuzz {

struct TStilleLog : TImportLog {
  void Regel(const std::string&) override {}
};

// The folder `naam` of the program folder holding a new empty database (with a trailing "/"),
// made afresh for every call.
inline std::string LegeDatabank(const std::string& naam) {
  const std::string& home = ProgrammaMap();
  static const bool gestart = (StartInstellingen(), true);
  (void)gestart;
  const std::string leeg = home + "leeg.hor/", map = LegeMap(naam);
  std::error_code ec;
  if (!std::filesystem::exists(leeg)) {
    TQ4DataModule dm;
    dm.OpenDatabank(leeg);
  }
  std::filesystem::copy(leeg, map, std::filesystem::copy_options::overwrite_existing, ec);
  return map;
}

}  // namespace orvan::fuzz
