/*
 * ZoomTool turns the drawing area's mouse events into zoom commands on the BoardView it holds. A
 * left press stores the frame's start as a board point. Moves update the end and ask the view to
 * redraw only the overlay, where Paint draws the dashed frame. Release either zooms to the frame
 * or, for a small frame, zooms in at the release point. A right press drops any frame and zooms
 * out. The return value tells the caller whether the event was used.
 */
#include "editor/view/zoomtool.h"

#include <QPen>

#include "editor/view/boardview.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

// Board point to client pixel under the current zoom and scroll, rounded half to even.
QPoint ClientPixel(const ViewState& view, PointF world) {
  const ScreenPoint s = WorldToScreen(view, world);
  return {RoundHalfEven(s.x), RoundHalfEven(s.y)};
}

}  // namespace

bool ZoomTool::MouseDown(const BoardMouseEvent& event) {
  if (event.Button == Qt::LeftButton) {
    start_ = event.World;
    end_ = event.World;
    return true;
  }
  if (event.Button == Qt::RightButton) {
    Cancel();
    view_.ZoomOutCentre();
    return true;
  }
  return false;
}

bool ZoomTool::MouseMove(const BoardMouseEvent& event) {
  // Moves with no frame started are left to the caller.
  if (!start_) return false;
  end_ = event.World;
  view_.UpdateOverlay();
  return true;
}

bool ZoomTool::MouseUp(const BoardMouseEvent& event) {
  if (event.Button != Qt::LeftButton || !start_) return false;
  const PointF start = *start_;
  // The frame is cleared and the overlay redrawn before zooming, so the old frame is not painted
  // over the new view.
  start_.reset();
  view_.UpdateOverlay();
  const ViewState& view = view_.View();
  // The start is converted with the current view, so after automatic scrolling it still marks the
  // same board point. When ZoomToFrame refuses a frame of at most 8 pixels, the release counts as
  // a click and zooms in at the release point, clamped into the board.
  if (!view_.ZoomToFrame(ClientPixel(view, start), event.Client)) view_.ZoomInAt(ClampedIntoBoard(view, event.World));
  return true;
}

void ZoomTool::Cancel() {
  if (!start_) return;
  start_.reset();
  view_.UpdateOverlay();
}

void ZoomTool::Paint(QPainter& painter) const {
  if (!start_) return;
  const ViewState& view = view_.View();
  // normalized() keeps the width and height positive when the drag goes up or to the left.
  const QRect frame = QRect(ClientPixel(view, *start_), ClientPixel(view, end_)).normalized();
  const ColourCode highlight = HighlightColour(view_.Colours());
  QPen pen(QColor(RedOf(highlight), GreenOf(highlight), BlueOf(highlight)));
  pen.setStyle(Qt::DashLine);
  // save/restore keeps the pen, brush and hint from leaking into the other overlay drawing.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame);
  painter.restore();
}

}  // namespace lumvek
