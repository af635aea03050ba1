/*
 * Stores and loads the vector outline of a symbol picture in a text file beside the picture.
 * OmtrekPad derives the outline file's name from the picture's name, and BestandKontrolesom hashes
 * the picture's bytes. SchrijfOmtrek writes the header and the picture's checksum before the path
 * elements. LeesOmtrek accepts the file only when the header matches and the stored checksum
 * equals the hash of the picture as it is now. Any mismatch or malformed line yields an empty
 * path.
 */
#include "graphics/GlyphOmtrek.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace orvan {

namespace {

inline constexpr const char* Kop = "orvan-omtrek 1";

}  // namespace

// Hashes byte by byte, starting from the FNV-1a offset basis and multiplying by the FNV-1a prime
// after each byte. A file that cannot be opened gives 0, which the callers treat as having no
// checksum.
std::uint64_t BestandKontrolesom(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  if (!in) return 0;
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (std::istreambuf_iterator<char> it(in), einde; it != einde; ++it) {
    h ^= static_cast<unsigned char>(*it);
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string OmtrekPad(const std::string& beeldPad) {
  // Names shorter than four characters cannot end in ".bmp". For example, "sym/Zon.BMP" has its
  // last four characters lowercased to ".bmp" and gives "sym/Zon.pth".
  if (beeldPad.size() < 4) return {};
  std::string ext = beeldPad.substr(beeldPad.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext != ".bmp") return {};
  return beeldPad.substr(0, beeldPad.size() - 4) + ".pth";
}

bool SchrijfOmtrek(const std::string& beeldPad, const QPainterPath& omtrek) {
  const std::string pad = OmtrekPad(beeldPad);
  const std::uint64_t som = BestandKontrolesom(beeldPad);
  // A zero checksum means the picture could not be read, so no outline file is created.
  if (pad.empty() || som == 0) return false;
  std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
  char regel[160];
  std::snprintf(regel, sizeof regel, "%s\nbmp %016llx\n", Kop, static_cast<unsigned long long>(som));
  uit << regel;
  // Qt stores a cubic as a CurveToElement followed by two data elements. The three are written on
  // one "C" line, and the loop skips the two data elements. A curve element without two followers,
  // and any other element type, writes nothing.
  for (int i = 0; i < omtrek.elementCount(); ++i) {
    const QPainterPath::Element e = omtrek.elementAt(i);
    if (e.type == QPainterPath::MoveToElement) {
      std::snprintf(regel, sizeof regel, "M %.5f %.5f\n", e.x, e.y);
    } else if (e.type == QPainterPath::LineToElement) {
      std::snprintf(regel, sizeof regel, "L %.5f %.5f\n", e.x, e.y);
    } else if (e.type == QPainterPath::CurveToElement && i + 2 < omtrek.elementCount()) {
      const QPainterPath::Element b = omtrek.elementAt(i + 1), c = omtrek.elementAt(i + 2);
      std::snprintf(regel, sizeof regel, "C %.5f %.5f %.5f %.5f %.5f %.5f\n", e.x, e.y, b.x, b.y,
                    c.x, c.y);
      i += 2;
    } else {
      continue;
    }
    uit << regel;
  }
  // Success is judged only by the stream state after the final flush.
  return static_cast<bool>(uit.flush());
}

QPainterPath LeesOmtrek(const std::string& beeldPad) {
  const std::string pad = OmtrekPad(beeldPad);
  if (pad.empty()) return {};
  std::ifstream in(pad);
  std::string regel;
  // The first line must equal the header exactly. The second line must hold a checksum that
  // matches the picture's current bytes.
  if (!in || !std::getline(in, regel) || regel != Kop) return {};
  unsigned long long som = 0;
  if (!std::getline(in, regel) || std::sscanf(regel.c_str(), "bmp %llx", &som) != 1 ||
      som != BestandKontrolesom(beeldPad))
    return {};
  QPainterPath omtrek;
  omtrek.setFillRule(Qt::WindingFill);
  while (std::getline(in, regel)) {
    std::istringstream r(regel);
    char soort = 0;
    std::vector<double> g;
    r >> soort;
    // Reads numbers until the first token that is not one. The count check below then decides
    // whether the line is valid.
    for (double x; r >> x;) g.push_back(x);
    // Each coordinate must lie strictly between -1 and 2. A NaN also fails this test, because
    // every comparison with it is false.
    for (double x : g)
      if (!(x > -1.0 && x < 2.0)) return {};   // outside the square: not an outline of ours
    // A line is accepted only with its letter and the exact number of values: 2 for M and L, 6 for
    // C. Anything else, including an empty line, rejects the whole file.
    if (soort == 'M' && g.size() == 2) {
      omtrek.moveTo(g[0], g[1]);
    } else if (soort == 'L' && g.size() == 2) {
      omtrek.lineTo(g[0], g[1]);
    } else if (soort == 'C' && g.size() == 6) {
      omtrek.cubicTo(g[0], g[1], g[2], g[3], g[4], g[5]);
    } else {
      return {};
    }
  }
  return omtrek;
}

}  // namespace orvan
