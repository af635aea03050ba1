#pragma once
// The reader of the condition language (reports/VoorwaardeEvaluator.h): the tokens of a condition,
// the keywords of the four languages, the folded names of the current language, numbers, chart
// selectors ("(R)", "(T)" ...), house numbers and positions (objects, house cusps, rulers, sums and
// great-circle angles) of the two charts of a condition. Nothing here knows variables, the
// syntax-only mode or the value of a condition.
//
// Keywords, object, sign, element and cross names are those of the current language (HuidigeTaal),
// compared after name folding (time_place/NaamBew.h). Longitudes are ecliptic, in degrees
// 0 <= x < 360.

#include <array>
#include <string>

namespace orvan {

class THoroskoop;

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

// A position read by LeesPositie: its longitude, the object it belongs to (1..25; 0 for a sum, a
// negative cusp marker -n for a house cusp), the chart it was taken from (nullptr for a sum) and
// whether a transit, progression or direction chart took part.
struct TPositie {
  double Lengte = 0;
  int Object = 0;
  THoroskoop* Kaart = nullptr;
  bool Afgeleid = false;
};

// What the reader and the evaluator of conditions share, and nothing else uses.
namespace voorwaarde {

// Nesting of braces, sums and "&"/";" parts beyond this is refused as a syntax error, so that no
// line can exhaust the stack.
inline constexpr int MaxDiepte = 400;

// A whole integer ("+" allowed in front) and a whole fixed-point number.
bool AlsGeheel(const std::string& s, long& waarde);
bool AlsGetal(const std::string& s, double& waarde);

// A longitude brought to 0 <= x < 360, and the sign 0..11 it lies in.
double Norm(double x);
int Teken(double lengte);

// The folded names of the current language, made once per language.
struct TNamen {
  int taal = 0;
  std::array<std::string, 26> objekt;   // 1..25
  std::array<std::string, 12> teken;
  std::array<std::string, 5> element;   // 1..4
  std::array<std::string, 4> kruis;     // 1..3
  std::string geen, boven, oost;
};
const TNamen& Namen();

}  // namespace voorwaarde

// The reading of one atomic condition (code page 1252) against two charts: the rest of the text,
// the current token and the error flag. Chart 1 is selected by A, D, P and T, chart 2 by B and R.
// A read that fails raises the flag and gives false.
class TVoorwaardeLezer {
 public:
  TVoorwaardeLezer(THoroskoop& kaart1, THoroskoop& kaart2, const std::string& cp1252, bool& fout);

 protected:
  void Volgende(bool minInWoord = false) { tok_ = LeesToken(rest_, minInWoord); }
  bool Fout() {
    fout_ = true;
    return false;
  }
  THoroskoop& Kaart(int nummer) { return nummer == 1 ? kaart1_ : kaart2_; }
  bool Is(const char* woord) const { return tok_.Tekst == woord; }
  bool BegintMet(const char* woord, std::size_t letters) const {
    return tok_.Tekst.size() >= letters && tok_.Tekst.compare(0, letters, woord, letters) == 0;
  }

  // An optional chart selector after the current token: "(" letter ")". The token after it is
  // current afterwards.
  bool LeesKaart(int& kaart);
  // The position that starts with the current token (false without an error when it starts none).
  bool LeesPositie(int& kaart, TPositie& p, int diepte = 0);
  // The position that starts with the next token, in chart `standaard` unless selected.
  bool LeesVolgendePositie(int standaard, TPositie& p);
  bool LeesHuisNummer(int& huis);
  bool LeesGeheel(long& waarde);
  // A comparison "<", "=" or ">".
  bool LeesVergelijking(char& op);

  THoroskoop& kaart1_;
  THoroskoop& kaart2_;
  std::string rest_;
  TToken tok_;
  bool& fout_;
  const TVoorwaardeWoorden& woorden_;
  const voorwaarde::TNamen& namen_;
};

}  // namespace orvan
