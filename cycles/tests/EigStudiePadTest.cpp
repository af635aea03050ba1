// The path through the study wizard's pages and the caption of "Next", as one table per task.

#include <gtest/gtest.h>

#include <string>

#include "cycles/EigStudiePad.h"

namespace orvan::test {
namespace {

// Each row fixes, for one page and one task choice, where Next and Back lead and which caption key
// Next shows; a row whose Next page is its own page is a page where Next acts instead of moving
// on.
TEST(EigStudiePadTest, NextAndBackFollowTheTask) {
  const TStudieKeuze een{false, AnalyseNormaal};
  const TStudieKeuze geschud{false, AnalyseGeschud};
  const TStudieKeuze kans{false, AnalyseWaarschijnlijkheid};
  // The model choice differs from the one-cycle choice only in its first field, yet it turns the
  // task page towards PagModel and the fit page towards PagResultaten.
  const TStudieKeuze model{true, AnalyseNormaal};
  struct Geval {
    const char* wat;
    TStudieKeuze keuze;
    // pagina is the page shown, verder and terug the pages that Next and Back must give for it
    // under keuze.
    TStudiePagina pagina, verder, terug;
    std::string opschrift;   // the caption key of Next on the page
  } gevallen[] = {
      {"property -> task", een, PagEigenschap, PagTaak, PagEigenschap, "Verder"},
      {"task -> one cycle", een, PagTaak, PagCyklus, PagEigenschap, "Verder"},
      {"task -> model", model, PagTaak, PagModel, PagEigenschap, "Verder"},
      {"cycle -> fit", een, PagCyklus, PagFit, PagTaak, "Verder"},
      {"model cycles -> fit", model, PagModel, PagFit, PagTaak, "Verder"},
      {"fit -> scale, back to the cycle", een, PagFit, PagSchaal, PagCyklus, "Verder"},
      {"shuffled fit -> scale", geschud, PagFit, PagSchaal, PagCyklus, "Verder"},
      {"probability: Next starts the analysis on the fit page", kans, PagFit, PagFit, PagCyklus, "StartAnalyse"},
      {"model: fit -> results, back to the model cycles", model, PagFit, PagResultaten, PagModel, "MaakModel"},
      {"one cycle: the scale page draws the cycle graph", een, PagSchaal, PagSchaal, PagFit, "ToonCyklusgrafiek"},
      {"model: the scale page draws the time graph", model, PagSchaal, PagSchaal, PagModelGrafiek, "ToonTijdgrafiek"},
      {"probability type on the scale page: time graph caption", kans, PagSchaal, PagSchaal, PagFit, "ToonTijdgrafiek"},
      {"results -> model graph", model, PagResultaten, PagModelGrafiek, PagFit, "Verder"},
      {"model graph -> scale", model, PagModelGrafiek, PagSchaal, PagResultaten, "Verder"},
  };
  for (const auto& g : gevallen) {
    // The row's text labels every failed expectation, so a failure names its case in the table.
    SCOPED_TRACE(g.wat);
    EXPECT_EQ(VolgendePagina(g.pagina, g.keuze), g.verder);
    EXPECT_EQ(VorigePagina(g.pagina, g.keuze), g.terug);
    // The caption is compared as a key, not as a translated text.
    EXPECT_EQ(VerderSleutel(g.pagina, g.keuze), g.opschrift);
  }
}

}  // namespace
}  // namespace orvan::test
