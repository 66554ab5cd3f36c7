/*
 * Cuts a hatched zone's polygon with vertical, then horizontal, scan lines at a fixed pitch and
 * returns the inside stretches as integer segments. HatchSegments rounds and nudges the vertices
 * and widens their bounds; ScanLine gathers each line's crossings through Crossing, keeps them
 * sorted and joins them in pairs.
 */
#include "geometry/hatchsegments.h"

#include <algorithm>
#include <cstdint>

#include "model/rounding.h"

namespace lumvek {

namespace {

// Where the edge a-b crosses the scan line at `at` (along the axis chosen by
// `vertical`); returns false when it does not cross. No vertex lies on a line.
bool Crossing(PointI a, PointI b, int64_t at, bool vertical, int32_t& where) {
  // Widened to 64 bits, so differences of far-apart int32 points cannot overflow.
  const int64_t a1 = vertical ? a.x : a.y, b1 = vertical ? b.x : b.y;
  const int64_t a2 = vertical ? a.y : a.x, b2 = vertical ? b.y : b.x;
  // Both ends on one side, a coordinate equal to at counting as beyond it, means no crossing; an
  // edge lying along the line never crosses.
  if ((a1 < at) == (b1 < at)) return false;
  where = RoundHalfEven(double(a2) + double(at - a1) * double(b2 - a2) / double(b1 - a1));
  return true;
}

void ScanLine(const std::vector<PointI>& polygon, int64_t at, bool vertical, std::vector<HatchSegment>& out) {
  std::vector<int32_t> hits;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    int32_t where = 0;
    if (Crossing(polygon[i], polygon[(i + 1) % n], at, vertical, where)) {
      // Insertion sort keeps equal crossings in edge order.
      auto pos = std::upper_bound(hits.begin(), hits.end(), where);
      hits.insert(pos, where);
    }
  }
  const int32_t line = static_cast<int32_t>(at);
  for (size_t i = 0; i + 1 < hits.size(); i += 2) {
    if (hits[i] == hits[i + 1]) continue;
    if (vertical)
      out.push_back({{line, hits[i]}, {line, hits[i + 1]}});
    else
      out.push_back({{hits[i], line}, {hits[i + 1], line}});
  }
}

}  // namespace

std::vector<HatchSegment> HatchSegments(const Element& zone, int32_t pitch) {
  std::vector<HatchSegment> out;
  if (pitch <= 0 || zone.Points.size() < 2) return out;
  std::vector<PointI> polygon;
  polygon.reserve(zone.Points.size());
  double left = 0, right = 0, bottom = 0, top = 0;
  for (size_t i = 0; i < zone.Points.size(); ++i) {
    PointI p = Rounded(zone.Points[i]);
    // An exact negative multiple also leaves remainder 0 in C++, so it moves by +2 as well.
    if (p.x % pitch == 0) p.x += 2;
    if (p.y % pitch == 0) p.y += 2;
    polygon.push_back(p);
    // The bounds come from the un-nudged points, so the +2 never shifts them.
    const PointI v = Rounded(zone.Points[i]);
    if (i == 0 || v.x < left) left = v.x;
    if (i == 0 || v.x > right) right = v.x;
    if (i == 0 || v.y < bottom) bottom = v.y;
    if (i == 0 || v.y > top) top = v.y;
  }
  const double widen = std::max(zone.Clearance, 0) + zone.LineWidth() / 2.0;
  left -= widen;
  right += widen;
  bottom -= widen;
  top += widen;
  // Lines start at the multiple of pitch nearest the left edge: left 12,300 with pitch 5000 gives
  // 2.46, so the first line is x = 10,000; they go on while x < right.
  for (int64_t x = int64_t(RoundHalfEven(left / pitch)) * pitch; x < right; x += pitch)
    ScanLine(polygon, x, true, out);
  for (int64_t y = int64_t(RoundHalfEven(bottom / pitch)) * pitch; y < top; y += pitch)
    ScanLine(polygon, y, false, out);
  return out;
}

}  // namespace lumvek
