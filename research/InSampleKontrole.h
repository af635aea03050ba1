#pragma once
// The in-sample control of the statistical overview: instead of a reference database, the expected
// values are the mean counters of R replicates of the selection itself, in each of which every
// record's birth date is re-paired with the birth time and place of another record (Herkoppeling of
// research/Toetsen.h, seeded with seed + replicate number). The counting pass makes the replicates
// and hands each one to VoegReplicaat; the control keeps their sum and, for the permutation
// p-values, the sign and house rows of each replicate (456 counters a replicate).

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "research/HorTellingen.h"

namespace orvan {

// The birth months 1..12 (index 0..11) and clock hours 0..23 of a set of records: of the selection,
// or added over the replicates of a control (whose mean must equal the selection's, since the
// re-pairing keeps the dates and the times of the records and only pairs them anew).
struct TMaandUurVerdeling {
  std::array<std::int64_t, 12> Maanden{};
  std::array<std::int64_t, 24> Uren{};
  // Counts one record of month 1..12 and clock hour 0..23 (anything else is left out).
  void Tel(int maand, int uur);
  void Voeg(const TMaandUurVerdeling& ander);
  friend bool operator==(const TMaandUurVerdeling&, const TMaandUurVerdeling&) = default;
};

// The tables whose rows get a chi-square.
enum class TToetsTabel { Tekens, Huizen };

// The counters of THorTellingen added over replicates, in 64 bits: R replicates of a large
// selection overflow 32-bit sums (the aspect totals first).
struct THorSommen {
  std::int64_t Geteld = 0;
  std::array<std::array<std::int64_t, 12>, TelObjekten + 1> Tekens{};
  std::array<std::array<std::int64_t, 13>, TelPlaneten + 1> Huizen{};
  std::array<std::array<std::array<std::int64_t, MaxAspektKolommen + 1>, TelObjekten + 1>,
             TelObjekten + 1> Aspekten{};
  std::array<std::array<std::array<std::int64_t, 13>, TelObjekten + 1>, TelObjekten + 1>
      Afstanden{};
  std::array<std::array<std::int64_t, 37>, TelPlaneten + 1> Sektoren{};
  std::array<std::int64_t, MaxAspektKolommen + 1> AspektTotalen{};

  void Voeg(const THorTellingen& t);
};

class TInSampleKontrole {
 public:
  explicit TInSampleKontrole(std::uint64_t zaad);

  std::uint64_t Zaad() const { return zaad_; }
  // The seed of replicate r (0-based): Zaad() + r.
  std::uint64_t ReplicaatZaad(int r) const { return zaad_ + static_cast<std::uint64_t>(r); }
  int Replicaten() const { return static_cast<int>(rijen_.size()); }

  void VoegReplicaat(const THorTellingen& replicaat);
  // The same with the months and hours the replicate's records were given.
  void VoegReplicaat(const THorTellingen& replicaat, const TMaandUurVerdeling& verdeling);

  // The months and hours of the selection itself (natal charts and events; relationships re-pair
  // partners, not dates and times, and have none).
  void ZetSelectieVerdeling(const TMaandUurVerdeling& verdeling);
  bool HeeftVerdeling() const { return heeftVerdeling_; }
  const TMaandUurVerdeling& SelectieVerdeling() const { return selectieVerdeling_; }
  // Added over the replicates; divided by Replicaten() it is the control's mean.
  const TMaandUurVerdeling& VerdelingSom() const { return verdelingSom_; }

  // The sum of the replicate counters; the expected value of a cell is its sum / Replicaten().
  const THorSommen& Som() const { return *som_; }

  // The chi-square of the row (table, object) of every replicate against `verwacht`, in replicate
  // order. Objects 1..25 for signs (cells signs 0..11), 1..13 for houses (cells houses 1..12).
  std::vector<double> ReplicaatChi2(TToetsTabel tabel, int object,
                                    std::span<const double> verwacht) const;

 private:
  static constexpr int Rijen = TelObjekten + TelPlaneten;
  using TRijen = std::array<std::array<std::int32_t, 12>, Rijen>;

  std::uint64_t zaad_;
  std::unique_ptr<THorSommen> som_;
  std::vector<TRijen> rijen_;
  bool heeftVerdeling_ = false;
  TMaandUurVerdeling selectieVerdeling_;
  TMaandUurVerdeling verdelingSom_;
};

}  // namespace orvan
