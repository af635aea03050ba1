// The CSV import: reading the file, the preview, and storing the rows in one transaction with the
// audit of what was found.

#include "database/CsvImport.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "database/DbVerbinding.h"
#include "database/HorVelden.h"
#include "database/Q4HorDBLink.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"
#include "shell/ProgrammaMap.h"
#include "time_place/NaamBew.h"
#include "time_place/TijdzoneMap.h"

namespace orvan {

namespace {

using TKlok = std::chrono::steady_clock;

// Map order fixes both the insert's property columns and the index into each record's property
// values.
std::vector<std::string> Eigenschappen(const TCsvKaart& kaart) {
  std::vector<std::string> namen;
  for (const auto& k : kaart)
    if (k.doel == TCsvDoel::Eigenschap) namen.push_back(k.eigenschap);
  return namen;
}

// Fixed fields 1..LaatsteVastVeld, then the properties. The placeholder count must equal the size
// of the vector Waarden fills. Each property must already exist in the table, which ImporteerCsv
// ensures before preparing.
std::string InsertSql(const TPelqTabel& t, const std::vector<std::string>& eigenschappen) {
  std::string kolommen, plaatsen;
  for (int i = 1; i <= t.LaatsteVastVeld; ++i) {
    kolommen += (i > 1 ? ", " : "") + CiteerNaam(t.Veld(i).naam);
    plaatsen += i > 1 ? ", ?" : "?";
  }
  for (const auto& e : eigenschappen) {
    kolommen += ", " + CiteerNaam(t.Veld(t.VeldNummer(e)).naam);
    plaatsen += ", ?";
  }
  return "insert into " + CiteerNaam(t.TabelNaam()) + " (" + kolommen + ") values (" + plaatsen + ")";
}

// Finds the likely duplicates among the records stored and those already in the table: the same
// folded name and birth date, or the same moment (to the minute) and place under another name.
// Where a key was seen is kept as the text the audit shows ("line 7", "record 12 in the database").
class TDubbelZoeker {
 public:
  // emplace keeps the first place a key was seen; later entries under the same key do not replace
  // it.
  void VoegToe(const THorData& d, double jd50, const std::string& waar) {
    naamDatum_.emplace(NaamDatum(d), waar);
    momentPlaats_.emplace(MomentPlaats(d, jd50), std::make_pair(waar, Vouw35(d.Name)));
  }
  // The records of the table (all of them, also those not selected).
  void VoegTabelToe(const TPelqTabel& t) {
    // The UT hours are found the same way as in the export, so stored and incoming moments share
    // one scale.
    TRecord record;
    for (int p = 0; p < t.AantalRecords(); ++p) {
      const TBladwijzer nr = t.InputNrOp(p);
      if (!t.LeesRecord(nr, record)) continue;
      THorData d;
      LeesHorData(record, d);
      const double uren = TijdInUren(d.Tijd) - (d.ClockTime ? TijdInSec(d.Verschil) / 3600.0 : 0.0);
      VoegToe(d, JulDag50(d.Datum.Maand, d.Datum.Dag, d.Datum.Jaar, d.GregKal, uren),
              VulIn(Vertaal("CsvRecordVan"), std::to_string(nr)));
    }
  }
  // A name-and-date match is reported first and ends the check, so that record's moment and place
  // are not stored. A moment-and-place match is reported only when the folded names differ. New
  // keys are kept, so later lines are compared with this one.
  void Toets(int regel, const TCsvRecord& r, std::vector<TCsvMelding>& dubbel) {
    const THorData& d = r.data;
    const std::string waar = VulIn(Vertaal("CsvRegelVan"), std::to_string(regel));
    const auto [n, nieuw] = naamDatum_.emplace(NaamDatum(d), waar);
    if (!nieuw) {
      dubbel.push_back({regel, d.Name, Vertaal("CsvZelfdeNaamDatum") + " " + n->second});
      return;
    }
    const std::string naam = Vouw35(d.Name);
    const auto [m, nieuw2] = momentPlaats_.emplace(MomentPlaats(d, r.jd50), std::make_pair(waar, naam));
    if (!nieuw2 && m->second.second != naam)
      dubbel.push_back({regel, d.Name, Vertaal("CsvZelfdeMomentPlaats") + " " + m->second.first});
  }

