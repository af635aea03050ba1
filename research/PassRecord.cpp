/*
 * Loads one record of a filter pass together with the natal records it depends on. An event needs
 * the natal horoscope its VeldOrvanNr field points to; a relationship needs both partners.
 * `geladen` ends false when any of them is missing from the natal table's view or cannot be read.
 */
#include "research/PassRecord.h"

#include "database/HorTabellen.h"
#include "database/HorVelden.h"
#include "research/THorFilter.h"

namespace orvan {

namespace {

bool Natal(const TQ4HorTabel& geb, TBladwijzer nr, TRecord& record) {
  // A negative bookmark or one outside the view fails before any read is tried.
  return nr >= 0 && geb.PositieVan(nr) >= 0 && geb.LeesRecord(nr, record);
}

}  // namespace

void LeesPassRecord(int soort, const TPelqTabel& tabel, const TQ4HorTabel& geb, int positie,
                    TPassRecord& r) {
  r.nr = tabel.InputNrOp(positie);
  r.oordeel = r.rekenFout = false;
  // Reset to true because only events can clear it; it also separates a missing natal horoscope
  // from a failed read.
  r.natalGevonden = true;
  r.geladen = tabel.LeesRecord(r.nr, r.eigen);
  if (!r.geladen) return;
  if (soort == FilterMomenten) {
    const TVeldWaarde orvanNr = r.eigen.Waarde(VeldOrvanNr);
    const TBladwijzer natalNr = orvanNr.IsLeeg() ? GeenBladwijzer : orvanNr.AlsInt();
    r.natalGevonden = natalNr >= 0 && geb.PositieVan(natalNr) >= 0;
    r.geladen = r.natalGevonden && geb.LeesRecord(natalNr, r.natal);
  } else if (soort == FilterRelaties) {
    r.geladen = Natal(geb, r.eigen.Waarde(RelatVeldPartnerANr).AlsInt(), r.natal) &&
                Natal(geb, r.eigen.Waarde(RelatVeldPartnerBNr).AlsInt(), r.natalB);
  }
}

}  // namespace orvan
