#pragma once
// Small helpers shared by the parts of the natal wheel page.

#include <QString>
#include <cmath>
#include <string>

#include "shell/Aspekten.h"
#include "shell/Instellingen.h"

namespace orvan::gebtek {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

inline int Rond(double x) { return static_cast<int>(std::lround(x)); }

// The colour of aspect k of the aspect table.
inline TKleur AspektKleur(int k) {
  return Rgb(Aspekten[k].Rood, Aspekten[k].Groen, Aspekten[k].Blauw);
}

}  // namespace orvan::gebtek
