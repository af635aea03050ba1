/*
 * Keeps an astrological model in memory and moves it between memory, its text file and
 * predictions. Reading goes through LeesModelBestand or LeesModelTekst into a separate
 * TModelInhoud, and Neem moves that in only after the parse succeeded. Bewaar checks the model,
 * then writes the whole text into a temporary file that replaces the target. Voorspel calculates
 * the owned chart at a moment and sums weighted harmonic functions of the component angles. Sigma
 * and Rapport work from fitted data held only in memory. Fout is shared by all of them and is
 * cleared when Bewaar, Lees, LeesTekst or Voorspel succeeds.
 */
#include "cycles/AstroModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/AstroTermen.h"
#include "astro/PlaCalculator.h"
#include "horoscope/TOrvanHoroskoop.h"
#include "shell/GetalTekst.h"
#include "time_place/VervangBestand.h"

namespace orvan {

namespace {

// Written as the first line of every saved model; a reader skips every line up to and including
// the "-----" that follows it.
constexpr const char* ProductRegel = "Orvan 5.0";

bool GeldigObject(int object) {
  return object >= EersteModelObject && object <= LaatsteModelObject;
}

// Only spaces are stripped, not tabs. For example "  Sun  " gives begin 2 and last 4, so 3
// characters: "Sun". An all-space or empty string gives an empty string.
std::string Getrimd(std::string s) {
  const auto begin = s.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return s.substr(begin, s.find_last_not_of(' ') - begin + 1);
}

// The trimmed name of an object of a component; a number no chart knows is shown as a number.
std::string KomponentNaam(int object) {
  // For example, object 40 is shown as "#40" instead of being looked up.
  if (!GeldigObject(object)) return "#" + std::to_string(object);
  return Getrimd(ObjektNaam(object));
}

// The result is cut at 63 characters, and `formaat` must take exactly one double.
std::string Opmaak(const char* formaat, double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, formaat, x);
  return buffer;
}

// A description stays on its own line of the file.
std::string EenRegel(std::string s) {
  // A line break inside a description would move every later line of the file, so each CR or LF
  // becomes a space.
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

}  // namespace

// The chart is created here so that Voorspel can always dereference Horoskoop; Referentie starts
// null.
TAstroModel::TAstroModel(int soort)
    : Soort(soort), Horoskoop(std::make_unique<TOrvanHoroskoop>()) {}

TAstroModel::~TAstroModel() = default;

std::string TAstroModel::Bestandsextensie() const { return ModelExtensie(Soort); }

bool TAstroModel::Bewaar(const std::string& naam) {
  const std::string ext = Bestandsextensie();
  if (ext.empty()) {
    Fout = "unknown model kind " + std::to_string(Soort);
    return false;
  }
  // Every check comes before anything is written, so an incomplete model leaves an existing file
  // untouched.
  if (Harmonischen < 1 || Harmonischen > MaxHarmonischen) {
    Fout = "the highest harmonic " + std::to_string(Harmonischen) + " lies outside 1.." +
           std::to_string(MaxHarmonischen);
    return false;
  }
  // For H = 3 this gives 7 parameters; each vector needs 8 because index 0 is unused, and the loop
  // below writes indices 1..7.
  const std::size_t aantalPar = 2 * static_cast<std::size_t>(Harmonischen) + 1;
  for (std::size_t c = 0; c < Komponenten.size(); ++c)
    if (Komponenten[c].Parameters.size() < aantalPar + 1) {
      Fout = "component " + std::to_string(c + 1) + " lacks parameters for " +
             std::to_string(Harmonischen) + " harmonics";
      return false;
    }

  // The name without its extension (a dot in a folder name is no extension).
  std::string basis = naam;
  const auto punt = basis.rfind('.');
  const auto slash = basis.rfind('/');
  // For example "model.txt" becomes "model.rmo", while for "/data/x.v1/model" the dot lies before
  // the last slash, so it is kept and ".rmo" is added.
  if (punt != std::string::npos && (slash == std::string::npos || punt > slash)) basis.resize(punt);
  const std::string doel = basis + "." + ext;

  std::string t;
  t += std::string(ProductRegel) + "\n-----\n";
  t += std::to_string(Harmonischen) + " highest harmonic\n";
  t += std::to_string(Komponenten.size()) + " # components\n";
  for (const CyklusDef& k : Komponenten) {
    t += std::to_string(k.Primair) + " " + std::to_string(k.Secundair) + " planets\n";
    t += ReeelTekst(k.Gewicht) + " weight\n";
    for (std::size_t i = 1; i <= aantalPar; ++i) t += ReeelTekst(k.Parameters[i]) + "\n";
  }
  t += std::to_string(AantalDataPunten) + " # data points\n";
  t += ReeelTekst(NormaalMin) + " " + ReeelTekst(NormaalMax) + " normal graph minimum/maximum\n";
  for (const std::string& b : Beschrijving) t += EenRegel(b) + "\n";

  TVervangBestand bestand;
  std::string fout;
  if (!bestand.Open(doel + ".$$$", fout) || !bestand.Schrijf(t.data(), t.size()) ||
      !bestand.Vervang(doel, fout)) {
    Fout = fout.empty() ? "cannot write \"" + doel + "\"" : fout;
    return false;
  }
  // Bestandsnaam changes only after a successful write.
  Bestandsnaam = doel;
  Fout.clear();
  return true;
}

// Neem does not touch Bestandsnaam; Lees sets it, and LeesTekst keeps the old one.
void TAstroModel::Neem(TModelInhoud&& inhoud) {
  Soort = inhoud.Soort;
  Harmonischen = inhoud.Harmonischen;
  Komponenten = std::move(inhoud.Komponenten);
  AantalDataPunten = inhoud.AantalDataPunten;
  NormaalMin = inhoud.NormaalMin;
  NormaalMax = inhoud.NormaalMax;
  for (int i = 0; i < 4; ++i) Beschrijving[i] = std::move(inhoud.Beschrijving[i]);
  // The fitted data belong to the model that was in memory, not to the one read.
  Waargenomen.clear();
  GefitteWaarden.clear();
  Fout.clear();
}

bool TAstroModel::Lees(const std::string& bestandsnaam) {
  TModelInhoud inhoud;
  // The parse fills a local TModelInhoud, so on failure only Fout changes.
  if (!LeesModelBestand(bestandsnaam, inhoud, Fout)) return false;
  Neem(std::move(inhoud));
  Bestandsnaam = bestandsnaam;
  return true;
}

bool TAstroModel::LeesTekst(const std::string& tekst, int soort) {
  if (ModelExtensie(soort).empty()) {
    Fout = "unknown model kind " + std::to_string(soort);
    return false;
  }
  TModelInhoud inhoud;
  if (!LeesModelTekst(tekst, soort, inhoud, Fout)) return false;
  Neem(std::move(inhoud));
  return true;
}

bool TAstroModel::GebruiktHuizen() const { return orvan::GebruiktHuizen(Soort, Komponenten); }

double TAstroModel::Voorspel(double jd50, bool* ok) {
  if (ok) *ok = false;
  // A damaged model is refused before anything is calculated.
  const std::size_t nodig = 2 * static_cast<std::size_t>(std::max(Harmonischen, 0)) + 2;
  if (Harmonischen < 1 || Harmonischen > MaxHarmonischen) {
    Fout = "the model's highest harmonic " + std::to_string(Harmonischen) + " lies outside 1.." +
           std::to_string(MaxHarmonischen);
    return 0;
  }
  for (std::size_t c = 0; c < Komponenten.size(); ++c) {
    const CyklusDef& k = Komponenten[c];
    const std::string nr = "component " + std::to_string(c + 1) + " of the model";
    if (!GeldigObject(k.Primair) || (k.Secundair != 0 && !GeldigObject(k.Secundair))) {
      // When the primary is valid, the faulty number is the secondary.
      Fout = nr + " names object " +
             std::to_string(GeldigObject(k.Primair) ? k.Secundair : k.Primair) +
             "; object numbers run from 1 to 37 (a damaged model file)";
      return 0;
    }
    if (k.Parameters.size() < nodig) {
      Fout = nr + " lacks parameters";
      return 0;
    }
  }
  if (!MomentInBereik(jd50)) {
    Fout = "the moment lies outside the range of the ephemeris";
    return 0;
  }

  THoroskoop& h = *Horoskoop;
  h.ZetJD(jd50);
  // Sidereal time and cusps are calculated only when a cusp is used, so Plaats must be set before
  // that case.
  if (GebruiktHuizen()) {
    h.Data.Plaats = Plaats;
    h.BerekenSterretijd();
    h.BerekenHuizen();
  }
  if (!h.BerekenPlaneten()) {
    Fout = "the positions cannot be calculated at this moment";
    return 0;
  }
  // Without Referentie, both objects of a component come from the same chart at jd50.
  const THoroskoop& tweede = Referentie ? *Referentie : h;
  double som = 0;
  for (const CyklusDef& k : Komponenten) {
    double hoek = h.Lengte(k.Primair);
    if (k.Secundair != 0) hoek -= tweede.Lengte(k.Secundair);
    som += k.Gewicht * HarmFunctie(hoek, k.Parameters.data(), Harmonischen, false);
  }
  Fout.clear();
  if (ok) *ok = true;
  return som;
}

double TAstroModel::Sigma() const {
  const std::size_t n = Waargenomen.size();
  // Any mismatch between the number of data points and the fitted columns yields 0.
  if (n == 0 || GefitteWaarden.size() != Komponenten.size()) return 0;
  for (const auto& f : GefitteWaarden)
    if (f.size() != n) return 0;
  double som = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double model = 0;
    for (std::size_t c = 0; c < Komponenten.size(); ++c)
      model += Komponenten[c].Gewicht * GefitteWaarden[c][i];
    const double r = Waargenomen[i] - model;
    som += r * r;
  }
  // For example, with residuals 3 and 4 over n = 2: sqrt(9 + 16) / 2 = 2.5.
  return std::sqrt(som) / static_cast<double>(n);
}

void TAstroModel::Rapport(std::vector<std::string>& regels) const {
  regels.clear();
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "# data points   n = %d", AantalDataPunten);
  regels.emplace_back(buffer);
  for (const CyklusDef& k : Komponenten) {
    std::string regel = KomponentNaam(k.Primair);
    if (k.Secundair != 0) regel += " - " + KomponentNaam(k.Secundair);
    // This gives lines such as "Sun - Moon  0.5", with the names trimmed.
    regels.push_back(regel + Opmaak("  %g", k.Gewicht));
  }
  regels.push_back(Opmaak("sigma = %g", Sigma()));
}

}  // namespace orvan
