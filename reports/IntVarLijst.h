#pragma once
// The interpretation variables: "% NAME" in a condition line (reports/VoorwaardeEvaluator.h), and
// the counters and bars of the texts of an interpretation run.

#include <cstdint>
#include <string>
#include <vector>

namespace orvan {

// The longest folded name of an interpretation variable; longer names are cut to it.
inline constexpr std::size_t IntVarNaamLengte = 20;

// An interpretation variable: a folded name and a value that starts at 0.
struct TIntVar {
  std::string Naam;
  std::int32_t Waarde = 0;
};

// The variables of one interpretation run. An unknown name is created with value 0 on first use.
class TIntVarLijst {
 public:
  // The value of the variable with the folded name `naam` (cut to IntVarNaamLengte characters).
  std::int32_t& Waarde(const std::string& naam);
  const std::vector<TIntVar>& Variabelen() const { return lijst_; }
  void Wis() { lijst_.clear(); }

 private:
  std::vector<TIntVar> lijst_;
};

}  // namespace orvan
