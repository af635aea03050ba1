/*
 * Evaluates condition lines against two charts and a list of integer variables. Voorwaarde splits
 * a line into braced groups, "/" negation, "&" (and) and ";" (or), and evaluates the right side
 * only when it can change the result. The atoms go to Toets: a quoted text is searched in chart
 * 1's keywords, and any other text is converted to code page 1252 and read by TToetsLezer. A
 * syntax error sets `fout` and makes the result false. In AlleenSyntax mode both sides of every
 * operator are read and unknown aspect names are collected.
 */
#include "reports/VoorwaardeEvaluator.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "astro/AstroGlo.h"
#include "horoscope/THoroskoop.h"
#include "reports/VoorwaardeLezer.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/Cp1252.h"
#include "time_place/JulDayF.h"
#include "time_place/NaamBew.h"
#include "time_place/PltsTijdRec.h"

namespace orvan {

using namespace voorwaarde;

namespace {

// Every byte up to and including the space is trimmed, so control characters go too.
std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

// Returns the first index in van..tot whose name is exactly the text, or -1. The caller must pass
// bounds that fit the array, and an empty text never matches.
int ZoekIn(const std::string& t, const std::string* namen, int van, int tot) {
  if (t.empty()) return -1;
  for (int i = van; i <= tot; ++i)
    if (namen[i] == t) return i;
  return -1;
}

// The share in percent of the fifteen weights of the settings whose objects lie in sign s.
double TekenAandeel(const THoroskoop& h, int s) {
  // With weights that sum to 20, of which 5 lie in sign s, the result is 25. When all weights are
  // zero, the result is 0 instead of a division by zero.
  double totaal = 0, inTeken = 0;
  for (int i = 1; i <= TInstellingen::AantalGewichten; ++i) {
    const double g = Instellingen.Gewicht[static_cast<std::size_t>(i)];
    totaal += g;
    if (Teken(h.Lengte(AspektObject(i))) == s) inTeken += g;
  }
  return totaal > 0 ? 100.0 * inTeken / totaal : 0.0;
}

}  // namespace

// The reading of one atomic condition: the rest of the text, the current token and the charts
// (TVoorwaardeLezer), and the conditions with the evaluator's variables and mode.
class TToetsLezer : public TVoorwaardeLezer {
 public:
  // The reader uses the evaluator's charts and writes its syntax errors straight into the caller's
  // `fout`.
  TToetsLezer(TVoorwaardeEvaluator& ev, const std::string& cp1252, bool& fout)
      : TVoorwaardeLezer(ev.kaart1_, ev.kaart2_, cp1252, fout), ev_(ev) {}

  bool Toets();

 private:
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
};

// Any operator other than '>' or '<' means equality; for doubles that is an exact comparison.
template <typename T>
bool Vergelijk(char op, T links, T rechts) {
  if (op == '>') return links > rechts;
  if (op == '<') return links < rechts;
  return links == rechts;
}

// Reads "%name op value", where the value is an integer, "-" and an integer, or "%" and another
// variable. Names are folded with Vouw35, so the lookup matches however the name is written.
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
    rechts = ev_.variabelen_.Waarde(Vouw35(tok_.Tekst));
  } else if (AlsGeheel(tok_.Tekst, n)) {
    rechts = n;
  } else {
    return Fout();
  }
  const std::int64_t links = ev_.variabelen_.Waarde(naam);
  return Vergelijk(op, links, rechts);
}

// Reads "$property op value", where the value is a number (with an optional "-") or "$" and a
// second property. A property name that is not found is a syntax error, except when only the
// syntax is checked.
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
  // A number on the right always has a value, so only a right-hand property can clear heeftRechts.
  bool heeftLinks = false, heeftRechts = true;
  if (!waarde(links, heeftLinks)) return false;
  char op = 0;
  if (!LeesVergelijking(op)) return false;
  Volgende();
  if (tok_.Ruw == "$") {
    if (!waarde(rechts, heeftRechts)) return false;
  } else {
    bool negatief = false;
    if (tok_.Ruw == "-") {
      negatief = true;
      Volgende();
    }
    if (!AlsGetal(tok_.Tekst, rechts)) return Fout();
    if (negatief) rechts = -rechts;
  }
  // When a property has no value, the condition is false without an error.
  if (!heeftLinks || !heeftRechts) return false;
  return Vergelijk(op, links, rechts);
}

