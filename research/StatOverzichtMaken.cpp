/*
 * Gathers the input of a statistical overview and writes the report from it. MaakStatInvoer checks
 * the request and counts the selection with the kind's filter. It then runs the in-sample control
 * or counts the reference database. Last it fills in the property statistics, filter summaries,
 * database names and settings, pointing into the caller's TStatTellingen. TOnthoudRecords puts
 * back the current natal and event records on every exit after it is made.
 */
#include "research/StatOverzichtMaken.h"

#include <filesystem>
#include <memory>

#include "database/Q4DataModuleUnit.h"
#include "research/HorFilters.h"
#include "research/KontroleDoorloop.h"
#include "research/StatOpmaak.h"
#include "research/StatOverzicht.h"
#include "research/TelReferentie.h"
#include "shell/Aspekten.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {
namespace {

// The name of a database folder without its extension ("standard.hor/" gives "standard").
std::string DatabankNaam(const std::string& map) {
  std::filesystem::path p(map);
  // A path that ends in a separator has an empty filename, so its parent gives the folder's own
  // name; stem then drops the extension.
  if (!p.has_filename()) p = p.parent_path();
  return p.stem().string();
}

bool ZelfdeMap(const std::string& a, const std::string& b) {
  std::error_code fout;
  // equivalent gives false when either path does not exist. The lexical comparison then still
  // matches the same folder written with a trailing separator or dot segments.
  if (std::filesystem::equivalent(a, b, fout)) return true;
  auto normaal = [](const std::string& m) {
    std::filesystem::path p = std::filesystem::absolute(m).lexically_normal();
    return p.has_filename() ? p : p.parent_path();
  };
  return normaal(a) == normaal(b);
}

// The natal and event tables are walked by the counting pass; their current records come back.
class TOnthoudRecords {
 public:
  explicit TOnthoudRecords(TQ4DataModule& dm)
      : dm_(dm), geb_(dm.GebTabel.Bladwijzer()), mom_(dm.MomentTabel.Bladwijzer()) {}
  ~TOnthoudRecords() {
    if (geb_ != GeenBladwijzer) dm_.GebTabel.GaNaarBladwijzer(geb_);
    if (mom_ != GeenBladwijzer) dm_.MomentTabel.GaNaarBladwijzer(mom_);
  }
  TOnthoudRecords(const TOnthoudRecords&) = delete;
  TOnthoudRecords& operator=(const TOnthoudRecords&) = delete;

 private:
  TQ4DataModule& dm_;
  TBladwijzer geb_;
  TBladwijzer mom_;
};

}  // namespace

bool MaakStatInvoer(const TStatOpdracht& opdracht, TStatTellingen& tellingen, TStatInvoer& invoer) {
  THorFilter& filter = HorFilterVan(opdracht.Soort);
  TQ4DataModule& dm = filter.DataModule();
  // The in-sample control wins over a reference database.
  const bool metReferentie = opdracht.MetReferentie && !opdracht.MetKontrole;
  const std::string refMap =
      opdracht.RefMap.empty() ? Instellingen.RefDatabase : opdracht.RefMap;
  // This is checked before any counting, so a bad replicate count fails without touching the
  // database.
  if (opdracht.MetKontrole && (opdracht.Replicaten < 1 || opdracht.Replicaten > MaxReplicaten)) {
    Meldingen().Melding(Vertaal("Opgelet"),
                        Vertaal("StatReplicatenBuiten") + Fmt(" (1 .. %d)", MaxReplicaten), "");
    return false;
  }
  if (metReferentie && ZelfdeMap(refMap, dm.Map())) {
    Meldingen().Melding(Vertaal("Opgelet"), Vertaal("RefIsHuidigeDatabank"), "");
    return false;
  }

  // It is made before the count, so its destructor puts back the current records whether the count
  // succeeds or a later step returns false.
  TOnthoudRecords onthoud(dm);
  if (!filter.Tel()) return false;
  THorTellingen& waargenomen = *tellingen.Waargenomen;
  // The counts go into the caller-owned counters that invoer points into.
  waargenomen = filter.Tellingen();

  // invoer is reset only after a successful count. A failure after this point leaves it partly
  // filled.
  invoer = TStatInvoer{};
  invoer.Soort = opdracht.Soort;
  invoer.Waargenomen = &waargenomen;
  if (opdracht.MetKontrole) {
    auto kontrole = std::make_unique<TInSampleKontrole>(opdracht.Zaad);
    if (!TelKontrole(filter, opdracht.Replicaten, opdracht.PlaneetHuizen, *kontrole)) return false;
    // The control moves into tellingen, so the pointer in invoer stays valid as long as tellingen
    // lives.
    tellingen.Kontrole = std::move(kontrole);
    invoer.Kontrole = tellingen.Kontrole.get();
  } else if (metReferentie) {
    THorTellingen& referentie = *tellingen.Referentie;
    if (!TelReferentie(opdracht.Soort, refMap, referentie)) return false;
    invoer.Referentie = &referentie;
    invoer.RefDatabank = DatabankNaam(refMap);
    // The reference's record count is its number of counted charts, not a table size as for the
    // current database.
    invoer.RefDatabankRecords = referentie.Geteld;
  }

  TPelqTabel& tabel = filter.Tabel();
  const std::vector<std::string> namen = tabel.EigenschapNamen();
  for (std::size_t i = 0; i < namen.size(); ++i) {
    TEigenschapStatistiek e;
    e.Naam = namen[i];
    long double somKwadraten = 0;
    long double som = 0;
    // Property fields are numbered from 1 for EigStatistiek; the sum of squares and the sum are
    // received but not stored.
    tabel.EigStatistiek(static_cast<int>(i) + 1, e.Aantal, e.StandaardAfwijking, e.Gemiddelde,
                        somKwadraten, som, e.Maximum, e.Minimum);
    invoer.Eigenschappen.push_back(e);
  }
  if (opdracht.Soort != FilterGeboortes) invoer.GebFilterBeschrijving = HorFilterGeb().Beschrijving();
  invoer.FilterBeschrijving = filter.Beschrijving();
  invoer.Databank = DatabankNaam(dm.Map());
  invoer.DatabankRecords = tabel.AantalRecords();
  invoer.PlaneetHuizen = opdracht.PlaneetHuizen;
  // Relationships get no time audit and keep the default.
  if (opdracht.Soort != FilterRelaties) invoer.TijdAudit = TijdAuditVan(tabel);
  invoer.HuisSysteem = Instellingen.HuisSys;
  // Aspect table entries run from 1 to AantalAspekten.
  for (int a = 1; a <= AantalAspekten; ++a)
    invoer.AspektTabel.push_back({Aspekten[static_cast<std::size_t>(a)].Naam,
                                  Aspekten[static_cast<std::size_t>(a)].AspHoek,
                                  Aspekten[static_cast<std::size_t>(a)].Orb});
  invoer.TransitOrb = Instellingen.TraOrb;
  invoer.OokKuspen = Instellingen.OokAspektenOpKuspen;
  return true;
}

bool MaakStatOverzicht(const TStatOpdracht& opdracht, TRTFUitBestand& uit) {
  TStatTellingen tellingen;
  TStatInvoer invoer;
  if (!MaakStatInvoer(opdracht, tellingen, invoer)) return false;
  SchrijfStatOverzicht(invoer, uit);
  return true;
}

}  // namespace orvan
