#pragma once
// The obstacles of one autorouter run: the copper of the active layer that
// the new track must keep clear of, and the drill holes of the board, with a
// bucket grid over them so that a cell test looks only at its neighbourhood.
//
// Outlines are built lazily: most of a big board's elements never come near
// the search windows of a short connection, so only their cheap reach (a
// rectangle that surely covers the obstacle) is taken when they are collected.
#include <cstdint>
#include <vector>

#include "check/connectivity.h"
#include "geometry/bounds.h"
#include "geometry/queries.h"
#include "geometry/units.h"
#include "model/board.h"

namespace lumvek {

class RouteObstacles {
 public:
  // Collects the obstacles for a track from pad a to pad b on the layer (both
  // indices of pads or SMD pads of the board): every element on the layer that
  // is not a cut-out and not electrically connected to a or b (connectivity
  // from the index, which must describe the board); a round pad counts with a
  // polygon that covers its circle, a thermal pad with its spokes on the
  // layer's plane. Then the drill square (centre ± drill radius) of every
  // through-hole pad that did not become an obstacle — except a, b and
  // connected pads with a copper ring — unless it meets a's or b's own hole
  // square. Returns the allowed rectangle in world units: the bounds of a, b
  // and every obstacle that is not a bare hole (drill squares add nothing).
  RectI Collect(const Board& board, int a, int b, int layer, const ConnectivityIndex& index);

  // Sorts the obstacles into buckets over the area (world units); queries
  // outside the area still find everything, through the edge buckets.
  void BuildIndex(const RectI& area, int32_t bucketSize);

  // Whether the closed axis-parallel square meets an obstacle's bounds and its polygon.
  bool SquareBlocked(const RectI& square);
  // Whether the outline (with its bounds) overlaps an obstacle polygon.
  bool OutlineBlocked(const Outline& outline, const RectI& bounds);

  size_t Count() const { return obstacles_.size(); }

 private:
  struct Obstacle {
    RectI Reach;       // surely covers Shape
    int Element = -1;  // index in the board, −1 for a drill square
    bool Ready = false;
    Outline Shape;
    RectI Bounds;
  };
  const Outline& ShapeOf(Obstacle& o);
  template <typename Test>
  bool AnyNear(const RectI& area, Test test);

  const Board* board_ = nullptr;
  int layer_ = 0;
  LayerView view_;
  std::vector<Obstacle> obstacles_;
  // Buckets: a grid of columns_ × rows_ lists of obstacle indices.
  RectI area_;
  int32_t bucket_ = 1;
  int columns_ = 0, rows_ = 0;
  std::vector<int> bucketStart_;
  std::vector<int> bucketItems_;
  std::vector<uint32_t> seen_;
  uint32_t stamp_ = 0;
};

// The shape the router keeps clear of for one element on the layer (see
// Collect); empty when the element leaves nothing to avoid there.
Outline RouteObstacleShape(const Element& e, int layer, const LayerView& view);

// A straight track of the given width between the points, round ends, as the
// board draws tracks.
Outline TrackOutline(const std::vector<PointF>& points, int32_t width);

}  // namespace lumvek
