/*
 * Handles keys for the drawing area and tracks Shift and Ctrl. KeyPress returns true when it
 * consumed a key: the tool mode sees every non-modifier key first. Then come Delete, Space zoom,
 * Return, layer and grid shortcuts and tool hotkeys. The half grid and the modifier-key panel are
 * recomputed whenever the held modifiers change, through key events or FollowModifiers.
 */
#include "editor/window/drawingareakeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "edit/layerrules.h"
#include "edit/toolmodes.h"
#include "editor/aids/unitspinedit.h"
#include "editor/bars/keypanel.h"
#include "editor/bars/statuspanel.h"
#include "editor/tools/toolmodecontroller.h"
#include "editor/view/boardview.h"
#include "editor/window/editmenucommands.h"
#include "editor/window/layerswitching.h"
#include "editor/window/windowparts.h"

namespace lumvek {

void DrawingAreaKeys::ApplyHalfGrid() {
  // The half grid, while the modifier-key panel shows the Shift entry.
  const bool panelShowsShift = KeyPanelVisible(parts_.State.ToolMode, parts_.Modes->Status().Moving);
  // Example: Shift alone while the panel shows gives the half grid; Shift with Ctrl does not.
  parts_.View().SetHalfGrid(shiftHeld_ && !ctrlHeld_ && panelShowsShift);
}

bool DrawingAreaKeys::KeyPress(QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool shift = modifiers & Qt::ShiftModifier;
  // Returning false leaves every Alt combination to the rest of the window.
  if (modifiers & Qt::AltModifier) return false;
  Board* board = parts_.Doc.Active();
  const int key = event.key();

  if (key == Qt::Key_Shift || key == Qt::Key_Control) {
    // On its own press a key's modifier bit may not be set yet, so the pressed key itself counts
    // as held; modifier presses are never consumed.
    shiftHeld_ = shift || key == Qt::Key_Shift;
    ctrlHeld_ = ctrl || key == Qt::Key_Control;
    ApplyHalfGrid();
    RefreshKeyPanel();
    return false;
  }
  // The tool of the mode sees the other keys first; Escape returns to edit mode.
  if (parts_.Modes->Key(event)) return true;
  if (key == Qt::Key_Delete) {
    parts_.Edits->DeleteSelectionCommand();  // the tools took Delete when it meant "remove the last node"
    return true;
  }
  if (key == Qt::Key_Space) {
    // Auto-repeat is swallowed so holding Space starts the zoom once.
    if (event.isAutoRepeat()) return true;
    parts_.Modes->StartSpaceZoom(QGuiApplication::mouseButtons() & Qt::LeftButton);
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    parts_.View().Canvas()->setFocus();
    return true;
  }
  // Layer and grid shortcuts need a board and no Ctrl.
  if (board && !ctrl) {
    LayerSwitching& layers = *parts_.Layers;
    switch (key) {
      case Qt::Key_F8:
        layers.CycleLayer(NextLayerInCycle(board->Settings.ActiveLayer, board->IsMultilayer(), true));
        return true;
      case Qt::Key_F7:
        layers.CycleLayer(NextLayerInCycle(board->Settings.ActiveLayer, board->IsMultilayer(), false));
        return true;
      case Qt::Key_F9: layers.CycleLayer(F9Layer(board->Settings.ActiveLayer)); return true;
      case Qt::Key_F11: layers.CycleLayer(F11Layer(board->Settings.ActiveLayer)); return true;
      default: break;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
      // Key_1 to Key_9 follow Key_0 in order, so key minus Key_0 gives the digit 1 to 9.
      parts_.View().SelectGridKey(key - Qt::Key_0, parts_.Settings.GridHotkeys);
      return true;
    }
    if (key == Qt::Key_0) {
      parts_.Edits->SetOriginCommand(OriginChoice::At, parts_.Cursor);
      return true;
    }
  }
  // Qt's letter key codes are the upper-case characters, so the cast gives 'A' to 'Z'.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    const ToolKeyDecision decision =
        DecideToolKey(parts_.Settings.Hotkeys, static_cast<char>(key), parts_.View().Canvas()->hasFocus(), false, ctrl);
    if (decision.Mode >= 0) parts_.Modes->PressToolButton(static_cast<ToolMode>(decision.Mode));
    return decision.Consumed;
  }
  return false;
}

bool DrawingAreaKeys::KeyRelease(QKeyEvent& event) {
  const int key = event.key();
  // The release is consumed only when EndSpaceZoom reports true, and never on auto-repeat.
  if (key == Qt::Key_Space && !event.isAutoRepeat() && parts_.Modes->EndSpaceZoom()) return true;
  if (key == Qt::Key_Shift || key == Qt::Key_Control) {
    if (key == Qt::Key_Shift) shiftHeld_ = false;
    if (key == Qt::Key_Control) ctrlHeld_ = false;
    ApplyHalfGrid();
    RefreshKeyPanel();
  }
  return false;
}

void DrawingAreaKeys::FollowModifiers(Qt::KeyboardModifiers modifiers) {
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool shift = modifiers & Qt::ShiftModifier;
  if (ctrl == ctrlHeld_ && shift == shiftHeld_) return;
  ctrlHeld_ = ctrl;
  shiftHeld_ = shift;
  ApplyHalfGrid();
  RefreshKeyPanel();
}

void DrawingAreaKeys::RefreshKeyPanel() {
  const bool dragged = UnitSpinEdit::KnobDragActive();
  // The panel also shows during a coarse knob drag of a spin edit, even in modes that otherwise
  // hide it.
  const bool visible = KeyPanelVisible(parts_.State.ToolMode, parts_.Modes->Status().Moving) ||
                       (dragged && UnitSpinEdit::KnobDragCoarse());
  parts_.Status->Keys->setVisible(visible);
  parts_.Status->Keys->Show(ctrlHeld_, shiftHeld_, dragged, parts_.State.Drawing);
}

}  // namespace lumvek
