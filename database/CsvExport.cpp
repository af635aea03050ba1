// The CSV export with the chart factors.

#include "database/CsvExport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astro/AstroGlo.h"
#include "database/CsvTekst.h"
#include "database/HorVelden.h"
#include "database/Q4HorDBLink.h"
#include "horoscope/THoroskoop.h"
#include "shell/VeiligSchrijven.h"
#include "time_place/PltsTijdRec.h"

namespace orvan {

namespace {

// The names' order is the body number minus one in Factoren, so headers and values line up only
// while both follow this order.
inline constexpr int AantalLichamen = 13;
inline constexpr const char* LichaamNamen[AantalLichamen] = {"sun",    "moon",   "mercury", "venus", "mars",
                                                             "jupiter", "saturn", "uranus",  "neptune", "pluto",
                                                             "node",   "chiron", "lilith"};
// Indexed by THorData::Sex; values from 4 on are written as the bare number.
inline constexpr const char* SexNamen[] = {"male", "female", "unknown", "neutral"};

std::string Decimaal(double x, int decimalen) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimalen, x);
  return buf;
}

// A d.mm coordinate as decimal degrees (the float's noise beyond the minutes dropped).
std::string Graden(float dm) { return Decimaal(DmInGraden(std::round(static_cast<double>(dm) * 100.0) / 100.0), 6); }

// Formats TijdInSec as hours, minutes and seconds, with the hours not wrapped at 24. With `teken`,
// -19800 s gives "-05:30:00" and zero gives "+00:00:00".
std::string Tijd(const TTijdRec& t, bool teken) {
  const std::int32_t s = TijdInSec(t);
  const std::int32_t a = std::abs(s);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%02d:%02d:%02d", teken ? (s < 0 ? "-" : "+") : "", a / 3600, a / 60 % 60, a % 60);
  return buf;
}

// The year is padded to four digits and a negative year gets a leading minus: year -44, month 3,
// day 15 gives "-0044-03-15".
std::string Datum(const TDatumRec& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%s%04d-%02d-%02d", d.Jaar < 0 ? "-" : "", std::abs(int{d.Jaar}), d.Maand, d.Dag);
  return buf;
}

// The universal-time moment of the data in ISO 8601 (Gregorian calendar).
std::string UtMoment(const THorData& d) {
  // The zone difference is subtracted only for clock time. Example: 14:30 with a difference of
  // +02:00 gives 12.5 hours UT.
  const double uren = TijdInUren(d.Tijd) - (d.ClockTime ? TijdInSec(d.Verschil) / 3600.0 : 0.0);
  // The first argument `true` converts back in the Gregorian calendar, so a record kept in the
  // Julian calendar is written with its Gregorian date.
  const TDatumTijd ut = JD50InDatumTijd(true, JulDag50(d.Datum.Maand, d.Datum.Dag, d.Datum.Jaar, d.GregKal, uren));
  return Datum(ut.datum) + "T" + Tijd(ut.tijd, false) + "Z";
}

// 13 bodies times 3 columns, 12 cusps and 13·12/2 = 78 pairs: 129 headers, in the order Factoren
// pushes its values.
std::vector<std::string> FactorKoppen() {
  std::vector<std::string> k;
  for (const char* l : LichaamNamen)
    for (const char* s : {"_long", "_sign", "_house"}) k.push_back(std::string(l) + s);
  for (int i = 1; i <= 12; ++i) k.push_back("cusp" + std::to_string(i));
  for (int a = 0; a < AantalLichamen; ++a)
    for (int b = a + 1; b < AantalLichamen; ++b) k.push_back(std::string(LichaamNamen[a]) + "_" + LichaamNamen[b]);
  return k;
}

// Overwrites the chart's data and recalculates. Nothing is appended when the calculation fails,
// because all pushes come after Bereken.
bool Factoren(THoroskoop& h, const THorData& d, std::vector<std::string>& rij) {
  h.Data = d;
  if (!h.Bereken()) return false;
  double lengte[AantalLichamen];
  for (int o = 1; o <= AantalLichamen; ++o) {
    lengte[o - 1] = h.Lengte(o);
    rij.push_back(Decimaal(lengte[o - 1], 6));
    // The sign runs 1 to 12 from the 30° band: 95.3° gives floor(3.18)=3, so sign 4.
    rij.push_back(std::to_string(static_cast<int>(std::floor(lengte[o - 1] / 30.0)) % 12 + 1));
    rij.push_back(std::to_string(h.Huis(lengte[o - 1])));
  }
  for (int i = 1; i <= 12; ++i) rij.push_back(Decimaal(h.Kusp[static_cast<std::size_t>(i)], 6));
  for (int a = 0; a < AantalLichamen; ++a)
    for (int b = a + 1; b < AantalLichamen; ++b) {
      double afwijking = 0;
      // The sign ZoekAspekt returns is dropped; 0 means no aspect and gives an empty cell.
      const int nummer = std::abs(static_cast<int>(ZoekAspekt(true, lengte[a], lengte[b], afwijking)));
      rij.push_back(nummer ? std::to_string(nummer) : std::string());
    }
  return true;
}

}  // namespace

