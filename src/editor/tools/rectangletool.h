#pragma once
// RectangleTool (mode 17): press at one corner, drag to the other (both by
// the placement rule), release makes a rectangle of the current width: a
// closed track or a zone as the rectangle popup chooses, or a ground-plane cut-out
// zone while the cut-out button is down. Corners 1000 units apart or closer
// make nothing.
#include <optional>

#include "editor/tools/boardtool.h"

namespace lumvek {

class RectangleTool : public BoardTool {
 public:
  using BoardTool::BoardTool;
  bool Mouse(BoardMouseAction action, const BoardMouseEvent& event) override;
  void Cancel() override;

 protected:
  void PaintPreview(QPainter& painter) override;

 private:
  // The element for the corners, or null when they are too close.
  ElementPtr MakeRectangle(PointF corner) const;
  std::optional<PointF> start_;
  PointF corner_;
};

}  // namespace lumvek
