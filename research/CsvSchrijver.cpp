/*
 * Turns tables into CSV text, writes them as files and reads the text back. CsvVeld quotes single
 * fields and CsvGetal formats numbers. TCsvTabel::Tekst joins fields into lines.
 * SchrijfCsvTabellen writes each table's Tekst through SchrijfBestandVeilig. LeesCsv parses the
 * text back for checks.
 */
#include "research/CsvSchrijver.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "shell/VeiligSchrijven.h"

namespace orvan {

std::string CsvVeld(std::string_view tekst) {
  // For example, `a"b` is written as `"a""b"`, and ` x` (leading blank) as `" x"`. The empty text
  // is not quoted.
  const bool citeren = tekst.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!tekst.empty() && (tekst.front() == ' ' || tekst.back() == ' '));
  if (!citeren) return std::string(tekst);
  std::string uit = "\"";
  for (char c : tekst) {
    if (c == '"') uit += '"';
    uit += c;
  }
  return uit + '"';
}

std::string CsvGetal(double x) {
  if (std::isnan(x)) return "";
  if (std::isinf(x)) return x > 0 ? "Inf" : "-Inf";
  char buf[64];
  // `to_chars` ignores the locale and gives the shortest round-trip form. 64 characters is more
  // than any double needs.
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, r.ptr);
}

std::string TCsvTabel::Tekst() const {
  std::string uit;
  auto regel = [&](const std::vector<std::string>& velden) {
    // Fields are separated by commas. Every line, including the last, ends with CR LF.
    for (std::size_t i = 0; i < velden.size(); ++i) uit += (i ? "," : "") + CsvVeld(velden[i]);
    uit += "\r\n";
  };
  regel(Kop);
  for (const auto& r : Rijen) regel(r);
  return uit;
}

bool SchrijfCsvTabellen(const std::string& map, const std::vector<TCsvTabel>& tabellen,
                        std::string& fout) {
  std::error_code ec;
  // A folder that already exists is not an error.
  std::filesystem::create_directories(map, ec);
  if (ec) {
    fout = map + ": " + ec.message();
    return false;
  }
  for (const TCsvTabel& t : tabellen) {
    std::string reden;
    const std::string pad = (std::filesystem::path(map) / t.Bestand).string();
    if (!SchrijfBestandVeilig(pad, t.Tekst(), reden)) {
      fout = pad + ": " + reden;
      return false;
    }
  }
  return true;
}

bool LeesCsv(std::string_view tekst, std::vector<std::vector<std::string>>& regels) {
  regels.clear();
  std::vector<std::string> velden(1);
  bool geciteerd = false, inRegel = false;
  // A quote seen outside a quoted part starts quoting, even in the middle of a field. Inside
  // quotes, commas and line ends are kept as text.
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (geciteerd) {
      if (c != '"') velden.back() += c;
      else if (i + 1 < tekst.size() && tekst[i + 1] == '"') velden.back() += '"', ++i;
      else geciteerd = false;
      continue;
    }
    inRegel = true;
    if (c == '"') {
      geciteerd = true;
    } else if (c == ',') {
      velden.emplace_back();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
      regels.push_back(std::move(velden));
      velden.assign(1, "");
      inRegel = false;
    } else {
      velden.back() += c;
    }
  }
  if (geciteerd) return false;
  // A line end at the end of the text adds no empty line. Empty text gives no lines at all.
  if (inRegel) regels.push_back(std::move(velden));
  return true;
}

}  // namespace orvan
