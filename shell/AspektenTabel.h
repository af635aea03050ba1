#pragma once
// The aspect table "aspekten.db" as the preferences edit it: every row with the names of all four
// languages and its row id, read as a whole and written back as a whole. Writing never changes the
// file in place: the new table is built in a work file beside it (a copy of the old file with the
// rows changed, so that columns this program does not know are kept) and renamed over the old
// file only when it is complete and reads back as a valid table. A file that cannot be read, or
// that is read-only, is left exactly as it was.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvan {

struct TAspektRij {
  std::int64_t RijId = 0;        // row id in the file; 0 for a row added in the editor
  double AspHoek = 0;            // degrees, 0..180
  double Orb = 1;                // degrees, above 0
  std::uint8_t Rood = 0;         // line colour
  std::uint8_t Groen = 0;
  std::uint8_t Blauw = 0;
  std::uint8_t TekenDikte = 1;   // 0 not drawn, 1 thin, 2 thick
  std::array<std::string, 5> Naam;   // names of languages 1..4 as stored, at most 12 characters
  std::string Bitmap;            // symbol file without ".bmp", with or without a folder

  bool operator==(const TAspektRij&) const = default;
};

// The rules the program's reader applies to a row: an angle 0..180, an orb above 0 (both finite)
// and a line width 0..2.
bool IsGeldigeHoek(double hoek);
bool IsGeldigeOrb(double orb);
bool IsGeldigeAspektRij(const TAspektRij& rij);

// Reads every row of the table in file `pad`, in table order. False with the reason when the file
// cannot be opened, is no aspect table, lacks the name column of the current language, holds a
// row the program would refuse, or holds more than 40 rows.
bool LeesAspektRijen(const std::string& pad, std::vector<TAspektRij>& rijen, std::string& fout);

// Whether the file may be replaced: it exists and its permissions allow writing. False with the
// reason otherwise (a read-only file is refused even for a user whom the system would let write).
bool MagAspektenSchrijven(const std::string& pad, std::string& fout);

// Replaces the table in `pad` by `rijen` as described above: rows with a row id of the file are
// updated, rows with row id 0 appended in their order, rows of the file not in `rijen` deleted.
// False with the reason when a row is invalid, there are more than 40 rows, the file may not be
// written (MagAspektenSchrijven), cannot be read, or any step of writing fails; the file is then
// untouched and no work file remains.
bool SchrijfAspektRijen(const std::string& pad, const std::vector<TAspektRij>& rijen,
                        std::string& fout);

}  // namespace orvan
