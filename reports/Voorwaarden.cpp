/*
 * Evaluates condition lines against two charts. VoorwaardeDiepte splits a line at braces, "&" and
 * ";" and recurses on the parts, handing each atomic part to TVoorwaardeEvaluator::Toets. Toets
 * decides quoted keyword conditions itself and passes the rest, converted to code page 1252, to a
 * TToetsLezer. That reader dispatches on the first token to a variable, property, sign, position,
 * distribution, planet, sex or precision test, using LeesToken, Namen, ObjektVanToken and InHuis.
 * Through the friend declaration it shares the evaluator's charts, variable list, syntax-only
 * switch and list of unknown aspects, and it writes the caller's error flag.
 */
#include "reports/Voorwaarden.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "astro/AstroGlo.h"
#include "horoscope/THoroskoop.h"
#include "astro/AstroTermen.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "shell/Cp1252.h"
#include "time_place/JulDayF.h"
#include "time_place/NaamBew.h"
#include "time_place/PltsTijdRec.h"

namespace orvan {

namespace {

// Nesting of braces, sums and "&"/";" parts beyond this is refused as a syntax error, so that no
// line can exhaust the stack.
inline constexpr int MaxDiepte = 400;

// One row per language 1..4, in the field order of TVoorwaardeWoorden; any other language number
// uses the first row.
const std::array<TVoorwaardeWoorden, 4> Woorden = {{
    {"IN", "PLA", "ONDERSCHEPT", "ONGEASPEKTEERD", "HEER", "PREC", "HUIS"},
    {"IN", "PLA", "INTERCEPTED", "UNASPECTED", "RULER", "PREC", "HOUS"},
    {"EN", "PLA", "INTERCEPTE", "NONASPECTEE", "MAITRE", "PREC", "MAIS"},
    {"IN", "PLA", "UNTERDRUCKT", "UNASPEKTIERT", "HERRSCHER", "PRAZ", "HAUS"},
}};

// ASCII letters, digits, '!', '.', '_' and the listed code-page values are word characters; '-' is
// one only with minInWoord.
bool IsWoordTeken(unsigned char c, bool minInWoord) {
  if (c == '!' || c == '.' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
      (c >= 'a' && c <= 'z'))
    return true;
  if ((c >= 192 && c <= 214) || (c >= 216 && c <= 246) || c >= 248) return true;
  if (c == 138 || c == 140 || c == 154 || c == 156 || c == 159) return true;
  return minInWoord && c == '-';
}

// Symbols always form a token of one character; '-' counts as a symbol only when it is not a word
// character.
bool IsSymbool(unsigned char c) {
  switch (c) {
    case '$': case '%': case '(': case ')': case '+': case ',': case '-': case '/': case '<':
    case '=': case '>': case '?': case '[':
      return true;
    default:
      return false;
  }
}

// Every character at or below space, control characters included, is blank at both ends.
std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

// The whole string must be consumed; '+' in front is skipped, '-' in front is parsed by
// from_chars.
bool AlsGeheel(const std::string& s, long& waarde) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = b + s.size();
  if (*b == '+') ++b;
  const auto [p, ec] = std::from_chars(b, e, waarde);
  return ec == std::errc() && p == e;
}

// Fixed notation only, so an exponent is not consumed; infinite and NaN values are refused.
bool AlsGetal(const std::string& s, double& waarde) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = b + s.size();
  const auto [p, ec] = std::from_chars(b, e, waarde, std::chars_format::fixed);
  return ec == std::errc() && p == e && std::isfinite(waarde);
}

bool IsAfgeleid(const THoroskoop& h) {
  return h.Soort == SoortTransit || h.Soort == SoortSekProg || h.Soort == SoortPrimDir;
}

// Brings any value into [0, 360): Norm(-30) = 330; a remainder that rounds to 360 after the shift
// becomes 0.
double Norm(double x) {
  double r = std::fmod(x, 360.0);
  if (r < 0) r += 360.0;
  if (r >= 360.0) r = 0;
  return r;
}

// Sign index from thirty-degree slices: Teken(95) = 3.
int Teken(double lengte) {
  const int s = static_cast<int>(std::floor(Norm(lengte) / 30.0));
  return s < 0 ? 0 : (s > 11 ? 11 : s);
}

// The folded names of the current language, made once per language.
struct TNamen {
  int taal = 0;
  std::array<std::string, 26> objekt;   // 1..25
  std::array<std::string, 12> teken;
  std::array<std::string, 5> element;   // 1..4
  std::array<std::string, 4> kruis;     // 1..3
  std::string geen, boven, oost;
};

