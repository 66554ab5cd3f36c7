#pragma once
// ZoneTool (mode 5): zones drawn node by node like tracks, with the current
// width as their outline width. With the cut-out button down the zone is a
// ground-plane cut-out (and moves from a silkscreen layer to its copper
// layer). A click on the first node closes the zone; F9 moves a zone being
// drawn to the other outer copper layer together with the active layer.
#include "editor/tools/drafttool.h"

namespace lumvek {

class ZoneTool : public DraftTool {
 public:
  using DraftTool::DraftTool;

 protected:
  ElementPtr NewDraft(int32_t width, int layer) override;
  bool ClickWhileDrawing(PointF cursor) override;
  bool DraftKey(QKeyEvent& event) override;
};

// The layer of a ground-plane cut-out drawn on `layer`: S1 → C1, S2 → C2.
int CutoutLayer(int layer);

}  // namespace lumvek
