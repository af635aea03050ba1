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
//
// The reading of tokens, names and positions is reports/VoorwaardeLezer.h; a condition line as a
// criterion of one chart, without an interpretation run, is reports/VoorwaardeKriterium.h.

#include <string>
#include <vector>

#include "reports/IntVarLijst.h"

namespace orvan {

class THoroskoop;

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

}  // namespace orvan
