/*
 * Reads and checks the fixed-size binary ephemeris files and keeps an interpolation block of six
 * consecutive records in memory. The byte helpers encode and decode records independently of the
 * host's byte order. The file-number helpers map a day to a file with floor division, and
 * EfemerisBereik scans a folder for a consecutive run of files. TEfemerisBlok owns one open FILE
 * at a time: Laad opens the files it needs through Open, replaces the file only when the needed
 * file number changes, and commits the new block only after all six records have been read and
 * decoded.
 */
#include "astro/EfemerisBestand.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace orvan {

namespace {

// Assembles the bytes least significant first, so the result does not depend on the host's byte
// order; a top byte of 0x80 or more yields a negative value.
std::int32_t LeesInt32(const unsigned char* b) {
  const std::uint32_t u = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                          static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  return static_cast<std::int32_t>(u);
}

void SchrijfInt32(std::int32_t x, unsigned char* b) {
  const auto u = static_cast<std::uint32_t>(x);
  b[0] = static_cast<unsigned char>(u);
  b[1] = static_cast<unsigned char>(u >> 8);
  b[2] = static_cast<unsigned char>(u >> 16);
  b[3] = static_cast<unsigned char>(u >> 24);
}

// Floor division for negative days: plain / rounds -1 / 100000 to 0, and the correction makes it
// -1, so day -1 lies in file -1 (LRZ6_M1.PC).
std::int64_t VloerDeling(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

std::string EfemerisBestandsnaam(int n) {
  return "LRZ6_" + std::string(n < 0 ? "M" : "") + std::to_string(std::abs(static_cast<long>(n))) +
         ".PC";
}

int EfemerisBestandNummer(std::int64_t dag) {
  return static_cast<int>(VloerDeling(dag, EfemDagenPerBestand));
}

bool EfemerisBereik(const std::string& map, double& eersteJD, double& laatsteJD) {
  // Files -99..99 span about 54,000 years, far beyond any ephemeris that can be made.
  constexpr int Grens = 99;
  auto bestaat = [&map](int n) {
    std::error_code ec;
    return std::filesystem::is_regular_file(map + EfemerisBestandsnaam(n), ec);
  };
  int eerste = -Grens;
  while (eerste <= Grens && !bestaat(eerste)) ++eerste;
  if (eerste > Grens) return false;
  int laatste = eerste;
  while (laatste < Grens && bestaat(laatste + 1)) ++laatste;
  std::error_code ec;
  const auto grootte = std::filesystem::file_size(map + EfemerisBestandsnaam(laatste), ec);
  // Only the last file may be partial. Its usable record count is its size in whole records,
  // capped at 1250, and a size error counts as zero records.
  const long records = ec ? 0
                          : std::min<long>(EfemRecordsPerBestand,
                                           static_cast<long>(grootte / EfemRecordLengte));
  if (records < 1) return false;
  // A block reaches two epochs back and three ahead of the moment's epoch.
  const double marge = 3.0 * EfemStap;
  // Example: files 0 and 1, with 10 records in file 1, give eersteJD 240.5 and laatsteJD 100000 +
  // 720 + 0.5 - 240 = 100480.5.
  eersteJD = static_cast<double>(EfemDagenPerBestand) * eerste + 0.5 + marge;
  laatsteJD = static_cast<double>(EfemDagenPerBestand) * laatste +
              static_cast<double>(EfemStap) * static_cast<double>(records - 1) + 0.5 - marge;
  return laatsteJD > eersteJD;
}

void CodeerRecord(const TEfemerisRecord& record, unsigned char* bytes) {
  for (int s = 0; s < EfemSlots; ++s) {
    SchrijfInt32(record[s].lengte, bytes + 12 * s);
    SchrijfInt32(record[s].straal, bytes + 12 * s + 4);
    SchrijfInt32(record[s].hoogte, bytes + 12 * s + 8);
  }
}

bool DecodeerRecord(const unsigned char* bytes, TEfemerisRecord& record) {
  for (int s = 0; s < EfemSlots; ++s) {
    TEfemerisWaarde& w = record[s];
    w.lengte = LeesInt32(bytes + 12 * s);
    w.straal = LeesInt32(bytes + 12 * s + 4);
    w.hoogte = LeesInt32(bytes + 12 * s + 8);
    // The int64 cast keeps abs defined for the most negative height. A bad slot stops decoding and
    // leaves the earlier slots of the record already overwritten.
    if (w.lengte < 0 || w.lengte >= 360 * 3600000 || w.straal <= 0 ||
        std::abs(static_cast<std::int64_t>(w.hoogte)) > w.straal)
      return false;
  }
  return true;
}

TEfemerisBlok::~TEfemerisBlok() { Sluit(); }

void TEfemerisBlok::Sluit() {
  // With no file open this only clears the held block.
  if (bestand_) std::fclose(bestand_);
  bestand_ = nullptr;
  gehouden_ = false;
}

bool TEfemerisBlok::Open(const std::string& map, int nummer, std::string& fout) {
  Sluit();
  const std::string naam = EfemerisBestandsnaam(nummer);
  std::FILE* f = std::fopen((map + naam).c_str(), "rb");
  if (!f) {
    fout = "ephemeris file \"" + naam + "\" not found";
    return false;
  }
  long lengte = -1;
  // A failing seek or ftell leaves lengte at -1, so the file is rejected as damaged.
  if (std::fseek(f, 0, SEEK_END) == 0) lengte = std::ftell(f);
  if (lengte <= 0 || lengte % EfemRecordLengte != 0 ||
      lengte > static_cast<long>(EfemRecordLengte) * EfemRecordsPerBestand) {
    std::fclose(f);
    fout = "ephemeris file \"" + naam + "\" is damaged (its length is no whole number of records)";
    return false;
  }
  bestand_ = f;
  nummer_ = nummer;
  recordsInBestand_ = lengte / EfemRecordLengte;
  return true;
}

bool TEfemerisBlok::Laad(const std::string& map, std::int64_t dag, std::string& fout) {
  if (gehouden_ && dag == dag_) return true;
  // Cleared before reading, so a failure leaves no block held. records_ is overwritten from nieuw
  // only once every run has succeeded.
  gehouden_ = false;
  std::array<TEfemerisRecord, EfemBlokRecords> nieuw;
  // The six records, read in runs of consecutive records of one file (one seek and one read each).
  for (int k = 0; k < EfemBlokRecords;) {
    const std::int64_t epoche = dag + static_cast<std::int64_t>(EfemStap) * (k - 2);
    const int n = EfemerisBestandNummer(epoche);
    if ((!bestand_ || n != nummer_) && !Open(map, n, fout)) return false;
    // Example: dag 99920 starts at epoch 99760 in file 0, record 1247. rij is min(6, 3) = 3, so
    // records 1247..1249 come from file 0, and the next pass opens file 1 at record 0.
    const long r = static_cast<long>((epoche - static_cast<std::int64_t>(n) * EfemDagenPerBestand) / EfemStap);
    const int rij = static_cast<int>(std::min<long>(EfemBlokRecords - k, EfemRecordsPerBestand - r));
    const std::string naam = EfemerisBestandsnaam(n);
    // Catches a partial last file that ends before the run does.
    if (r + rij > recordsInBestand_) {
      Sluit();
      fout = "ephemeris file \"" + naam + "\" does not reach JD " +
             std::to_string(epoche + static_cast<std::int64_t>(EfemStap) * (rij - 1)) + ".5";
      return false;
    }
    unsigned char bytes[EfemRecordLengte * EfemBlokRecords];
    const std::size_t lengte = static_cast<std::size_t>(EfemRecordLengte) * rij;
    if (std::fseek(bestand_, r * EfemRecordLengte, SEEK_SET) != 0 ||
        std::fread(bytes, 1, lengte, bestand_) != lengte) {
      Sluit();
      fout = "ephemeris file \"" + naam + "\" cannot be read at record " + std::to_string(r);
      return false;
    }
    for (int j = 0; j < rij; ++j) {
      if (!DecodeerRecord(bytes + EfemRecordLengte * j, nieuw[k + j])) {
        Sluit();
        fout = "ephemeris file \"" + naam + "\" is damaged at record " + std::to_string(r + j);
        return false;
      }
    }
    k += rij;
  }
  records_ = nieuw;
  dag_ = dag;
  gehouden_ = true;
  return true;
}

}  // namespace orvan
