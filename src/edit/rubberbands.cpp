/*
 * Finds the track nodes that rest on selected pads, then moves them with a point mapping. Pads are
 * collected once, together with their boxes. Each node of each unselected track is tested first
 * against a pad's box, then by centre distance or against the pad's outline, depending on the
 * level. The result holds raw track pointers and node indices that MoveRubberBandNodes writes
 * through, so the tracks' points must stay unchanged between the two calls.
 */
#include "edit/rubberbands.h"

#include <algorithm>
#include <cmath>

#include "geometry/bounds.h"
#include "geometry/queries.h"

namespace lumvek {

namespace {

double SegmentDistance(PointF p, PointI a, PointI b) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  const double length2 = dx * dx + dy * dy;
  // The projection is clamped to the segment's ends; a segment of zero length measures to a.
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool InsideOutline(PointF p, const Outline& outline) {
  bool inside = false;
  for (const Contour& c : outline) {
    // Even-odd crossings counted over all contours together, so a point inside a hole toggles back
    // to outside; an empty contour runs no iterations.
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
      if ((c[i].y > p.y) != (c[j].y > p.y) &&
          p.x < double(c[j].x - c[i].x) * (p.y - c[i].y) / double(c[j].y - c[i].y) + c[i].x)
        inside = !inside;
    }
  }
  return inside;
}

bool DiscMeetsOutline(PointF centre, double radius, const Outline& outline) {
  // A disc whose centre lies inside the outline meets it even when no edge is near.
  if (InsideOutline(centre, outline)) return true;
  for (const Contour& c : outline)
    for (size_t i = 0; i < c.size(); ++i)
      if (SegmentDistance(centre, c[i], c[(i + 1) % c.size()]) <= radius) return true;
  return false;
}

bool Attached(const Element& pad, PointF node, double radius, int level) {
  if (level >= 2) return DiscMeetsOutline(node, radius, ElementPolygon(pad));
  const auto centre = CentreOf(pad);
  if (!centre) return false;
  const double padRadius = pad.Kind == KindPad
                               ? pad.OuterRadius() / 10.0
                               : std::min(std::fabs(pad.SmdSizeX()), std::fabs(pad.SmdSizeY())) / 2 / 10.0;
  // Attached when the two discs overlap, that is, when the centre distance is at most the node's
  // radius plus the pad's.
  return std::hypot(node.x - centre->x, node.y - centre->y) <= radius + padRadius;
}

}  // namespace

std::vector<RubberBandNode> FindRubberBandNodes(const ElementList& list, int level, bool multilayer) {
  std::vector<RubberBandNode> nodes;
  if (level <= 0) return nodes;
  std::vector<std::pair<const Element*, RectI>> pads;
  for (const auto& e : list)
    if (e->Selected && IsAnyPad(*e)) pads.emplace_back(e.get(), BoundingBox(*e));
  if (pads.empty()) return nodes;
  for (const auto& e : list) {
    // Selected tracks move with the selection themselves and are not collected.
    if (e->Selected || e->Kind != KindTrack) continue;
    const double radius = e->LineWidth() / 2.0;
    for (size_t n = 0; n < e->Points.size(); ++n) {
      const PointF p = e->Points[n];
      RectI disc;
      disc.Include(p.x - radius, p.y - radius);
      disc.Include(p.x + radius, p.y + radius);
      for (const auto& [pad, box] : pads) {
        if (!IsOnLayer(*pad, e->Layer, multilayer) || !box.Intersects(disc)) continue;
        if (Attached(*pad, p, radius, level)) {
          nodes.push_back({e.get(), n, pad});
          // The first attached pad wins, so each node is recorded at most once.
          break;
        }
      }
    }
  }
  return nodes;
}

void MoveRubberBandNodes(const std::vector<RubberBandNode>& nodes, const std::function<PointF(PointF)>& map) {
  for (const RubberBandNode& node : nodes) {
    PointF& p = node.Track->Points[node.Node];
    p = map(p);
  }
}

}  // namespace lumvek
