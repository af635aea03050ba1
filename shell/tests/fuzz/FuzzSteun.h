#pragma once
// What the fuzz targets share. Each target defines the libFuzzer entry point
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
// and is built twice: with clang and -fsanitize=fuzzer,address,undefined as a fuzzer (ORVAN_FUZZ),
// and in the normal build as a GoogleTest that runs the same entry point over its seed corpus.
// Nothing here uses GoogleTest or Qt.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvan::fuzz {

// The program folder of this process: a fresh temporary folder, made on first call (filled with the
// shipped data when `gevuld`), with ORVAN_HOME pointing at it and quiet message and application
// interfaces (a message is dropped, a question is cancelled, an end request does not end the
// process). Removed when the process ends. With a trailing "/".
const std::string& ProgrammaMap(bool gevuld = true);

// The subfolder `naam` of the program folder, emptied (created when missing). With a trailing "/".
std::string LegeMap(const std::string& naam);

// Writes the bytes to `pad`, replacing the file.
void SchrijfBestand(const std::string& pad, std::string_view inhoud);

// A reader of the fuzz input: takes numbers and texts from the front.
class TInvoer {
 public:
  TInvoer(const std::uint8_t* data, std::size_t grootte)
      : p_(reinterpret_cast<const char*>(data)), over_(grootte) {}
  bool Leeg() const { return over_ == 0; }
  std::size_t Over() const { return over_; }
  std::uint8_t Byte();                 // 0 when empty
  std::uint32_t Getal32();             // little-endian, 0-padded
  double Reeel();                      // 8 raw bytes as a double (any value, NaN included)
  std::string Regel();                 // up to the next '\n' (not included) or the end
  std::string Deel(std::size_t max);   // the next `max` bytes (fewer at the end)
  std::string Rest();                  // everything left

 private:
  const char* p_;
  std::size_t over_;
};

// Changes the first table of the SQLite file `pad` (a copy of a shipped file) as the input says:
// rows deleted, inserted or updated with any value (NULL, integers, doubles including infinities,
// texts with any bytes, blobs), so that a reader meets every kind of hostile row in a valid file.
void WijzigTabel(const std::string& pad, TInvoer& invoer);

// Copies the shipped file `naam` (relative to the shipped data) to `pad`.
void KopieerGeleverd(const std::string& naam, const std::string& pad);

}  // namespace orvan::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
