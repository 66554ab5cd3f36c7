/*
 * Computes where dragged and drawn things land. A moved selection's offset is kept on the board,
 * stepped to the grid and pulled to capture points. Drawn nodes get guide points at multiples of
 * 45 degrees, and arc handles get a snapped angle and radius. MoveOffset tries capture both before
 * and after grid stepping, so a caught point beats the grid.
 */
#include "edit/moverules.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/units.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

constexpr double GuideReach = 8000;

// Rounds to whole grid steps with half-even rounding; a zero or negative grid leaves the value
// unchanged.
double Steps(double value, double grid) { return grid > 0 ? RoundHalfEven64(value / grid) * grid : value; }

// Limits one offset so that [low, high] + offset stays within [min, max]; a
// limited offset goes to a whole grid step towards the inside.
double Limited(double offset, double low, double high, double min, double max, double grid, bool ctrl) {
  double limited = offset;
  if (low + limited < min) limited = min - low;
  if (high + limited > max) limited = max - high;
  // Truncating toward zero moves the offset inward. With low 30, min 0, offset -50 and grid 20,
  // the limit gives -30, which truncates to -20, so the bounds stay inside and on a step.
  if (limited != offset && !ctrl && grid > 0) limited = std::trunc(limited / grid) * grid;
  return limited;
}

// The intersection of the lines through a with direction u and through b with direction v.
std::optional<PointF> Intersection(PointF a, std::array<double, 2> u, PointF b, std::array<double, 2> v) {
  const double det = u[0] * v[1] - u[1] * v[0];
  if (std::fabs(det) < 1e-12) return std::nullopt;
  // Solves a + t·u = b + s·v for t by Cramer's rule. A near-zero determinant means the directions
  // are parallel.
  const double t = ((double(b.x) - a.x) * v[1] - (double(b.y) - a.y) * v[0]) / det;
  return PointF{float(a.x + t * u[0]), float(a.y + t * u[1])};
}

constexpr std::array<std::array<double, 2>, 4> Directions{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

}  // namespace

MoveResult MoveOffset(const Board& board, const MoveRequest& r) {
  const RectI& b = r.SelectionBounds;
  double dx = double(r.Pointer.x) - r.Press.x, dy = double(r.Pointer.y) - r.Press.y;
  auto limit = [&] {
    if (b.IsEmpty()) return;
    dx = Limited(dx, b.MinX, b.MaxX, 0, board.Settings.Width, r.Grid, r.Ctrl);
    // The board spans 0 to Width in x and -Height to 0 in y. An empty selection bounds leaves the
    // offset unlimited.
    dy = Limited(dy, b.MinY, b.MaxY, -board.Settings.Height, 0, r.Grid, r.Ctrl);
  };
  limit();
  CaptureRequest capture;
  capture.Zoom = r.Zoom;
  capture.SkipSelected = true;
  capture.MoveReference = r.Reference;
  capture.Index = r.Index;
  // Ctrl with Shift turns capture off, while Ctrl alone only turns off the grid.
  const bool captureOn = r.CaptureOn && !(r.Ctrl && r.Shift);
  auto tryCapture = [&]() -> bool {
    if (!captureOn) return false;
    const PointF moved{float(r.Reference.x + dx), float(r.Reference.y + dy)};
    const Capture c = AutoCapture(board, moved, capture);
    if (!c.Caught) return false;
    dx = double(c.Point.x) - r.Reference.x;
    dy = double(c.Point.y) - r.Reference.y;
    return true;
  };
  // A caught point is returned unstepped, because stepping would move it off the point it caught.
  if (tryCapture()) return {dx, dy, true};
  if (r.Ctrl) return {dx, dy, false};
  dx = Steps(dx, r.Grid);
  dy = Steps(dy, r.Grid);
  // Stepping can push the bounds past the board edge again, so the limit runs a second time before
  // the last capture try.
  limit();
  const bool caught = tryCapture();
  return {dx, dy, caught};
}

std::optional<PointF> AngleGuidePoint(PointF p, std::optional<PointF> previous, std::optional<PointF> next) {
  std::vector<PointF> candidates;
  if (previous && next) {
    for (const auto& u : Directions)
      for (const auto& v : Directions)
        if (auto q = Intersection(*previous, u, *next, v)) candidates.push_back(*q);
  } else if (previous || next) {
    const PointF n = previous ? *previous : *next;
    for (const auto& u : Directions) {
      // The foot of p on the guide through the neighbour.
      const double length2 = u[0] * u[0] + u[1] * u[1];
      const double t = ((double(p.x) - n.x) * u[0] + (double(p.y) - n.y) * u[1]) / length2;
      candidates.push_back({float(n.x + t * u[0]), float(n.y + t * u[1])});
    }
  }
  std::optional<PointF> best;
  double bestDistance = 0;
  for (PointF q : candidates) {
    // Only candidates closer than GuideReach on both axes count. The nearest one wins, and the
    // earlier one keeps a tie.
    if (std::fabs(double(q.x) - p.x) >= GuideReach || std::fabs(double(q.y) - p.y) >= GuideReach) continue;
    const double d = std::hypot(double(q.x) - p.x, double(q.y) - p.y);
    if (!best || d < bestDistance) {
      best = q;
      bestDistance = d;
    }
  }
  return best;
}

std::optional<PointF> AngleRayPoint(PointF p, PointF neighbour) {
  const double dx = double(p.x) - neighbour.x, dy = double(p.y) - neighbour.y;
  if (dx == 0 && dy == 0) return std::nullopt;
  const double angle = std::atan2(dy, dx);
  const double step = std::numbers::pi / 4;
  // Example: neighbour (0,0) and p (100,10) give about 5.7 degrees, which rounds to the 0-degree
  // ray. The result is (100,0), with an across distance of 10.
  const double ray = std::round(angle / step) * step;
  const double ux = std::cos(ray), uy = std::sin(ray);
  const double along = dx * ux + dy * uy;
  const double across = std::fabs(-dx * uy + dy * ux);
  if (across >= GuideReach || along <= 0) return std::nullopt;
  return PointF{float(neighbour.x + along * ux), float(neighbour.y + along * uy)};
}

int32_t ArcHandleAngle(const Element& circle, PointF p, bool ctrl) {
  const double degrees = CircleAngleOf(circle, p);
  const double step = ctrl ? 1 : 15;
  // Steps are 15 degrees, or 1 degree with Ctrl. An angle of 355 rounds up to 360 and wraps to 0.
  // The result is in thousandths of a degree.
  double snapped = std::round(degrees / step) * step;
  if (snapped >= 360) snapped -= 360;
  return int32_t(std::lround(snapped * 1000));
}

double ArcHandleRadius(const Element& circle, PointF p, double grid, bool ctrl) {
  const double mid = (double(circle.OuterRadius()) + circle.InnerRadius()) / 2;
  const double r = std::hypot(double(p.x) - circle.X, double(p.y) - circle.Y);
  if (ctrl || grid <= 0) return r;
  // Grid steps are counted from the ring's mid radius. With mid 1000, grid 300 and distance 1400,
  // the radius snaps to 1300.
  return mid + Steps(r - mid, grid);
}

}  // namespace lumvek
