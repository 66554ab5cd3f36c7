#include "edit/rubberbandhit.h"

#include <algorithm>
#include <cmath>

namespace lumvek {

// Example: zoom 0.1 gives 6 pixels; 0.01 rounds to 1 and is raised to 3; 0.5 gives 30 and is cut
// to 10.
int RubberBandTolerance(double zoom) { return std::clamp(int(std::lround(zoom * 60)), 3, 10); }

bool HitsRubberBandSegment(PixelPoint p, PixelPoint a, PixelPoint b, int t) {
  if (p.X < std::min(a.X, b.X) - t || p.X > std::max(a.X, b.X) + t || p.Y < std::min(a.Y, b.Y) - t ||
      p.Y > std::max(a.Y, b.Y) + t)
    return false;
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  if (dx == 0 || dy == 0) return true;  // the grown box is the whole test
  // dx and dy are nonzero here, so both divisions are defined; a steep segment is caught by the
  // horizontal test and a flat one by the vertical test.
  const double yAtX = a.Y + (p.X - a.X) * dy / dx;
  const double xAtY = a.X + (p.Y - a.Y) * dx / dy;
  return std::fabs(p.Y - yAtX) <= t || std::fabs(p.X - xAtY) <= t;
}

std::optional<RubberBandPair> HitRubberBand(const ElementList& list, const std::function<PixelPoint(PointF)>& toPixels,
                                            PixelPoint pointer, double zoom) {
  const int t = RubberBandTolerance(zoom);
  for (const auto& e : list) {
    if (!IsAnyPad(*e) || e->Connections.empty()) continue;
    const PixelPoint a = toPixels({e->X, e->Y});
    for (Element* partner : e->Connections)
      if (partner && partner != e.get() && HitsRubberBandSegment(pointer, a, toPixels({partner->X, partner->Y}), t))
        return RubberBandPair{e.get(), partner};
  }
  return std::nullopt;
}

}  // namespace lumvek
