// The pass of a criterion filter over a table: the records read in batches on the calling thread,
// their charts calculated, judged or counted on the worker threads, the verdicts written back.

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "astro/AstroGlo.h"
#include "database/HorTabellen.h"
#include "database/Q4DataModuleUnit.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "research/FilterKaart.h"
#include "research/FilterTelling.h"
#include "research/PassRecord.h"
#include "research/THorFilter.h"
#include "research/Werkploeg.h"
#include "shell/Interaktie.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

// Records read per batch: enough to keep every thread busy, few enough to keep memory flat.
inline constexpr int BatchGrootte = 1024;

// What a worker thread owns: its charts and its counters.
struct TDraadStaat {
  TOrvanHoroskoop kaart;    // natal chart; with an event in its transit chart; partner A
  TOrvanHoroskoop kaartB;   // partner B
  std::unique_ptr<THorTellingen> tellingen = std::make_unique<THorTellingen>();
  TDraadStaat() {
    kaart.ToonFouten = false;
    kaartB.ToonFouten = false;
  }
};

// Restores the tables, the handlers and the progress window when the pass ends, whichever way.
class TPassAfsluiting {
 public:
  TPassAfsluiting(TPelqTabel& tabel, std::function<void()> handlers)
      : tabel_(tabel), handlers_(std::move(handlers)) {
    tabel_.SchakelBesturingUit();
  }
  ~TPassAfsluiting() {
    try {
      handlers_();
      if (voortgang_) Voortgang().Verberg();
      if (tabel_.IsOpen()) tabel_.ZetGefilterd(true);
    } catch (...) {
    }
    tabel_.SchakelBesturingIn();
  }
  TPassAfsluiting(const TPassAfsluiting&) = delete;
  TPassAfsluiting& operator=(const TPassAfsluiting&) = delete;
  void ToonVoortgang() {
    Voortgang().Toon(Vertaal("AanHetSelekteren") + "...", false);
    voortgang_ = true;
  }

 private:
  TPelqTabel& tabel_;
  std::function<void()> handlers_;
  bool voortgang_ = false;
};

}  // namespace

