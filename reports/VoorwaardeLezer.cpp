/*
 * Reads the tokens and positions of one atomic condition. LeesToken cuts the next token off the
 * front of the remaining text and folds words, and TVoorwaardeLezer keeps the current token in
 * tok_, advancing with Volgende. LeesKaart and LeesPositie leave the token after what they read
 * current, while LeesGeheel and LeesVergelijking leave the token they checked current, so calls
 * chain in the order of the text. A failing read goes through Fout, which raises the shared error
 * flag; only LeesPositie can give false without it, when the current token starts no position.
 */
#include "reports/VoorwaardeLezer.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <mutex>

#include "astro/AstroGlo.h"
#include "horoscope/THoroskoop.h"
#include "astro/AstroTermen.h"
#include "shell/Instellingen.h"
#include "shell/LangUtils.h"
#include "time_place/NaamBew.h"

namespace orvan {

namespace {

// One row per language 1..4, in the field order of TVoorwaardeWoorden; VoorwaardeWoorden falls
// back to the first row for any other language number.
const std::array<TVoorwaardeWoorden, 4> Woorden = {{
    {"IN", "PLA", "ONDERSCHEPT", "ONGEASPEKTEERD", "HEER", "PREC", "HUIS"},
    {"IN", "PLA", "INTERCEPTED", "UNASPECTED", "RULER", "PREC", "HOUS"},
    {"EN", "PLA", "INTERCEPTE", "NONASPECTEE", "MAITRE", "PREC", "MAIS"},
    {"IN", "PLA", "UNTERDRUCKT", "UNASPEKTIERT", "HERRSCHER", "PRAZ", "HAUS"},
}};

// Besides ASCII letters, digits, '!', '.' and '_', the listed code-page values count as letters;
// '-' joins a word only with minInWoord, so "-5" can then be one token.
bool IsWoordTeken(unsigned char c, bool minInWoord) {
  if (c == '!' || c == '.' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
      (c >= 'a' && c <= 'z'))
    return true;
  if ((c >= 192 && c <= 214) || (c >= 216 && c <= 246) || c >= 248) return true;
  if (c == 138 || c == 140 || c == 154 || c == 156 || c == 159) return true;
  return minInWoord && c == '-';
}

// Symbols are single-character tokens; '-' is listed here, but LeesToken tests IsWoordTeken first,
// so with minInWoord it becomes part of a word instead.
bool IsSymbool(unsigned char c) {
  switch (c) {
    case '$': case '%': case '(': case ')': case '+': case ',': case '-': case '/': case '<':
    case '=': case '>': case '?': case '[':
      return true;
    default:
      return false;
  }
}

// Transit, secondary progression and primary direction charts are the derived ones; positions
// taken from them carry the Afgeleid flag.
bool IsAfgeleid(const THoroskoop& h) {
  return h.Soort == SoortTransit || h.Soort == SoortSekProg || h.Soort == SoortPrimDir;
}

}  // namespace

namespace voorwaarde {

// The whole string must be consumed, so "" and "12x" fail. A leading '+' is skipped here; a
// leading '-' is left to from_chars, which accepts it.
bool AlsGeheel(const std::string& s, long& waarde) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = b + s.size();
  if (*b == '+') ++b;
  const auto [p, ec] = std::from_chars(b, e, waarde);
  return ec == std::errc() && p == e;
}

// Fixed notation only: "1e3" is not consumed whole, "10.30" gives 10.3 for callers that read it as
// degrees.minutes. Infinite and NaN results are refused.
bool AlsGetal(const std::string& s, double& waarde) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = b + s.size();
  const auto [p, ec] = std::from_chars(b, e, waarde, std::chars_format::fixed);
  return ec == std::errc() && p == e && std::isfinite(waarde);
}

// fmod keeps the sign of x, so negative values are shifted up: Norm(-30) = 330. A tiny negative
// remainder can round to exactly 360 after the addition, and that case is set to 0 to keep the
// result below 360.
double Norm(double x) {
  double r = std::fmod(x, 360.0);
  if (r < 0) r += 360.0;
  if (r >= 360.0) r = 0;
  return r;
}

