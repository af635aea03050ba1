/*
 * Turns a study request into fitted cycles. For one cycle, the data pass writes the angle/value
 * file, the fitter reads it and gets its bins, measure and freedom preset, and it is then iterated
 * one step at a time so that a callback can stop it. BouwModel repeats this for each cycle with
 * the model's single fitter. It keeps the observed values once, the fitted values per cycle, and
 * weights normalised from each fit's goodness. The fitter is the shared state: after each call it
 * holds the last cycle's data and parameters, which a zero-iteration request leaves in place.
 */
#include "cycles/EigStudieFit.h"

#include <cmath>

namespace orvan {

// The preset depends on whether B is 0 (plain longitude) or not (a difference). For example,
// Standaard gives 2 with B=3 and 3 with B=0. BP180 gives 4 either way. `harmonischen` is reset
// first, so only VrijeFasen and AlleenHarm ask for a harmonic count. A value outside the enum
// falls through to preset 1.
int VrijheidsModus(const TFitKeuzes& keuzes, int b, int& harmonischen) {
  harmonischen = 0;
  switch (keuzes.Vrijheid) {
    case TVrijheid::Standaard: return b != 0 ? 2 : 3;
    case TVrijheid::Standaard2: return b != 0 ? 8 : 9;
    case TVrijheid::VrijeFasen:
      harmonischen = keuzes.HoogsteHarmonische;
      return 5;
    case TVrijheid::BP180: return 4;
    case TVrijheid::AlleenHarm:
      harmonischen = keuzes.EnkeleHarmonische;
      return b != 0 ? 6 : 7;
  }
  return 1;
}

TFitStatus BereidFitVoor(TQ4DataModule& dm, const TFitVraag& vraag, TSinusHarmFitter& fitter,
                         const std::string& titelToevoeging, const TStudieVoortgang& dataVoortgang,
                         std::string& fout) {
  fout.clear();
  TStudieUitkomst data;
  // An aborted data pass still returns true, so Afgebroken is checked separately below. A false
  // result means an invalid request or an unwritten file, and its reason is passed on.
  if (!MaakStudieData(dm, vraag.Data, vraag.DataBestand, dataVoortgang, data)) {
    fout = data.Fout;
    return TFitStatus::Fout;
  }
  if (data.Afgebroken) return TFitStatus::Afgebroken;
  fitter.AantalBakken = vraag.Keuzes.Klassen;
  if (!fitter.LeesData(vraag.DataBestand)) {
    // When the fitter gives no reason, a message naming the file is used instead.
    fout = fitter.Fout.empty() ? "The data file " + vraag.DataBestand + " cannot be read." : fitter.Fout;
    return TFitStatus::Fout;
  }
  fitter.Voorbereid();
  fitter.Robuust = vraag.Keuzes.Robuust;
  int harmonischen = 0;
  const int modus = VrijheidsModus(vraag.Keuzes, vraag.Data.B, harmonischen);
  // The harmonic count, when the choice needs one, is set before the preset is applied.
  if (harmonischen > 0) fitter.ZetHarmonischen(harmonischen);
  fitter.Modus(modus);
  fitter.Titel += titelToevoeging;
  if (vraag.Geschud) {
    // The seed is set just before the shuffle, after the preset.
    fitter.ZetZaad(vraag.Zaad);
    fitter.Schud();
  }
  return TFitStatus::Gelukt;
}

TFitStatus FitCyklus(TQ4DataModule& dm, const TFitVraag& vraag, TSinusHarmFitter& fitter,
                     const std::string& titelToevoeging, const TStudieVoortgang& dataVoortgang,
                     const TStudieVoortgang& fitVoortgang, std::string& fout) {
  fout.clear();
  // A second look at the same fit: the data and the fitted parameters stay as they are.
  if (vraag.Iteraties == 0) return TFitStatus::Gelukt;
  const TFitStatus voorbereid = BereidFitVoor(dm, vraag, fitter, titelToevoeging, dataVoortgang, fout);
  if (voorbereid != TFitStatus::Gelukt) return voorbereid;
  // The callback is asked before each single iteration with the count done so far. False stops
  // with Afgebroken and leaves the fitter at its partial state. TeWeinig is checked after every
  // iteration, and the final (Iteraties, Iteraties) call's result is ignored.
  for (int i = 0; i < vraag.Iteraties; ++i) {
    if (fitVoortgang && !fitVoortgang(i, vraag.Iteraties)) return TFitStatus::Afgebroken;
    fitter.Itereer(1);
    if (fitter.TeWeinig) return TFitStatus::TeWeinigData;
  }
  if (fitVoortgang) fitVoortgang(vraag.Iteraties, vraag.Iteraties);
  if (!vraag.ParameterBestand.empty() && !fitter.SchrijfParameters(vraag.ParameterBestand)) {
    fout = "The file " + vraag.ParameterBestand + " cannot be written.";
    return TFitStatus::Fout;
  }
  return TFitStatus::Gelukt;
}

TFitStatus BouwModel(TQ4DataModule& dm, const std::vector<CyklusDef>& cykli, const TFitVraag& basis,
                     TAstroModel& model, const std::string& titelToevoeging,
                     const TStudieVoortgang& dataVoortgang, const TStudieVoortgang& fitVoortgang,
                     std::string& fout) {
  // The model is cleared first. A failing cycle returns at once and keeps the components gathered
  // before it.
  model.Komponenten.clear();
  model.Waargenomen.clear();
  model.GefitteWaarden.clear();
  model.AantalDataPunten = 0;
  model.Bestandsnaam = "noname";
  TSinusHarmFitter& fitter = model.Fitter;
  double som = 0;
  for (const CyklusDef& c : cykli) {
    TFitVraag vraag = basis;
    vraag.Data.A = c.Primair;
    vraag.Data.B = c.Secundair;
    // Each cycle is fitted with 10 iterations and no shuffle, so the zero-iteration shortcut of
    // FitCyklus never applies here.
    vraag.Iteraties = 10;
    vraag.Geschud = false;
    const TFitStatus status = FitCyklus(dm, vraag, fitter, titelToevoeging, dataVoortgang, fitVoortgang, fout);
    if (status != TFitStatus::Gelukt) return status;
    const int n = fitter.AantalPunten();
    // The first cycle fixes the point count and the observed values; every later cycle must have
    // the same count.
    if (model.Komponenten.empty()) {
      model.AantalDataPunten = n;
      for (int i = 0; i < n; ++i) model.Waargenomen.push_back(fitter.Punt(i).Y);
    } else if (n != model.AantalDataPunten) {
      fout = "The cycles were fitted on different numbers of data points.";
      return TFitStatus::Fout;
    }
    std::vector<double> gefit;
    gefit.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) gefit.push_back(fitter.Functie(i, fitter.Waarden()));
    model.GefitteWaarden.push_back(std::move(gefit));

    CyklusDef k = c;
    k.Gekozen = true;
    const int aantalPar = fitter.AantalPar();
    // Slot 0 stays 0 so that the indices match the fitter's parameter numbers 1..aantalPar.
    k.Parameters.assign(static_cast<std::size_t>(aantalPar) + 1, 0.0);
    for (int j = 1; j <= aantalPar; ++j) k.Parameters[static_cast<std::size_t>(j)] = fitter.Par(j).Waarde;
    const double s = fitter.Goedheid();
    // A perfect fit has no finite weight; it then outweighs every other cycle.
    k.Gewicht = s > 0 ? 1.0 / s : 1e300;
    som += k.Gewicht;
    // Overwritten on every cycle, so the last cycle's harmonic count is the one kept.
    model.Harmonischen = fitter.Harmonischen();
    model.Komponenten.push_back(std::move(k));
  }
  // Example: goodness 0.5 and 0.25 give weights 2 and 4, sum 6, normalised to 1/3 and 2/3. If the
  // sum overflows to infinity, the raw weights are left as they are.
  if (som > 0 && std::isfinite(som))
    for (CyklusDef& k : model.Komponenten) k.Gewicht /= som;
  return TFitStatus::Gelukt;
}

std::vector<std::string> ModelRapport(TAstroModel& model) {
  std::vector<std::string> regels;
  model.Rapport(regels);
  // Inserted at index 1, or at index 0 when the report is empty.
  regels.insert(regels.begin() + (regels.empty() ? 0 : 1), "Weights of cycles in this model:");
  return regels;
}

}  // namespace orvan
