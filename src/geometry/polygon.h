#pragma once
// Point containment and the polygon predicates that the design rule check and
// the plane code ask of outlines.
#include <vector>

#include "geometry/bounds.h"
#include "geometry/units.h"

namespace lumvek {

// Crossing rule on one closed contour (a point exactly on an edge may fall either way).
bool PointInContour(const TContour& contour, TPointI p);
// Inside when inside at least one contour.
bool PointInOutline(const TOutline& outline, TPointI p);

TRectI ContourBounds(const TContour& contour);
TRectI OutlineBounds(const TOutline& outline);

// Whether the closed segments a1-a2 and b1-b2 share a point.
bool SegmentsIntersect(TPointI a1, TPointI a2, TPointI b1, TPointI b2);

// Every vertex of `inner` lies inside `outer`.
bool AllVerticesInside(const TContour& inner, const TContour& outer);

// The two contours share area: an edge of one crosses an edge of the other, or
// one lies inside the other.
bool ContoursOverlap(const TContour& a, const TContour& b);
bool OutlinesOverlap(const TOutline& a, const TOutline& b);

// The points where edges of a cross edges of b (collinear overlaps give their end points).
std::vector<TPointF> CrossingPoints(const TContour& a, const TContour& b);

}  // namespace lumvek
