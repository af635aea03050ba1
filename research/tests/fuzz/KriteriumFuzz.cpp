// A criterion line of the research filter of any content, in any of the four languages: its syntax
// check without a chart, and its value for a calculated natal chart alone and for a transit chart
// against it. Every call ends with true, false or an error, never a crash.

#include "horoscope/THoroskoop.h"
#include "reports/VoorwaardeKriterium.h"
#include "shell/Aspekten.h"
#include "shell/LangUtils.h"
#include "shell/tests/fuzz/FuzzSteun.h"

namespace {

orvan::THoroskoop& Kaart(char soort) {
  using namespace orvan;
  static THoroskoop natal(SoortNatal);
  static THoroskoop transit(SoortTransit);
  static bool berekend = false;
  if (!berekend) {
    for (THoroskoop* h : {&natal, &transit}) {
      h->Data.Plaats.Breedte = 52.22f;
      h->Data.Plaats.Lengte = 4.53f;
      h->Data.KeyWords = "RR-AA, musician";
    }
    (void)natal.BerekenMoment(10000.25);
    (void)transit.BerekenMoment(27000.5);
    berekend = true;
  }
  return soort == SoortNatal ? natal : transit;
}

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
  THoroskoop& natal = Kaart(SoortNatal);
  const TKriteriumUitkomst alleen = ToetsKriterium(regel, natal);
  const TKriteriumUitkomst paar = ToetsKriterium(regel, Kaart(SoortTransit), &natal);
  for (const TKriteriumUitkomst u : {alleen, paar})
    if (u != TKriteriumUitkomst::Waar && u != TKriteriumUitkomst::Onwaar &&
        u != TKriteriumUitkomst::Fout)
      __builtin_trap();
  return 0;
}
