#pragma once
// A transit concentration pattern ("*.tkp"): a title and a table of weights, one per transiting
// planet t = 1..13 (Sun .. Lilith) and natal object n = 1..25 (the bodies 1..13 and the house cusps
// 14..25). A weight of 0 leaves the contact out.
//
// The file is one record of 751 bytes, little-endian, without header:
//   offset   0, 1 byte     the length of the title, 0..100
//   offset   1, 100 bytes  the title in code page 1252; the bytes after the length are undefined
//   offset 101, 650 bytes  the weights, 13 rows of 25 unsigned 16-bit integers, row by row: the
//                          weight of (t, n) at 101 + 2 × (25 × (t − 1) + (n − 1))
// A new pattern is the record of 751 zero bytes: no title, every weight 0.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvan {

inline constexpr std::size_t TraKoncRecordGrootte = 751;
inline constexpr std::size_t TraKoncTitelLengte = 100;
inline constexpr int TraKoncRijen = 13;     // transiting planets 1..13
inline constexpr int TraKoncKolommen = 25;  // natal objects 1..25
inline constexpr const char* TraKoncExtensie = ".tkp";

struct TTraKoncPatroon {
  std::string Titel;   // UTF-8, at most 100 characters (stored as CP1252)
  // Gewicht[t][n], t 1..13, n 1..25; row and column 0 are not used.
  std::array<std::array<std::uint16_t, TraKoncKolommen + 1>, TraKoncRijen + 1> Gewicht{};

  std::uint16_t Weging(int t, int n) const { return Gewicht[t][n]; }
  // True when every weight is 0.
  bool Leeg() const;
};

// The pattern of a 751-byte record. False with a message in `fout` when the record has another
// size; a title length above 100 is read as 100.
bool TraKoncUitRecord(std::string_view record, TTraKoncPatroon& patroon, std::string& fout);
// The 751-byte record of a pattern: the title cut to 100 CP1252 characters, the bytes after it 0.
std::string TraKoncNaarRecord(const TTraKoncPatroon& patroon);

// Reads the pattern file `pad`. False with a message naming the file when it cannot be read or
// is not 751 bytes long; `patroon` is then left as it was.
bool LeesTraKoncPatroon(const std::string& pad, TTraKoncPatroon& patroon, std::string& fout);
// Replaces the file `pad` with the pattern's record (through a work file beside it, so the old
// file stays whole when writing fails). False with the reason.
bool SchrijfTraKoncPatroon(const std::string& pad, const TTraKoncPatroon& patroon,
                           std::string& fout);

// The weight of a grid cell: a decimal number, blanks around it allowed. A cell that is not a
// number gives 0; a number above 65535 is stored as 65535, a negative number as 0.
std::uint16_t GewichtVanTekst(const std::string& tekst);

}  // namespace orvan
