#pragma once
// PlaceTool (mode 12): the floating set of paste and duplicate. On the first
// mouse move the centre of the clipboard's bounds is put under the pointer
// (in whole grid steps from where the elements were, unless Ctrl); then the
// set follows the pointer as a moved selection does: kept inside the board,
// its reference point captured, otherwise in whole grid steps. A left click
// places a copy (one undo step, the copies selected) and returns to edit
// mode; a right click or Escape cancels.
#include "editor/tools/boardtool.h"

namespace lumvek {

class PlaceTool : public BoardTool {
 public:
  using BoardTool::BoardTool;
  void Enter() override;
  bool Mouse(BoardMouseAction action, const BoardMouseEvent& event) override;
  void Cancel() override { started_ = false; }

  // The offset of the set from where the clipboard's elements lie.
  PointF Offset() const { return {float(dx_), float(dy_)}; }

 protected:
  void PaintPreview(QPainter& painter) override;

 private:
  void Follow(const BoardMouseEvent& event);

  bool started_ = false;
  RectI bounds_;      // of the clipboard's elements
  PointF reference_;  // the centre of bounds_
  PointF firstPointer_;
  double startDx_ = 0, startDy_ = 0;
  // Where the set's reference point first appeared (on the board): the
  // crosshair's line and the dX/dY readout measure from here.
  PointF appearedAt_;
  double dx_ = 0, dy_ = 0;
};

}  // namespace lumvek
