#pragma once
// The outline of a symbol picture, for drawing on vector targets (SVG, PDF, the printer) where a
// stretched bitmap would show its pixels. The shipped pictures come with an outline file beside
// them (the picture's name with ".pth" for ".bmp"), written by tools/maak_symbolen from the same
// font glyph. The file names the checksum of the picture it belongs to, so that a picture the user
// replaced in place is never drawn with the outline of the old one.
//
// File format (text, one item a line): "orvan-omtrek 1", "bmp" and the checksum of the picture file
// (16 hexadecimal digits), then the path: "M x y", "L x y", "C x1 y1 x2 y2 x y" (coordinates in the
// unit square, y down, as the picture), filled with the winding rule.

#include <QPainterPath>
#include <cstdint>
#include <string>

namespace orvan {

// FNV-1a (64 bit) of a file's bytes; 0 when it cannot be read.
std::uint64_t BestandKontrolesom(const std::string& pad);

// The outline file of a picture: ".bmp" (any letter case) replaced by ".pth"; empty for another name.
std::string OmtrekPad(const std::string& beeldPad);

// Writes `omtrek` (unit square) as the outline of the picture `beeldPad`, which must exist.
bool SchrijfOmtrek(const std::string& beeldPad, const QPainterPath& omtrek);

// The outline of the picture, when its outline file exists, is well formed and belongs to the
// picture as it is now; an empty path otherwise.
QPainterPath LeesOmtrek(const std::string& beeldPad);

}  // namespace orvan
