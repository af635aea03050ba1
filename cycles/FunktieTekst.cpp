/*
 * Compiles the model function text into a postfix program by recursive descent, then evaluates
 * that program on a fixed-size stack, and also scans a function file for its highest x and p
 * indices and its ":=" lines. TFunktieLezer appends steps directly into the target's programma_
 * and writes its Fout text. TFunktieTekst::Lees then walks the finished program to find the stack
 * depth it needs. Any failure empties the program, so Leeg() reports it and Waarde returns 0. Lees
 * must succeed before Waarde gives a meaningful value.
 */
#include "cycles/FunktieTekst.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace orvan {

namespace {

// Indices in x[n] and p[n] must lie in 1..MaxIndex; Index also stops at three digits.
inline constexpr int MaxIndex = 100;

// Passing the char through unsigned char keeps bytes above 127 from reaching std::tolower as
// negative values.
char Klein(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

// Recursive descent over the expression, emitting the postfix program:
//   som    := term { (+|-) term }
//   term   := factor { (*|/) factor }
//   factor := -factor | macht
//   macht  := atoom [ ^ factor ]
//   atoom  := getal | x[n] | p[n] | functie ( som ) | ( som )
class TFunktieLezer {
 public:
  // Keeps a view of the text and a reference to the target, so both must outlive the reader.
  TFunktieLezer(std::string_view t, TFunktieTekst& f) : t_(t), f_(f) {}

  // The whole text must be one sum; leftover text, e.g. the ')' in "x[1])", fails with its 1-based
  // position.
  bool Lees() {
    if (!Som()) return false;
    Blanco();
    if (pos_ != t_.size()) return Fout("unexpected text");
    return true;
  }

 private:
  using Op = TFunktieTekst::Op;

  bool Fout(const char* tekst) {
    f_.Fout = std::string(tekst) + " at position " + std::to_string(pos_ + 1);
    return false;
  }
  void Blanco() {
    while (pos_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[pos_]))) ++pos_;
  }
  // Skips blanks first, so blanks are allowed around every operator and bracket.
  bool Is(char c) {
    Blanco();
    if (pos_ < t_.size() && t_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void Zet(Op op, int index = 0, double getal = 0) { f_.programma_.push_back({op, index, getal}); }

  // The depth counts Som and Factor calls, which every level of nesting passes through, and past
  // 200 the parse stops rather than recursing further. Each operator is emitted after its right
  // operand, so "a-b-c" gives a b Min c Min, which is left-associative.
  bool Som() {
    if (++diepte_ > 200) return Fout("expression nested too deeply");
    if (!Term()) return false;
    for (;;) {
      if (Is('+')) {
        if (!Term()) return false;
        Zet(Op::Plus);
      } else if (Is('-')) {
        if (!Term()) return false;
        Zet(Op::Min);
      } else {
        break;
      }
    }
    --diepte_;
    return true;
  }
  bool Term() {
    if (!Factor()) return false;
    for (;;) {
      if (Is('*')) {
        if (!Factor()) return false;
        Zet(Op::Maal);
      } else if (Is('/')) {
        if (!Factor()) return false;
        Zet(Op::Deel);
      } else {
        break;
      }
    }
    return true;
  }
  // Unary signs bind looser than ^: "-2^2" emits 2 2 Macht Neg and gives -4. The exponent is
  // parsed as a Factor, so "2^3^2" is 2^(3^2) = 512 and "2^-1" is accepted. Unary plus emits
  // nothing.
  bool Factor() {
    if (++diepte_ > 200) return Fout("expression nested too deeply");
    bool ok;
    if (Is('-')) {
      ok = Factor();
      if (ok) Zet(Op::Neg);
    } else if (Is('+')) {
      ok = Factor();
    } else {
      ok = Atoom();
      if (ok && Is('^')) {
        ok = Factor();
        if (ok) Zet(Op::Macht);
      }
    }
    --diepte_;
    return ok;
  }
  // Takes one to three digits between the brackets, with blanks allowed inside; "x[0100]" fails as
  // "index expected" before the range check.
  bool Index(int& n) {
    if (!Is('[')) return Fout("'[' expected");
    Blanco();
    std::size_t begin = pos_;
    while (pos_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[pos_]))) ++pos_;
    if (begin == pos_ || pos_ - begin > 3) return Fout("index expected");
    n = std::stoi(std::string(t_.substr(begin, pos_ - begin)));
    if (n < 1 || n > MaxIndex) return Fout("index outside 1..100");
    if (!Is(']')) return Fout("']' expected");
    return true;
  }
  bool Atoom() {
    Blanco();
    if (pos_ >= t_.size()) return Fout("operand expected");
    const char c = t_[pos_];
    // A digit or '.' starts a number. from_chars takes the longest decimal form it can, an
    // out-of-range value such as 1e999 fails, and a non-finite result is refused. Signs never
    // reach this point because Factor consumes them.
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      double g = 0;
      const char* begin = t_.data() + pos_;
      const auto [eind, fout] = std::from_chars(begin, t_.data() + t_.size(), g);
      if (fout != std::errc() || !std::isfinite(g)) return Fout("number expected");
      pos_ += static_cast<std::size_t>(eind - begin);
      Zet(Op::Getal, 0, g);
      return true;
    }
    if (Is('(')) {
      if (!Som()) return false;
      return Is(')') || Fout("')' expected");
    }
    // Any other operand must be a name made of letters only, compared in lower case, so
    // "SIN(X[1])" reads as well.
    std::size_t begin = pos_;
    while (pos_ < t_.size() && std::isalpha(static_cast<unsigned char>(t_[pos_]))) ++pos_;
    std::string naam;
    for (char n : t_.substr(begin, pos_ - begin)) naam += Klein(n);
    if (naam == "x" || naam == "p") {
      int n = 0;
      if (!Index(n)) return false;
      Zet(naam == "x" ? Op::X : Op::P, n);
      return true;
    }
    static constexpr struct {
      const char* naam;
      Op op;
    } functies[] = {{"sin", Op::Sin}, {"cos", Op::Cos}, {"exp", Op::Exp},
                    {"ln", Op::Ln},   {"sqrt", Op::Wortel}, {"abs", Op::Abs}};
    for (const auto& f : functies) {
      if (naam != f.naam) continue;
      if (!Is('(')) return Fout("'(' expected");
      if (!Som()) return false;
      if (!Is(')')) return Fout("')' expected");
      Zet(f.op);
      return true;
    }
    // Resetting to the start of the name makes the error position point at it; an empty name, e.g.
    // at a stray '*', also ends here.
    pos_ = begin;
    return Fout("unknown name");
  }

  std::string_view t_;
  TFunktieTekst& f_;
  std::size_t pos_ = 0;
  int diepte_ = 0;
};

