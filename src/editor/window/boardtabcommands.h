#pragma once
// BoardTabCommands: the boards of the document as tabs — switching, adding,
// copying, deleting and moving boards — and showing the active board (the
// view, the layer bar, the tabs, the commands) whenever it changed.

namespace lumvek {

struct WindowParts;

class BoardTabCommands {
 public:
  explicit BoardTabCommands(WindowParts& parts) : parts_(parts) {}

  void SelectBoard(int index);  // the tab set's change
  void AddNewBoard();
  void CopyActiveBoard();
  void DeleteActiveBoard();
  void MoveActiveBoard(int move);  // BoardMove
  void DropBoard(int from, int to);

  // Shows the active board after it (or the whole document) changed.
  void EnterBoard();
  // Puts the active board's view values (grid, zoom, scroll) into its settings record.
  void StoreActiveView();

 private:
  void RebuildTabs();

  WindowParts& parts_;
};

}  // namespace lumvek
