/*
 * Lists a horoscope table's records by universal-time moment. MomentUT subtracts the difference to
 * Greenwich only when the record uses clock time and the difference is known. LeesTijdRijen reads
 * every row, keeps only natal record natalNr's events when natalNr >= 0, and puts the cursor back.
 */
#include "database/TijdRijen.h"

#include <algorithm>

#include "database/PelqTabel.h"
#include "database/Q4HorDBLink.h"
#include "time_place/JulDayF.h"

namespace orvan {

double MomentUT(const THorData& d) {
  double uren = TijdInUren(d.Tijd);
  if (d.ClockTime && d.Verschil.Uren != GeenVerschilUren) uren -= TijdInUren(d.Verschil);
  return JulDag50(d.Datum.Maand, d.Datum.Dag, d.Datum.Jaar, d.GregKal, uren);
}

std::vector<TTijdRij> LeesTijdRijen(TPelqTabel& tabel, std::int32_t natalNr) {
  std::vector<TTijdRij> rijen;
  const int was = tabel.RecNr();
  for (int i = 0; i < tabel.AantalRecords(); ++i) {
    if (!tabel.GaNaar(i)) continue;
    TTijdRij rij;
    std::int32_t nummer = 0, orvanNr = natalNr >= 0 ? -1 : GeenNatalNummer;
    if (!LeesHorRecord(tabel, rij.Data, nummer, orvanNr)) continue;
    if (natalNr >= 0 && orvanNr != natalNr) continue;
    rij.UT = MomentUT(rij.Data);
    rijen.push_back(std::move(rij));
  }
  if (was >= 0) tabel.GaNaar(was);
  // Stable, so records with equal moments keep their table order.
  std::stable_sort(rijen.begin(), rijen.end(),
                   [](const TTijdRij& a, const TTijdRij& b) { return a.UT < b.UT; });
  return rijen;
}

}  // namespace orvan
