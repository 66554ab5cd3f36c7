#pragma once
// TrackTool (mode 1): tracks drawn node by node. Idle, the cursor shows a
// disc of the current width and highlights a pad with rubber-band connections
// under it together with every pad connected to it. F9 while drawing sets a
// via at the last node and goes on on the other outer copper layer; F9 again
// before a node is added takes that step back.
#include <optional>

#include "editor/tools/drafttool.h"

namespace lumvek {

class TrackTool : public DraftTool {
 public:
  using DraftTool::DraftTool;

  void Enter() override;
  void Cancel() override;
  // Idle, the arrow keys do nothing in this mode (they change the width while drawing).
  bool Key(QKeyEvent& event) override;

 protected:
  ElementPtr NewDraft(int32_t width, int layer) override;
  bool DraftKey(QKeyEvent& event) override;
  void PaintIdlePreview(QPainter& painter) override;
  void NodesAdded() override { via_.reset(); }

 private:
  // What one F9 did, so that a second F9 can take it back.
  struct ViaStep {
    Element* Previous = nullptr;  // the finished track (null when it was discarded)
    int PreviousLayer = LayerC1;  // the active layer before
    PointF Node;
    Element* Pad = nullptr;  // the via made or converted, or null
    bool PadCreated = false;
    bool PadConverted = false;
  };
  void SetVia();
  void TakeBackVia();

  std::optional<ViaStep> via_;
};

// The question before an existing pad at the node becomes a via.
std::string MakeViaQuestion();

// The through-hole pad on a copper layer at the point (within its outer
// radius in x and in y), topmost first; null for none.
Element* ThroughHolePadAt(const Board& board, PointF p);

// The pads whose rubber-band connections reach the pad (itself included),
// following connections from pad to pad.
std::vector<const Element*> ConnectedPads(const Element& pad);

}  // namespace lumvek
