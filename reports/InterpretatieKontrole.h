#pragma once
// The check of an interpretation file without running it: every line that a chart run could stop
// at, with its line number. The file is read in its own order, without following jumps; every
// condition line is read in full (AlleenSyntax) and every variable line of every text is read, so
// that an error in a block that rarely holds is found as well.

#include <string>
#include <vector>

namespace orvan {

struct TKontroleMelding {
  int RegelNummer = 0;   // 1-based
  int Kode = 0;          // 1, 2 or 3 as in a run; 5 a jump to a label the file lacks; 6 an
                         // aspect word that names no aspect (the condition is never true); 7 a
                         // return to the top after which the run comes to the same line again
                         // (a loop, unless a condition on a counter jumps out of it)
  std::string Regel;     // the line as it stands (trimmed)
};

// The translation key of the short explanation of an error code 1..7 ("IntFoutUitleg" + code).
const char* IntFoutUitlegSleutel(int kode);

// The errors of a file's lines (line 0 the description), in line order. Keywords and names are
// those of the current language.
std::vector<TKontroleMelding> KontroleerInterpretatie(const std::vector<std::string>& regels);

// A condition block of a file, as the check reads it: its condition lines, the alternatives of
// which the first that holds makes the block hold.
struct TVoorwaardeBlok {
  int RegelNummer = 0;                   // of its first condition line, 1-based
  std::vector<std::string> Voorwaarden;  // trimmed, in file order (an empty one always holds)
  bool Fout = false;                     // one of them has a syntax error (or the file ends in it)
  bool MetVariabelen = false;            // one of them compares a counter ("%")
};

// Every condition block of a file (line 0 the description), in file order, read as
// KontroleerInterpretatie reads it (comments skipped, jumps not followed).
std::vector<TVoorwaardeBlok> VoorwaardeBlokken(const std::vector<std::string>& regels);

}  // namespace orvan
