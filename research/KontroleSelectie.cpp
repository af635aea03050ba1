/*
 * Builds the records of an in-sample control and counts its replicates without calculating a chart
 * per replicate. Geboorte, Moment and Relatie reduce a chart's data to a record: the JD50 of its
 * local date, its time as a day offset to universal time, its place and, for events and
 * relationships, the fixed chart images. BereidVoor registers, for each record's date, every
 * moment any record's offset can move it to, and has the position raster calculate them.
 * HerkoppeldeKaart, TelReplicaat and TelReplicaten then build and count re-paired charts from that
 * raster. BereidVoor therefore has to run after the last Voeg and before any counting of kinds 0
 * and 1.
 */
#include "research/KontroleSelectie.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "astro/RwHsCalc.h"
#include "horoscope/THoroskoop.h"
#include "research/FilterTelling.h"
#include "research/Toetsen.h"
#include "research/Werkploeg.h"
#include "shell/Instellingen.h"
#include "time_place/PltsTijdRec.h"

namespace orvan {

namespace {

// Converts the offset in seconds to the fraction of a day that is added to a JD50.
inline constexpr double SecPerDag = 86400.0;

}  // namespace

// Starts from a full copy, so the date, the calendar and every other field of `datum` survive;
// only the four time and place fields are taken from `tijdPlaats`.
THorData Herkoppeld(const THorData& datum, const THorData& tijdPlaats) {
  THorData d = datum;
  d.Tijd = tijdPlaats.Tijd;
  d.Verschil = tijdPlaats.Verschil;
  d.ClockTime = tijdPlaats.ClockTime;
  d.Plaats = tijdPlaats.Plaats;
  return d;
}

TKaartBeeld TKaartBeeld::Van(const THoroskoop& h) {
  TKaartBeeld b;
  b.PlaLengte = h.PlaLengte;
  b.Kusp = h.Kusp;
  return b;
}

// Overwrites only the longitudes and cusps; every other field of `h` keeps what the previous use
// of the work chart left in it.
void TKaartBeeld::Vul(THoroskoop& h) const {
  h.PlaLengte = PlaLengte;
  h.Kusp = Kusp;
}

// The universal time of a chart is its date plus the clock time minus the difference to Greenwich
// time (THoroskoop::BerekenUT); for a time entered in universal time, plus the time.
TKontroleRecord TKontroleSelectie::Geboorte(const THorData& d) {
  TKontroleRecord r;
  r.Datum = JulDag50(d.Datum.Maand, d.Datum.Dag, d.Datum.Jaar, d.GregKal, 0.0);
  // The difference is subtracted only for a clock time. For example, 14:30 with a difference of
  // 2:00 gives 52200 − 7200 = 45000 s, so 0.5208 day. 00:30 with +2:00 gives −5400 s, so −0.0625
  // day: the date stays the local one and the universal time falls on the day before.
  const std::int32_t sec = TijdInSec(d.Tijd) - (d.ClockTime ? TijdInSec(d.Verschil) : 0);
  r.Verschuiving = sec / SecPerDag;
  // Degrees feed the house calculation; the entered form is written back into the re-paired
  // chart's place.
  r.Breedte = DmInGraden(d.Plaats.Breedte);
  r.BreedteDm = d.Plaats.Breedte;
  r.Lengte = DmInGraden(d.Plaats.Lengte);
  r.Maand = d.Datum.Maand;
  // The hour as entered, not the universal one, so that the month and hour distribution matches
  // what the selection shows.
  r.Uur = d.Tijd.Uren;
  return r;
}

TKontroleRecord TKontroleSelectie::Moment(const THorData& moment, const THoroskoop& natal) {
  // The event's natal chart is kept as an image because it stays the same in every replicate; only
  // the event moment is re-paired.
  TKontroleRecord r = Geboorte(moment);
  r.A = TKaartBeeld::Van(natal);
  return r;
}

TKontroleRecord TKontroleSelectie::Relatie(const THoroskoop& a, const THoroskoop& b) {
  // Relationships leave the date fields empty: a relationship replicate swaps partner charts and
  // needs no raster.
  TKontroleRecord r;
  r.A = TKaartBeeld::Van(a);
  r.B = TKaartBeeld::Van(b);
  return r;
}

bool TKontroleSelectie::BereidVoor(int draden) {
  // Kind 2 needs no raster, and an empty selection has nothing to register.
  if (soort_ == 2 || records_.empty()) return true;
  const auto [laagste, hoogste] = std::minmax_element(
      records_.begin(), records_.end(),
      [](const TKontroleRecord& a, const TKontroleRecord& b) { return a.Verschuiving < b.Verschuiving; });
  const double van = laagste->Verschuiving;
  const double tot = hoogste->Verschuiving;
  // Reset so that a second call does not keep the intervals of the first. Each date can meet any
  // record's offset, so its interval runs from date + smallest to date + largest offset. With
  // offsets −0.1 and 0.9, date D covers D−0.1 .. D+0.9.
  raster_ = TPositieRaster{};
  for (TKontroleRecord& r : records_) r.Interval = raster_.VoegInterval(r.Datum + van, r.Datum + tot);
  return raster_.Bereken(draden);
}

TMaandUurVerdeling TKontroleSelectie::Verdeling() const {
  TMaandUurVerdeling v;
  if (soort_ != 2)
    for (const TKontroleRecord& r : records_) v.Tel(r.Maand, r.Uur);
  return v;
}

// The universal time is date i plus offset j. It lies inside interval i because every offset lies
// between the smallest and the largest. Sidereal time and houses come from place j, with the house
// system of the current settings.
void TKontroleSelectie::HerkoppeldeKaart(int i, int j, THoroskoop& kaart) const {
  const TKontroleRecord& datum = records_[static_cast<std::size_t>(i)];
  const TKontroleRecord& tijd = records_[static_cast<std::size_t>(j)];
  const double ut = datum.Datum + tijd.Verschuiving;
  TRasterWaarden w;
  raster_.Waarden(datum.Interval, ut, w);
  kaart.PlaLengte = w.Lengte;
  kaart.PlaBreedte = w.Breedte;
  kaart.Scheefheid = w.Scheefheid;
  kaart.Nutatie = w.Nutatie;
  kaart.UT = ut;
  kaart.Data.Plaats.Breedte = tijd.BreedteDm;
  kaart.PlaRA = w.RA;
  kaart.PlaDecl = w.Decl;
  kaart.Sterretijd = LokaleSterrentijd(w.Nutatie, w.Scheefheid, ut, tijd.Lengte);
  const THuizen h = HuizenSnel(HuisSysteemLetter(Instellingen.HuisSys), HuisIteraties, w.Scheefheid,
                           tijd.Breedte, kaart.Sterretijd);
  for (int k = 1; k <= 12; ++k) kaart.Kusp[static_cast<std::size_t>(k)] = h.Kusp(k);
}

// `p` needs one valid record index per record. Kind 0 counts the re-paired natal chart. Kind 1
// counts it against the fixed natal image A. Kind 2 pairs partner A of record i with partner B of
// record p[i].
void TKontroleSelectie::TelReplicaat(const std::vector<int>& p, THoroskoop& kaart, THoroskoop& kaartB,
                                     THorTellingen& t, TMaandUurVerdeling& v) const {
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const int j = p[i];
    const TKontroleRecord& r = records_[i];
    switch (soort_) {
      case 0:
        HerkoppeldeKaart(static_cast<int>(i), j, kaart);
        TelGeboorte(kaart, t, metAfstanden_);
        break;
      case 1:
        HerkoppeldeKaart(static_cast<int>(i), j, kaart);
        r.A.Vul(kaartB);
        TelMoment(kaart, kaartB, t);
        break;
      default:
        r.A.Vul(kaart);
        records_[static_cast<std::size_t>(j)].B.Vul(kaartB);
        TelRelatie(kaart, kaartB, t);
        break;
    }
    // The month comes from the record's own date and the hour from the paired record, so the
    // distribution shows the replicate's re-paired moments.
    if (soort_ != 2) v.Tel(r.Maand, records_[static_cast<std::size_t>(j)].Uur);
  }
}

