#include "geometry/polygon.h"

#include <algorithm>
#include <cmath>

namespace lumvek {

namespace {
// Differences of two coordinates need 33 bits and their products 66: the
// products are taken in 128 bits, so that no coordinate a damaged file holds
// can overflow them.
using Wide = __int128;
Wide Cross(PointI o, PointI a, PointI b) {
  return Wide(int64_t(a.x) - o.x) * (int64_t(b.y) - o.y) - Wide(int64_t(a.y) - o.y) * (int64_t(b.x) - o.x);
}
int Sign(Wide v) { return (v > 0) - (v < 0); }
bool OnSegment(PointI a, PointI b, PointI p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}
}  // namespace

bool PointInContour(const Contour& c, PointI p) {
  bool inside = false;
  const size_t n = c.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const PointI a = c[i], b = c[j];
    if ((a.y > p.y) != (b.y > p.y)) {
      // x of the edge at height p.y, compared without division.
      const int64_t dy = int64_t(b.y) - a.y;
      const Wide lhs = Wide(int64_t(p.x) - a.x) * dy;
      const Wide rhs = Wide(int64_t(b.x) - a.x) * (int64_t(p.y) - a.y);
      if (dy > 0 ? lhs < rhs : lhs > rhs) inside = !inside;
    }
  }
  return inside;
}

bool PointInOutline(const Outline& outline, PointI p) {
  for (const auto& c : outline)
    if (c.size() >= 3 && PointInContour(c, p)) return true;
  return false;
}

RectI ContourBounds(const Contour& contour) {
  RectI r;
  for (const auto& p : contour) {
    r.MinX = std::min(r.MinX, p.x);
    r.MinY = std::min(r.MinY, p.y);
    r.MaxX = std::max(r.MaxX, p.x);
    r.MaxY = std::max(r.MaxY, p.y);
  }
  return r;
}

RectI OutlineBounds(const Outline& outline) {
  RectI r;
  for (const auto& c : outline) r.Unite(ContourBounds(c));
  return r;
}

bool SegmentsIntersect(PointI a1, PointI a2, PointI b1, PointI b2) {
  const int d1 = Sign(Cross(b1, b2, a1)), d2 = Sign(Cross(b1, b2, a2));
  const int d3 = Sign(Cross(a1, a2, b1)), d4 = Sign(Cross(a1, a2, b2));
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  if (d1 == 0 && OnSegment(b1, b2, a1)) return true;
  if (d2 == 0 && OnSegment(b1, b2, a2)) return true;
  if (d3 == 0 && OnSegment(a1, a2, b1)) return true;
  if (d4 == 0 && OnSegment(a1, a2, b2)) return true;
  return false;
}

bool AllVerticesInside(const Contour& inner, const Contour& outer) {
  if (inner.empty() || outer.size() < 3) return false;
  for (const auto& p : inner)
    if (!PointInContour(outer, p)) return false;
  return true;
}

namespace {

// An edge of one of two contours, with its bounds, for the sweep below.
struct SweptEdge {
  RectI Bounds;
  PointI From, To;
};

// The edges of the contour that reach into the area.
void EdgesIn(const Contour& c, const RectI& area, std::vector<SweptEdge>& out) {
  for (size_t i = 0; i < c.size(); ++i) {
    const PointI p = c[i], q = c[(i + 1) % c.size()];
    const SweptEdge e{{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)}, p, q};
    if (e.Bounds.Intersects(area)) out.push_back(e);
  }
}

