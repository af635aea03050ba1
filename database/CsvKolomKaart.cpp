// The column map: field names, the map suggested by the headings, and "COLUMN=FIELD" entries.

#include "database/CsvKolomKaart.h"

#include <algorithm>
#include <cctype>

#include "shell/Cp1252.h"
#include "shell/GetalTekst.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

// Pairs a field with its lowercase name. Both tables below are searched from the start, so the
// first pair that matches wins.
struct TDoelNaam {
  TCsvDoel doel;
  const char* naam;
};

// Every field except Eigenschap appears here exactly once. The names must stay lowercase because
// CsvDoelVanNaam compares them with lowercased input. CsvDoelNamen lists them in this order.
inline constexpr TDoelNaam DoelNamen[] = {
    {TCsvDoel::Naam, "name"},           {TCsvDoel::Sex, "sex"},
    {TCsvDoel::DatumDMJ, "date-dmy"},   {TCsvDoel::DatumMDJ, "date-mdy"},
    {TCsvDoel::DatumJMD, "date-ymd"},   {TCsvDoel::DatumIso, "date-iso"},
    {TCsvDoel::Tijd, "time"},           {TCsvDoel::MomentIso, "datetime-iso"},
    {TCsvDoel::Verschil, "gmt-diff"},   {TCsvDoel::Zone, "zone"},
    {TCsvDoel::Plaats, "place"},        {TCsvDoel::Breedte, "lat"},
    {TCsvDoel::Lengte, "long"},         {TCsvDoel::Kalender, "calendar"},
    {TCsvDoel::TijdSoort, "timekind"},  {TCsvDoel::Steekwoorden, "keywords"},
    {TCsvDoel::Beoordeling, "rating"},  {TCsvDoel::Precisie, "precision"},
    {TCsvDoel::Commentaar, "comment"},  {TCsvDoel::Negeer, "ignore"},
};

// Headings that other programs use for the same fields.
inline constexpr TDoelNaam Aliassen[] = {
    {TCsvDoel::Breedte, "latitude"},  {TCsvDoel::Lengte, "longitude"}, {TCsvDoel::Lengte, "lon"},
    {TCsvDoel::Sex, "gender"},        {TCsvDoel::Precisie, "prec"},    {TCsvDoel::Beoordeling, "rodden"},
    {TCsvDoel::DatumDMJ, "date"},     {TCsvDoel::DatumDMJ, "birth date"}, {TCsvDoel::DatumDMJ, "birthdate"},
    {TCsvDoel::DatumDMJ, "dob"},      {TCsvDoel::Tijd, "birth time"},  {TCsvDoel::Tijd, "birthtime"},
    {TCsvDoel::Zone, "tz"},           {TCsvDoel::Zone, "timezone"},    {TCsvDoel::Plaats, "birthplace"},
    {TCsvDoel::Negeer, "nr"},         {TCsvDoel::Negeer, "ut"},        {TCsvDoel::Negeer, "natal_nr"},
};

// The column of an entry: a heading (case ignored) or a number from 1; -1 when none.
int ZoekKolom(const std::string& kolom, const std::vector<std::string>& koppen) {
  // Headings are trimmed and lowercased before the comparison, and a heading match is tried before
  // a number. With headings {"3","x","y"}, the entry "3" gives index 0, not the third column.
  for (std::size_t i = 0; i < koppen.size(); ++i)
    if (KleineLetters(Snoei(koppen[i])) == KleineLetters(kolom)) return static_cast<int>(i);
  std::int64_t n = 0;
  // A number outside 1..count gives -1. With three headings, both "0" and "4" are unknown columns.
  if (LeesGeheelGetal(kolom, n) && n >= 1 && n <= static_cast<std::int64_t>(koppen.size()))
    return static_cast<int>(n - 1);
  return -1;
}

}  // namespace

