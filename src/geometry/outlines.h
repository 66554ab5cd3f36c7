#pragma once
// Outlines: every element as a set of closed integer polygons covering the
// copper or ink it puts on its layer.
#include "geometry/units.h"
#include "model/element.h"

namespace lumvek {

// The outline of a straight stroke from p1 to p2 of the given width, running
// counter-clockwise, with round caps (width/3000 + 3 points each) or square caps.
Contour SegmentOutline(PointI p1, PointI p2, int32_t width, bool flatAtP2, bool flatAtP1);

// Appends `count` points on the circle of the given diameter about centre,
// from the direction of start to the direction of end (start itself is not
// appended; the last point lies at the end direction). start == end: full circle.
void ArcPoints(Contour& list, PointI centre, PointI start, PointI end, bool clockwise, int count, double diameter);

struct OutlineOptions {
  // Grows the element as Grow(d) would, without changing it: pad margin
  // round(d/2), tracks/zones/strokes width + d, circles ±d/2, SMD sides + d.
  double Grow = 0;
  // Isolation milling: square and rectangular pads and SMD pads give each edge
  // moved outward by this distance as a two-point contour instead of a polygon.
  bool OffsetEdges = false;
  double EdgeOffset = 0;
};

// Appends the element's polygons (pads by form, SMD corners, track and zone
// border segments, circle and arc rings or discs, text strokes).
void ElementOutlines(const Element& e, Outline& into, const OutlineOptions& options = {});
Outline ElementOutlines(const Element& e, const OutlineOptions& options = {});

// The outline points of a pad at its angle with the given margin (what
// RebuildPad would store), without changing the pad.
std::vector<PointF> PadPointsWithMargin(const Element& pad, double margin);
// The corners of an SMD pad resized by d on both sides, without changing it.
std::vector<PointF> SmdCornersGrown(const Element& smd, double d);

}  // namespace lumvek
