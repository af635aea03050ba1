// orvan-cli: Orvan's calculations from the command line, for scripts and checks. It reads the same
// program folder as the desktop program and writes nothing back to it.

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>

#include "cli/CliHulp.h"
#include "cli/Opdrachten.h"

int main(int argc, char** argv) {
  using namespace orvan::cli;
  if (argc == 3 && !std::strcmp(argv[1], "help")) {
    const TOpdracht* opdracht = ZoekOpdracht(argv[2]);
    if (!opdracht) {
      std::cerr << "orvan-cli: unknown command \"" << argv[2] << "\" (see orvan-cli --help)\n";
      return 2;
    }
    SchrijfOpdrachtHulp(std::cout, *opdracht);
    return 0;
  }
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h") ||
      !std::strcmp(argv[1], "help")) {
    SchrijfHulp(argc < 2 ? std::cerr : std::cout);
    return argc < 2 ? 2 : 0;
  }
  if (!std::strcmp(argv[1], "--version")) {
    SchrijfVersie(std::cout);
    return 0;
  }
  const TOpdracht* opdracht = ZoekOpdracht(argv[1]);
  if (!opdracht) {
    std::cerr << "orvan-cli: unknown command \"" << argv[1] << "\" (see orvan-cli --help)\n";
    return 2;
  }
  const TArgumenten args(argv + 2, argv + argc);
  if (std::find(args.begin(), args.end(), "--help") != args.end()) {
    SchrijfOpdrachtHulp(std::cout, *opdracht);
    return 0;
  }
  return opdracht->uitvoeren(args);
}