// The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values, which
// is undefined.
std::string KleineLetters(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A property is written back with its "property:" prefix. A field missing from DoelNamen falls
// back to "ignore".
std::string CsvDoelNaam(const TCsvKolom& k) {
  if (k.doel == TCsvDoel::Eigenschap) return "property:" + k.eigenschap;
  for (const auto& d : DoelNamen)
    if (d.doel == k.doel) return d.naam;
  return "ignore";
}

// The prefix is tested on the lowercased text, but the name is taken from the trimmed original, so
// case is kept: "Property: Mars " gives the property "Mars". The 9 is the length of "property:",
// and an empty name is refused.
std::optional<TCsvKolom> CsvDoelVanNaam(const std::string& naam) {
  const std::string n = KleineLetters(Snoei(naam));
  if (n.rfind("property:", 0) == 0) {
    const std::string eig = Snoei(Snoei(naam).substr(9));
    if (eig.empty()) return std::nullopt;
    return TCsvKolom{TCsvDoel::Eigenschap, eig};
  }
  for (const auto& d : DoelNamen)
    if (n == d.naam) return TCsvKolom{d.doel, {}};
  return std::nullopt;
}

std::vector<std::string> CsvDoelNamen() {
  std::vector<std::string> namen;
  for (const auto& d : DoelNamen) namen.emplace_back(d.naam);
  // Appended last, as a pattern for the usage text rather than a real name.
  namen.emplace_back("property:NAME");
  return namen;
}

// Each heading adds exactly one entry, so the map is as long as the headings. A heading is tried
// first as a field name, then as an alias, then as a property. Because the lowercased heading is
// passed to CsvDoelVanNaam, a "property:X" heading yields its name in lowercase.
TCsvKaart RaadKaart(const std::vector<std::string>& koppen, const std::vector<std::string>& eersteRij) {
  TCsvKaart kaart;
  for (std::size_t i = 0; i < koppen.size(); ++i) {
    const std::string& kop = koppen[i];
    const std::string k = KleineLetters(Snoei(kop));
    TCsvKolom kolom;
    if (auto d = CsvDoelVanNaam(k)) {
      kolom = *d;
    } else {
      auto a = std::find_if(std::begin(Aliassen), std::end(Aliassen), [&](const TDoelNaam& x) { return k == x.naam; });
      if (a != std::end(Aliassen)) {
        kolom.doel = a->doel;
        // A date column whose first value begins with the year is read year first.
        const std::string w = i < eersteRij.size() ? Snoei(eersteRij[i]) : std::string();
        // Safe to index w[0..4] only because the size test before it short-circuits.
        const auto cijfer = [&w](std::size_t n) { return std::isdigit(static_cast<unsigned char>(w[n])) != 0; };
        // Only an alias is adjusted; a "date-dmy" heading stays as written. "1975-03-21" gives
        // DatumIso, "1975/03/21" gives DatumJMD, and "21-03-1975" stays DatumDMJ because w[2] is
        // not a digit.
        if (kolom.doel == TCsvDoel::DatumDMJ && w.size() > 4 && cijfer(0) && cijfer(1) && cijfer(2) && cijfer(3) &&
            !cijfer(4))
          kolom.doel = w[4] == '-' ? TCsvDoel::DatumIso : TCsvDoel::DatumJMD;
      } else if (!k.empty()) {
        // A property keeps the heading's case. An empty heading keeps the default, Negeer.
        kolom = {TCsvDoel::Eigenschap, Snoei(kop)};
      }
    }
    kaart.push_back(kolom);
  }
  return kaart;
}

bool PasKaartToe(TCsvKaart& kaart, const std::vector<std::string>& koppen, const std::vector<std::string>& regels,
                 std::string& fout) {
  // Fits the map to the headings: added columns are Negeer and extra entries are dropped. Entries
  // apply in order, so a later entry for the same column wins. On an error, the entries before it
  // are already applied.
  kaart.resize(koppen.size());
  for (const auto& regel : regels) {
    // The split is at the last "=", because field names never hold one, so "a=b=name" maps column
    // "a=b".
    const auto is = regel.rfind('=');
    if (is == std::string::npos) {
      fout = "a map entry is not COLUMN=FIELD: \"" + regel + "\"";
      return false;
    }
    const std::string kolom = Snoei(regel.substr(0, is));
    const int k = ZoekKolom(kolom, koppen);
    if (k < 0) {
      fout = "the file has no column \"" + kolom + "\"";
      return false;
    }
    // The field text is passed untrimmed; CsvDoelVanNaam trims it.
    const auto doel = CsvDoelVanNaam(regel.substr(is + 1));
    if (!doel) {
      fout = "unknown field \"" + Snoei(regel.substr(is + 1)) + "\" for column \"" + kolom + "\"";
      return false;
    }
    kaart[static_cast<std::size_t>(k)] = *doel;
  }
  return true;
}

std::string KaartTekst(const TCsvKaart& kaart, const std::vector<std::string>& koppen) {
  std::string uit;
  for (std::size_t i = 0; i < kaart.size(); ++i) {
    // A heading that holds "=" or is empty is named by its number.
    const std::string kop = i < koppen.size() ? Snoei(koppen[i]) : std::string();
    // A heading starting with "#" is also written as its number, since KaartRegels drops such
    // lines as comments.
    const bool alsNummer = kop.empty() || kop.find('=') != std::string::npos || kop[0] == '#';
    uit += (alsNummer ? std::to_string(i + 1) : kop) + "=" + CsvDoelNaam(kaart[i]) + "\n";
  }
  return uit;
}

std::vector<std::string> KaartRegels(const std::string& tekst) {
  std::vector<std::string> regels;
  std::size_t pos = 0;
  // Using <= also reads a last line without a newline. A text ending in "\n" makes one empty final
  // pass, which is skipped.
  while (pos <= tekst.size()) {
    auto eind = tekst.find('\n', pos);
    if (eind == std::string::npos) eind = tekst.size();
    const std::string r = Snoei(tekst.substr(pos, eind - pos));
    // Removes a carriage return left by CRLF lines, then trims again.
    const std::string zonderCr = !r.empty() && r.back() == '\r' ? Snoei(r.substr(0, r.size() - 1)) : r;
    if (!zonderCr.empty() && zonderCr[0] != '#') regels.push_back(zonderCr);
    pos = eind + 1;
  }
  return regels;
}

// Only a date is demanded here; a row without a time is refused later, per record.
bool KaartIsBruikbaar(const TCsvKaart& kaart, std::string& fout) {
  auto heeft = [&](TCsvDoel d) {
    return std::any_of(kaart.begin(), kaart.end(), [d](const TCsvKolom& k) { return k.doel == d; });
  };
  if (!heeft(TCsvDoel::DatumDMJ) && !heeft(TCsvDoel::DatumMDJ) && !heeft(TCsvDoel::DatumJMD) &&
      !heeft(TCsvDoel::DatumIso) && !heeft(TCsvDoel::MomentIso)) {
    fout = Vertaal("CsvGeenDatumKolom");
    return false;
  }
  return true;
}

}  // namespace orvan
