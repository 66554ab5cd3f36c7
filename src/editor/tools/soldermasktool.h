#pragma once
// TSolderMaskTool (mode 15): the element under the pointer on C1 or C2 (vias
// count on both), other than a solder-mask cut-out zone, is highlighted; a
// left click toggles its solder-mask flag (one undo step) and deselects it.
#include "editor/tools/boardtool.h"

namespace lumvek {

class TExtentIndex;

class TSolderMaskTool : public TBoardTool {
 public:
  using TBoardTool::TBoardTool;
  bool Mouse(TBoardMouseAction action, const TBoardMouseEvent& event) override;
  void Leave() override;
  int Hovered() const { return hovered_; }

 protected:
  void PaintPreview(QPainter& painter) override;

 private:
  int hovered_ = -1;  // HoveredElement of EditorState
};

// The element a click of the solder-mask tool at p changes, or −1.
int SolderMaskTarget(const TBoard& board, TPointI p, double zoom, const TExtentIndex* index = nullptr);

}  // namespace lumvek
