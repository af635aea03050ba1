/*
 * Runs a condition line as a criterion of one chart through a TVoorwaardeEvaluator. Each call gets
 * a fresh, empty variable list. The syntax check evaluates the line in syntax-only mode against a
 * natal chart that is never calculated.
 */
#include "reports/VoorwaardeKriterium.h"

#include "horoscope/THoroskoop.h"
#include "reports/IntVarLijst.h"
#include "reports/VoorwaardeEvaluator.h"

namespace orvan {

TKriteriumUitkomst ToetsKriterium(const std::string& regel, THoroskoop& kaart,
                                  THoroskoop* referentie) {
  TIntVarLijst variabelen;
  // Without a reference, the chart serves as both chart 1 and chart 2.
  TVoorwaardeEvaluator ev(kaart, referentie ? *referentie : kaart, variabelen);
  bool fout = false;
  const bool waar = ev.Voorwaarde(regel, fout);
  if (fout) return TKriteriumUitkomst::Fout;
  return waar ? TKriteriumUitkomst::Waar : TKriteriumUitkomst::Onwaar;
}

bool KriteriumSyntaxGoed(const std::string& regel, std::vector<std::string>* onbekendeAspekten) {
  THoroskoop kaart(SoortNatal);
  TIntVarLijst variabelen;
  TVoorwaardeEvaluator ev(kaart, kaart, variabelen);
  ev.AlleenSyntax = true;
  bool fout = false;
  // The line's value is discarded; only the error flag decides the result.
  ev.Voorwaarde(regel, fout);
  if (onbekendeAspekten)
    onbekendeAspekten->insert(onbekendeAspekten->end(), ev.OnbekendeAspekten.begin(),
                              ev.OnbekendeAspekten.end());
  return !fout;
}

}  // namespace orvan
