#include "geometry/hatch.h"

#include <algorithm>
#include <cmath>

#include "geometry/queries.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

struct Vertex {
  double x, y;
};

// Crossings of the polygon edges with the line `along` = value (along x for
// vertical lines); returns the other coordinate of every crossing, sorted.
std::vector<double> Crossings(const std::vector<Vertex>& polygon, double value, bool vertical) {
  std::vector<double> at;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % n];
    const double a1 = vertical ? a.x : a.y, b1 = vertical ? b.x : b.y;
    const double a2 = vertical ? a.y : a.x, b2 = vertical ? b.y : b.x;
    if ((a1 < value && b1 > value) || (a1 > value && b1 < value))
      at.push_back(a2 + (value - a1) * (b2 - a2) / (b1 - a1));
  }
  std::sort(at.begin(), at.end());
  return at;
}

// The zone's vertices with every coordinate that lies on a multiple of the
// pitch moved by 2 units (only the coordinate that the lines run across).
std::vector<Vertex> Nudged(const Element& zone, double pitch, bool vertical) {
  std::vector<Vertex> out;
  out.reserve(zone.Points.size());
  for (const auto& p : zone.Points) {
    Vertex v{p.x, p.y};
    double& c = vertical ? v.x : v.y;
    if (std::fmod(c, pitch) == 0) c += 2;
    out.push_back(v);
  }
  return out;
}

void Lines(const Element& zone, double pitch, bool vertical, double from, double to, std::vector<HatchSegment>& into) {
  const std::vector<Vertex> polygon = Nudged(zone, pitch, vertical);
  for (int64_t k = RoundHalfEven64(from / pitch);; ++k) {
    const double value = double(k) * pitch;
    if (value >= to) break;
    const std::vector<double> at = Crossings(polygon, value, vertical);
    for (size_t i = 0; i + 1 < at.size(); i += 2) {
      if (at[i] == at[i + 1]) continue;
      if (vertical)
        into.push_back({value, at[i], value, at[i + 1]});
      else
        into.push_back({at[i], value, at[i + 1], value});
    }
  }
}

}  // namespace

double HatchPitch(const Element& zone, double drawnBorderWidth) {
  const double pitch = zone.AutomaticHatchWidth() ? 2 * drawnBorderWidth : double(zone.HatchWidth());
  return std::max(pitch, 5000.0);
}

std::vector<HatchSegment> HatchSegments(const Element& zone, double pitch) {
  std::vector<HatchSegment> segments;
  if (zone.Points.size() < 3 || !(pitch > 0)) return segments;
  const RectI extent = RedrawExtent(zone);
  if (extent.IsEmpty()) return segments;
  Lines(zone, pitch, true, extent.MinX, extent.MaxX, segments);
  Lines(zone, pitch, false, extent.MinY, extent.MaxY, segments);
  return segments;
}

}  // namespace lumvek
