/*
 * Geometry rules for drawing and editing with the mouse. BendPoint gives the corner between two
 * track nodes for a bend mode. AutoCapture pulls the cursor onto the catch points of nearby
 * elements, pad centres before anything else. CursorPoint combines capture with grid snapping
 * under the Ctrl and Shift modifiers. CleanTrackNodes drops near-duplicate and, on request,
 * collinear nodes. Measure and ResetSolderMask are standalone helpers.
 */
#include "edit/drawingrules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "edit/gridvalues.h"
#include "edit/selectionrules.h"
#include "geometry/extentindex.h"
#include "geometry/queries.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

double Sign(double v) { return v < 0 ? -1 : 1; }  // 0 counts as positive

double Dist(PointF a, PointF b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }

struct BestCapture {
  // Starts far above any catch radius. Offer accepts only strictly closer candidates, so on equal
  // distance the first one offered, in list order, is kept.
  double Distance = 99999999;
  std::optional<PointF> Point;
  void Offer(PointF candidate, PointF p, double radius) {
    const double d = Dist(candidate, p);
    if (d < radius && d < Distance) {
      Distance = d;
      Point = candidate;
    }
  }
};

}  // namespace

std::optional<PointF> BendPoint(PointF last, PointF cursor, int mode) {
  const double dx = double(cursor.x) - last.x, dy = double(cursor.y) - last.y;
  const double m = std::min(std::fabs(dx), std::fabs(dy));
  PointF b;
  switch (mode) {
    // Mode 0 puts the straight part first and the diagonal last, and mode 1 the diagonal first.
    // Example, mode 1: last (0,0) and cursor (300,100) give (100,100). Modes 2 and 3 turn at a
    // right angle, moving in y first or in x first.
    case 0: b = {float(cursor.x - m * Sign(dx)), float(cursor.y - m * Sign(dy))}; break;
    case 1: b = {float(last.x + m * Sign(dx)), float(last.y + m * Sign(dy))}; break;
    case 2: b = {last.x, cursor.y}; break;
    case 3: b = {cursor.x, last.y}; break;
    default: return std::nullopt;
  }
  // A purely horizontal, vertical or exact 45° move needs no bend. For example, mode 0 with dy 0
  // gives m 0, so b equals the cursor.
  if (b == last || b == cursor) return std::nullopt;
  return b;
}

double CatchRadius(const Element& e, double zoom) {
  double r = 5000;
  switch (e.Kind) {
    case KindPad: r = e.OuterRadius(); break;
    case KindSmdPad: r = std::min(std::fabs(e.SmdSizeX()), std::fabs(e.SmdSizeY())) / 2; break;
    case KindTrack:
    case KindZone: r = e.LineWidth() / 2.0; break;
    case KindCircle: r = (double(e.OuterRadius()) - e.InnerRadius()) / 2; break;
    default: break;
  }
  // zoom is pixels per unit, so the radius is held between 8 and 50 pixels on screen. Example: a
  // base of 800 at zoom 0.001 is 0.8 pixels, so it rises to 8 pixels, which is 8000 units.
  if (zoom > 0) r = std::clamp(r * zoom, 8.0, 50.0) / zoom;
  return r;
}

Capture AutoCapture(const Board& board, PointF p, const CaptureRequest& request) {
  // A move reference within 10 pixels of the cursor wins before any element is considered.
  if (request.MoveReference && Dist(*request.MoveReference, p) < 10 / request.Zoom)
    return {*request.MoveReference, true};
  const LayerView view = LayerView::Of(board.Settings);
  auto usable = [&](const Element& e) { return IsSelectable(e, view) && !(request.SkipSelected && e.Selected); };
  // The elements whose catch points can lie within the largest catch radius
  // (50 pixels), in list order: from the index, or the whole list.
  std::vector<const Element*> near;
  // The index is used only when it matches the current list. Its reach of 50 pixels plus one unit
  // covers the largest possible catch radius.
  if (request.Index && request.Index->Describes(board.Objects) && request.Zoom > 0) {
    const double reach = 50 / request.Zoom + 1;
    RectI area;
    area.Include(p.x - reach, p.y - reach);
    area.Include(p.x + reach, p.y + reach);
    for (int i : request.Index->CandidatesIn(area)) near.push_back(board.Objects[i].get());
  } else {
    for (const auto& e : board.Objects) near.push_back(e.get());
  }
  BestCapture best;
  for (const Element* e : near) {
    // Pads are searched first. A pad centre in reach means nodes of tracks, zones and circles are
    // never offered.
    if (!IsAnyPad(*e) || !usable(*e)) continue;
    if (auto centre = CentreOf(*e)) best.Offer(*centre, p, CatchRadius(*e, request.Zoom));
  }
  if (!best.Point) {
    for (const Element* e : near) {
      if (!usable(*e)) continue;
      const double radius = CatchRadius(*e, request.Zoom);
      if (e->Kind == KindTrack || e->Kind == KindZone) {
        for (PointF node : e->Points) best.Offer(node, p, radius);
      } else if (e->Kind == KindCircle) {
        best.Offer({e->X, e->Y}, p, radius);
        // Only arcs, whose start and end angles differ, add their two end points at the middle of
        // the ring. A full circle catches only at its centre.
        if (e->StartAngle() != e->EndAngle()) {
          const double mid = (double(e->OuterRadius()) + e->InnerRadius()) / 2;
          best.Offer(PointOnCircle(*e, mid, e->StartAngle() / 1000.0), p, radius);
          best.Offer(PointOnCircle(*e, mid, e->EndAngle() / 1000.0), p, radius);
        }
      }
    }
  }
  if (best.Point) return {*best.Point, true};
  return {p, false};
}

