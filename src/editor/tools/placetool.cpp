/*
 * Moves a copy of the clipboard's elements with the pointer and drops it onto the active board.
 * The first Follow after Enter or after a placement fixes the clipboard's bounds, their centre and
 * a start offset that puts that centre under the pointer. Each later move asks MoveOffset for the
 * further shift since then, and dx_/dy_ hold the sum. Both the preview and the placed copy use
 * that same offset.
 */
#include "editor/tools/placetool.h"

#include "edit/moverules.h"
#include "editor/view/boardview.h"
#include "geometry/queries.h"
#include "model/rounding.h"

namespace lumvek {

void PlaceTool::Enter() {
  BoardTool::Enter();
  started_ = false;
  dx_ = dy_ = 0;
}

void PlaceTool::Follow(const BoardMouseEvent& event) {
  const Board* board = ActiveBoard();
  const ElementList& set = Host().Clipboard();
  if (!board || set.empty()) return;
  const bool ctrl = IsCtrl(event.Modifiers);
  const double grid = Host().View().Grid();
  if (!started_) {
    bounds_ = {};
    for (const auto& e : set) bounds_.Unite(BoundingBox(*e));
    // The coordinates are summed in double so that two large int coordinates cannot overflow
    // before halving. Empty bounds leave the reference at the origin.
    reference_ = bounds_.IsEmpty() ? PointF{}
                                   : PointF{float((double(bounds_.MinX) + bounds_.MaxX) / 2),
                                            float((double(bounds_.MinY) + bounds_.MaxY) / 2)};
    // Example: with grid 1000, a pointer 2600 units right of the centre is 2.6 steps, rounded to
    // 3, so startDx_ is 3000. A distance of 2500 is 2.5 steps and rounds half-even to 2, giving
    // 2000.
    startDx_ = double(event.World.x) - reference_.x;
    startDy_ = double(event.World.y) - reference_.y;
    if (!ctrl && grid > 0) {
      // Whole grid steps, so that elements on the grid stay on it.
      startDx_ = RoundHalfEven64(startDx_ / grid) * grid;
      startDy_ = RoundHalfEven64(startDy_ / grid) * grid;
    }
    firstPointer_ = event.World;
  }
  // The request describes the set as already shifted by the start offset, and Press is the first
  // pointer position, so MoveOffset returns only the movement since the set appeared.
  MoveRequest request;
  if (!bounds_.IsEmpty())
    request.SelectionBounds = {RoundHalfEven(bounds_.MinX + startDx_), RoundHalfEven(bounds_.MinY + startDy_),
                               RoundHalfEven(bounds_.MaxX + startDx_), RoundHalfEven(bounds_.MaxY + startDy_)};
  request.Reference = {float(reference_.x + startDx_), float(reference_.y + startDy_)};
  request.Press = firstPointer_;
  request.Pointer = event.World;
  request.Zoom = Zoom();
  request.Grid = grid;
  request.Index = Host().View().ElementIndex();
  request.CaptureOn = Host().Switches().AutoCapture;
  request.Ctrl = ctrl;
  request.Shift = IsShift(event.Modifiers);
  const MoveResult offset = MoveOffset(*board, request);
  dx_ = startDx_ + offset.Dx;
  dy_ = startDy_ + offset.Dy;
  if (!started_) {
    // The set starts where it can be, which is not under the pointer when it
    // cannot move that far (a set as large as the board does not move at all).
    appearedAt_ = {float(reference_.x + dx_), float(reference_.y + dy_)};
    started_ = true;
  }
  CrosshairState& c = Host().Crosshair();
  c.Reference = appearedAt_;
  c.ShowLine = true;
  c.ShowDeltas = true;
  ShowCrosshair(Host(), {float(reference_.x + dx_), float(reference_.y + dy_)}, offset.Caught, false, true);
}

bool PlaceTool::Mouse(BoardMouseAction action, const BoardMouseEvent& event) {
  Board* board = ActiveBoard();
  if (!board) return false;
  switch (action) {
    case BoardMouseAction::Move: Follow(event); return true;
    case BoardMouseAction::Press:
    case BoardMouseAction::DoubleClick:
      if (event.Button == Qt::RightButton) {
        Cancel();
        Host().SetToolMode(ModeEdit);
        return true;
      }
      if (event.Button != Qt::LeftButton) return false;
      // Follow runs first so that a press with no preceding move still starts the set at the
      // pointer.
      Follow(event);
      // Follow leaves started_ false when there is no board or the clipboard is empty. The press
      // is still consumed.
      if (!started_) return true;  // nothing to place
      Host().RecordUndo();
      PlaceClipboard(board->Objects, Host().Clipboard(), dx_, dy_);
      Host().ElementsChanged();
      started_ = false;
      Host().SetToolMode(ModeEdit);
      return true;
    case BoardMouseAction::Release: return event.Button == Qt::LeftButton || event.Button == Qt::RightButton;
  }
  return false;
}

void PlaceTool::PaintPreview(QPainter& painter) {
  if (!started_) return;
  std::vector<const Element*> set;
  for (const auto& e : Host().Clipboard()) set.push_back(e.get());
  PaintPreviewElements(Host(), painter, set, dx_, dy_);
}

}  // namespace lumvek
