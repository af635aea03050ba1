#include "time_place/ui/GeoEdit.h"

#include "shell/LangUtils.h"
#include "time_place/KonvUtil.h"

namespace orvan {

namespace {

// The typed text with the current language's own letter for south or west (the first letter of
// "geoZB" or "geoWL": Z in Dutch, O in French) read as the S or W that LeesGeo knows, so that a
// coordinate typed as the reports write it is not taken for north or east.
std::string MetEigenLetter(std::string tekst, int soort) {
  const bool breedte = soort == SoortBreedte;
  const std::string eigen = Vertaal(breedte ? "geoZB" : "geoWL");
  const char standaard = breedte ? 'S' : 'W';
  if (eigen.empty() || eigen[0] == standaard || static_cast<unsigned char>(eigen[0]) >= 0x80)
    return tekst;
  const char letter = eigen[0];
  for (char& c : tekst)
    if (c == letter || c == letter - 'A' + 'a') c = standaard;
  return tekst;
}

}  // namespace

TGeoEdit::TGeoEdit(int soort, QWidget* parent)
    : TValEdit(parent), soort_(soort == SoortLengte ? SoortLengte : SoortBreedte) {
  ZetFoutmelding(soort_ == SoortBreedte ? "Invalid latitude" : "Invalid longitude");
  ZetWaarde(0);
}

void TGeoEdit::ZetWaarde(float x) {
  waarde_ = x;
  setText(QString::fromStdString(GeoKort(x, soort_ == SoortBreedte)));
}

bool TGeoEdit::Valideer() {
  if (!TValEdit::Valideer()) return false;
  float x = 0;
  if (!LeesGeo(MetEigenLetter(Tekst(), soort_), soort_, x)) return false;
  waarde_ = x;
  return true;
}

}  // namespace orvan
