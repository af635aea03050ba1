#pragma once
// Interpretation files and the chart run. A file is plain text, one paragraph a line; line 1 is a
// description. Blocks of condition lines (reports/VoorwaardeEvaluator.h) are followed by "#", their text and
// a closing "#"; "[" ... "]" is a block without condition; "{" alone starts a comment up to the next
// line starting with "}"; ":NAME" is a label, "->NAME" jumps forward to it, a leading "\" first
// returns to the top of the file. Text lines may hold counters ("%NAME n") and bars
// ("%NAME: "label" min max width") of the run's variables.
//
// Files are read as UTF-8 when they are valid UTF-8, otherwise as code page 1252.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orvan {

class THoroskoop;
class TRTFUitBestand;
class TIntVarLijst;

// The line a file created by the editor command holds.
inline constexpr const char* InterpretatieSjabloon = "line 1 = description / lijn 1 = omschrijving";

// The help keyword of the error messages of a run.
inline constexpr const char* InterpretatieHelpSleutel = "Interpretatiebestanden";

// A run stops with error 4 after this many returns to the top of the file: jumps that loop. A long
// file whose jumps loop is stopped the same way once this many lines have been read in all, and a
// loop that repeats long text lines once the report holds this many bytes (some thousands of
// pages, far beyond any interpretation a file without loops writes).
inline constexpr int MaxTerugSprongen = 10000;
inline constexpr long MaxGelezenRegels = 10000000;
inline constexpr std::size_t MaxRapportBytes = 8 * 1024 * 1024;

// Error codes of a run: 1 the file ended inside a block, 2 a "#" line at block level, 3 a syntax
// error in a condition or variable line, 4 endless jumps (too many returns to the top).
enum TInterpretatieFoutKode : int {
  GeenIntFout = 0,
  IntFoutEinde = 1,
  IntFoutHekje = 2,
  IntFoutSyntax = 3,
  IntFoutLus = 4,
};

struct TInterpretatieFout {
  int Kode = GeenIntFout;
  int RegelNummer = 0;     // 1-based line of the file
  std::string Regel;       // the offending line (empty for codes 1 and 2)
  std::string Bestand;     // a file that could not be read: the reason (Kode stays 0)
  bool Fout() const { return Kode != GeenIntFout || !Bestand.empty(); }
};

// The lines of a text file, UTF-8, without line ends (LF, CR LF or CR). False with the reason when
// the file cannot be read.
bool LeesTekstRegels(const std::string& pad, std::vector<std::string>& regels, std::string& reden);
// The same for a file's contents.
std::vector<std::string> SplitsTekstRegels(const std::string& inhoud);

// The line without blanks and control characters at both ends.
std::string SnoeiRegel(const std::string& regel);

// The bar of a variable: `breedte` characters at most, zero as "|", negative values as "<" to its
// left, positive as ">" to its right, a value outside [min, max] clipped with the bullet (U+2022)
// in the last column. Requires min != max and breedte >= 1.
std::string Balk(std::int32_t waarde, std::int32_t min, std::int32_t max, std::int32_t breedte);

// One variable line, read: a counter (add `Getal`, or reset when 0) or a bar.
struct TVariabeleRegel {
  std::string Naam;        // folded
  bool IsBalk = false;
  std::int32_t Getal = 0;  // counter
  std::string Label;       // bar
  std::int32_t Min = 0, Max = 0, Breedte = 0;
};
// Reads a line starting with "%"; false on a syntax error.
bool LeesVariabeleRegel(const std::string& regel, TVariabeleRegel& uit);

// A UTF-8 text line for the report as it stands: rich-text control words keep their effect, the
// characters beyond ASCII are written as RTF Unicode escapes.
std::string RtfRegel(const std::string& utf8);

// The message of an error: "FoutInIntB" with the line number, two line breaks, the line, a line
// break and "IntBestFout", a blank and the code (for code 4 followed by "IntBestLus").
std::string InterpretatieFoutTekst(const TInterpretatieFout& fout);

// The chart run: the file `pad` against chart 1 and chart 2 (both calculated), written into the
// open report. An error is shown with Melding (title "Opgelet") and ends the run; what was written
// stays. The returned value describes the error, if any.
TInterpretatieFout Interpreteer(THoroskoop& kaart1, THoroskoop& kaart2, const std::string& pad,
                                TRTFUitBestand& rapport);
// The same on the lines of a file (line 0 the description), without a message. A run stops with
// error 4 after `maxTerugSprongen` returns to the top.
TInterpretatieFout InterpreteerRegels(THoroskoop& kaart1, THoroskoop& kaart2,
                                      const std::vector<std::string>& regels,
                                      TRTFUitBestand& rapport,
                                      int maxTerugSprongen = MaxTerugSprongen);

}  // namespace orvan
