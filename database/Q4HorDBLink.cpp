/*
 * Converts between THorData and the fixed fields of natal and event records, and installs the load
 * and save hooks on chart and relationship objects. Every write goes through BewaarRecord, which
 * holds a TOpslagToestand for its whole duration: controls and filtering are off, and a pending
 * edit is cancelled on any way out. Reads take the table's current record. The chart hooks search
 * first and then load, so ZoekGeboorte must position GebTabel before LaadGeboorte reads it. Each
 * hook catches all exceptions and reports failure.
 */
#include "database/Q4HorDBLink.h"

#include <algorithm>

#include "shell/Utf8Tekst.h"
#include "time_place/NaamBew.h"

namespace orvan {

namespace {

// Stored integers are clamped into the 16-bit range, so 40000 becomes 32767 instead of wrapping.
std::int16_t Klein(const TRecordLezer& r, int veld) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(r.Waarde(veld).AlsInt(), -32768, 32767));
}

// Disables the controls and switches filtering off; restores both on leaving, also on an error.
class TOpslagToestand {
 public:
  // The filter state is saved before filtering goes off, so that it can be restored exactly.
  explicit TOpslagToestand(TPelqTabel& t) : t_(t), gefilterd_(t.Gefilterd()) {
    t_.SchakelBesturingUit();
    t_.ZetGefilterd(false);
  }
  ~TOpslagToestand() {
    // A record still being edited or appended (vul or Post failed, or an exception) is cancelled
    // before the filter is restored, so the table is never left in an edit state.
    if (t_.Toestand() == TTabelToestand::Wijzigen || t_.Toestand() == TTabelToestand::Toevoegen) t_.Annuleer();
    t_.ZetGefilterd(gefilterd_);
    t_.SchakelBesturingIn();
  }
  TOpslagToestand(const TOpslagToestand&) = delete;
  TOpslagToestand& operator=(const TOpslagToestand&) = delete;

 private:
  TPelqTabel& t_;
  bool gefilterd_;
};

// Edits record `nummer` when it exists, else appends a record with Selekt true; then `vul` sets
// the fields and the post writes them. `nummer` changes only on success.
template <class F>
bool BewaarRecord(TPelqTabel& tabel, std::int32_t& nummer, F vul) {
  try {
    // A read-only table such as GebTabel2 refuses every save here.
    if (!tabel.IsOpen() || tabel.AlleenLezen()) return false;
    TOpslagToestand toestand(tabel);
    // A negative number, or a number no longer found, leads to an append instead of an edit.
    if (nummer >= 0 && tabel.ZoekInputNr(nummer)) {
      if (!tabel.Wijzig()) return false;
    } else {
      // Only a new record gets its selection flag set; an edited record keeps the one it had.
      if (!tabel.Voegtoe() || !tabel.ZetWaarde(tabel.SelektIndex(), TVeldWaarde(true))) return false;
    }
    if (!vul(tabel) || !tabel.Post()) return false;
    // `nummer` is written only after a successful post; each early return leaves it as it was.
    nummer = static_cast<std::int32_t>(tabel.LaatstGepost());
    return true;
  } catch (...) {
    // The TOpslagToestand destructor has already run during unwinding, so controls and filter are
    // restored here too.
    return false;
  }
}

}  // namespace

void LeesHorData(const TRecordLezer& r, THorData& data) {
  data.Name = KnipTekens(r.Waarde(VeldName).AlsTekst(), NaamLengte);
  data.KeyWords = KnipTekens(r.Waarde(VeldKeyWords).AlsTekst(), SteekwoordenLengte);
  data.Plaats.Naam = KnipTekens(r.Waarde(VeldPlace).AlsTekst(), NaamLengte);
  data.Plaats.Breedte = static_cast<float>(r.Waarde(VeldLat).AlsGetal());
  data.Plaats.Lengte = static_cast<float>(r.Waarde(VeldLong).AlsGetal());
  data.Plaats.Zone = KnipTekens(r.Waarde(VeldZone).AlsTekst(), ZoneLengte);
  // The place's flag byte is always cleared, whatever the record holds.
  data.Plaats.Gewist = 0;
  data.Info = r.Waarde(VeldInfo).AlsTekst();
  data.Datum = {Klein(r, VeldDateD), Klein(r, VeldDateM), Klein(r, VeldDateY)};
  data.GregKal = r.Waarde(VeldGregKal).AlsBool();
  data.Tijd = {Klein(r, VeldTimeH), Klein(r, VeldTimeM), Klein(r, VeldTimeS)};
  data.ClockTime = r.Waarde(VeldClockTime).AlsBool();
  data.Verschil = {Klein(r, VeldDiffH), Klein(r, VeldDiffM), Klein(r, VeldDiffS)};
  data.Precisie = {Klein(r, VeldPrecH), Klein(r, VeldPrecM), Klein(r, VeldPrecS)};
  // Only the low byte is kept: a stored 0x10B becomes 0x0B.
  data.Sex = static_cast<std::uint8_t>(r.Waarde(VeldSex).AlsInt() & 0xFF);
}

