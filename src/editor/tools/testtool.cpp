/*
 * Highlights connected copper and labels the element under the pointer. Moves record the pointer
 * in client pixels and the hovered element's name, which PaintPreview draws as a label clipped to
 * the drawing area. A left press runs Test, which selects everything the host's connectivity index
 * reports as connected to the picked element.
 */
#include "editor/tools/testtool.h"

#include <QGuiApplication>

#include "edit/selectionrules.h"
#include "editor/view/boardview.h"
#include "render/overlays.h"

namespace lumvek {

bool TestTool::Mouse(BoardMouseAction action, const BoardMouseEvent& event) {
  const Board* board = ActiveBoard();
  if (!board) return false;
  switch (action) {
    case BoardMouseAction::Move: {
      pointer_ = event.Client;
      const int under = PickAt(Host(), Rounded(event.World), true);
      const std::string name = under >= 0 ? board->Objects[size_t(under)]->Name : std::string();
      // While a name is shown the overlay is repainted on every move, since the label follows the
      // pointer. With no name, it repaints only on the move where the name clears.
      if (name != hoveredName_ || !name.empty()) {
        hoveredName_ = name;
        Host().View().UpdateOverlay();
      }
      return true;
    }
    case BoardMouseAction::Press:
    case BoardMouseAction::DoubleClick:
      if (LeaveOnRightPress(event)) return true;
      if (event.Button != Qt::LeftButton) return false;
      Test(event);
      return true;
    case BoardMouseAction::Release: return event.Button == Qt::LeftButton || event.Button == Qt::RightButton;
  }
  return false;
}

void TestTool::Test(const BoardMouseEvent& event) {
  Board& board = *ActiveBoard();
  // The wait cursor covers the connectivity query and is restored before the selection change is
  // announced.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (!(event.Modifiers & Qt::ShiftModifier)) DeselectAll(board.Objects);
  const int start = PickForTest(board, Rounded(event.World), Zoom(), Host().View().ElementIndex());
  // A pick that finds nothing leaves only the deselection, which happens when Shift is not held.
  if (start >= 0)
    for (int i : Host().Connectivity().Connected(board, start, Host().TestFollowsRubberBands()))
      SelectElement(board.Objects, i, true, true);
  QGuiApplication::restoreOverrideCursor();
  Host().SelectionChanged();
}

void TestTool::Leave() {
  hoveredName_.clear();
  BoardTool::Leave();
}

void TestTool::PaintPreview(QPainter& painter) {
  if (hoveredName_.empty()) return;
  const ViewState& view = Host().View().View();
  PaintNameLabel(painter, QString::fromStdString(hoveredName_), pointer_, TestNameLabelOffset,
                 QRectF(0, 0, view.ClientWidth, view.ClientHeight));
}

}  // namespace lumvek
