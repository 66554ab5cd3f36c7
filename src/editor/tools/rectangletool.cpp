/*
 * Draws a rectangle by press, drag and release. start_ holds the first corner only while a drag is
 * open, and corner_ tracks the pointer for the preview. MakeRectangle builds the element both for
 * the preview and on release, so what is shown is what gets added.
 */
#include "editor/tools/rectangletool.h"

#include "edit/draftrules.h"
#include "editor/tools/zonetool.h"

namespace lumvek {

bool RectangleTool::Mouse(BoardMouseAction action, const BoardMouseEvent& event) {
  if (!ActiveBoard()) return false;
  const Capture cursor = ToolCursorPoint(Host(), event);
  switch (action) {
    case BoardMouseAction::Move:
      // corner_ is tracked only during a drag; before the press only the crosshair follows the
      // pointer.
      if (start_) corner_ = cursor.Point;
      ShowCrosshair(Host(), cursor.Point, cursor.Caught);
      return true;
    case BoardMouseAction::Press:
    case BoardMouseAction::DoubleClick: {
      // A second press while a drag is open is refused rather than restarting the drag.
      if (event.Button != Qt::LeftButton || start_) return false;
      start_ = corner_ = cursor.Point;
      CrosshairState& c = Host().Crosshair();
      c.Reference = *start_;
      c.ShowDeltas = true;
      Report({.Drawing = true});
      ShowCrosshair(Host(), cursor.Point, cursor.Caught);
      return true;
    }
    case BoardMouseAction::Release: {
      if (event.Button != Qt::LeftButton || !start_) return false;
      // The element is built before Cancel, because Cancel clears start_, which MakeRectangle
      // dereferences.
      ElementPtr rectangle = MakeRectangle(cursor.Point);
      Cancel();
      // Corners that are too close give no element, and then no undo step is recorded.
      if (rectangle) {
        Host().RecordUndo();
        AppendNewElement(Host(), std::move(rectangle));
        Host().ElementsChanged();
      }
      return true;
    }
  }
  return false;
}

void RectangleTool::Cancel() {
  if (!start_) return;
  start_.reset();
  ResetCrosshair(Host());
  Report({});
}

ElementPtr RectangleTool::MakeRectangle(PointF corner) const {
  const auto corners = RectangleCorners(*start_, corner);
  if (!corners) return nullptr;
  const ToolSwitches switches = Host().Switches();
  const int32_t width = Host().ToolValues().TrackWidth;
  const int layer = ActiveBoard()->Settings.ActiveLayer;
  ElementPtr e;
  if (switches.CutoutRectangle) {
    e = NewZone(width, CutoutLayer(layer));
    e->Cutout = 1;
  } else if (switches.RectangleAsZone) {
    e = NewZone(width, layer);
  } else {
    e = NewTrack(width, layer);
  }
  for (PointF p : *corners) AddPoint(*e, p);
  // Only the track repeats the first corner; a zone gets the corners alone.
  if (e->Kind == KindTrack) AddPoint(*e, corners->front());  // closed: the start corner again
  return e;
}

void RectangleTool::PaintPreview(QPainter& painter) {
  if (!start_) return;
  if (const ElementPtr rectangle = MakeRectangle(corner_)) PaintPreviewElements(Host(), painter, {rectangle.get()});
}

}  // namespace lumvek
