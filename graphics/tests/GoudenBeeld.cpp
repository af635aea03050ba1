#include "graphics/tests/GoudenBeeld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace orvan::test {

// Compares with the pinned picture: a pixel differs when a channel is off by more than 40; at most
// 0.3 % of the pixels may differ (font rasterisation). On failure the drawn picture and a
// difference picture (differing pixels red on a faded copy) are written beside the test.
void VergelijkMetGouden(const QImage& beeld, const std::string& naam, const std::string& map) {
  const QString gouden = QString::fromStdString(std::string(ORVAN_SOURCE_DIR "/") + map + naam + ".png");
  if (std::getenv("ORVAN_UPDATE_GOLDEN")) {
    ASSERT_TRUE(beeld.save(gouden, "PNG"));
    return;
  }
  QImage verwacht(gouden);
  ASSERT_FALSE(verwacht.isNull()) << "missing golden picture " << gouden.toStdString();
  ASSERT_EQ(verwacht.size(), beeld.size()) << naam;
  verwacht = verwacht.convertToFormat(QImage::Format_RGB32);
  QImage verschil(beeld.size(), QImage::Format_RGB32);
  long afwijkend = 0;
  for (int y = 0; y < beeld.height(); ++y)
    for (int x = 0; x < beeld.width(); ++x) {
      const QRgb a = beeld.pixel(x, y), b = verwacht.pixel(x, y);
      const bool anders = std::abs(qRed(a) - qRed(b)) > 40 || std::abs(qGreen(a) - qGreen(b)) > 40 ||
                          std::abs(qBlue(a) - qBlue(b)) > 40;
      afwijkend += anders;
      const int g = 192 + qGray(b) / 4;
      verschil.setPixel(x, y, anders ? qRgb(255, 0, 0) : qRgb(g, g, g));
    }
  const long grens = static_cast<long>(beeld.width()) * beeld.height() * 3 / 1000;
  if (afwijkend > grens) {
    const std::string uit = std::string(ORVAN_GOLDEN_DIFF_DIR) + "/" + naam;
    std::filesystem::create_directories(ORVAN_GOLDEN_DIFF_DIR);
    beeld.save(QString::fromStdString(uit + "_drawn.png"));
    verschil.save(QString::fromStdString(uit + "_diff.png"));
    ADD_FAILURE() << naam << ": " << afwijkend << " pixels differ (at most " << grens
                  << " allowed); see " << uit << "_drawn.png and " << uit << "_diff.png";
  }
}

}  // namespace orvan::test
