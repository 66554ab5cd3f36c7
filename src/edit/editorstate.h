#pragma once
// EditorState: the editor-wide state the main window holds (one instance).
// The per-board values — active layer, layer visibility, ground-plane
// switches, multilayer flag — are not here: while a board is active they live
// in its settings record, so that the painter and a saved file always see them.
#include "edit/toolmodes.h"
#include "edit/toolvalues.h"

namespace lumvek {

struct EditorState {
  int ToolMode = ModeEdit;
  // A multi-click or drag operation is in progress (a track or zone under
  // construction, a frame or move drag, a measure drag); every mode change clears it.
  bool Drawing = false;
  int BendMode = 0;  // 0..4

  ToolState Tools;

  bool AutoCapture = true;  // CaptureButton
  int RubberBandLevel = 0;  // RubberBandButton, 0..2

  // References into the active board's list; cleared whenever the list is
  // replaced (undo, redo, switching boards) or the mode changes.
  int ConnectionStartPad = -1;
  int HoveredElement = -1;

  // The mode to return to when the Space bar is released after a temporary zoom; −1 none.
  int SpaceReturnMode = -1;
};

// Undo and redo are refused while a track or zone is being drawn and while a
// text or a floating set of elements is being placed.
inline bool UndoBlocked(const EditorState& state) {
  return ((state.ToolMode == ModeTrack || state.ToolMode == ModeZone) && state.Drawing) || state.ToolMode == ModeText ||
         state.ToolMode == ModePlace;
}

}  // namespace lumvek
