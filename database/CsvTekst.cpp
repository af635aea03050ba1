// The RFC 4180 reader and writer.

#include "database/CsvTekst.h"

#include <algorithm>
#include <array>

#include "database/AafVelden.h"
#include "shell/Cp1252.h"

namespace orvan {

bool CsvNaarUtf8(std::string_view bytes, TCsvCodering codering, std::string& tekst, std::string& fout) {
  // The UTF-8 byte-order mark is cut off before the check, so it never reaches the text and is
  // never decoded as three code page 1252 characters.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const bool utf8 = IsUtf8(bytes);
  if (codering == TCsvCodering::Utf8 && !utf8) {
    fout = "the file is not UTF-8 text";
    return false;
  }
  // Cp1252 decodes even bytes that are valid UTF-8; Automatisch falls back to code page 1252 only
  // when they are not.
  if (codering == TCsvCodering::Cp1252 || !utf8)
    tekst = Cp1252NaarUtf8(std::string(bytes));
  else
    tekst.assign(bytes);
  return true;
}

char SnuifScheiding(std::string_view tekst) {
  constexpr std::array<char, 3> kandidaten = {',', ';', '\t'};
  constexpr int regels = 5;
  // telling[k][r] counts candidate k outside quotes on line r of the first five lines.
  std::array<std::array<int, regels>, 3> telling{};
  int regel = 0;
  bool inAanhaling = false;
  for (std::size_t i = 0; i < tekst.size() && regel < regels; ++i) {
    const char c = tekst[i];
    // A doubled quote toggles twice and so stays inside; a line end inside quotes adds no line, so
    // a quoted line break keeps its record on one counted line.
    if (c == '"') inAanhaling = !inAanhaling;
    if (inAanhaling) continue;
    if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
      ++regel;
      continue;
    }
    for (std::size_t k = 0; k < kandidaten.size(); ++k)
      if (c == kandidaten[k]) ++telling[k][static_cast<std::size_t>(regel)];
  }
  // A last line without a line end counts too; an empty one does not.
  const bool open = !tekst.empty() && tekst.back() != '\n' && tekst.back() != '\r';
  // The number of lines compared: "a;b\nc;d" leaves regel at 1 with an open last line, so 2;
  // "a;b\n" gives 1.
  const int volledig = std::min(regels, regel + (open ? 1 : 0));
  char beste = ',';
  int besteAantal = 0;
  for (std::size_t k = 0; k < kandidaten.size(); ++k) {
    const int eerste = telling[k][0];
    bool gelijk = eerste > 0;
    for (int r = 1; r < volledig && gelijk; ++r) gelijk = telling[k][static_cast<std::size_t>(r)] == eerste;
    // Strict, so on a tie the earlier of comma, semicolon, tab wins; for "a;b;c\nd;e,f" no
    // candidate is equal on both lines (comma 0, semicolon 2 then 1), so ',' is returned.
    if (gelijk && eerste > besteAantal) {
      beste = kandidaten[k];
      besteAantal = eerste;
    }
  }
  return beste;
}

const char* ScheidingNaam(char scheiding) {
  return scheiding == ';' ? "semicolon" : scheiding == '\t' ? "tab" : "comma";
}

TCsvTabel LeesCsv(std::string_view tekst, char scheiding) {
  TCsvTabel t;
  TCsvRij rij;
  std::string veld;
  // regel counts every physical line, those inside quoted fields too, so rij.regel is the line on
  // which a record starts.
  int regel = 1;
  rij.regel = 1;
  bool inAanhaling = false;
  bool wasAangehaald = false;   // the field began with a quote
  bool rijAangehaald = false;   // a field of the record did
  int aanhalingRegel = 0;
  // On false the reading stops at once and the table is returned with fout and foutRegel set.
  auto sluitVeld = [&]() -> bool {
    rij.velden.push_back(std::move(veld));
    veld.clear();
    wasAangehaald = false;
    if (rij.velden.size() > MaxCsvKolommen) {
      t.fout = "a record has more than " + std::to_string(MaxCsvKolommen) + " columns";
      t.foutRegel = rij.regel;
      return false;
    }
    return true;
  };
  auto sluitRij = [&]() {
    // A blank line is no record.
    if (!(rij.velden.size() == 1 && rij.velden[0].empty() && !rijAangehaald)) t.rijen.push_back(std::move(rij));
    rij = TCsvRij();
    rijAangehaald = false;
  };
  std::size_t i = 0;
  while (i < tekst.size()) {
    const char c = tekst[i];
    if (inAanhaling) {
      if (c == '"') {
        if (i + 1 < tekst.size() && tekst[i + 1] == '"') {
          veld += '"';
          i += 2;
          continue;
        }
        inAanhaling = false;
      } else {
        // CR LF inside quotes counts as one line: a CR counts only when no LF follows it.
        if (c == '\n' || (c == '\r' && !(i + 1 < tekst.size() && tekst[i + 1] == '\n'))) ++regel;
        veld += c;
      }
      ++i;
      continue;
    }
    // Only a quote at the start of a field opens quoting; after the closing quote the field is
    // never reopened, so later quotes are kept as text.
    if (c == '"' && veld.empty() && !wasAangehaald) {
      inAanhaling = wasAangehaald = rijAangehaald = true;
      aanhalingRegel = regel;
      ++i;
      continue;
    }
    if (c == scheiding) {
      if (!sluitVeld()) return t;
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      if (!sluitVeld()) return t;
      sluitRij();
      // CR LF is one line end; a lone CR or LF is one each.
      i += c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n' ? 2 : 1;
      ++regel;
      rij.regel = regel;
      continue;
    }
    veld += c;
    ++i;
  }
  if (inAanhaling) {
    t.fout = "a quoted field is never closed";
    t.foutRegel = aanhalingRegel;
    return t;
  }
  // A text ending in a line end has no record after it.
  if (!veld.empty() || !rij.velden.empty() || rijAangehaald) {
    if (!sluitVeld()) return t;
    sluitRij();
  }
  return t;
}

std::string CsvVeld(std::string_view veld, char scheiding) {
  const bool aanhalen = veld.find_first_of(std::string{'"', '\r', '\n', scheiding}) != std::string_view::npos ||
                        (!veld.empty() && (veld.front() == ' ' || veld.back() == ' '));
  if (!aanhalen) return std::string(veld);
  std::string uit = "\"";
  for (char c : veld) {
    if (c == '"') uit += '"';
    uit += c;
  }
  return uit + '"';
}

std::string CsvRegel(const std::vector<std::string>& velden, char scheiding) {
  std::string uit;
  for (std::size_t i = 0; i < velden.size(); ++i) {
    if (i > 0) uit += scheiding;
    uit += CsvVeld(velden[i], scheiding);
  }
  return uit + "\r\n";
}

}  // namespace orvan
