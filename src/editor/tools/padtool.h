#pragma once
// PadTool (mode 2) and SmdPadTool (mode 14): a preview of the pad at the
// cursor point, a left click places one (one undo step each; it is drawn at
// once and not selected), the arrow keys change the sizes of the next pads,
// a right click returns to edit mode.
#include "editor/tools/boardtool.h"

namespace lumvek {

class PlaceOneTool : public BoardTool {
 public:
  using BoardTool::BoardTool;
  bool Mouse(BoardMouseAction action, const BoardMouseEvent& event) override;
  // Arrow keys change the sizes; Ctrl makes the step ten times larger.
  bool Key(QKeyEvent& event) override;

 protected:
  // The element a click at `at` places on the active board's layer.
  virtual ElementPtr MakeElement(PointF at, int layer) const = 0;
  // An arrow key; false when the size would leave its range.
  virtual bool ChangeSize(NewElementValues& values, int key, bool ctrl) const = 0;
  void PaintPreview(QPainter& painter) override;

 private:
  PointF cursor_;
  bool hasCursor_ = false;
};

class PadTool : public PlaceOneTool {
 public:
  using PlaceOneTool::PlaceOneTool;

 protected:
  // The current form, outer and drill diameter; a via when new pads are vias
  // and the layer is a copper layer.
  ElementPtr MakeElement(PointF at, int layer) const override;
  // Up/Down the outer diameter, Left/Right the drill.
  bool ChangeSize(NewElementValues& values, int key, bool ctrl) const override;
};

class SmdPadTool : public PlaceOneTool {
 public:
  using PlaceOneTool::PlaceOneTool;

 protected:
  ElementPtr MakeElement(PointF at, int layer) const override;
  // Left/Right the width, Up/Down the height.
  bool ChangeSize(NewElementValues& values, int key, bool ctrl) const override;
};

}  // namespace lumvek