bool TelReplicaten(const TKontroleSelectie& selectie, int replicaten, int draden, double halveOrb,
                   TInSampleKontrole& kontrole, const std::function<void(int)>& voortgang) {
  // Batches of four items per thread. With 10 replicates on 2 threads, the batches hold 8 and then
  // 2, and voortgang gets 8 and then 10.
  draden = std::max(draden, 1);
  // Each replicate of a batch counts into a block of its own, handed over in replicate order.
  const int batch = 4 * draden;
  std::vector<std::unique_ptr<THorTellingen>> tellingen;
  std::vector<TMaandUurVerdeling> verdelingen(static_cast<std::size_t>(batch));
  for (int b = 0; b < batch; ++b) tellingen.push_back(std::make_unique<THorTellingen>());
  struct TKaarten {
    THoroskoop kaart{SoortNatal};
    THoroskoop kaartB{SoortNatal};
  };
  std::vector<std::unique_ptr<TKaarten>> kaarten;
  // One pair of work charts per thread, because HerkoppeldeKaart and the counting overwrite them
  // for every record.
  for (int d = 0; d < draden; ++d) kaarten.push_back(std::make_unique<TKaarten>());
  // Atomic because any worker may set it, and the loop reads it after Wacht.
  std::atomic<bool> fout{false};
  // Captured by reference: the loop sets it before each Start, so `eerste + item` numbers the
  // replicates across batches.
  int eerste = 0;
  TWerkploeg ploeg(draden, [&](int draad, int item) {
    try {
      const int r = eerste + item;
      THorTellingen& t = *tellingen[static_cast<std::size_t>(item)];
      TMaandUurVerdeling& v = verdelingen[static_cast<std::size_t>(item)];
      // Blocks are reused across batches, so they are cleared before each replicate.
      t.Wis();
      v = TMaandUurVerdeling{};
      // The seed depends only on the replicate number, never on the thread. This keeps the result
      // the same for any number of threads.
      const std::vector<int> p = Herkoppeling(selectie.Aantal(), kontrole.ReplicaatZaad(r));
      TKaarten& k = *kaarten[static_cast<std::size_t>(draad)];
      selectie.TelReplicaat(p, k.kaart, k.kaartB, t, v);
      BouwSommen(t, halveOrb);
    } catch (...) {
      // Any exception only marks failure; the batch still finishes before it is checked.
      fout = true;
    }
  });
  for (eerste = 0; eerste < replicaten; eerste += batch) {
    const int n = std::min(batch, replicaten - eerste);
    ploeg.Start(n);
    ploeg.Wacht();
    // This batch is not handed over, but earlier batches already are, so the control stays
    // incomplete.
    if (fout) return false;
    // Handed over in block order, which is replicate order, whatever order the threads finished
    // in.
    for (int b = 0; b < n; ++b)
      kontrole.VoegReplicaat(*tellingen[static_cast<std::size_t>(b)], verdelingen[static_cast<std::size_t>(b)]);
    if (voortgang) voortgang(eerste + n);
  }
  return true;
}

}  // namespace orvan
