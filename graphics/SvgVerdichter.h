#pragma once
// Makes the SVG that Qt's QSvgGenerator writes small without changing the picture; used for the
// drawings that Orvan's own writer (graphics/SvgSchrijver.h) leaves to Qt's generator. The generator
// opens a group with the whole painter state at every state change and writes a glyph's outline
// again wherever the glyph is drawn; a wheel then weighs a quarter of a megabyte. This pass:
//
// - drops groups that hold nothing, and whitespace between elements (not inside text);
// - drops attributes that say what the element inherits anyway (the parent's value, the opacity
//   1 and the identity transform by default, vector-effect none) and the font of a group that
//   holds no text;
// - joins neighbouring groups with the same attributes;
// - writes an outline that is drawn more than once once, in <defs>, and places it with <use>;
// - writes the numbers of path data and point lists with the digits they need: the rounding
//   moves no point by more than 0.01 unit of the picture (the viewBox), whatever the scale of the
//   groups around it.
//
// The order of drawing is kept, so the picture is the same. Text that is not well-formed XML is
// given back unchanged.

#include <QByteArray>

namespace orvan {

QByteArray VerdichtSvg(const QByteArray& svg);

}  // namespace orvan
