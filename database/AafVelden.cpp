// The pieces of an AAF line.

#include "database/AafVelden.h"

#include <cctype>

#include "shell/Cp1252.h"

namespace orvan {

// Walks the text one sequence at a time. The lead byte fixes how many continuation bytes follow
// and the payload bits it carries. Example: "é" as C3 A9 gives n=1 and cp=3, then
// (3<<6)|0x29=0xE9, and i moves on by 2. Leads C0, C1 and F5 to FF are refused outright, so
// two-byte forms need no overlong test.
bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int n = 0;
    char32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) n = 1, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 2, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 3, cp = c & 0x07;
    else return false;
    // The last continuation byte sits at i+n, so i+n equal to the size already runs past the end.
    // Example: size 2, i=0, n=2 is refused.
    if (i + static_cast<std::size_t>(n) >= s.size()) return false;
    for (int k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // The F4 lead can still encode 0x110000 or more (F4 90 80 80), hence the upper bound for
    // four-byte forms.
    if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += static_cast<std::size_t>(n) + 1;
  }
  return true;
}

// Only bytes below 0x20 other than tab are dropped; bytes from 0x80 on stay because the test is
// unsigned. Blanks at the end are kept. The whole line is converted from code page 1252 only when
// it fails the UTF-8 test as a whole.
std::string AafRegelTekst(std::string_view ruw) {
  std::string s;
  s.reserve(ruw.size());
  for (char c : ruw)
    if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') s += c;
  std::size_t begin = 0;
  while (begin < s.size() && (s[begin] == ' ' || s[begin] == '\t')) ++begin;
  s.erase(0, begin);
  return IsUtf8(s) ? s : Cp1252NaarUtf8(s);
}

// Only the first tag.size() characters are compared, so anything may follow the tag.
bool BegintMetTag(const std::string& regel, std::string_view tag) {
  if (regel.size() < tag.size()) return false;
  for (std::size_t i = 0; i < tag.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(regel[i])) != tag[i]) return false;
  return true;
}

// When no comma is left, the whole rest is the field and rest becomes empty, so later calls return
// empty fields. With `laatste`, commas stay inside the field.
std::string NeemAafVeld(std::string_view& rest, bool laatste) {
  std::string_view veld = rest;
  if (!laatste) {
    const auto komma = rest.find(',');
    if (komma == std::string_view::npos) {
      rest = {};
    } else {
      veld = rest.substr(0, komma);
      rest.remove_prefix(komma + 1);
    }
  } else {
    rest = {};
  }
  return Snoei(std::string(veld));
}

// Example: "ab-12x" skips "ab", takes "-12", leaves "x" and returns -12. A "-" without a digit
// after it is skipped like any other character.
std::int64_t NeemAafGetal(std::string& tekst) {
  std::size_t i = 0;
  while (i < tekst.size()) {
    const char c = tekst[i];
    if (c >= '0' && c <= '9') break;
    if (c == '-' && i + 1 < tekst.size() && tekst[i + 1] >= '0' && tekst[i + 1] <= '9') break;
    ++i;
  }
  if (i >= tekst.size()) {
    tekst.clear();
    return 0;
  }
  const bool negatief = tekst[i] == '-';
  if (negatief) ++i;
  std::int64_t w = 0;
  while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9') {
    // Once w reaches 10^12, further digits are consumed but not added, so w stays below 10^13.
    if (w < 1'000'000'000'000LL) w = w * 10 + (tekst[i] - '0');
    ++i;
  }
  tekst.erase(0, i);
  return negatief ? -w : w;
}

// If `groot` is already lower case, both searches look for the same character.
bool BevatLetter(const std::string& s, char groot) {
  const char klein = static_cast<char>(std::tolower(static_cast<unsigned char>(groot)));
  return s.find(groot) != std::string::npos || s.find(klein) != std::string::npos;
}

}  // namespace orvan