bool LeesHorRecord(const TPelqTabel& tabel, THorData& data, std::int32_t& nummer,
                   std::int32_t& natalNummer) {
  // A table without a current record, or a record with an empty InputNr, yields false and leaves
  // `data` untouched.
  if (!tabel.IsOpen() || tabel.RecNr() < 0 || tabel.Waarde(VeldInputNr).IsLeeg()) return false;
  const TRecordLezer& r = tabel.Huidig();
  LeesHorData(r, data);
  nummer = static_cast<std::int32_t>(r.Waarde(VeldInputNr).AlsInt());
  // With GeenNatalNummer (-2) on entry, OrvanNr is not read and `natalNummer` keeps -2.
  if (natalNummer >= -1) natalNummer = static_cast<std::int32_t>(r.Waarde(VeldOrvanNr).AlsInt());
  return true;
}

std::vector<std::pair<int, TVeldWaarde>> HorDataVelden(const THorData& data) {
  return {
      {VeldSName, Vouw35(data.Name)},
      {VeldName, data.Name},
      {VeldKeyWords, data.KeyWords},
      {VeldInfo, data.Info},
      {VeldPlace, data.Plaats.Naam},
      {VeldLat, static_cast<double>(data.Plaats.Breedte)},
      {VeldLong, static_cast<double>(data.Plaats.Lengte)},
      {VeldZone, data.Plaats.Zone},
      {VeldDateY, data.Datum.Jaar},
      {VeldDateM, data.Datum.Maand},
      {VeldDateD, data.Datum.Dag},
      {VeldGregKal, data.GregKal},
      {VeldTimeH, data.Tijd.Uren},
      {VeldTimeM, data.Tijd.Minuten},
      {VeldTimeS, data.Tijd.Seconden},
      {VeldClockTime, data.ClockTime},
      {VeldDiffH, data.Verschil.Uren},
      {VeldDiffM, data.Verschil.Minuten},
      {VeldDiffS, data.Verschil.Seconden},
      {VeldPrecH, data.Precisie.Uren},
      {VeldPrecM, data.Precisie.Minuten},
      {VeldPrecS, data.Precisie.Seconden},
      {VeldSex, static_cast<int>(data.Sex)},
  };
}

bool BewaarHorRecord(THorTabel& tabel, const THorData& data, std::int32_t natalNummer,
                     std::int32_t& nummer) {
  tabel.InvoegenGeblokkeerd = false;
  // Only an event table has fixed fields reaching OrvanNr, so only there is the natal number
  // written.
  const bool isMoment = tabel.LaatsteVastVeld >= VeldOrvanNr;
  return BewaarRecord(tabel, nummer, [&](TPelqTabel& t) {
    for (const auto& [veld, waarde] : HorDataVelden(data))
      if (!t.ZetWaarde(veld, waarde)) return false;
    return !isMoment || t.ZetWaarde(VeldOrvanNr, TVeldWaarde(static_cast<std::int64_t>(natalNummer)));
  });
}

