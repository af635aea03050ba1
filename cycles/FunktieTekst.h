#pragma once
// The model function of the generic fitter, read from the text of "function.inc": an arithmetic
// expression in the independent variables x[1], x[2], ... and the parameters p[1], p[2], ...
// with + - * / ^ (power, right-associative), unary minus, parentheses, decimal numbers and the
// functions sin, cos (radians), exp, ln, sqrt and abs. Names are case-blind. The expression is
// compiled once into a short postfix program; evaluating it allocates nothing.

#include <array>
#include <string>
#include <vector>

namespace orvan {

class TFunktieTekst {
 public:
  // Compiles `tekst`. False (and the program empty, Fout set) when the text is no expression of
  // the form above, names an index outside 1..100, or nests deeper than the evaluation stack.
  bool Lees(const std::string& tekst);
  bool Leeg() const { return programma_.empty(); }
  // The value for the variables x (x[0] = x[1] of the text, `aantalX` of them) and the parameters
  // p (1-based). A variable beyond `aantalX` counts as 0.
  double Waarde(const double* x, int aantalX, const double* p) const;

  std::string Fout;

 private:
  enum class Op : unsigned char { Getal, X, P, Plus, Min, Maal, Deel, Macht, Neg,
                                  Sin, Cos, Exp, Ln, Wortel, Abs };
  struct Stap {
    Op op;
    int index = 0;
    double getal = 0;
  };
  static constexpr int MaxDiepte = 64;
  std::vector<Stap> programma_;
  friend class TFunktieLezer;
};

// The largest n in the texts "x[n]" and "p[n]" of a function file, and the lines holding ":="
// joined (the function text). Names are case-blind; blanks inside the brackets are allowed.
struct TFunktieBestand {
  int AantalX = 0;
  int AantalPar = 0;
  std::string Tekst;
};
TFunktieBestand LeesFunktieBestand(const std::string& inhoud);

// The expression of a function text: the right-hand side of its first ":=", up to the first ";".
std::string FunktieExpressie(const std::string& tekst);

}  // namespace orvan
