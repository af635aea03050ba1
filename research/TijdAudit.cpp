/*
 * Counts how many selected birth times fall on the full hour and on the full or half hour, and
 * reports them against the chances that honestly noted minutes give. TijdAuditVan reads the
 * entered hour, minute and second of each selected record and passes them to TelTijd.
 * SchrijfTijdAudit then turns the totals into lines, using BinomiaalStaart for the tail chances.
 */
#include "research/TijdAudit.h"

#include <boost/math/special_functions/beta.hpp>

#include "database/HorVelden.h"
#include "database/PelqTabel.h"
#include "reports/RTFTekst.h"
#include "research/StatOpmaak.h"
#include "shell/LangUtils.h"

namespace orvan {

namespace {

// Below this chance the share is called rounded.
constexpr double Drempel = 0.001;

// Rounds 1 / p for display: p = 1/60 gives 60.5, shown as 60. An empty audit (n = 0) shows a share
// of 0.0 % rather than dividing by zero.
std::string Regel(const std::string& label, int k, int n, double p) {
  const double aandeel = n > 0 ? 100.0 * k / n : 0.0;
  return label + Fmt(": %d / %d (%.1f %%), ", k, n, aandeel) + Vertaal("TijdAuditEerlijk") +
         Fmt(" %.1f %% (1 / %d), P = ", 100.0 * p, static_cast<int>(1.0 / p + 0.5)) +
         PTekst(BinomiaalStaart(n, k, p));
}

}  // namespace

void TelTijd(TTijdAudit& audit, const TTijdRec& tijd) {
  ++audit.Aantal;
  // A time with seconds is still counted in Aantal but never as rounded; a full hour also counts
  // as a half hour.
  if (tijd.Seconden != 0) return;
  if (tijd.Minuten == 0) ++audit.HeleUur;
  if (tijd.Minuten == 0 || tijd.Minuten == 30) ++audit.HalfUur;
}

TTijdAudit TijdAuditVan(const TPelqTabel& tabel) {
  TTijdAudit audit;
  audit.Actief = true;
  const int selekt = tabel.SelektIndex();
  for (int p = 0; p < tabel.AantalRecords(); ++p) {
    // Only rows whose Selekt column reads true are audited.
    if (!tabel.WaardeOp(p, selekt).AlsBool()) continue;
    TTijdRec t;
    t.Uren = static_cast<std::int16_t>(tabel.WaardeOp(p, VeldTimeH).AlsInt());
    t.Minuten = static_cast<std::int16_t>(tabel.WaardeOp(p, VeldTimeM).AlsInt());
    t.Seconden = static_cast<std::int16_t>(tabel.WaardeOp(p, VeldTimeS).AlsInt());
    TelTijd(audit, t);
  }
  return audit;
}

double BinomiaalStaart(int n, int k, double p) {
  // Zero or fewer successes are always reached, so the chance is 1; more than n can never happen.
  if (k <= 0) return 1.0;
  if (k > n) return 0.0;
  // P(X >= k) = I_p(k, n - k + 1), the regularised incomplete beta function.
  return boost::math::ibeta(static_cast<double>(k), static_cast<double>(n - k + 1), p);
}

void SchrijfTijdAudit(const TTijdAudit& a, TRTFUitBestand& uit) {
  if (!a.Actief) return;
  StatTitel(uit, Vertaal("TijdAudit"));
  uit.Letter(LetterArial, 8);
  uit.Regels(RtfTekst(Regel(Vertaal("CsvOpHeleUur"), a.HeleUur, a.Aantal, KansHeleUur)));
  uit.Regels(RtfTekst(Regel(Vertaal("TijdAuditHeleOfHalve"), a.HalfUur, a.Aantal, KansHalfUur)));
  // The warning appears when either tail falls below 0.001; an empty audit is skipped so no tail
  // is taken with n = 0.
  if (a.Aantal > 0 && (BinomiaalStaart(a.Aantal, a.HeleUur, KansHeleUur) < Drempel ||
                       BinomiaalStaart(a.Aantal, a.HalfUur, KansHalfUur) < Drempel))
    uit.Regels(VetTekst(Vertaal("TijdAuditAfgerond")));
  uit.Regels(" ");
}

}  // namespace orvan
