/*
 * Builds the colour sets of the selectable palettes and measures the contrast between colours.
 * PaletKleuren starts from the settings record's default or from the classic table, then gives
 * every object after the bodies the house colour. HerkenPalet compares the given colours with each
 * palette in turn. RelatieveLuminantie and KontrastVerhouding compute the sRGB luminance and the
 * contrast ratio from a colour's channels.
 */
#include "graphics/KleurPaletten.h"

#include <algorithm>
#include <cmath>

namespace orvan {

namespace {

// The bright colours of earlier versions: full yellow, cyan and magenta.
TKleuren KlassiekPalet() {
  TKleuren k;
  k.Planeten = Rgb(0, 0, 0);
  k.Cirkel = Rgb(0, 0, 0);
  k.Huizen = Rgb(0, 255, 255);
  k.BuitenCirkel = Rgb(128, 128, 128);
  k.Element = {0, Rgb(255, 0, 0), Rgb(0, 128, 0), Rgb(128, 128, 128), Rgb(0, 0, 255)};
  const TKleur pla[14] = {0,
                          Rgb(255, 0, 0),   Rgb(255, 255, 0), Rgb(0, 128, 0),  Rgb(0, 255, 255),
                          Rgb(128, 0, 0),   Rgb(255, 0, 255), Rgb(0, 0, 128),  Rgb(0, 0, 255),
                          Rgb(128, 0, 128), Rgb(128, 128, 128), Rgb(0, 0, 0), Rgb(0, 0, 0),
                          Rgb(0, 0, 0)};
  for (int i = 0; i <= TInstellingen::AantalPla; ++i) k.Pla[static_cast<std::size_t>(i)] = pla[i];
  return k;
}

double Lineair(std::uint8_t c) {
  const double s = c / 255.0;
  // Converts a channel value to linear light. Below the 0.03928 threshold it divides by 12.92;
  // above it, it applies the 2.4 power curve. So 0 gives 0 and 255 gives 1.
  return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

}  // namespace

TKleuren PaletKleuren(TPalet palet) {
  // The contrast palette is the default of the settings record.
  TKleuren k = palet == TPalet::Klassiek ? KlassiekPalet() : TKleuren{};
  // Objects after the bodies, up to AantalObjekten, take the house colour.
  for (int i = TInstellingen::AantalPla + 1; i <= TInstellingen::AantalObjekten; ++i)
    k.Pla[static_cast<std::size_t>(i)] = k.Huizen;
  return k;
}

int HerkenPalet(const TKleuren& kleuren) {
  for (int p = 0; p < AantalPaletten; ++p) {
    const TKleuren k = PaletKleuren(static_cast<TPalet>(p));
    if (k.Planeten == kleuren.Planeten && k.Cirkel == kleuren.Cirkel &&
        k.Huizen == kleuren.Huizen && k.BuitenCirkel == kleuren.BuitenCirkel &&
        k.Element == kleuren.Element &&
        std::equal(k.Pla.begin() + 1, k.Pla.begin() + TInstellingen::AantalPla + 1,
                   kleuren.Pla.begin() + 1))
      return p;
  }
  return -1;
}

double RelatieveLuminantie(TKleur kleur) {
  return 0.2126 * Lineair(KleurRood(kleur)) + 0.7152 * Lineair(KleurGroen(kleur)) +
         0.0722 * Lineair(KleurBlauw(kleur));
}

double KontrastVerhouding(TKleur a, TKleur b) {
  const double la = RelatieveLuminantie(a), lb = RelatieveLuminantie(b);
  // Black against white gives (1 + 0.05) / (0 + 0.05) = 21; equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace orvan
