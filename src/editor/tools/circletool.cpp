/*
 * Runs the circle tool as a press, drag and release. The press fixes the centre, switches the
 * crosshair to arc data and reports drawing. Each move goes through Drag, which stores the radius
 * point and shows the diameter. The release builds the ring with CircleFromDrag and appends it
 * with one undo step. PaintPreview draws the same ring from the same centre and radius point, so
 * the preview matches what the release makes.
 */
#include "editor/tools/circletool.h"

#include <algorithm>

#include "edit/draftrules.h"

namespace lumvek {

bool CircleTool::Mouse(BoardMouseAction action, const BoardMouseEvent& event) {
  Board* board = ActiveBoard();
  if (!board) return false;
  switch (action) {
    case BoardMouseAction::Move:
      if (centre_) {
        Drag(GridPointOf(Host(), event));
      } else {
        const Capture cursor = ToolCursorPoint(Host(), event);
        ShowCrosshair(Host(), cursor.Point, cursor.Caught);
      }
      return true;
    case BoardMouseAction::Press:
    case BoardMouseAction::DoubleClick: {
      // A second press while a centre is already set is left unhandled, so the running drag is not
      // restarted.
      if (event.Button != Qt::LeftButton || centre_) return false;
      centre_ = ToolCursorPoint(Host(), event).Point;
      CrosshairState& c = Host().Crosshair();
      c.Reference = *centre_;
      c.ShowDeltas = true;
      c.ArcData = true;
      c.StartAngle = c.StopAngle = 0;
      Report({.Drawing = true});
      Drag(*centre_);
      return true;
    }
    case BoardMouseAction::Release: {
      if (event.Button != Qt::LeftButton || !centre_) return false;
      Drag(GridPointOf(Host(), event));
      const PointF centre = *centre_;
      // Cancel clears centre_, which is why the centre is copied out first. Running it before the
      // element is built leaves the crosshair and status idle whatever CircleFromDrag returns.
      Cancel();
      // A null result (a radius too small for a ring) records no undo step and changes nothing.
      if (ElementPtr circle =
              CircleFromDrag(centre, radiusPoint_, Host().ToolValues().TrackWidth, board->Settings.ActiveLayer)) {
        Host().RecordUndo();
        AppendNewElement(Host(), std::move(circle));
        Host().ElementsChanged();
      }
      return true;
    }
  }
  return false;
}

void CircleTool::Cancel() {
  if (!centre_) return;
  centre_.reset();
  ResetCrosshair(Host());
  Report({});
}

void CircleTool::Drag(PointF radiusPoint) {
  radiusPoint_ = radiusPoint;
  Host().Crosshair().Diameter = 2 * DraggedCircleRadius(*centre_, radiusPoint);
  ShowCrosshair(Host(), radiusPoint, false, false);
}

void CircleTool::PaintPreview(QPainter& painter) {
  if (!centre_) return;
  const double r = DraggedCircleRadius(*centre_, radiusPoint_);
  // The inner radius is clamped at zero, so a track width above twice the radius gives a filled
  // disc. For example, r = 2000 and width 500 give outer 2250 and inner 1750.
  if (r <= 0) return;
  const double width = Host().ToolValues().TrackWidth;
  const ElementPtr ring = NewCircle(*centre_, float(r + width / 2), float(std::max(0.0, r - width / 2)),
                                    ActiveBoard()->Settings.ActiveLayer);
  PaintPreviewElements(Host(), painter, {ring.get()});
}

}  // namespace lumvek
