#include "editor/tools/toolmodecontroller.h"

#include <QKeyEvent>

#include "edit/layerrules.h"
#include "edit/selectionrules.h"
#include "editor/tools/boardtool.h"
#include "editor/tools/toolset.h"

namespace lumvek {

ToolModeController::ToolModeController(EditorState& state, LayoutDocument& doc, ToolModeDisplay& display)
    : state_(state), doc_(doc), display_(display) {
  dialogModeTimer_.setSingleShot(true);
  dialogModeTimer_.setInterval(10);
  QObject::connect(&dialogModeTimer_, &QTimer::timeout, [this] { EnterDelayedDialogMode(); });
}

ToolModeController::~ToolModeController() = default;

void ToolModeController::InstallBoardTools(ToolHost& host) {
  for (auto& [mode, tool] : MakeBoardTools(host)) tools_[mode] = std::move(tool);
}

void ToolModeController::SetTool(ToolMode mode, std::unique_ptr<Tool> tool) {
  if (tool)
    tools_[mode] = std::move(tool);
  else
    tools_.erase(mode);
}

Tool* ToolModeController::ToolOf(ToolMode mode) const {
  const auto it = tools_.find(mode);
  return it == tools_.end() ? nullptr : it->second.get();
}

void ToolModeController::SetToolModeKeepingMask(ToolMode requested, bool keepMaskView) {
  const ToolMode old = Mode();
  Board* board = doc_.Active();

  // Whatever is under construction is finished by its tool; overlays go.
  if (Tool* tool = ToolOf(old)) {
    tool->Cancel();
    tool->Leave();
  }
  state_.Drawing = false;

  // Most changes deselect; edit ↔ zoom and test → edit keep the selection.
  if (board && !KeepsSelection(old, requested) && SelectedCount(board->Objects) > 0) {
    DeselectAll(board->Objects);
    display_.RedrawBoard();
  }

  // The photo view disables the layer bar and the ground-plane group; the
  // cut-out buttons stay pressed only for their own modes.
  display_.FollowRequestedMode(requested);

  // References into the element list end with the mode.
  state_.ConnectionStartPad = -1;
  state_.HoveredElement = -1;

  // The special-form and photo-view dialogs are not part of the editor yet:
  // the special form falls back to edit mode, the photo view behaves as zoom mode.
  const ToolMode mode = static_cast<ToolMode>(EffectiveToolMode(requested));

  // The solder-mask view belongs to the solder-mask mode (a temporary zoom keeps it).
  const bool maskView = keepMaskView ? display_.MaskView() : mode == ModeSolderMask;
  if (maskView != display_.MaskView()) display_.SetMaskView(maskView);

  display_.ShowCursor(CursorShapeOf(mode));

  // The remembered tool values come back into the fields.
  ToolFieldValues& current = state_.Tools.Current;
  const ToolFieldValues& remembered = state_.Tools.Remembered;
  if (mode == ModeTrack) current.TrackWidth = remembered.TrackWidth;
  if (mode == ModePad) {
    current.PadOuter = remembered.PadOuter;
    current.PadDrill = remembered.PadDrill;
  }
  if (mode == ModeSmdPad) {
    current.SmdX = remembered.SmdX;
    current.SmdY = remembered.SmdY;
  }
  current.Clearance = remembered.Clearance;
  display_.ShowToolValues(mode == ModePad);

  // The mode is stored and shown; the new tool enters last, and may change
  // the mode again from there (the text tool when its dialog is cancelled).
  state_.ToolMode = mode;
  display_.ShowMode(mode);
  if (Tool* tool = ToolOf(mode)) tool->Enter();
  if (NeedsFullRepaint(old, mode)) display_.RedrawBoard();
  display_.ModeEntered();
}

void ToolModeController::ToolButtonClicked(ToolMode mode) {
  if (mode == ModeText || mode == ModeSpecialForm) {
    dialogModeTimer_.start();
    return;
  }
  SetToolMode(mode);
}

void ToolModeController::EnterDelayedDialogMode() {
  dialogModeTimer_.stop();
  const ToolMode pressed = display_.PressedToolButton();
  if (pressed == ModeText || pressed == ModeSpecialForm) SetToolMode(pressed);
}

void ToolModeController::PressToolButton(ToolMode mode) {
  if (!display_.PressToolButton(mode)) return;
  ToolButtonClicked(mode);
  display_.ReplayPointerMove();
}

void ToolModeController::StartSpaceZoom(bool leftButtonHeld) {
  const ToolMode mode = Mode();
  if (mode != ModeZoom && mode != ModeText && mode != ModeSpecialForm && state_.SpaceReturnMode < 0 &&
      !leftButtonHeld) {
    state_.SpaceReturnMode = mode;
    SetToolModeKeepingMask(ModeZoom, true);
  }
}

bool ToolModeController::EndSpaceZoom() {
  if (state_.SpaceReturnMode < 0) return false;
  const ToolMode back = static_cast<ToolMode>(state_.SpaceReturnMode);
  state_.SpaceReturnMode = -1;
  // The floating set has no button of its own.
  if (back == ModePlace)
    SetToolMode(ModePlace);
  else
    PressToolButton(back);
  return true;
}

bool ToolModeController::Mouse(BoardMouseAction action, const BoardMouseEvent& event) {
  Tool* tool = ToolOf(Mode());
  return tool && tool->Mouse(action, event);
}

bool ToolModeController::Key(QKeyEvent& event) {
  if (event.key() == Qt::Key_Escape) {
    SetToolMode(ModeEdit);  // which first cancels what the tool has under construction
    return true;
  }
  // The tool sees the keys first: Space for bend modes, arrow keys for sizes, F9 for vias...
  Tool* tool = ToolOf(Mode());
  return tool && tool->Key(event);
}

void ToolModeController::PaintOverlay(QPainter& painter) {
  if (auto* tool = dynamic_cast<BoardTool*>(ToolOf(Mode()))) tool->PaintOverlay(painter);
}

void ToolModeController::FinishToolOperation() {
  // A drag of the edit tool (or a circle, rectangle or measure drag) holds
  // references into the element list.
  if (!state_.Drawing) return;
  if (Tool* tool = ToolOf(Mode())) tool->Cancel();
  state_.Drawing = false;
}

void ToolModeController::EndBoardOperation() {
  // A track with two nodes is kept; a floating text or set is dropped.
  if (Tool* tool = ToolOf(Mode())) tool->Cancel();
  state_.Drawing = false;
  if (Mode() == ModeText || Mode() == ModePlace) SetToolMode(ModeEdit);
}

void ToolModeController::SetToolStatus(const ToolStatus& status) {
  toolStatus_ = status;
  state_.Drawing = status.Drawing;
  const ToolMode mode = Mode();
  if (mode == ModeConnect) state_.ConnectionStartPad = status.StartPad;
  CursorShape cursor = CursorShapeOf(mode);
  if (mode == ModeEdit && status.NodeCursor) cursor = CursorShape::Changer;
  if (mode == ModeConnect && status.OverRubberBand) cursor = CursorShape::Split;
  display_.ShowCursor(cursor);
  display_.ToolStatusChanged();
}

std::string ToolModeController::StatusText() const {
  ModeStatus status;
  status.Drawing = state_.Drawing;
  status.NodeCursor = toolStatus_.NodeCursor;
  status.FrameDrag = toolStatus_.FrameDrag;
  status.StartPadChosen = state_.ConnectionStartPad >= 0;
  return ModeStatusText(state_.ToolMode, status);
}

}  // namespace lumvek
