/*
 * Answers the editor's per-element geometric questions: visibility under the board's layer
 * settings, the filled polygon an element covers (with thermal spokes where a plane needs them),
 * hit tests, node catching, bounding and redraw extents, and reference points. ObjectAt ties most
 * of these together. It narrows candidates through the extent index or the whole list and filters
 * them by layer and visibility. It then tests QuickExtent, RedrawExtent and finally the exact
 * polygon. Screen-based tolerances convert 3 pixels into board units through zoom.
 */
#include "geometry/queries.h"

#include <algorithm>
#include <cmath>

#include "geometry/extentindex.h"
#include "geometry/outlines.h"
#include "geometry/padshapes.h"
#include "geometry/polygon.h"
#include "geometry/spokes.h"
#include "model/rounding.h"

namespace lumvek {

namespace {
// Mask cutout zones count only on LayerC1 and LayerC2. Their polygon gets no border outline, and
// they are picked by their border in HitTestCutoutZone.
bool IsMaskCutoutZone(const Element& e) {
  return e.Kind == KindZone && e.MaskCutout && (e.Layer == LayerC1 || e.Layer == LayerC2);
}

// Three pixels in board units: zoom 0.5 gives round(6) = 6, and zoom 0 or below gives no growth.
int32_t ScreenGrowth(double zoom) { return zoom > 0 ? RoundHalfEven(3 / zoom) : 0; }

Contour VertexPolygon(const Element& e) {
  Contour c;
  c.reserve(e.Points.size());
  for (const auto& p : e.Points) c.push_back(Rounded(p));
  return c;
}

// Catch half-size: the natural size, but never below 3 pixels.
double CatchSize(double natural, double zoom) {
  // Example: natural 1 at zoom 1 covers 1 pixel, under 3, so the half-size becomes max(1,
  // round(3)) = 3.
  if (zoom > 0 && natural * zoom < 3) return std::max(natural, double(RoundHalfEven(3 / zoom)));
  return natural;
}

// The square is half-open: its left and bottom edges count, its right and top edges do not.
bool InSquare(PointF centre, PointI p, double h) {
  return p.x >= centre.x - h && p.x < centre.x + h && p.y >= centre.y - h && p.y < centre.y + h;
}

// Smallest angular distance from a to b in degrees, either way round.
double AngularDistance(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}
}  // namespace

LayerView LayerView::Of(const BoardSettings& s) {
  LayerView v;
  v.Visible = s.Visible;
  v.GroundPlane = s.GroundPlane;
  v.ActiveLayer = s.ActiveLayer & 0xFF;
  v.Multilayer = s.Multilayer != 0;
  return v;
}

bool IsObjectVisible(const Element& e, const LayerView& view) {
  if (!e.Drawn || IsHiddenText(e)) return false;
  // A through-plated pad shows if any of its copper layers is visible, with the inner layers
  // counting only on multilayer boards; its own Layer is not consulted.
  if (e.Kind == KindPad && e.ThroughPlated) {
    for (int layer : {LayerC1, LayerC2, LayerI1, LayerI2})
      if (view.IsVisible(layer) && (view.Multilayer || layer == LayerC1 || layer == LayerC2)) return true;
    return false;
  }
  if (!view.IsVisible(e.Layer)) return false;
  // Cutouts are drawn only on the active layer, and only when that layer has a plane.
  if (e.Cutout) return view.HasPlane(e.Layer) && view.ActiveLayer == e.Layer;
  return true;
}

namespace {
// The element's polygon with the spokes it has on spokeLayer (see ElementPolygon).
Outline PolygonWithSpokes(const Element& e, const LayerView* planes, double grow, int spokeLayer) {
  Outline out;
  if (IsHiddenText(e)) return out;
  // A zone's vertex polygon is its filled area; ElementOutlines adds only its border segments.
  if (e.Kind == KindZone) out.push_back(VertexPolygon(e));
  // Bit k-1 of the mask selects spoke k, so mask 0x05 adds spokes 1 and 3 as four-point contours.
  // Nothing is added without plane settings, a thermal pad, or a plane on spokeLayer.
  if (planes && IsAnyPad(e) && e.Thermal() && planes->HasPlane(spokeLayer)) {
    const uint8_t mask = SpokeMask(e, spokeLayer);
    for (int k = 1; k <= 8; ++k) {
      if (!(mask & (1 << (k - 1)))) continue;
      const auto spoke = e.Kind == KindPad ? SpokePolygon(e, k) : SmdSpokePolygon(e, k);
      out.push_back({Rounded(spoke[0]), Rounded(spoke[1]), Rounded(spoke[2]), Rounded(spoke[3])});
    }
  }
  // Mask cutout zones end here with their filled area and spokes, but no border and no growth.
  if (IsMaskCutoutZone(e)) return out;
  OutlineOptions options;
  options.Grow = grow;
  ElementOutlines(e, out, options);
  return out;
}
}  // namespace

Outline ElementPolygon(const Element& e, const LayerView* planes, double grow) {
  return PolygonWithSpokes(e, planes, grow, e.Layer);
}

// No growth, and spokes for the asked layer, which for a through-plated pad may differ from its
// Layer; ElementPolygon instead uses the element's own layer, and a null planes there gives no
// spokes.
Outline CopperPolygon(const Element& e, int layer, const LayerView& planes) {
  return PolygonWithSpokes(e, &planes, 0, layer);
}

bool HitTest(const Element& e, PointI p, bool onScreen, double zoom) {
  return PointInOutline(ElementPolygon(e, nullptr, onScreen ? ScreenGrowth(zoom) : 0), p);
}

bool HitTestCutoutZone(const Element& e, PointI p, bool onScreen, double zoom) {
  if (!IsMaskCutoutZone(e)) return false;
  Element border;
  border.Kind = KindZone;
  // The copy carries only the points and a 4000-wide border, so the test catches the border band
  // and not the zone's inside.
  border.SetLineWidth(4000);
  border.Points = e.Points;
  OutlineOptions options;
  options.Grow = onScreen ? ScreenGrowth(zoom) : 0;
  return PointInOutline(ElementOutlines(border, options), p);
}

// Vertices are tested first, and the last matching vertex wins. Then edge midpoints are tested and
// returned as EdgeNodeBase plus the edge index; zones are closed, so n vertices give n edges,
// while tracks give n-1. Circles give 0 for the start point and 1 for the end, with the end
// winning when both catch. -1 means nothing was caught.
int NodeAt(const Element& e, PointI p, double zoom) {
  if (e.Kind == KindTrack || e.Kind == KindZone) {
    const double h = CatchSize(e.LineWidth() / 2.1, zoom);
    int hit = -1;
    for (size_t i = 0; i < e.Points.size(); ++i)
      if (InSquare(e.Points[i], p, h)) hit = int(i);
    if (hit >= 0) return hit;
    const size_t n = e.Points.size();
    const size_t edges = e.Kind == KindZone ? n : (n > 0 ? n - 1 : 0);
    for (size_t i = 0; i < edges; ++i) {
      const PointF a = e.Points[i], b = e.Points[(i + 1) % n];
      const PointF mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
      if (InSquare(mid, p, h)) return EdgeNodeBase + int(i);
    }
    return -1;
  }
  if (e.Kind == KindCircle) {
    // h is half the ring thickness and rc the middle radius. Angles are stored in thousandths of a
    // degree, so 90000 is 90°.
    const double h = CatchSize((double(e.OuterRadius()) - e.InnerRadius()) / 2, zoom);
    const double rc = (double(e.OuterRadius()) + e.InnerRadius()) / 2;
    int hit = -1;
    if (InSquare(PointOnCircle(e, rc, e.StartAngle() / 1000.0), p, h)) hit = 0;
    if (InSquare(PointOnCircle(e, rc, e.EndAngle() / 1000.0), p, h)) hit = 1;
    return hit;
  }
  return -1;
}

RectI BoundingBox(const Element& e) {
  if (e.Kind == KindPad && e.Shape() == FormRound) {
    const int32_t cx = RoundHalfEven(e.X), cy = RoundHalfEven(e.Y), r = RoundHalfEven(e.OuterRadius());
    return {cx - r, cy - r, cx + r, cy + r};
  }
  if (e.Kind == KindLegacyText) return QuickExtent(e);
  return OutlineBounds(ElementPolygon(e));
}

RectI RedrawExtent(const Element& e) {
  // A negative clearance counts as 0, and an empty box stays empty instead of being widened.
  const int32_t c = std::max(e.Clearance, 0);
  if (e.Kind != KindCircle) {
    RectI r = BoundingBox(e);
    if (r.IsEmpty()) return r;
    return {r.MinX - c, r.MinY - c, r.MaxX + c, r.MaxY + c};
  }
  const double ro = e.OuterRadius(), ri = e.InnerRadius();
  double left = e.X - ro, right = e.X + ro, bottom = e.Y - ro, top = e.Y + ro;
  const double start = e.StartAngle() / 1000.0, stop = e.EndAngle() / 1000.0;
  // Equal angles mean a full circle and keep the square of the outer radius. For an arc, each axis
  // direction (90 top, 180 left, 270 bottom, 360 right) beyond the sweep from start resets that
  // side to the outermost end point plus the ring width. Example: start 0, stop 90: 180, 270 and
  // 360 lie beyond the 90° sweep, so left, bottom and right are set from the end points.
  if (e.StartAngle() != e.EndAngle()) {
    double sweep = stop - start;
    if (sweep < 0) sweep += 360;
    const PointF a = PointOnCircle(e, ro, start), b = PointOnCircle(e, ro, stop);
    const double widen = ro - ri;
    for (double axis : {90.0, 180.0, 270.0, 360.0}) {
      double relative = axis - start;
      if (relative < 0) relative += 360;
      if (sweep >= relative) continue;
      // The arc does not reach the extreme on this side.
      if (axis == 90) top = std::max(a.y, b.y) + widen;
      if (axis == 180) left = std::min(a.x, b.x) - widen;
      if (axis == 270) bottom = std::min(a.y, b.y) - widen;
      if (axis == 360) right = std::max(a.x, b.x) + widen;
    }
  }
  RectI r;
  r.Include(std::min(left, right) - c, std::min(bottom, top) - c);
  r.Include(std::max(left, right) + c, std::max(bottom, top) + c);
  // A square of a fifth of the inner radius about the centre is always included.
  const double inner = std::fabs(ri) / 5;
  r.Include(e.X - inner, e.Y - inner);
  r.Include(e.X + inner, e.Y + inner);
  return r;
}

int ObjectAt(const Board& board, PointI p, int layer, const Element* excluded, bool skipCutouts, double zoom,
             const ExtentIndex* index, bool grow) {
  const LayerView view = LayerView::Of(board.Settings);
  const ElementList& list = board.Objects;
  int result = -1;
  auto isPlainPad = [](const Element& e) { return e.Kind == KindSmdPad || (e.Kind == KindPad && !e.ThroughPlated); };
  auto isPad = [](const Element& e) { return e.Kind == KindSmdPad || e.Kind == KindPad; };
  const int32_t slack = ScreenGrowth(zoom) + 1;
  std::vector<int> order;
  // Without an index that describes this list, every element is tried, starting from the last in
  // the list.
  if (index && index->Describes(list)) {
    order = index->Candidates(p, slack);
  } else {
    order.resize(list.size());
    for (size_t k = 0; k < list.size(); ++k) order[k] = int(list.size() - 1 - k);
  }
  for (int i : order) {
    const Element& e = *list[i];
    if (&e == excluded) continue;
    if (skipCutouts && e.Cutout) continue;
    if (layer > 0 && !IsOnLayer(e, layer, view.Multilayer)) continue;
    if (!IsObjectVisible(e, view)) continue;
    // A cheap conservative rectangle first; the exact extent only for candidates.
    const RectI quick = QuickExtent(e);
    // The quick rectangle is widened by clearance and slack before rejecting, since the exact
    // extent and the grown hit area can reach that far.
    const int32_t reach = std::max(e.Clearance, 0) + slack;
    if (quick.IsEmpty() || p.x < quick.MinX - reach || p.x > quick.MaxX + reach || p.y < quick.MinY - reach ||
        p.y > quick.MaxY + reach)
      continue;
    const RectI extent = RedrawExtent(e);
    if (p.x < extent.MinX || p.x > extent.MaxX || p.y < extent.MinY || p.y > extent.MaxY) continue;
    // A mask cutout zone caught on its border is returned at once, ahead of every priority rule.
    if (IsMaskCutoutZone(e) && HitTestCutoutZone(e, p, grow, zoom)) return i;
    if (!HitTest(e, p, grow, zoom)) continue;
    if (result < 0) {
      result = i;
      continue;
    }
    const Element& current = *list[result];
    // The first hit is kept unless a later one ranks higher: a non-plated pad or SMD pad over a
    // non-pad, a non-cutout over a cutout, any other element over a mask cutout zone, and a
    // through-plated pad over any element that is not one. Without an index, among equal hits the
    // element latest in the list wins.
    const bool replace = (isPlainPad(e) && !isPad(current)) || (current.Cutout && !e.Cutout) ||
                         (IsMaskCutoutZone(current) && !IsMaskCutoutZone(e)) ||
                         (e.Kind == KindPad && e.ThroughPlated && !(current.Kind == KindPad && current.ThroughPlated));
    if (replace) result = i;
  }
  return result;
}

std::optional<PointF> CentreOf(const Element& e) {
  switch (e.Kind) {
    case KindPad:
    case KindCircle: return PointF{e.X, e.Y};
    case KindSmdPad:
      return SmdCentre(e);
    case KindZone:
    case KindText: {
      const RectI r = BoundingBox(e);
      // Zones and text take the middle of their bounding box, since MaxY minus half the height is
      // the vertical middle. An empty box falls back to X, Y.
      if (r.IsEmpty()) return PointF{e.X, e.Y};
      const double height = std::fabs(double(r.MaxY) - r.MinY);
      return PointF{static_cast<float>((double(r.MinX) + r.MaxX) / 2), static_cast<float>(r.MaxY - height / 2)};
    }
    default:
      return std::nullopt;
  }
}

PointI FirstPoint(const Element& e) {
  switch (e.Kind) {
    case KindPad:
    case KindLegacyText:
      return Rounded({e.X, e.Y});
    case KindTrack:
    case KindZone:
      return e.Points.empty() ? Rounded({e.X, e.Y}) : Rounded(e.Points.front());
    case KindCircle:
      // This is the start point on the middle radius, the same point NodeAt catches as node 0.
      return Rounded(PointOnCircle(e, (double(e.OuterRadius()) + e.InnerRadius()) / 2, e.StartAngle() / 1000.0));
    case KindText:
      if (!e.Strokes.empty() && !e.Strokes.front()->Points.empty()) return Rounded(e.Strokes.front()->Points.front());
      return Rounded({e.X, e.Y});
    case KindSmdPad:
      return Rounded(SmdCentre(e));
    default:
      return Rounded({e.X, e.Y});
  }
}

PointF NearestPoint(const Element& e, PointF p) {
  auto nearestOf = [&](const std::vector<PointF>& pts, PointF& best, double& bestDistance) {
    for (const auto& q : pts) {
      const double d = Distance(p, q);
      if (d < bestDistance) {
        bestDistance = d;
        best = q;
      }
    }
  };
  switch (e.Kind) {
    case KindPad:
      return {e.X, e.Y};
    case KindSmdPad:
      return SmdCentre(e);
    case KindTrack:
    case KindZone: {
      PointF best{-1, -1};
      double bestDistance = INFINITY;
      nearestOf(e.Points, best, bestDistance);
      return best;
    }
    case KindText: {
      PointF best{-1, -1};
      double bestDistance = INFINITY;
      for (const auto& s : e.Strokes) nearestOf(s->Points, best, bestDistance);
      return best;
    }
    case KindCircle: {
      // Snaps to an end within a sixth of the sweep, with the stop winning when it is the closer
      // end; otherwise the centre is returned. Example: start 0 and stop 90 give a 15° window, so
      // a point at 80° returns the stop. A full circle has sweep 360 and a 60° window.
      const double start = e.StartAngle() / 1000.0, stop = e.EndAngle() / 1000.0;
      double sweep = stop - start;
      if (e.EndAngle() == e.StartAngle()) sweep = 360;
      if (sweep < 0) sweep += 360;
      const double angle = CircleAngleOf(e, p);
      const double toStart = AngularDistance(angle, start), toStop = AngularDistance(angle, stop);
      const double rc = (double(e.OuterRadius()) + e.InnerRadius()) / 2;
      if (toStop < sweep / 6 && toStop < toStart) return PointOnCircle(e, rc, stop);
      if (toStart < sweep / 6) return PointOnCircle(e, rc, start);
      return {e.X, e.Y};
    }
    default:
      return {-1, -1};
  }
}

}  // namespace lumvek
