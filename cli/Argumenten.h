#pragma once
// Small helpers for the subcommands' arguments.

#include <array>
#include <optional>
#include <utility>
#include <string>

#include "cli/Opdrachten.h"

namespace orvan::cli {

// Removes "--naam" from args; true when it was there.
bool NeemVlag(TArgumenten& args, const std::string& naam);
// Removes "--naam VALUE" (or "--naam=VALUE") from args and returns VALUE. An option without its
// value gives an empty string in `fout`-less form: check with HeeftWaarde.
std::optional<std::string> NeemOptie(TArgumenten& args, const std::string& naam, bool& fout);

// The language number 1..4 of a code NL, EN, FR or DE (also DU, the program's own code for German),
// in capitals or not; 0 for any other text.
int TaalNummer(const std::string& kode);
// Prints "orvan-cli NAME: MESSAGE" on standard error and returns the exit status.
int Fout(const std::string& opdracht, const std::string& melding, int status = 2);

// Opens the program folder, starts the language table and reads the settings and the aspect table,
// as the desktop program does at start.
// Failures are reported and end the tool.
void StartKern();

// After a chart that could not be calculated (the calculator's message is on standard error
// already): "orvan-cli NAME: ..." with the range of the ephemeris files in the program folder.
// Returns exit status 1.
int BerekenFout(const std::string& opdracht);

// A file named on the command line: a name without a folder that is not in the current folder is
// looked up in the program folder (where the shipped samples and patterns are).
std::string InProgrammaMap(const std::string& naam);

// The words of a line of standard input, as a shell splits a command line: separated by blanks
// and tabs, with '...' or "..." around a word that holds blanks ("Jan de Vries"). False with the
// reason in `fout` for a quote that is not closed.
bool SplitsRegel(const std::string& regel, TArgumenten& woorden, std::string& fout);

// A universal moment (JD50) to the minute, Gregorian: "2024-01-05 13:47".
std::string MinuutTekst(double jd50);

// A whole number, the whole text; false for anything else.
bool LeesGetal(const std::string& tekst, long& waarde);

// "1,5-10" into the set of objects; false for anything else or a number outside 1..hoogste.
bool LeesObjekten(const std::string& tekst, int hoogste, std::array<bool, 26>& keuze);

// Removes "--event DATE TIME" from args into `event`; false when --event lacks its two values.
bool NeemEvent(TArgumenten& args, std::optional<std::pair<std::string, std::string>>& event);

}  // namespace orvan::cli
