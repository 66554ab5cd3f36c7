#include "editor/tools/padtool.h"

#include "editor/boardview.h"
#include "editor/draftrules.h"

namespace lumvek {

bool TPlaceOneTool::Mouse(TBoardMouseAction action, const TBoardMouseEvent& event) {
  if (!Board()) return false;
  const TCapture cursor = ToolCursorPoint(Host(), event);
  cursor_ = cursor.Point;
  hasCursor_ = true;
  switch (action) {
    case TBoardMouseAction::Move:
      ShowCrosshair(Host(), cursor.Point, cursor.Caught);
      return true;
    case TBoardMouseAction::Press:
    case TBoardMouseAction::DoubleClick:
      if (event.Button == Qt::RightButton) {
        Host().SetToolMode(ToolCode::Edit);
        return true;
      }
      if (event.Button != Qt::LeftButton) return false;
      Host().RecordUndo();
      AppendNewElement(Host(), MakeElement(cursor.Point, Board()->Settings.ActiveLayer));
      Host().ElementsChanged();
      return true;
    case TBoardMouseAction::Release:
      return event.Button == Qt::LeftButton || event.Button == Qt::RightButton;
  }
  return false;
}

bool TPlaceOneTool::Key(QKeyEvent& event) {
  const int key = event.key();
  if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) return false;
  TNewElementValues values = Host().ToolValues();
  if (ChangeSize(values, key, IsCtrl(event.modifiers()))) {
    Host().SetToolValues(values);
    Host().View().UpdateOverlay();
  }
  return true;
}

void TPlaceOneTool::PaintPreview(QPainter& painter) {
  const TBoard* board = Board();
  if (!board || !hasCursor_ || !Host().Crosshair().Drawn) return;
  const ObjektPtr preview = MakeElement(cursor_, board->Settings.ActiveLayer);
  PaintPreviewElements(Host(), painter, {preview.get()});
}

ObjektPtr TPadTool::MakeElement(TPointF at, int layer) const {
  const TNewElementValues v = Host().ToolValues();
  ObjektPtr pad = NewPad(at, v.PadOuter / 2.0f, v.PadDrill / 2.0f, v.PadForm, layer);
  pad->ThroughPlated = v.NewPadsAreVias && IsCopperLayer(layer) ? 1 : 0;
  return pad;
}

bool TPadTool::ChangeSize(TNewElementValues& values, int key, bool ctrl) const {
  const bool outerKey = key == Qt::Key_Up || key == Qt::Key_Down;
  const bool larger = key == Qt::Key_Up || key == Qt::Key_Right;
  return ChangePadSizeByKey(values.PadOuter, values.PadDrill, outerKey, larger, ctrl);
}

ObjektPtr TSmdPadTool::MakeElement(TPointF at, int layer) const {
  const TNewElementValues v = Host().ToolValues();
  return NewSmdPad(at, float(v.SmdX), float(v.SmdY), layer);
}

bool TSmdPadTool::ChangeSize(TNewElementValues& values, int key, bool ctrl) const {
  const bool widthKey = key == Qt::Key_Left || key == Qt::Key_Right;
  const bool larger = key == Qt::Key_Right || key == Qt::Key_Up;
  return ChangeSmdSizeByKey(values.SmdX, values.SmdY, widthKey, larger, ctrl);
}

}  // namespace lumvek
