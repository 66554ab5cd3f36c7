#pragma once
// The hatch lines of a hatched zone: a square grid of scan lines clipped to the
// zone's vertex polygon, as the Gerber writer draws them.
#include <utility>
#include <vector>

#include "geometry/units.h"
#include "model/element.h"

namespace lumvek {

using HatchSegment = std::pair<PointI, PointI>;

// Scan lines x = k·pitch and y = k·pitch across the zone, cut by its polygon
// (even-odd, the closing edge included). The vertices are rounded first and a
// coordinate that is a multiple of the pitch moves by +2 units, so that no line
// passes through a vertex. The lines cover the vertex bounds widened by the
// clearance and half the border width (LineWidth). Segments come out vertical lines
// first, left to right, each from bottom to top, then horizontal lines upwards,
// each from left to right; segments of zero length are dropped.
std::vector<HatchSegment> HatchSegments(const Element& zone, int32_t pitch);

}  // namespace lumvek
