/*
 * Keeps the open tables of one database folder for the program's life, through one function-local
 * instance. OpenDatabank opens the natal table, its read-only second view, the events and the
 * relationships in that order, and stops at the first failure. Record filters and the link between
 * the two natal views are set only after all four have opened, and `map_` only then. Both closing
 * paths switch filtering off before closing. A deletion runs through its own SQL connection, and
 * every table is then re-read.
 */
#include "database/Q4DataModuleUnit.h"

#include "database/DatabankSql.h"
#include "shell/Instellingen.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

TQ4DataModule::TQ4DataModule() = default;

// Filtering goes off before the tables close; the filter lambdas capture `this`.
TQ4DataModule::~TQ4DataModule() {
  GebTabel.ZetGefilterd(false);
  MomentTabel.ZetGefilterd(false);
  RelatTabel.ZetGefilterd(false);
  Sluit();
}

// Clearing `map_` makes Map() report that no database is open and makes InfoBestandNaam fall back
// to the settings' folder.
void TQ4DataModule::Sluit() {
  GebTabel.Sluit();
  GebTabel2.Sluit();
  MomentTabel.Sluit();
  RelatTabel.Sluit();
  map_.clear();
}

bool TQ4DataModule::OpenDatabank(const std::string& map, bool alleSelekteren) {
  TZandloper zandloper;
  // Only the three writable tables take the flag; GebTabel2 is left out.
  for (TPelqTabel* t : {static_cast<TPelqTabel*>(&GebTabel), static_cast<TPelqTabel*>(&MomentTabel),
                        static_cast<TPelqTabel*>(&RelatTabel)})
    t->SelekteerBijOpenen = alleSelekteren;
  // Puts all three flags back to true on every way out, the failure return included, so that a
  // later default open selects all again.
  struct THerstel {
    TQ4DataModule& dm;
    ~THerstel() { dm.GebTabel.SelekteerBijOpenen = dm.MomentTabel.SelekteerBijOpenen = dm.RelatTabel.SelekteerBijOpenen = true; }
  } herstel{*this};
  // A folder "data" becomes "data/"; an empty folder stays empty.
  std::string m = map;
  if (!m.empty() && m.back() != '/') m += '/';
  HerstelDatabankMap(m);   // after a killed run: hot journals, work files, super-journals
  // The natal table is unlinked while it is reinitialised; it is linked to GebTabel2 again only
  // after every table has opened.
  GebTabel.GekoppeldeTabel = nullptr;
  // Records the first table that fails; each later step checks it and is skipped, so only that
  // table's error is reported.
  TPelqTabel* mislukt = nullptr;
  if (!GebTabel.Initialiseer(m, "natal.db", false) || !GebTabel.ZetIndex("SName"))
    mislukt = &GebTabel;
  if (!mislukt) GebTabel.Eerste();
  if (!mislukt && (!GebTabel2.Initialiseer(m, "natal.db", true) || !GebTabel2.ZetIndex("SName")))
    mislukt = &GebTabel2;
  if (!mislukt) GebTabel2.Eerste();
  // The event table gets no index here, unlike the other three.
  if (!mislukt && !MomentTabel.Initialiseer(m, "event.db", false)) mislukt = &MomentTabel;
  if (!mislukt && (!RelatTabel.Initialiseer(m, "relat.db", false) || !RelatTabel.ZetIndex("PartnerNrs")))
    mislukt = &RelatTabel;
  if (mislukt) {
    // The error text is copied before Sluit closes the table it came from.
    const std::string fout = mislukt->LaatsteFout();
    Sluit();
    Meldingen().Melding(Vertaal("Opgelet"), Vertaal("DatabankNietGeopend") + " " + m + "\n" + fout, "");
    return false;
  }
  RelatTabel.Eerste();
  // Filters are installed only once all tables are open; each one reads just the fields listed
  // with it.
  GebTabel.ZetRecordFilter([this](const TRecordLezer& r) { return SelektFilter(GebTabel, r); },
                           {GebTabel.SelektIndex()});
  RelatTabel.ZetRecordFilter([this](const TRecordLezer& r) { return SelektFilter(RelatTabel, r); },
                             {RelatTabel.SelektIndex()});
  MomentTabel.ZetRecordFilter([this](const TRecordLezer& r) { return MomentFilter(r); },
                              {VeldSelekt, VeldOrvanNr});
  // Every open starts without the natal-view restriction on events.
  AlleenMetGeboorte = false;
  GebTabel.GekoppeldeTabel = &GebTabel2;
  map_ = m;
  if (DatabankGeopend) DatabankGeopend();
  return true;
}

bool TQ4DataModule::SelektFilter(const TPelqTabel& tabel, const TRecordLezer& record) const {
  return record.Waarde(tabel.SelektIndex()).AlsBool();
}

// For example, an event with its flag set and OrvanNr 12 passes while AlleenMetGeboorte is set
// only if natal record 12 is in GebTabel's filtered view.
bool TQ4DataModule::MomentFilter(const TRecordLezer& record) const {
  if (!record.Waarde(VeldSelekt).AlsBool()) return false;
  // The natal horoscope is looked up in GebTabel's view without moving its current record, so
  // that the natal grid stays where the user left it.
  return !AlleenMetGeboorte || GebTabel.PositieVan(record.Waarde(VeldOrvanNr).AlsInt()) >= 0;
}

std::string TQ4DataModule::InfoBestandNaam() const {
  return (map_.empty() ? Instellingen.Database : map_) + "info.txt";
}

// The SQL connection is closed whether it opened or not, and all four tables are re-read even
// after a failure, so their views match the file.
bool TQ4DataModule::VerwijderHoroskoop(std::int64_t nr) {
  TDatabankSql sql;
  std::string fout;
  const bool ok = sql.Open(map_, fout) && sql.VerwijderHoroskoop(nr, fout);
  sql.Sluit();
  if (!ok) Meldingen().Melding(Vertaal("Opgelet"), fout, "");
  GebTabel.Ververs();
  GebTabel2.Ververs();
  MomentTabel.Ververs();
  RelatTabel.Ververs();
  return ok;
}

// Created on first use and destroyed after main returns.
TQ4DataModule& Q4DataModule() {
  static TQ4DataModule dataModule;
  return dataModule;
}

// Opens with every record selected (the default of alleSelekteren).
bool Q4DataModuleCreate() { return Q4DataModule().OpenDatabank(Instellingen.Database); }

// The same steps as the destructor, but the instance stays alive and can open a database again.
void Q4DataModuleDestroy() {
  TQ4DataModule& dm = Q4DataModule();
  dm.GebTabel.ZetGefilterd(false);
  dm.MomentTabel.ZetGefilterd(false);
  dm.RelatTabel.ZetGefilterd(false);
  dm.Sluit();
}

}  // namespace orvan
