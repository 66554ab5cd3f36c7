/*
 * Draws a scaled-down board and a frame widget that outlines the part of the board the BoardView
 * currently shows, and lets the mouse scroll and zoom that view. The free functions turn a
 * ViewState into rectangles in map pixels, and map positions back into scroll positions. The
 * widget places the frame again on each ViewChanged and scrolls the view on each drag move. A left
 * press inside the frame starts a drag: moving it scrolls, and a release without any movement
 * zooms in at the view centre. A right press anywhere on the map zooms out.
 */
#include "editor/view/boardminimap.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "editor/view/boardview.h"
#include "model/rounding.h"
#include "render/qtconvert.h"

namespace lumvek {

namespace {

// The frame of the visible area: only its outline; the map underneath handles the mouse.
class ZoomFrame : public QWidget {
 public:
  ZoomFrame(const BoardView& view, QWidget* parent) : QWidget(parent), view_(view) {
    setObjectName(QStringLiteral("ZoomFrame"));
    // Presses on the frame pass through to BoardMiniMap, which tests them against the frame
    // geometry itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(ToQColor(HighlightColour(view_.Colours())));
    // The rectangle is shrunk by one pixel so the one-pixel outline stays inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  const BoardView& view_;
};

}  // namespace

double MiniMapScale(const ViewState& v) {
  // The larger board side maps to MiniMapSide pixels, and the max with 1 keeps the scale positive
  // for an empty board. A 16000 by 8000 board gives 200 units per map pixel, so the map is 80 by
  // 40.
  return std::max(1.0, double(std::max(v.BoardWidth, v.BoardHeight))) / MiniMapSide;
}

MapRect MiniMapBoard(const ViewState& v) {
  const double scale = MiniMapScale(v);
  // A negative board size is drawn as zero.
  return {0, 0, std::max(v.BoardWidth, 0) / scale, std::max(v.BoardHeight, 0) / scale};
}

MapRect MiniMapFrame(const ViewState& v) {
  const double perPixel = v.Zoom * MiniMapScale(v);  // screen pixels per map pixel
  // With zoom 0.5 and scale 200 one map pixel covers 100 screen pixels, so scroll 800 lands at map
  // x 8 and a client 600 pixels wide is 6 map pixels wide.
  return {v.ScrollX / perPixel, v.ScrollY / perPixel, v.ClientWidth / perPixel, v.ClientHeight / perPixel};
}

MapRect MiniMapFrameMovedTo(const ViewState& v, double left, double top) {
  const MapRect board = MiniMapBoard(v);
  MapRect frame = MiniMapFrame(v);
  // The outer std::max keeps the clamp range valid when the frame is larger than the board; the
  // frame then stays at 0.
  frame.Left = std::clamp(left, 0.0, std::max(0.0, board.Width - frame.Width));
  frame.Top = std::clamp(top, 0.0, std::max(0.0, board.Height - frame.Height));
  return frame;
}

QPoint MiniMapScrollFor(const ViewState& v, double left, double top) {
  const double perPixel = v.Zoom * MiniMapScale(v);
  // The inverse of MiniMapFrame, rounded half to even to whole scroll pixels; ScrollTo clamps the
  // result again.
  return {RoundHalfEven(left * perPixel), RoundHalfEven(top * perPixel)};
}

BoardMiniMap::BoardMiniMap(BoardView& view, QWidget* parent) : QWidget(parent), view_(view) {
  setObjectName(QStringLiteral("BoardMiniMap"));
  // Room for the map plus one margin on each side.
  setFixedSize(MiniMapSide + 2 * MiniMapMargin, MiniMapSide + 2 * MiniMapMargin);
  frame_ = new ZoomFrame(view_, this);
  connect(&view_, &BoardView::ViewChanged, this, [this] { PlaceFrame(); });
  connect(&view_, &BoardView::DisplayChanged, this, [this] {
    update();
    frame_->update();
  });
  // Places the frame once for the view's current state, before any ViewChanged arrives.
  PlaceFrame();
}

QRect BoardMiniMap::FrameGeometry() const { return frame_->geometry(); }

void BoardMiniMap::PlaceFrame() {
  // Without a board the frame is hidden, but its geometry is still updated.
  frame_->setVisible(view_.ShownBoard() != nullptr);
  const MapRect f = MiniMapFrame(view_.View());
  // The size is at least 2 pixels each way, so a deep zoom still leaves a frame that can be seen
  // and clicked.
  frame_->setGeometry(MiniMapMargin + RoundHalfEven(f.Left), MiniMapMargin + RoundHalfEven(f.Top),
                      std::max(2, RoundHalfEven(f.Width)), std::max(2, RoundHalfEven(f.Height)));
  update();
}

void BoardMiniMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  // Without a board only the background is painted.
  if (!view_.ShownBoard()) return;
  const MapRect b = MiniMapBoard(view_.View());
  const QRectF board(MiniMapMargin, MiniMapMargin, b.Width, b.Height);
  painter.fillRect(board, ToQColor(view_.Colours()[ColourBackground]));
  painter.setPen(ToQColor(view_.Colours()[ColourOutline]));
  // Shrunk by half a pixel so the outline stays inside the filled board rectangle.
  painter.drawRect(board.adjusted(0, 0, -0.5, -0.5));
}

void BoardMiniMap::mousePressEvent(QMouseEvent* event) {
  if (!view_.ShownBoard()) return;
  if (event->button() == Qt::RightButton) {
    // ZoomOutCentre pushes the zoom history before it zooms.
    view_.ZoomOutCentre();
    return;
  }
  // Only a left press inside the frame starts a drag; other presses on the map do nothing.
  if (event->button() != Qt::LeftButton || !frame_->geometry().contains(event->position().toPoint())) return;
  const MapRect f = MiniMapFrame(view_.View());
  dragging_ = true;
  moved_ = false;
  pressedAt_ = event->position().toPoint();
  // grab_ keeps the pointer's offset from the frame's corner, so the frame does not jump to the
  // pointer when the drag starts.
  grab_ = event->position() - QPointF(MiniMapMargin + f.Left, MiniMapMargin + f.Top);
}

void BoardMiniMap::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !view_.ShownBoard()) return;
  // A move reported at the press point before any real movement is ignored, so the press still
  // counts as a click on release.
  if (event->position().toPoint() == pressedAt_ && !moved_) return;
  moved_ = true;
  const QPointF topLeft = event->position() - grab_ - QPointF(MiniMapMargin, MiniMapMargin);
  // The clamped frame position becomes a scroll position; the ViewChanged that follows places the
  // frame again.
  const MapRect f = MiniMapFrameMovedTo(view_.View(), topLeft.x(), topLeft.y());
  const QPoint scroll = MiniMapScrollFor(view_.View(), f.Left, f.Top);
  view_.ScrollTo(scroll.x(), scroll.y());
}

void BoardMiniMap::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  // A release with no movement is a click on the frame and zooms in at the view centre, which
  // pushes the history.
  if (!moved_ && view_.ShownBoard()) view_.ZoomInAt(ViewCentre(view_.View()));
}

}  // namespace lumvek
