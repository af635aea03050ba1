/*
 * Looks a variable up by its name cut to IntVarNaamLengte characters, and adds it with value 0
 * when absent.
 */
#include "reports/IntVarLijst.h"

namespace orvan {

std::int32_t& TIntVarLijst::Waarde(const std::string& naam) {
  const std::string kort = naam.substr(0, IntVarNaamLengte);
  for (TIntVar& v : lijst_)
    if (v.Naam == kort) return v.Waarde;
  lijst_.push_back({kort, 0});
  return lijst_.back().Waarde;
}

}  // namespace orvan
