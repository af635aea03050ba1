/*
 * Runs the in-sample control. LeesSelectie reads the view in batches of 1024 records, a worker
 * pool calculates each record's chart or charts in per-thread charts, and the records that
 * calculate are added to the control selection. TelKontrole then prepares the selection and hands
 * it to TelReplicaten, which fills the control. Progress is shown for the whole run: 0 at the
 * start, 5 after reading, and the remaining 95 spread over the replicates.
 */
#include "research/KontroleDoorloop.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "astro/AstroGlo.h"
#include "database/HorTabellen.h"
#include "database/Q4DataModuleUnit.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "research/FilterKaart.h"
#include "research/KontroleSelectie.h"
#include "research/PassRecord.h"
#include "research/THorFilter.h"
#include "research/Werkploeg.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

inline constexpr int BatchGrootte = 1024;

// A record read and, on a worker thread, calculated.
struct TGelezen {
  TPassRecord record;
  bool telt = false;             // counted by the counting pass
  TKontroleRecord kontrole;
};

// One pair of charts per worker thread, picked by the thread number the pool passes, so no two
// threads calculate in the same chart.
struct TDraadKaarten {
  TOrvanHoroskoop kaart;
  TOrvanHoroskoop kaartB;
  TDraadKaarten() {
    kaart.ToonFouten = false;
    kaartB.ToonFouten = false;
  }
};

// The progress window for the whole control, hidden however it ends.
class TKontroleVoortgang {
 public:
  TKontroleVoortgang() { Voortgang().Toon(Vertaal("StatKontroleBezig") + "...", false); }
  ~TKontroleVoortgang() {
    // Hiding runs in a destructor, so any exception it throws is swallowed rather than escaping
    // during unwinding.
    try {
      Voortgang().Verberg();
    } catch (...) {
    }
  }
  TKontroleVoortgang(const TKontroleVoortgang&) = delete;
  TKontroleVoortgang& operator=(const TKontroleVoortgang&) = delete;
};

// Reads and calculates every record of the view into `selectie`; false after a natal chart that
// does not calculate.
bool LeesSelectie(const THorFilter& filter, int draden, TKontroleSelectie& selectie) {
  const int soort = filter.Soort();
  const TPelqTabel& tabel = filter.Tabel();
  const TQ4HorTabel& geb = filter.DataModule().GebTabel;
  std::vector<std::unique_ptr<TDraadKaarten>> kaarten;
  for (int d = 0; d < draden; ++d) kaarten.push_back(std::make_unique<TDraadKaarten>());
  std::vector<TGelezen> batch;
  TWerkploeg ploeg(draden, [&](int draad, int item) {
    TGelezen& g = batch[static_cast<std::size_t>(item)];
    TDraadKaarten& k = *kaarten[static_cast<std::size_t>(draad)];
    const TPassRecord& r = g.record;
    // Reset first because batch entries are reused from the previous batch; otherwise a record
    // that is not loaded would keep an earlier result.
    g.telt = false;
    if (!r.geladen) return;
    try {
      switch (soort) {
        case FilterGeboortes:
          LaadGeboorteUit(k.kaart, r.eigen);
          g.telt = k.kaart.Bereken();
          // Only natal charts set rekenFout on a failed calculation; a failed event or
          // relationship is only left uncounted.
          g.record.rekenFout = !g.telt;
          if (g.telt) g.kontrole = TKontroleSelectie::Geboorte(k.kaart.Data);
          break;
        case FilterMomenten:
          LaadGeboorteUit(k.kaart, r.natal);
          LaadMomentUit(k.kaart, r.eigen);
          g.telt = k.kaart.Bereken() && k.kaart.Transit().Bereken();
          if (g.telt) g.kontrole = TKontroleSelectie::Moment(k.kaart.Transit().Data, k.kaart);
          break;
        default:
          LaadGeboorteUit(k.kaart, r.natal);
          LaadGeboorteUit(k.kaartB, r.natalB);
          g.telt = k.kaart.Bereken() && k.kaartB.Bereken();
          if (g.telt) g.kontrole = TKontroleSelectie::Relatie(k.kaart, k.kaartB);
          break;
      }
    } catch (...) {
      g.telt = false;
      g.record.rekenFout = true;
    }
  });
  const int totaal = tabel.AantalRecords();
  for (int van = 0; van < totaal; van += BatchGrootte) {
    const int n = std::min(BatchGrootte, totaal - van);
    batch.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
      LeesPassRecord(soort, tabel, geb, van + k, batch[static_cast<std::size_t>(k)].record);
    ploeg.Start(n);
    ploeg.Wacht();
    // Read on the calling thread after Wacht, when every worker result of the batch is complete;
    // one failed natal chart ends the whole read.
    for (const TGelezen& g : batch) {
      if (soort == FilterGeboortes && g.record.rekenFout) return false;
      if (g.telt) selectie.Voeg(g.kontrole);
    }
  }
  return true;
}

}  // namespace

bool TelKontrole(const THorFilter& filter, int replicaten, bool planeetHuizen,
                 TInSampleKontrole& kontrole) {
  if (replicaten < 1 || replicaten > MaxReplicaten || !filter.Tabel().IsOpen()) return false;
  const int draden = filter.AantalDraden();
  TKontroleVoortgang voortgang;
  Voortgang().Zet(0);
  TKontroleSelectie selectie(filter.Soort());
  selectie.ZetMetAfstanden(planeetHuizen);
  if (!LeesSelectie(filter, draden, selectie) || !selectie.BereidVoor(draden)) {
    Meldingen().Melding("", FoutBerekening, "");
    return false;
  }
  Voortgang().Zet(5);
  // Relationships re-pair partners and have no month and hour distribution, so only natal and
  // event selections set one.
  if (filter.Soort() != FilterRelaties) kontrole.ZetSelectieVerdeling(selectie.Verdeling());
  // Half the largest orb is the major or minor split of BouwSommen. Progress example: 10 of 40
  // replicates done gives 5 + 95 * 10 / 40 = 28 in integer division, with the product taken in 64
  // bits.
  const bool ok = TelReplicaten(selectie, replicaten, draden, GrootsteOrb() / 2.0, kontrole, [&](int klaar) {
    Voortgang().Zet(5 + static_cast<int>(95LL * klaar / replicaten));
  });
  if (!ok) Meldingen().Melding("", FoutBerekening, "");
  return ok;
}

}  // namespace orvan
