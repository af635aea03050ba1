#pragma once
// Lines that stop short of glyphs: the parts of a segment that lie outside a set of rectangles.
// The wheel draws its cusp and axis lines this way so that no line runs through a glyph.

#include <QLineF>
#include <QRectF>
#include <vector>

namespace orvan {

// The parameter interval [t0, t1] (0..1 along the segment) inside the rectangle; false when the
// segment misses it.
bool SegmentInRechthoek(const QLineF& lijn, const QRectF& vak, double& t0, double& t1);

// Whether the segment crosses or touches the rectangle.
bool SnijdtRechthoek(const QLineF& lijn, const QRectF& vak);

// The pieces of `lijn` outside every rectangle of `vakken`, in order along the line; pieces
// shorter than `kortste` pixels are left out.
std::vector<QLineF> StukkenBuiten(const QLineF& lijn, const std::vector<QRectF>& vakken,
                                  double kortste = 1.0);

}  // namespace orvan
