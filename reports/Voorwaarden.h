#pragma once
// The condition language of the interpretation files: a condition line is split into "&" and ";"
// parts, braces and negation ("/{...}"), and its atomic conditions test positions, houses, signs,
// aspects, midpoints, distributions, variables, properties, keywords, sex and precision of two
// charts. Chart 1 is the chart being interpreted, chart 2 the reference chart (the natal chart of a
// transit, progression or direction, partner B of a synastry, the chart itself otherwise).
//
// Keywords, object, sign, element, cross and aspect names are those of the current language
// (HuidigeTaal), compared after name folding (time_place/NaamBew.h). Longitudes are ecliptic, in
// degrees 0 <= x < 360; degree operands are written in degrees.minutes (10.30 is 10 deg 30').
//
// An evaluation gives true or false and may raise the syntax-error flag; with the flag raised the
// value is false and meaningless, and the caller reports the line.

#include <cstdint>
#include <string>
#include <vector>

namespace orvan {

class THoroskoop;

// The longest folded name of an interpretation variable; longer names are cut to it.
inline constexpr std::size_t IntVarNaamLengte = 20;

// An interpretation variable: a folded name and a value that starts at 0.
struct TIntVar {
  std::string Naam;
  std::int32_t Waarde = 0;
};

// The variables of one interpretation run. An unknown name is created with value 0 on first use.
class TIntVarLijst {
 public:
  // The value of the variable with the folded name `naam` (cut to IntVarNaamLengte characters).
  std::int32_t& Waarde(const std::string& naam);
  const std::vector<TIntVar>& Variabelen() const { return lijst_; }
  void Wis() { lijst_.clear(); }

 private:
  std::vector<TIntVar> lijst_;
};

// A token of a condition: the characters as read (code page 1252) and the text compared, which is
// the folded form (VouwUitroep: capitals, digits, "_" and "!") unless the token is a symbol or a
// number (starts with a digit, or with "-" and a digit when the minus counts as a word character).
struct TToken {
  std::string Ruw;
  std::string Tekst;
  bool Leeg() const { return Ruw.empty(); }
};

// Reads the next token from the front of `tekst` (code page 1252) and removes it there. Word
// characters are "!", ".", digits, Latin letters, "_" and the accented letters of the code page
// (and "-" with `minInWoord`); the symbols $ % ( ) + , - / < = > ? [ are tokens of their own; every
// other character separates. At the end of the text the token is empty.
TToken LeesToken(std::string& tekst, bool minInWoord);

// A position read by LeesPositie: its longitude, the object it belongs to (1..25; 0 for a sum, a
// negative cusp marker -n for a house cusp), the chart it was taken from (nullptr for a sum) and
// whether a transit, progression or direction chart took part.
struct TPositie {
  double Lengte = 0;
  int Object = 0;
  THoroskoop* Kaart = nullptr;
  bool Afgeleid = false;
};

// Evaluates condition lines against two charts. The charts must be calculated. The variables are
// those of the run (a variable condition creates a missing one).
class TVoorwaardeEvaluator {
 public:
  TVoorwaardeEvaluator(THoroskoop& kaart1, THoroskoop& kaart2, TIntVarLijst& variabelen);

  // With `alleenSyntax`, every part of a line is read, also where the value is already decided (the
  // right side of "&" after a false left side, the rest of an intercepted form) and a property that
  // no table carries is no error: a check of a file's syntax without running it.
  bool AlleenSyntax = false;
  // With AlleenSyntax: the aspect words read that name no row of the aspect table (such a condition
  // is never true). The caller empties it.
  std::vector<std::string> OnbekendeAspekten;

  // A whole condition line (UTF-8). False at once when `fout` is already raised; an empty line is
  // true; a syntax error raises `fout`.
  bool Voorwaarde(const std::string& regel, bool& fout);
  // One atomic condition (UTF-8).
  bool Toets(const std::string& voorwaarde, bool& fout);

 private:
  friend class TToetsLezer;
  bool VoorwaardeDiepte(std::string regel, bool& fout, int diepte);

  THoroskoop& kaart1_;
  THoroskoop& kaart2_;
  TIntVarLijst& variabelen_;
};

// The keywords of a language 1..4 (Dutch, English, French, German), folded.
struct TVoorwaardeWoorden {
  const char* In;
  const char* Planeten;     // first three letters
  const char* Onderschept;
  const char* Ongeaspekteerd;
  const char* Heer;
  const char* Precisie;     // first four letters
  const char* Huis;         // first four letters
};
const TVoorwaardeWoorden& VoorwaardeWoorden(int taal);

// The folding of a code page 1252 text, character by character (VouwTeken), keeping "!" when asked:
// VouwUitroep and the unlimited Vouw35 for text that is already code page 1252.
std::string VouwCp1252(const std::string& cp1252, bool houdUitroep);

// The object 1..25 a folded token names in the current language: the first three letters of the
// object's folded name, and the whole name when the token is longer. 0 when no object begins so,
// -1 when one does but a longer token is not its whole name.
int ObjektVanToken(const std::string& gevouwen);

// Whether a longitude lies in house n (1..12) of a chart: [cusp n, cusp n + 1), through 0 degrees.
bool InHuis(const THoroskoop& h, int huis, double lengte);

}  // namespace orvan
