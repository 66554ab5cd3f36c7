#include "editor/tools/rectangletool.h"

#include "editor/draftrules.h"
#include "editor/tools/zonetool.h"

namespace lumvek {

bool TRectangleTool::Mouse(TBoardMouseAction action, const TBoardMouseEvent& event) {
  if (!Board()) return false;
  const TCapture cursor = ToolCursorPoint(Host(), event);
  switch (action) {
    case TBoardMouseAction::Move:
      if (start_) corner_ = cursor.Point;
      ShowCrosshair(Host(), cursor.Point, cursor.Caught);
      return true;
    case TBoardMouseAction::Press:
    case TBoardMouseAction::DoubleClick: {
      if (event.Button != Qt::LeftButton || start_) return false;
      start_ = corner_ = cursor.Point;
      TCrosshair& c = Host().Crosshair();
      c.Reference = *start_;
      c.ShowDeltas = true;
      Report({.Drawing = true});
      ShowCrosshair(Host(), cursor.Point, cursor.Caught);
      return true;
    }
    case TBoardMouseAction::Release: {
      if (event.Button != Qt::LeftButton || !start_) return false;
      ObjektPtr rectangle = MakeRectangle(cursor.Point);
      Cancel();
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

void TRectangleTool::Cancel() {
  if (!start_) return;
  start_.reset();
  ResetCrosshair(Host());
  Report({});
}

ObjektPtr TRectangleTool::MakeRectangle(TPointF corner) const {
  const auto corners = RectangleCorners(*start_, corner);
  if (!corners) return nullptr;
  const TToolSwitches switches = Host().Switches();
  const int32_t width = Host().ToolValues().TrackWidth;
  const int layer = Board()->Settings.ActiveLayer;
  ObjektPtr e;
  if (switches.CutoutRectangle) {
    e = NewZone(width, CutoutLayer(layer));
    e->Cutout = 1;
  } else if (switches.RectangleAsZone) {
    e = NewZone(width, layer);
  } else {
    e = NewTrack(width, layer);
  }
  for (TPointF p : *corners) AddPoint(*e, p);
  if (e->Kind == KindTrack) AddPoint(*e, corners->front());  // closed: the start corner again
  return e;
}

void TRectangleTool::PaintPreview(QPainter& painter) {
  if (!start_) return;
  if (const ObjektPtr rectangle = MakeRectangle(corner_)) PaintPreviewElements(Host(), painter, {rectangle.get()});
}

}  // namespace lumvek