// Thirty-degree slices from 0: Teken(95) = 3.
int Teken(double lengte) {
  const int s = static_cast<int>(std::floor(Norm(lengte) / 30.0));
  return s < 0 ? 0 : (s > 11 ? 11 : s);
}

// One set per language, made on first use and then only read: the evaluations of a pass over
// many records run on several threads at once.
const TNamen& Namen() {
  static std::array<TNamen, AantalTalen + 1> namen;   // by language number
  static std::array<std::atomic<bool>, AantalTalen + 1> gemaakt{};
  static std::mutex slot;
  // Language numbers outside 1..AantalTalen share slot 0.
  const std::size_t t = HuidigeTaal >= 1 && HuidigeTaal <= AantalTalen ? HuidigeTaal : 0;
  // The acquire load pairs with the release store below, so a thread that sees the flag also sees
  // the finished names without taking the lock.
  if (gemaakt[t].load(std::memory_order_acquire)) return namen[t];
  std::lock_guard<std::mutex> l(slot);
  TNamen& n = namen[t];
  // Checked again under the lock, because another thread may have built this set between the first
  // load and the lock.
  if (!gemaakt[t].load(std::memory_order_relaxed)) {
    for (int o = 1; o <= LaatsteKuspObject; ++o) n.objekt[o] = Vouw35(ObjektNaam(o));
    for (int s = 0; s < 12; ++s) n.teken[s] = Vouw35(TekenNaam(s));
    for (int e = 1; e <= 4; ++e) n.element[e] = Vouw35(ElementNaam(e));
    for (int k = 1; k <= 3; ++k) n.kruis[k] = Vouw35(KruisNaam(k));
    n.geen = Vouw35(VerdelingTitel(TVerdelingTitel::Geen));
    n.boven = Vouw35(VerdelingTitel(TVerdelingTitel::Boven));
    n.oost = Vouw35(VerdelingTitel(TVerdelingTitel::Oost));
    n.taal = HuidigeTaal;
    gemaakt[t].store(true, std::memory_order_release);
  }
  return n;
}

}  // namespace voorwaarde

using namespace voorwaarde;

// Each character is folded with VouwTeken; with houdUitroep a '!' is copied unchanged, as
// LeesToken asks for every word token.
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

// Tokens starting with a digit are never objects. Objects are tried in number order and the first
// sharing the first three letters decides: if an object's folded name were SUN, "SU" would not
// match it, "SUN" would give the object and "SUNN" would give -1.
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

// The house runs from its cusp up to the next cusp, house 12 ending at cusp 1. When that interval
// crosses 0 degrees the test becomes an or: cusps 330 and 10 take 350 and 5, but not 20.
bool InHuis(const THoroskoop& h, int huis, double lengte) {
  if (huis < 1 || huis > 12) return false;
  const double van = Norm(h.Kusp[static_cast<std::size_t>(huis)]);
  const double tot = Norm(h.Kusp[static_cast<std::size_t>(huis % 12 + 1)]);
  const double x = Norm(lengte);
  if (van <= tot) return x >= van && x < tot;
  return x >= van || x < tot;
}

// Leading separators are skipped; when only separators remain, the text is emptied and an empty
// token returned. "10.30" stays one token because '.' is a word character, and "SUN(R)" gives SUN,
// (, R and ) in turn.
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
  // Numbers, negative numbers and symbols keep their raw text so AlsGeheel and AlsGetal see the
  // digits; only words are folded.
  const bool cijfer = t.Ruw[0] >= '0' && t.Ruw[0] <= '9';
  const bool negatief = t.Ruw.size() > 1 && t.Ruw[0] == '-' && t.Ruw[1] >= '0' && t.Ruw[1] <= '9';
  const bool symbool = !IsWoordTeken(c, minInWoord);
  t.Tekst = cijfer || negatief || symbool ? t.Ruw : VouwCp1252(t.Ruw, true);
  return t;
}

