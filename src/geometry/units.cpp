/*
 * Converts between world units and what the user sees and measures: lengths formatted in mm or
 * mil, distances, directions and circle angles. Distances and directions are computed in double
 * from the float or integer coordinates, so that differences of int32 values do not overflow.
 */
#include "geometry/units.h"

#include <cmath>
#include <numbers>

#include "model/numbertext.h"
#include "model/rounding.h"

namespace lumvek {

PointI Rounded(PointF p) { return {RoundHalfEven(p.x), RoundHalfEven(p.y)}; }

std::string FormatLength(double units, bool inMil, int decimals) {
  if (decimals < 0) decimals = inMil ? 1 : 3;
  const double value = inMil ? units / UnitsPerMil : units / UnitsPerMm;
  // Six significant digits at most: fewer decimals for large values.
  const double magnitude = std::fabs(value);
  // Values below 1, zero included, count as one integer digit, which keeps log10 away from 0.
  // Example: 2540 units in mil is 10.0 with one decimal, while 1234567000 units in mm is 123456.7,
  // which has six integer digits and so shows no decimals.
  int integerDigits = magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
  int shown = std::max(0, std::min(decimals, 6 - integerDigits));
  return FixedText(value, shown) + (inMil ? " mil" : " mm");
}

double Distance(PointF p, PointF q) { return std::hypot(double(p.x) - q.x, double(p.y) - q.y); }
double Distance(PointI p, PointI q) { return std::hypot(double(p.x) - q.x, double(p.y) - q.y); }

double DirectionCounterclockwise(PointI from, PointI to) {
  constexpr double pi = std::numbers::pi;
  const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
  // A zero vector gives 0, and the axis cases return exact constants rather than atan2 results.
  if (dx == 0 && dy == 0) return 0;
  if (dx == 0) return dy > 0 ? pi / 2 : 3 * pi / 2;
  if (dy == 0) return dx > 0 ? 0 : pi;
  double a = std::atan2(dy, dx);
  // Negative atan2 results are shifted into [0, 2π): -π/4 becomes 7π/4.
  if (a < 0) a += 2 * pi;
  return a;
}

PointF PointOnCircle(const Element& circle, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {static_cast<float>(circle.X + radius * std::cos(a)), static_cast<float>(circle.Y + radius * std::sin(a))};
}

double CircleAngleOf(const Element& circle, PointF p) {
  const double dx = double(p.x) - circle.X, dy = double(p.y) - circle.Y;
  double degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
  // The angle is rounded to 0.01 degrees before wrapping, so -90.004 becomes -90 and then 270.
  degrees = RoundHalfEven64(degrees * 100.0) / 100.0;
  if (degrees < 0) degrees += 360.0;
  if (degrees >= 360.0) degrees -= 360.0;
  return degrees;
}

}  // namespace lumvek
