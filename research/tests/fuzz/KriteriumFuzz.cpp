// A criterion line of the research filter of any content, in any of the four languages: its syntax
// check without a chart, and its value for a calculated natal chart alone and for a transit chart
// against it. Every call ends with true, false or an error, never a crash.

#include "horoscope/THoroskoop.h"
#include "horoscope/tests/fuzz/VasteKaarten.h"
#include "reports/VoorwaardeKriterium.h"
#include "shell/Aspekten.h"
#include "shell/LangUtils.h"
#include "shell/tests/fuzz/FuzzSteun.h"

namespace {

// The language of the keywords and names; the aspect table is read again only when it changes.
void ZetTaal(int taal) {
  static int huidige = 0;
  if (taal == huidige) return;
  (void)orvan::KiesTaal(taal);
  (void)orvan::LeesAspekten();
  huidige = taal;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  fuzz::ProgrammaMap();
  fuzz::TInvoer invoer(data, size);
  const std::uint8_t keuze = invoer.Byte();
  ZetTaal(1 + keuze % 4);
  const std::string regel = invoer.Rest();

  std::vector<std::string> onbekend;
  (void)KriteriumSyntaxGoed(regel, &onbekend);
  THoroskoop& natal = fuzz::VasteKaart(SoortNatal);
  const TKriteriumUitkomst alleen = ToetsKriterium(regel, natal);
  const TKriteriumUitkomst paar = ToetsKriterium(regel, fuzz::VasteKaart(SoortTransit), &natal);
  for (const TKriteriumUitkomst u : {alleen, paar})
    if (u != TKriteriumUitkomst::Waar && u != TKriteriumUitkomst::Onwaar &&
        u != TKriteriumUitkomst::Fout)
      __builtin_trap();
  return 0;
}
