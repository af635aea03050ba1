// A model file of any content under each of the three extensions. A file that reads predicts a
// value or refuses with a reason, reports, is written back whole and reads back as the same model;
// a file that does not read leaves the model that was loaded before exactly as it was.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cycles/AstroModel.h"
#include "shell/LangUtils.h"
#include "shell/tests/fuzz/FuzzSteun.h"

namespace {

void Eis(bool voorwaarde) {
  if (!voorwaarde) std::abort();
}

bool Gelijk(const orvan::TAstroModel& a, const orvan::TAstroModel& b) {
  if (a.Soort != b.Soort || a.Harmonischen != b.Harmonischen ||
      a.AantalDataPunten != b.AantalDataPunten || a.NormaalMin != b.NormaalMin ||
      a.NormaalMax != b.NormaalMax || a.Komponenten.size() != b.Komponenten.size())
    return false;
  for (std::size_t c = 0; c < a.Komponenten.size(); ++c) {
    const auto& x = a.Komponenten[c];
    const auto& y = b.Komponenten[c];
    if (x.Primair != y.Primair || x.Secundair != y.Secundair || x.Gewicht != y.Gewicht ||
        x.Parameters != y.Parameters)
      return false;
  }
  for (int i = 0; i < 4; ++i)
    if (a.Beschrijving[i] != b.Beschrijving[i]) return false;
  return true;
}

// The model every input starts from: a natal model of the Sun over one harmonic.
void Basis(orvan::TAstroModel& m) {
  m.Soort = orvan::ModelGeboorte;
  m.Harmonischen = 1;
  orvan::CyklusDef k;
  k.Gewicht = 1;
  k.Parameters = {0, 1, 2, 3};
  m.Komponenten = {k};
  m.AantalDataPunten = 3;
  m.NormaalMin = -1;
  m.NormaalMax = 1;
  for (std::string& b : m.Beschrijving) b = "basis";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvan;
  const std::string& map = fuzz::ProgrammaMap();
  static const bool taal = KiesTaal(2);
  (void)taal;
  fuzz::TInvoer invoer(data, size);
  const std::uint8_t keuze = invoer.Byte();
  static const char* const extensies[] = {"rmo", "TMO", "Omo", "txt"};
  const std::string bestand = map + "fuzz." + extensies[keuze % 4];
  const std::string tekst = invoer.Rest();
  fuzz::SchrijfBestand(bestand, tekst);

  TAstroModel m;
  Basis(m);
  TAstroModel basis;
  Basis(basis);
  if (!m.Lees(bestand)) {
    Eis(!m.Fout.empty());
    Eis(Gelijk(m, basis));
    double lo = 0, hi = 0;
    bool huizen = false;
    Eis(!LeesBereik(bestand, lo, hi, huizen));
    return 0;
  }
  Eis(keuze % 4 != 3);
  Eis(m.Soort == static_cast<int>(keuze % 4));
  double lo = 0, hi = 0;
  bool huizen = false;
  Eis(LeesBereik(bestand, lo, hi, huizen));
  Eis(lo == m.NormaalMin && hi == m.NormaalMax && huizen == m.GebruiktHuizen());

  bool ok = false;
  const double waarde = m.Voorspel(14683.25, &ok);
  Eis(ok ? m.Fout.empty() : (!m.Fout.empty() && waarde == 0));
  std::vector<std::string> regels;
  m.Rapport(regels);
  Eis(regels.size() == m.Komponenten.size() + 2);

  // Written back whole, it reads as the same model (descriptions keep to one line each).
  bool eenRegel = true;
  for (const std::string& b : m.Beschrijving) eenRegel = eenRegel && b.find('\r') == std::string::npos;
  Eis(m.Bewaar(map + "terug"));
  TAstroModel terug;
  Eis(terug.Lees(m.Bestandsnaam));
  if (eenRegel) Eis(Gelijk(m, terug));
  return 0;
}
