#include "cycles/EigStudieData.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "astro/AstroTermen.h"
#include "astro/WiskFies.h"
#include "cycles/CyklusLijst.h"
#include "database/DatabankBeheer.h"
#include "database/HorTabellen.h"
#include "database/HorVelden.h"
#include "database/Q4DataModuleUnit.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "reports/RTFBestanden.h"
#include "research/FilterKaart.h"
#include "research/Werkploeg.h"
#include "shell/VeiligSchrijven.h"

namespace orvan {

namespace {

// One record of the pass: what the calling thread reads, and what a worker makes of it.
struct TStudieRecord {
  TRecord eigen;        // the record of the kind's table (it holds the property)
  TRecord natal;        // natal: unused; events: the natal record; relationships: partner A
  TRecord natalB;       // relationships: partner B
  bool bruikbaar = false;   // loaded, and the record has a value of the property
  double waarde = 0;
  bool berekend = false;    // the chart calculated; x holds the angle
  double x = 0;
};

// A work item before it is read: the record of the kind's table, and for an event its natal record.
struct TStudieItem {
  TBladwijzer nr = GeenBladwijzer;
  TBladwijzer natalNr = GeenBladwijzer;
};

struct TDraadKaarten {
  TOrvanHoroskoop kaart;    // natal chart; with an event in its transit chart; partner A
  TOrvanHoroskoop kaartB;   // partner B
  TDraadKaarten() {
    kaart.ToonFouten = false;
    kaartB.ToonFouten = false;
  }
};

// Switches the tables' controls off and the events' limits off for the pass, and puts everything
// back when it ends, whichever way.
class TStudieHerstel {
 public:
  explicit TStudieHerstel(TQ4DataModule& dm)
      : dm_(dm), alleenMetGeboorte_(dm.AlleenMetGeboorte), momentFilter_(dm.MomentTabel.FilterTekst()) {
    for (TPelqTabel* t : Tabellen()) t->SchakelBesturingUit();
  }
  ~TStudieHerstel() {
    dm_.AlleenMetGeboorte = alleenMetGeboorte_;
    if (dm_.MomentTabel.IsOpen()) {
      if (dm_.MomentTabel.FilterTekst() != momentFilter_) dm_.MomentTabel.ZetFilterTekst(momentFilter_);
      dm_.MomentTabel.Ververs();
    }
    for (TPelqTabel* t : Tabellen()) t->SchakelBesturingIn();
  }
  TStudieHerstel(const TStudieHerstel&) = delete;
  TStudieHerstel& operator=(const TStudieHerstel&) = delete;

  // Every selected event, whatever its natal record's selection and the filter text.
  bool AlleMomenten() {
    dm_.AlleenMetGeboorte = false;
    if (!dm_.MomentTabel.ZetFilterTekst("")) return false;
    return dm_.MomentTabel.Ververs();
  }

 private:
  std::vector<TPelqTabel*> Tabellen() { return {&dm_.GebTabel, &dm_.MomentTabel, &dm_.RelatTabel}; }

