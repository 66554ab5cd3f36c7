#pragma once
// BoardTool: the common base of the drawing and editing tools. Beside the
// Tool interface it draws the tool's overlay (its preview, then the
// crosshair over it), tells whether a drawing operation is in progress, and
// moves the selection with the arrow keys, which every mode without its own
// use of them does.
#include <QPainter>
#include <optional>

#include "editor/tools/tool.h"
#include "editor/tools/toolhost.h"
#include "editor/tools/toolsupport.h"

namespace lumvek {

class BoardTool : public Tool {
 public:
  explicit BoardTool(ToolHost& host) : host_(host) {}

  void Enter() override;
  // Resets the crosshair's flags and reports an idle status.
  void Leave() override;
  // Arrow keys: one undo step, then the selection (with rubber-band nodes)
  // moves one grid step (Up = +y); a tenth of it with Ctrl, half with Shift.
  bool Key(QKeyEvent& event) override;

  // Called by the view's overlay hook on every paint: the preview of the
  // tool, then the crosshair when it is shown.
  void PaintOverlay(QPainter& painter);

  // A multi-click or drag operation is in progress.
  virtual bool Drawing() const { return status_.Drawing; }
  const ToolStatus& Status() const { return status_; }

 protected:
  virtual void PaintPreview(QPainter& painter) { (void)painter; }
  // The last node of a track or zone under construction: the crosshair box
  // moves to the left of the cursor when it lies left of and above it.
  virtual std::optional<PointF> DraftLastNode() const { return std::nullopt; }

  ToolHost& Host() const { return host_; }
  Board* ActiveBoard() const { return host_.ActiveBoard(); }
  double Zoom() const;
  // Reports the status to the window when it changed.
  void Report(const ToolStatus& status);
  // A right press leaves the tool for edit mode: true when it did, so that the
  // press counts as handled.
  bool LeaveOnRightPress(const BoardMouseEvent& event);

 private:
  ToolHost& host_;
  ToolStatus status_;
};

// Moves the selection of the active board by one grid step for an arrow key;
// false (nothing done) for other keys or without a selection.
bool MoveSelectionByArrowKey(ToolHost& host, int key, Qt::KeyboardModifiers modifiers);

}  // namespace lumvek
