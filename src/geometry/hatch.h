#pragma once
// The hatch grid of a hatched zone: vertical and horizontal lines at a fixed
// pitch, cut to the inside of the zone's vertex polygon.
#include <utility>
#include <vector>

#include "model/element.h"

namespace lumvek {

struct HatchSegment {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // world units
};

// Pitch of the hatch lines: twice the drawn border width with automatic hatch
// width (AutomaticHatchWidth), the zone's HatchWidth otherwise; never below 5000
// units (0.5 mm). The lines themselves are stroked half as wide as the pitch.
double HatchPitch(const Element& zone, double drawnBorderWidth);

// Vertical lines x = k·pitch across the zone's redraw extent, then horizontal
// lines y = k·pitch, each cut by every polygon edge; the crossings along a line
// are joined in pairs (first–second, third–fourth, …). A vertex that lies
// exactly on a multiple of the pitch is moved by 2 units first, so that no line
// passes through a vertex. Segments of zero length are left out.
std::vector<HatchSegment> HatchSegments(const Element& zone, double pitch);

}  // namespace lumvek
