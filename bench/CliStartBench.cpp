// orvan-cli as a script runs it: a whole process from start to exit, with the CPU time of the
// process (user + system, from wait4) beside the wall-clock time. The program folder is a
// temporary one, filled by a first run before the timing.
//
// - One chart (orvan-cli chart). Goal: at most 10 ms of CPU.
// - One natal wheel as SVG (orvan-cli wheel, which hands on to orvan-cli-draw). Goal: 30 ms.
// - 1,000 natal wheels as SVG from one orvan-cli wheel --batch. Goal: at most 3 ms a chart.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The work folder of this run, removed when the benchmarks end.
struct TWerkMap {
  fs::path pad = fs::temp_directory_path() / ("orvan-cli-bench-" + std::to_string(::getpid()));
  TWerkMap() {
    fs::create_directories(pad / "uit");
    ::setenv("ORVAN_HOME", (pad / "home").c_str(), 1);
  }
  ~TWerkMap() {
    std::error_code ec;
    fs::remove_all(pad, ec);
  }
};

const fs::path& WerkMap() {
  static const TWerkMap map;
  return map.pad;
}

struct TProces {
  bool gelukt = false;
  double cpuMs = 0;
};

// Runs orvan-cli with `args`, standard input from `invoer` (or /dev/null), output to /dev/null.
TProces Draai(const std::vector<std::string>& args, const std::string& invoer = "/dev/null") {
  std::vector<std::string> woorden = {ORVAN_CLI};
  woorden.insert(woorden.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& w : woorden) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acties;
  posix_spawn_file_actions_init(&acties);
  posix_spawn_file_actions_addopen(&acties, 0, invoer.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&acties, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  TProces p;
  if (posix_spawn(&pid, ORVAN_CLI, &acties, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage gebruik{};
    if (::wait4(pid, &status, 0, &gebruik) == pid) {
      p.gelukt = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      p.cpuMs = (gebruik.ru_utime.tv_sec + gebruik.ru_stime.tv_sec) * 1e3 +
                (gebruik.ru_utime.tv_usec + gebruik.ru_stime.tv_usec) / 1e3;
    }
  }
  posix_spawn_file_actions_destroy(&acties);
  return p;
}

const std::vector<std::string> Geboorte = {"--date", "12.3.1990", "--time", "14:35", "--diff",
                                           "1:00",   "--lat",     "47N22",  "--long", "8E33"};

void Herhaal(benchmark::State& state, const std::vector<std::string>& args, int charts = 1,
             const std::string& invoer = "/dev/null") {
  WerkMap();
  if (!Draai(args, invoer).gelukt) {   // fills the program folder
    state.SkipWithError("orvan-cli failed");
    return;
  }
  double cpu = 0;
  for (auto _ : state) {
    const TProces p = Draai(args, invoer);
    if (!p.gelukt) state.SkipWithError("orvan-cli failed");
    cpu += p.cpuMs;
  }
  state.counters["cpu_ms_per_chart"] =
      benchmark::Counter(cpu / charts, benchmark::Counter::kAvgIterations);
}

void BM_ChartProcess(benchmark::State& state) {
  std::vector<std::string> args = {"chart"};
  args.insert(args.end(), Geboorte.begin(), Geboorte.end());
  Herhaal(state, args);
}
BENCHMARK(BM_ChartProcess)->Unit(benchmark::kMillisecond);

void BM_WheelSvgProcess(benchmark::State& state) {
  std::vector<std::string> args = {"wheel"};
  args.insert(args.end(), Geboorte.begin(), Geboorte.end());
  args.insert(args.end(), {"--out", (WerkMap() / "uit" / "wheel.svg").string()});
  Herhaal(state, args);
}
BENCHMARK(BM_WheelSvgProcess)->Unit(benchmark::kMillisecond);

void BM_WheelBatch1000Svg(benchmark::State& state) {
  const fs::path invoer = WerkMap() / "duizend.txt";
  {
    std::ofstream uit(invoer);
    std::mt19937 toeval(1);
    auto getal = [&toeval](int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(toeval); };
    for (int i = 1; i <= 1000; ++i)
      uit << "--date " << getal(1, 28) << '.' << getal(1, 12) << '.' << getal(1920, 2020)
          << " --time " << getal(0, 23) << ':' << getal(10, 59) << " --ut --lat " << getal(0, 60)
          << "N" << getal(10, 59) << " --long " << getal(0, 30) << "E" << getal(10, 59)
          << " --name P" << i << '\n';
  }
  Herhaal(state, {"wheel", "--batch", "--out", (WerkMap() / "uit" / "w{n}.svg").string()}, 1000,
          invoer.string());
}
BENCHMARK(BM_WheelBatch1000Svg)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
