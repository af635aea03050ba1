#pragma once
// The picture of a probability analysis: 1000 x 1000 pixels on white, the twenty histogram classes
// of the shuffled fits as navy bars (heights in proportion to their counts), the normal density of
// their mean and standard deviation scaled to expected counts per class as a cyan curve of 101
// points, and R0 of the real fit as a red vertical line. The x range runs from lo - w to hi + w,
// lo and hi the smallest and largest of the shuffled r and R0, w = (hi - lo) / 50.

#include <QImage>
#include <string>

namespace orvan {

struct TWaarschijnlijkheidUitslag;

inline constexpr int HistogramGrootte = 1000;

QImage WaarschijnlijkheidBeeld(const TWaarschijnlijkheidUitslag& u);
// The picture as a BMP file ("s.bmp"), written whole or not at all; false with the reason.
bool BewaarWaarschijnlijkheidBeeld(const QImage& beeld, const std::string& pad, std::string& fout);

}  // namespace orvan
