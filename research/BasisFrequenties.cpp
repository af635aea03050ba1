/*
 * Counts, for each condition block, how many charts satisfy it. The database variant reads natal
 * records on the calling thread, one batch of BatchGrootte at a time. TelBlokFrequenties starts
 * the worker threads on each batch and waits for them. Each thread loads a chart through `laad`,
 * tests every block and counts hits in its own TDraad. Between batches the progress callback reads
 * the next batch into the same buffer. After the last batch the per-thread counts are summed into
 * `uit`.
 */
#include "research/BasisFrequenties.h"

#include <algorithm>
#include <memory>

#include "database/DatabankBeheer.h"
#include "database/Q4DataModuleUnit.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "reports/IntVarLijst.h"
#include "reports/VoorwaardeEvaluator.h"
#include "research/FilterKaart.h"
#include "research/HorFilters.h"
#include "research/PassRecord.h"
#include "research/Werkploeg.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

// Both the worker batches and the record buffer use this size. The buffer lookup `i %
// BatchGrootte` only works because every batch starts at a multiple of it.
inline constexpr int BatchGrootte = 1024;

// Per-thread state, so threads share no chart or evaluator. `ev` is declared after `kaart` and
// `variabelen` so both exist when it is built. It gets the one chart twice, as chart 1 and chart
// 2. `geldt` holds one counter per block.
struct TDraad {
  TOrvanHoroskoop kaart;
  TIntVarLijst variabelen;
  TVoorwaardeEvaluator ev{kaart, kaart, variabelen};
  std::vector<std::int64_t> geldt;
  std::int64_t kaarten = 0;
  explicit TDraad(std::size_t blokken) : geldt(blokken, 0) { kaart.ToonFouten = false; }
};

// Whether one of the block's alternatives holds for the thread's chart.
bool Geldt(TDraad& d, const TVoorwaardeBlok& b) {
  // Alternatives are tried in order. One that sets `fout` counts as not holding, and the next one
  // is still tried.
  for (const std::string& v : b.Voorwaarden) {
    bool fout = false;
    if (d.ev.Voorwaarde(v, fout) && !fout) return true;
  }
  return false;
}

}  // namespace

void TelBlokFrequenties(const std::vector<TVoorwaardeBlok>& blokken, int n,
                        const std::function<bool(int, TOrvanHoroskoop&)>& laad, int draden,
                        TBasisFrequenties& uit, const std::function<void(int)>& voortgang) {
  // A thread count of 0 or less still gives one worker.
  draden = std::max(draden, 1);
  std::vector<std::unique_ptr<TDraad>> staten;
  for (int d = 0; d < draden; ++d) staten.push_back(std::make_unique<TDraad>(blokken.size()));
  // The worker adds `eerste` to its item index, so items are numbered within the current batch.
  // The loop below changes `eerste` only between `Wacht` and the next `Start`.
  int eerste = 0;
  {
    TWerkploeg ploeg(draden, [&](int draad, int item) {
      TDraad& d = *staten[static_cast<std::size_t>(draad)];
      try {
        // A chart that does not load or calculate is not added to `kaarten`, so `uit.Kaarten` can
        // be less than `n`.
        if (!laad(eerste + item, d.kaart)) return;
        ++d.kaarten;
        // The counters are cleared for every chart, so one chart's values never reach the next.
        d.variabelen.Wis();
        for (std::size_t b = 0; b < blokken.size(); ++b) {
          if (blokken[b].Fout) continue;
          if (Geldt(d, blokken[b])) ++d.geldt[b];
        }
      } catch (...) {
        // A chart that throws is left out like one that does not calculate.
      }
    });
    // For example, n = 2500 gives batches of 1024, 1024 and 452. Progress then reports 1024, 2048
    // and 2500.
    for (eerste = 0; eerste < n; eerste += BatchGrootte) {
      ploeg.Start(std::min(BatchGrootte, n - eerste));
      ploeg.Wacht();
      if (voortgang) voortgang(std::min(n, eerste + BatchGrootte));
    }
  }
  // `Records` is always `n`. Only the summed `Kaarten` says how many charts were actually tested.
  uit.Records = n;
  uit.Kaarten = 0;
  uit.Blokken.clear();
  for (const TVoorwaardeBlok& b : blokken) uit.Blokken.push_back({b, 0});
  for (const auto& d : staten) {
    uit.Kaarten += d->kaarten;
    for (std::size_t b = 0; b < blokken.size(); ++b) uit.Blokken[b].Geldt += d->geldt[b];
  }
}

void TelBasisFrequenties(const std::vector<TVoorwaardeBlok>& blokken, const TQ4DataModule& dm,
                         int draden, TBasisFrequenties& uit) {
  const TQ4HorTabel& geb = dm.GebTabel;
  // A closed natal table gives n = 0: no batch is read, no work is started and progress is set to
  // 100.
  const int n = geb.IsOpen() ? geb.AantalRecords() : 0;
  // The records of a batch, read on this thread before the workers calculate them.
  std::vector<TPassRecord> batch(static_cast<std::size_t>(std::min(n, BatchGrootte)));
  int gelezenTot = 0;
  auto lees = [&](int van) {
    const int k = std::min(BatchGrootte, n - van);
    for (int i = 0; i < k; ++i)
      LeesPassRecord(FilterGeboortes, geb, geb, van + i, batch[static_cast<std::size_t>(i)]);
    gelezenTot = van + k;
  };
  Voortgang().Toon(Vertaal("BasisFreqBezig") + "...", false);
  Voortgang().Zet(0);
  if (n > 0) lees(0);
  TelBlokFrequenties(
      blokken, n,
      [&](int i, TOrvanHoroskoop& kaart) {
        // The buffer holds the batch that starts at the current `eerste`, so the remainder is the
        // index within it.
        const TPassRecord& r = batch[static_cast<std::size_t>(i % BatchGrootte)];
        if (!r.geladen) return false;
        LaadGeboorteUit(kaart, r.eigen);
        return kaart.Bereken();
      },
      draden, uit, [&](int klaar) {
        // `100LL` keeps the product in 64 bits. For example, klaar = 1024 and n = 2500 give 40.
        Voortgang().Zet(n > 0 ? static_cast<int>(100LL * klaar / n) : 100);
        // The next batch is read here, after `Wacht` returns, so no worker is reading the buffer.
        // `klaar >= gelezenTot` reads each batch once, and nothing is read after the last one.
        if (klaar < n && klaar >= gelezenTot) lees(klaar);
      });
  Voortgang().Verberg();
}

bool TelBasisFrequenties(const std::vector<TVoorwaardeBlok>& blokken, const std::string& map,
                         bool alleRecords, int draden, TBasisFrequenties& uit) {
  if (!IsDatabank(map)) return false;
  auto dm = std::make_unique<TQ4DataModule>();
  // The stored selection flags are left alone; without filtering every record is in the view.
  if (!dm->OpenDatabank(map, false)) return false;
  // Without filtering, every record is in the view, not just the selected ones.
  if (alleRecords) dm->GebTabel.ZetGefilterd(false);
  TelBasisFrequenties(blokken, *dm, draden, uit);
  uit.Referentie = alleRecords;
  return true;
}

}  // namespace orvan