  TQ4DataModule& dm_;
  bool alleenMetGeboorte_;
  std::string momentFilter_;
};

// The value of field `naam` of a record: none when the field is empty (or an empty text).
bool EigenschapUit(const TRecord& r, const std::string& naam, double& waarde) {
  const int veld = r.VeldNummer(naam);
  if (veld < 0) return false;
  const TVeldWaarde w = r.Waarde(veld);
  if (w.IsLeeg() || (w.IsTekst() && w.Tekst()->empty())) return false;
  waarde = w.AlsGetal();
  return true;
}

// The records of the pass in their order: the view of the kind's table; for events the natal view
// with, for each natal record, its events in the event view's order.
std::vector<TStudieItem> Items(TQ4DataModule& dm, int soort) {
  std::vector<TStudieItem> items;
  TPelqTabel& tabel = StudieTabel(dm, soort);
  if (soort != StudieGebeurtenissen) {
    const int n = tabel.AantalRecords();
    items.reserve(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p) items.push_back({tabel.InputNrOp(p), GeenBladwijzer});
    return items;
  }
  std::map<TBladwijzer, std::vector<TBladwijzer>> perNatal;
  const int momenten = tabel.AantalRecords();
  for (int p = 0; p < momenten; ++p) {
    const TVeldWaarde orvanNr = tabel.WaardeOp(p, VeldOrvanNr);
    if (!orvanNr.IsLeeg()) perNatal[orvanNr.AlsInt()].push_back(tabel.InputNrOp(p));
  }
  const int geboorten = dm.GebTabel.AantalRecords();
  for (int p = 0; p < geboorten; ++p) {
    const TBladwijzer natal = dm.GebTabel.InputNrOp(p);
    const auto it = perNatal.find(natal);
    if (it == perNatal.end()) continue;
    for (const TBladwijzer m : it->second) items.push_back({m, natal});
  }
  return items;
}

void Lees(TQ4DataModule& dm, int soort, const std::string& eigenschap, const TStudieItem& item,
          TStudieRecord& r) {
  r.bruikbaar = r.berekend = false;
  const TPelqTabel& tabel = StudieTabel(dm, soort);
  if (!tabel.LeesRecord(item.nr, r.eigen) || !EigenschapUit(r.eigen, eigenschap, r.waarde)) return;
  switch (soort) {
    case StudieGebeurtenissen:
      r.bruikbaar = dm.GebTabel.LeesRecord(item.natalNr, r.natal);
      break;
    case StudieRelaties:
      // The partners are read whatever their own selection.
      r.bruikbaar = dm.GebTabel.LeesRecord(r.eigen.Waarde(RelatVeldPartnerANr).AlsInt(), r.natal) &&
                    dm.GebTabel.LeesRecord(r.eigen.Waarde(RelatVeldPartnerBNr).AlsInt(), r.natalB);
      break;
    default:
      r.bruikbaar = true;
      break;
  }
}

// The chart work of one record on a worker thread.
void Bereken(int soort, int a, int b, TDraadKaarten& k, TStudieRecord& r) {
  if (!r.bruikbaar) return;
  try {
    TOrvanHoroskoop& h = k.kaart;
    switch (soort) {
      case StudieGebeurtenissen:
        LaadGeboorteUit(h, r.natal);
        LaadMomentUit(h, r.eigen);
        if (!h.Bereken() || !h.Transit().Bereken()) return;
        r.x = StudieHoek(h.Transit().Lengte(a), h.Lengte(b), b);
        break;
      case StudieRelaties:
        LaadGeboorteUit(h, r.natal);
        if (!h.Bereken()) return;
        if (b != 0) {
          LaadGeboorteUit(k.kaartB, r.natalB);
          if (!k.kaartB.Bereken()) return;
        }
        r.x = StudieHoek(h.Lengte(a), b != 0 ? k.kaartB.Lengte(b) : 0.0, b);
        break;
      default:
        LaadGeboorteUit(h, r.eigen);
        if (!h.Bereken()) return;
        r.x = StudieHoek(h.Lengte(a), h.Lengte(b), b);
        break;
    }
    r.berekend = true;
  } catch (...) {
    r.berekend = false;
  }
}

std::string DataRegel(double x, double waarde) {
  char regel[96];
  std::snprintf(regel, sizeof regel, "%8.3f %g 1\n", x, waarde);
  return regel;
}

}  // namespace

std::string StudieBestand(const char* naam) { return TijdelijkeMap() + naam; }

TPelqTabel& StudieTabel(TQ4DataModule& dm, int soort) {
  switch (soort) {
    case StudieGebeurtenissen: return dm.MomentTabel;
    case StudieRelaties: return dm.RelatTabel;
    default: return dm.GebTabel;
  }
}

std::string StudieTitel(const std::string& databank, const std::string& eigenschap, int soort, int a, int b) {
  std::string titel = databank + " - " + eigenschap + (soort == StudieGebeurtenissen ? " vs. transit " : " vs. ");
  titel += CyklusObjektNaam(a);
  if (b != 0) titel += "-" + CyklusObjektNaam(b);
  return titel;
}

double StudieHoek(double lengteA, double lengteB, int b) { return b == 0 ? lengteA : Norm360(lengteA - lengteB); }

bool MaakStudieData(TQ4DataModule& dm, const TStudieVraag& vraag, const std::string& bestand,
                    const TStudieVoortgang& voortgang, TStudieUitkomst& uitkomst) {
  uitkomst = TStudieUitkomst();
  if (vraag.Soort < StudieGeboorten || vraag.Soort > StudieRelaties) {
    uitkomst.Fout = "Unknown kind of table " + std::to_string(vraag.Soort) + ".";
    return false;
  }
  if (vraag.A < 1 || vraag.A > CyklusObjecten || vraag.B < 0 || vraag.B > CyklusObjecten) {
    uitkomst.Fout = "A cycle uses the objects 1.." + std::to_string(CyklusObjecten) + ".";
    return false;
  }
  TPelqTabel& tabel = StudieTabel(dm, vraag.Soort);
  if (!dm.IsOpen() || !tabel.IsOpen()) {
    uitkomst.Fout = "No database is open.";
    return false;
  }
  if (vraag.Eigenschap.empty() || tabel.EigenschapNummer(vraag.Eigenschap) == 0) {
    uitkomst.Fout = "The table has no property \"" + vraag.Eigenschap + "\".";
    return false;
  }
  uitkomst.Titel = StudieTitel(DatabankNaam(dm.Map()), vraag.Eigenschap, vraag.Soort, vraag.A, vraag.B);

  std::string regels;
  {
    TStudieHerstel herstel(dm);
    if (!herstel.AlleMomenten()) {
      uitkomst.Fout = dm.MomentTabel.LaatsteFout();
      return false;
    }
    const std::vector<TStudieItem> items = Items(dm, vraag.Soort);
    const int totaal = static_cast<int>(items.size());
    const int batchGrootte = std::max(1, vraag.BatchGrootte);
    const int draden = vraag.Draden > 0 ? vraag.Draden : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    std::vector<std::unique_ptr<TDraadKaarten>> kaarten;
    for (int d = 0; d < draden; ++d) kaarten.push_back(std::make_unique<TDraadKaarten>());
    std::vector<TStudieRecord> actief, volgend;
    std::vector<TStudieRecord>* werkBatch = &actief;
    auto lees = [&](int van, std::vector<TStudieRecord>& batch) {
      const int n = std::max(0, std::min(batchGrootte, totaal - van));
      batch.resize(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i)
        Lees(dm, vraag.Soort, vraag.Eigenschap, items[static_cast<std::size_t>(van + i)],
             batch[static_cast<std::size_t>(i)]);
    };
    TWerkploeg ploeg(draden, [&](int draad, int item) {
      Bereken(vraag.Soort, vraag.A, vraag.B, *kaarten[static_cast<std::size_t>(draad)],
              (*werkBatch)[static_cast<std::size_t>(item)]);
    });

    bool door = !voortgang || voortgang(0, totaal);
    int gelezen = 0;
    if (door) {
      lees(0, actief);
      gelezen = static_cast<int>(actief.size());
    }
    while (door && !actief.empty()) {
      werkBatch = &actief;
      ploeg.Start(static_cast<int>(actief.size()));
      // The next batch is read while this one is calculated.
      lees(gelezen, volgend);
      ploeg.Wacht();
      for (const TStudieRecord& r : actief) {
        if (!r.bruikbaar) continue;
        if (!r.berekend) {
          ++uitkomst.NietBerekend;
          continue;
        }
        regels += DataRegel(r.x, r.waarde);
        ++uitkomst.AantalRegels;
      }
      door = !voortgang || voortgang(gelezen, totaal);
      gelezen += static_cast<int>(volgend.size());
      std::swap(actief, volgend);
    }
    uitkomst.Afgebroken = !door;
  }

  const std::string inhoud = uitkomst.Titel + "\n1 " + std::to_string(uitkomst.AantalRegels) + "\n" + regels;
  if (!SchrijfBestandVeilig(bestand, inhoud, uitkomst.Fout)) return false;
  return true;
}

}  // namespace orvan
