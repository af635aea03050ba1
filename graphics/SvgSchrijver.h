#pragma once
// A drawing written as compact SVG straight from QPainter: a paint device whose engine writes each
// shape as an SVG element, so a drawing object draws here through QPainter as on any other target.
// Unlike Qt's generator it opens a group only when the pen, the brush or the transform change,
// writes an outline that is drawn more than once (a glyph) once in <defs> and places it with <use>,
// and writes numbers with the digits they need (no point moves by more than 0.01 unit of the
// picture, whatever the scale). The device has 72 dots per inch, as Qt's generator, so text is
// measured and placed the same.
//
// Written are lines, polylines, polygons, paths, text and images with solid pens and brushes;
// a drawing that clips, uses gradients or patterns, an opacity or another composition mode is
// not: then the result is false and the caller takes Qt's generator (graphics/SvgVerdichter.h).

#include <QByteArray>
#include <string>

namespace orvan {

class TTekenObjekt;

// The decimals that keep a rounded coordinate within 0.01 unit of the picture when the group
// around it enlarges by `schaal`.
int SvgDecimalen(double schaal);

// `tekening` drawn into (0, 0, breedte, hoogte) on the background colour, with `titel` as the
// title of the document. False when the drawing uses what this writer does not write.
bool TekenAlsSvg(TTekenObjekt& tekening, int breedte, int hoogte, const std::string& titel,
                 QByteArray& svg);

}  // namespace orvan