// Reads a sign followed by a chart (default 1), then either the word for intercepted or "<" / ">"
// with a percentage.
bool TToetsLezer::TekenVoorwaarde(int s) {
  int kaart = 1;
  if (!LeesKaart(kaart)) return false;
  const THoroskoop& h = Kaart(kaart);
  if (Is(woorden_.Onderschept)) {
    bool onderschept = true;
    // Comparing modulo 6 handles a sign and its opposite together; for example, signs 3 and 9 both
    // give 3. One cusp from 1 to 6 in either of them means the sign is not intercepted.
    for (int c = 1; c <= 6; ++c)
      if (Teken(h.Kusp[static_cast<std::size_t>(c)]) % 6 == s % 6) onderschept = false;
    // In syntax mode reading goes on even when the sign is not intercepted, so the rest of the
    // text is still checked.
    if (!onderschept && !ev_.AlleenSyntax) return false;
    Volgende();
    if (Is(woorden_.In)) {
      int n = 0, k2 = 2;
      if (!LeesHuisNummer(n) || !LeesKaart(k2)) return false;
      const THoroskoop& huizen = Kaart(k2);
      // The sign lies inside house n when both its start and the next sign's start fall in that
      // house; for s = 2 these are 60° and 90°.
      return onderschept && InHuis(huizen, n, 30.0 * s) && InHuis(huizen, n, 30.0 * ((s + 1) % 12));
    }
    return onderschept && tok_.Leeg();
  }
  // The share of the weights in sign s (TekenAandeel) is compared with a whole percentage.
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
  // Bounds are given in degrees and minutes, with an optional "-"; any one token between them is
  // skipped as the separator.
  if (tok_.Ruw == "[") {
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
    // An upper bound of exactly 360 is kept, so a range ending at 360 reaches to the end of the
    // circle instead of collapsing to 0.
    if (tot != 360.0) tot = Norm(tot);
    // Ranges include their start and exclude their end. When van > tot the range wraps: [350, 10]
    // is true from 350° up to 360° and from 0° up to 10°.
    if (van <= tot) return x >= van && x < tot;
    return x >= van || x < tot;
  }
  // A token of at most two characters must be a house number from 1 to 12, followed by the chart
  // of the houses (default 2).
  if (!tok_.Leeg() && tok_.Ruw.size() <= 2) {
    long n = 0;
    if (!AlsGeheel(tok_.Tekst, n) || n < 1 || n > 12) return Fout();
    int kaart = 2;
    if (!LeesKaart(kaart)) return false;
    return InHuis(Kaart(kaart), static_cast<int>(n), x);
  }
  // The sign indices are 0..11. Elements repeat every 4 signs and crosses every 3; for example,
  // sign 4 has element 1 (4 % 4 = 0) and cross 2 (4 % 3 = 1).
  if (const int s = ZoekIn(tok_.Tekst, namen_.teken.data(), 0, 11); s >= 0) return Teken(x) == s;
  if (const int e = ZoekIn(tok_.Tekst, namen_.element.data(), 1, 4); e >= 0)
    return Teken(x) % 4 == e - 1;
  if (const int c = ZoekIn(tok_.Tekst, namen_.kruis.data(), 1, 3); c >= 0)
    return Teken(x) % 3 == c - 1;
  return Fout();
}

