#pragma once
// The colour palettes a user can choose for the charts, and the contrast measure they are held to.
// The contrast palette is the default: every colour in it (the bodies, circles, cusps and axes, the
// elements) keeps a contrast of at least 3:1 against the white page and against the black screen
// of the inverted chart windows, and the cusp colour is no body's colour. The classic palette keeps
// the bright colours of earlier versions for users who prefer them.

#include "shell/Instellingen.h"

namespace orvan {

enum class TPalet { Kontrast = 0, Klassiek = 1 };
inline constexpr int AantalPaletten = 2;

// The colours of a palette; the cusps 14..25 take the house colour, as everywhere.
TKleuren PaletKleuren(TPalet palet);

// The palette whose colours `kleuren` are exactly, or -1 when they are the user's own.
int HerkenPalet(const TKleuren& kleuren);

// The relative luminance of a colour (sRGB, 0 for black to 1 for white).
double RelatieveLuminantie(TKleur kleur);
// The contrast ratio of two colours, (lighter + 0.05) / (darker + 0.05): 1 to 21.
double KontrastVerhouding(TKleur a, TKleur b);

}  // namespace orvan
