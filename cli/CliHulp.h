#pragma once
// The texts made from the table of subcommands (cli/Opdrachten.h): orvan-cli --help, the --help
// of each subcommand, the manual page orvan-cli.1 and the bash completion. Because all four come
// from the same rows they cannot disagree.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/Opdrachten.h"

namespace orvan::cli {

// The row of subcommand `naam`; nullptr when there is none.
const TOpdracht* ZoekOpdracht(const std::string& naam);

// The completion words of a row, split at blanks, in their order.
std::vector<std::string> Woorden(const TOpdracht& opdracht);

// orvan-cli --help: the usage, every subcommand with its arguments and what it prints.
void SchrijfHulp(std::ostream& uit);

// orvan-cli NAME --help: the usage line of one subcommand, what it prints, its second-level
// commands and options, and the notation of the birth data when it takes them.
void SchrijfOpdrachtHulp(std::ostream& uit, const TOpdracht& opdracht);

// orvan-cli --version: "orvan-cli VERSION".
void SchrijfVersie(std::ostream& uit);

// The manual page orvan-cli.1 (man(7) macros, ASCII).
void SchrijfManPagina(std::ostream& uit);

// The bash completion of orvan-cli: subcommands, their second-level commands and options; file
// names where none of those fit.
void SchrijfBashCompletion(std::ostream& uit);

}  // namespace orvan::cli
