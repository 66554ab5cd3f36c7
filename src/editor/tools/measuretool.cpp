/*
 * Measures from a start point to the cursor. A left press or double click stores the start, kept
 * inside the board, and sets the crosshair to measuring with that reference. Moves only redraw the
 * crosshair. The left release calls Cancel, which clears start_ and resets the crosshair.
 */
#include "editor/tools/measuretool.h"

#include "editor/view/boardview.h"

namespace lumvek {

bool MeasureTool::Mouse(BoardMouseAction action, const BoardMouseEvent& event) {
  if (!ActiveBoard()) return false;
  const Capture cursor = ToolCursorPoint(Host(), event);
  switch (action) {
    case BoardMouseAction::Move: ShowCrosshair(Host(), cursor.Point, cursor.Caught); return true;
    case BoardMouseAction::Press:
    case BoardMouseAction::DoubleClick: {
      // A second press while measuring is not consumed.
      if (event.Button != Qt::LeftButton || start_) return false;
      start_ = ClampedIntoBoard(Host().View().View(), cursor.Point);
      CrosshairState& c = Host().Crosshair();
      c.Mode = CrosshairMode::Measuring;
      c.Reference = *start_;
      c.ShowDeltas = true;
      c.ArcData = false;
      Report({.Drawing = true});
      ShowCrosshair(Host(), *start_, cursor.Caught);
      return true;
    }
    case BoardMouseAction::Release:
      if (event.Button != Qt::LeftButton || !start_) return false;
      Cancel();
      ShowCrosshair(Host(), cursor.Point, cursor.Caught);
      return true;
  }
  return false;
}

void MeasureTool::Cancel() {
  if (!start_) return;
  start_.reset();
  ResetCrosshair(Host());
  Report({});
}

}  // namespace lumvek