// Whether an edge of a crosses an edge of b. Few edges are compared each with
// each; many (a zone of thousands of vertices against a long track) are swept
// from left to right, each edge compared only with the edges of the other
// contour whose x range it shares.
bool EdgesCross(const Contour& a, const Contour& b, const RectI& common) {
  if (a.size() * b.size() <= 4096) {
    for (size_t i = 0; i < a.size(); ++i) {
      const PointI a1 = a[i], a2 = a[(i + 1) % a.size()];
      for (size_t j = 0; j < b.size(); ++j)
        if (SegmentsIntersect(a1, a2, b[j], b[(j + 1) % b.size()])) return true;
    }
    return false;
  }
  std::vector<SweptEdge> edges[2];
  EdgesIn(a, common, edges[0]);
  EdgesIn(b, common, edges[1]);
  for (auto& list : edges)
    std::sort(list.begin(), list.end(),
              [](const SweptEdge& p, const SweptEdge& q) { return p.Bounds.MinX < q.Bounds.MinX; });
  std::vector<const SweptEdge*> active[2];
  size_t next[2] = {0, 0};
  while (next[0] < edges[0].size() || next[1] < edges[1].size()) {
    const int side = next[1] >= edges[1].size() || (next[0] < edges[0].size() &&
                                                    edges[0][next[0]].Bounds.MinX <= edges[1][next[1]].Bounds.MinX)
                         ? 0
                         : 1;
    const SweptEdge& e = edges[side][next[side]++];
    // Edges of the other contour that end left of this one end left of every later one too.
    auto& others = active[1 - side];
    size_t kept = 0;
    for (const SweptEdge* o : others) {
      if (o->Bounds.MaxX < e.Bounds.MinX) continue;
      others[kept++] = o;
      if (o->Bounds.MaxY >= e.Bounds.MinY && o->Bounds.MinY <= e.Bounds.MaxY &&
          SegmentsIntersect(e.From, e.To, o->From, o->To))
        return true;
    }
    others.resize(kept);
    active[side].push_back(&e);
  }
  return false;
}

}  // namespace

bool ContoursOverlap(const Contour& a, const Contour& b) {
  if (a.empty() || b.empty()) return false;
  const RectI boundsA = ContourBounds(a), boundsB = ContourBounds(b);
  if (!boundsA.Intersects(boundsB)) return false;
  const RectI common{std::max(boundsA.MinX, boundsB.MinX), std::max(boundsA.MinY, boundsB.MinY),
                     std::min(boundsA.MaxX, boundsB.MaxX), std::min(boundsA.MaxY, boundsB.MaxY)};
  if (EdgesCross(a, b, common)) return true;
  return (b.size() >= 3 && PointInContour(b, a[0])) || (a.size() >= 3 && PointInContour(a, b[0]));
}

bool OutlinesOverlap(const Outline& a, const Outline& b) {
  if (!OutlineBounds(a).Intersects(OutlineBounds(b))) return false;
  for (const auto& ca : a)
    for (const auto& cb : b)
      if (ContoursOverlap(ca, cb)) return true;
  return false;
}

std::vector<PointF> CrossingPoints(const Contour& a, const Contour& b) {
  std::vector<PointF> out;
  for (size_t i = 0; i < a.size(); ++i) {
    const PointI p = a[i], p2 = a[(i + 1) % a.size()];
    for (size_t j = 0; j < b.size(); ++j) {
      const PointI q = b[j], q2 = b[(j + 1) % b.size()];
      if (!SegmentsIntersect(p, p2, q, q2)) continue;
      const double rx = double(p2.x) - p.x, ry = double(p2.y) - p.y;
      const double sx = double(q2.x) - q.x, sy = double(q2.y) - q.y;
      const double denom = rx * sy - ry * sx;
      if (denom != 0) {
        const double t = ((double(q.x) - p.x) * sy - (double(q.y) - p.y) * sx) / denom;
        out.push_back({static_cast<float>(p.x + t * rx), static_cast<float>(p.y + t * ry)});
      } else {
        // Collinear overlap: the end points that lie on the other segment.
        for (PointI e : {p, p2})
          if (OnSegment(q, q2, e)) out.push_back({float(e.x), float(e.y)});
        for (PointI e : {q, q2})
          if (OnSegment(p, p2, e)) out.push_back({float(e.x), float(e.y)});
      }
    }
  }
  return out;
}

}  // namespace lumvek
