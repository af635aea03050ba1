/*
 * Maintains the running report file. It appends one RTF output to the report as a new page, tells
 * whether the report exists and how many pages it has, deletes it, and saves it under a
 * timestamped name in the report folder. Appending writes through SchrijfBestandVeilig and shows
 * any failure to the user through Mislukt. WisTijdelijkeRapporten removes RTF files, and files
 * whose names contain ".rtf.tmp-", from the temporary folder.
 */
#include "reports/RTFRapport.h"

#include <chrono>
#include <ctime>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "reports/RTFBestanden.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/VeiligSchrijven.h"

namespace fs = std::filesystem;

namespace orvan {

namespace {

// The whole file is read in binary, so CR LF pairs arrive unchanged. On failure fout holds the
// reason and inhoud is left untouched.
bool LeesBestand(const std::string& pad, std::string& inhoud, std::string& fout) {
  std::ifstream in(pad, std::ios::binary);
  if (!in) {
    fout = "cannot open \"" + pad + "\"";
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) {
    fout = "cannot read \"" + pad + "\"";
    return false;
  }
  inhoud = s.str();
  return true;
}

// The lines of a text as a line list reads them: LF or CR LF ends a line, and a final line end
// starts no new line.
std::vector<std::string> Regels(const std::string& tekst) {
  // For example, "a\r\n\nb\n" gives "a", "" and "b".
  std::vector<std::string> regels;
  std::size_t begin = 0;
  while (begin < tekst.size()) {
    std::size_t einde = tekst.find('\n', begin);
    if (einde == std::string::npos) einde = tekst.size();
    std::string regel = tekst.substr(begin, einde - begin);
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    regels.push_back(std::move(regel));
    begin = einde + 1;
  }
  return regels;
}

bool IsLeeg(const std::string& tekst) {
  return tekst.find_first_not_of(" \t\r\n", 0) == std::string::npos;
}

// Shows the warning and returns false, so callers can return its result directly.
bool Mislukt(const std::string& reden) {
  Meldingen().Melding(Vertaal("Opgelet"), Vertaal("RapportNietAangevuld") + "\n" + reden, "");
  return false;
}

}  // namespace

bool VoegToeAanRapport(const std::string& rapportBestand, const std::string& uitvoerBestand) {
  std::string uitvoer, fout;
  if (!LeesBestand(uitvoerBestand, uitvoer, fout)) return Mislukt(fout);
  // The output must begin with "{\rtf", the opening of an RTF document.
  if (uitvoer.rfind("{\\rtf", 0) != 0) return Mislukt("\"" + uitvoerBestand + "\" is no report");

  std::error_code ec;
  std::string rapport;
  if (fs::exists(rapportBestand, ec)) {
    if (!LeesBestand(rapportBestand, rapport, fout)) return Mislukt(fout);
  }
  // A missing or all-blank report is replaced by the whole output, its first lines included.
  if (IsLeeg(rapport)) {
    if (!SchrijfBestandVeilig(rapportBestand, uitvoer, fout)) return Mislukt(fout);
    return true;
  }

  // The report ends in the brace that closes its document; usually that brace is its last line.
  // A report saved by a word processor may end in a longer line: then only the brace gives way.
  std::size_t laatste = rapport.find_last_not_of(" \t\r\n");
  // IsLeeg has ruled out an all-blank report, so laatste is a valid index here.
  if (rapport[laatste] != '}')
    return Mislukt("\"" + rapportBestand + "\" does not end in a closing brace");
  std::string nieuw = rapport.substr(0, laatste);
  const std::size_t regelBegin = nieuw.find_last_of('\n');
  const std::string rest = nieuw.substr(regelBegin == std::string::npos ? 0 : regelBegin + 1);
  // For example, "...\par\n}\n" leaves "...\par\n", while "...\par}" leaves "...\par" followed by
  // an added line end.
  if (IsLeeg(rest))
    nieuw.resize(regelBegin == std::string::npos ? 0 : regelBegin + 1);
  else
    nieuw += '\n';
  // "\page" starts the appended output on a new page.
  nieuw += "\\page\n";
  const std::vector<std::string> regels = Regels(uitvoer);
  // Only the output's lines from the fourth on are appended, each ended with LF, so CR LF endings
  // become LF.
  for (std::size_t i = 3; i < regels.size(); ++i) nieuw += regels[i] + "\n";
  if (!SchrijfBestandVeilig(rapportBestand, nieuw, fout)) return Mislukt(fout);
  return true;
}

bool RapportBestaat() {
  std::error_code ec;
  return fs::exists(RapportBestand(), ec);
}

bool WisRapport(bool stil) {
  std::error_code ec;
  fs::remove(RapportBestand(), ec);
  // Success is judged by absence afterward, using symlink_status so that a dangling link still
  // counts as present; errors from remove are not otherwise checked.
  const bool weg = !fs::exists(fs::symlink_status(RapportBestand(), ec));
  if (!weg && !stil) Meldingen().Melding(Vertaal("Opgelet"), Vertaal("RapportNogOpen"), "");
  return weg;
}

namespace {

inline constexpr const char* BewaardVoorvoegsel = "Noname ";

// "YYYY-MM-DD HH-MM-SS" of a file's last change, local time.
std::string Tijdstempel(const fs::path& pad) {
  std::error_code ec;
  const auto wanneer = fs::last_write_time(pad, ec);
  // If the change time cannot be read, the current time is used.
  const std::time_t t = ec ? std::time(nullptr)
                           : std::chrono::system_clock::to_time_t(
                                 std::chrono::file_clock::to_sys(wanneer));
  std::tm lokaal{};
  localtime_r(&t, &lokaal);
  char tekst[32];
  std::strftime(tekst, sizeof tekst, "%Y-%m-%d %H-%M-%S", &lokaal);
  return tekst;
}

}  // namespace

std::string BewaarRapport(std::string& fout) {
  fout.clear();
  std::error_code ec;
  const fs::path rapport = RapportBestand();
  // When there is no report, the result is empty and fout stays empty, which tells this case apart
  // from a failed rename.
  if (!fs::is_regular_file(rapport, ec)) return {};
  const std::string basis = RapportMap() + BewaardVoorvoegsel + Tijdstempel(rapport);
  std::string doel = basis + ".rtf";
  // If the plain ".rtf" name is taken, " (2).rtf", " (3).rtf" and so on are tried until a free
  // name is found.
  for (int n = 2; fs::exists(fs::symlink_status(doel, ec)); ++n)
    doel = basis + " (" + std::to_string(n) + ").rtf";
  fs::rename(rapport, doel, ec);
  if (ec) {
    fout = "cannot rename \"" + rapport.string() + "\" to \"" + doel + "\": " + ec.message();
    return {};
  }
  return doel;
}

std::vector<std::string> BewaardeRapporten() {
  std::vector<std::string> namen;
  std::error_code ec;
  for (fs::directory_iterator it(RapportMap(), ec), einde; !ec && it != einde; it.increment(ec)) {
    const std::string naam = it->path().filename().string();
    if (it->is_regular_file(ec) && it->path().extension() == ".rtf" &&
        naam.rfind(BewaardVoorvoegsel, 0) == 0)
      namen.push_back(naam);
  }
  // The timestamp puts the year first, so the sorted names follow the order of their timestamps.
  std::sort(namen.begin(), namen.end());
  return namen;
}

int RapportPaginas() {
  std::string rapport, fout;
  // A missing or unreadable report counts as 0 pages.
  if (!RapportBestaat() || !LeesBestand(RapportBestand(), rapport, fout)) return 0;
  int paginas = 1;
  // The raw bytes are scanned, so a "\page" in any group counts, and a report with none has one
  // page.
  for (std::size_t p = rapport.find("\\page"); p != std::string::npos;
       p = rapport.find("\\page", p + 5)) {
    // "\page" itself, not "\pagebb" or another control word that starts the same way.
    const char volgende = p + 5 < rapport.size() ? rapport[p + 5] : ' ';
    if (!std::isalpha(static_cast<unsigned char>(volgende))) ++paginas;
  }
  return paginas;
}

int WisTijdelijkeRapporten() {
  std::vector<fs::path> teWissen;
  std::error_code ec;
  for (fs::directory_iterator it(TijdelijkeMap(), ec), einde; !ec && it != einde;
       it.increment(ec)) {
    // Paths are collected first and removed after the iteration ends, so removal does not disturb
    // the directory iterator.
    if (!it->is_regular_file(ec)) continue;
    const std::string naam = it->path().filename().string();
    if (it->path().extension() == ".rtf" || naam.find(".rtf.tmp-") != std::string::npos)
      teWissen.push_back(it->path());
  }
  int gewist = 0;
  for (const auto& pad : teWissen)
    if (fs::remove(pad, ec)) ++gewist;
  return gewist;
}

}  // namespace orvan