bool TToetsLezer::PositieVoorwaarde(const TPositie& p) {
  if (Is(woorden_.In)) return InVoorwaarde(p);
  // For the midpoint test, the plain average of the two longitudes is one of the two midpoints.
  // Folding by 180 accepts the other one as well: with a = 10, b = 350 and p = 1, m = 180, so d =
  // 179, which is above 180 − orb.
  if (tok_.Ruw == "=") {
    TPositie a, b;
    if (!LeesVolgendePositie(2, a)) return false;
    if (tok_.Ruw != "/") return Fout();
    if (!LeesVolgendePositie(2, b)) return false;
    const double m = (a.Lengte + b.Lengte) / 2.0;
    double d = std::fabs(m - p.Lengte);
    if (d >= 180.0) d -= 180.0;
    const bool afgeleid = p.Afgeleid || a.Afgeleid || b.Afgeleid;
    const double orb = afgeleid ? Instellingen.TraOrb : Instellingen.MidOrb;
    return d < orb || d > 180.0 - orb;
  }
  // True when the position makes no aspect with any other planet of the chart (default 2).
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
  // Only the first five letters are compared. It is true only for a position of an object in a
  // chart that is moving backward.
  if (BegintMet("RETRO", 5)) return p.Object >= 1 && p.Kaart && p.Kaart->Snelheid(p.Object) < 0;
  if (tok_.Ruw == "+" || tok_.Ruw == "-") {
    const bool plus = tok_.Ruw == "+";
    long n = 0;
    if (!LeesGeheel(n)) return false;
    TPositie q;
    if (!LeesVolgendePositie(2, q)) return false;
    // This is the sign distance counted forward from q to p. With p in sign 1 and q in sign 10 it
    // is ((1 − 10) % 12 + 12) % 12 = 3, so "+3" matches and "-9" (12 − 9) does too.
    const int verschil = ((Teken(p.Lengte) - Teken(q.Lengte)) % 12 + 12) % 12;
    const long doel = plus ? n : 12 - n;
    return verschil == ((doel % 12) + 12) % 12;
  }
  if (tok_.Leeg()) return Fout();
  // An aspect name.
  const std::string aspekt = tok_.Tekst;
  TPositie q;
  if (!LeesVolgendePositie(2, q)) return false;
  // Here only the name is checked: the text before any "!" is compared with each folded aspect
  // name, and unknown names are kept for the caller.
  if (ev_.AlleenSyntax) {
    const std::string zonder = aspekt.substr(0, aspekt.find('!'));
    bool bekend = false;
    for (int r = 1; r <= AantalAspekten && !bekend; ++r)
      bekend = Vouw35(Aspekten[static_cast<std::size_t>(r)].Naam) == zonder;
    if (!bekend) ev_.OnbekendeAspekten.push_back(aspekt);
  }
  const bool afgeleid = p.Afgeleid || q.Afgeleid;
  double afwijking = 0;
  // Two natal positions use the natal orbs; a derived position on either side changes the first
  // argument.
  const int nummer = ZoekAspekt(!afgeleid, p.Lengte, q.Lengte, afwijking);
  if (nummer == 0) return false;
  const std::string naam = Vouw35(Aspekten[static_cast<std::size_t>(std::abs(nummer))].Naam);
  // A name ending in "!" also requires a positive aspect number from ZoekAspekt.
  if (aspekt.find('!') != std::string::npos) return nummer > 0 && aspekt == naam + "!";
  return aspekt == naam;
}

bool TToetsLezer::VerdelingVoorwaarde(double procent) {
  if (tok_.Ruw != "<" && tok_.Ruw != ">") return Fout();
  const char op = tok_.Ruw[0];
  long n = 0;
  if (!LeesGeheel(n)) return false;
  return Vergelijk(op, procent, static_cast<double>(n));
}

// Reads "geen", a word starting with the first three letters of the planets word, a planet chart
// (default 1), "in", a house number and a house chart (default 2). It is true when no planet of
// the first chart falls in that house.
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

// Only the first character counts: M, F, "?" or "/"; anything else is a syntax error.
bool TToetsLezer::Geslacht() {
  int kaart = 1;
  if (!LeesKaart(kaart)) return false;
  if (tok_.Ruw.empty()) return Fout();
  int sex = 0;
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
  // The limit is converted through DmInGraden and then to seconds, so it can be compared with the
  // chart's precision in seconds.
  const double grens = DmInGraden(hmm) * 3600.0;
  return Vergelijk(op, static_cast<double>(TijdInSec(Kaart(kaart).Data.Precisie)), grens);
}

// Forms are tried in this order: variable, property, sign, position, distribution, "geen", SEX,
// precision. A sign name is tested before positions.
bool TToetsLezer::Toets() {
  Volgende(true);
  const TToken t = tok_;
  if (t.Ruw == "%") return VariabeleVergelijking();
  if (t.Ruw == "$") return EigenschapVergelijking();
  if (const int s = ZoekIn(t.Tekst, namen_.teken.data(), 0, 11); s >= 0) return TekenVoorwaarde(s);
  {
    int kaart = 1;
    TPositie p;
    if (LeesPositie(kaart, p)) return PositieVoorwaarde(p);
    // A position that fails with a syntax error ends the test. A position that fails without one
    // falls through to the later forms.
    if (fout_) return false;
  }
  // Reading a position may have moved the current token, so the first token is restored before the
  // other forms are tried.
  tok_ = t;
  const int element = ZoekIn(t.Tekst, namen_.element.data(), 1, 4);
  const int kruis = ZoekIn(t.Tekst, namen_.kruis.data(), 1, 3);
  // Element and cross percentages come from the chart's arrays, and the boven and oost words from
  // its horizon and east shares; each is compared by VerdelingVoorwaarde.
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
  if (t.Tekst == "SEX") return Geslacht();
  if (BegintMet(woorden_.Precisie, 4)) return Precisie();
  return Fout();
}

