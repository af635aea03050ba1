// The parsers of the field kinds of a CSV import.

#include "database/CsvVelden.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "shell/Cp1252.h"
#include "shell/GetalTekst.h"
#include "time_place/KonvUtil.h"
#include "time_place/PltsTijdRec.h"

namespace orvan {

namespace {

// The unsigned integers of a text, with what stands between them; false when a character other
// than a digit or one of `tussen` appears.
bool Getallen(const std::string& tekst, const char* tussen, std::vector<std::int64_t>& getallen) {
  // n is -1 until a digit comes, so separators in a row, leading or trailing, add nothing: "1--2"
  // gives {1, 2} and "12:" gives {12}; callers that must refuse such texts check for them
  // themselves.
  getallen.clear();
  std::int64_t n = -1;
  for (char c : tekst) {
    if (c >= '0' && c <= '9') {
      n = (n < 0 ? 0 : n) * 10 + (c - '0');
      // More than eight digits refuse the text, which also keeps n far from overflowing.
      if (n > 99999999) return false;
    } else if (std::strchr(tussen, c) != nullptr) {
      if (n >= 0) getallen.push_back(n);
      n = -1;
    } else {
      return false;
    }
  }
  if (n >= 0) getallen.push_back(n);
  return true;
}

}  // namespace

// A decimal number with "." or, as spreadsheets in many languages write it, a single "," as the
// decimal separator.
bool LeesCsvGetal(std::string tekst, double& x) {
  // Only a lone comma with no dot becomes the decimal point: "3,5" reads 3.5, while "1,234.5" and
  // "1,2,3" are passed on as written.
  const auto komma = tekst.find(',');
  if (komma != std::string::npos && tekst.find(',', komma + 1) == std::string::npos &&
      tekst.find('.') == std::string::npos)
    tekst[komma] = '.';
  return LeesReeelGetal(tekst, x) && std::isfinite(x);
}

bool LeesCsvDatum(const std::string& tekst, TCsvDoel soort, TDatumRec& datum) {
  std::string t = Snoei(tekst);
  bool negatief = false;
  // A leading minus is a negative year only in the year-first formats; it is taken off before the
  // numbers are split.
  if ((soort == TCsvDoel::DatumJMD || soort == TCsvDoel::DatumIso) && !t.empty() && t[0] == '-') {
    negatief = true;
    t.erase(0, 1);
  }
  std::vector<std::int64_t> g;
  if (soort == TCsvDoel::DatumIso) {
    // ISO takes only "-" between exactly three numbers; "--" is refused here because Getallen
    // would merge it.
    if (!Getallen(t, "-", g) || g.size() != 3 || t.find("--") != std::string::npos) return false;
  } else if (!Getallen(t, "./- ", g) || g.size() != 3) {
    return false;
  }
  std::int64_t d = 0, m = 0, j = 0;
  switch (soort) {
    case TCsvDoel::DatumDMJ: d = g[0]; m = g[1]; j = g[2]; break;
    case TCsvDoel::DatumMDJ: m = g[0]; d = g[1]; j = g[2]; break;
    default: j = g[0]; m = g[1]; d = g[2]; break;
  }
  // For example "-0044-03-15" gives year -44, month 3, day 15.
  if (negatief) j = -j;
  if (!IsGeldigeDatum(d, m, j)) return false;
  datum = {static_cast<std::int16_t>(d), static_cast<std::int16_t>(m), static_cast<std::int16_t>(j)};
  return true;
}

bool LeesCsvTijd(const std::string& tekst, TTijdRec& tijd) {
  std::vector<std::int64_t> g;
  const std::string t = Snoei(tekst);
  // The trailing-colon test is needed because Getallen drops the empty last part, which would make
  // "12:" read as 12:00.
  if (t.empty() || !Getallen(t, ":", g) || g.empty() || g.size() > 3 || t.back() == ':') return false;
  // Missing minutes and seconds are zero: "9" is 9:00:00.
  g.resize(3, 0);
  if (!IsGeldigeTijd(g[0], g[1], g[2], SoortKloktijd)) return false;
  tijd = {static_cast<std::int16_t>(g[0]), static_cast<std::int16_t>(g[1]), static_cast<std::int16_t>(g[2])};
  return true;
}

bool LeesCsvVerschil(const std::string& tekst, TTijdRec& verschil) {
  std::string t = Snoei(tekst);
  if (t == "Z" || t == "z") {
    verschil = {0, 0, 0};
    return true;
  }
  bool negatief = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negatief = t[0] == '-';
    t.erase(0, 1);
  }
  std::vector<std::int64_t> g;
  if (t.empty() || !Getallen(t, ":", g) || g.empty() || g.size() > 3) return false;
  // "+0530": hours and minutes without a colon.
  if (g.size() == 1 && t.size() == 4) g = {g[0] / 100, g[0] % 100};
  g.resize(3, 0);
  if (!IsGeldigeTijd(g[0], g[1], g[2], SoortTijdverschil)) return false;
  // The sign applies to the whole total, so "-05:30" is -19800 seconds, not -5 hours plus 30
  // minutes.
  const std::int32_t s = static_cast<std::int32_t>(g[0] * 3600 + g[1] * 60 + g[2]);
  verschil = SecInTijd(negatief ? -s : s);
  return true;
}

