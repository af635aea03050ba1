// The statistical overview with user texts of any content: property names, database names and
// filter summaries (lines of the input) and property values (any double, NaN and infinities
// included) go into the CSV tables and the rich-text report. Every CSV table reads back field for
// field as it was given, and the report is written whole and reads as rich text.

#include <memory>

#include "reports/RTFBestanden.h"
#include "reports/RTFNaarTekst.h"
#include "research/CsvSchrijver.h"
#include "research/StatCsv.h"
#include "research/StatOverzicht.h"
#include "shell/LangUtils.h"
#include "shell/tests/fuzz/FuzzSteun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  fuzz::ProgrammaMap();
  static const bool taal = KiesTaal(2);
  (void)taal;
  fuzz::TInvoer invoer(data, size);
  const std::uint8_t keuze = invoer.Byte();
  HuidigeTaal = static_cast<std::uint8_t>(1 + keuze % 4);

  static const auto waargenomen = [] {
    auto t = std::make_unique<THorTellingen>();
    t->Geteld = 40;
    t->Tekens[1][0] = 25;
    t->Tekens[1][1] = 15;
    t->Huizen[2][3] = 40;
    t->Aspekten[1][2][1] = 7;
    t->Afstanden[1][2][3] = 7;
    return t;
  }();
  static const auto referentie = [] {
    auto t = std::make_unique<THorTellingen>();
    t->Geteld = 10;
    t->Tekens[1][0] = 5;
    t->Tekens[1][1] = 5;
    t->Huizen[2][3] = 9;
    t->Huizen[2][4] = 1;
    return t;
  }();

  TStatInvoer in;
  in.Soort = keuze % 3;
  in.Waargenomen = waargenomen.get();
  if (keuze & 0x08) in.Referentie = referentie.get();
  in.PlaneetHuizen = (keuze & 0x10) != 0;
  in.HuisSysteem = (keuze >> 5) % 7;
  in.Databank = invoer.Regel();
  in.RefDatabank = invoer.Regel();
  in.FilterBeschrijving = invoer.Regel();
  in.GebFilterBeschrijving = invoer.Regel();
  in.AspektTabel = {{invoer.Regel(), 0, 8}, {"Opposition", 180, 8}};
  const int eigenschappen = invoer.Byte() % 4;
  for (int i = 0; i < eigenschappen; ++i) {
    TEigenschapStatistiek e;
    e.Naam = invoer.Regel();
    e.Aantal = static_cast<int>(invoer.Getal32() % 5);
    e.Minimum = invoer.Reeel();
    e.Maximum = invoer.Reeel();
    e.Gemiddelde = invoer.Reeel();
    e.StandaardAfwijking = invoer.Reeel();
    in.Eigenschappen.push_back(e);
  }

  for (const TCsvTabel& t : StatCsvTabellen(in)) {
    std::vector<std::vector<std::string>> gelezen;
    if (!LeesCsv(t.Tekst(), gelezen)) __builtin_trap();
    if (gelezen.size() != t.Rijen.size() + 1 || gelezen[0] != t.Kop) __builtin_trap();
    for (std::size_t i = 0; i < t.Rijen.size(); ++i)
      if (gelezen[i + 1] != t.Rijen[i]) __builtin_trap();
  }

  TRTFUitBestand rapport;
  rapport.Maak({});
  SchrijfStatOverzicht(in, rapport);
  if (!rapport.Sluit()) __builtin_trap();
  (void)RtfNaarTekst(rapport.Inhoud());
  return 0;
}
