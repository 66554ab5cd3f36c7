#pragma once
// SolderMaskTool (mode 15): the element under the pointer on C1 or C2 (vias
// count on both), other than a solder-mask cut-out zone, is highlighted; a
// left click toggles its solder-mask flag (one undo step) and deselects it.
#include "editor/tools/boardtool.h"

namespace lumvek {

class ExtentIndex;

class SolderMaskTool : public BoardTool {
 public:
  using BoardTool::BoardTool;
  bool Mouse(BoardMouseAction action, const BoardMouseEvent& event) override;
  void Leave() override;
  int Hovered() const { return hovered_; }

 protected:
  void PaintPreview(QPainter& painter) override;

 private:
  int hovered_ = -1;  // HoveredElement of EditorState
};

// The element a click of the solder-mask tool at p changes, or −1.
int SolderMaskTarget(const Board& board, PointI p, double zoom, const ExtentIndex* index = nullptr);

}  // namespace lumvek
