#include "research/FilterKaart.h"

#include "database/HorVelden.h"
#include "database/PelqTabel.h"
#include "database/Q4HorDBLink.h"
#include "horoscope/TOrvanHoroskoop.h"

namespace orvan {

namespace {

// The property hook of a record held apart: the value of field `naam` (any field, as a table
// locate would give it); no value when the field is empty or absent.
TEigenschapHaak RecordEigenschap(const TRecord& record) {
  return [&record](std::int32_t, const std::string& naam, bool& nietGevonden, bool& heeftWaarde) {
    nietGevonden = false;
    heeftWaarde = false;
    const int veld = record.VeldNummer(naam);
    if (veld < 0) return 0.0;
    const TVeldWaarde w = record.Waarde(veld);
    if (w.IsLeeg()) return 0.0;
    heeftWaarde = true;
    return w.AlsGetal();
  };
}

std::int32_t Nummer(const TRecord& r) {
  return r.Waarde(VeldInputNr).IsLeeg() ? GeenRecord : static_cast<std::int32_t>(r.Waarde(VeldInputNr).AlsInt());
}

}  // namespace

void LaadGeboorteUit(TOrvanHoroskoop& h, const TRecord& natal) {
  h.Wis();
  LeesHorData(natal, h.Data);
  h.NatalNr = Nummer(natal);
  h.NatalGewijzigd = false;
  h.Geladen = true;
  h.GebEigenschap = RecordEigenschap(natal);
}

void LaadMomentUit(TOrvanHoroskoop& h, const TRecord& moment) {
  THoroskoop& transit = h.Transit();
  LeesHorData(moment, transit.Data);
  transit.Geladen = true;
  transit.Berekend = false;
  h.EventNr = Nummer(moment);
  h.EventGeladen = true;
  h.EventGewijzigd = false;
  h.MomentEigenschap = RecordEigenschap(moment);
}

TRecord KopieVanHuidig(const TPelqTabel& tabel) {
  const TRecordLezer& r = tabel.Huidig();
  std::vector<TVeldWaarde> waarden;
  waarden.reserve(static_cast<std::size_t>(tabel.AantalVelden()));
  for (int v = 0; v < tabel.AantalVelden(); ++v) waarden.push_back(r.Waarde(v));
  return TRecord(&tabel.Velden(), std::move(waarden));
}

}  // namespace orvan
