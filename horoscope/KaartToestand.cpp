/*
 * Takes a snapshot of a natal chart and its transit chart in TKaartToestand and puts it back. Two
 * helper templates copy the same four members (data, calculated, loaded and MC/IC flag) for either
 * chart type. Herstel writes the data back, clears Berekend and then calculates again only the
 * charts that were calculated when the snapshot was taken.
 */
#include "horoscope/KaartToestand.h"

#include "horoscope/TOrvanHoroskoop.h"

namespace orvan {

namespace {

template <typename K, typename H>
K Neem(const H& h) {
  return K{h.Data, h.Berekend, h.Geladen, h.MCICVerwisseld};
}

template <typename K, typename H>
bool ZetTerug(const K& k, H& h) {
  h.Data = k.data;
  h.Geladen = k.geladen;
  h.MCICVerwisseld = k.mcicVerwisseld;
  h.Berekend = false;
  // Berekend is cleared first, so a chart that was not calculated in the snapshot comes back
  // uncalculated. A calculated one is calculated again, and this returns whether that succeeded.
  return !k.berekend || h.Bereken();
}

}  // namespace

TKaartToestand::TKaartToestand(const TOrvanHoroskoop& h)
    : natal_(Neem<TKaart>(h)),
      transit_(Neem<TKaart>(h.Transit())),
      natalNr_(h.NatalNr),
      eventNr_(h.EventNr),
      natalGewijzigd_(h.NatalGewijzigd),
      eventGewijzigd_(h.EventGewijzigd),
      eventGeladen_(h.EventGeladen),
      periodeGezet_(h.PeriodeGezet),
      periodeLengte_(h.PeriodeLengte),
      sekProgBerekend_(h.SekProgHoroskoop && h.SekProgHoroskoop->Berekend),
      primDirBerekend_(h.PrimDirHoroskoop && h.PrimDirHoroskoop->Berekend) {}

bool TKaartToestand::Herstel(TOrvanHoroskoop& h) const {
  // The natal chart first: the transit chart is calculated for it.
  bool ok = ZetTerug(natal_, h);
  // The transit call is written on the left of && ok, so it still runs when the natal restore
  // failed; with ok first, short-circuiting would skip it.
  ok = ZetTerug(transit_, h.Transit()) && ok;
  h.NatalNr = natalNr_;
  h.EventNr = eventNr_;
  h.NatalGewijzigd = natalGewijzigd_;
  h.EventGewijzigd = eventGewijzigd_;
  h.EventGeladen = eventGeladen_;
  h.PeriodeGezet = periodeGezet_;
  h.PeriodeLengte = periodeLengte_;
  // The derived charts still hold the positions of the data put back.
  if (h.SekProgHoroskoop) h.SekProgHoroskoop->Berekend = sekProgBerekend_;
  if (h.PrimDirHoroskoop) h.PrimDirHoroskoop->Berekend = primDirBerekend_;
  return ok;
}

}  // namespace orvan