// Rebuilt whenever HuidigeTaal differs from the language the set was made for; a reference taken
// before then sees the new names.
const TNamen& Namen() {
  static TNamen n;
  if (n.taal != HuidigeTaal) {
    for (int o = 1; o <= LaatsteKuspObject; ++o) n.objekt[o] = Vouw35(ObjektNaam(o));
    for (int s = 0; s < 12; ++s) n.teken[s] = Vouw35(TekenNaam(s));
    for (int e = 1; e <= 4; ++e) n.element[e] = Vouw35(ElementNaam(e));
    for (int k = 1; k <= 3; ++k) n.kruis[k] = Vouw35(KruisNaam(k));
    n.geen = Vouw35(VerdelingTitel(TVerdelingTitel::Geen));
    n.boven = Vouw35(VerdelingTitel(TVerdelingTitel::Boven));
    n.oost = Vouw35(VerdelingTitel(TVerdelingTitel::Oost));
    n.taal = HuidigeTaal;
  }
  return n;
}

// Exact match of a folded token over indexes van..tot; -1 for no match and for an empty token, so
// a name that folds to nothing never matches.
int ZoekIn(const std::string& t, const std::string* namen, int van, int tot) {
  if (t.empty()) return -1;
  for (int i = van; i <= tot; ++i)
    if (namen[i] == t) return i;
  return -1;
}

// The share in percent of the fifteen weights of the settings whose objects lie in sign s.
double TekenAandeel(const THoroskoop& h, int s) {
  // A weight counts for sign s when the object AspektObject gives for its index lies in s; with a
  // zero total the share is 0 instead of a division by zero.
  double totaal = 0, inTeken = 0;
  for (int i = 1; i <= TInstellingen::AantalGewichten; ++i) {
    const double g = Instellingen.Gewicht[static_cast<std::size_t>(i)];
    totaal += g;
    if (Teken(h.Lengte(AspektObject(i))) == s) inTeken += g;
  }
  return totaal > 0 ? 100.0 * inTeken / totaal : 0.0;
}

}  // namespace

// Folds each character with VouwTeken; with houdUitroep a '!' is kept, so aspect words keep their
// '!' suffix.
std::string VouwCp1252(const std::string& s, bool houdUitroep) {
  std::string uit;
  for (const char c : s) {
    if (c == '!' && houdUitroep)
      uit += '!';
    else
      uit += VouwTeken(static_cast<unsigned char>(c));
  }
  return uit;
}

// Digit-led tokens are never objects; objects are tried in number order and the first sharing
// three letters decides: a match whose token is longer than three letters but is not the whole
// name gives -1.
int ObjektVanToken(const std::string& t) {
  if (t.empty() || (t[0] >= '0' && t[0] <= '9')) return 0;
  const TNamen& namen = Namen();
  for (int o = 1; o <= LaatsteKuspObject; ++o) {
    const std::string& naam = namen.objekt[static_cast<std::size_t>(o)];
    if (t.compare(0, 3, naam, 0, 3) != 0) continue;
    return t.size() <= 3 || t == naam ? o : -1;
  }
  return 0;
}

const TVoorwaardeWoorden& VoorwaardeWoorden(int taal) {
  return Woorden[static_cast<std::size_t>(taal >= 1 && taal <= 4 ? taal - 1 : 0)];
}

// Half-open from cusp n to the next cusp, house 12 ending at cusp 1; when the interval crosses 0
// degrees, cusps 330 and 10 take 350 and 5 but not 20.
bool InHuis(const THoroskoop& h, int huis, double lengte) {
  if (huis < 1 || huis > 12) return false;
  const double van = Norm(h.Kusp[static_cast<std::size_t>(huis)]);
  const double tot = Norm(h.Kusp[static_cast<std::size_t>(huis % 12 + 1)]);
  const double x = Norm(lengte);
  if (van <= tot) return x >= van && x < tot;
  return x >= van || x < tot;
}

// Names are cut to IntVarNaamLengte characters first, so names equal in that prefix share a
// variable; a missing name is appended with value 0 and its new slot returned.
std::int32_t& TIntVarLijst::Waarde(const std::string& naam) {
  const std::string kort = naam.substr(0, IntVarNaamLengte);
  for (TIntVar& v : lijst_)
    if (v.Naam == kort) return v.Waarde;
  lijst_.push_back({kort, 0});
  return lijst_.back().Waarde;
}