// The table's filter state is switched for the export and restored at the end. The loop leaves by
// `break`, so the restore runs on failure too; the early return happens before the switch.
bool CsvExportTekst(TQ4DataModule& dm, const TCsvExportOpties& o, std::string& tekst, std::string& fout, int* aantal) {
  if (!dm.IsOpen()) {
    fout = "no horoscope database is open";
    return false;
  }
  TPelqTabel& t = o.soort == TCsvSoort::Geboortes  ? static_cast<TPelqTabel&>(dm.GebTabel)
                  : o.soort == TCsvSoort::Momenten ? static_cast<TPelqTabel&>(dm.MomentTabel)
                                                   : static_cast<TPelqTabel&>(dm.RelatTabel);
  const bool horoskopen = o.soort != TCsvSoort::Relaties;
  const bool factoren = o.factoren && horoskopen;
  const bool gefilterd = t.Gefilterd();
  // AantalRecords and InputNrOp below are read under this setting, so the loop follows it.
  t.ZetGefilterd(o.alleenGeselecteerd);
  const std::vector<std::string> eigenschappen = t.EigenschapNamen();

  std::vector<std::string> koppen;
  if (horoskopen) {
    koppen = {"nr"};
    if (o.soort == TCsvSoort::Momenten) koppen.push_back("natal_nr");
    for (const char* k : {"name", "sex", "date-iso", "calendar", "time", "timekind", "gmt-diff", "zone", "place", "lat",
                          "long", "precision", "keywords", "comment"})
      koppen.emplace_back(k);
  } else {
    koppen = {"nr", "partner_a", "partner_b", "keywords"};
  }
  // Property columns come after the fixed columns and before "ut" and the factors; their values
  // are read from fields LaatsteVastVeld+1+e in the same order.
  koppen.insert(koppen.end(), eigenschappen.begin(), eigenschappen.end());
  if (horoskopen) koppen.push_back("ut");
  if (factoren) {
    const auto f = FactorKoppen();
    koppen.insert(koppen.end(), f.begin(), f.end());
  }
  tekst = CsvRegel(koppen, o.scheiding);

  THoroskoop h(SoortNatal);
  bool ok = true;
  const int n = t.AantalRecords();
  std::vector<std::string> rij;
  // Records that cannot be read are skipped silently; the first chart that fails ends the whole
  // export.
  for (int p = 0; p < n && ok; ++p) {
    TRecord record;
    if (!t.LeesRecord(t.InputNrOp(p), record)) continue;
    rij.clear();
    rij.push_back(record.Waarde(VeldInputNr).AlsTekst());
    THorData d;
    if (horoskopen) {
      if (o.soort == TCsvSoort::Momenten) rij.push_back(record.Waarde(VeldOrvanNr).AlsTekst());
      LeesHorData(record, d);
      rij.insert(rij.end(), {d.Name, d.Sex < 4 ? SexNamen[d.Sex] : std::to_string(d.Sex), Datum(d.Datum),
                             d.GregKal ? "gregorian" : "julian", Tijd(d.Tijd, false), d.ClockTime ? "clock" : "ut",
                             Tijd(d.Verschil, true), d.Plaats.Zone, d.Plaats.Naam,
                             Graden(d.Plaats.Breedte), Graden(d.Plaats.Lengte),
                             Tijd(d.Precisie, false), d.KeyWords, d.Info});
    } else {
      for (int v : {RelatVeldPartnerANr, RelatVeldPartnerBNr, RelatVeldKeyWords}) rij.push_back(record.Waarde(v).AlsTekst());
    }
    for (std::size_t e = 0; e < eigenschappen.size(); ++e)
      rij.push_back(record.Waarde(t.LaatsteVastVeld + 1 + static_cast<int>(e)).AlsTekst());
    if (horoskopen) rij.push_back(UtMoment(d));
    if (factoren && !Factoren(h, d, rij)) {
      fout = "the chart of record " + rij.front() + " (" + d.Name + ") cannot be calculated";
      ok = false;
      break;
    }
    tekst += CsvRegel(rij, o.scheiding);
    // Counts positions reached, including skipped records.
    if (aantal) *aantal = p + 1;
  }
  t.ZetGefilterd(gefilterd);
  return ok;
}

bool ExporteerCsv(TQ4DataModule& dm, const TCsvExportOpties& opties, const std::string& bestand, std::string& fout,
                  int* aantal) {
  std::string tekst;
  // The file is written only when the whole text was built.
  return CsvExportTekst(dm, opties, tekst, fout, aantal) && SchrijfBestandVeilig(bestand, tekst, fout);
}

}  // namespace orvan
