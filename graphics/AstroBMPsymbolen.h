#pragma once
// The astrological glyphs: one small monochrome picture per planet, sign and aspect, black on white,
// loaded once and drawn tinted (black becomes the colour, white transparent) and stretched into a
// square around a point.
//
// Planet glyphs 1..13 come from the settings PlaSym1..13, sign glyphs 1..12 (Aries .. Pisces) from
// TekenSym1..12, aspect glyphs 1..40 from the Bitmap paths of the aspect table. While PlaSym10 names
// the default "pla10.bmp" of the program folder, Pluto is drawn from the picture of the symbol set
// in force ("pla10-b.bmp" for "b.sym", "pla10-us.bmp" for "us.sym") when that file exists.
//
// On SVG, PDF and printer targets a glyph whose picture has an outline file (the shipped ones do)
// is filled as a vector shape in its tint.
//
// A missing planet or sign picture gives a glyph without picture that draws the object's
// abbreviation instead; a missing aspect picture leaves the aspect without glyph.

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/Instellingen.h"

class QPainter;

namespace orvan {

// A bitmap that can be drawn and moved: the picture, a work bitmap holding what lay under it at
// the last drawing, the last centre and the half sizes of the square it is drawn into.
class TBeweegbareBitmap {
 public:
  virtual ~TBeweegbareBitmap() = default;
  QImage Beeld;        // the picture as drawn (ARGB, white transparent)
  QImage WerkBeeld;    // the canvas under the square at the last drawing, when the target is an image
  QPoint Centrum;      // the last centre, pixels
  std::int32_t HalveBreedte = 2;
  std::int32_t HalveHoogte = 2;
};

class TBeweegbareTekening : public TBeweegbareBitmap {
 public:
  std::string Pad;          // the picture file
  TKleur Tint = 0;          // the current tint (0, black, when loaded)
  int Object = 0;           // object 1..13 or sign object 26..37 whose abbreviation stands in
  bool HeeftBeeld = false;  // the picture was read
  int Hertintingen = 0;     // how often the glyph was tinted (for tests)
  // The tinted picture already stretched to the squares it was drawn in, by size; emptied when
  // the glyph is tinted again.
  std::vector<QImage> Geschaald;
  // The glyph's outline in the unit square (graphics/GlyphOmtrek.h), when the picture has one:
  // vector targets fill it instead of stretching the bitmap.
  QPainterPath Omtrek;

  // Reads the picture of Pad, tinted black. False when it cannot be read.
  bool Laad();
};

// The glyph tables: planets [1..13], signs [1..12], aspects [1..40] (empty slots are null).
std::array<std::unique_ptr<TBeweegbareTekening>, 14>& PlaneetSymbolen();
std::array<std::unique_ptr<TBeweegbareTekening>, 13>& TekenSymbolen();
std::array<std::unique_ptr<TBeweegbareTekening>, 41>& AspektSymbolen();

// Frees every glyph and loads them again: the aspects 1..AantalAspekten whose picture exists, the
// 13 planets and the 12 signs. True when every planet and sign picture was read (the others then
// draw their abbreviation).
bool LaadSymbolen();
// Frees every glyph (program end, tests).
void VrijSymbolen();

// Tints a glyph: the picture is read again, a requested white becomes (254, 254, 254) so that it
// does not vanish, black becomes the colour and white transparent.
void Kleur(TBeweegbareTekening& glyph, TKleur kleur);
// Tints only when the colour differs from the glyph's current tint.
void KleurAlsNodig(TBeweegbareTekening& glyph, TKleur kleur);
// Draws the glyph stretched into the square of its half sizes around (centrumX, centrumY),
// white pixels transparent. A glyph without picture writes its object's abbreviation centred on
// the point in its tint.
void TekenSymbool(QPainter& p, TBeweegbareTekening& glyph, int centrumY, int centrumX);

}  // namespace orvan