// Starts from an empty program and an empty Fout, so a failed compile always leaves Leeg() true.
bool TFunktieTekst::Lees(const std::string& tekst) {
  programma_.clear();
  Fout.clear();
  TFunktieLezer lezer(tekst, *this);
  bool ok = lezer.Lees();
  // The stack depth the program needs must fit the fixed evaluation stack.
  int diepte = 0;
  // Number and variable steps push one value, binary operators pop one net, and unary steps leave
  // the depth alone. For "x[1]+p[1]*p[2]" the steps X P P Maal Plus reach depths 1, 2, 3, 2, 1.
  for (const Stap& s : programma_) {
    switch (s.op) {
      case Op::Getal: case Op::X: case Op::P: ++diepte; break;
      case Op::Plus: case Op::Min: case Op::Maal: case Op::Deel: case Op::Macht: --diepte; break;
      default: break;
    }
    if (diepte > MaxDiepte) {
      ok = false;
      Fout = "expression nested too deeply";
      break;
    }
  }
  if (!ok) programma_.clear();
  return ok;
}

double TFunktieTekst::Waarde(const double* x, int aantalX, const double* p) const {
  // Lees admits a depth of at most MaxDiepte, so these slots hold every compiled program.
  std::array<double, MaxDiepte + 1> stapel;
  int top = -1;
  for (const Stap& s : programma_) {
    switch (s.op) {
      case Op::Getal: stapel[++top] = s.getal; break;
      // Program indices are 1-based while x is 0-based, so x[2] reads x[1]. The p array is 1-based
      // and indexed directly.
      case Op::X: stapel[++top] = s.index <= aantalX ? x[s.index - 1] : 0.0; break;
      case Op::P: stapel[++top] = p[s.index]; break;
      case Op::Plus: stapel[top - 1] += stapel[top]; --top; break;
      case Op::Min: stapel[top - 1] -= stapel[top]; --top; break;
      case Op::Maal: stapel[top - 1] *= stapel[top]; --top; break;
      case Op::Deel: stapel[top - 1] /= stapel[top]; --top; break;
      case Op::Macht: stapel[top - 1] = std::pow(stapel[top - 1], stapel[top]); --top; break;
      case Op::Neg: stapel[top] = -stapel[top]; break;
      case Op::Sin: stapel[top] = std::sin(stapel[top]); break;
      case Op::Cos: stapel[top] = std::cos(stapel[top]); break;
      case Op::Exp: stapel[top] = std::exp(stapel[top]); break;
      case Op::Ln: stapel[top] = std::log(stapel[top]); break;
      case Op::Wortel: stapel[top] = std::sqrt(stapel[top]); break;
      case Op::Abs: stapel[top] = std::fabs(stapel[top]); break;
    }
  }
  // A well-formed program leaves exactly one value on the stack; an empty program gives 0.
  return top == 0 ? stapel[0] : 0.0;
}

