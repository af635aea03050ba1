#pragma once
// A condition line of the interpretation files (reports/VoorwaardeEvaluator.h) as a criterion of
// one chart, without an interpretation file or run: for a filter that selects charts by an
// astrological criterion such as "SUN IN 10" (keywords and names of the current language).

#include <string>
#include <vector>

namespace orvan {

class THoroskoop;

enum class TKriteriumUitkomst { Waar, Onwaar, Fout };

// The value of a criterion line (UTF-8) for `kaart`, chart 1 of the condition language. Chart 2
// (the houses of "IN n", the selectors "(R)" and "(B)") is `referentie`, or without one the chart
// itself, as in the interpretation of a natal chart. The charts must be calculated. Every
// evaluation starts with no variables (each is 0); a property is the chart's own
// (THoroskoop::EigenschapWaarde) and one it lacks is an error; keywords, sex and precision are
// those of the chart's data. An empty line is true.
TKriteriumUitkomst ToetsKriterium(const std::string& regel, THoroskoop& kaart,
                                  THoroskoop* referentie = nullptr);

// The syntax of a criterion line without a chart, as the check of an interpretation file reads a
// condition line (every part read, any property name accepted): true when it reads without error.
// With `onbekendeAspekten`, the aspect words that name no row of the aspect table (the criterion
// is never true) are added to it.
bool KriteriumSyntaxGoed(const std::string& regel,
                         std::vector<std::string>* onbekendeAspekten = nullptr);

}  // namespace orvan
