#pragma once
// Where a moved selection, a dragged node and a dragged arc handle end up:
// board limits, automatic capture, grid steps relative to the start, the
// 45° guides of Alt, and the 15° steps of arc handles.
#include <optional>

#include "edit/drawingrules.h"
#include "geometry/bounds.h"

namespace lumvek {

struct MoveRequest {
  RectI SelectionBounds;  // at the start of the move
  PointF Reference;       // the point the move is measured from (NearestPoint of the pressed element)
  PointF Press;           // board point of the press
  PointF Pointer;         // board point now
  double Zoom = 0.001;
  double Grid = 12700;
  bool CaptureOn = true;
  bool Ctrl = false;
  bool Shift = false;
  const ExtentIndex* Index = nullptr;  // the view's element index (see CaptureRequest)
};

struct MoveResult {
  double Dx = 0, Dy = 0;
  bool Caught = false;
};

// The offset of a move: limited so that the selection stays on the board (a
// limited coordinate on a grid step unless Ctrl), the moved reference point
// offered to capture (skipping the selection; its own start within 10
// pixels), and failing that, without Ctrl, whole grid steps from the start,
// captured again.
MoveResult MoveOffset(const Board& board, const MoveRequest& request);

// Alt while dragging a node: the point nearest to p among those that make
// both adjacent segments horizontal, vertical or 45° (intersections of those
// directions through the two neighbours), when within 8000 units in x and y.
// With one neighbour only, the point on its nearest guide.
std::optional<PointF> AngleGuidePoint(PointF p, std::optional<PointF> previous, std::optional<PointF> next);

// Alt + Ctrl: p moved onto the 45° ray from the neighbour whose direction is
// closest to p's, when it lies less than 8000 units from the ray.
std::optional<PointF> AngleRayPoint(PointF p, PointF neighbour);

// An arc handle dragged to p: the counter-clockwise angle about the centre in
// 1/1000 degree, in steps of 15° (1° with Ctrl).
int32_t ArcHandleAngle(const Element& circle, PointF p, bool ctrl);
// Alt on an arc handle: the new mid radius, in whole grid steps from the old
// one unless Ctrl.
double ArcHandleRadius(const Element& circle, PointF p, double grid, bool ctrl);

}  // namespace lumvek
