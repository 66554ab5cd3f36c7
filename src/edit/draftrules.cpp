/*
 * Applies one drawing step at a time to the element under construction and to tool sizes. Each
 * function changes its arguments only when the step is valid and reports whether it did. Node
 * clicks add the bend point that BendPoint gives for the bend mode before the cursor node. Zone
 * clicks close the zone on its first node instead of repeating it. Size changes are computed in 64
 * bits and rejected, not clamped, when they leave their range.
 */
#include "edit/draftrules.h"

#include <array>
#include <cmath>

#include "edit/drawingrules.h"

namespace lumvek {

bool AddDraftClick(Element& draft, PointF cursor, int bendMode) {
  if (draft.Points.empty()) {
    AddPoint(draft, cursor);
    // The first click only places the start node, since there is no previous node to bend from.
    return true;
  }
  const PointF last = draft.Points.back();
  if (last == cursor) return false;
  // Example, mode 0: last node (0,0) and cursor (300,100) give the bend (200,0), so the nodes
  // become (0,0), (200,0), (300,100).
  if (const auto bend = BendPoint(last, cursor, bendMode)) AddPoint(draft, *bend);
  AddPoint(draft, cursor);
  return true;
}

bool ClosesZone(const Element& zone, PointF cursor) {
  return zone.Kind == KindZone && zone.Points.size() >= 3 && zone.Points.front() == cursor;
}

ZoneClick AddZoneClick(Element& zone, PointF cursor, int bendMode) {
  if (zone.Points.size() >= 2 && zone.Points.front() == cursor) {
    const auto bend = BendPoint(zone.Points.back(), cursor, bendMode);
    // With two nodes and no bend, closing would leave a 2-node zone, so the click is ignored. A
    // bend point brings it to 3.
    if (zone.Points.size() + (bend ? 1 : 0) < 3) return ZoneClick::Ignored;
    if (bend) AddPoint(zone, *bend);
    return ZoneClick::Closed;
  }
  // With fewer than 2 nodes, a click on the first node reaches AddDraftClick, which ignores it
  // because that node is also the last one.
  return AddDraftClick(zone, cursor, bendMode) ? ZoneClick::Added : ZoneClick::Ignored;
}

bool RemoveLastDraftNode(Element& draft) {
  // The first node is never removed, so a draft always keeps its start.
  if (draft.Points.size() < 2) return false;
  draft.Points.pop_back();
  return true;
}

std::optional<int32_t> ChangedDraftWidth(int32_t width, bool wider, bool ctrl) {
  const int32_t step = ctrl ? 1000 : 100;
  const int64_t changed = int64_t(width) + (wider ? step : -step);
  // An out-of-range width is refused rather than clamped. For example, width 50 made narrower by
  // 100 gives nothing, not 0.
  if (changed < 0 || changed >= MaxToolSize) return std::nullopt;
  return int32_t(changed);
}

double DraggedCircleRadius(PointF centre, PointF radiusPoint) {
  // Takes the larger of the two axis distances: from (0,0) to (3000,4000), the result is 4000, not
  // 5000.
  return std::max(std::fabs(double(radiusPoint.x) - centre.x), std::fabs(double(radiusPoint.y) - centre.y));
}

ElementPtr CircleFromDrag(PointF centre, PointF radiusPoint, int32_t width, int layer) {
  const double r = DraggedCircleRadius(centre, radiusPoint);
  if (r < 1000) return nullptr;
  // Example: radius 5000 and width 2000 give outer 6000 and inner 4000. A width more than twice
  // the radius puts the inner radius at 0.
  return NewCircle(centre, float(r + width / 2.0), float(std::max(0.0, r - width / 2.0)), layer);
}

std::optional<std::array<PointF, 4>> RectangleCorners(PointF start, PointF corner) {
  // Uses the true distance between the two corners, so a long thin rectangle is accepted even when
  // one side is short.
  if (std::hypot(double(corner.x) - start.x, double(corner.y) - start.y) <= 1000) return std::nullopt;
  return std::array<PointF, 4>{start, PointF{corner.x, start.y}, corner, PointF{start.x, corner.y}};
}

bool ChangePadSizeByKey(int32_t& outer, int32_t& drill, bool outerKey, bool larger, bool ctrl) {
  const int32_t step = (ctrl ? 1000 : 100) * (larger ? 1 : -1);
  if (outerKey) {
    const int64_t changed = int64_t(outer) + step;
    // The outer diameter may not drop below the drill. For example, outer 1500 and drill 1000 with
    // Ctrl and smaller gives 500, which is refused.
    if (changed < drill || changed >= MaxToolSize) return false;
    outer = int32_t(changed);
  } else {
    const int64_t changed = int64_t(drill) + step;
    if (changed < 0 || changed > outer) return false;
    drill = int32_t(changed);
  }
  return true;
}

bool ChangeSmdSizeByKey(int32_t& width, int32_t& height, bool widthKey, bool larger, bool ctrl) {
  // The key picks which of the two references changes. The other one is left as it is.
  int32_t& value = widthKey ? width : height;
  const int64_t changed = int64_t(value) + (ctrl ? 1000 : 100) * (larger ? 1 : -1);
  if (changed < 0 || changed >= MaxToolSize) return false;
  value = int32_t(changed);
  return true;
}

}  // namespace lumvek
