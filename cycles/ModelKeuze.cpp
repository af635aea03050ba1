/*
 * Builds the list a model selection dialog shows and checks the choices made in it. ZoekModellen
 * scans one folder for regular files whose name ModelSoortVanNaam maps to the requested kind,
 * reads each with LeesModelBestand and sorts the entries by name. GekozenBereik then combines the
 * ranges and house-cusp flags of the checked readable entries, matched to that sorted list by
 * index. ControleerModelKeuze validates the OK input.
 */
#include "cycles/ModelKeuze.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "cycles/AstroModel.h"
#include "shell/GetalTekst.h"

namespace orvan {

namespace fs = std::filesystem;

std::vector<TModelKeuze> ZoekModellen(const std::string& map, int soort, int taal) {
  std::vector<TModelKeuze> lijst;
  std::error_code ec;
  // The error_code overloads end the loop on a missing folder or a failed step, returning what was
  // gathered so far instead of throwing.
  for (fs::directory_iterator it(map, ec), eind; !ec && it != eind; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string naam = it->path().filename().string();
    if (ModelSoortVanNaam(naam) != soort) continue;
    TModelKeuze m;
    m.Bestand = it->path().string();
    m.Naam = it->path().stem().string();
    m.Tekst = m.Naam;
    TModelInhoud inhoud;
    std::string fout;
    // A file that fails to read is still listed, with Leesbaar false and the default range 0..1.
    if (LeesModelBestand(m.Bestand, inhoud, fout)) {
      m.Leesbaar = true;
      m.Minimum = inhoud.NormaalMin;
      m.Maximum = inhoud.NormaalMax;
      m.GebruiktHuizen = GebruiktHuizen(inhoud.Soort, inhoud.Komponenten);
      if (taal >= 1 && taal <= 4 && !inhoud.Beschrijving[taal - 1].empty())
        m.Tekst += " (" + inhoud.Beschrijving[taal - 1] + ")";
    }
    lijst.push_back(std::move(m));
  }
  // gekozen in GekozenBereik is paired with entries by index, so it follows this sorted order.
  std::sort(lijst.begin(), lijst.end(),
            [](const TModelKeuze& a, const TModelKeuze& b) { return a.Naam < b.Naam; });
  return lijst;
}

bool GekozenBereik(const std::vector<TModelKeuze>& modellen, const std::vector<bool>& gekozen,
                   TModelBereik& bereik) {
  bool gevonden = false;
  TModelBereik b;
  // Entries past the shorter of the two vectors are ignored.
  for (std::size_t i = 0; i < modellen.size() && i < gekozen.size(); ++i) {
    if (!gekozen[i] || !modellen[i].Leesbaar) continue;
    const TModelKeuze& m = modellen[i];
    b.Minimum = gevonden ? std::min(b.Minimum, m.Minimum) : m.Minimum;
    b.Maximum = gevonden ? std::max(b.Maximum, m.Maximum) : m.Maximum;
    b.GebruiktHuizen = b.GebruiktHuizen || m.GebruiktHuizen;
    gevonden = true;
  }
  if (!gevonden) return false;
  // Equal bounds, for example 5 and 5, become 5..6, so the graph never gets an empty range.
  if (b.Maximum == b.Minimum) b.Maximum = b.Minimum + 1;
  bereik = b;
  return true;
}

std::string ControleerModelKeuze(int aantalGekozen, const std::string& minTekst,
                                 const std::string& maxTekst, double& minimum, double& maximum) {
  if (aantalGekozen < 1) return "UMoetModelKiezen";
  double lo = 0, hi = 0;
  if (!LeesReeelGetal(minTekst, lo) || !LeesReeelGetal(maxTekst, hi)) return "GeefMinMax";
  // Written negated so that a comparison involving NaN also fails.
  if (!(hi > lo)) return "MaxMoetGroterDanMin";
  minimum = lo;
  maximum = hi;
  return {};
}

}  // namespace orvan
