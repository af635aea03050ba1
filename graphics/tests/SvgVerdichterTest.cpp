// The SVG compactor on small documents in the shape Qt's generator writes.

#include <gtest/gtest.h>

#include <QByteArray>

#include "graphics/SvgVerdichter.h"

namespace orvan {
namespace {

// The document head in the shape Qt's generator writes: the XML declaration, the svg root with the
// SVG and xlink namespaces, an empty defs and an opening group with fill none, stroke black and
// stroke width 1 that every test body sits in and inherits from.
constexpr const char* Kop =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<svg viewBox=\"0 0 100 100\" xmlns=\"http://www.w3.org/2000/svg\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n<defs>\n</defs>\n"
    "<g fill=\"none\" stroke=\"black\" stroke-width=\"1\">\n";

// Closes the opening group and the svg root after the body, so each case is a whole document.
QByteArray Svg(const char* lichaam) { return QByteArray(Kop) + lichaam + "</g>\n</svg>\n"; }

// One compaction case; the checks are substring checks on the compacted text, not comparisons of
// whole documents.
struct Geval {
  const char* naam;
  const char* lichaam;
  const char* verwacht;   // a part of the result
  const char* weg;        // what must no longer be there (empty: nothing)
};

// Worked case for the point list: 1.23456 becomes 1.23, -0.00049 becomes 0 (no minus sign),
// 3.10001 becomes 3.1. In the first case the path data inside the scale-16 groups keeps three
// decimals (0.123456 becomes 0.123). In the third case the two polyline groups differ only in
// font-family and hold no text, yet become one group.
TEST(SvgVerdichter, KeepsThePictureAndDropsWhatSaysNothing) {
  const Geval gevallen[] = {
      {"an outline drawn twice is defined once and used twice",
       "<g fill=\"#ff0000\" stroke=\"none\" transform=\"matrix(16,0,0,16,0,67)\">\n"
       "<path vector-effect=\"none\" fill-rule=\"nonzero\" d=\"M0.123456,0.5 L0.9,0.9\"/>\n</g>\n"
       "<g fill=\"#0000ff\" stroke=\"none\" transform=\"matrix(16,0,0,16,40,67)\">\n"
       "<path vector-effect=\"none\" fill-rule=\"nonzero\" d=\"M0.123456,0.5 L0.9,0.9\"/>\n</g>\n",
       "<defs><path id=\"o1\" d=\"M0.123,0.5 L0.9,0.9\"/></defs>", "vector-effect"},
      {"the use carries the fill of its group and its own fill rule",
       "<g fill=\"#ff0000\" stroke=\"none\" transform=\"matrix(16,0,0,16,0,67)\">\n"
       "<path fill-rule=\"nonzero\" d=\"M0,0 L1,1\"/>\n</g>\n"
       "<g fill=\"#0000ff\" stroke=\"none\" transform=\"matrix(16,0,0,16,40,67)\">\n"
       "<path fill-rule=\"nonzero\" d=\"M0,0 L1,1\"/>\n</g>\n",
       "<g fill=\"#0000ff\" stroke=\"none\" transform=\"matrix(16,0,0,16,40,67)\">"
       "<use xlink:href=\"#o1\" fill-rule=\"nonzero\"/></g>", ""},
      {"empty groups go, neighbours alike become one, defaults and inherited values go",
       "<g fill=\"none\" stroke=\"#000000\" stroke-opacity=\"1\" transform=\"matrix(1,0,0,1,0,0)\" "
       "font-family=\"Arial\">\n<polyline fill=\"none\" points=\"0,1 2,3 \"/>\n</g>\n"
       "<g stroke=\"#ff0000\" transform=\"matrix(1,0,0,1,0,0)\">\n</g>\n"
       "<g fill=\"none\" stroke=\"#000000\" stroke-opacity=\"1\" transform=\"matrix(1,0,0,1,0,0)\" "
       "font-family=\"Courier\">\n<polyline points=\"4,5 6,7\"/>\n</g>\n",
       "<g stroke=\"#000000\"><polyline points=\"0,1 2,3 \"/><polyline points=\"4,5 6,7\"/></g>",
       "#ff0000"},
      {"a point list at scale 1 keeps two decimals",
       "<polyline points=\"1.23456,-0.00049 2.5,3.10001\"/>\n", "points=\"1.23,0 2.5,3.1\"", ""},
      {"text keeps its blanks and its font where the group has another",
       "<g font-family=\"Arial\" font-size=\"14\">\n<text xml:space=\"preserve\" font-family=\"Arial\" "
       "font-size=\"12\" x=\"0\" y=\"13\"> a  b </text>\n</g>\n",
       "<g font-family=\"Arial\" font-size=\"14\"><text xml:space=\"preserve\" font-size=\"12\" "
       "x=\"0\" y=\"13\"> a  b </text></g>",
       ""},
  };
  // EXPECT rather than ASSERT, so every case runs and a failure prints the case name with the
  // whole output.
  for (const Geval& g : gevallen) {
    const QByteArray uit = VerdichtSvg(Svg(g.lichaam));
    EXPECT_TRUE(uit.contains(g.verwacht)) << g.naam << "\n" << uit.toStdString();
    // An empty `weg` skips the check for absence.
    if (*g.weg) {
      EXPECT_FALSE(uit.contains(g.weg)) << g.naam << "\n" << uit.toStdString();
    }
  }
}

// The path element is never closed before the group ends, so the XML is not well formed; the
// compactor must then give back the input byte for byte.
TEST(SvgVerdichter, TextThatIsNotWellFormedComesBackUnchanged) {
  const QByteArray kapot = QByteArray(Kop) + "<g><path d=\"M0,0\"></g>";
  EXPECT_EQ(VerdichtSvg(kapot), kapot);
}

}  // namespace
}  // namespace orvan
