/*
 * Integer bounding boxes for elements. RectI grows by rounding points outward and by uniting with
 * other non-empty boxes. QuickExtent picks a cheap, generous box for each element kind, using
 * outline points or centre and radius, and always adds 2 units of slack. FloatBounds finds the
 * float extremes first, so that the outward rounding happens only twice per element.
 */
#include "geometry/bounds.h"

#include <algorithm>
#include <cmath>

#include "geometry/padshapes.h"
#include "model/rounding.h"

namespace lumvek {

// The lower corner is floored and the upper one ceiled, so the box still covers a fractional
// point: x = 3.2 gives MinX at most 3 and MaxX at least 4.
void RectI::Include(double x, double y) {
  MinX = std::min(MinX, RoundHalfEven(std::floor(x)));
  MinY = std::min(MinY, RoundHalfEven(std::floor(y)));
  MaxX = std::max(MaxX, RoundHalfEven(std::ceil(x)));
  MaxY = std::max(MaxY, RoundHalfEven(std::ceil(y)));
}

void RectI::Unite(const RectI& o) {
  if (o.IsEmpty()) return;
  MinX = std::min(MinX, o.MinX);
  MinY = std::min(MinY, o.MinY);
  MaxX = std::max(MaxX, o.MaxX);
  MaxY = std::max(MaxY, o.MaxY);
}

namespace {
// Float bounds of points, widened once at the end: the cheap part of QuickExtent.
struct FloatBounds {
  // The infinities let the first point set both ends; with no points, MinX stays above MaxX and
  // Into adds nothing.
  float MinX = INFINITY, MinY = INFINITY, MaxX = -INFINITY, MaxY = -INFINITY;
  void Add(const std::vector<PointF>& points) {
    for (const auto& p : points) {
      MinX = std::min(MinX, p.x);
      MaxX = std::max(MaxX, p.x);
      MinY = std::min(MinY, p.y);
      MaxY = std::max(MaxY, p.y);
    }
  }
  void Into(RectI& r, double margin) const {
    if (!(MinX <= MaxX)) return;  // no points (or NaN)
    r.Include(MinX - margin, MinY - margin);
    r.Include(MaxX + margin, MaxY + margin);
  }
};

void IncludeWithMargin(RectI& r, const std::vector<PointF>& points, double margin) {
  FloatBounds b;
  b.Add(points);
  b.Into(r, margin);
}
}  // namespace

RectI QuickExtent(const Element& e) {
  RectI r;
  switch (e.Kind) {
    case KindPad: {
      const double radius = std::fabs(double(e.OuterRadius()));
      // For an oval pad, Points is the spine of a stroke, so the margin is the radius plus
      // PadMargin plus 2.
      if (e.Shape() == FormOvalH || e.Shape() == FormOvalV)
        IncludeWithMargin(r, e.Points, radius + e.PadMargin + 2);  // the spine with the stroke's half width
      else if (e.Shape() == FormRound || e.Points.size() < 3) {
        r.Include(e.X - radius - 2, e.Y - radius - 2);
        r.Include(e.X + radius + 2, e.Y + radius + 2);
      } else
        IncludeWithMargin(r, e.Points, 2);
      break;
    }
    case KindSmdPad:
      IncludeWithMargin(r, e.Points, 2);
      break;
    case KindTrack:
    case KindZone:
      // Square caps of diagonal segments reach up to 0.707 × width.
      IncludeWithMargin(r, e.Points, std::max(e.LineWidth(), 100) * 0.75 + 2);
      break;
    case KindCircle: {
      // The larger absolute radius is taken, so the box holds whichever of the two radii is the
      // outer edge.
      const double radius = std::max(std::fabs(double(e.OuterRadius())), std::fabs(double(e.InnerRadius()))) + 2;
      r.Include(e.X - radius, e.Y - radius);
      r.Include(e.X + radius, e.Y + radius);
      break;
    }
    case KindText: {
      if (IsHiddenText(e)) break;
      FloatBounds b;
      int32_t widest = 0;
      for (const auto& s : e.Strokes) {
        b.Add(s->Points);
        widest = std::max(widest, s->LineWidth());
      }
      // The widest stroke's half width is used as the margin for all strokes.
      b.Into(r, widest / 2.0 + 2);
      break;
    }
    case KindLegacyText:
      r.Include(e.X, e.Y);
      // A rough box: each character counts as one height wide, and there is at least one. Height
      // 1000 with "AB" spans X to X + 2000 and Y down to Y − 1000.
      r.Include(e.X + std::fabs(double(e.LegacyTextHeight())) * std::max<size_t>(e.Text.size(), 1),
                e.Y - std::fabs(double(e.LegacyTextHeight())));
      break;
    default:
      break;
  }
  return r;
}

}  // namespace lumvek
