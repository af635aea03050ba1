// Writes the manual page and the bash completion of orvan-cli from its table of subcommands, so
// that both always describe the program that is built with them:
//
//   maak_cli_documentatie OUT/orvan-cli.1 OUT/orvan-cli.bash-completion
//
// Each file is written beside its target and renamed into place.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "cli/CliHulp.h"

namespace {

bool Schrijf(const std::string& pad, void (*schrijver)(std::ostream&)) {
  const std::string tijdelijk = pad + ".part";
  {
    std::ofstream uit(tijdelijk, std::ios::binary);
    schrijver(uit);
    if (!uit.flush()) {
      std::cerr << "maak_cli_documentatie: cannot write " << tijdelijk << '\n';
      return false;
    }
  }
  if (std::rename(tijdelijk.c_str(), pad.c_str()) != 0) {
    std::cerr << "maak_cli_documentatie: cannot rename " << tijdelijk << " to " << pad << '\n';
    std::remove(tijdelijk.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: maak_cli_documentatie MANPAGE COMPLETION\n";
    return 2;
  }
  return Schrijf(argv[1], orvan::cli::SchrijfManPagina) &&
                 Schrijf(argv[2], orvan::cli::SchrijfBashCompletion)
             ? 0
             : 1;
}
