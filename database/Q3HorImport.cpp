// The import of horoscope files of the previous program generation, read byte by byte with
// explicit little-endian code.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "astro/PlaCalculator.h"
#include "database/Q4HorDBLink.h"
#include "database/Q4ImportExport.h"
#include "database/WijzigingsBlok.h"
#include "shell/LangUtils.h"
#include "shell/Cp437.h"
#include "time_place/JulDayF.h"

namespace orvan {

namespace {

namespace fs = std::filesystem;

inline constexpr std::size_t RecordGrootte = 297;
inline constexpr std::size_t DefinitieGrootte = 53;
inline constexpr std::size_t WaardeGrootte = 42;
inline constexpr std::size_t WaardePositie = 36;

using TBytes = std::vector<unsigned char>;

// The whole file; false when it is no regular file or cannot be read.
bool LeesBytes(const std::string& pad, TBytes& uit) {
  std::error_code ec;
  // The error_code overload reports a missing or special path as false instead of throwing.
  if (!fs::is_regular_file(pad, ec)) return false;
  std::ifstream in(pad, std::ios::binary);
  if (!in) return false;
  try {
    // A failed allocation while reading the file is caught and reported as false.
    uit.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return false;
  }
  // Reaching end of file is normal; only a hard stream error counts as failure.
  return !in.bad();
}

// A side file named inside a record: a plain name, found only in the folder of the imported file.
bool IsGewoneNaam(const std::string& naam) {
  // Empty names, names starting with a dot, separators, drive colons and control characters are
  // refused, so the name cannot point outside the imported file's folder.
  if (naam.empty() || naam[0] == '.') return false;
  for (char c : naam)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

// A length-prefixed text of at most `max` characters, in code page 437.
std::string PascalTekst(const unsigned char* p, std::size_t max) {
  // The length byte is clamped to `max`, so a corrupt length cannot read past the field: a byte of
  // 200 with max 35 takes 35 characters starting at p[1].
  const std::size_t n = std::min<std::size_t>(p[0], max);
  return Cp437NaarUtf8(std::string(reinterpret_cast<const char*>(p + 1), n));
}

std::int16_t Int16(const unsigned char* p) {
  // Two bytes, low byte first, read as a signed value: 0xFF 0xFF gives -1.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

// An h.mm (or d.mm) value as hours, minutes and seconds 0, all with the sign of the value.
// False when the minutes reach 60 or the hours do not fit.
bool UitHmm(double x, int maxUren, TTijdRec& t) {
  if (!std::isfinite(x)) return false;
  const double a = std::fabs(x);
  const double uren = std::trunc(a);
  // The fraction is read as minutes: -5.30 gives a = 5.30, hours 5 and minutes lround(29.99…) =
  // 30, stored as {-5, -30, 0}; 1.60 gives 60 and is rejected.
  const long minuten = std::lround((a - uren) * 100.0);
  if (uren > maxUren || minuten >= 60) return false;
  const int teken = x < 0 ? -1 : 1;
  t = {static_cast<std::int16_t>(teken * static_cast<int>(uren)), static_cast<std::int16_t>(teken * minuten), 0};
  return true;
}

bool IsDm(double x, double grens) {
  if (!std::isfinite(x) || std::fabs(x) > grens) return false;
  const double a = std::fabs(x);
  // True for 52.37 (37 minutes) and false for 52.75, or for anything beyond `grens` in size.
  return std::lround((a - std::trunc(a)) * 100.0) < 60;
}

// One record into birth data; false when it holds impossible values.
bool LeesRecord(const unsigned char* r, const std::string& map, THorData& d) {
  d = THorData();
  d.Name = PascalTekst(r, 35);
  d.Plaats.Naam = PascalTekst(r + 36, 35);
  // The record holds year, month and day at offsets 72, 74 and 76; Datum takes them as day, month,
  // year.
  d.Datum = {Int16(r + 76), Int16(r + 74), Int16(r + 72)};
  d.GregKal = true;
  d.ClockTime = true;
  const double breedte = LeesReal6(r + 90);
  const double lengte = LeesReal6(r + 96);
  if (!IsGeldigeDatum(d.Datum.Dag, d.Datum.Maand, d.Datum.Jaar)) return false;
  // A birth time must lie between 0.00 and 23.59; a negative clock time is rejected.
  if (!UitHmm(LeesReal6(r + 78), 23, d.Tijd) || d.Tijd.Uren < 0) return false;
  if (!UitHmm(LeesReal6(r + 84), 13, d.Verschil)) return false;
  // Clock time minus the zone difference gives the universal time that is checked against the
  // supported range.
  const double jd50 = JulDag50(d.Datum.Maand, d.Datum.Dag, d.Datum.Jaar, true,
                               TijdInUren(d.Tijd) - TijdInUren(d.Verschil));
  if (!MomentInBereik(jd50)) return false;
  if (!UitHmm(LeesReal6(r + 102), 999, d.Precisie)) return false;
  if (!IsDm(breedte, 90) || !IsDm(lengte, 180)) return false;
  d.Plaats.Breedte = static_cast<float>(breedte);
  d.Plaats.Lengte = static_cast<float>(lengte);
  switch (r[108]) {
    case 0x0B: d.Sex = SexMan; break;
    case 0x0C: d.Sex = SexVrouw; break;
    case '/': d.Sex = SexNeutraal; break;
    case '?': d.Sex = SexOnbekend; break;
    default: break;
  }
  d.KeyWords = PascalTekst(r + 226, 60);
  const std::string commentaar = PascalTekst(r + 287, 9);
  // The 9-character name at offset 287 points to a side file `<folder><name>.mem`; a missing or
  // unreadable file simply leaves Info empty.
  if (IsGewoneNaam(commentaar)) {
    TBytes tekst;
    if (LeesBytes(map + commentaar + ".mem", tekst))
      d.Info = Cp437NaarUtf8(std::string(tekst.begin(), tekst.end()));
  }
  return true;
}

}  // namespace

double LeesReal6(const unsigned char* b) {
  if (b[0] == 0) return 0.0;
  std::uint64_t f = 0;
  for (int i = 4; i >= 1; --i) f = (f << 8) | b[i];
  f |= static_cast<std::uint64_t>(b[5] & 0x7F) << 32;
  // Byte 0 is the exponent biased by 129; bytes 1 to 5, without byte 5's top bit, form a 39-bit
  // fraction. {129,0,0,0,0,0} gives 1.0; {130,0,0,0,0,0x80} gives -2.0; an exponent byte of 0
  // means 0.
  const double waarde = std::ldexp(1.0 + std::ldexp(static_cast<double>(f), -39), b[0] - 129);
  return (b[5] & 0x80) ? -waarde : waarde;
}

TOudImportUitslag ImporteerOudFormaat(TQ4DataModule& dm, const std::string& bestand, TImportLog& log,
                                      bool alleenToetsen) {
  TOudImportUitslag u;
  TBytes inhoud;
  if (!LeesBytes(bestand, inhoud)) {
    u.fout = "cannot read " + bestand;
    return u;
  }
  // With no folder in the path, side files are looked up relative to the current directory.
  const std::string map = fs::path(bestand).parent_path().empty()
                              ? std::string()
                              : fs::path(bestand).parent_path().string() + "/";
  std::vector<std::int32_t> nummers;
  for (std::size_t pos = 0; pos < inhoud.size(); pos += RecordGrootte) {
    const unsigned char* r = inhoud.data() + pos;
    if (inhoud.size() - pos < RecordGrootte) {
      // The suspect text is the raw start of the partial record, at most 36 bytes, without
      // code-page conversion.
      u.verdacht = std::string(reinterpret_cast<const char*>(r), std::min<std::size_t>(inhoud.size() - pos, 36));
      u.fout = "the last record is incomplete";
      return u;
    }
    THorData d;
    if (!LeesRecord(r, map, d)) {
      u.verdacht = std::string(reinterpret_cast<const char*>(r + 1), std::min<std::size_t>(r[0], 35));
      // The record number is 1-based: the record at position 594 is record 3.
      u.fout = "record " + std::to_string(pos / RecordGrootte + 1) + " holds impossible values";
      return u;
    }
    // In check-only mode every record is validated and counted, and nothing is stored.
    if (alleenToetsen) {
      ++u.geboortes;
      continue;
    }
    std::int32_t nr = -1;
    // Number -1 makes BewaarHorRecord append a new record; the numbers are kept in file order to
    // match the property values below.
    if (!BewaarHorRecord(dm.GebTabel, d, -1, nr)) {
      u.verdacht = d.Name;
      u.fout = dm.GebTabel.LaatsteFout();
      return u;
    }
    log.Regel(d.Name);
    nummers.push_back(nr);
    ++u.geboortes;
  }
  if (u.geboortes == 0) {
    u.fout = Vertaal("GeenRecords");
    return u;
  }
  if (alleenToetsen) {
    u.gelukt = true;
    return u;
  }

  // The properties: a value per imported horoscope, in import order, rounded to an integer.
  std::string definities = bestand;
  // The property-definition file is the import file with its last character replaced by 's'; a
  // path that already ends in 's' gives the same name and is skipped.
  if (!definities.empty()) definities.back() = 's';
  TBytes namen;
  if (definities != bestand && LeesBytes(definities, namen)) {
    // Entries are 53 bytes each; a trailing partial entry is ignored.
    for (std::size_t pos = 0; pos + DefinitieGrootte <= namen.size(); pos += DefinitieGrootte) {
      const std::string naam = PascalTekst(namen.data() + pos, 8);
      // Number 0 means the property does not exist yet, so it is created; an existing one is
      // reused.
      if (dm.GebTabel.EigenschapNummer(naam) == 0 && !dm.GebTabel.MaakEigenschap(naam)) {
        u.waarschuwingen.push_back("Problem with variable file " + naam + ": " + dm.GebTabel.LaatsteFout());
        continue;
      }
      const int n = dm.GebTabel.EigenschapNummer(naam);
      TBytes waarden;
      if (!IsGewoneNaam(naam) || !LeesBytes(map + naam + ".var", waarden)) {
        u.waarschuwingen.push_back("Problem with variable file " + naam + ".var");
        continue;
      }
      const bool gefilterd = dm.GebTabel.Gefilterd();
      dm.GebTabel.ZetGefilterd(false);
      TWijzigingsBlok blok(dm.GebTabel);
      // Value i belongs to the i-th imported horoscope, in a 42-byte slot with its number at
      // offset 36 (i = 2 reads bytes 120–125); the loop stops when either list runs out.
      for (std::size_t i = 0; i < nummers.size() && (i + 1) * WaardeGrootte <= waarden.size(); ++i) {
        const double w = LeesReal6(waarden.data() + i * WaardeGrootte + WaardePositie);
        // Values that are not finite or larger than 1e15 in size are skipped, leaving that
        // record's property unset.
        if (!std::isfinite(w) || std::fabs(w) > 1e15) continue;
        if (dm.GebTabel.ZoekInputNr(nummers[i])) dm.GebTabel.SchrijfEigenschap(n, std::round(w));
      }
      // The property counts as imported only when its block of writes is confirmed; otherwise the
      // store's error becomes a warning.
      if (blok.Bevestig())
        ++u.eigenschappen;
      else
        u.waarschuwingen.push_back("Problem with variable file " + naam + ".var: " + dm.GebTabel.LaatsteFout());
      dm.GebTabel.ZetGefilterd(gefilterd);
    }
  }
  u.gelukt = true;
  return u;
}

}  // namespace orvan
