#pragma once
// GIF files through giflib: an image reduced to a palette of at most 256 colours.

#include <QByteArray>
#include <QImage>
#include <QVector>
#include <string>

namespace orvan {

// The palette of a chart picture: black, white, the near-white of tinted glyphs, every colour of
// the settings (planets, circle, houses, elements) and of the aspect table, and then a 6 × 6 × 6
// colour cube and grey steps for anti-aliased edges, at most 256 entries.
QVector<QRgb> GrafiekPalet();

// `beeld` reduced to GrafiekPalet (nearest colour, no dithering, so the chart's own colours stay
// exact) as the bytes of a GIF file in `uit`. False with giflib's message in `fout`.
bool MaakGif(const QImage& beeld, QByteArray& uit, std::string& fout);

}  // namespace orvan
