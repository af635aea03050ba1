/*
 * Gathers the replicates of the in-sample control. The counters of each replicate go into 64-bit
 * sums, and its 25 sign rows and 13 house rows are kept as one 38 by 12 block per replicate for
 * the later chi-squares. When a month and hour distribution is given, it is added alongside.
 */
#include "research/InSampleKontrole.h"

#include "research/Toetsen.h"

namespace orvan {

// Adds every cell, index 0 included, so the sums follow THorTellingen's layout one to one;
// Aspekten and Afstanden share the i, j loops because both are 26 by 26.
void THorSommen::Voeg(const THorTellingen& t) {
  Geteld += t.Geteld;
  for (std::size_t i = 0; i < Tekens.size(); ++i)
    for (std::size_t c = 0; c < Tekens[i].size(); ++c) Tekens[i][c] += t.Tekens[i][c];
  for (std::size_t i = 0; i < Huizen.size(); ++i)
    for (std::size_t c = 0; c < Huizen[i].size(); ++c) Huizen[i][c] += t.Huizen[i][c];
  for (std::size_t i = 0; i < Aspekten.size(); ++i)
    for (std::size_t j = 0; j < Aspekten[i].size(); ++j) {
      for (std::size_t m = 0; m < Aspekten[i][j].size(); ++m) Aspekten[i][j][m] += t.Aspekten[i][j][m];
      for (std::size_t k = 0; k < Afstanden[i][j].size(); ++k)
        Afstanden[i][j][k] += t.Afstanden[i][j][k];
    }
  for (std::size_t i = 0; i < Sektoren.size(); ++i)
    for (std::size_t c = 0; c < Sektoren[i].size(); ++c) Sektoren[i][c] += t.Sektoren[i][c];
  for (std::size_t m = 0; m < AspektTotalen.size(); ++m) AspektTotalen[m] += t.AspektTotalen[m];
}

// Each value is checked on its own: month 13 with hour 5 still counts hour 5.
void TMaandUurVerdeling::Tel(int maand, int uur) {
  if (maand >= 1 && maand <= 12) ++Maanden[static_cast<std::size_t>(maand - 1)];
  if (uur >= 0 && uur <= 23) ++Uren[static_cast<std::size_t>(uur)];
}

void TMaandUurVerdeling::Voeg(const TMaandUurVerdeling& ander) {
  for (std::size_t m = 0; m < Maanden.size(); ++m) Maanden[m] += ander.Maanden[m];
  for (std::size_t u = 0; u < Uren.size(); ++u) Uren[u] += ander.Uren[u];
}

TInSampleKontrole::TInSampleKontrole(std::uint64_t zaad)
    : zaad_(zaad), som_(std::make_unique<THorSommen>()) {}

void TInSampleKontrole::VoegReplicaat(const THorTellingen& replicaat) {
  som_->Voeg(replicaat);
  TRijen r{};
  // Rows 0..24 hold the sign rows of objects 1..25. Rows 25..37 hold the house rows of objects
  // 1..13, with house h stored in cell h - 1, so house cell 0 of THorTellingen is never copied.
  for (int o = 1; o <= TelObjekten; ++o) r[static_cast<std::size_t>(o - 1)] = replicaat.Tekens[o];
  for (int o = 1; o <= TelPlaneten; ++o)
    for (int h = 1; h <= 12; ++h)
      r[static_cast<std::size_t>(TelObjekten + o - 1)][static_cast<std::size_t>(h - 1)] =
          replicaat.Huizen[o][h];
  rijen_.push_back(r);
}

void TInSampleKontrole::VoegReplicaat(const THorTellingen& replicaat,
                                      const TMaandUurVerdeling& verdeling) {
  VoegReplicaat(replicaat);
  verdelingSom_.Voeg(verdeling);
}

void TInSampleKontrole::ZetSelectieVerdeling(const TMaandUurVerdeling& verdeling) {
  selectieVerdeling_ = verdeling;
  heeftVerdeling_ = true;
}

std::vector<double> TInSampleKontrole::ReplicaatChi2(TToetsTabel tabel, int object,
                                                     std::span<const double> verwacht) const {
  std::vector<double> uit;
  const int grens = tabel == TToetsTabel::Tekens ? TelObjekten : TelPlaneten;
  if (object < 1 || object > grens) return uit;
  // For example, houses of object 3 read row 25 + 3 - 1 = 27, and signs of object 3 read row 2.
  const auto rij = static_cast<std::size_t>((tabel == TToetsTabel::Tekens ? 0 : TelObjekten) +
                                            object - 1);
  uit.reserve(rijen_.size());
  for (const TRijen& r : rijen_) {
    std::array<double, 12> o{};
    for (std::size_t c = 0; c < 12; ++c) o[c] = r[rij][c];
    uit.push_back(ChiKwadraat(o, verwacht).Chi2);
  }
  return uit;
}

}  // namespace orvan
