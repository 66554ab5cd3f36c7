/*
 * Builds the copper of an element as the Gerber writer draws it, with coordinates rounded to whole
 * units. A shape is made of capsules (a segment swept by a disc), regions (polygons), stroked arcs
 * and filled circle segments. Each part carries its own box, and the shape carries their union.
 * ShapeDistance takes the least distance over all part pairs, skipping pairs whose boxes are
 * already too far apart. It stops once the distance falls under a threshold or the shapes overlap.
 * ShapesTouch is that test with a threshold of almost zero.
 */
#include "check/drawnshapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/padshapes.h"
#include "geometry/units.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// The starting distance of Near, so the first part pair always replaces it.
constexpr double Far = std::numeric_limits<double>::infinity();

PointD Sub(PointD a, PointD b) { return {a.x - b.x, a.y - b.y}; }
double Dot(PointD a, PointD b) { return a.x * b.x + a.y * b.y; }
double Cross(PointD a, PointD b) { return a.x * b.y - a.y * b.x; }
double Length(PointD a) { return std::hypot(a.x, a.y); }
PointD Mid(PointD a, PointD b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// A point as the writer rounds it.
PointD G(PointF p) { return {double(RoundHalfEven(p.x)), double(RoundHalfEven(p.y))}; }

// ---- Distances between the centre lines of the parts ----

struct Near {
  // Take keeps the first of equally near candidates, because it replaces only on a strictly
  // smaller distance.
  double Distance = Far;
  PointD P, Q;  // on the first and on the second
  void Take(double d, PointD p, PointD q) {
    if (d < Distance) *this = {d, p, q};
  }
};

// A zero-length segment returns its start. Otherwise the projection is clamped to the segment: p
// (5,5) against (0,0)–(10,0) gives t 0.5 and the point (5,0).
PointD ClosestOnSegment(PointD p, PointD a, PointD b) {
  const PointD ab = Sub(b, a);
  const double l2 = Dot(ab, ab);
  if (l2 <= 0) return a;
  const double t = std::clamp(Dot(Sub(p, a), ab) / l2, 0.0, 1.0);
  return {a.x + t * ab.x, a.y + t * ab.y};
}

int Sign(double v) { return (v > 0) - (v < 0); }

// A bounding-box test. It means "on the segment" only for points already known to be collinear.
bool OnSegment(PointD p, PointD a, PointD b) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// Segment a–b against c–d; the end points are whole units (or exact halves),
// so the orientation tests are exact.
Near SegmentSegment(PointD a, PointD b, PointD c, PointD d) {
  Near n;
  // o1 and o2 give the sides of c and d relative to a–b, and o3 and o4 the sides of a and b
  // relative to c–d.
  const int o1 = Sign(Cross(Sub(b, a), Sub(c, a))), o2 = Sign(Cross(Sub(b, a), Sub(d, a)));
  const int o3 = Sign(Cross(Sub(d, c), Sub(a, c))), o4 = Sign(Cross(Sub(d, c), Sub(b, c)));
  // Strictly opposite signs on both sides mean a proper crossing: distance 0 at the intersection
  // point.
  if (o1 * o2 < 0 && o3 * o4 < 0) {
    const PointD ab = Sub(b, a), cd = Sub(d, c);
    const double t = Cross(Sub(c, a), cd) / Cross(ab, cd);
    const PointD x{a.x + t * ab.x, a.y + t * ab.y};
    n.Take(0, x, x);
    return n;
  }
  // Collinear overlap or an end point lying on the other segment also gives 0.
  if (o1 == 0 && OnSegment(c, a, b)) n.Take(0, c, c);
  if (o2 == 0 && OnSegment(d, a, b)) n.Take(0, d, d);
  if (o3 == 0 && OnSegment(a, c, d)) n.Take(0, a, a);
  if (o4 == 0 && OnSegment(b, c, d)) n.Take(0, b, b);
  if (n.Distance == 0) return n;
  // Segments that do not meet are nearest at one of the four end points, so those four projections
  // are enough.
  for (PointD p : {a, b}) {
    const PointD q = ClosestOnSegment(p, c, d);
    n.Take(Length(Sub(p, q)), p, q);
  }
  for (PointD q : {c, d}) {
    const PointD p = ClosestOnSegment(q, a, b);
    n.Take(Length(Sub(p, q)), p, q);
  }
  return n;
}

bool InPolygon(const std::vector<PointD>& poly, PointD p) {
  bool inside = false;
  // An even-odd ray cast towards +x, with j trailing i so the closing edge is included. A point
  // exactly on an edge may come out either way.
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const PointD& a = poly[i];
    const PointD& b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// A sweep within 1e-12 of 2π counts as a full circle.
bool IsFull(const DrawnPart& arc) { return arc.Sweep >= TwoPi - 1e-12; }

bool AngleOnArc(const DrawnPart& arc, double angle) {
  if (IsFull(arc)) return true;
  // The angle relative to Start, in [0, 2π). Example: Start 350° and Sweep 20°, so an angle of 5°
  // gives 15° and lies on the arc. The tolerance accepts both end angles.
  double relative = std::fmod(angle - arc.Start, TwoPi);
  if (relative < 0) relative += TwoPi;
  return relative <= arc.Sweep + 1e-12 || relative >= TwoPi - 1e-12;
}

PointD ArcPoint(const DrawnPart& arc, double angle) {
  return {arc.A.x + arc.ArcRadius * std::cos(angle), arc.A.y + arc.ArcRadius * std::sin(angle)};
}

bool PointOnArcSide(const DrawnPart& arc, PointD p) {
  return AngleOnArc(arc, std::atan2(p.y - arc.A.y, p.x - arc.A.x));
}

// The nearest point of the arc's centre line to p.
Near PointArc(PointD p, const DrawnPart& arc) {
  // The returned Q is the nearest point on the arc's centre line. Pen radii are not subtracted
  // here.
  Near n;
  const PointD v = Sub(p, arc.A);
  const double r = Length(v);
  // At the centre every arc point is equally far, so the start point stands in.
  if (r == 0) {
    n.Take(arc.ArcRadius, p, ArcPoint(arc, arc.Start));
    return n;
  }
  // When p's direction falls on the arc, the nearest point is radial: R 1000 and p at 1500 give
  // 500.
  if (AngleOnArc(arc, std::atan2(v.y, v.x))) {
    n.Take(std::fabs(r - arc.ArcRadius), p, {arc.A.x + v.x / r * arc.ArcRadius, arc.A.y + v.y / r * arc.ArcRadius});
    return n;
  }
  // Otherwise the nearest point is one of the arc's two ends.
  for (double angle : {arc.Start, arc.Start + arc.Sweep}) {
    const PointD q = ArcPoint(arc, angle);
    n.Take(Length(Sub(p, q)), p, q);
  }
  return n;
}

// The segment's nearest approach to the arc's centre line: at the segment's
// ends, at the arc's ends, where the segment crosses the circle, or at the
// segment's point nearest the centre.
Near SegmentArc(PointD a, PointD b, const DrawnPart& arc) {
  // Both ends of the segment against the arc.
  Near n;
  for (PointD p : {a, b}) {
    const Near m = PointArc(p, arc);
    n.Take(m.Distance, m.P, m.Q);
  }
  // A full circle has no ends to test.
  if (!IsFull(arc))
    for (double angle : {arc.Start, arc.Start + arc.Sweep}) {
      const PointD q = ArcPoint(arc, angle);
      const PointD p = ClosestOnSegment(q, a, b);
      n.Take(Length(Sub(p, q)), p, q);
    }
  // The foot of the perpendicular from the centre is where the segment comes nearest to or
  // farthest from the circle.
  const PointD foot = ClosestOnSegment(arc.A, a, b);
  if (PointOnArcSide(arc, foot)) {
    const Near f = PointArc(foot, arc);
    n.Take(f.Distance, f.P, f.Q);
  }
  // Crossings of the circle: |a + t (b − a) − c|² = r².
  const PointD d = Sub(b, a), m = Sub(a, arc.A);
  // Coefficients of qa·t² + qb·t + qc = 0. Roots in [0, 1] whose point lies on the arc are real
  // contacts.
  const double qa = Dot(d, d), qb = 2 * Dot(m, d), qc = Dot(m, m) - arc.ArcRadius * arc.ArcRadius;
  // qa is 0 only for a zero-length segment, which its end points already cover.
  if (qa > 0) {
    const double disc = qb * qb - 4 * qa * qc;
    if (disc >= 0) {
      const double s = std::sqrt(disc);
      for (double t : {(-qb - s) / (2 * qa), (-qb + s) / (2 * qa)}) {
        if (t < 0 || t > 1) continue;
        const PointD x{a.x + t * d.x, a.y + t * d.y};
        if (PointOnArcSide(arc, x)) n.Take(0, x, x);
      }
    }
  }
  return n;
}

Near ArcArc(const DrawnPart& a, const DrawnPart& b) {
  // Candidates are the end points of each arc against the other, the points on the line through
  // the centres, and the crossings of the two circles. swapped keeps P on a and Q on b.
  Near n;
  auto take = [&](const Near& m) { n.Take(m.Distance, m.P, m.Q); };
  auto swapped = [](Near m) {
    std::swap(m.P, m.Q);
    return m;
  };
  if (!IsFull(a))
    for (double angle : {a.Start, a.Start + a.Sweep}) take(PointArc(ArcPoint(a, angle), b));
  if (!IsFull(b))
    for (double angle : {b.Start, b.Start + b.Sweep}) take(swapped(PointArc(ArcPoint(b, angle), a)));
  const PointD c = Sub(b.A, a.A);
  const double D = Length(c);
  // Concentric arcs that share a direction are |ra − rb| apart. If they share none, only the
  // end-point candidates remain.
  if (D < 1e-9) {
    // Concentric: wherever the two reach the same direction they are |ra − rb| apart.
    if (IsFull(a) || IsFull(b) || AngleOnArc(a, b.Start) || AngleOnArc(b, a.Start)) {
      const double angle = IsFull(a) ? b.Start : a.Start;
      n.Take(std::fabs(a.ArcRadius - b.ArcRadius), ArcPoint(a, angle), ArcPoint(b, angle));
    }
    return n;
  }
  const PointD u{c.x / D, c.y / D};
  // The points where each circle meets the line through both centres, on both sides, are where
  // circle-to-circle distance is extreme.
  for (double s : {1.0, -1.0}) {
    const PointD p{a.A.x + s * a.ArcRadius * u.x, a.A.y + s * a.ArcRadius * u.y};
    if (PointOnArcSide(a, p)) take(PointArc(p, b));
    const PointD q{b.A.x + s * b.ArcRadius * u.x, b.A.y + s * b.ArcRadius * u.y};
    if (PointOnArcSide(b, q)) take(swapped(PointArc(q, a)));
  }
  // Crossings of the two circles.
  const double along = (a.ArcRadius * a.ArcRadius - b.ArcRadius * b.ArcRadius + D * D) / (2 * D);
  const double h2 = a.ArcRadius * a.ArcRadius - along * along;
  if (h2 >= 0) {
    const double h = std::sqrt(h2);
    const PointD base{a.A.x + along * u.x, a.A.y + along * u.y};
    for (double s : {1.0, -1.0}) {
      const PointD x{base.x - s * h * u.y, base.y + s * h * u.x};
      if (PointOnArcSide(a, x) && PointOnArcSide(b, x)) n.Take(0, x, x);
    }
  }
  return n;
}

// A point that surely lies in the part, for containment tests.
PointD InnerPoint(const DrawnPart& p) {
  // The point is always on the part or its centre line: a capsule's first end, a region's first
  // vertex, an arc's start, the midpoint of a filled segment's chord.
  switch (p.Type) {
    case DrawnPart::Capsule: return p.A;
    case DrawnPart::Region: return p.Points.front();
    case DrawnPart::Arc: return ArcPoint(p, p.Start);
    case DrawnPart::FilledSegment: return Mid(ArcPoint(p, p.Start), ArcPoint(p, p.Start + p.Sweep));
  }
  return p.A;
}

bool InFilledSegment(const DrawnPart& s, PointD p) {
  // Inside the circle and on the arc's side of the chord. A point on the chord counts as inside.
  if (Length(Sub(p, s.A)) > s.ArcRadius) return false;
  const PointD from = ArcPoint(s, s.Start), to = ArcPoint(s, s.Start + s.Sweep);
  const PointD middle = ArcPoint(s, s.Start + s.Sweep / 2);
  const double side = Cross(Sub(to, from), Sub(p, from)), arcSide = Cross(Sub(to, from), Sub(middle, from));
  return side == 0 || Sign(side) == Sign(arcSide);
}

// The region's edges against a centre line given as a function of an edge.
template <typename EdgeDistance>
Near RegionEdges(const std::vector<PointD>& poly, EdgeDistance distance) {
  // The closing edge runs from the last vertex to the first, because j trails i. The scan stops at
  // the first contact.
  Near n;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Near m = distance(poly[j], poly[i]);
    n.Take(m.Distance, m.P, m.Q);
    if (n.Distance == 0) break;
  }
  return n;
}

// Swaps P and Q so they again lie on the first and the second part.
Near Swap(Near m) {
  std::swap(m.P, m.Q);
  return m;
}

// Distance between two parts' copper (≤ 0 when they overlap).
Near PartDistance(const DrawnPart& a, const DrawnPart& b) {
  using K = DrawnPart;
  // A filled segment is only tested for containing an inner point of the other part. Each one is
  // made in CircleShape together with its arc and chord capsule, and those parts supply the
  // distances to its edges. With no containment the distance stays infinite.
  if (a.Type == K::FilledSegment || b.Type == K::FilledSegment) {
    const DrawnPart& s = a.Type == K::FilledSegment ? a : b;
    const DrawnPart& o = a.Type == K::FilledSegment ? b : a;
    Near n;
    const PointD p = InnerPoint(o);
    if (InFilledSegment(s, p)) n.Take(0, p, p);
    if (o.Type == K::FilledSegment || o.Type == K::Region) {
      const PointD q = InnerPoint(s);
      if (o.Type == K::FilledSegment ? InFilledSegment(o, q) : InPolygon(o.Points, q)) n.Take(0, q, q);
    }
    return n;
  }
  // Orders each pair so a.Type ≤ b.Type, leaving only half the combinations to handle. The swap
  // puts P and Q back on the caller's order.
  if (b.Type < a.Type) return Swap(PartDistance(b, a));
  // Now a.Type ≤ b.Type: Capsule < Region < Arc.
  Near n;
  switch (a.Type) {
    case K::Capsule:
      if (b.Type == K::Capsule) {
        n = SegmentSegment(a.A, a.B, b.A, b.B);
        // Subtracting both pen radii turns the centre-line distance into the copper gap. A
        // negative gap means overlap.
        n.Distance -= a.Radius + b.Radius;
      } else if (b.Type == K::Region) {
        // If the capsule's first end lies inside the region, they overlap. Otherwise the nearest
        // approach is to a region edge, less the pen radius.
        if (InPolygon(b.Points, a.A)) {
          n.Take(0, a.A, a.A);
          return n;
        }
        n = RegionEdges(b.Points, [&](PointD p, PointD q) { return SegmentSegment(a.A, a.B, p, q); });
        n.Distance -= a.Radius;
      } else {
        n = SegmentArc(a.A, a.B, b);
        n.Distance -= a.Radius + b.Radius;
      }
      return n;
    case K::Region:
      if (b.Type == K::Region) {
        // A region lying wholly inside the other is caught by this vertex test, because the edges
        // then never meet.
        if (InPolygon(b.Points, a.Points.front())) {
          n.Take(0, a.Points.front(), a.Points.front());
          return n;
        }
        if (InPolygon(a.Points, b.Points.front())) {
          n.Take(0, b.Points.front(), b.Points.front());
          return n;
        }
        // Every edge pair is compared; the inner scan stops at a contact but the outer one goes
        // on.
        return RegionEdges(a.Points, [&](PointD p, PointD q) {
          return RegionEdges(b.Points, [&](PointD r, PointD s) { return SegmentSegment(p, q, r, s); });
        });
      }
      {
        const PointD start = ArcPoint(b, b.Start);
        // An arc starting inside the region overlaps it. Otherwise the edges against the arc's
        // centre line decide, less its pen.
        if (InPolygon(a.Points, start)) {
          n.Take(0, start, start);
          return n;
        }
        n = RegionEdges(a.Points, [&](PointD p, PointD q) { return SegmentArc(p, q, b); });
        n.Distance -= b.Radius;
        return n;
      }
    case K::Arc:
      n = ArcArc(a, b);
      n.Distance -= a.Radius + b.Radius;
      return n;
    default: return n;
  }
}

RectI PartBounds(const DrawnPart& p) {
  // Every box is grown by one unit beyond the copper so rounding cannot push the copper outside
  // it.
  RectI r;
  auto include = [&](PointD q, double grow) {
    r.Include(q.x - grow, q.y - grow);
    r.Include(q.x + grow, q.y + grow);
  };
  switch (p.Type) {
    case DrawnPart::Capsule:
      // A capsule's box covers both ends plus the pen radius.
      include(p.A, p.Radius + 1);
      include(p.B, p.Radius + 1);
      break;
    case DrawnPart::Region:
      for (PointD q : p.Points) include(q, 1);
      break;
    case DrawnPart::Arc:
    // For an arc or filled segment the box is the whole circle plus the pen, whatever the sweep.
    case DrawnPart::FilledSegment: include(p.A, p.ArcRadius + p.Radius + 1); break;
  }
  return r;
}

// The Euclidean gap between two boxes, 0 when they overlap: a MaxX of 10 against a MinX of 13,
// with overlapping y, gives 3. It never exceeds the distance of parts lying inside the boxes,
// which makes it safe for pruning.
double BoxGap(const RectI& a, const RectI& b) {
  const double dx = std::max({0.0, double(a.MinX) - b.MaxX, double(b.MinX) - a.MaxX});
  const double dy = std::max({0.0, double(a.MinY) - b.MaxY, double(b.MinY) - a.MaxY});
  return std::hypot(dx, dy);
}

// Collects parts into one DrawnShape. Negative radii become 0, and regions with fewer than 3
// points are dropped. Take moves the shape out, so each maker serves one shape.
class ShapeMaker {
 public:
  void Capsule(PointD a, PointD b, double radius) {
    DrawnPart p;
    p.Type = DrawnPart::Capsule;
    p.A = a;
    p.B = b;
    p.Radius = std::max(radius, 0.0);
    Add(std::move(p));
  }
  void Region(std::vector<PointD> points) {
    if (points.size() < 3) return;
    DrawnPart p;
    p.Type = DrawnPart::Region;
    p.Points = std::move(points);
    Add(std::move(p));
  }
  void Arc(DrawnPart::Kind kind, PointD centre, double arcRadius, double start, double sweep, double pen) {
    DrawnPart p;
    p.Type = kind;
    p.A = centre;
    p.ArcRadius = std::max(arcRadius, 0.0);
    p.Start = start;
    p.Sweep = sweep;
    p.Radius = std::max(pen, 0.0);
    Add(std::move(p));
  }

  // A track or text stroke: a round pen along the points, squared-off ends
  // reaching as far as the round ones would.
  void Stroke(const Element& track) {
    // One capsule per segment, between rounded points.
    const auto& pts = track.Points;
    if (pts.size() < 2) return;  // a single point only moves the pen
    const double r = std::max(0.0, double(track.LineWidth()) / 2);
    for (size_t i = 1; i < pts.size(); ++i) Capsule(G(pts[i - 1]), G(pts[i]), r);
    // The square caps only add corners, because the round pen already reaches half the width past
    // each end.
    if (IsFlatStart(track)) SquareCap(pts[0], pts[1], r);
    if (IsFlatEnd(track)) SquareCap(pts[pts.size() - 1], pts[pts.size() - 2], r);
  }

  DrawnShape Take() { return std::move(shape_); }

 private:
  void SquareCap(PointF end, PointF inner, double h) {
    // Uses the unrounded points for direction, and rounds only the corners. A zero-length end
    // segment gets no cap.
    const double dx = double(end.x) - inner.x, dy = double(end.y) - inner.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return;
    const double ux = dx / length, uy = dy / length, nx = -uy, ny = ux;
    auto corner = [&](double sn, double su) {
      return PointD{double(RoundHalfEven(end.x + sn * h * nx + su * h * ux)),
                    double(RoundHalfEven(end.y + sn * h * ny + su * h * uy))};
    };
    // A rectangle 2h wide, running from the end point to h beyond it.
    Region({corner(-1, 0), corner(1, 0), corner(1, 1), corner(-1, 1)});
  }

  void Add(DrawnPart p) {
    p.Box = PartBounds(p);
    shape_.Bounds.Unite(p.Box);
    shape_.Parts.push_back(std::move(p));
  }
  DrawnShape shape_;
};

// Bare holes draw nothing. Round pads are a disc of the rounded outer radius. Ovals are a capsule
// between the first two stored points. Polygon forms use all stored points, and any other form
// draws nothing.
void PadCopper(const Element& pad, ShapeMaker& make) {
  if (IsBareHole(pad)) return;
  const double R = RoundHalfEven(pad.OuterRadius());
  const auto& stored = pad.Points;
  switch (pad.Shape()) {
    case FormRound: make.Capsule(G({pad.X, pad.Y}), G({pad.X, pad.Y}), R); return;
    case FormOvalH:
    case FormOvalV:
      if (stored.size() >= 2) make.Capsule(G(stored[0]), G(stored[1]), R);
      return;
    case FormOctagon:
    case FormSquare:
    case FormOctagonH:
    case FormRectH:
    case FormOctagonV:
    case FormRectV: {
      std::vector<PointD> points;
      for (const PointF& p : stored) points.push_back(G(p));
      make.Region(std::move(points));
      return;
    }
    default: return;
  }
}

void SmdShape(const Element& smd, ShapeMaker& make) {
  if (smd.Points.size() < 4) return;
  // The angle is normalised to [0, 360).
  double a = std::fmod(SmdAngle(smd), 360.0);
  if (a < 0) a += 360;
  const double quarter = std::nearbyint(a / 90);
  // Within 0.1° of a right angle, the pad is drawn as an axis-aligned rectangle of the rounded
  // side lengths about the rounded centre. An odd quarter such as 90.05° swaps width and height.
  // Any other angle uses the four stored corners, rounded.
  if (std::fabs(a - quarter * 90) <= 0.1) {
    // Flashed as an upright rectangle about the rounded centre.
    const PointD c = G(SmdCentre(smd));
    double w = RoundHalfEven(Distance(smd.Points[0], smd.Points[1]));
    double h = RoundHalfEven(Distance(smd.Points[1], smd.Points[2]));
    if (int(quarter) % 2 == 1) std::swap(w, h);
    make.Region({{c.x - w / 2, c.y - h / 2},
                 {c.x + w / 2, c.y - h / 2},
                 {c.x + w / 2, c.y + h / 2},
                 {c.x - w / 2, c.y + h / 2}});
    return;
  }
  std::vector<PointD> points;
  for (int i = 0; i < 4; ++i) points.push_back(G(smd.Points[i]));
  make.Region(std::move(points));
}

void ZoneShape(const Element& zone, ShapeMaker& make) {
  const auto& pts = zone.Points;
  if (pts.empty()) return;
  std::vector<PointD> points;
  for (const PointF& p : pts) points.push_back(G(p));
  // A zone with fewer than 3 points gets no region, but its border capsules are still added.
  make.Region(points);
  // A border narrower than 1 draws nothing.
  if (zone.LineWidth() < 1) return;
  const double r = zone.LineWidth() / 2.0;
  for (size_t i = 1; i < points.size(); ++i) make.Capsule(points[i - 1], points[i], r);
  // Adds the closing edge unless the points already return to the start.
  if (points.size() > 1 && !(pts.back() == pts.front())) make.Capsule(points.back(), points.front(), r);
}

void CircleShape(const Element& circle, ShapeMaker& make) {
  const double ro = circle.OuterRadius(), ri = circle.InnerRadius();
  // pen is the rounded ring width, clamped at 0, and rho is the radius of the pen's centre line.
  // Example: outer 5000 and inner 3000 give pen 2000 and rho 4000.
  const double pen = std::max(0, RoundHalfEven(ro - ri));
  const double rho = ro - RoundHalfEven(pen / 2.0);
  const int64_t span = std::llabs(int64_t(circle.StartAngle()) - circle.EndAngle());
  // A span within 0.1° of 0 or 360° counts as a full circle, as in CheckedWidth.
  const bool full = span < 100 || span > 359900;
  const PointD c{double(RoundHalfEven(circle.X)), double(RoundHalfEven(circle.Y))};
  const double start = full ? 0 : circle.StartAngle() / 1000.0 * std::numbers::pi / 180;
  double sweep = TwoPi;
  if (!full) {
    // The sweep is normalised to (0°, 360°], then converted to radians.
    sweep = std::fmod((double(circle.EndAngle()) - circle.StartAngle()) / 1000.0, 360.0);
    if (sweep <= 0) sweep += 360;
    sweep = sweep * std::numbers::pi / 180;
  }
  if (circle.Filled() && full) {
    // A filled full circle is one disc reaching the outer edge, rho + pen/2.
    make.Capsule(c, c, rho + pen / 2);
    return;
  }
  make.Arc(DrawnPart::Arc, c, rho, start, sweep, pen / 2);
  if (!circle.Filled()) return;
  const PointD from{c.x + rho * std::cos(start), c.y + rho * std::sin(start)};
  const PointD to{c.x + rho * std::cos(start + sweep), c.y + rho * std::sin(start + sweep)};
  // A filled arc adds the pen along its chord and the filled segment between the chord and the
  // arc.
  make.Capsule(from, to, pen / 2);
  make.Arc(DrawnPart::FilledSegment, c, rho, start, sweep, 0);
}

}  // namespace

