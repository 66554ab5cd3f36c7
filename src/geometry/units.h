#pragma once
// World units, lengths shown to the user, angles and small point helpers.
//
// One world unit is 1/10000 mm (0.1 µm); 254 units are 1 mil. y grows upwards.
#include <cstdint>
#include <string>
#include <vector>

#include "model/element.h"

namespace lumvek {

constexpr double UnitsPerMm = 10000.0;
constexpr double UnitsPerMil = 254.0;

// Literals so that tests read like datasheets: 1.6_mm, 10_mil (world units).
constexpr double operator""_mm(long double mm) { return static_cast<double>(mm) * UnitsPerMm; }
constexpr double operator""_mm(unsigned long long mm) { return static_cast<double>(mm) * UnitsPerMm; }
constexpr double operator""_mil(long double mil) { return static_cast<double>(mil) * UnitsPerMil; }
constexpr double operator""_mil(unsigned long long mil) { return static_cast<double>(mil) * UnitsPerMil; }

// An integer world point, as outlines and hit tests use them.
struct PointI {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const PointI&) const = default;
};
using Contour = std::vector<PointI>;   // a closed polygon; the closing edge is implied
using Outline = std::vector<Contour>;  // the union of its contours

PointI Rounded(PointF p);

// Length display: 6 significant digits in fixed notation with the given number
// of decimals (default 3 for mm, 1 for mil) and " mm" or " mil".
std::string FormatLength(double units, bool inMil, int decimals = -1);

double Distance(PointF p, PointF q);
double Distance(PointI p, PointI q);

// Counter-clockwise direction of the integer vector from -> to in radians,
// [0, 2π); exact on the axes, 0 for a zero-length vector.
double DirectionCounterclockwise(PointI from, PointI to);

// A point on a circle element at the given radius and angle (degrees, counter-clockwise).
PointF PointOnCircle(const Element& circle, double radius, double degrees);

// Counter-clockwise angle of p about the circle's centre in degrees, 0.01° steps, [0, 360).
double CircleAngleOf(const Element& circle, PointF p);

}  // namespace lumvek
