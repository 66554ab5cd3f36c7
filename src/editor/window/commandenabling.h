#pragma once
// CommandEnabling: which menu commands are enabled. The flags follow the
// document, the tool mode and the clipboard (commandstate.h); Update puts
// them on the menu's actions whenever one of those changed.
#include "edit/commandstate.h"

namespace lumvek {

struct WindowParts;

class CommandEnabling {
 public:
  explicit CommandEnabling(WindowParts& parts) : parts_(parts) {}

  void Update();
  const CommandFlags& Flags() const { return flags_; }
  // After the active board's elements changed: whether units lie outside the board.
  void NoteElementsChanged();

 private:
  void UpdateEditCommands();

  WindowParts& parts_;
  CommandFlags flags_;
  bool unitsOutsideBoard_ = false;  // enables "Delete elements outside the board"
};

}  // namespace lumvek