 private:
  static std::string NaamDatum(const THorData& d) {
    return Vouw35(d.Name) + "|" + std::to_string(d.Datum.Jaar) + "-" + std::to_string(d.Datum.Maand) + "-" +
           std::to_string(d.Datum.Dag);
  }
  // jd50 in days times 1440, rounded, gives whole minutes. d.mm coordinates times 100 give whole
  // minutes of arc: 52.22 gives 5222.
  static std::string MomentPlaats(const THorData& d, double jd50) {
    return std::to_string(std::llround(jd50 * 1440.0)) + "|" + std::to_string(std::lround(d.Plaats.Breedte * 100.0f)) +
           "|" + std::to_string(std::lround(d.Plaats.Lengte * 100.0f));
  }
  std::map<std::string, std::string> naamDatum_;
  std::map<std::string, std::pair<std::string, std::string>> momentPlaats_;
};

// Each stored record goes into exactly one source list by its difference source; "uncertain" and
// "Julian" are extra lists. 14:00:00 counts as a full hour and 14:30:00 as a half hour.
void Noteer(TCsvAudit& a, int regel, const TCsvRecord& r) {
  const TCsvMelding m{regel, r.data.Name, {}};
  switch (r.bron) {
    case TVerschilBron::ZoneTabel: a.uitZoneTabel.push_back(m); break;
    case TVerschilBron::Gegeven: a.gegeven.push_back(m); break;
    case TVerschilBron::LokaleTijd: a.lokaleTijd.push_back(m); break;
    case TVerschilBron::Universeel: a.universeel.push_back(m); break;
  }
  if (r.onzeker) a.onzeker.push_back(m);
  if (!r.data.GregKal) a.juliaans.push_back(m);
  if (r.data.Tijd.Seconden == 0 && r.data.Tijd.Minuten == 0) ++a.opHeleUur;
  if (r.data.Tijd.Seconden == 0 && r.data.Tijd.Minuten == 30) ++a.opHalfUur;
}

// The values of the insert's parameters in field order, converted as the fields store them.
bool Waarden(const TPelqTabel& t, const TCsvRecord& r, const std::vector<std::string>& eigenschappen,
             std::vector<TVeldWaarde>& uit, std::string& fout) {
  // Sized to the fixed fields plus the properties; positions not set keep a default TVeldWaarde.
  // Field v goes to position v-1.
  uit.assign(static_cast<std::size_t>(t.LaatsteVastVeld) + eigenschappen.size(), TVeldWaarde());
  auto zet = [&](std::size_t plek, int veld, const TVeldWaarde& w) {
    return ZetOmVoorVeld(t.Veld(veld), w, uit[plek], fout);
  };
  for (const auto& [veld, waarde] : HorDataVelden(r.data))
    if (!zet(static_cast<std::size_t>(veld - 1), veld, waarde)) return false;
  // Imported records are stored as selected.
  if (!zet(VeldSelekt - 1, VeldSelekt, TVeldWaarde(true))) return false;
  for (std::size_t i = 0; i < eigenschappen.size(); ++i) {
    const auto& w = r.eigenschappen[i];
    // An absent property value leaves the default in place.
    if (w && !zet(static_cast<std::size_t>(t.LaatsteVastVeld) + i, t.VeldNummer(eigenschappen[i]), TVeldWaarde(*w)))
      return false;
  }
  return true;
}

}  // namespace

// The text counts as CP1252 when that was asked for, or, in automatic mode, when conversion
// changed the bytes and they do not start with the UTF-8 byte order mark (dropping the mark alone
// also changes the text). A zero separator means it is sniffed. The first row becomes the headers.
TCsvBestand LeesCsvInhoud(const std::string& bytes, TCsvCodering codering, char scheiding) {
  TCsvBestand b;
  std::string tekst;
  if (!CsvNaarUtf8(bytes, codering, tekst, b.fout)) return b;
  b.cp1252 = codering == TCsvCodering::Cp1252 || (codering == TCsvCodering::Automatisch && tekst != bytes &&
                                                   std::string_view(bytes).substr(0, 3) != "\xEF\xBB\xBF");
  b.scheiding = scheiding ? scheiding : SnuifScheiding(tekst);
  TCsvTabel t = LeesCsv(tekst, b.scheiding);
  if (!t.Gelukt()) {
    b.fout = t.fout;
    b.foutRegel = t.foutRegel;
    return b;
  }
  if (t.rijen.empty()) {
    b.fout = Vertaal("GeenRecords");
    return b;
  }
  b.koppen = std::move(t.rijen.front().velden);
  b.rijen.assign(std::make_move_iterator(t.rijen.begin() + 1), std::make_move_iterator(t.rijen.end()));
  return b;
}

TCsvBestand LeesCsvBestand(const std::string& pad, TCsvCodering codering, char scheiding) {
  std::error_code ec;
  std::ifstream in(pad, std::ios::binary);
  // The error_code overload reports problems without throwing; directories and other non-regular
  // paths are refused.
  if (!std::filesystem::is_regular_file(pad, ec) || !in) {
    TCsvBestand b;
    b.pad = pad;
    b.fout = "cannot open " + pad;
    return b;
  }
  std::ostringstream s;
  s << in.rdbuf();
  TCsvBestand b = LeesCsvInhoud(std::move(s).str(), codering, scheiding);
  b.pad = pad;
  return b;
}

TCsvKaart RaadKaartVan(const TCsvBestand& b) {
  // The guess uses the headers and the first data row only.
  return RaadKaart(b.koppen, b.rijen.empty() ? std::vector<std::string>() : b.rijen.front().velden);
}

std::vector<TCsvVoorbeeld> CsvVoorbeeld(const TCsvBestand& b, const TCsvKaart& kaart, TCsvOpzoeken& opzoeken,
                                        int aantal) {
  std::vector<TCsvVoorbeeld> v;
  for (const auto& rij : b.rijen) {
    // Refused rows count toward `aantal` too and carry their reason.
    if (static_cast<int>(v.size()) >= aantal) break;
    TCsvVoorbeeld x;
    x.regel = rij.regel;
    x.geldig = MaakCsvRecord(rij.velden, kaart, opzoeken, x.record, x.reden);
    v.push_back(std::move(x));
  }
  return v;
}

std::vector<std::string> OntbrekendeEigenschappen(const TPelqTabel& tabel, const TCsvKaart& kaart) {
  std::vector<std::string> namen;
  // A negative field number means the table lacks that property.
  for (const auto& e : Eigenschappen(kaart))
    if (tabel.VeldNummer(e) < 0) namen.push_back(e);
  return namen;
}

TCsvAudit ImporteerCsv(TQ4DataModule& dm, const TCsvBestand& b, const TCsvKaart& kaart, bool maakEigenschappen,
                       bool proef) {
  TCsvOpzoeken opzoeken(TijdzoneMap(), {});
  return ImporteerCsv(dm, b, kaart, opzoeken, maakEigenschappen, proef);
}

// Order: checks, property creation, connection and transaction, a scan of the existing records for
// duplicates, the rows, then commit or rollback.
TCsvAudit ImporteerCsv(TQ4DataModule& dm, const TCsvBestand& b, const TCsvKaart& kaart, TCsvOpzoeken& opzoeken,
                       bool maakEigenschappen, bool proef) {
  TCsvAudit a;
  a.bestand = b.pad;
  a.scheiding = b.scheiding;
  a.cp1252 = b.cp1252;
  a.proef = proef;
  if (!b.Gelukt()) {
    a.fout = b.fout + (b.foutRegel > 0 ? " (" + Vertaal("CsvRegel") + " " + std::to_string(b.foutRegel) + ")" : "");
    return a;
  }
  if (!KaartIsBruikbaar(kaart, a.fout)) return a;
  if (!dm.IsOpen()) {
    a.fout = "no horoscope database is open";
    return a;
  }
  TQ4HorTabel& t = dm.GebTabel;
  const std::vector<std::string> eigenschappen = Eigenschappen(kaart);
  const std::vector<std::string> ontbrekend = OntbrekendeEigenschappen(t, kaart);
  // A trial run neither creates properties nor calls Waarden, so missing fields do not stop it.
  if (!ontbrekend.empty() && !proef) {
    if (!maakEigenschappen) {
      a.fout = Vertaal("CsvEigenschapOntbreekt") + " " + ontbrekend.front();
      return a;
    }
    for (const auto& e : ontbrekend) {
      if (!t.MaakEigenschap(e)) {
        a.fout = "Error creating property field: " + e;
        return a;
      }
      a.nieuweEigenschappen.push_back(e);
    }
  }

  TDbVerbinding db;
  TDbOpdracht insert;
  std::unique_ptr<TDbTransaktie> transaktie;
  if (!proef) {
    // A separate connection to the table's file carries the insert and the transaction.
    if (!db.Open(t.Pad(), false, false, a.fout) || !insert.Bereid(db, InsertSql(t, eigenschappen), a.fout)) return a;
    transaktie = std::make_unique<TDbTransaktie>(db);
    if (!transaktie->Begin(a.fout)) return a;
  }

  Voortgang().Toon(Vertaal("AanHetOmzetten") + "...", true);
  auto gemeld = TKlok::now();
  TDubbelZoeker dubbel;
  {
    const bool gefilterd = t.Gefilterd();
    // Unfiltered, so duplicates are sought among every record, not just the selected ones.
    t.ZetGefilterd(false);
    dubbel.VoegTabelToe(t);
    t.ZetGefilterd(gefilterd);
  }
  std::vector<TVeldWaarde> waarden;
  std::size_t n = 0;
  for (const auto& rij : b.rijen) {
    ++n;
    ++a.rijen;
    TCsvRecord r;
    std::string reden;
    // A row that cannot be converted is refused on its own; the import goes on.
    if (!MaakCsvRecord(rij.velden, kaart, opzoeken, r, reden) ||
        (!proef && !Waarden(t, r, eigenschappen, waarden, reden))) {
      a.geweigerd.push_back({rij.regel, r.data.Name, reden});
      continue;
    }
    if (!proef) {
      // The statement is reset and every parameter is bound again for each row.
      insert.Herstel();
      for (std::size_t i = 0; i < waarden.size(); ++i) insert.Bind(static_cast<int>(i) + 1, waarden[i]);
      // A failed insert ends the loop with the error set, which leads to the rollback below.
      if (insert.Stap() != TDbOpdracht::TStap::Klaar) {
        a.fout = db.Fout();
        break;
      }
    }
    ++a.bewaard;
    Noteer(a, rij.regel, r);
    dubbel.Toets(rij.regel, r, a.dubbel);
    // Progress and message handling run at most every 100 ms. The division is reached only inside
    // the loop, so the row count is not zero there.
    if (TKlok::now() - gemeld > std::chrono::milliseconds(100)) {
      gemeld = TKlok::now();
      Voortgang().Zet(static_cast<int>(n * 100 / b.rijen.size()));
      Toepassing().VerwerkBerichten();
      // A requested abort sets the error, so the rows written so far are rolled back.
      if (Voortgang().AfbrekenGevraagd()) {
        a.fout = Vertaal("CsvAfgebroken");
        break;
      }
    }
  }
  Voortgang().Verberg();
  if (!proef) {
    insert.Wis();
    if (a.fout.empty()) {
      // Controls are disabled while committing and refreshing, so the table's view reloads with
      // the new records.
      t.SchakelBesturingUit();
      transaktie->Bevestig(a.fout);
      t.Ververs();
      t.SchakelBesturingIn();
    } else {
      transaktie->TerugDraaien();
    }
  }
  // After any failure nothing counts as stored, since the transaction was rolled back, but the
  // lists gathered so far stay in the audit.
  if (!a.fout.empty()) a.bewaard = 0;
  return a;
}

}  // namespace orvan
