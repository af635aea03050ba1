/*
 * Maps the current wizard page, the task (one cycle or a model) and the analysis type to the page
 * that Next or Back leads to and to the caption key of Next. Pages where Next runs a step instead
 * of moving return themselves.
 */
#include "cycles/EigStudiePad.h"

#include "shell/LangUtils.h"

namespace orvan {

TStudiePagina VolgendePagina(TStudiePagina pagina, TStudieKeuze keuze) {
  switch (pagina) {
    case PagEigenschap: return PagTaak;
    case PagTaak: return keuze.Model ? PagModel : PagCyklus;
    case PagCyklus:
    case PagModel: return PagFit;
    case PagFit:
      if (keuze.Model) return PagResultaten;
      // A single cycle goes on to the scale page, except under probability analysis, where Next
      // stays on the fit page to run the analysis.
      return keuze.Analyse == AnalyseWaarschijnlijkheid ? PagFit : PagSchaal;
    case PagSchaal: return PagSchaal;
    case PagResultaten: return PagModelGrafiek;
    case PagModelGrafiek: return PagSchaal;
    default: return pagina;
  }
}

TStudiePagina VorigePagina(TStudiePagina pagina, TStudieKeuze keuze) {
  switch (pagina) {
    case PagTaak: return PagEigenschap;
    case PagCyklus:
    case PagModel: return PagTaak;
    case PagFit: return keuze.Model ? PagModel : PagCyklus;
    // Back mirrors Next: a model goes through the results and model graph pages, so Back from the
    // scale page returns there.
    case PagSchaal: return keuze.Model ? PagModelGrafiek : PagFit;
    case PagResultaten: return PagFit;
    case PagModelGrafiek: return PagResultaten;
    default: return pagina;
  }
}

const char* VerderSleutel(TStudiePagina pagina, TStudieKeuze keuze) {
  // On the scale page a model or a probability analysis shows the time graph, and otherwise the
  // cycle graph. The fit page gets its own caption only for a model or a probability analysis.
  if (pagina == PagSchaal)
    return keuze.Model || keuze.Analyse == AnalyseWaarschijnlijkheid ? TaalSleutel("ToonTijdgrafiek")
                                                                      : TaalSleutel("ToonCyklusgrafiek");
  if (pagina == PagFit) {
    if (keuze.Model) return TaalSleutel("MaakModel");
    if (keuze.Analyse == AnalyseWaarschijnlijkheid) return TaalSleutel("StartAnalyse");
  }
  return TaalSleutel("Verder");
}

}  // namespace orvan
