#include "horoscope/ui/Opdrachten.h"

#include <QDialog>

#include "horoscope/AktieveHoroskopen.h"
#include "horoscope/ZetPeriode.h"
#include "horoscope/ui/PeriodeDialogen.h"
#include "time_place/ui/Q5PeriodeDataDlg.h"

namespace orvan {

bool MundaanPeriodeOpdracht() {
  TQ5PeriodeDataDlg& dlg = MundaanPeriodeDlg();
  if (dlg.exec() != QDialog::Accepted) return false;
  AktieveHoroskopen().ZetMundaanPeriode(dlg.StartDatum(), dlg.AantalDagen());
  return true;
}

bool PeriodeOpdracht() {
  TQ5PeriodeDataDlg& dlg = PeriodeDataDlg();
  if (dlg.exec() != QDialog::Accepted) return false;
  ZetPeriode(AktieveHoroskopen().Natal(), dlg.StartDatum(), dlg.AantalDagen());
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
