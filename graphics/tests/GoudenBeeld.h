#pragma once
// Golden pictures: a drawing compared with its pinned PNG in graphics/tests/data/golden/ (or in
// another folder of the source tree).
// ORVAN_UPDATE_GOLDEN=1 writes the pictures anew (look at them before keeping them).

#include <QImage>
#include <string>

namespace orvan::test {

// Compares with the pinned picture `naam`.png: a pixel differs when a channel is off by more than
// 40; at most 0.3 % of the pixels may differ (font rasterisation). On failure the drawn picture
// and a difference picture (differing pixels red on a faded copy) are written beside the test.
void VergelijkMetGouden(const QImage& beeld, const std::string& naam,
                        const std::string& map = "graphics/tests/data/golden/");

}  // namespace orvan::test
