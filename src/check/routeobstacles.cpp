/*
 * Collects the copper and drill holes that a new track between two pads must avoid on one layer,
 * and answers overlap tests against them. Collect records each obstacle with a cheap reach
 * rectangle. BuildIndex must then file the obstacles into a grid of buckets, and only then do
 * SquareBlocked and OutlineBlocked find anything. Element outlines are built on first use by
 * ShapeOf from the board given to Collect, so that board must outlive the queries. A per-query
 * stamp makes an obstacle filed in several buckets be tested once per query.
 */
#include "check/routeobstacles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/polygon.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

bool IsMaskCutoutZone(const Element& e) {
  return e.Kind == KindZone && e.MaskCutout && (e.Layer == LayerC1 || e.Layer == LayerC2);
}

// An empty outer rectangle contains nothing, so every obstacle that is not a bare hole then has
// its outline built.
bool Contains(const RectI& outer, const RectI& inner) {
  return !outer.IsEmpty() && inner.MinX >= outer.MinX && inner.MaxX <= outer.MaxX && inner.MinY >= outer.MinY &&
         inner.MaxY <= outer.MaxY;
}

// Works in 64 bits and clamps, so growing near the int32 limits saturates instead of overflowing.
RectI Grown(RectI r, int64_t by) {
  if (r.IsEmpty()) return r;
  return {ClampToInt32(int64_t(r.MinX) - by), ClampToInt32(int64_t(r.MinY) - by), ClampToInt32(int64_t(r.MaxX) + by),
          ClampToInt32(int64_t(r.MaxY) + by)};
}

// The polygon drawn for a round pad lies inside its circle; this one, with
// corners outside the circle, covers it.
constexpr int CoverCorners = 16;
Contour CircleCover(PointF centre, double radius) {
  // A regular 16-gon with circumradius r/cos(π/16) has its edges tangent to the circle of radius
  // r. The +2 leaves room for rounding the corners. For example, r = 1000 gives a reach of about
  // 1019.6 + 2 = 1021.6.
  const double reach = radius / std::cos(std::numbers::pi / CoverCorners) + 2;
  Contour c;
  c.reserve(CoverCorners);
  for (int k = 0; k < CoverCorners; ++k) {
    const double angle = 2 * std::numbers::pi * k / CoverCorners;
    c.push_back({RoundHalfEven(centre.x + reach * std::cos(angle)), RoundHalfEven(centre.y + reach * std::sin(angle))});
  }
  return c;
}

// A rectangle that surely covers RouteObstacleShape: spokes reach 500 units
// beyond the pad grown by its clearance, the circle cover 2.0 % beyond the radius.
RectI ReachOf(const Element& e, int layer, const LayerView& view) {
  RectI r = QuickExtent(e);
  // The reach of a thermal pad on a layer with a plane grows by its clearance plus 1000; a
  // negative clearance counts as 0.
  if (IsAnyPad(e) && e.Thermal() && view.HasPlane(layer)) r = Grown(r, int64_t(std::max(e.Clearance, 0)) + 1000);
  if (e.Kind == KindPad && e.Shape() == FormRound)
    r = Grown(r, int64_t(std::ceil(std::fabs(double(e.OuterRadius())) * 0.03)) + 4);
  return r;
}

// The hole square of an end of the connection: a pad's drill, an SMD pad's body.
RectI HoleSquare(const Element& e) {
  RectI r;
  if (e.Kind == KindSmdPad) {
    const auto centre = CentreOf(e);
    // An SMD pad without a centre leaves the square empty.
    if (!centre) return r;
    r.Include(centre->x - e.SmdSizeX() / 2.0, centre->y - e.SmdSizeY() / 2.0);
    r.Include(centre->x + e.SmdSizeX() / 2.0, centre->y + e.SmdSizeY() / 2.0);
  } else {
    const double radius = e.DrillRadius();
    r.Include(e.X - radius, e.Y - radius);
    r.Include(e.X + radius, e.Y + radius);
  }
  return r;
}

Contour RectContour(const RectI& r) { return {{r.MinX, r.MinY}, {r.MaxX, r.MinY}, {r.MaxX, r.MaxY}, {r.MinX, r.MaxY}}; }

}  // namespace

Outline RouteObstacleShape(const Element& e, int layer, const LayerView& view) {
  Outline out = CopperPolygon(e, layer, view);
  // No first contour, or one of fewer than two points, means there is nothing to avoid.
  if (out.empty() || out[0].size() < 2) return {};
  // The circle cover is added as an extra contour, so overlap tests see the whole circle.
  if (e.Kind == KindPad && e.Shape() == FormRound) out.push_back(CircleCover({e.X, e.Y}, std::fabs(e.OuterRadius())));
  return out;
}