bool LeesCsvMoment(const std::string& tekst, TDatumRec& datum, TTijdRec& tijd, bool& metVerschil,
                   TTijdRec& verschil) {
  const std::string t = Snoei(tekst);
  // Searching from the second character keeps the date part non-empty; the date's own dashes are
  // not among the separators.
  const auto scheiding = t.find_first_of("Tt ", 1);
  if (scheiding == std::string::npos) return false;
  if (!LeesCsvDatum(t.substr(0, scheiding), TCsvDoel::DatumIso, datum)) return false;
  std::string rest = t.substr(scheiding + 1);
  metVerschil = false;
  // Only the part after the separator is searched, so "12:00-05:00" gives an offset of -5 hours
  // and the time "12:00".
  const auto teken = rest.find_first_of("Zz+-");
  if (teken != std::string::npos) {
    if (!LeesCsvVerschil(rest.substr(teken), verschil)) return false;
    metVerschil = true;
    rest.erase(teken);
  }
  // Fractions of a second are dropped.
  const auto punt = rest.find_first_of(".,");
  if (punt != std::string::npos) {
    // At least one digit, and nothing else, must follow the point: "12:00:00." is refused,
    // "12:00:00.75" reads as 12:00:00.
    if (rest.find_first_not_of("0123456789", punt + 1) != std::string::npos || punt + 1 == rest.size()) return false;
    rest.erase(punt);
  }
  return LeesCsvTijd(rest, tijd);
}

bool LeesCsvCoordinaat(const std::string& tekst, bool breedte, float& dm) {
  const std::string t = Snoei(tekst);
  if (t.empty()) return false;
  // A compass letter of the coordinate's kind sends the text to LeesGeo; otherwise it is read as
  // decimal degrees.
  if (t.find_first_of(breedte ? "NnSs" : "EeWwOo") != std::string::npos) {
    std::string s = t;
    // "52n22" in the compass letters of the place list; O is the Dutch, French and German east.
    for (char& c : s)
      if (c == 'o' || c == 'O') c = 'E';
    return LeesGeo(s, breedte ? SoortBreedte : SoortLengte, dm);
  }
  double graden = 0;
  if (!LeesCsvGetal(t, graden) || std::fabs(graden) > (breedte ? 90.0 : 180.0))
    return false;
  // Rounded to two decimals of d.mm, that is whole minutes: 52.9999 degrees is 52 degrees 59.994
  // minutes, 52.59994, rounded 52.60.
  dm = static_cast<float>(std::round(GradenInDm(graden) * 100.0) / 100.0);
  // Rounding to whole minutes may reach 60 minutes.
  double heel = std::trunc(static_cast<double>(dm));
  // 0.595 stands for 60 minutes and lies below .60 because the float may hold 0.60 just under it;
  // 52.60 is carried to 53.00.
  if (std::fabs(static_cast<double>(dm) - heel) >= 0.595) {
    heel += dm < 0 ? -1 : 1;
    dm = static_cast<float>(heel);
  }
  // The result of either path is checked in degrees.
  return std::fabs(DmInGraden(dm)) <= (breedte ? 90.0 : 180.0);
}

bool LeesCsvSex(const std::string& tekst, std::uint8_t& sex) {
  static const char* const namen[4][6] = {{"m", "male", "man", "0", "", ""},
                                          {"f", "female", "w", "woman", "v", "1"},
                                          {"u", "unknown", "?", "*", "2", ""},
                                          {"n", "neutral", "o", "3", "", ""}};
  const std::string s = KleineLetters(Snoei(tekst));
  // The row index is the stored code: 0 male, 1 female, 2 unknown, 3 neutral; the empty padding
  // strings are skipped.
  for (std::uint8_t i = 0; i < 4; ++i)
    for (const char* n : namen[i])
      if (*n && s == n) {
        sex = i;
        return true;
      }
  return false;
}

bool LeesCsvPrecisie(const std::string& tekst, TTijdRec& precisie) {
  std::int64_t minuten = 0;
  // A plain integer is whole minutes below one day: "90" becomes 5400 seconds, 1:30:00.
  if (LeesGeheelGetal(tekst, minuten)) {
    if (minuten < 0 || minuten >= 24 * 60) return false;
    precisie = SecInTijd(static_cast<std::int32_t>(minuten * 60));
    return true;
  }
  std::vector<std::int64_t> g;
  if (!Getallen(tekst, ":", g) || g.empty() || g.size() > 3) return false;
  g.resize(3, 0);
  if (!IsGeldigeTijd(g[0], g[1], g[2], SoortKloktijd)) return false;
  precisie = {static_cast<std::int16_t>(g[0]), static_cast<std::int16_t>(g[1]), static_cast<std::int16_t>(g[2])};
  return true;
}

}  // namespace orvan
