/*
 * Toggles the solder-mask flag of outer copper elements. SolderMaskTarget decides which picked
 * element qualifies. Mouse uses it to remember the hovered element on moves and to change the
 * element on a left press. PaintPreview tints the hovered element.
 */
#include "editor/tools/soldermasktool.h"

#include "edit/selectionrules.h"
#include "editor/view/boardview.h"
#include "render/colourscheme.h"

namespace lumvek {

int SolderMaskTarget(const Board& board, PointI p, double zoom, const ExtentIndex* index) {
  const int picked = Pick(board, p, zoom, true, nullptr, index);
  if (picked < 0) return -1;
  const Element& e = *board.Objects[picked];
  // Through-plated pads count on any layer; every other element must lie on C1 or C2.
  const bool outer = e.Layer == LayerC1 || e.Layer == LayerC2 || (e.Kind == KindPad && e.ThroughPlated);
  if (!outer || (e.Kind == KindZone && e.MaskCutout)) return -1;
  return picked;
}

bool SolderMaskTool::Mouse(BoardMouseAction action, const BoardMouseEvent& event) {
  Board* board = ActiveBoard();
  if (!board) return false;
  const PointI at = Rounded(event.World);
  switch (action) {
    case BoardMouseAction::Move: {
      const int hovered = SolderMaskTarget(*board, at, Zoom(), Host().View().ElementIndex());
      const Capture cursor = ToolCursorPoint(Host(), event);
      hovered_ = hovered;
      ShowCrosshair(Host(), cursor.Point, cursor.Caught, false);
      return true;
    }
    case BoardMouseAction::Press:
    case BoardMouseAction::DoubleClick: {
      if (event.Button != Qt::LeftButton) return false;
      const int target = SolderMaskTarget(*board, at, Zoom(), Host().View().ElementIndex());
      // A click on nothing eligible is consumed without recording an undo step.
      if (target < 0) return true;
      Host().RecordUndo();
      Element& e = *board->Objects[target];
      e.SolderMask = e.SolderMask ? 0 : 1;
      SelectElement(board->Objects, target, false, true);
      Host().ElementsChanged();
      return true;
    }
    case BoardMouseAction::Release: return event.Button == Qt::LeftButton;
  }
  return false;
}

void SolderMaskTool::Leave() {
  hovered_ = -1;
  BoardTool::Leave();
}

void SolderMaskTool::PaintPreview(QPainter& painter) {
  const Board* board = ActiveBoard();
  // hovered_ is an index from the last move and can exceed a list that has shrunk since, hence the
  // range check. The tint is the selection colour at alpha 160 of 255.
  if (!board || hovered_ < 0 || hovered_ >= int(board->Objects.size())) return;
  const ColourCode c = SelectionColour(Host().View().Colours());
  PaintElementsInColour(Host(), painter, {board->Objects[hovered_].get()}, QColor(RedOf(c), GreenOf(c), BlueOf(c), 160));
}

}  // namespace lumvek