Outline TrackOutline(const std::vector<PointF>& points, int32_t width) {
  // A temporary track element lets ElementPolygon draw the outline.
  Element track;
  track.Kind = KindTrack;
  track.SetLineWidth(width);
  track.Points = points;
  return ElementPolygon(track);
}

RectI RouteObstacles::Collect(const Board& board, int a, int b, int layer, const ConnectivityIndex& index) {
  // Later ShapeOf calls read the board, layer and view stored here.
  board_ = &board;
  layer_ = layer;
  view_ = LayerView::Of(board.Settings);
  obstacles_.clear();
  const ElementList& list = board.Objects;
  const bool multilayer = board.IsMultilayer();

  std::vector<char> exempt(list.size(), 0);
  // Everything the index connects to either end is exempt, so the new track may touch its own net.
  for (int end : {a, b})
    for (int i : index.Connected(board, end, false)) exempt[i] = 1;

  // The allowed rectangle starts as the union of both end pads' bounds.
  RectI allowed = BoundingBox(*list[a]);
  allowed.Unite(BoundingBox(*list[b]));
  std::vector<char> isObstacle(list.size(), 0);
  for (int i = 0; i < int(list.size()); ++i) {
    const Element& e = *list[i];
    if (i == a || i == b || exempt[i] || !IsOnLayer(e, layer, multilayer)) continue;
    if (e.Cutout || IsMaskCutoutZone(e) || IsHiddenText(e)) continue;
    Obstacle o;
    o.Element = i;
    o.Reach = ReachOf(e, layer, view_);
    if (o.Reach.IsEmpty()) continue;
    if (!IsBareHole(e) && !Contains(allowed, o.Reach)) {
      // Only an obstacle reaching beyond the rectangle so far can widen it;
      // for the others the outline waits until a cell test needs it.
      if (ShapeOf(o).empty()) continue;
      // The exact outline bounds widen the rectangle, not the reach. Because the rectangle grows
      // during the loop, whether an outline is built here depends on the list order.
      allowed.Unite(o.Bounds);
    }
    isObstacle[i] = 1;
    obstacles_.push_back(std::move(o));
  }

  const RectI holeA = HoleSquare(*list[a]), holeB = HoleSquare(*list[b]);
  for (int i = 0; i < int(list.size()); ++i) {
    const Element& e = *list[i];
    if (e.Kind != KindPad || !IsCopperLayer(e.Layer) || isObstacle[i] || i == a || i == b) continue;
    if (!(e.DrillRadius() > 0)) continue;
    // A connected pad with a ring wider than its drill is skipped. A connected pad whose ring is
    // no wider than the drill still blocks as a hole.
    if (exempt[i] && e.OuterRadius() > e.DrillRadius()) continue;
    const RectI square = HoleSquare(e);
    // Squares that meet an end's own hole square are left out.
    if (square.Intersects(holeA) || square.Intersects(holeB)) continue;
    Obstacle o;
    o.Element = -1;
    // Element -1 with Ready set means ShapeOf never reads the board for a drill square.
    o.Ready = true;
    o.Shape = {RectContour(square)};
    o.Bounds = o.Reach = square;
    obstacles_.push_back(std::move(o));
  }
  return allowed;
}

const Outline& RouteObstacles::ShapeOf(Obstacle& o) {
  // The outline and its bounds are built once and cached in the obstacle.
  if (!o.Ready) {
    o.Shape = RouteObstacleShape(*board_->Objects[o.Element], layer_, view_);
    o.Bounds = OutlineBounds(o.Shape);
    o.Ready = true;
  }
  return o.Shape;
}