void KoppelHoroskoop(TOrvanHoroskoop& h, TQ4DataModule& dm) {
  h.BewaarGeboorte = [&dm](const THorData& data, std::int32_t& nummer) {
    // GeenRecord is passed only to fill the parameter; a natal table is not an event table and
    // ignores it.
    return BewaarHorRecord(dm.GebTabel, data, GeenRecord, nummer);
  };
  h.LaadGeboorte = [&dm](THorData& data, std::int32_t& nummer) {
    try {
      std::int32_t natal = GeenNatalNummer;
      return LeesHorRecord(dm.GebTabel, data, nummer, natal);
    } catch (...) {
      return false;
    }
  };
  h.BewaarMoment = [&dm](const THorData& data, std::int32_t natalNr, std::int32_t& nummer) {
    return BewaarHorRecord(dm.MomentTabel, data, natalNr, nummer);
  };
  h.LaadMoment = [&dm](THorData& data, std::int32_t& nummer, std::int32_t& natalNr) {
    try {
      // Values below -1 are replaced by GeenRecord before LeesHorRecord checks for -1 and above.
      if (natalNr < -1) natalNr = GeenRecord;
      return LeesHorRecord(dm.MomentTabel, data, nummer, natalNr);
    } catch (...) {
      return false;
    }
  };
  h.GebEigenschap = [&dm](std::int32_t nummer, const std::string& naam, bool& nietGevonden,
                          bool& heeftWaarde) {
    try {
      return EigenschapVanHoroskoop(dm.GebTabel, nummer, naam, heeftWaarde, nietGevonden);
    } catch (...) {
      // An exception counts as a property that is not found and has no value.
      nietGevonden = true;
      heeftWaarde = false;
      return 0.0;
    }
  };
  h.MomentEigenschap = [&dm](std::int32_t nummer, const std::string& naam, bool& nietGevonden,
                             bool& heeftWaarde) {
    try {
      return EigenschapVanHoroskoop(dm.MomentTabel, nummer, naam, heeftWaarde, nietGevonden);
    } catch (...) {
      nietGevonden = true;
      heeftWaarde = false;
      return 0.0;
    }
  };
  // On success this moves GebTabel's current record; LaadGeboorte then reads that record.
  h.ZoekGeboorte = [&dm](std::int32_t nummer) {
    try {
      return dm.GebTabel.ZoekInputNr(nummer);
    } catch (...) {
      return false;
    }
  };
}

void KoppelRelatie(TRelatie& relatie, TQ4DataModule& dm) {
  relatie.BewaarHaak = [&dm](TRelatie& r) {
    // Both partners must be present; otherwise nothing is saved.
    if (!r.PartnerA || !r.PartnerB) return false;
    // Works on a copy, so that RecordNummer changes only after a successful save.
    std::int32_t nummer = r.RecordNummer;
    const bool ok = BewaarRecord(dm.RelatTabel, nummer, [&](TPelqTabel& t) {
      return t.ZetWaarde(RelatVeldPartnerANr, TVeldWaarde(static_cast<std::int64_t>(r.PartnerA->NatalNr))) &&
             t.ZetWaarde(RelatVeldPartnerBNr, TVeldWaarde(static_cast<std::int64_t>(r.PartnerB->NatalNr))) &&
             t.ZetWaarde(RelatVeldKeyWords, r.KeyWords);
    });
    if (ok) r.RecordNummer = nummer;
    return ok;
  };
  relatie.LaadHaak = [&dm](TRelatie& r) {
    try {
      const TQ4RelatTabel& t = dm.RelatTabel;
      if (!t.IsOpen() || t.RecNr() < 0) return false;
      r.RecordNummer = static_cast<std::int32_t>(t.Waarde(RelatVeldInputNr).AlsInt());
      const auto a = static_cast<std::int32_t>(t.Waarde(RelatVeldPartnerANr).AlsInt());
      const auto b = static_cast<std::int32_t>(t.Waarde(RelatVeldPartnerBNr).AlsInt());
      r.KeyWords = t.Waarde(RelatVeldKeyWords).AlsTekst();
      // Partner A first; a partner that is not found ends the loading, so that B stays as it
      // was when A's record is gone.
      for (auto [partner, nr] : {std::pair{r.PartnerA, a}, std::pair{r.PartnerB, b}}) {
        if (!partner) continue;
        partner->NatalNr = nr;
        // ZoekGeboorte positions GebTabel on the partner, and LaadGeboorte then reads that current
        // record into the partner's data.
        if (!partner->ZoekGeboorte || !partner->ZoekGeboorte(nr)) break;
        if (partner->LaadGeboorte) partner->LaadGeboorte(partner->Data, partner->NatalNr);
      }
      return true;
    } catch (...) {
      return false;
    }
  };
  // The relationship table's properties are not offered to conditions: no value.
  relatie.EigenschapHaak = [](std::int32_t, const std::string&, bool& nietGevonden, bool& heeftWaarde) {
    nietGevonden = true;
    heeftWaarde = false;
    return 0.0;
  };
  // The partners get the chart hooks as well; LaadHaak calls them for both.
  if (relatie.PartnerA) KoppelHoroskoop(*relatie.PartnerA, dm);
  if (relatie.PartnerB) KoppelHoroskoop(*relatie.PartnerB, dm);
}

}  // namespace orvan