// Skips separators, then cuts one symbol or one run of word characters off the front of the text;
// an empty token means the text is used up. "10.30" stays one raw token since '.' is a word
// character.
TToken LeesToken(std::string& tekst, bool minInWoord) {
  std::size_t i = 0;
  const std::size_t n = tekst.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(tekst[i]);
    if (IsWoordTeken(c, minInWoord) || IsSymbool(c)) break;
    ++i;
  }
  TToken t;
  if (i == n) {
    tekst.clear();
    return t;
  }
  const auto c = static_cast<unsigned char>(tekst[i]);
  std::size_t eind = i + 1;
  if (!IsWoordTeken(c, minInWoord)) {
    // a symbol of its own
  } else {
    while (eind < n && IsWoordTeken(static_cast<unsigned char>(tekst[eind]), minInWoord)) ++eind;
  }
  t.Ruw = tekst.substr(i, eind - i);
  tekst.erase(0, eind);
  const bool cijfer = t.Ruw[0] >= '0' && t.Ruw[0] <= '9';
  const bool negatief = t.Ruw.size() > 1 && t.Ruw[0] == '-' && t.Ruw[1] >= '0' && t.Ruw[1] <= '9';
  const bool symbool = !IsWoordTeken(c, minInWoord);
  t.Tekst = cijfer || negatief || symbool ? t.Ruw : VouwCp1252(t.Ruw, true);
  return t;
}

// The reading of one atomic condition: the rest of the text, the current token and the charts.
class TToetsLezer {
 public:
  // The keyword row and the name set are fetched once, for the language current at construction.
  TToetsLezer(TVoorwaardeEvaluator& ev, const std::string& cp1252, bool& fout)
      : ev_(ev), rest_(cp1252), fout_(fout), woorden_(VoorwaardeWoorden(HuidigeTaal)),
        namen_(Namen()) {}

  bool Toets();

 private:
  void Volgende(bool minInWoord = false) { tok_ = LeesToken(rest_, minInWoord); }
  bool Fout() {
    fout_ = true;
    return false;
  }
  // Any number other than 1 selects chart 2.
  THoroskoop& Kaart(int nummer) { return nummer == 1 ? ev_.kaart1_ : ev_.kaart2_; }
  bool Is(const char* woord) const { return tok_.Tekst == woord; }
  bool BegintMet(const char* woord, std::size_t letters) const {
    return tok_.Tekst.size() >= letters && tok_.Tekst.compare(0, letters, woord, letters) == 0;
  }

  bool LeesKaart(int& kaart);
  bool LeesPositie(int& kaart, TPositie& p, int diepte = 0);
  bool LeesVolgendePositie(int standaard, TPositie& p);
  bool LeesHuisNummer(int& huis);
  bool LeesGeheel(long& waarde);
  bool LeesVergelijking(char& op);

  bool VariabeleVergelijking();
  bool EigenschapVergelijking();
  bool TekenVoorwaarde(int teken);
  bool PositieVoorwaarde(const TPositie& p);
  bool InVoorwaarde(const TPositie& p);
  bool VerdelingVoorwaarde(double procent);
  bool GeenPlaneten();
  bool Geslacht();
  bool Precisie();

  TVoorwaardeEvaluator& ev_;
  std::string rest_;
  TToken tok_;
  bool& fout_;
  const TVoorwaardeWoorden& woorden_;
  const TNamen& namen_;
};

// Without "(" the token just read stays current and the caller's default chart stands; A, D, P, T
// select chart 1, B, R chart 2, and anything else or a missing ")" is an error.
bool TToetsLezer::LeesKaart(int& kaart) {
  Volgende();
  if (tok_.Ruw != "(") return true;
  Volgende();
  if (tok_.Tekst.size() != 1) return Fout();
  switch (tok_.Tekst[0]) {
    case 'A': case 'D': case 'P': case 'T':
      kaart = 1;
      break;
    case 'B': case 'R':
      kaart = 2;
      break;
    default:
      return Fout();
  }
  Volgende();
  if (tok_.Ruw != ")") return Fout();
  Volgende();
  return true;
}

bool TToetsLezer::LeesGeheel(long& waarde) {
  Volgende();
  return AlsGeheel(tok_.Tekst, waarde) || Fout();
}

// A house number 1..12 from the next token. House 0 passes no house and is refused.
bool TToetsLezer::LeesHuisNummer(int& huis) {
  // Read as long so an out-of-range number is refused instead of truncated.
  long n = 0;
  if (!LeesGeheel(n)) return false;
  if (n < 1 || n > 12) return Fout();
  huis = static_cast<int>(n);
  return true;
}