// Builds a compact bucket layout in three steps: count each bucket's obstacles into
// bucketStart_[cell + 1], turn the counts into prefix sums, then place the indices.
void RouteObstacles::BuildIndex(const RectI& area, int32_t bucketSize) {
  area_ = area;
  bucket_ = std::max(bucketSize, 1);
  const auto cells = [&](int32_t from, int32_t to) {
    // Each axis has between 1 and 1024 buckets. For example, a span of 0..9999 with bucket 1000
    // gives 10 columns; with bucket 1 it would give 10000 and is clamped to 1024.
    return int(std::clamp<int64_t>((int64_t(to) - from) / bucket_ + 1, 1, 1024));
  };
  columns_ = cells(area.MinX, area.MaxX);
  rows_ = cells(area.MinY, area.MaxY);
  bucketStart_.assign(size_t(columns_) * rows_ + 1, 0);
  const auto range = [&](const RectI& r, int& c0, int& c1, int& r0, int& r1) {
    const auto column = [&](int32_t x) {
      // Coordinates outside the area clamp to the edge buckets. That is how queries outside the
      // area still find obstacles there.
      return int(std::clamp<int64_t>((int64_t(x) - area_.MinX) / bucket_, 0, columns_ - 1));
    };
    const auto row = [&](int32_t y) {
      return int(std::clamp<int64_t>((int64_t(y) - area_.MinY) / bucket_, 0, rows_ - 1));
    };
    c0 = column(r.MinX), c1 = column(r.MaxX), r0 = row(r.MinY), r1 = row(r.MaxY);
  };
  for (const Obstacle& o : obstacles_) {
    int c0, c1, r0, r1;
    range(o.Reach, c0, c1, r0, r1);
    for (int y = r0; y <= r1; ++y)
      for (int x = c0; x <= c1; ++x) ++bucketStart_[size_t(y) * columns_ + x + 1];
  }
  // After this, cell c's items lie between bucketStart_[c] and bucketStart_[c + 1].
  for (size_t i = 1; i < bucketStart_.size(); ++i) bucketStart_[i] += bucketStart_[i - 1];
  bucketItems_.assign(size_t(bucketStart_.back()), 0);
  // fill holds the next free slot of each bucket.
  std::vector<int> fill(bucketStart_.begin(), bucketStart_.end() - 1);
  for (int i = 0; i < int(obstacles_.size()); ++i) {
    int c0, c1, r0, r1;
    range(obstacles_[i].Reach, c0, c1, r0, r1);
    for (int y = r0; y <= r1; ++y)
      for (int x = c0; x <= c1; ++x) bucketItems_[size_t(fill[size_t(y) * columns_ + x]++)] = i;
  }
  seen_.assign(obstacles_.size(), 0);
  stamp_ = 0;
}

template <typename Test>
bool RouteObstacles::AnyNear(const RectI& area, Test test) {
  // Before BuildIndex, columns_ is 0, so every query finds nothing.
  if (area.IsEmpty() || columns_ == 0) return false;
  // When the 32-bit stamp wraps to 0 the marks are cleared, since an old mark could equal a reused
  // stamp.
  if (++stamp_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
  const auto column = [&](int32_t x) {
    return int(std::clamp<int64_t>((int64_t(x) - area_.MinX) / bucket_, 0, columns_ - 1));
  };
  const auto row = [&](int32_t y) {
    return int(std::clamp<int64_t>((int64_t(y) - area_.MinY) / bucket_, 0, rows_ - 1));
  };
  const int c0 = column(area.MinX), c1 = column(area.MaxX), r0 = row(area.MinY), r1 = row(area.MaxY);
  for (int y = r0; y <= r1; ++y)
    for (int x = c0; x <= c1; ++x) {
      const size_t cell = size_t(y) * columns_ + x;
      for (int k = bucketStart_[cell]; k < bucketStart_[cell + 1]; ++k) {
        const int i = bucketItems_[size_t(k)];
        if (seen_[size_t(i)] == stamp_) continue;
        seen_[size_t(i)] = stamp_;
        Obstacle& o = obstacles_[size_t(i)];
        // A bucket can hold obstacles whose reach misses the area, so the reach is tested again
        // before the costlier test.
        if (o.Reach.Intersects(area) && test(o)) return true;
      }
    }
  return false;
}

bool RouteObstacles::SquareBlocked(const RectI& square) {
  const Contour corners = RectContour(square);
  return AnyNear(square, [&](Obstacle& o) {
    const Outline& shape = ShapeOf(o);
    // The exact bounds, known only after ShapeOf, are tighter than the reach.
    if (shape.empty() || !o.Bounds.Intersects(square)) return false;
    for (const Contour& c : shape)
      if (ContoursOverlap(corners, c)) return true;
    return false;
  });
}

bool RouteObstacles::OutlineBlocked(const Outline& outline, const RectI& bounds) {
  return AnyNear(bounds, [&](Obstacle& o) {
    const Outline& shape = ShapeOf(o);
    return !shape.empty() && o.Bounds.Intersects(bounds) && OutlinesOverlap(outline, shape);
  });
}

}  // namespace lumvek
