#include "editor/tools/boardtool.h"

#include "edit/selectionrules.h"
#include "editor/view/boardview.h"
#include "render/crosshair.h"
#include "render/overlays.h"

namespace lumvek {

void BoardTool::Enter() { status_ = {}; }

void BoardTool::Leave() {
  ResetCrosshair(host_);
  Report({});
}

bool BoardTool::Key(QKeyEvent& event) { return MoveSelectionByArrowKey(host_, event.key(), event.modifiers()); }

void BoardTool::PaintOverlay(QPainter& painter) {
  PaintPreview(painter);
  const CrosshairState& c = host_.Crosshair();
  const Board* board = ActiveBoard();
  if (!c.Drawn || !board) return;
  bool leftUp = false;
  if (const auto last = DraftLastNode()) leftUp = c.Position.x < last->x && c.Position.y > last->y;
  const ViewState& view = host_.View().View();
  PaintCrosshair(painter, c, view, host_.View().Colours(), {board->Settings.ZeroX, board->Settings.ZeroY}, leftUp);
  // The box shows the name of the element under the pointer itself; without
  // it the name gets a label of its own.
  if (!c.ElementName.empty() && !c.ShowBox && c.Mode != CrosshairMode::Measuring) {
    const ScreenPoint p = WorldToScreen(view, c.Position);
    PaintNameLabel(painter, QString::fromStdString(c.ElementName), QPointF(p.x, p.y), NameLabelOffset,
                   QRectF(0, 0, view.ClientWidth, view.ClientHeight));
  }
}

double BoardTool::Zoom() const { return host_.View().View().Zoom; }

bool BoardTool::LeaveOnRightPress(const BoardMouseEvent& event) {
  if (event.Button != Qt::RightButton) return false;
  host_.SetToolMode(ModeEdit);
  return true;
}

void BoardTool::Report(const ToolStatus& status) {
  if (status == status_) return;
  status_ = status;
  host_.SetToolStatus(status);
}

bool MoveSelectionByArrowKey(ToolHost& host, int key, Qt::KeyboardModifiers modifiers) {
  double ux = 0, uy = 0;
  switch (key) {
    case Qt::Key_Left: ux = -1; break;
    case Qt::Key_Right: ux = 1; break;
    case Qt::Key_Up: uy = 1; break;
    case Qt::Key_Down: uy = -1; break;
    default: return false;
  }
  Board* board = host.ActiveBoard();
  if (!board || SelectedIndices(board->Objects).empty()) return false;
  // The full grid: Shift means half of it here whether or not the view
  // already halves its grid while Shift is held.
  double step = host.View().FullGrid();
  if (IsCtrl(modifiers)) step /= 10;
  if (IsShift(modifiers)) step /= 2;
  host.RecordUndo();
  MoveSelection(board->Objects, ux * step, uy * step, RubberBands(host));
  host.ElementsChanged();
  return true;
}

}  // namespace lumvek