// Reads a house cusp, a house ruler, an object or a parenthesised sum, starting at the current
// token, and leaves the token after it current; beyond MaxDiepte nested sums are an error.
bool TToetsLezer::LeesPositie(int& kaart, TPositie& p, int diepte) {
  if (diepte > MaxDiepte) return Fout();
  const std::string& t = tok_.Tekst;
  const bool huis = BegintMet(woorden_.Huis, 4);
  if (huis || Is(woorden_.Heer)) {
    int n = 0;
    if (!LeesHuisNummer(n) || !LeesKaart(kaart)) return false;
    THoroskoop& h = Kaart(kaart);
    const double kusp = h.Kusp[static_cast<std::size_t>(n)];
    if (huis) {
      // A cusp records -n as its object, so it is left out wherever Object > 0 is required.
      p = {Norm(kusp), -n, &h, IsAfgeleid(h)};
      return true;
    }
    // The ruler is taken from the settings by the sign of cusp n plus one: a cusp at 95 degrees is
    // sign 3, so Tekenheren[4].
    const int heer = Instellingen.Tekenheren[static_cast<std::size_t>(Teken(kusp) + 1)];
    if (heer < 1 || heer > LaatsteKuspObject) return Fout();
    p = {h.Lengte(heer), heer, &h, IsAfgeleid(h)};
    return true;
  }
  // An object by the first three letters of its name, the whole name when longer. The house and
  // ruler words go first: the German cusp names begin with the house word.
  if (const int o = ObjektVanToken(t); o != 0) {
    if (o < 0) return Fout();
    if (!LeesKaart(kaart)) return false;
    THoroskoop& h = Kaart(kaart);
    p = {h.Lengte(o), o, &h, IsAfgeleid(h)};
    return true;
  }
  // Terms default to the outer chart and may select their own; a term that starts no position is
  // an error here.
  if (tok_.Ruw == "(") {
    // A sum or difference of positions, or with "- -" their great-circle angle.
    Volgende();
    TPositie links;
    int k = kaart;
    if (!LeesPositie(k, links, diepte + 1)) return fout_ ? false : Fout();
    double waarde = links.Lengte;
    bool afgeleid = links.Afgeleid;
    TPositie vorige = links;
    while (tok_.Ruw != ")") {
      if (tok_.Ruw != "+" && tok_.Ruw != "-") return Fout();
      const bool plus = tok_.Ruw == "+";
      Volgende();
      // "- -" takes the great-circle angle between the running value and the right term, with the
      // previous term's and the right term's latitudes (0 for cusps and sums).
      const bool hoek = !plus && tok_.Ruw == "-";
      if (hoek) Volgende();
      TPositie rechts;
      int k2 = kaart;
      if (!LeesPositie(k2, rechts, diepte + 1)) return fout_ ? false : Fout();
      afgeleid = afgeleid || rechts.Afgeleid;
      if (hoek) {
        const double b1 = vorige.Kaart && vorige.Object > 0 ? vorige.Kaart->Breedte(vorige.Object) : 0;
        const double b2 = rechts.Kaart && rechts.Object > 0 ? rechts.Kaart->Breedte(rechts.Object) : 0;
        waarde = HoekAfstand(waarde, rechts.Lengte, b1, b2);
      } else {
        waarde = plus ? waarde + rechts.Lengte : waarde - rechts.Lengte;
      }
      // Each step is normalised: 350 + 20 gives 10.
      waarde = Norm(waarde);
      vorige = rechts;
    }
    // Steps past ")"; a sum has object 0 and no chart, but stays derived when any term was.
    Volgende();
    p = {Norm(waarde), 0, nullptr, afgeleid};
    return true;
  }
  // False without raising the flag: the token starts no position, and Toets tries the other kinds.
  return false;
}

// Here a token that starts no position is an error.
bool TToetsLezer::LeesVolgendePositie(int standaard, TPositie& p) {
  Volgende();
  int kaart = standaard;
  if (LeesPositie(kaart, p)) return true;
  return Fout();
}

// An empty token at the end of the text is an error.
bool TToetsLezer::LeesVergelijking(char& op) {
  Volgende();
  if (tok_.Ruw.empty()) return Fout();
  op = tok_.Ruw[0];
  return op == '<' || op == '=' || op == '>' || Fout();
}

// Any operator other than '>' and '<' is taken as equality; callers pass only the ones they have
// checked.
template <typename T>
bool Vergelijk(char op, T links, T rechts) {
  if (op == '>') return links > rechts;
  if (op == '<') return links < rechts;
  return links == rechts;
}

// The value after the comparison is read with '-' as a word character, so "-5" arrives as one
// token that AlsGeheel parses; a lone "-", as in "- 5", takes the next token as the magnitude, and
// "%" compares with a second variable.
bool TToetsLezer::VariabeleVergelijking() {
  Volgende();
  if (tok_.Tekst.empty()) return Fout();
  const std::string naam = Vouw35(tok_.Tekst);
  char op = 0;
  if (!LeesVergelijking(op)) return false;
  Volgende(true);
  std::int64_t rechts = 0;
  long n = 0;
  if (tok_.Ruw == "-") {
    Volgende(true);
    if (!AlsGeheel(tok_.Tekst, n)) return Fout();
    rechts = -static_cast<std::int64_t>(n);
  } else if (tok_.Ruw == "%") {
    Volgende();
    if (tok_.Tekst.empty()) return Fout();
    // The right variable is read before the left one; both are created with 0 when missing, so "%X
    // = 0" with X unknown is true.
    rechts = ev_.variabelen_.Waarde(Vouw35(tok_.Tekst));
  } else if (AlsGeheel(tok_.Tekst, n)) {
    rechts = n;
  } else {
    return Fout();
  }
  const std::int64_t links = ev_.variabelen_.Waarde(naam);
  return Vergelijk(op, links, rechts);
}

