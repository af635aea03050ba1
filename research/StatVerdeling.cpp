/*
 * Sets the birth months and clock hours of the selection beside the mean of an in-sample control's
 * replicates, both in the rich-text report and as two CSV tables. Both outputs need a control with
 * a distribution and at least one replicate (MetVerdeling). The control supplies sums over its
 * replicates, which are divided by R to give means. The report prints the months as one block of
 * twelve columns labelled 1..12, and the hours as two blocks labelled 0..11 and 12..23.
 */
#include "research/StatVerdeling.h"

#include <algorithm>
#include <span>
#include <string>

#include "reports/RTFTekst.h"
#include "research/InSampleKontrole.h"
#include "research/StatOpmaak.h"
#include "shell/LangUtils.h"
#include "shell/Utf8Tekst.h"

namespace orvan {

namespace {

// Requiring at least one replicate also keeps the divisions by r in Blok and Tabel away from zero.
bool MetVerdeling(const TStatInvoer& in) {
  return in.Kontrole && in.Kontrole->HeeftVerdeling() && in.Kontrole->Replicaten() > 0;
}

// A block of twelve columns from `eerste` on: the heading, the selection's counts and the
// control's means.
void Blok(TRTFUitBestand& uit, const std::string& kop, int eerste, int etiket0,
          std::span<const std::int64_t> selectie, std::span<const std::int64_t> som, int r) {
  // All three row labels are padded to the widest of them plus one, so the 8-wide number columns
  // start at the same place in the heading, selection and control rows.
  const std::size_t breedte =
      std::max({AantalTekens(kop), AantalTekens(Vertaal("StatSelectie")),
                AantalTekens(Vertaal("StatKontroleGemiddelde"))}) + 1;
  std::string k = VulAanTekens(kop, breedte), s = VulAanTekens(Vertaal("StatSelectie"), breedte),
              c = VulAanTekens(Vertaal("StatKontroleGemiddelde"), breedte);
  for (int i = eerste; i < eerste + 12; ++i) {
    const auto x = static_cast<std::size_t>(i);
    // etiket0 shifts only the label: months stored at 0..11 are shown as 1..12, hours keep 0..23.
    k += Fmt("%8d", i + etiket0);
    s += Fmt("%8lld", static_cast<long long>(selectie[x]));
    // The mean per replicate, e.g. a sum of 1200 over R = 100 gives "    12.0".
    c += Fmt("%8.1f", static_cast<double>(som[x]) / r);
  }
  uit.Regels(VetTekst(k));
  uit.Regels(RtfTekst(s));
  uit.Regels(RtfTekst(c));
  uit.Regels(" ");
}

TCsvTabel Tabel(const char* bestand, const char* kolom, int etiket0,
                std::span<const std::int64_t> selectie, std::span<const std::int64_t> som, int r) {
  // One row per element of the selection span, labelled index + etiket0; `som` must be at least as
  // long as `selectie`.
  TCsvTabel t{bestand, {kolom, "selection", "control"}, {}};
  for (std::size_t i = 0; i < selectie.size(); ++i)
    t.Rijen.push_back({std::to_string(static_cast<int>(i) + etiket0), std::to_string(selectie[i]),
                       CsvGetal(static_cast<double>(som[i]) / r)});
  return t;
}

}  // namespace

void SchrijfKontroleVerdeling(const TStatInvoer& in, TRTFUitBestand& uit) {
  if (!MetVerdeling(in)) return;
  const TInSampleKontrole& k = *in.Kontrole;
  const int r = k.Replicaten();
  StatTitel(uit, Vertaal("StatKontroleVerdeling") + Fmt(" (R = %d)", r));
  TabelTekst(uit);
  const TMaandUurVerdeling& s = k.SelectieVerdeling();
  const TMaandUurVerdeling& c = k.VerdelingSom();
  Blok(uit, Vertaal("StatMaand"), 0, 1, s.Maanden, c.Maanden, r);
  // Blok prints exactly twelve columns, so the 24 hours take two blocks, starting at index 0 and
  // 12.
  for (int eerste : {0, 12}) Blok(uit, Vertaal("StatUur"), eerste, 0, s.Uren, c.Uren, r);
}

std::vector<TCsvTabel> KontroleVerdelingCsv(const TStatInvoer& in) {
  if (!MetVerdeling(in)) return {};
  const TInSampleKontrole& k = *in.Kontrole;
  const int r = k.Replicaten();
  return {Tabel("control_months.csv", "month", 1, k.SelectieVerdeling().Maanden, k.VerdelingSom().Maanden, r),
          Tabel("control_hours.csv", "hour", 0, k.SelectieVerdeling().Uren, k.VerdelingSom().Uren, r)};
}

}  // namespace orvan
