#pragma once
// EditTool (mode 0): selecting and editing with the mouse. A left press near
// the origin mark drags the origin; on an element it selects it (Shift
// toggles, Alt takes the element without its unit) and a drag moves the
// selection, or, on a node handle of the single selected track, zone or arc,
// edits that node; on empty space it starts a selection frame. A double click
// opens the component or text dialog, or takes the sizes of the selection as
// tool values. A right click selects the element under it and asks the window
// for the node menu or the context menu. Over a node the window shows the
// node cursor.
#include <memory>

#include "editor/tools/boardtool.h"
#include "editor/tools/editdrags.h"

namespace lumvek {

class EditTool : public BoardTool {
 public:
  using BoardTool::BoardTool;
  bool Mouse(BoardMouseAction action, const BoardMouseEvent& event) override;
  // Drops a drag without applying it.
  void Cancel() override;

 protected:
  void PaintPreview(QPainter& painter) override;

 private:
  void Press(const BoardMouseEvent& event);
  void RightPress(const BoardMouseEvent& event);
  void DoubleClick(const BoardMouseEvent& event);
  void Hover(const BoardMouseEvent& event);
  void EndDrag();

  std::unique_ptr<EditDrag> drag_;
};

// How close (pixels, in x and in y) a press must be to the origin mark to drag it.
constexpr int OriginGrabPixels = 8;

// A double click that hits no dialog: the sizes of the selected elements
// become the tool values (track width from tracks, zones and circles, outer
// and drill diameter from pads, width and height from SMD pads). Returns the
// values, unchanged when nothing suitable is selected.
NewElementValues ValuesOfSelection(const ElementList& list, NewElementValues values);

}  // namespace lumvek
