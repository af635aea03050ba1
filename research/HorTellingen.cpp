/*
 * Clears and merges the counter block; Voeg adds every counter array element by element through
 * one recursive template.
 */
#include "research/HorTellingen.h"

namespace orvan {

void THorTellingen::Wis() { *this = THorTellingen{}; }

namespace {

template <typename T>
void TelOp(T& doel, const T& bron) {
  // Recurses through the nested std::array levels until it reaches the integer counters, which it
  // adds directly.
  if constexpr (std::is_integral_v<T>) {
    doel += bron;
  } else {
    for (std::size_t i = 0; i < doel.size(); ++i) TelOp(doel[i], bron[i]);
  }
}

}  // namespace

void THorTellingen::Voeg(const THorTellingen& ander) {
  Geteld += ander.Geteld;
  TelOp(Tekens, ander.Tekens);
  TelOp(Huizen, ander.Huizen);
  TelOp(Aspekten, ander.Aspekten);
  TelOp(Afstanden, ander.Afstanden);
  TelOp(Sektoren, ander.Sektoren);
  TelOp(AspektTotalen, ander.AspektTotalen);
}

}  // namespace orvan
