#pragma once
// DrawingAreaKeys: the keys of the drawing area and the modifier-key panel.
// The tool of the mode sees a key first (ToolModeController::Key); then come
// Delete, the temporary zoom of the Space bar, the layer keys F7, F8, F9 and
// F11, the grid keys 1..9, the origin key 0 and the tool hotkeys. Shift and
// Ctrl switch the half grid and the texts of the modifier-key panel.
#include <Qt>

class QKeyEvent;

namespace lumvek {

struct WindowParts;

class DrawingAreaKeys {
 public:
  explicit DrawingAreaKeys(WindowParts& parts) : parts_(parts) {}

  // True when the key was used and must not reach anything else.
  bool KeyPress(QKeyEvent& event);
  bool KeyRelease(QKeyEvent& event);
  bool CtrlHeld() const { return ctrlHeld_; }
  // Takes the state of Ctrl and Shift from outside the key events: a modal
  // dialog or another window swallows the releases of keys pressed for a
  // shortcut. Called on every pointer move over the drawing area and when
  // the window or the drawing area gets the focus back.
  void FollowModifiers(Qt::KeyboardModifiers modifiers);
  void RefreshKeyPanel();

 private:
  void ApplyHalfGrid();

  WindowParts& parts_;
  bool shiftHeld_ = false;
  bool ctrlHeld_ = false;
};

}  // namespace lumvek
