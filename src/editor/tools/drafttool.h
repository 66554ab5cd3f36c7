#pragma once
// DraftTool: what the track tool (mode 1) and the zone tool (mode 5) share.
// The first left click records an undo step and appends a new element with
// one node at the cursor point; further clicks add the bend point of the
// current bend mode and the cursor point; Space cycles the bend mode, Delete
// removes the last node, the arrow keys change the width, F11 moves the
// element to the next silkscreen layer. A right click, Escape (Cancel) or a
// change of mode finishes it: cleaned and kept with enough nodes, otherwise
// removed together with its undo step. A right click while idle returns to
// edit mode.
#include "editor/tools/boardtool.h"

namespace lumvek {

class DraftTool : public BoardTool {
 public:
  using BoardTool::BoardTool;

  bool Mouse(BoardMouseAction action, const BoardMouseEvent& event) override;
  bool Key(QKeyEvent& event) override;
  void Cancel() override { Finish(); }
  bool Drawing() const override { return draft_ != nullptr; }

  // The element under construction (in the active board's list), or null.
  const Element* Draft() const { return draft_; }

 protected:
  // A new, empty track or zone of the width on the layer.
  virtual ElementPtr NewDraft(int32_t width, int layer) = 0;
  // A left click while drawing; returns whether the element changed. The zone
  // tool closes the zone on its first node.
  virtual bool ClickWhileDrawing(PointF cursor);
  // Keys of one tool only (F9); the common keys are handled before.
  virtual bool DraftKey(QKeyEvent& event) { return (void)event, false; }
  // Idle: what the cursor shows before the first click.
  virtual void PaintIdlePreview(QPainter& painter) { (void)painter; }
  // A node was added: the via step of the track tool can no longer be undone.
  virtual void NodesAdded() {}

  void PaintPreview(QPainter& painter) override;
  std::optional<PointF> DraftLastNode() const override;

  // Records an undo step and starts a new element at the point on the layer.
  void Start(PointF at, int layer);
  // Finishes the element: cleaned and kept with enough nodes, otherwise
  // removed with its undo step. Returns whether it was kept.
  bool Finish();
  // Moves the element under construction and the active layer to `layer`.
  void MoveDraftToLayer(int layer);
  void ShowCursor(PointF cursor, bool caught);

  Element* draft_ = nullptr;
  PointF cursor_;
  bool wasModified_ = false;  // the document's flag before the undo step of the draft

 private:
  void Idle();
};

// F9: the other outer copper layer (C1 → C2, anything else → C1).
int OtherOuterCopperLayer(int layer);
// F11: S1 → S2, S2 → O, anything else → S1.
int NextSilkscreenLayer(int layer);

}  // namespace lumvek