// Only references are kept, so the charts and the variable list must outlive the evaluator.
TVoorwaardeEvaluator::TVoorwaardeEvaluator(THoroskoop& kaart1, THoroskoop& kaart2,
                                           TIntVarLijst& variabelen)
    : kaart1_(kaart1), kaart2_(kaart2), variabelen_(variabelen) {}

bool TVoorwaardeEvaluator::Toets(const std::string& voorwaarde, bool& fout) {
  const std::string v = Trim(voorwaarde);
  // A quoted condition searches chart 1's keywords for the text between the quotes. A missing
  // closing quote, or a lone quote, is a syntax error.
  if (!v.empty() && v[0] == '"') {
    if (v.size() < 2 || v.back() != '"') {
      fout = true;
      return false;
    }
    return kaart1_.Data.KeyWords.find(v.substr(1, v.size() - 2)) != std::string::npos;
  }
  // The reader works on code page 1252 text, so its name tables are compared as code page 1252.
  TToetsLezer lezer(*this, Utf8NaarCp1252(v), fout);
  const bool waar = lezer.Toets();
  return waar && !fout;
}

bool TVoorwaardeEvaluator::Voorwaarde(const std::string& regel, bool& fout) {
  return VoorwaardeDiepte(regel, fout, 0);
}

bool TVoorwaardeEvaluator::VoorwaardeDiepte(std::string regel, bool& fout, int diepte) {
  // Once an error is set, the rest of the line is not evaluated.
  if (fout) return false;
  auto mislukt = [&fout] {
    fout = true;
    return false;
  };
  // Each split adds one level, so a chain of operators in a line is limited by MaxDiepte as well
  // as nesting.
  if (diepte > MaxDiepte) return mislukt();
  regel = Trim(regel);
  // An empty condition or part holds, so an operator with nothing after it leaves the left value
  // unchanged.
  if (regel.empty()) return true;
  while (!regel.empty() && regel.back() == ':') regel.pop_back();
  regel = Trim(regel);
  // A line made of colons only is an error.
  if (regel.empty()) return mislukt();

  bool negatie = false;
  // Negation is allowed only before a braced group.
  if (regel[0] == '/') {
    negatie = true;
    regel = Trim(regel.substr(1));
    if (regel.empty() || regel[0] != '{') return mislukt();
  }
  std::string links, rechts;
  char op = 0;
  // The matching close brace is found by counting levels. The operator is the first character
  // after the group, and the rest forms the right side.
  if (regel[0] == '{') {
    int niveau = 0;
    std::size_t sluit = std::string::npos;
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
    // Outside braces, the line is split at the first "&" that comes before any "{"; only when
    // there is none is it split at ";".
    const std::size_t accolade = regel.find('{');
    auto voor = [accolade](std::size_t p) { return p != std::string::npos && p < accolade; };
    const std::size_t en = regel.find('&');
    const std::size_t of = regel.find(';');
    // Because "&" is preferred, "A;B&C" is read as (A;B) & C. Because the right side is evaluated
    // recursively, "A&B;C" is read as A & (B;C).
    const std::size_t p = voor(en) ? en : voor(of) ? of : std::string::npos;
    if (p == std::string::npos) return Toets(regel, fout);
    op = regel[p];
    links = regel.substr(0, p);
    rechts = regel.substr(p + 1);
  }
  // Negation applies to the braced group only, before the operator is applied.
  bool waarde = VoorwaardeDiepte(links, fout, diepte + 1);
  if (fout) return false;
  if (negatie) waarde = !waarde;
  if (op == 0) return waarde;
  if (op != '&' && op != ';') return mislukt();
  // "&" needs the right side only after a true left side, and ";" only after a false one. In
  // syntax mode the right side is always read, but its value is used only when it is needed.
  const bool rechtsNodig = op == '&' ? waarde : !waarde;
  if (rechtsNodig || AlleenSyntax) {
    const bool r = VoorwaardeDiepte(rechts, fout, diepte + 1);
    if (fout) return false;
    if (rechtsNodig) waarde = r;
  }
  return waarde;
}

}  // namespace orvan
