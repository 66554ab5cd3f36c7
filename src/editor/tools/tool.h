#pragma once
// Tool: the interface of one tool mode of the drawing area. ToolModeController
// keeps one tool per mode and dispatches the drawing area's mouse events and
// keys to the tool of the current mode; the drawing and editing tools
// (toolset.h) implement it. The zoom and photo-view modes have no tool: the
// view handles them itself.
#include <QKeyEvent>

#include "editor/view/boardview.h"

namespace lumvek {

class Tool {
 public:
  virtual ~Tool() = default;
  virtual void Enter() {}
  virtual void Leave() {}
  // Returns whether the event was handled.
  virtual bool Mouse(BoardMouseAction action, const BoardMouseEvent& event) = 0;
  virtual bool Key(QKeyEvent& event) { return (void)event, false; }
  // Escape or a change of mode: drop whatever is under construction.
  virtual void Cancel() {}
};

}  // namespace lumvek
