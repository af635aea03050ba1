/*
 * Parses one data line of a zone's hour table: three blank-separated numbers (a date compared as
 * year*10000+month*100+day, an h.mm clock time and the h.mm offset to Greenwich time), then one
 * separator character, a flag position where '?' marks the line as uncertain, and a comment of at
 * most MaxUurCommentaar characters. A number out of range or badly formed rejects the whole line.
 */
#include "time_place/UurTabelRegel.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace orvan {

namespace {

bool IsBlanco(char c) { return c == ' ' || c == '\t'; }

// A number of the form [-|+]digits[.digits] from position p on (after blanks).
bool LeesGetal(const std::string& s, std::size_t& p, double& waarde) {
  while (p < s.size() && IsBlanco(s[p])) ++p;
  const std::size_t begin = p;
  if (p < s.size() && (s[p] == '-' || s[p] == '+')) ++p;
  std::size_t cijfers = 0;
  while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) ++p, ++cijfers;
  if (p < s.size() && s[p] == '.') {
    ++p;
    while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) ++p, ++cijfers;
  }
  // At least one digit is needed, and the number must end at a blank or the line end, so "12a", a
  // lone "-" or a lone "." fail here.
  if (cijfers == 0 || (p < s.size() && !IsBlanco(s[p]))) return false;
  // Only the checked span goes to strtod, so its parse covers the same characters the scan
  // accepted.
  waarde = std::strtod(s.substr(begin, p - begin).c_str(), nullptr);
  return std::isfinite(waarde);
}

}  // namespace

bool LeesUurTabelRegel(const std::string& regelIn, TUurTabelRegel& r) {
  std::string regel = regelIn;
  if (!regel.empty() && regel.back() == '\r') regel.pop_back();
  std::size_t p = 0;
  double datum = 0, tijd = 0, verschil = 0;
  if (!LeesGetal(regel, p, datum) || !LeesGetal(regel, p, tijd) || !LeesGetal(regel, p, verschil))
    return false;
  if (datum < -99999999 || datum > 99999999 || tijd < 0 || tijd >= 24 ||
      std::fabs(verschil) >= 24)
    return false;
  r.datum = std::lround(datum);
  r.tijd = std::lround(tijd * 100);
  // The time is held as hhmm, e.g. 9.05 becomes 905; 9.75 gives 975, whose minutes 75 are refused.
  if (r.tijd % 100 >= 60 || r.tijd >= 2400) return false;   // 23.995 and above round to 24.00
  r.verschil = verschil;
  // The separator, the flag, the comment.
  if (p < regel.size()) ++p;
  r.onzeker = p < regel.size() && regel[p] == '?';
  if (p < regel.size()) ++p;
  r.commentaar = p < regel.size() ? regel.substr(p, MaxUurCommentaar) : std::string();
  return true;
}

}  // namespace orvan