DrawnShape DrawnShapeOf(const Element& e) {
  ShapeMaker make;
  switch (e.Kind) {
    case KindPad: PadCopper(e, make); break;
    case KindSmdPad: SmdShape(e, make); break;
    case KindTrack: make.Stroke(e); break;
    case KindZone: ZoneShape(e, make); break;
    case KindCircle: CircleShape(e, make); break;
    case KindText:
      // Hidden text yields an empty shape, so it never touches anything.
      if (IsHiddenText(e)) break;
      for (const auto& stroke : e.Strokes) make.Stroke(*stroke);
      break;
    // Kinds without copper geometry yield an empty shape.
    default: break;
  }
  return make.Take();
}

DrawnShape DiscShape(PointD centre, double radius) {
  ShapeMaker make;
  make.Capsule(centre, centre, radius);
  return make.Take();
}

DrawnShape RegionShape(const std::vector<PointI>& contour) {
  ShapeMaker make;
  std::vector<PointD> points;
  for (PointI p : contour) points.push_back({double(p.x), double(p.y)});
  make.Region(std::move(points));
  return make.Take();
}

// Part pairs whose box gap is at least the best distance so far are skipped. The search stops once
// the best falls under enough or reaches overlap, so enough 0 gives the exact minimum. Overlap
// reports 0 at the midpoint of the two contact points. An empty shape leaves the distance
// infinite.
ShapeGap ShapeDistance(const DrawnShape& a, const DrawnShape& b, double enough) {
  Near best;
  for (const DrawnPart& p : a.Parts) {
    if (BoxGap(p.Box, b.Bounds) >= best.Distance) continue;
    for (const DrawnPart& q : b.Parts) {
      if (BoxGap(p.Box, q.Box) >= best.Distance) continue;
      const Near n = PartDistance(p, q);
      best.Take(n.Distance, n.P, n.Q);
      if (best.Distance < enough || best.Distance <= 0) break;
    }
    if (best.Distance < enough || best.Distance <= 0) break;
  }
  if (best.Distance <= 0) {
    const PointD m = Mid(best.P, best.Q);
    return {0, m, m};
  }
  return {best.Distance, best.P, best.Q};
}

bool ShapesTouch(const DrawnShape& a, const DrawnShape& b) {
  // The bounds test rejects most pairs before any part is compared.
  if (!a.Bounds.Intersects(b.Bounds)) return false;
  // Touching means overlapping or nearer than 1e-6, which treats edge contact after floating
  // rounding as touching.
  return ShapeDistance(a, b, 1e-6).Distance < 1e-6;
}

}  // namespace lumvek