// Property values are always those of chart 1. An unknown property is an error except in
// syntax-only mode; a known property without a value makes the condition false without an error,
// after the whole comparison is read.
bool TToetsLezer::EigenschapVergelijking() {
  auto waarde = [this](double& w, bool& heeft) {
    Volgende();
    if (tok_.Tekst.empty()) return Fout();
    bool nietGevonden = false;
    heeft = false;
    w = ev_.kaart1_.EigenschapWaarde(tok_.Tekst, nietGevonden, heeft);
    if (nietGevonden && !ev_.AlleenSyntax) return Fout();
    return true;
  };
  double links = 0, rechts = 0;
  // heeftRechts starts true because a number on the right always has a value.
  bool heeftLinks = false, heeftRechts = true;
  if (!waarde(links, heeftLinks)) return false;
  char op = 0;
  if (!LeesVergelijking(op)) return false;
  Volgende();
  if (tok_.Ruw == "$") {
    if (!waarde(rechts, heeftRechts)) return false;
  } else {
    bool negatief = false;
    // Here '-' is a separate symbol token, so the sign is read before the number.
    if (tok_.Ruw == "-") {
      negatief = true;
      Volgende();
    }
    if (!AlsGetal(tok_.Tekst, rechts)) return Fout();
    if (negatief) rechts = -rechts;
  }
  if (!heeftLinks || !heeftRechts) return false;
  return Vergelijk(op, links, rechts);
}

bool TToetsLezer::TekenVoorwaarde(int s) {
  int kaart = 1;
  if (!LeesKaart(kaart)) return false;
  const THoroskoop& h = Kaart(kaart);
  // An optional chart selector after the sign name chooses the chart, chart 1 by default.
  if (Is(woorden_.Onderschept)) {
    bool onderschept = true;
    // A sign is intercepted when none of cusps 1..6 lies in it or in the sign six further on,
    // since index mod 6 joins the two: for s = 2, a cusp in sign 2 or in sign 8 means it is not
    // intercepted.
    for (int c = 1; c <= 6; ++c)
      if (Teken(h.Kusp[static_cast<std::size_t>(c)]) % 6 == s % 6) onderschept = false;
    // In syntax-only mode reading goes on, so the IN part is checked too.
    if (!onderschept && !ev_.AlleenSyntax) return false;
    Volgende();
    if (Is(woorden_.In)) {
      int n = 0, k2 = 2;
      if (!LeesHuisNummer(n) || !LeesKaart(k2)) return false;
      const THoroskoop& huizen = Kaart(k2);
      // House n, of chart 2 by default, must hold both the sign's start 30*s and the start of the
      // next sign, sign 11 wrapping to 0.
      return onderschept && InHuis(huizen, n, 30.0 * s) && InHuis(huizen, n, 30.0 * ((s + 1) % 12));
    }
    // Without IN, any further token makes the condition false rather than an error.
    return onderschept && tok_.Leeg();
  }
  // sign < n or sign > n compares the sign's weight share in percent from TekenAandeel.
  if (tok_.Ruw == "<" || tok_.Ruw == ">") {
    const char op = tok_.Ruw[0];
    long n = 0;
    if (!LeesGeheel(n)) return false;
    return Vergelijk(op, TekenAandeel(h, s), static_cast<double>(n));
  }
  return Fout();
}