bool THorFilter::Doorloop(bool tellen) {
  if (!tellen && kriteriumFout_) return false;
  TPelqTabel& tabel = Tabel();
  if (!tabel.IsOpen()) return false;
  dm_.GebTabel.VoorPosten = nullptr;
  dm_.MomentTabel.VoorPosten = nullptr;
  const double halveOrb = GrootsteOrb() / 2.0;
  TPassAfsluiting afsluiting(tabel, [this] { InstalleerHandlers(); });
  auto mislukt = [](const std::string& fout) {
    Meldingen().Melding(Vertaal("Opgelet"), fout, "");
    return false;
  };

  // Applying: the flags of the table (and for natal records those of the relationships) are set
  // and then cleared for the records the filter rejects, in one transaction per table, so that a
  // failure anywhere leaves every selection as it was.
  std::optional<TWijzigingsBlok> blok;
  std::optional<TWijzigingsBlok> relatBlok;
  const bool metRelaties = soort_ == FilterGeboortes && dm_.RelatTabel.IsOpen();
  if (!tellen) {
    blok.emplace(tabel);
    if (!blok->Begonnen()) return mislukt(tabel.LaatsteFout());
    if (metRelaties) {
      relatBlok.emplace(dm_.RelatTabel);
      if (!relatBlok->Begonnen()) return mislukt(dm_.RelatTabel.LaatsteFout());
    }
    if (!tabel.SelekteerAlles()) return mislukt(tabel.LaatsteFout());
    if (metRelaties && !dm_.RelatTabel.SelekteerAlles()) return mislukt(dm_.RelatTabel.LaatsteFout());
    tabel.ZetGefilterd(false);
  } else {
    tellingen_.Wis();
  }

  const int totaal = tabel.AantalRecords();
  afsluiting.ToonVoortgang();
  Voortgang().Zet(0);

  const TQ4HorTabel& geb = dm_.GebTabel;
  auto lees = [&](int van, std::vector<TPassRecord>& batch) {
    const int n = std::min(BatchGrootte, totaal - van);
    batch.resize(static_cast<std::size_t>(std::max(n, 0)));
    for (int k = 0; k < n; ++k)
      LeesPassRecord(soort_, tabel, geb, van + k, batch[static_cast<std::size_t>(k)]);
  };

  std::vector<std::unique_ptr<TDraadStaat>> staten;
  const int draden = AantalDraden();
  for (int d = 0; d < draden; ++d) staten.push_back(std::make_unique<TDraadStaat>());
  std::vector<TPassRecord> actief, volgend;
  std::vector<TPassRecord>* werkBatch = &actief;

  auto werk = [&](int draad, int item) {
    TDraadStaat& s = *staten[static_cast<std::size_t>(draad)];
    TPassRecord& r = (*werkBatch)[static_cast<std::size_t>(item)];
    try {
      TOrvanHoroskoop& k = s.kaart;
      switch (soort_) {
        case FilterGeboortes:
          if (!r.geladen) break;
          LaadGeboorteUit(k, r.eigen);
          if (!tellen)
            r.oordeel = VoldoetKaart(k, r.eigen, true);
          else if (k.Bereken())
            TelGeboorte(k, *s.tellingen);
          else
            r.rekenFout = true;
          break;
        case FilterMomenten:
          if (!r.geladen) break;
          LaadGeboorteUit(k, r.natal);
          LaadMomentUit(k, r.eigen);
          if (!tellen)
            r.oordeel = VoldoetKaart(k, r.eigen, r.natalGevonden);
          else if (k.Bereken() && k.Transit().Bereken())
            TelMoment(k.Transit(), k, *s.tellingen);
          break;
        default:
          if (!r.geladen) break;
          LaadGeboorteUit(k, r.natal);
          LaadGeboorteUit(s.kaartB, r.natalB);
          if (!tellen)
            r.oordeel = VoldoetPaar(k, s.kaartB, r.eigen.Waarde(RelatVeldKeyWords).AlsTekst(), r.eigen);
          else if (k.Bereken() && s.kaartB.Bereken())
            TelRelatie(k, s.kaartB, *s.tellingen);
          break;
      }
    } catch (...) {
      r.oordeel = false;
      r.rekenFout = true;
    }
  };

  try {
    TWerkploeg ploeg(draden, werk);
    int gelezen = 0;
    lees(gelezen, actief);
    gelezen += static_cast<int>(actief.size());
    std::vector<TBladwijzer> afgewezen;
    while (!actief.empty()) {
      werkBatch = &actief;
      ploeg.Start(static_cast<int>(actief.size()));
      // The next batch is read while this one is calculated.
      lees(gelezen, volgend);
      gelezen += static_cast<int>(volgend.size());
      ploeg.Wacht();
      if (tellen) {
        if (soort_ == FilterGeboortes &&
            std::any_of(actief.begin(), actief.end(), [](const TPassRecord& r) { return r.rekenFout; })) {
          tellingen_.Wis();
          Meldingen().Melding("", FoutBerekening, "");
          return false;
        }
      } else {
        afgewezen.clear();
        for (const TPassRecord& r : actief)
          if (!r.oordeel) afgewezen.push_back(r.nr);
        if (!tabel.SchrijfSelekties(afgewezen, false)) return mislukt(tabel.LaatsteFout());
      }
      const long long klaar = gelezen - static_cast<long long>(volgend.size());
      Voortgang().Zet(totaal > 0 ? static_cast<int>(klaar * 100 / totaal) : 100);
      std::swap(actief, volgend);
    }
  } catch (const std::exception& e) {
    if (tellen) tellingen_.Wis();
    return mislukt(e.what());
  }

  if (tellen) {
    for (const auto& s : staten) tellingen_.Voeg(*s->tellingen);
    BouwSommen(tellingen_, halveOrb);
    return true;
  }
  if (!blok->Bevestig()) return mislukt(tabel.LaatsteFout());
  if (relatBlok && !relatBlok->Bevestig()) return mislukt(dm_.RelatTabel.LaatsteFout());
  tabel.FilterGewijzigd = false;
  return true;
}

}  // namespace orvan
