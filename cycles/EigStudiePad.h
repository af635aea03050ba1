#pragma once
// The path through the pages of the property study wizard: which page "Next" and "Back" lead to
// and the caption of "Next", by the task (one cycle or a model of several) and the analysis type.

namespace orvan {

enum TStudiePagina {
  PagEigenschap = 0,   // table and property
  PagTaak,             // one cycle or a model
  PagCyklus,           // the cycle and the analysis type
  PagModel,            // the cycles of the model
  PagFit,              // the fit parameters
  PagSchaal,           // the scale of the property graph
  PagResultaten,       // the model's weights
  PagModelGrafiek,     // the model graph's period, horoscope and place
  AantalStudiePaginas
};

enum TAnalyse { AnalyseNormaal = 0, AnalyseGeschud = 1, AnalyseWaarschijnlijkheid = 2 };

struct TStudieKeuze {
  bool Model = false;          // the task: a model of the checked cycles
  int Analyse = AnalyseNormaal;
};

// The page "Next" leads to from `pagina`; the same page when Next runs its step there (the
// probability analysis on the fit page, the graphs on the scale page).
TStudiePagina VolgendePagina(TStudiePagina pagina, TStudieKeuze keuze);
// The page "Back" returns to; the same page on the first.
TStudiePagina VorigePagina(TStudiePagina pagina, TStudieKeuze keuze);
// The translation key of the caption of "Next" on `pagina`.
const char* VerderSleutel(TStudiePagina pagina, TStudieKeuze keuze);

}  // namespace orvan
