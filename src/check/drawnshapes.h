#pragma once
// The copper or ink of an element as the Gerber writer puts it on film, in
// exact primitives instead of polygons with few points: discs and strokes of a
// round pen (capsules), arcs stroked with a round pen, regions (pads, SMD
// pads, zones, square track caps) and the filled part of a filled arc. The
// design rule check measures distances on these, so that it agrees with what
// is manufactured to a fraction of a unit.
//
// Coordinates are world units rounded to whole units as the writer rounds
// them; distances are doubles.
#include <vector>

#include "geometry/bounds.h"
#include "geometry/units.h"
#include "model/element.h"

namespace lumvek {

struct PointD {
  double x = 0, y = 0;
};

struct DrawnPart {
  enum Kind : uint8_t {
    Capsule,        // the segment A–B stroked with a round pen of radius Radius (A == B: a disc)
    Region,         // the filled polygon Points (any simple polygon)
    Arc,            // the arc about A of radius ArcRadius from Start, Sweep radians counter-clockwise,
                    // stroked with a round pen of radius Radius; Sweep ≥ 2π: the full circle
    FilledSegment,  // the area between that arc and its chord (no pen; the pen strokes are own parts)
  };
  Kind Type = Capsule;
  PointD A, B;
  double Radius = 0;
  double ArcRadius = 0, Start = 0, Sweep = 0;
  std::vector<PointD> Points;
  RectI Box;  // covers the part with its pen
};

struct DrawnShape {
  std::vector<DrawnPart> Parts;
  RectI Bounds;  // covers every part; empty when nothing is drawn
  bool Empty() const { return Parts.empty(); }
};

// The element as drawn on its layer, thermal spokes left out (they belong to
// the plane). Hidden ID and value texts and bare holes draw nothing.
DrawnShape DrawnShapeOf(const Element& e);
// A disc, for drill holes.
DrawnShape DiscShape(PointD centre, double radius);
// A region, for spokes and knock-outs given as contours.
DrawnShape RegionShape(const std::vector<PointI>& contour);

// The distance between the two shapes and the two points that realise it
// (0 and a common point when they touch or overlap). Stops early with a value
// below `enough` once one is found (then the result is some distance < enough).
struct ShapeGap {
  double Distance = 0;
  PointD OnA, OnB;
};
ShapeGap ShapeDistance(const DrawnShape& a, const DrawnShape& b, double enough = 0);

// Whether the shapes share a point.
bool ShapesTouch(const DrawnShape& a, const DrawnShape& b);

}  // namespace lumvek
