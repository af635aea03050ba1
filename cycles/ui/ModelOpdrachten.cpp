#include "cycles/ui/ModelOpdrachten.h"

#include "cycles/ui/ModelGrafiek.h"
#include "cycles/ui/ModelKeuzeDlg.h"
#include "horoscope/AktieveHoroskopen.h"
#include "time_place/JulDayF.h"

namespace orvan {

namespace {

// 0h universal time of a Gregorian date.
double DagBegin(const TDatumRec& d) { return JulDag50(d.Maand, d.Dag, d.Jaar, true, 0.0); }

}  // namespace

bool EigModelOpdracht(int soort) {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TOrvanHoroskoop& natal = akt.Natal();
  double start = 0;
  int dagen = 0;
  std::int32_t referentie = -1;
  if (soort == 0) {
    if (!akt.MundaanPeriodeGezet) return false;
    start = DagBegin(akt.MundaanStart);
    dagen = akt.MundaanDagen;
  } else {
    // The natal chart is calculated before; the graph reads its record from the table and leaves
    // the active chart as it was.
    if (!natal.Geladen || (!natal.Berekend && !natal.Bereken())) return false;
    referentie = natal.NatalNr;
    if (soort == 1) {
      if (!natal.PeriodeGezet) return false;
      start = natal.PeriodeStart;
      dagen = natal.PeriodeLengte;
    } else {
      if (!akt.PartnerZoekPeriodeGezet) return false;
      start = DagBegin(akt.PartnerZoekStart);
      dagen = akt.PartnerZoekDagen;
    }
  }
  if (dagen < 1) return false;
  TQ5ModelKeuzeDlg keuze(soort);
  if (keuze.exec() != QDialog::Accepted) return false;
  const std::vector<std::string> modellen = keuze.Modellen();
  ToonModelGrafiek(soort, referentie, "", keuze.Minimum(), keuze.Maximum(), start, dagen, modellen,
                   keuze.Plaats());
  return true;
}

}  // namespace orvan
