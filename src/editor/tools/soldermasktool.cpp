#include "editor/tools/soldermasktool.h"

#include "editor/boardview.h"
#include "editor/selectionrules.h"
#include "render/colourscheme.h"

namespace lumvek {

int SolderMaskTarget(const TBoard& board, TPointI p, double zoom, const TExtentIndex* index) {
  const int picked = Pick(board, p, zoom, true, nullptr, index);
  if (picked < 0) return -1;
  const TObjekt& e = *board.Objects[picked];
  const bool outer = e.Layer == LayerC1 || e.Layer == LayerC2 || (e.Kind == KindPad && e.ThroughPlated);
  if (!outer || (e.Kind == KindZone && e.MaskCutout)) return -1;
  return picked;
}

bool TSolderMaskTool::Mouse(TBoardMouseAction action, const TBoardMouseEvent& event) {
  TBoard* board = Board();
  if (!board) return false;
  const TPointI at = Rounded(event.World);
  switch (action) {
    case TBoardMouseAction::Move: {
      const int hovered = SolderMaskTarget(*board, at, Zoom(), Host().View().ElementIndex());
      const TCapture cursor = ToolCursorPoint(Host(), event);
      hovered_ = hovered;
      ShowCrosshair(Host(), cursor.Point, cursor.Caught, false);
      return true;
    }
    case TBoardMouseAction::Press:
    case TBoardMouseAction::DoubleClick: {
      if (event.Button != Qt::LeftButton) return false;
      const int target = SolderMaskTarget(*board, at, Zoom(), Host().View().ElementIndex());
      if (target < 0) return true;
      Host().RecordUndo();
      TObjekt& e = *board->Objects[target];
      e.SolderMask = e.SolderMask ? 0 : 1;
      e.ShapeChanged = 1;
      SelectElement(board->Objects, target, false, true);
      Host().ElementsChanged();
      return true;
    }
    case TBoardMouseAction::Release:
      return event.Button == Qt::LeftButton;
  }
  return false;
}

void TSolderMaskTool::Leave() {
  hovered_ = -1;
  TBoardTool::Leave();
}

void TSolderMaskTool::PaintPreview(QPainter& painter) {
  const TBoard* board = Board();
  if (!board || hovered_ < 0 || hovered_ >= int(board->Objects.size())) return;
  const TColour c = SelectionColour(Host().View().ColourScheme());
  PaintElementsInColour(Host(), painter, {board->Objects[hovered_].get()}, QColor(RedOf(c), GreenOf(c), BlueOf(c), 160));
}

}  // namespace lumvek
