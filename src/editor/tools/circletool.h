#pragma once
// CircleTool (mode 6): the press sets the centre (the cursor point), the
// drag the radius (the pointer on the grid, not with Ctrl, without capture;
// the larger of the two coordinate differences), the release makes a full
// ring of the current track width around that mid radius, when it is at
// least 1000 units. The crosshair shows the angles and the diameter.
#include <optional>

#include "editor/tools/boardtool.h"

namespace lumvek {

class CircleTool : public BoardTool {
 public:
  using BoardTool::BoardTool;
  bool Mouse(BoardMouseAction action, const BoardMouseEvent& event) override;
  void Cancel() override;

 protected:
  void PaintPreview(QPainter& painter) override;

 private:
  void Drag(PointF radiusPoint);
  std::optional<PointF> centre_;
  PointF radiusPoint_;
};

}  // namespace lumvek
