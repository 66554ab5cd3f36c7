#include "editor/tools/boardtool.h"

#include "editor/boardview.h"
#include "editor/selectionrules.h"
#include "render/crosshair.h"

namespace lumvek {

void TBoardTool::Enter() { status_ = {}; }

void TBoardTool::Leave() {
  ResetCrosshair(host_);
  Report({});
}

bool TBoardTool::Key(QKeyEvent& event) { return MoveSelectionByArrowKey(host_, event.key(), event.modifiers()); }

void TBoardTool::PaintOverlay(QPainter& painter) {
  PaintPreview(painter);
  const TCrosshair& c = host_.Crosshair();
  const TBoard* board = Board();
  if (!c.Drawn || !board) return;
  bool leftUp = false;
  if (const auto last = DraftLastNode()) leftUp = c.Position.x < last->x && c.Position.y > last->y;
  PaintCrosshair(painter, c, host_.View().View(), host_.View().ColourScheme(),
                 {board->Settings.ZeroX, board->Settings.ZeroY}, leftUp);
}

double TBoardTool::Zoom() const { return host_.View().View().Zoom; }

void TBoardTool::Report(const TToolStatus& status) {
  if (status == status_) return;
  status_ = status;
  host_.SetToolStatus(status);
}

bool MoveSelectionByArrowKey(TToolHost& host, int key, Qt::KeyboardModifiers modifiers) {
  double ux = 0, uy = 0;
  switch (key) {
    case Qt::Key_Left: ux = -1; break;
    case Qt::Key_Right: ux = 1; break;
    case Qt::Key_Up: uy = 1; break;
    case Qt::Key_Down: uy = -1; break;
    default: return false;
  }
  TBoard* board = host.Board();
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
