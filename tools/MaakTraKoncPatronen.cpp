// maak_trakoncpatronen OUTDIR patterns.tsv
//
// Writes the example transit concentration patterns of data/patterns/patterns.tsv as OUTDIR/FILE.tkp
// (horoscope/TraKoncPatroon.h): one file per distinct value of the column "file", with the title of
// its rows and their weights. A row naming an unknown planet or point, a weight outside 1..65535,
// a contact given twice or two titles for one file is refused with the line number.

#include <iostream>
#include <map>
#include <string>

#include "horoscope/TraKoncPatroon.h"
#include "tools/TsvLezer.h"

namespace {

// Objects 1..25 by their name in the source.
constexpr const char* Namen[] = {"",      "Sun",     "Moon",    "Mercury", "Venus", "Mars",
                                 "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "Node",
                                 "Chiron", "Lilith",  "Asc",    "H2",      "H3",    "IC",
                                 "H5",     "H6",      "Dsc",    "H8",      "H9",    "MC",
                                 "H11",    "H12"};

int Object(const std::string& naam, int hoogste) {
  for (int n = 1; n <= hoogste; ++n)
    if (naam == Namen[n]) return n;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvan;
  if (argc != 3) {
    std::cerr << "usage: maak_trakoncpatronen OUTDIR patterns.tsv\n";
    return 2;
  }
  const std::string uit = std::string(argv[1]) + "/";
  tools::TTsvTabel tabel;
  std::string fout;
  if (!tools::LeesTsv(argv[2], tabel, fout)) {
    std::cerr << fout << '\n';
    return 1;
  }
  if (tabel.kolommen != std::vector<std::string>{"file", "title", "transit", "natal", "weight"}) {
    std::cerr << argv[2] << ": the columns must be file, title, transit, natal, weight\n";
    return 1;
  }
  std::map<std::string, TTraKoncPatroon> patronen;
  for (std::size_t r = 0; r < tabel.rijen.size(); ++r) {
    const auto& rij = tabel.rijen[r];
    const std::string waar = std::string(argv[2]) + ":" + std::to_string(tabel.regelNummers[r]) + ": ";
    const int t = Object(rij[2], TraKoncRijen);
    const int n = Object(rij[3], TraKoncKolommen);
    const std::uint16_t w = GewichtVanTekst(rij[4]);
    if (t == 0 || n == 0 || w == 0 || w == 65535 || rij[0].empty()) {
      std::cerr << waar << "invalid row (file, transiting planet, natal point or weight 1..65534)\n";
      return 1;
    }
    auto [it, nieuw] = patronen.try_emplace(rij[0]);
    TTraKoncPatroon& p = it->second;
    if (nieuw) p.Titel = rij[1];
    if (p.Titel != rij[1]) {
      std::cerr << waar << "another title for " << rij[0] << '\n';
      return 1;
    }
    if (p.Gewicht[t][n] != 0) {
      std::cerr << waar << "the contact " << rij[2] << " - " << rij[3] << " is given twice\n";
      return 1;
    }
    p.Gewicht[t][n] = w;
  }
  for (const auto& [naam, p] : patronen)
    if (!SchrijfTraKoncPatroon(uit + naam + TraKoncExtensie, p, fout)) {
      std::cerr << fout << '\n';
      return 1;
    }
  return 0;
}