Capture CursorPoint(const Board& board, PointF raw, const PlacementRule& rule) {
  // Ctrl with Shift turns capture off. Ctrl alone keeps capture but skips the grid.
  const bool capture = rule.CaptureOn && !(rule.Ctrl && rule.Shift);
  CaptureRequest request;
  request.Zoom = rule.Zoom;
  request.Index = rule.Index;
  if (capture) {
    const Capture first = AutoCapture(board, raw, request);
    if (first.Caught) return first;
  }
  if (rule.Ctrl) return {raw, false};
  const PointF snapped = SnapToGrid(raw, {board.Settings.ZeroX, board.Settings.ZeroY}, rule.Grid);
  // After snapping, capture is tried again around the grid point, so an element near the grid
  // point can still take the cursor.
  return capture ? AutoCapture(board, snapped, request) : Capture{snapped, false};
}

bool HasEnoughNodes(const Element& e) { return e.Points.size() >= (e.Kind == KindZone ? 3u : 2u); }

void CleanTrackNodes(Element& track, const ElementList& list, bool optimise) {
  auto& points = track.Points;
  const size_t minimum = track.Kind == KindZone ? 3 : 2;
  const double close = track.LineWidth() / 500.0;
  // Each pair of successive nodes closer than LineWidth/500 in both x and y loses its first node.
  // For example, width 1000 gives a tolerance of 2 units. Removal stops at 2 nodes, or 3 for a
  // zone.
  for (size_t i = 0; i + 1 < points.size() && points.size() > minimum;) {
    if (std::fabs(double(points[i].x) - points[i + 1].x) <= close &&
        std::fabs(double(points[i].y) - points[i + 1].y) <= close)
      points.erase(points.begin() + long(i));
    else
      ++i;
  }
  if (!optimise) return;
  auto direction = [](PointF a, PointF b) {
    // Directions are compared as rounded multiples of 1/10000 radian, so tiny float differences do
    // not keep a straight node.
    return RoundHalfEven64(std::atan2(double(b.y) - a.y, double(b.x) - a.x) * 10000);
  };
  auto between = [](PointF a, PointF m, PointF b) {
    return m.x >= std::min(a.x, b.x) && m.x <= std::max(a.x, b.x) && m.y >= std::min(a.y, b.y) &&
           m.y <= std::max(a.y, b.y);
  };
  auto nearPad = [&](PointF node) {
    for (const auto& e : list) {
      if (!IsAnyPad(*e) || !IsOnLayer(*e, track.Layer, true)) continue;
      const auto centre = CentreOf(*e);
      // A node within 5000 units of a pad centre on the track's layer counts as near a pad and is
      // kept, even on a straight line.
      if (centre && std::fabs(double(centre->x) - node.x) <= 5000 && std::fabs(double(centre->y) - node.y) <= 5000)
        return true;
    }
    return false;
  };
  const bool closed = track.Kind == KindZone;
  // A zone is closed, so every node is checked with wrap-around neighbours. An open track skips
  // its first and last nodes.
  for (size_t i = closed ? 0 : 1; points.size() > minimum && i < points.size();) {
    if (!closed && i + 1 >= points.size()) break;
    const PointF prev = points[(i + points.size() - 1) % points.size()];
    const PointF node = points[i];
    const PointF next = points[(i + 1) % points.size()];
    if (direction(prev, node) == direction(node, next) && between(prev, node, next) && !nearPad(node)) {
      points.erase(points.begin() + long(i));
      // After an erase, the closed case steps back one node, because the previous node now has a
      // new neighbour. The open case re-checks index i, which now holds the next node.
      if (closed && i > 0) --i;
    } else {
      ++i;
    }
  }
}

Measurement Measure(PointF start, PointF end) {
  Measurement m;
  m.Dx = double(end.x) - start.x;
  m.Dy = double(end.y) - start.y;
  m.Distance = std::hypot(m.Dx, m.Dy);
  // Absolute differences put the angle between 0 and 90 degrees whatever the direction. A
  // zero-length measurement reports 0.
  m.AngleDegrees = m.Distance == 0 ? 0 : std::atan2(std::fabs(m.Dy), std::fabs(m.Dx)) * 180 / std::numbers::pi;
  return m;
}

void ResetSolderMask(ElementList& list) {
  // Pads on copper layers get a mask value of 1, and every other element 0, overwriting any
  // earlier value.
  for (auto& e : list) e->SolderMask = IsAnyPad(*e) && IsCopperLayer(e->Layer) ? 1 : 0;
}

}  // namespace lumvek
