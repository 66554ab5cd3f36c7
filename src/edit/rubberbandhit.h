#pragma once
// Finding the rubber band under the pointer: the straight line between the
// centres of its two pads, in the drawing area's pixels, with a tolerance that
// grows with the zoom. Used by the connection tool (to cut a band) and the
// autorouter's mode (to route one).
#include <functional>
#include <optional>

#include "model/element.h"

namespace lumvek {

struct PixelPoint {
  double X = 0, Y = 0;
};

// round(zoom × 60) pixels, within [3, 10]; zoom in pixels per unit.
int RubberBandTolerance(double zoom);

// The segment a–b is hit at p when p lies within the segment's bounding box
// grown by t and, unless the segment is vertical or horizontal, within t
// vertically of the line at p's x or within t horizontally of it at p's y.
bool HitsRubberBandSegment(PixelPoint p, PixelPoint a, PixelPoint b, int t);

struct RubberBandPair {
  Element* First = nullptr;  // the pad whose list held the band (the earlier one in element order)
  Element* Second = nullptr;
};

// The first band hit at the pointer, in element order and then in the order
// of each pad's list; toPixels maps a board point to the drawing area's pixels.
std::optional<RubberBandPair> HitRubberBand(const ElementList& list, const std::function<PixelPoint(PointF)>& toPixels,
                                            PixelPoint pointer, double zoom);

}  // namespace lumvek
