/*
 * Turns a statistics result into named CSV tables and writes them to a folder. StatCsvTabellen
 * derives the expected values (TVerwachting) and the test rows once and hands them to each table
 * builder, so that observed, expected, residual and test columns agree. Expected, residual and
 * test tables or columns appear only when the expectation is active. Their cells are NaN when it
 * has no values. The tables always come in the same order.
 */
#include "research/StatCsv.h"

#include <cmath>
#include <limits>

#include "OrvanVersie.h"
#include "astro/AstroTermen.h"
#include "research/InSampleKontrole.h"
#include "research/GauquelinSektor.h"
#include "research/StatOpmaak.h"
#include "research/StatSektoren.h"
#include "research/StatVerdeling.h"
#include "research/ToetsRijen.h"

namespace orvan {

namespace {

// Stands for a missing number: no expected values, an untested row, or too few records for a
// statistic.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::string Getal(std::int64_t n) { return std::to_string(n); }

std::string Naam(int object) { return ZonderSlotSpaties(ObjektNaam(object)); }

TCsvTabel Over(const TStatInvoer& in) {
  TCsvTabel t{"about.csv", {"key", "value"}, {}};
  auto voeg = [&](const std::string& k, const std::string& w) { t.Rijen.push_back({k, w}); };
  voeg("kind", Getal(in.Soort));
  voeg("database", in.Databank);
  if (in.DatabankRecords >= 0) voeg("database_records", Getal(in.DatabankRecords));
  voeg("n", Getal(in.Waargenomen->Geteld));
  if (in.Soort != 0) voeg("natal_filter", SamenvattingTekst(in.GebFilterBeschrijving, "\n"));
  voeg("filter", SamenvattingTekst(in.FilterBeschrijving, "\n"));
  // A control takes precedence: the reference database is described only when there is no control.
  if (in.Kontrole) {
    voeg("expected", "in-sample control: birth dates re-paired with birth times and places");
    voeg("generator", "std::mt19937_64, seed + replicate number");
    voeg("seed", std::to_string(in.Kontrole->Zaad()));
    voeg("replicates", Getal(in.Kontrole->Replicaten()));
  } else if (in.Referentie) {
    voeg("expected", "reference database: E = R / n_ref * n");
    voeg("reference_database", in.RefDatabank);
    if (in.RefDatabankRecords >= 0) voeg("reference_records", Getal(in.RefDatabankRecords));
    voeg("n_ref", Getal(in.Referentie->Geteld));
  }
  voeg("house_system", HuisSysteemNaam(in.HuisSysteem));
  // Aspects are numbered from 1, in the order of the aspect table.
  for (std::size_t i = 0; i < in.AspektTabel.size(); ++i) {
    const TAspektDefinitie& a = in.AspektTabel[i];
    voeg("aspect_" + std::to_string(i + 1),
         ZonderSlotSpaties(a.Naam) + " " + CsvGetal(a.Hoek) + " " + CsvGetal(a.Orb));
  }
  // The transit orb is written only for events.
  if (in.Soort == 1) voeg("transit_orb", CsvGetal(in.TransitOrb));
  voeg("cusps_2_3_11_12_in_pairs", in.OokKuspen ? "1" : "0");
  voeg("version", std::string("Orvan ") + OrvanVersie);
  return t;
}

TCsvTabel Eigenschappen(const TStatInvoer& in) {
  TCsvTabel t{"properties.csv", {"property", "count", "minimum", "maximum", "mean", "sd"}, {}};
  for (const TEigenschapStatistiek& e : in.Eigenschappen)
    t.Rijen.push_back({e.Naam, Getal(e.Aantal), CsvGetal(e.Aantal >= 1 ? e.Minimum : NaN),
                       CsvGetal(e.Aantal >= 1 ? e.Maximum : NaN),
                       CsvGetal(e.Aantal >= 1 ? e.Gemiddelde : NaN),
                       CsvGetal(e.Aantal >= 2 ? e.StandaardAfwijking : NaN)});
  return t;
}

// A table of twelve cells per object; `cel` gives the value of (object, cell 0..11).
template <typename F>
TCsvTabel Breed(const std::string& bestand, int objecten, F cel) {
  TCsvTabel t{bestand, {"object", "name"}, {}};
  for (int c = 1; c <= 12; ++c) t.Kop.push_back(std::to_string(c));
  for (int o = 1; o <= objecten; ++o) {
    std::vector<std::string> r{Getal(o), Naam(o)};
    for (std::size_t c = 0; c < 12; ++c) r.push_back(CsvGetal(cel(o, c)));
    t.Rijen.push_back(std::move(r));
  }
  return t;
}

void Posities(const TStatInvoer& in, const TVerwachting& v, const std::vector<TToetsRij>& toetsen,
              TToetsTabel tabel, const std::string& stam, std::vector<TCsvTabel>& uit) {
  // Sign tables list TelObjekten rows and house tables TelPlaneten rows.
  const int objecten = tabel == TToetsTabel::Tekens ? TelObjekten : TelPlaneten;
  uit.push_back(Breed(stam + "_observed.csv", objecten, [&](int o, std::size_t c) {
    return WaargenomenRij(*in.Waargenomen, tabel, o)[c];
  }));
  // Without an active expectation, only the observed table is written.
  if (!v.Actief()) return;
  uit.push_back(Breed(stam + "_expected.csv", objecten, [&](int o, std::size_t c) {
    return v.Leeg() ? NaN : VerwachteRij(v, tabel, o)[c];
  }));
  uit.push_back(Breed(stam + "_residual.csv", objecten, [&](int o, std::size_t c) {
    // An object without a test row gets NaN residuals instead of residuals against missing
    // expected values.
    const TToetsRij* t = ZoekToetsRij(toetsen, tabel, o);
    return t ? StandaardResidu(t->O[c], t->E[c]) : NaN;
  }));
}

TCsvTabel Toetsen(const std::vector<TToetsRij>& toetsen, bool metPermutatie) {
  TCsvTabel t{"tests.csv",
              {"table", "object", "name", "chi2", "df", "significant_5", "p", "p_holm", "p_bh",
               "cramer_v", "v_lower", "v_upper"},
              {}};
  // The permutation columns exist only for a control; rows without a permutation leave them empty.
  if (metPermutatie)
    for (const char* k : {"perm_reached", "perm_replicates", "perm_p"}) t.Kop.push_back(k);
  for (const TToetsRij& r : toetsen) {
    const bool getoetst = r.Toets.Getoetst;
    // An untested row keeps its p columns and V but leaves chi², df and the significance empty.
    std::vector<std::string> rij{
        r.Tabel == TToetsTabel::Tekens ? "signs" : "houses", Getal(r.Object), Naam(r.Object),
        CsvGetal(getoetst ? r.Toets.Chi2 : NaN), getoetst ? Getal(r.Toets.Vrijheidsgraden) : "",
        getoetst ? (Significant5(r.Toets.Chi2, r.Toets.Vrijheidsgraden) ? "1" : "0") : "",
        CsvGetal(r.P), CsvGetal(r.PHolm), CsvGetal(r.PBH),
        CsvGetal(r.V.Geldig ? r.V.V : NaN), CsvGetal(r.V.Geldig ? r.V.Onder : NaN),
        CsvGetal(r.V.Geldig ? r.V.Boven : NaN)};
    if (metPermutatie) {
      rij.push_back(r.MetPermutatie ? Getal(r.Permutatie.Bereikt) : "");
      rij.push_back(r.MetPermutatie ? Getal(r.Permutatie.Replicaten) : "");
      rij.push_back(CsvGetal(r.MetPermutatie ? r.Permutatie.Aandeel : NaN));
    }
    t.Rijen.push_back(std::move(rij));
  }
  return t;
}

TCsvTabel Aspekten(const TStatInvoer& in, const TVerwachting& v) {
  TCsvTabel t{"aspects.csv", {"column", "aspect", "object1", "object2", "observed"}, {}};
  if (v.Actief()) t.Kop.push_back("expected");
  // The aspect count is capped so that the three summary columns still fit. With 5 aspects, m =
  // 1..5 are named and 6, 7 and 8 are major, minor and all.
  const int n = static_cast<int>(std::min<std::size_t>(in.AspektTabel.size(), MaxAspektKolommen - 3));
  for (int m = 1; m <= n + 3; ++m) {
    const std::string naam = m <= n ? ZonderSlotSpaties(in.AspektTabel[static_cast<std::size_t>(m - 1)].Naam)
                             : m == n + 1 ? "major" : m == n + 2 ? "minor" : "all";
    for (int r = 1; r <= (in.Soort == 0 ? 22 : TelPlaneten); ++r) {
      if (!DoetMeeInParen(r, in.OokKuspen)) continue;
      // Kind 0 counts pairs within one chart, each once with k > r. The other kinds pair a chart's
      // planets with every object of the second chart, so both orders count.
      for (int k = in.Soort == 0 ? r + 1 : 1; k <= TelObjekten; ++k) {
        if (!DoetMeeInParen(k, in.OokKuspen)) continue;
        std::vector<std::string> rij{Getal(m), naam, Getal(r), Getal(k),
                                     Getal(in.Waargenomen->Aspekten[r][k][m])};
        if (v.Actief()) rij.push_back(CsvGetal(v.Leeg() ? NaN : v.Aspekt(r, k, m)));
        t.Rijen.push_back(std::move(rij));
      }
    }
  }
  return t;
}

TCsvTabel Planeethuizen(const TStatInvoer& in, const TVerwachting& v) {
  TCsvTabel t{"planet_houses.csv", {"reference", "object", "class", "observed"}, {}};
  if (v.Actief()) t.Kop.push_back("expected");
  // Every ordered pair, including an object with itself, gets one row per class, 12 in all.
  for (int r = 1; r <= TelObjekten; ++r) {
    if (!DoetMeeInParen(r, in.OokKuspen)) continue;
    for (int o = 1; o <= TelObjekten; ++o) {
      if (!DoetMeeInParen(o, in.OokKuspen)) continue;
      for (int k = 1; k <= 12; ++k) {
        std::vector<std::string> rij{Getal(r), Getal(o), Getal(k),
                                     Getal(in.Waargenomen->Afstanden[r][o][k])};
        if (v.Actief()) rij.push_back(CsvGetal(v.Leeg() ? NaN : v.Afstand(r, o, k)));
        t.Rijen.push_back(std::move(rij));
      }
    }
  }
  return t;
}

// The Gauquelin sectors, long: one row per body and sector, with the body's test on every row of
// it (the same values, so that a filter on the body keeps them).
TCsvTabel Sektoren(const TStatInvoer& in, const TVerwachting& v) {
  TCsvTabel t{"sectors.csv", {"object", "name", "sector", "key", "observed"}, {}};
  if (v.Actief()) {
    for (const char* k : {"expected", "chi2", "df", "p", "p_holm"}) t.Kop.push_back(k);
  }
  for (const TSektorRij& r : SektorRijen(in, v))
    for (int s = 1; s <= AantalSektoren; ++s) {
      const auto c = static_cast<std::size_t>(s - 1);
      std::vector<std::string> rij{Getal(r.Object), Naam(r.Object), Getal(s),
                                   IsSleutelSektor(s) ? "1" : "0", CsvGetal(r.O[c])};
      if (v.Actief()) {
        const bool getoetst = r.Toets.Getoetst;
        rij.push_back(CsvGetal(v.Leeg() ? NaN : r.E[c]));
        rij.push_back(CsvGetal(getoetst ? r.Toets.Chi2 : NaN));
        rij.push_back(getoetst ? Getal(r.Toets.Vrijheidsgraden) : "");
        rij.push_back(CsvGetal(r.P));
        rij.push_back(CsvGetal(r.PHolm));
      }
      t.Rijen.push_back(std::move(rij));
    }
  return t;
}

}  // namespace

std::vector<TCsvTabel> StatCsvTabellen(const TStatInvoer& in) {
  const TVerwachting v(in);
  const std::vector<TToetsRij> toetsen = ToetsRijen(in, v);
  std::vector<TCsvTabel> uit{Over(in)};
  if (!in.Eigenschappen.empty()) uit.push_back(Eigenschappen(in));
  // Signs and sectors are written only for natal charts; houses are written for every kind.
  if (in.Soort == 0) Posities(in, v, toetsen, TToetsTabel::Tekens, "signs", uit);
  Posities(in, v, toetsen, TToetsTabel::Huizen, "houses", uit);
  if (in.Soort == 0) uit.push_back(Sektoren(in, v));
  if (v.Actief()) uit.push_back(Toetsen(toetsen, v.IsKontrole()));
  // The control's month and hour distributions, if any, come before the aspects.
  for (TCsvTabel& t : KontroleVerdelingCsv(in)) uit.push_back(std::move(t));
  uit.push_back(Aspekten(in, v));
  // Planet houses are written only for natal charts that counted them.
  if (in.Soort == 0 && in.PlaneetHuizen) uit.push_back(Planeethuizen(in, v));
  return uit;
}

bool SchrijfStatCsv(const TStatInvoer& invoer, const std::string& map, std::string& fout) {
  // Builds every table and writes them in one call; `fout` gets the message when writing fails.
  return SchrijfCsvTabellen(map, StatCsvTabellen(invoer), fout);
}

}  // namespace orvan