bool TToetsLezer::InVoorwaarde(const TPositie& p) {
  Volgende();
  const double x = p.Lengte;
  if (tok_.Ruw == "[") {
    // Bounds are degrees.minutes, optionally negative: 10.30 is 10.5 degrees, and -10.00 becomes
    // 350 after Norm.
    auto grens = [this](double& g) {
      Volgende();
      bool negatief = false;
      if (tok_.Ruw == "-") {
        negatief = true;
        Volgende();
      }
      double dm = 0;
      if (!AlsGetal(tok_.Tekst, dm)) return Fout();
      g = DmInGraden(negatief ? -dm : dm);
      return true;
    };
    double van = 0, tot = 0;
    if (!grens(van)) return false;
    Volgende();   // the separator
    if (!grens(tot)) return false;
    van = Norm(van);
    // An upper bound of exactly 360 is kept, so [0, 360] covers the whole circle instead of an
    // empty range.
    if (tot != 360.0) tot = Norm(tot);
    // Half-open and wrapping through 0: [340, 20] takes 350 and 10 but not 20.
    if (van <= tot) return x >= van && x < tot;
    return x >= van || x < tot;
  }
  // A token of one or two characters must be a house number 1..12, in chart 2 by default; any
  // other short token is an error.
  if (!tok_.Leeg() && tok_.Ruw.size() <= 2) {
    long n = 0;
    if (!AlsGeheel(tok_.Tekst, n) || n < 1 || n > 12) return Fout();
    int kaart = 2;
    if (!LeesKaart(kaart)) return false;
    return InHuis(Kaart(kaart), static_cast<int>(n), x);
  }
  // Signs, then elements, then crosses; elements repeat every four signs and crosses every three,
  // so sign 5 is element 2 (5 mod 4 = 1) and cross 3 (5 mod 3 = 2).
  if (const int s = ZoekIn(tok_.Tekst, namen_.teken.data(), 0, 11); s >= 0) return Teken(x) == s;
  if (const int e = ZoekIn(tok_.Tekst, namen_.element.data(), 1, 4); e >= 0)
    return Teken(x) % 4 == e - 1;
  if (const int c = ZoekIn(tok_.Tekst, namen_.kruis.data(), 1, 3); c >= 0)
    return Teken(x) % 3 == c - 1;
  return Fout();
}

bool TToetsLezer::PositieVoorwaarde(const TPositie& p) {
  // The token after the position selects the test.
  if (Is(woorden_.In)) return InVoorwaarde(p);
  if (tok_.Ruw == "=") {
    TPositie a, b;
    // Both ends of the midpoint default to chart 2.
    if (!LeesVolgendePositie(2, a)) return false;
    if (tok_.Ruw != "/") return Fout();
    if (!LeesVolgendePositie(2, b)) return false;
    // d is folded below 180 so the point opposite the average counts too: ends 10 and 350 give m =
    // 180, and p = 1 gives d = 179, inside 180 - orb for any orb above 1.
    const double m = (a.Lengte + b.Lengte) / 2.0;
    double d = std::fabs(m - p.Lengte);
    if (d >= 180.0) d -= 180.0;
    const bool afgeleid = p.Afgeleid || a.Afgeleid || b.Afgeleid;
    // The transit orb applies when any of the three positions comes from a derived chart, the
    // midpoint orb otherwise.
    const double orb = afgeleid ? Instellingen.TraOrb : Instellingen.MidOrb;
    return d < orb || d > 180.0 - orb;
  }
  // True when ZoekAspekt finds no aspect between p and any planet 1..AantalPlaneten of the
  // selected chart, chart 2 by default, other than p's own object.
  if (Is(woorden_.Ongeaspekteerd)) {
    int kaart = 2;
    if (!LeesKaart(kaart)) return false;
    if (p.Object == 0) return false;   // a sum has no object of its own
    const THoroskoop& h = Kaart(kaart);
    for (int o = 1; o <= AantalPlaneten; ++o) {
      if (o == p.Object) continue;
      double afwijking = 0;
      if (ZoekAspekt(true, p.Lengte, h.Lengte(o), afwijking) != 0) return false;
    }
    return true;
  }
  // Cusps and sums, with Object below 1, make this test false.
  if (BegintMet("RETRO", 5)) return p.Object >= 1 && p.Kaart && p.Kaart->Snelheid(p.Object) < 0;
  if (tok_.Ruw == "+" || tok_.Ruw == "-") {
    const bool plus = tok_.Ruw == "+";
    long n = 0;
    if (!LeesGeheel(n)) return false;
    TPositie q;
    if (!LeesVolgendePositie(2, q)) return false;
    // +n Q holds when p's sign is n signs after Q's, -n when it is n signs before: p in sign 3 and
    // Q in sign 0 give verschil 3, matched by +3 and by -9.
    const int verschil = ((Teken(p.Lengte) - Teken(q.Lengte)) % 12 + 12) % 12;
    const long doel = plus ? n : 12 - n;
    return verschil == ((doel % 12) + 12) % 12;
  }
  // Any other token is an aspect name followed by a second position, chart 2 by default; the end
  // of the text is an error.
  if (tok_.Leeg()) return Fout();
  // An aspect name.
  const std::string aspekt = tok_.Tekst;
  TPositie q;
  if (!LeesVolgendePositie(2, q)) return false;
  // The word up to any '!' is compared with the folded names of the aspect table; an unknown word
  // is recorded and reading goes on.
  if (ev_.AlleenSyntax) {
    const std::string zonder = aspekt.substr(0, aspekt.find('!'));
    bool bekend = false;
    for (int r = 1; r <= AantalAspekten && !bekend; ++r)
      bekend = Vouw35(Aspekten[static_cast<std::size_t>(r)].Naam) == zonder;
    if (!bekend) ev_.OnbekendeAspekten.push_back(aspekt);
  }
  const bool afgeleid = p.Afgeleid || q.Afgeleid;
  double afwijking = 0;
  // The first argument is true only when no derived chart took part; result 0 means no aspect, and
  // its absolute value is the table row.
  const int nummer = ZoekAspekt(!afgeleid, p.Lengte, q.Lengte, afwijking);
  if (nummer == 0) return false;
  const std::string naam = Vouw35(Aspekten[static_cast<std::size_t>(std::abs(nummer))].Naam);
  // A word with '!' needs a positive aspect number and the '!' right after the name; a plain word
  // matches either sign of the number.
  if (aspekt.find('!') != std::string::npos) return nummer > 0 && aspekt == naam + "!";
  return aspekt == naam;
}