namespace {

// The largest index n of the texts letter + "[" + n + "]" (case-blind, blanks allowed).
void GrootsteIndex(const std::string& regel, char letter, int& grootste) {
  for (std::size_t i = 0; i < regel.size(); ++i) {
    if (Klein(regel[i]) != letter) continue;
    // A letter counts only at the start of a word: in "max[3]" the x follows an 'a' and is
    // skipped.
    if (i > 0 && (std::isalnum(static_cast<unsigned char>(regel[i - 1])) || regel[i - 1] == '_')) continue;
    std::size_t j = i + 1;
    while (j < regel.size() && regel[j] == ' ') ++j;
    if (j >= regel.size() || regel[j] != '[') continue;
    ++j;
    while (j < regel.size() && regel[j] == ' ') ++j;
    int n = 0;
    std::size_t cijfers = 0;
    // At most four digits are taken. Only spaces, not tabs, may surround them, and a closing ']'
    // must follow for the index to count.
    while (j < regel.size() && std::isdigit(static_cast<unsigned char>(regel[j])) && cijfers < 4) {
      n = n * 10 + (regel[j] - '0');
      ++j;
      ++cijfers;
    }
    while (j < regel.size() && regel[j] == ' ') ++j;
    if (cijfers == 0 || j >= regel.size() || regel[j] != ']') continue;
    if (n > grootste) grootste = n;
  }
}

}  // namespace

TFunktieBestand LeesFunktieBestand(const std::string& inhoud) {
  TFunktieBestand uit;
  std::size_t begin = 0;
  // The loop runs while begin is at most the size, so a last line without '\n' is still read; a
  // text ending in '\n' adds one harmless empty line. The counts come from every line, but only
  // lines holding ":=" go into Tekst, joined with '\n'.
  while (begin <= inhoud.size()) {
    std::size_t eind = inhoud.find('\n', begin);
    if (eind == std::string::npos) eind = inhoud.size();
    std::string regel = inhoud.substr(begin, eind - begin);
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    GrootsteIndex(regel, 'x', uit.AantalX);
    GrootsteIndex(regel, 'p', uit.AantalPar);
    if (regel.find(":=") != std::string::npos) {
      if (!uit.Tekst.empty()) uit.Tekst += '\n';
      uit.Tekst += regel;
    }
    begin = eind + 1;
  }
  return uit;
}

// Takes the text from after the first ":=" up to the next ';' or the end, and no ":=" gives "".
// Line breaks and tabs become blanks, e.g. "f := x[1]*\n p[1];" gives " x[1]*  p[1]".
std::string FunktieExpressie(const std::string& tekst) {
  const std::size_t toekenning = tekst.find(":=");
  if (toekenning == std::string::npos) return {};
  const std::size_t begin = toekenning + 2;
  const std::size_t eind = tekst.find(';', begin);
  std::string expr = tekst.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
  for (char& c : expr)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return expr;
}

}  // namespace orvan
