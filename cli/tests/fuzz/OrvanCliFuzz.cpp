// Every orvan-cli subcommand in this process, with arguments and standard input from the fuzz input:
// the first byte picks the subcommand, the lines up to an empty line are its arguments and the rest
// is its standard input (the batch modes). A folder or file argument of "db" and "report --out" is
// replaced by one in the temporary program folder, so that nothing outside it is written. Standard
// output is discarded.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/Opdrachten.h"
#include "shell/tests/fuzz/FuzzSteun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string& home = fuzz::ProgrammaMap();
  // The first 2000 places of the shipped list: "place" then reads a list of the same form quickly.
  static const bool kleineLijst = [&] {
    std::ifstream in(home + "GeoCoord.fil", std::ios::binary);
    std::string bytes(2000 * 54, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    fuzz::SchrijfBestand(home + "GeoCoord.fil", bytes);
    std::remove((home + "GeoCoord.ndx").c_str());
    return true;
  }();
  (void)kleineLijst;
  fuzz::TInvoer invoer(data, size);
  const auto& opdrachten = cli::Opdrachten();
  const cli::TOpdracht& opdracht = opdrachten[invoer.Byte() % opdrachten.size()];
  cli::TArgumenten args;
  for (std::string regel; !invoer.Leeg() && !(regel = invoer.Regel()).empty() && args.size() < 32;)
    args.push_back(regel);
  const std::string naam = opdracht.naam;
  if (naam == "db" && args.size() >= 2) args[1] = home + "cli.hor";
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--out") args[i + 1] = home + "uit.rtf";

  std::istringstream in(invoer.Rest());
  std::streambuf* cinBuffer = std::cin.rdbuf(in.rdbuf());
  std::fflush(stdout);
  std::cout.flush();
  const int bewaard = ::dup(1);
  const int leeg = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  ::dup2(leeg, 1);
  (void)opdracht.uitvoeren(args);
  std::cout.flush();
  std::fflush(stdout);
  ::dup2(bewaard, 1);
  ::close(bewaard);
  ::close(leeg);
  std::cin.rdbuf(cinBuffer);
  std::cin.clear();
  return 0;
}