bool TToetsLezer::VerdelingVoorwaarde(double procent) {
  // Only < or > may follow; the share is compared with a whole number.
  if (tok_.Ruw != "<" && tok_.Ruw != ">") return Fout();
  const char op = tok_.Ruw[0];
  long n = 0;
  if (!LeesGeheel(n)) return false;
  return Vergelijk(op, procent, static_cast<double>(n));
}

// Reads a word starting with the planets keyword, an optional planet chart (1), IN, a house number
// and an optional house chart (2); without IN the result is false, not an error.
bool TToetsLezer::GeenPlaneten() {
  Volgende();
  if (!BegintMet(woorden_.Planeten, 3)) return Fout();
  int planeten = 1;
  if (!LeesKaart(planeten)) return false;
  if (!Is(woorden_.In)) return false;
  int n = 0, huizen = 2;
  if (!LeesHuisNummer(n) || !LeesKaart(huizen)) return false;
  const THoroskoop& hp = Kaart(planeten);
  const THoroskoop& hh = Kaart(huizen);
  for (int o = 1; o <= AantalPlaneten; ++o)
    if (InHuis(hh, n, hp.Lengte(o))) return false;
  return true;
}

bool TToetsLezer::Geslacht() {
  int kaart = 1;
  if (!LeesKaart(kaart)) return false;
  if (tok_.Ruw.empty()) return Fout();
  int sex = 0;
  // The folded first letter decides, or the raw character when folding left nothing; '?' and '/'
  // are symbols and keep their raw form.
  switch (tok_.Tekst.empty() ? tok_.Ruw[0] : tok_.Tekst[0]) {
    case 'M': sex = SexMan; break;
    case 'F': sex = SexVrouw; break;
    case '?': sex = SexOnbekend; break;
    case '/': sex = SexNeutraal; break;
    default: return Fout();
  }
  return Kaart(kaart).Data.Sex == sex;
}

bool TToetsLezer::Precisie() {
  int kaart = 1;
  if (!LeesKaart(kaart)) return false;
  if (tok_.Ruw != "<" && tok_.Ruw != ">") return Fout();
  const char op = tok_.Ruw[0];
  Volgende();
  double hmm = 0;
  if (!AlsGetal(tok_.Tekst, hmm)) return Fout();
  // The limit is in hours.minutes and compared in seconds: 1.30 gives 1.5, so 5400.
  const double grens = DmInGraden(hmm) * 3600.0;
  return Vergelijk(op, static_cast<double>(TijdInSec(Kaart(kaart).Data.Precisie)), grens);
}

bool TToetsLezer::Toets() {
  // The first token is read with '-' as a word character.
  Volgende(true);
  const TToken t = tok_;
  if (t.Ruw == "%") return VariabeleVergelijking();
  if (t.Ruw == "$") return EigenschapVergelijking();
  if (const int s = ZoekIn(t.Tekst, namen_.teken.data(), 0, 11); s >= 0) return TekenVoorwaarde(s);
  {
    int kaart = 1;
    TPositie p;
    // A position that starts here decides the condition; false without the flag means none
    // started, and the first token is set back for the remaining kinds.
    if (LeesPositie(kaart, p)) return PositieVoorwaarde(p);
    if (fout_) return false;
  }
  tok_ = t;
  const int element = ZoekIn(t.Tekst, namen_.element.data(), 1, 4);
  const int kruis = ZoekIn(t.Tekst, namen_.kruis.data(), 1, 3);
  // Elements, crosses and the above-horizon and east titles are distributions: the chart's
  // percentage, compared by < or > with a whole number.
  if (element >= 0 || kruis >= 0 || (!t.Tekst.empty() && (t.Tekst == namen_.boven || t.Tekst == namen_.oost))) {
    int kaart = 1;
    if (!LeesKaart(kaart)) return false;
    const THoroskoop& h = Kaart(kaart);
    const double procent = element >= 0 ? h.Element[static_cast<std::size_t>(element)]
                           : kruis >= 0 ? h.Kruis[static_cast<std::size_t>(kruis)]
                           : t.Tekst == namen_.boven ? h.BovenHorizon
                                                     : h.Oost;
    return VerdelingVoorwaarde(procent);
  }
  if (!t.Tekst.empty() && t.Tekst == namen_.geen) return GeenPlaneten();
  // SEX is compared unfolded against the folded token, in every language.
  if (t.Tekst == "SEX") return Geslacht();
  if (BegintMet(woorden_.Precisie, 4)) return Precisie();
  return Fout();
}

