/*
 * Each period command opens its dialog and, when a period is already stored, loads it into the
 * dialog first. On OK it hands the chosen start date and day count to the active charts; on cancel
 * it changes nothing and returns false. PartnersBerekend and VersKomposiet prepare the natal and
 * partner pair for the partner commands.
 */
#include "horoscope/ui/Opdrachten.h"

#include <QDialog>

#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/ZetPeriode.h"
#include "horoscope/ui/PeriodeDialogen.h"
#include "time_place/ui/Q5PeriodeDataDlg.h"

namespace orvan {

bool MundaanPeriodeOpdracht() {
  TQ5PeriodeDataDlg& dlg = MundaanPeriodeDlg();
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  // Without a stored period the dialog keeps whatever it last showed.
  if (akt.MundaanPeriodeGezet) dlg.ZetPeriode(akt.MundaanStart, akt.MundaanDagen);
  if (dlg.exec() != QDialog::Accepted) return false;
  akt.ZetMundaanPeriode(dlg.StartDatum(), dlg.AantalDagen());
  return true;
}

bool PeriodeOpdracht() {
  TQ5PeriodeDataDlg& dlg = PeriodeDataDlg();
  TOrvanHoroskoop& natal = AktieveHoroskopen().Natal();
  if (natal.PeriodeGezet) dlg.ZetPeriode(natal.PeriodeData.Datum, natal.PeriodeLengte);
  if (dlg.exec() != QDialog::Accepted) return false;
  ZetPeriode(natal, dlg.StartDatum(), dlg.AantalDagen());
  return true;
}

bool PartnerZoekPeriodeOpdracht() {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  TQ5PeriodeDataDlg& dlg = PartnerZoekPeriodeDlg();
  if (akt.PartnerZoekPeriodeGezet) dlg.ZetPeriode(akt.PartnerZoekStart, akt.PartnerZoekDagen);
  if (dlg.exec() != QDialog::Accepted) return false;
  akt.ZetPartnerZoekPeriode(dlg.StartDatum(), dlg.AantalDagen());
  return true;
}

bool PartnersBerekend() {
  TAktieveHoroskopen& akt = AktieveHoroskopen();
  for (TOrvanHoroskoop* h : {&akt.Natal(), &akt.Partner()}) {
    if (!h->Geladen) return false;
    // Bereken runs only for a chart not yet calculated. A failing natal chart stops the loop
    // before the partner is tried.
    if (!h->Berekend && !h->Bereken()) return false;
  }
  return true;
}

TKomposietHoroskoop& VersKomposiet() {
  TKomposietHoroskoop& k = AktieveHoroskopen().Komposiet();
  k.Bereken();
  return k;
}

}  // namespace orvan
