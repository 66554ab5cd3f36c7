/*
 * Builds the four-point rectangles of thermal spokes for through-hole and SMD pads, and picks the
 * mask byte that says which spokes a pad has on a layer. Both builders share one recipe: a
 * half-width from pad size and spoke percent, a reach of the pad extent plus clearance plus 500 ×
 * printScale, and a rotation of (k − 1)·45° plus the pad angle and a diagonal tilt.
 */
#include "geometry/spokes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/padshapes.h"
#include "model/rounding.h"

namespace lumvek {

namespace {
constexpr double kDegree = std::numbers::pi / 180.0;

// Tilt of diagonal spoke k so that it aims at the corner of the extent
// (hx + c, hy + c) instead of the 45° direction.
double DiagonalTilt(int k, double hx, double hy, double c) {
  // For equal hx and hy v is 45 and the tilt 0; with hx = 2000, hy = 1000, c = 0, v ≈ 26.57, so
  // spokes 2 and 6 tilt +18.43° and 4 and 8 −18.43°.
  const double v = std::atan((c + hy) / (c + hx)) / kDegree;
  return (k == 2 || k == 6) ? 45 - v : v - 45;
}

// Width 2e; one short edge passes through the centre and the rectangle reaches u along +y before
// the turn.
std::array<PointF, 4> Rectangle(PointF centre, double e, double u, double rotation) {
  std::array<PointF, 4> r{PointF{float(centre.x - e), centre.y}, PointF{float(centre.x - e), float(centre.y + u)},
                          PointF{float(centre.x + e), float(centre.y + u)}, PointF{float(centre.x + e), centre.y}};
  for (auto& p : r) p = RotatePoint(p, centre, -rotation);  // clockwise on screen
  return r;
}
}  // namespace

uint8_t SpokeMask(const Element& pad, int layer) {
  if (pad.Kind == KindSmdPad) return pad.SmdSpokeMask();
  return ThermalMaskOf(pad, layer);
}

std::array<PointF, 4> SpokePolygon(const Element& pad, int k, double printScale) {
  const double r = pad.OuterRadius(), c = pad.Clearance, a = PadAngle(pad), p = pad.SpokeWidthPercent();
  const bool wide = pad.Shape() >= FormOvalH && pad.Shape() <= FormRectH;
  const bool tall = pad.Shape() >= FormOvalV && pad.Shape() <= FormRectV;
  const double hx = wide ? 2 * r : r, hy = tall ? 2 * r : r;
  // Half the spoke width: r = 1000 and 50 % give e ≈ 166.7.
  const double e = r / 1.5 * p / 100 / 2;
  double o = 0, t = 0;
  if (k == 1 || k == 5) {
    o = c + hy;
  } else if (k == 3 || k == 7) {
    o = c + hx;
  } else {
    const double v = std::atan((c + hy) / (c + hx)) / kDegree;
    t = DiagonalTilt(k, hx, hy, c);
    if (pad.Shape() == FormRound || pad.Shape() == FormOctagon) {
      o = hx + c;
    } else if (pad.Shape() == FormSquare || pad.Shape() == FormRectH || pad.Shape() == FormRectV) {
      // Square and rectangular pads aim diagonals at the grown corner, so they reach its full
      // distance.
      o = std::hypot(hy + c, hx + c);
    } else {
      o = (hx + c) / std::cos(v * kDegree) -
          (c + std::min(hx, hy)) * 0.585 / std::sin((135 - v) * kDegree) * 0.707 +
          e / std::tan((90 - std::fabs(t)) * kDegree);
    }
  }
  const double u = o + 500 * printScale;
  return Rectangle({pad.X, pad.Y}, e, u, (k - 1) * 45 + a + t);
}

std::array<PointF, 4> SmdSpokePolygon(const Element& smd, int k, double printScale) {
  const double w = smd.SmdSizeX(), h = smd.SmdSizeY(), c = smd.Clearance, p = smd.SpokeWidthPercent();
  // Example: a 3000 × 1500 pad at 60 % gives min 1500 / 3 × 0.6 = 300, so e = 150.
  const double e = RoundHalfEven(std::min(w, h) / 3 * p / 100) / 2.0;
  double o = 0, t = 0;
  if (k == 1 || k == 5) {
    o = h / 2 + c;
  } else if (k == 3 || k == 7) {
    o = w / 2 + c;
  } else {
    o = std::hypot(h / 2 + c, w / 2 + c);
    t = DiagonalTilt(k, w / 2, h / 2, c);
  }
  const double u = o + 500 * printScale;
  return Rectangle(SmdCentre(smd), e, u, (k - 1) * 45 + SmdAngle(smd) + t);
}

uint8_t RotateSpokeMask(uint8_t mask, int steps) {
  // Brings any step count, negative included, into 0..7: −1 becomes 7.
  steps = ((steps % 8) + 8) % 8;
  // Example: 0x81 rotated by 1 gives 0x102 | 0x01, masked to 0x03.
  return static_cast<uint8_t>(((mask << steps) | (mask >> (8 - steps))) & 0xFF);
}

}  // namespace lumvek
