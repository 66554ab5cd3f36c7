/*
 * Turns each kind of element into integer contours: round-capped segments for tracks, zone borders
 * and text strokes, arc-point polygons for round pads and circles, corner polygons or offset edges
 * for rectangular pads. ElementOutlines dispatches on the kind and applies Grow, SegmentOutline
 * and ArcPoints supply the shared shapes, and contours are appended so one Outline can gather
 * several elements.
 */
#include "geometry/outlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/padshapes.h"
#include "model/rounding.h"

namespace lumvek {

namespace {
constexpr double kPi = std::numbers::pi;

// p moved by (dx, dy), kept inside the integer range: damaged documents hold
// points near its ends.
PointI Moved(PointI p, int64_t dx, int64_t dy) { return {ClampToInt32(p.x + dx), ClampToInt32(p.y + dy)}; }

PointI Offset(PointI p, double angle, double distance) {
  return {RoundHalfEven(p.x + std::cos(angle) * distance), RoundHalfEven(p.y + std::sin(angle) * distance)};
}

// Round-capped segments along consecutive distinct points; flat ends as asked.
void PolylineOutline(const std::vector<PointI>& pts, int32_t width, bool flatStart, bool flatEnd, bool closed,
                     int coincideOffset, Outline& into) {
  std::vector<std::pair<PointI, PointI>> segments;
  for (size_t i = 1; i < pts.size(); ++i)
    if (!(pts[i] == pts[i - 1])) segments.emplace_back(pts[i - 1], pts[i]);
  // Closed only when the last point differs from the first, so an explicitly closed list gets no
  // zero-length edge.
  if (closed && pts.size() > 1 && !(pts.back() == pts.front())) segments.emplace_back(pts.back(), pts.front());
  if (segments.empty()) {
    if (pts.empty()) return;
    const PointI p = pts.front();
    // One point, or only repeated ones, still gives a round dot: a segment from the point to the
    // point shifted by coincideOffset on both axes.
    into.push_back(SegmentOutline(p, Moved(p, coincideOffset, coincideOffset), width, false, false));
    return;
  }
  for (size_t i = 0; i < segments.size(); ++i) {
    const bool first = i == 0, last = i + 1 == segments.size();
    // Flat ends apply only to an open polyline, at its first segment's start and its last
    // segment's end; SegmentOutline takes the p2 flag first.
    into.push_back(SegmentOutline(segments[i].first, segments[i].second, width, !closed && last && flatEnd,
                                  !closed && first && flatStart));
  }
}

std::vector<PointI> RoundedPoints(const std::vector<PointF>& pts) {
  std::vector<PointI> out;
  out.reserve(pts.size());
  for (const auto& p : pts) out.push_back(Rounded(p));
  return out;
}

int EvenUp(int n) { return (n % 2 == 0) ? n : n + 1; }

PointI CirclePoint(PointI centre, double radius, double degrees) {
  const double a = degrees * kPi / 180.0;
  return {RoundHalfEven(centre.x + radius * std::cos(a)), RoundHalfEven(centre.y + radius * std::sin(a))};
}

void CircleOutline(const Element& e, double grow, Outline& into) {
  const PointI c = Rounded({e.X, e.Y});
  const double ro = double(e.OuterRadius()) + grow / 2;
  // Grow moves both ring edges out by grow/2; the inner radius stays at least 100 below the outer,
  // so the ring keeps a width.
  const double ri = std::min(double(e.InnerRadius()) - grow / 2, ro - 100);
  const double start = e.StartAngle() / 1000.0, stop = e.EndAngle() / 1000.0;
  double sweep = stop - start;
  if (sweep == 0) sweep = 360;
  // Angles are stored in thousandths of a degree; equal ends mean a full turn, and a start of 350
  // with a stop of 10 gives a sweep of 20.
  if (sweep < 0) sweep += 360;
  const double b = (ro - ri) / 2;
  const double rc = ri + b;
  if (e.Filled()) {
    const int n0 = RoundHalfEven(ro / 1000);
    // The count is even: n0 + 4 for even n0, n0 + 3 for odd; ro = 12,400 gives n0 = 12 and 16
    // points.
    const int n = n0 + 3 + (n0 % 2 == 0 ? 1 : 0);
    Contour disc;
    ArcPoints(disc, c, CirclePoint(c, ro, start), CirclePoint(c, ro, stop), false, n, 2 * ro);
    into.push_back(std::move(disc));
    into.push_back(SegmentOutline(CirclePoint(c, rc, stop), CirclePoint(c, rc, start), RoundHalfEven(2 * b), false,
                                  false));
    return;
  }
  const int m = RoundHalfEven(ro / 5000) + 24;
  // Points per full turn grow with the radius, then are scaled by the sweep and made even: ro =
  // 50,000 at 90 degrees gives 34, then 8.5, which rounds to 8.
  const int o = std::max(1, EvenUp(RoundHalfEven(m * sweep / 360)));
  Contour ring;
  // One contour: the outer arc counterclockwise from start to stop, then the inner arc clockwise
  // back.
  ring.push_back(CirclePoint(c, ro, start));
  ArcPoints(ring, c, CirclePoint(c, ro, start), CirclePoint(c, ro, stop), false, o, 2 * ro);
  ring.push_back(CirclePoint(c, ri, stop));
  ArcPoints(ring, c, CirclePoint(c, ri, stop), CirclePoint(c, ri, start), true, o, 2 * ri);
  into.push_back(std::move(ring));
  const int v = EvenUp(RoundHalfEven(b / 1000)) + 8;
  for (double angle : {stop, start}) {
    const PointI cap = CirclePoint(c, rc, angle);
    const PointI onCap = Moved(cap, RoundHalfEven(b), 0);
    Contour end;
    // Equal start and end make a full circle of diameter 2b, the round cap at each end of the
    // ring.
    ArcPoints(end, cap, onCap, onCap, false, v, 2 * b);
    into.push_back(std::move(end));
  }
}

void EdgeContours(const std::vector<PointF>& corners, double offset, Outline& into) {
  // Each edge moved outward: to the left of the edge direction for a clockwise
  // polygon (the stored corner order), to the right for a counter-clockwise one.
  const size_t n = corners.size();
  double area = 0;
  for (size_t i = 0; i < n; ++i) {
    const auto& a = corners[i];
    const auto& b = corners[(i + 1) % n];
    area += double(a.x) * b.y - double(b.x) * a.y;
  }
  // By the shoelace sum a negative area is clockwise with y up; (-dy, dx) is the left normal, and
  // left flips it for the other orientation.
  const double left = area < 0 ? 1 : -1;
  for (size_t i = 0; i < n; ++i) {
    const PointF a = corners[i], b = corners[(i + 1) % n];
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double len = std::hypot(dx, dy);
    if (len == 0) continue;
    const double nx = -dy / len * left, ny = dx / len * left;
    // Each result is a two-point contour: the edge shifted by offset along its outward normal.
    into.push_back({{RoundHalfEven(a.x + nx * offset), RoundHalfEven(a.y + ny * offset)},
                    {RoundHalfEven(b.x + nx * offset), RoundHalfEven(b.y + ny * offset)}});
  }
}
}  // namespace

Contour SegmentOutline(PointI p1, PointI p2, int32_t width, bool flatAtP2, bool flatAtP1) {
  const double e = DirectionCounterclockwise(p1, p2);
  const int32_t ox = RoundHalfEven(std::sin(e) * width / 2.0);
  const int32_t oy = RoundHalfEven(std::cos(e) * width / 2.0);
  // Each round end gets three arc points plus one per 3000 units of width; width 6000 gives 5.
  const int k = width / 3000 + 3;
  // A flat end has corners 45 degrees either side of the direction at about √2 times half the
  // width, so it is square and reaches half the width past the point.
  const double corner = width / 2.0 * 1.414;
  Contour out;
  out.reserve(2 * k + 4);
  if (flatAtP2) {
    out.push_back(Offset(p2, e - kPi / 4, corner));
    out.push_back(Offset(p2, e + kPi / 4, corner));
  } else {
    const PointI right = Moved(p2, ox, -int64_t(oy));
    out.push_back(right);
    ArcPoints(out, p2, right, Moved(p2, -int64_t(ox), oy), false, k, width);
  }
  if (flatAtP1) {
    out.push_back(Offset(p1, e + 3 * kPi / 4, corner));
    out.push_back(Offset(p1, e - 3 * kPi / 4, corner));
  } else {
    const PointI left = Moved(p1, -int64_t(ox), oy);
    out.push_back(left);
    ArcPoints(out, p1, left, Moved(p1, ox, -int64_t(oy)), false, k, width);
  }
  return out;
}

void ArcPoints(Contour& list, PointI centre, PointI start, PointI end, bool clockwise, int count, double diameter) {
  const double s = DirectionCounterclockwise(centre, start);
  double t = DirectionCounterclockwise(centre, end);
  if (t == s) t = s + 2 * kPi;
  double sweep = std::fabs(s - t);
  const bool wrongOrder = clockwise ? s < t : s > t;
  // If the directions lie in the wrong order for the asked turn, the complementary angle is used,
  // unless the sweep is already a whole turn.
  if (std::fabs(sweep - 2 * kPi) > 0.02 && wrongOrder) sweep = 2 * kPi - sweep;
  // Only the directions of start and end count: the points lie at diameter/2 from the centre.
  const double radius = diameter / 2;
  // The start point itself is not appended; the last point lies in the direction of end.
  for (int i = 1; i <= count; ++i) {
    const double theta = clockwise ? s - sweep * i / count : s + sweep * i / count;
    list.push_back(Moved(centre, RoundHalfEven(std::cos(theta) * radius), RoundHalfEven(std::sin(theta) * radius)));
  }
}

std::vector<PointF> PadPointsWithMargin(const Element& pad, double margin) {
  // The margin applies to a bare copy holding kind, position, outer radius, shape and points, so
  // the pad itself stays unchanged.
  if (margin == 0) return pad.Points;
  Element copy;
  copy.Kind = pad.Kind;
  copy.X = pad.X;
  copy.Y = pad.Y;
  copy.SetOuterRadius(pad.OuterRadius());
  copy.SetShape(pad.Shape());
  copy.Points = pad.Points;
  RebuildPad(copy, 0, margin);
  return copy.Points;
}

std::vector<PointF> SmdCornersGrown(const Element& smd, double d) {
  if (d == 0 || smd.Points.size() < 4) return smd.Points;
  // d is added to each side length, so each edge moves out by d/2; a side shrunk below zero is
  // held at zero.
  const double w = Distance(smd.Points[0], smd.Points[1]) + d;
  const double h = Distance(smd.Points[1], smd.Points[2]) + d;
  const PointF centre = SmdCentre(smd);
  auto corners = SmdCorners(centre, std::max(w, 0.0), std::max(h, 0.0));
  RotatePoints(corners, centre, -SmdAngle(smd));
  return corners;
}

void ElementOutlines(const Element& e, Outline& into, const OutlineOptions& options) {
  const double d = options.Grow;
  switch (e.Kind) {
    case KindPad: {
      // Grow counts both sides, so the margin is half of it.
      const double margin = RoundHalfEven(d / 2);
      const std::vector<PointF> pts = PadPointsWithMargin(e, margin);
      if (pts.size() < 2) return;
      const PointI p0 = Rounded(pts[0]), p1 = Rounded(pts[1]);
      if (e.Shape() == FormRound) {
        const int f = RoundHalfEven(e.OuterRadius() / 2500.0);
        // An outer radius of 20,000 gives f = 8 and 20 points, on a circle round the element
        // position whose diameter is the distance from pts[0] to pts[1].
        const int n = f + (f % 2) + 12;
        Contour circle;
        ArcPoints(circle, Rounded({e.X, e.Y}), p0, p0, false, n, Distance(p0, p1));
        into.push_back(std::move(circle));
      } else if (e.Shape() == FormOvalH || e.Shape() == FormOvalV) {
        into.push_back(SegmentOutline(p0, p1, RoundHalfEven(Distance(p0, p1) + 2 * margin), false, false));
      } else if (options.OffsetEdges && (e.Shape() == FormSquare || e.Shape() == FormRectH || e.Shape() == FormRectV)) {
        EdgeContours(pts, options.EdgeOffset, into);
      } else {
        into.push_back(RoundedPoints(pts));
      }
      return;
    }
    case KindSmdPad: {
      const auto corners = SmdCornersGrown(e, d);
      if (corners.size() < 3) return;
      if (options.OffsetEdges)
        EdgeContours(corners, options.EdgeOffset, into);
      else
        into.push_back(RoundedPoints(corners));
      return;
    }
    case KindTrack: {
      // At least 100 units wide, even when a negative grow would shrink it further.
      const int32_t width = std::max(RoundHalfEven(e.LineWidth() + d), 100);
      PolylineOutline(RoundedPoints(e.Points), width, IsFlatStart(e), IsFlatEnd(e), false, 100, into);
      return;
    }
    case KindZone: {
      const int32_t width = std::max(RoundHalfEven(e.LineWidth() + d), 100);
      PolylineOutline(RoundedPoints(e.Points), width, false, false, true, 1, into);
      return;
    }
    case KindCircle:
      CircleOutline(e, d, into);
      return;
    case KindText:
      for (const auto& stroke : e.Strokes) {
        const auto pts = RoundedPoints(stroke->Points);
        const int32_t width = RoundHalfEven(stroke->LineWidth() + d);
        // Each stroke segment is outlined on its own; a one-point stroke becomes a dot.
        for (size_t i = 1; i < pts.size(); ++i) into.push_back(SegmentOutline(pts[i - 1], pts[i], width, false, false));
        if (pts.size() == 1) into.push_back(SegmentOutline(pts[0], pts[0], width, false, false));
      }
      return;
    default:
      return;
  }
}

Outline ElementOutlines(const Element& e, const OutlineOptions& options) {
  Outline out;
  ElementOutlines(e, out, options);
  return out;
}

}  // namespace lumvek
