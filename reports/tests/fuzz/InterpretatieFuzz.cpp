// An interpretation file of any content, in any of the four languages, run against a calculated
// natal chart and a transit chart, checked without running, indexed as a list file, and its lines
// evaluated one by one as conditions: every run ends (the loop guard stops endless jumps), and a
// condition gives true, false or the error flag, never a crash.

#include <array>

#include "reports/RTFBestanden.h"
#include "horoscope/THoroskoop.h"
#include "horoscope/tests/fuzz/VasteKaarten.h"
#include "reports/InterpretatieBestand.h"
#include "reports/InterpretatieKontrole.h"
#include "reports/InterpretatieLijst.h"
#include "reports/VoorwaardeEvaluator.h"
#include "shell/Aspekten.h"
#include "shell/LangUtils.h"
#include "shell/tests/fuzz/FuzzSteun.h"

// The aspect table of each language, read once: reading it for every input would cost more than
// the run.
void ZetTaal(int taal) {
  using namespace orvan;
  struct TTabel {
    std::array<AspektRec, MaxAspekten + 1> rijen;
    std::uint8_t aantal = 0;
  };
  static const std::array<TTabel, 4> tabellen = [] {
    std::array<TTabel, 4> t;
    for (int n = 1; n <= 4; ++n) {
      (void)KiesTaal(n);
      (void)LeesAspekten();
      t[static_cast<std::size_t>(n - 1)] = {Aspekten, AantalAspekten};
    }
    return t;
  }();
  HuidigeTaal = static_cast<std::uint8_t>(taal);
  Aspekten = tabellen[static_cast<std::size_t>(taal - 1)].rijen;
  AantalAspekten = tabellen[static_cast<std::size_t>(taal - 1)].aantal;
}

// Endless jumps are stopped after this many returns to the top here (the program allows
// MaxTerugSprongen), so that an input that loops costs no more than a few passes.
inline constexpr int FuzzTerugSprongen = 50;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  fuzz::ProgrammaMap();
  fuzz::TInvoer invoer(data, size);
  const std::uint8_t keuze = invoer.Byte();
  ZetTaal(1 + keuze % 4);
  const std::vector<std::string> regels = SplitsTekstRegels(invoer.Rest());

  THoroskoop& natal = fuzz::VasteKaart(SoortNatal);
  THoroskoop& transit = fuzz::VasteKaart(SoortTransit);
  TRTFUitBestand rapport;
  rapport.Maak({});
  const TInterpretatieFout fout = InterpreteerRegels(keuze & 0x10 ? transit : natal, natal, regels,
                                                     rapport, FuzzTerugSprongen);
  if (fout.Kode < GeenIntFout || fout.Kode > IntFoutLus) __builtin_trap();
  (void)KontroleerInterpretatie(regels);
  (void)IndexeerRegels(regels);

  TIntVarLijst variabelen;
  TVoorwaardeEvaluator ev(transit, natal, variabelen);
  for (const std::string& r : regels) {
    bool f = false;
    const bool waar = ev.Voorwaarde(r, f);
    if (f && waar) __builtin_trap();
    ev.AlleenSyntax = true;
    f = false;
    (void)ev.Voorwaarde(r, f);
    ev.AlleenSyntax = false;
  }
  return 0;
}
