/*
 * Places one element per left click. PlaceOneTool keeps the last cursor point, adds the subclass's
 * MakeElement element with one undo step, and paints the same element as a preview while the
 * crosshair is drawn. Arrow keys hand a copy of the tool values to the subclass's ChangeSize, and
 * the copy is stored only when it accepts.
 */
#include "editor/tools/padtool.h"

#include "edit/draftrules.h"
#include "editor/view/boardview.h"
#include "geometry/padshapes.h"

namespace lumvek {

bool PlaceOneTool::Mouse(BoardMouseAction action, const BoardMouseEvent& event) {
  if (!ActiveBoard()) return false;
  const Capture cursor = ToolCursorPoint(Host(), event);
  cursor_ = cursor.Point;
  hasCursor_ = true;
  switch (action) {
    case BoardMouseAction::Move: ShowCrosshair(Host(), cursor.Point, cursor.Caught); return true;
    case BoardMouseAction::Press:
    case BoardMouseAction::DoubleClick:
      // A right press leaves the tool and is consumed.
      if (LeaveOnRightPress(event)) return true;
      if (event.Button != Qt::LeftButton) return false;
      Host().RecordUndo();
      AppendNewElement(Host(), MakeElement(cursor.Point, ActiveBoard()->Settings.ActiveLayer));
      Host().ElementsChanged();
      return true;
    // Releases do nothing, but those of both handled buttons are consumed.
    case BoardMouseAction::Release: return event.Button == Qt::LeftButton || event.Button == Qt::RightButton;
  }
  return false;
}

bool PlaceOneTool::Key(QKeyEvent& event) {
  const int key = event.key();
  // Other keys are not consumed. Arrow keys always are, even when the size stays unchanged.
  if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) return false;
  NewElementValues values = Host().ToolValues();
  if (ChangeSize(values, key, IsCtrl(event.modifiers()))) {
    Host().SetToolValues(values);
    Host().View().UpdateOverlay();
  }
  return true;
}

void PlaceOneTool::PaintPreview(QPainter& painter) {
  const Board* board = ActiveBoard();
  // No preview until a mouse event has given a cursor point.
  if (!board || !hasCursor_ || !Host().Crosshair().Drawn) return;
  const ElementPtr preview = MakeElement(cursor_, board->Settings.ActiveLayer);
  PaintPreviewElements(Host(), painter, {preview.get()});
}

ElementPtr PadTool::MakeElement(PointF at, int layer) const {
  const NewElementValues v = Host().ToolValues();
  // Diameters are halved to radii, e.g. outer 60 and drill 30 give 30 and 15.
  ElementPtr pad = NewPad(at, v.PadOuter / 2.0f, v.PadDrill / 2.0f, v.PadForm, layer);
  pad->ThroughPlated = v.NewPadsAreVias && IsCopperLayer(layer) ? 1 : 0;
  return pad;
}

bool PadTool::ChangeSize(NewElementValues& values, int key, bool ctrl) const {
  const bool outerKey = key == Qt::Key_Up || key == Qt::Key_Down;
  // Up and Right enlarge. Up/Down change the outer diameter and Left/Right the drill.
  const bool larger = key == Qt::Key_Up || key == Qt::Key_Right;
  return ChangePadSizeByKey(values.PadOuter, values.PadDrill, outerKey, larger, ctrl);
}

ElementPtr SmdPadTool::MakeElement(PointF at, int layer) const {
  const NewElementValues v = Host().ToolValues();
  return NewSmdPad(at, float(v.SmdX), float(v.SmdY), layer);
}

bool SmdPadTool::ChangeSize(NewElementValues& values, int key, bool ctrl) const {
  const bool widthKey = key == Qt::Key_Left || key == Qt::Key_Right;
  // Right and Up enlarge. Left/Right change the width and Up/Down the height.
  const bool larger = key == Qt::Key_Right || key == Qt::Key_Up;
  return ChangeSmdSizeByKey(values.SmdX, values.SmdY, widthKey, larger, ctrl);
}

}  // namespace lumvek
