#pragma once
// Point containment and the polygon predicates that the design rule check and
// the plane code ask of outlines.
#include <vector>

#include "geometry/bounds.h"
#include "geometry/units.h"

namespace lumvek {

// Crossing rule on one closed contour (a point exactly on an edge may fall either way).
bool PointInContour(const Contour& contour, PointI p);
// Inside when inside at least one contour.
bool PointInOutline(const Outline& outline, PointI p);

RectI ContourBounds(const Contour& contour);
RectI OutlineBounds(const Outline& outline);

// Whether the closed segments a1-a2 and b1-b2 share a point.
bool SegmentsIntersect(PointI a1, PointI a2, PointI b1, PointI b2);

// Every vertex of `inner` lies inside `outer`.
bool AllVerticesInside(const Contour& inner, const Contour& outer);

// The two contours share area: an edge of one crosses an edge of the other, or
// one lies inside the other.
bool ContoursOverlap(const Contour& a, const Contour& b);
bool OutlinesOverlap(const Outline& a, const Outline& b);

// The points where edges of a cross edges of b (collinear overlaps give their end points).
std::vector<PointF> CrossingPoints(const Contour& a, const Contour& b);

}  // namespace lumvek
