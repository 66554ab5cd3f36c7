#pragma once
// TRectangleTool (mode 17): press at one corner, drag to the other (both by
// the placement rule), release makes a rectangle of the current width: a
// closed track or a zone as Popup_Rechteck chooses, or a ground-plane cut-out
// zone while the cut-out button is down. Corners 1000 units apart or closer
// make nothing.
#include <optional>

#include "editor/tools/boardtool.h"

namespace lumvek {

class TRectangleTool : public TBoardTool {
 public:
  using TBoardTool::TBoardTool;
  bool Mouse(TBoardMouseAction action, const TBoardMouseEvent& event) override;
  void Cancel() override;

 protected:
  void PaintPreview(QPainter& painter) override;

 private:
  // The element for the corners, or null when they are too close.
  ObjektPtr MakeRectangle(TPointF corner) const;
  std::optional<TPointF> start_;
  TPointF corner_;
};

}  // namespace lumvek
