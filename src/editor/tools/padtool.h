#pragma once
// TPadTool (mode 2) and TSmdPadTool (mode 14): a preview of the pad at the
// cursor point, a left click places one (one undo step each; it is drawn at
// once and not selected), the arrow keys change the sizes of the next pads,
// a right click returns to edit mode.
#include "editor/tools/boardtool.h"

namespace lumvek {

class TPlaceOneTool : public TBoardTool {
 public:
  using TBoardTool::TBoardTool;
  bool Mouse(TBoardMouseAction action, const TBoardMouseEvent& event) override;
  // Arrow keys change the sizes; Ctrl makes the step ten times larger.
  bool Key(QKeyEvent& event) override;

 protected:
  // The element a click at `at` places on the active board's layer.
  virtual ObjektPtr MakeElement(TPointF at, int layer) const = 0;
  // An arrow key; false when the size would leave its range.
  virtual bool ChangeSize(TNewElementValues& values, int key, bool ctrl) const = 0;
  void PaintPreview(QPainter& painter) override;

 private:
  TPointF cursor_;
  bool hasCursor_ = false;
};

class TPadTool : public TPlaceOneTool {
 public:
  using TPlaceOneTool::TPlaceOneTool;

 protected:
  // The current form, outer and drill diameter; a via when new pads are vias
  // and the layer is a copper layer.
  ObjektPtr MakeElement(TPointF at, int layer) const override;
  // Up/Down the outer diameter, Left/Right the drill.
  bool ChangeSize(TNewElementValues& values, int key, bool ctrl) const override;
};

class TSmdPadTool : public TPlaceOneTool {
 public:
  using TPlaceOneTool::TPlaceOneTool;

 protected:
  ObjektPtr MakeElement(TPointF at, int layer) const override;
  // Left/Right the width, Up/Down the height.
  bool ChangeSize(TNewElementValues& values, int key, bool ctrl) const override;
};

}  // namespace lumvek
