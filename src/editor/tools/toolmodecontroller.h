#pragma once
// ToolModeController: the tool modes of the drawing area. It owns one tool per
// mode, switches between them (the old tool finishes and leaves, the new one
// enters), and hands the drawing area's mouse events, keys and overlay
// painting to the tool of the current mode. What a change of mode shows in
// the window goes through ToolModeDisplay, so the switch runs and is tested
// without a window.
#include <QTimer>
#include <map>
#include <memory>
#include <string>

#include "edit/editorstate.h"
#include "edit/toolmodes.h"
#include "editor/tools/tool.h"
#include "editor/tools/toolhost.h"
#include "model/document.h"

class QKeyEvent;
class QPainter;

namespace lumvek {

// The window's side of a change of mode, in the order the change shows it.
class ToolModeDisplay {
 public:
  virtual ~ToolModeDisplay() = default;
  // The elements of the active board need repainting (deselected by the
  // change, or a mode whose look differs everywhere was entered or left).
  virtual void RedrawBoard() = 0;
  // The layer bar (off in the photo view) and the cut-out buttons (pressed
  // only in their own modes) follow the requested mode.
  virtual void FollowRequestedMode(ToolMode requested) = 0;
  // The solder-mask view of the board.
  virtual bool MaskView() const = 0;
  virtual void SetMaskView(bool on) = 0;
  virtual void ShowCursor(CursorShape shape) = 0;
  // The tool values (and with the pad mode the pad form) come back into the fields.
  virtual void ShowToolValues(bool withPadForm) = 0;
  // The mode's button shows pressed, the ground-plane group and the view follow the mode.
  virtual void ShowMode(ToolMode mode) = 0;
  // The mode was entered: repaint the drawing area, update the commands, the
  // help line and the modifier-key panel.
  virtual void ModeEntered() = 0;
  // The tool status changed: the help line and the modifier-key panel follow.
  virtual void ToolStatusChanged() = 0;
  // The mode of the tool button that is pressed now.
  virtual ToolMode PressedToolButton() const = 0;
  // Presses the mode's tool button; false when the mode has none.
  virtual bool PressToolButton(ToolMode mode) = 0;
  // Repaints the drawing area and replays a mouse move there, so that the new
  // tool's cursor preview appears at once.
  virtual void ReplayPointerMove() = 0;
};

class ToolModeController {
 public:
  ToolModeController(EditorState& state, LayoutDocument& doc, ToolModeDisplay& display);
  ~ToolModeController();

  // The drawing and editing tools (toolset.h) with the host they talk to.
  void InstallBoardTools(ToolHost& host);
  // The tool of a mode; nullptr removes it.
  void SetTool(ToolMode mode, std::unique_ptr<Tool> tool);

  ToolMode Mode() const { return static_cast<ToolMode>(state_.ToolMode); }
  void SetToolMode(ToolMode mode) { SetToolModeKeepingMask(mode, false); }
  // keepMaskView: a temporary zoom keeps the solder-mask view of the mode it interrupts.
  void SetToolModeKeepingMask(ToolMode requested, bool keepMaskView);
  // A tool button was clicked: the text and special-form modes are entered a
  // moment later (EnterDelayedDialogMode), so that the button repaints as
  // pressed before their dialog opens; the mode stays as it is until then.
  void ToolButtonClicked(ToolMode mode);
  void EnterDelayedDialogMode();
  // A tool key or the return from a temporary zoom: the button is pressed and clicked.
  void PressToolButton(ToolMode mode);

  // Space held: a temporary zoom mode, unless the mode cannot be interrupted
  // or the left button is down. Its release returns to the interrupted mode
  // and returns true when there was one.
  void StartSpaceZoom(bool leftButtonHeld);
  bool EndSpaceZoom();

  // ---- What the current tool gets ----
  bool Mouse(BoardMouseAction action, const BoardMouseEvent& event);
  // A key of the drawing area: the tool sees it first; Escape returns to edit
  // mode (which first cancels what the tool has under construction). True
  // when the key was used.
  bool Key(QKeyEvent& event);
  void PaintOverlay(QPainter& painter);
  // A drag in progress holds references into the element list: it ends
  // before a command changes or replaces the list.
  void FinishToolOperation();
  // Before the active board's list is saved, left, replaced or deleted: the
  // tool finishes or drops what it holds, and placing ends in edit mode.
  void EndBoardOperation();

  void SetToolStatus(const ToolStatus& status);
  const ToolStatus& Status() const { return toolStatus_; }
  // The help-line text of the mode.
  std::string StatusText() const;

 private:
  Tool* ToolOf(ToolMode mode) const;

  EditorState& state_;
  LayoutDocument& doc_;
  ToolModeDisplay& display_;
  std::map<ToolMode, std::unique_ptr<Tool>> tools_;
  ToolStatus toolStatus_;
  QTimer dialogModeTimer_;  // EnterDelayedDialogMode: 10 ms, once
};

}  // namespace lumvek
