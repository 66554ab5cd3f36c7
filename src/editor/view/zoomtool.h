#pragma once
// The zoom mode of the drawing area (tool modes 3 and 16): a left click zooms
// in by 1.4 at the clicked board point (clamped into the board), a left drag
// draws a frame and zooms to it when it is more than 8 × 8 pixels (a smaller
// frame counts as a click), a right click zooms out by 1.4 around the view
// centre. Each of them pushes the zoom history.
#include <QPainter>
#include <optional>

#include "geometry/units.h"

namespace lumvek {

class BoardView;
struct BoardMouseEvent;

class ZoomTool {
 public:
  explicit ZoomTool(BoardView& view) : view_(view) {}

  bool MouseDown(const BoardMouseEvent& event);
  bool MouseMove(const BoardMouseEvent& event);
  bool MouseUp(const BoardMouseEvent& event);
  void Cancel();

  bool FrameActive() const { return start_.has_value(); }
  // The frame while the left button is held, dashed in the highlight colour.
  void Paint(QPainter& painter) const;

 private:
  BoardView& view_;
  // The frame's corners as board points, so that the frame stays on the board
  // while the view scrolls automatically during the drag.
  std::optional<PointF> start_;
  PointF end_;
};

}  // namespace lumvek
