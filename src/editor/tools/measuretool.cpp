#include "editor/tools/measuretool.h"

#include "editor/boardview.h"

namespace lumvek {

bool TMeasureTool::Mouse(TBoardMouseAction action, const TBoardMouseEvent& event) {
  if (!Board()) return false;
  const TCapture cursor = ToolCursorPoint(Host(), event);
  switch (action) {
    case TBoardMouseAction::Move:
      ShowCrosshair(Host(), cursor.Point, cursor.Caught);
      return true;
    case TBoardMouseAction::Press:
    case TBoardMouseAction::DoubleClick: {
      if (event.Button != Qt::LeftButton || start_) return false;
      start_ = ClampedIntoBoard(Host().View().View(), cursor.Point);
      TCrosshair& c = Host().Crosshair();
      c.Mode = TCrosshairMode::Measuring;
      c.Reference = *start_;
      c.ShowDeltas = true;
      c.ArcData = false;
      Report({.Drawing = true});
      ShowCrosshair(Host(), *start_, cursor.Caught);
      return true;
    }
    case TBoardMouseAction::Release:
      if (event.Button != Qt::LeftButton || !start_) return false;
      Cancel();
      ShowCrosshair(Host(), cursor.Point, cursor.Caught);
      return true;
  }
  return false;
}

void TMeasureTool::Cancel() {
  if (!start_) return;
  start_.reset();
  ResetCrosshair(Host());
  Report({});
}

}  // namespace lumvek
