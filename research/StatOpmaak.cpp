/*
 * Formats the shared pieces of the statistical overview: printf strings of any length, bold RTF
 * text, the title and table fonts, filter summaries turned back into plain lines, and p-value
 * text.
 */
#include "research/StatOpmaak.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "reports/RTFTekst.h"

namespace orvan {

std::string Fmt(const char* formaat, ...) {
  va_list a;
  va_start(a, formaat);
  va_list b;
  // The first vsnprintf uses up `a`, so the second call needs its own copy `b`.
  va_copy(b, a);
  const int n = std::vsnprintf(nullptr, 0, formaat, a);
  va_end(a);
  std::string uit(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  // size() + 1 leaves room for the terminating null, which lands on the string's own terminator;
  // when n is 0 or negative the result is empty.
  if (n > 0) std::vsnprintf(uit.data(), uit.size() + 1, formaat, b);
  va_end(b);
  return uit;
}

std::string VetTekst(std::string_view tekst) {
  return TRTFUitBestand::Vet(true) + RtfTekst(tekst) + TRTFUitBestand::Vet(false);
}

void StatTitel(TRTFUitBestand& uit, std::string_view tekst) {
  uit.Letter(LetterArial, 10);
  uit.Regels(VetTekst(tekst));
}

void TabelTekst(TRTFUitBestand& uit) { uit.Letter(LetterCourier, 7.5); }

std::string ZonderSlotSpaties(std::string tekst) {
  while (!tekst.empty() && tekst.back() == ' ') tekst.pop_back();
  return tekst;
}

std::vector<std::string> SamenvattingRegels(std::string_view beschrijving) {
  std::string platte;
  for (std::size_t i = 0; i < beschrijving.size(); ++i) {
    const std::string_view rest = beschrijving.substr(i);
    // The escape is four characters long. Index 3 tells b (open) from d (close), and i += 3 plus
    // the loop step skips all four.
    if (rest.starts_with("\\'7b") || rest.starts_with("\\'7d")) {
      platte += rest[3] == 'b' ? '{' : '}';
      i += 3;
    } else {
      platte += beschrijving[i];
    }
  }
  std::vector<std::string> regels(1);
  for (std::size_t i = 0; i < platte.size(); ++i) {
    const char c = platte[i];
    if (c == '\r' || c == '\n') {
      // A CR LF pair counts as one break, so Windows line ends give no empty lines in between.
      if (c == '\r' && i + 1 < platte.size() && platte[i + 1] == '\n') ++i;
      regels.emplace_back();
    } else {
      regels.back() += c;
    }
  }
  while (!regels.empty() && regels.back().empty()) regels.pop_back();
  return regels;
}

std::string SamenvattingTekst(std::string_view beschrijving, std::string_view scheiding) {
  std::string uit;
  for (const std::string& regel : SamenvattingRegels(beschrijving)) {
    if (!uit.empty()) uit += scheiding;
    uit += regel;
  }
  return uit;
}

std::string PTekst(double p) {
  if (std::isnan(p)) return "-";
  if (p < 0.0001) return Fmt("%.1e", p);
  return Fmt("%.4f", p);
}

}  // namespace orvan