TVoorwaardeEvaluator::TVoorwaardeEvaluator(THoroskoop& kaart1, THoroskoop& kaart2,
                                           TIntVarLijst& variabelen)
    : kaart1_(kaart1), kaart2_(kaart2), variabelen_(variabelen) {}

bool TVoorwaardeEvaluator::Toets(const std::string& voorwaarde, bool& fout) {
  const std::string v = Trim(voorwaarde);
  // Text in double quotes is a keyword test: true when it occurs anywhere in chart 1's keywords by
  // a case-sensitive substring search; a missing closing quote is an error.
  if (!v.empty() && v[0] == '"') {
    if (v.size() < 2 || v.back() != '"') {
      fout = true;
      return false;
    }
    return kaart1_.Data.KeyWords.find(v.substr(1, v.size() - 2)) != std::string::npos;
  }
  // Other conditions are converted from UTF-8 and read; a true value read together with a raised
  // flag counts as false.
  TToetsLezer lezer(*this, Utf8NaarCp1252(v), fout);
  const bool waar = lezer.Toets();
  return waar && !fout;
}

bool TVoorwaardeEvaluator::Voorwaarde(const std::string& regel, bool& fout) {
  return VoorwaardeDiepte(regel, fout, 0);
}

bool TVoorwaardeEvaluator::VoorwaardeDiepte(std::string regel, bool& fout, int diepte) {
  // Once the flag is up, nothing more is evaluated.
  if (fout) return false;
  auto mislukt = [&fout] {
    fout = true;
    return false;
  };
  if (diepte > MaxDiepte) return mislukt();
  regel = Trim(regel);
  if (regel.empty()) return true;
  while (!regel.empty() && regel.back() == ':') regel.pop_back();
  regel = Trim(regel);
  if (regel.empty()) return mislukt();

  bool negatie = false;
  // Negation is only allowed right before a brace: "/{A}" negates A, "/A" is an error.
  if (regel[0] == '/') {
    negatie = true;
    regel = Trim(regel.substr(1));
    if (regel.empty() || regel[0] != '{') return mislukt();
  }
  std::string links, rechts;
  char op = 0;
  if (regel[0] == '{') {
    int niveau = 0;
    std::size_t sluit = std::string::npos;
    // The matching brace is found by counting levels; the text after it must be empty or start
    // with & or ;, whose right side is the whole rest.
    for (std::size_t i = 0; i < regel.size(); ++i) {
      if (regel[i] == '{') ++niveau;
      if (regel[i] == '}' && --niveau == 0) {
        sluit = i;
        break;
      }
    }
    if (sluit == std::string::npos) return mislukt();
    links = regel.substr(1, sluit - 1);
    const std::string rest = Trim(regel.substr(sluit + 1));
    if (!rest.empty()) {
      op = rest[0];
      rechts = Trim(rest.substr(1));
    }
  } else {
    // Without a leading brace the line splits at the first "&" before any brace, else at the first
    // ";": A;B&C reads as {A;B}&C and A&B;C as A&{B;C}; with neither it is one atomic condition.
    const std::size_t accolade = regel.find('{');
    auto voor = [accolade](std::size_t p) { return p != std::string::npos && p < accolade; };
    const std::size_t en = regel.find('&');
    const std::size_t of = regel.find(';');
    const std::size_t p = voor(en) ? en : voor(of) ? of : std::string::npos;
    if (p == std::string::npos) return Toets(regel, fout);
    op = regel[p];
    links = regel.substr(0, p);
    rechts = regel.substr(p + 1);
  }
  bool waarde = VoorwaardeDiepte(links, fout, diepte + 1);
  if (fout) return false;
  // The negation applies to the braced part before the operator: /{A}&B is (not A) and B.
  if (negatie) waarde = !waarde;
  if (op == 0) return waarde;
  if (op != '&' && op != ';') return mislukt();
  // "&" needs its right side only after a true left side, ";" only after a false one; syntax-only
  // mode reads it anyway without letting it change the value.
  const bool rechtsNodig = op == '&' ? waarde : !waarde;
  if (rechtsNodig || AlleenSyntax) {
    const bool r = VoorwaardeDiepte(rechts, fout, diepte + 1);
    if (fout) return false;
    if (rechtsNodig) waarde = r;
  }
  return waarde;
}

}  // namespace orvan
