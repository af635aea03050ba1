#pragma once
// GIF files through giflib: an image reduced to a palette of at most 256 colours.

#include <QImage>
#include <QVector>
#include <string>

namespace orvan {

// The palette of a chart picture: black, white, the near-white of tinted glyphs, every colour of
// the settings (planets, circle, houses, elements) and of the aspect table, and then a 6 × 6 × 6
// colour cube and grey steps for anti-aliased edges, at most 256 entries.
QVector<QRgb> GrafiekPalet();

// Writes `beeld` reduced to GrafiekPalet (nearest colour, no dithering, so the chart's own colours
// stay exact) as a GIF file, created with the permissions the umask leaves. False with a message in
// `fout` when it cannot be written.
bool SchrijfGif(const QImage& beeld, const std::string& pad, std::string& fout);

}  // namespace orvan
