/*
 * Counts, cuts and pads UTF-8 text by code points. Each function decodes with Codepunten, works on
 * the code points, and encodes them again one by one with Utf8.
 */
#include "shell/Utf8Tekst.h"

#include "shell/Cp1252.h"

namespace orvan {

namespace {

std::string Utf8Van(const std::u32string& tekens) {
  std::string uit;
  for (char32_t c : tekens) uit += Utf8(c);
  return uit;
}

}  // namespace

std::size_t AantalTekens(const std::string& utf8) { return Codepunten(utf8).size(); }

std::string KnipTekens(const std::string& utf8, std::size_t n) {
  std::u32string tekens = Codepunten(utf8);
  if (tekens.size() > n) tekens.resize(n);
  return Utf8Van(tekens);
}

std::string VulAanTekens(const std::string& utf8, std::size_t n) {
  std::u32string tekens = Codepunten(utf8);
  // Resize both pads with spaces and cuts, so the result always has exactly n code points.
  tekens.resize(n, U' ');
  return Utf8Van(tekens);
}

}  // namespace orvan
