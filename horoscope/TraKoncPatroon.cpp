/*
 * Converts transit concentration patterns between the struct and the fixed 751-byte record, reads
 * and writes pattern files, and parses grid cell text into weights. Reading takes at most one byte
 * past a record from the file and hands it to TraKoncUitRecord; writing builds the record with
 * TraKoncNaarRecord and passes it to SchrijfBestandVeilig. Both directions place each weight
 * through GewichtOffset.
 */
#include "horoscope/TraKoncPatroon.h"

#include <cctype>
#include <fstream>
#include <iterator>

#include "shell/VeiligSchrijven.h"
#include "shell/Cp1252.h"
#include "time_place/NaamBew.h"

namespace orvan {

namespace {

constexpr std::size_t GewichtBegin = 1 + TraKoncTitelLengte;   // 101

// Byte offset of weight (t, n). For example, (2, 3) gives 101 + 2 × (25 + 2) = 155, and (13, 25)
// gives 749, so its two bytes end the record.
std::size_t GewichtOffset(int t, int n) {
  return GewichtBegin + 2 * (TraKoncKolommen * static_cast<std::size_t>(t - 1) +
                             static_cast<std::size_t>(n - 1));
}

}  // namespace

bool TTraKoncPatroon::Leeg() const {
  for (int t = 1; t <= TraKoncRijen; ++t)
    for (int n = 1; n <= TraKoncKolommen; ++n)
      if (Gewicht[t][n] != 0) return false;
  return true;
}

bool TraKoncUitRecord(std::string_view record, TTraKoncPatroon& patroon, std::string& fout) {
  if (record.size() != TraKoncRecordGrootte) {
    fout = "a transit concentration pattern is " + std::to_string(TraKoncRecordGrootte) +
           " bytes long, this file has " + std::to_string(record.size());
    return false;
  }
  // The pattern is built in a local copy and assigned only at the end.
  TTraKoncPatroon p;
  // The length byte can be up to 255. Capping it at 100 keeps the title inside its field, so 255
  // reads 100 bytes.
  std::size_t lengte = static_cast<unsigned char>(record[0]);
  if (lengte > TraKoncTitelLengte) lengte = TraKoncTitelLengte;
  p.Titel = Cp1252NaarUtf8(std::string(record.substr(1, lengte)));
  for (int t = 1; t <= TraKoncRijen; ++t)
    for (int n = 1; n <= TraKoncKolommen; ++n) {
      const std::size_t o = GewichtOffset(t, n);
      // Low byte first. Each char is cast to unsigned char before the shift, so a byte of 0x80 or
      // more is not sign-extended.
      p.Gewicht[t][n] = static_cast<std::uint16_t>(static_cast<unsigned char>(record[o]) |
                                                   static_cast<unsigned char>(record[o + 1]) << 8);
    }
  patroon = std::move(p);
  return true;
}

std::string TraKoncNaarRecord(const TTraKoncPatroon& patroon) {
  // Zero-filled, so the bytes after the title are 0.
  std::string record(TraKoncRecordGrootte, '\0');
  std::string titel = NaamNaarCp1252(patroon.Titel);
  if (titel.size() > TraKoncTitelLengte) titel.resize(TraKoncTitelLengte);
  record[0] = static_cast<char>(titel.size());
  record.replace(1, titel.size(), titel);
  for (int t = 1; t <= TraKoncRijen; ++t)
    for (int n = 1; n <= TraKoncKolommen; ++n) {
      const std::size_t o = GewichtOffset(t, n);
      const std::uint16_t w = patroon.Gewicht[t][n];
      record[o] = static_cast<char>(w & 0xFF);
      record[o + 1] = static_cast<char>(w >> 8);
    }
  return record;
}

bool LeesTraKoncPatroon(const std::string& pad, TTraKoncPatroon& patroon, std::string& fout) {
  std::ifstream in(pad, std::ios::binary);
  if (!in) {
    fout = "cannot open \"" + pad + "\"";
    return false;
  }
  // Read at most one byte more than a record: a longer file is refused without reading it whole.
  std::string inhoud(TraKoncRecordGrootte + 1, '\0');
  in.read(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
  if (in.bad()) {
    fout = "cannot read \"" + pad + "\"";
    return false;
  }
  // For a file longer than a record, gcount is 752. The size check then fails.
  inhoud.resize(static_cast<std::size_t>(in.gcount()));
  std::string reden;
  if (!TraKoncUitRecord(inhoud, patroon, reden)) {
    // For an overlong file, the message says it is longer rather than giving 752 bytes as its
    // size.
    fout = "\"" + pad + "\": " +
           (inhoud.size() > TraKoncRecordGrootte
                ? "a transit concentration pattern is " + std::to_string(TraKoncRecordGrootte) +
                      " bytes long, this file is longer"
                : reden);
    return false;
  }
  return true;
}

bool SchrijfTraKoncPatroon(const std::string& pad, const TTraKoncPatroon& patroon,
                           std::string& fout) {
  return SchrijfBestandVeilig(pad, TraKoncNaarRecord(patroon), fout);
}

std::uint16_t GewichtVanTekst(const std::string& tekst) {
  std::size_t i = 0;
  while (i < tekst.size() && std::isspace(static_cast<unsigned char>(tekst[i]))) ++i;
  bool negatief = false;
  if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) negatief = tekst[i++] == '-';
  const std::size_t cijfersBegin = i;
  std::uint32_t waarde = 0;
  while (i < tekst.size() && std::isdigit(static_cast<unsigned char>(tekst[i]))) {
    if (waarde <= 65535) waarde = waarde * 10 + static_cast<std::uint32_t>(tekst[i] - '0');
    ++i;
  }
  if (i == cijfersBegin) return 0;   // no digits
  while (i < tekst.size() && std::isspace(static_cast<unsigned char>(tekst[i]))) ++i;
  if (i != tekst.size()) return 0;   // letters after the number: not a number
  // The sign is checked only after the whole text has parsed, so "-5" gives 0.
  if (negatief) return 0;
  return static_cast<std::uint16_t>(waarde > 65535 ? 65535 : waarde);
}

}  // namespace orvan
