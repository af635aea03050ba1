#pragma once
// A drawing object that draws astrological glyphs: planets and cusp letters, signs and aspects,
// each at a size given by its symbol scale (glyph half size = scale × 110 pixels for planets and
// signs, × 100 for aspects).

#include <QPoint>

#include "graphics/TekenObjekt.h"

namespace orvan {

class TAstroTekObjekt : public TTekenObjekt {
 public:
  // Object 1..13: its glyph in the pen colour, centred on the point; 14: the letter "A", 23 the
  // letter "M", centred, in the pen colour; any other number draws nothing.
  void TekenObjektSymbool(QPainter& p, int object, QPoint punt);
  // Sign 0..11 (Aries .. Pisces): its glyph in the pen colour with the sign symbol scale.
  void TekenTekenSymbool(QPainter& p, int teken, QPoint punt);
  // Aspect 1..40: its glyph in the pen colour with the object symbol scale × 100; nothing when the
  // aspect has no picture.
  void TekenAspektSymbool(QPainter& p, int aspekt, QPoint punt);
  // The contents of an aspect grid cell at (cx, cy), cw × ch pixels: aspect 1..40 in its colour,
  // by its glyph or, without one, its angle, centred in the cell's upper part; below it the
  // deviation from exactness in black. The font is the grid's.
  void TekenAspektCel(QPainter& p, int aspekt, double afwijking, int cx, int cy, double cw,
                      double ch);

  float TekenSymboolSchaal = 1;   // sign glyphs
  float ObjektSymboolSchaal = 1;  // planet and aspect glyphs
};

}  // namespace orvan
