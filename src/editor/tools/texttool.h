#pragma once
// TextTool (mode 7): entering the mode opens the text dialog; the text it
// makes follows the pointer (on the grid unless Ctrl, kept inside the board)
// until a left click places it (one undo step, nothing selected). Then, with
// numbering on, the next text with the number increased follows the pointer;
// otherwise the dialog opens again for the next text. Cancelling the dialog,
// a right click or Escape drops the floating text and ends in edit mode.
#include "editor/dialogs/textdialog.h"
#include "editor/tools/boardtool.h"

namespace lumvek {

class TextTool : public BoardTool {
 public:
  using BoardTool::BoardTool;
  // Opens the dialog (vertical mirror off, horizontal mirror on the bottom
  // layers C2 and S2); without a text the mode falls back to edit mode.
  void Enter() override;
  bool Mouse(BoardMouseAction action, const BoardMouseEvent& event) override;
  void Cancel() override { floating_.reset(); }

  // The text following the pointer, not yet on the board; null for none.
  const Element* Floating() const { return floating_.get(); }

 protected:
  void PaintPreview(QPainter& painter) override;

 private:
  // Runs the dialog and makes the floating text; false when there is none
  // (cancelled, or the warning about a text that cannot be made was shown).
  bool OpenDialog();
  bool MakeFloating();
  void FollowPointer(PointF p);
  void Place();

  TextDialogValues values_;
  int number_ = -1;  // the number appended to the text; −1 without numbering
  PointF position_;
  ElementPtr floating_;
};

// The warning when the dialog produced no text, and its title.
std::string TextNotMadeMessage();
std::string TextNotMadeTitle();

}  // namespace lumvek
