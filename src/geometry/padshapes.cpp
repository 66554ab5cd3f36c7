/*
 * Builds, measures and rebuilds the stored outline points of through-hole and SMD pads.
 * PadShapePoints lays a form out axis-aligned about the centre. A pad's rotation is not kept in a
 * field but read back from its points by PadAngle or SmdAngle through DirectionClockwise.
 * RebuildPad chains these: it reads the angle, may change the form, regenerates the points at
 * rotation 0 and turns them back with RotatePoint. Angles are clockwise and RotatePoint turns
 * counter-clockwise, so the turn back uses the negated angle.
 */
#include "geometry/padshapes.h"

#include <cmath>
#include <numbers>

#include "model/rounding.h"

namespace lumvek {

namespace {
constexpr double kPi = std::numbers::pi;

// Rounds degrees to 0.01° and brings them into [0, 360).
double NormaliseHundredths(double degrees) {
  // Rounding comes before wrapping, so -0.004 becomes 0 rather than 359.99, and -90 becomes 270
  // after the fmod and the added 360.
  double d = RoundHalfEven64(degrees * 100.0) / 100.0;
  d = std::fmod(d, 360.0);
  if (d < 0) d += 360.0;
  // A tiny negative remainder plus 360 can round to exactly 360.0; this keeps the result below
  // 360.
  if (d >= 360.0) d -= 360.0;
  return d;
}

// The 8 points of an octagon with half-sizes hx, hy and corner cut c.
std::vector<PointF> Octagon(double cx, double cy, double hx, double hy, double c) {
  auto p = [](double x, double y) { return PointF{static_cast<float>(x), static_cast<float>(y)}; };
  return {p(cx - hx, cy + hy - c), p(cx - hx + c, cy + hy), p(cx + hx - c, cy + hy), p(cx + hx, cy + hy - c),
          p(cx + hx, cy - hy + c), p(cx + hx - c, cy - hy), p(cx - hx + c, cy - hy), p(cx - hx, cy - hy + c)};
}

std::vector<PointF> Rectangle(double cx, double cy, double hx, double hy) {
  auto p = [](double x, double y) { return PointF{static_cast<float>(x), static_cast<float>(y)}; };
  return {p(cx - hx, cy + hy), p(cx + hx, cy + hy), p(cx + hx, cy - hy), p(cx - hx, cy - hy)};
}
}  // namespace

PointF RotatePoint(PointF p, PointF centre, double degrees) {
  const double a = degrees * kPi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const double dx = double(p.x) - centre.x, dy = double(p.y) - centre.y;
  return {static_cast<float>(centre.x + dx * c - dy * s), static_cast<float>(centre.y + dx * s + dy * c)};
}

void RotatePoints(std::vector<PointF>& points, PointF centre, double degrees) {
  for (auto& p : points) p = RotatePoint(p, centre, degrees);
}

// With y up, atan2(-dy, dx) makes downward vectors positive: from (0,0) to (1,-1) gives atan2(1,
// 1) = π/4. The axis cases return exact multiples of π/2 without atan2, and a zero-length vector
// gives 0.
double DirectionClockwise(PointF from, PointF to) {
  const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
  if (dx == 0 && dy == 0) return 0;
  if (dx == 0) return dy < 0 ? kPi / 2 : 3 * kPi / 2;
  if (dy == 0) return dx > 0 ? 0 : kPi;
  double a = std::atan2(-dy, dx);
  if (a < 0) a += 2 * kPi;
  return a;
}

int PadShapePointCount(int form) {
  switch (form) {
    case FormRound: case FormOvalH: case FormOvalV: return 2;
    case FormSquare: case FormRectH: case FormRectV: return 4;
    case FormOctagon: case FormOctagonH: case FormOctagonV: return 8;
    default: return 0;
  }
}

std::vector<PointF> PadShapePoints(PointF centre, double padRadius, int form, double margin) {
  const double cx = centre.x, cy = centre.y;
  // r is the half-size across, s the half-length of the elongated forms and c the octagon corner
  // cut. Example: padRadius 1000 and margin 0 give r 1000, s 2000 and c 585, so FormOctagonH spans
  // 4000 by 2000 with 585-unit cuts.
  const double r = padRadius + margin;
  const double s = 2 * padRadius + margin;
  const double c = RoundHalfEven(0.585 * r);
  auto p = [](double x, double y) { return PointF{static_cast<float>(x), static_cast<float>(y)}; };
  switch (form) {
    case FormRound: return {p(cx - r, cy), p(cx + r, cy)};
    case FormOctagon: return Octagon(cx, cy, r, r, c);
    case FormSquare: return Rectangle(cx, cy, r, r);
    case FormOvalH: return {p(cx - padRadius, cy), p(cx + padRadius, cy)};
    case FormOctagonH: return Octagon(cx, cy, s, r, c);
    case FormRectH: return Rectangle(cx, cy, s, r);
    case FormOvalV: return {p(cx, cy + padRadius), p(cx, cy - padRadius)};
    case FormOctagonV: return Octagon(cx, cy, r, s, c);
    case FormRectV: return Rectangle(cx, cy, r, s);
    default: return {};
  }
}

double PadAngle(const Element& pad) {
  const auto& pts = pad.Points;
  const bool octagon = pad.Shape() == FormOctagon || pad.Shape() == FormOctagonH || pad.Shape() == FormOctagonV;
  double degrees = 0;
  // At rotation 0, octagon points 1 and 2 are the ends of the top edge, and points 0 and 1 of the
  // round and rectangular forms run left to right, so both read 0. The octagon needs 1→2 because
  // its 0→1 is a corner cut.
  if (octagon && pts.size() >= 3)
    degrees = DirectionClockwise(pts[1], pts[2]) * 180.0 / kPi;
  else if (!octagon && pts.size() >= 2)
    degrees = DirectionClockwise(pts[0], pts[1]) * 180.0 / kPi;
  // FormOvalV stores its points top to bottom, which reads as 90° at rotation 0, so 90 is taken
  // off.
  if (pad.Shape() == FormOvalV) degrees -= 90.0;
  return NormaliseHundredths(degrees);
}

void RebuildPad(Element& pad, int newForm, double margin) {
  // The angle must be read before SetShape and before the points are replaced, since it exists
  // only in the old points.
  const double angle = PadAngle(pad);
  if (newForm >= FormRound && newForm <= FormRectV) {
    // Example: 90.2 rounds to 90, inside 45..135, so FormRectH is stored as FormRectV. A newForm
    // outside FormRound..FormRectV leaves the form unchanged, and the call only rebuilds the
    // points.
    const int whole = RoundHalfEven(angle);
    const bool turned = (whole >= 45 && whole <= 135) || (whole >= 225 && whole <= 315);
    if (turned) {
      switch (newForm) {
        case FormOvalH: newForm = FormOvalV; break;
        case FormOvalV: newForm = FormOvalH; break;
        case FormOctagonH: newForm = FormOctagonV; break;
        case FormOctagonV: newForm = FormOctagonH; break;
        case FormRectH: newForm = FormRectV; break;
        case FormRectV: newForm = FormRectH; break;
        default: break;
      }
    }
    pad.SetShape(newForm);
  }
  const PointF centre{pad.X, pad.Y};
  pad.Points = PadShapePoints(centre, pad.OuterRadius(), pad.Shape(), margin);
  RotatePoints(pad.Points, centre, -angle);
  pad.PadMargin = static_cast<float>(margin);
}

std::vector<PointF> SmdCorners(PointF centre, double w, double h) {
  return Rectangle(centre.x, centre.y, w / 2, h / 2);
}

double SmdAngle(const Element& smd) {
  // At rotation 0, corner 0 to corner 1 is the top edge running right, so an unrotated SMD pad
  // reads 0; fewer than two points also give 0.
  if (smd.Points.size() < 2) return 0;
  return DirectionClockwise(smd.Points[0], smd.Points[1]) * 180.0 / kPi;
}

PointF SmdCentre(const Element& smd) {
  // Corners 0 and 2 are diagonal, so their midpoint is the centre at any rotation; with fewer than
  // three corners the stored X, Y are used.
  if (smd.Points.size() < 3) return {smd.X, smd.Y};
  return {static_cast<float>((double(smd.Points[0].x) + smd.Points[2].x) / 2),
          static_cast<float>((double(smd.Points[0].y) + smd.Points[2].y) / 2)};
}

ElementPtr NewPad(PointF centre, float outerRadius, float drillRadius, int form, int layer) {
  auto e = NewObject();
  e->Kind = KindPad;
  e->X = centre.x;
  e->Y = centre.y;
  e->SetOuterRadius(outerRadius);
  e->SetDrillRadius(drillRadius);
  e->SetShape(form);
  e->Layer = static_cast<uint8_t>(layer);
  // The outline is built with margin 0 at rotation 0, so PadAngle of a new pad reads 0.
  e->Points = PadShapePoints(centre, outerRadius, form, 0);
  e->SolderMask = 1;
  e->SetSpokeMasks(DefaultPadSpokeMasks);
  e->SetSpokeWidthPercent(100);
  e->ThermalMarker = ThermalMarkerValid;
  return e;
}

ElementPtr NewSmdPad(PointF centre, float sizeX, float sizeY, int layer) {
  auto e = NewObject();
  e->Kind = KindSmdPad;
  e->X = centre.x;
  e->Y = centre.y;
  e->SetSmdSizeX(sizeX);
  e->SetSmdSizeY(sizeY);
  e->Layer = static_cast<uint8_t>(layer);
  e->Points = SmdCorners(centre, sizeX, sizeY);
  e->SolderMask = 1;
  e->SetSpokeMasks(DefaultSmdSpokeMask);
  e->SetSpokeWidthPercent(100);
  e->ThermalMarker = ThermalMarkerValid;
  return e;
}

}  // namespace lumvek
