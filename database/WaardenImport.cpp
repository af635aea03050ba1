// The import of date+value files: a time series as natal or event records with the value and its
// three derived properties.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

#include "astro/PlaCalculator.h"
#include "database/AafVelden.h"
#include "database/Q4HorDBLink.h"
#include "database/Q4ImportExport.h"
#include "database/WijzigingsBlok.h"
#include "shell/GetalTekst.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"
#include "time_place/JulDayF.h"
#include "time_place/NaamBew.h"
#include "time_place/UurVerschil.h"

namespace orvan {

namespace {

namespace fs = std::filesystem;

// Tabs become blanks before trimming, so leading and trailing tabs go too; a line of blanks and
// tabs only gives the empty string, which the callers treat as a blank line.
std::string Trim(std::string s) {
  for (char& c : s)
    if (c == '\t') c = ' ';
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Degrees.minutes within the bound, minutes below 60.
bool IsGraadMin(double x, double grens) {
  // The bound is checked on the absolute value, so 90 passes for latitude but 90.01 does not; a
  // NaN or infinity is refused here before any rounding.
  if (!std::isfinite(x) || std::fabs(x) > grens) return false;
  const double a = std::fabs(x);
  // The fraction times 100 is read as minutes and rounded to absorb binary error: 52.22 gives 22
  // and passes, 4.75 gives 75 and is refused, and 0.596 rounds to 60 and is refused too.
  return std::lround((a - std::trunc(a)) * 100.0) < 60;
}

// The latitude is the first blank-separated word of the trimmed line and the longitude is
// everything after it; both outputs are written only when both numbers read and pass the bounds,
// so on false they keep their old values.
bool LeesCoordinaten(const std::string& regel, float& breedte, float& lengte) {
  const std::string r = Trim(regel);
  const auto spatie = r.find(' ');
  if (spatie == std::string::npos) return false;
  double b = 0, l = 0;
  if (!LeesReeelGetal(r.substr(0, spatie), b) || !LeesReeelGetal(r.substr(spatie + 1), l)) return false;
  if (!IsGraadMin(b, 90) || !IsGraadMin(l, 180)) return false;
  breedte = static_cast<float>(b);
  lengte = static_cast<float>(l);
  return true;
}

// The Gregorian leap rule is applied to every year, also before 1582 and below zero (-400 counts
// as a leap year). The month must be 1 to 12 because the table is indexed by maand - 1; LeesPunt
// checks the month before it calls this.
int DagenInMaand(int maand, int jaar) {
  static const int dagen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (maand == 2 && ((jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0)) return 29;
  return dagen[maand - 1];
}

// The date, clock time and value of a data line; false when the moment is no valid one.
bool LeesPunt(const std::string& regel, TDatumRec& datum, TTijdRec& tijd, std::string& waarde) {
  // Five numbers are taken in turn from the front of the line, day first, with any non-digit
  // characters as separators; what is left after the minute, trimmed, is the value text. For
  // example "24.3.1961 7:05 12.5" gives 24 March 1961, 7:05 and "12.5".
  std::string rest = regel;
  for (char& c : rest)
    if (c == '\t') c = ' ';
  std::int64_t getal[5];
  for (auto& g : getal) g = NeemAafGetal(rest);
  const auto [dag, maand, jaar, uur, minuut] = getal;
  // The month and year are checked before DagenInMaand is called, so its table is never indexed
  // out of range, and every range keeps the casts below within int16.
  if (maand < 1 || maand > 12 || jaar < -4000 || jaar > 9999 || dag < 1 ||
      dag > DagenInMaand(static_cast<int>(maand), static_cast<int>(jaar)) || uur < 0 || uur > 23 || minuut < 0 ||
      minuut > 59)
    return false;
  datum = {static_cast<std::int16_t>(dag), static_cast<std::int16_t>(maand), static_cast<std::int16_t>(jaar)};
  // Seconds are always zero: the line holds no field for them.
  tijd = {static_cast<std::int16_t>(uur), static_cast<std::int16_t>(minuut), 0};
  waarde = Trim(rest);
  return true;
}

// The difference clock time - universal time at a moment of the zone; false when the zone's table
// does not cover it.
bool Verschil(const std::string& zone, double lengte, const TDatumRec& datum, const TTijdRec& tijd, TTijdRec& v) {
  // For the local-time zone the difference comes from the longitude alone, as minutes turned into
  // seconds; for any other zone the zone table is searched, and both a sure and an unsure result
  // are accepted.
  if (zone == ZoneLokaleTijd) {
    v = SecInTijd(MptMinuten(lengte) * 60);
    return true;
  }
  const TZoekVerschil z = ZoekVerschil(zone, datum, tijd);
  if (z.status != ZoekZeker && z.status != ZoekOnzeker) return false;
  v = z.verschil;
  return true;
}

}  // namespace

// The four property names come from the file name's stem: for "prices.txt", when Vouw35 leaves the
// stem as it is, they are "prices", "prices_DayDiff", "prices_DayDiffRel" and "prices_Vol".
// ImporteerWaarden writes them by position: the value, the change per day, that change relative to
// the previous value, and the quotient of the value and the previous value.
std::vector<std::string> WaardenEigenschappen(const std::string& bestand) {
  const std::string p = Vouw35(fs::path(bestand).stem().string());
  if (p.empty()) return {};
  return {p, p + "_DayDiff", p + "_DayDiffRel", p + "_Vol"};
}

TWaardenUitslag ImporteerWaarden(TQ4DataModule& dm, const std::string& bestand, std::int32_t doel,
                                 TImportLog& log, bool alleenToetsen) {
  TWaardenUitslag u;
  const auto namen = WaardenEigenschappen(bestand);
  if (namen.empty()) {
    u.fout = "the file name gives no property name";
    return u;
  }
  std::error_code ec;
  // The file is read in binary mode so that CR stays in the text and the splitter below can handle
  // CR, LF and CRLF alike.
  std::ifstream in(bestand, std::ios::binary);
  if (!fs::is_regular_file(bestand, ec) || !in) {
    u.fout = "cannot read " + bestand;
    return u;
  }
  std::string inhoud;
  try {
    inhoud.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    u.fout = "cannot read " + bestand;
    return u;
  }
  std::vector<std::string> regels;
  // The condition pos <= size yields a last, empty line after a final line break, and a single
  // empty line for an empty file. CRLF counts as one break, a lone CR or LF as one each: "a\r\nb"
  // gives "a" and "b", while "a\n\r" gives "a", "" and "".
  for (std::size_t pos = 0; pos <= inhoud.size();) {
    std::size_t eind = inhoud.find_first_of("\r\n", pos);
    if (eind == std::string::npos) eind = inhoud.size();
    regels.push_back(AafRegelTekst(std::string_view(inhoud).substr(pos, eind - pos)));
    if (eind < inhoud.size() && inhoud[eind] == '\r' && eind + 1 < inhoud.size() && inhoud[eind + 1] == '\n') ++eind;
    pos = eind + 1;
  }

  THorData kop;
  if (regels.size() < 3) {
    u.regel = static_cast<int>(regels.size());
    u.fout = "the file lacks the place, coordinate and zone lines";
    return u;
  }
  kop.Plaats.Naam = KnipTekens(Trim(regels[0]), 35);
  if (!LeesCoordinaten(regels[1], kop.Plaats.Breedte, kop.Plaats.Lengte)) {
    u.regel = 2;
    u.fout = "line 2 holds no latitude and longitude (degrees.minutes)";
    return u;
  }
  kop.Plaats.Zone = Trim(regels[2]);
  if (kop.Plaats.Zone.empty() || AantalTekens(kop.Plaats.Zone) > 8) {
    u.regel = 3;
    u.fout = "line 3 holds no time zone";
    return u;
  }

  // A file without a single data line is no time series.
  if (std::all_of(regels.begin() + 3, regels.end(), [](const std::string& r) { return Trim(r).empty(); })) {
    u.regel = static_cast<int>(regels.size());
    u.fout = Vertaal("GeenRecords");
    return u;
  }

  const bool geboortes = doel == WaardenAlsGeboortes;
  THorTabel* tabel = nullptr;
  if (!alleenToetsen) {
    // Only storing needs an open database; a check runs without one.
    if (!dm.IsOpen()) {
      u.fout = "no horoscope database is open";
      return u;
    }
    tabel = geboortes ? static_cast<THorTabel*>(&dm.GebTabel) : &dm.MomentTabel;
    if (!geboortes) {
      // The filter is switched off for the lookup, so a natal record hidden by it still counts,
      // and then put back as the user had it. A negative doel is refused without any lookup.
      const bool gefilterd = dm.GebTabel.Gefilterd();
      dm.GebTabel.ZetGefilterd(false);
      const bool bestaat = doel >= 0 && dm.GebTabel.ZoekInputNr(doel);
      dm.GebTabel.ZetGefilterd(gefilterd);
      if (!bestaat) {
        u.fout = "no natal record " + std::to_string(doel);
        return u;
      }
    }
    // The four properties; a file imported again reuses them.
    for (const auto& naam : namen)
      if (tabel->EigenschapNummer(naam) == 0 && !tabel->MaakEigenschap(naam)) {
        u.fout = tabel->LaatsteFout();
        return u;
      }
  }

  // In check mode the numbers stay 0 and are never used, because every write is inside if (tabel).
  std::vector<int> p(4, 0);
  if (tabel)
    for (std::size_t i = 0; i < 4; ++i) p[i] = tabel->EigenschapNummer(namen[i]);
  const bool gefilterd = tabel && tabel->Gefilterd();
  if (tabel) {
    // The filter is saved before it is switched off, and the controls stay off during the writes;
    // both are restored after the loop, on success and on failure alike, because no return comes
    // in between.
    tabel->SchakelBesturingUit();
    tabel->ZetGefilterd(false);
  }
  std::unique_ptr<TWijzigingsBlok> blok;
  if (tabel) blok = std::make_unique<TWijzigingsBlok>(*tabel);
  if (!alleenToetsen) Voortgang().Toon(Vertaal("AanHetOmzetten") + "...", true);

  bool ok = true;
  // stop only records the line and the fault and clears ok; each caller breaks right after it, and
  // the loop condition would end the loop anyway.
  auto stop = [&](int regel, const std::string& fout) {
    u.regel = regel;
    u.fout = fout;
    ok = false;
  };
  bool eerste = true;
  // These hold the last point that was read. Blank lines do not reset them, and a point whose
  // value could not be read becomes the previous point with value 0.
  double vorigeJd = 0, vorigeWaarde = 0;
  for (std::size_t i = 3; i < regels.size() && ok; ++i) {
    const int nummer = static_cast<int>(i) + 1;
    if (Trim(regels[i]).empty()) continue;
    if (!alleenToetsen) log.Regel(regels[i]);
    // Each record starts as a copy of the header, so it takes over the place name, the coordinates
    // and the zone.
    THorData d = kop;
    std::string waardeTekst;
    if (!LeesPunt(regels[i], d.Datum, d.Tijd, waardeTekst)) {
      stop(nummer, "no valid date and time");
      break;
    }
    if (!Verschil(d.Plaats.Zone, d.Plaats.Lengte, d.Datum, d.Tijd, d.Verschil)) {
      stop(nummer, "the time zone \"" + d.Plaats.Zone + "\" gives no difference to Greenwich time for this moment");
      break;
    }
    d.Name = DatumTijdTekst(0, d.Datum, DatumInternationaal, d.Tijd);
    // Universal time is clock time minus the zone's difference: 12:00 at +1:00 gives 11:00 UT, and
    // the Julian day is computed from that moment.
    const TDatumTijd ut = DatumTijdPlusSec(d.Datum, d.Tijd, -TijdInSec(d.Verschil));
    const double jd = JulDag50(ut.datum.Maand, ut.datum.Dag, ut.datum.Jaar, true, TijdInUren(ut.tijd));
    if (!MomentInBereik(jd)) {
      stop(nummer, Vertaal("BuitenEfemeris"));
      break;
    }
    double waarde = 0;
    // An unreadable value, or one beyond 1e300 in size, is stored as 0 and counted in ongeldig;
    // the line is kept and does not make the import fail.
    if (!LeesReeelGetal(waardeTekst, waarde) || std::fabs(waarde) > 1e300) {
      waarde = 0;
      ++u.ongeldig;
      if (!alleenToetsen) log.Regel(WaardeFoutRegel);
    }
    if (tabel) {
      std::int32_t nr = -1;
      // ZoekInputNr has to move the table to the new record before SchrijfEigenschap, because the
      // property is written to the current record.
      ok = BewaarHorRecord(*tabel, d, geboortes ? GeenNatalNummer : doel, nr) && tabel->ZoekInputNr(nr) &&
           tabel->SchrijfEigenschap(p[0], waarde);
      // Only from the second point on. For example, 10 at Julian day 2451545.0 followed by 12 at
      // day 2451547.0 gives DayDiff (12 - 10) / 2 = 1, DayDiffRel 1 / 10 = 0.1 and Vol 12 / 10 =
      // 1.2.
      if (ok && !eerste) {
        // The quotients of two points; one without a defined value stays empty.
        const double dagen = jd - vorigeJd;
        // Two points at the same moment make the divisor 0, so perDag is infinite or NaN; the
        // check below then leaves DayDiff and DayDiffRel empty for that record. A previous value
        // of 0 leaves DayDiffRel and Vol empty.
        const double perDag = (waarde - vorigeWaarde) / dagen;
        if (dagen != 0 && std::isfinite(perDag)) {
          ok = tabel->SchrijfEigenschap(p[1], perDag);
          if (ok && vorigeWaarde != 0 && std::isfinite(perDag / vorigeWaarde))
            ok = tabel->SchrijfEigenschap(p[2], perDag / vorigeWaarde);
        }
        if (ok && vorigeWaarde != 0 && std::isfinite(waarde / vorigeWaarde))
          ok = tabel->SchrijfEigenschap(p[3], waarde / vorigeWaarde);
      }
      if (!ok) {
        stop(nummer, tabel->LaatsteFout());
        break;
      }
      // Progress is the share of file lines passed, i * 100 / count, so it counts the header and
      // blank lines too.
      Voortgang().Zet(static_cast<int>(i * 100 / regels.size()));
      Toepassing().VerwerkBerichten();
      if (Voortgang().AfbrekenGevraagd()) {
        // The current record is already stored when the user stops, so it is counted before the
        // loop ends; ok stays true, but afgebroken makes gelukt false.
        ++u.records;
        u.afgebroken = true;
        break;
      }
    }
    ++u.records;
    eerste = false;
    vorigeJd = jd;
    vorigeWaarde = waarde;
  }
  // Every record stored before a stop remains.
  if (blok && !blok->Bevestig() && ok) {
    ok = false;
    u.fout = tabel->LaatsteFout();
  }
  if (tabel) {
    tabel->ZetGefilterd(gefilterd);
    tabel->Ververs();
    tabel->SchakelBesturingIn();
    Voortgang().Verberg();
  }
  // Values that could not be read do not make the import fail; only a stopping fault or a user
  // stop does.
  u.gelukt = ok && !u.afgebroken;
  return u;
}

}  // namespace orvan
