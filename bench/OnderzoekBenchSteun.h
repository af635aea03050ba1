#pragma once
// What the research benchmarks share: the build tree's shipped data as the program folder, the
// generated natal databases kept in the cache folder of the build (ORVAN_BENCH_CACHE_DIR), and the
// processor time of the whole process.

#include <sys/resource.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/GeboortesBenchSteun.h"
#include "bench/KernBenchSteun.h"
#include "database/DatabankBeheer.h"
#include "database/Q4DataModuleUnit.h"
#include "database/RefGenerator.h"

namespace orvan::bench {

struct TGeenLog : TImportLog {
  void Regel(const std::string&) override {}
};

// The folder of a generated database of `aantal` random natal charts (1900..1999, seed `zaad`),
// made when the cache does not hold it yet.
inline std::string Databank(const std::string& naam, int aantal, std::uint64_t zaad) {
  StartKern();
  const std::filesystem::path cache = std::filesystem::path(ORVAN_BENCH_CACHE_DIR);
  const std::string map = (cache / (naam + ".hor")).string() + "/";
  if (IsDatabank(map)) return map;
  std::filesystem::create_directories(cache);
  const std::filesystem::path werk = cache / (naam + ".werk.hor");
  std::filesystem::remove_all(werk);
  {
    TQ4DataModule dm;
    if (!dm.OpenDatabank(werk.string() + "/")) throw std::runtime_error("cannot create " + werk.string());
    TGeenLog log;
    if (!GenereerGeboortes(dm, bench::BenchGeboortes(aantal, zaad), {1, 1, 1900}, bench::BenchPlaats(), log)
             .gelukt)
      throw std::runtime_error("generation failed");
  }
  std::filesystem::rename(werk, std::filesystem::path(map).parent_path());
  return map;
}

inline double ProcesTijd() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
         static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

}  // namespace orvan::bench