TVoorwaardeLezer::TVoorwaardeLezer(THoroskoop& kaart1, THoroskoop& kaart2,
                                   const std::string& cp1252, bool& fout)
    : kaart1_(kaart1), kaart2_(kaart2), rest_(cp1252), fout_(fout),
      woorden_(VoorwaardeWoorden(HuidigeTaal)), namen_(Namen()) {}

// Without "(" the token just read stays current and `kaart` is left as the caller's default. A, D,
// P or T choose chart 1, B or R chart 2; any other letter, or a missing ")", is an error.
bool TVoorwaardeLezer::LeesKaart(int& kaart) {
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

bool TVoorwaardeLezer::LeesGeheel(long& waarde) {
  Volgende();
  return AlsGeheel(tok_.Tekst, waarde) || Fout();
}

// A house number 1..12 from the next token. House 0 passes no house and is refused.
bool TVoorwaardeLezer::LeesHuisNummer(int& huis) {
  // Read as long so that a number beyond int is refused by the range test rather than truncated.
  long n = 0;
  if (!LeesGeheel(n)) return false;
  if (n < 1 || n > 12) return Fout();
  huis = static_cast<int>(n);
  return true;
}

bool TVoorwaardeLezer::LeesPositie(int& kaart, TPositie& p, int diepte) {
  if (diepte > MaxDiepte) return Fout();
  const std::string& t = tok_.Tekst;
  // The house word is matched on its first four letters, the ruler word whole; both take a house
  // number and an optional chart.
  const bool huis = BegintMet(woorden_.Huis, 4);
  if (huis || Is(woorden_.Heer)) {
    int n = 0;
    if (!LeesHuisNummer(n) || !LeesKaart(kaart)) return false;
    THoroskoop& h = Kaart(kaart);
    const double kusp = h.Kusp[static_cast<std::size_t>(n)];
    if (huis) {
      // A cusp records -n as its object, so tests that need Object > 0, such as latitude in a
      // great-circle angle, leave it out.
      p = {Norm(kusp), -n, &h, IsAfgeleid(h)};
      return true;
    }
    // The ruler comes from the settings, indexed by the sign of the cusp plus one: a cusp at 95
    // degrees is sign 3, so Tekenheren[4].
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
  // Each term of a sum starts with the outer chart as its default and may select its own; the
  // outer `kaart` is left unchanged.
  if (tok_.Ruw == "(") {
    // A sum or difference of positions, or with "- -" their great-circle angle.
    Volgende();
    TPositie links;
    int k = kaart;
    // A term that starts no position is an error here, although LeesPositie itself gave false
    // without raising the flag.
    if (!LeesPositie(k, links, diepte + 1)) return fout_ ? false : Fout();
    double waarde = links.Lengte;
    bool afgeleid = links.Afgeleid;
    TPositie vorige = links;
    while (tok_.Ruw != ")") {
      if (tok_.Ruw != "+" && tok_.Ruw != "-") return Fout();
      const bool plus = tok_.Ruw == "+";
      Volgende();
      // A "-" directly followed by another "-" is the angle operator: the great-circle angle
      // between the running value and the right term, with the latitude of the previous term and
      // of the right term (0 for cusps and sums).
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
      // Every step is normalised: (SUN + MOON) at 350 and 20 gives 10.
      waarde = Norm(waarde);
      vorige = rechts;
    }
    // Steps past ")" so the token after the sum is current; a sum has no object or chart of its
    // own.
    Volgende();
    p = {Norm(waarde), 0, nullptr, afgeleid};
    return true;
  }
  // No position starts here: false without raising the flag, so the caller can try other kinds of
  // condition.
  return false;
}

// Unlike LeesPositie, a token that starts no position is an error here.
bool TVoorwaardeLezer::LeesVolgendePositie(int standaard, TPositie& p) {
  Volgende();
  int kaart = standaard;
  if (LeesPositie(kaart, p)) return true;
  return Fout();
}

bool TVoorwaardeLezer::LeesVergelijking(char& op) {
  Volgende();
  // An empty token, at the end of the text, is an error.
  if (tok_.Ruw.empty()) return Fout();
  op = tok_.Ruw[0];
  return op == '<' || op == '=' || op == '>' || Fout();
}

}  // namespace orvan
