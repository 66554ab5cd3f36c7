/*
 * Draws a scaled-down outline of the active board with a frame marking the visible area, and turns
 * mouse actions on it into scrolling and zooming of a TBoardView. The free functions convert a
 * TViewState into map pixels: MiniMapScale fits the board's longer side into MiniMapSide,
 * MiniMapBoard and MiniMapFrame divide board and view extents by it, MiniMapFrameMovedTo keeps a
 * dragged frame inside the board, and MiniMapScrollFor turns a frame position back into scroll
 * pixels. The widget moves its frame child on ViewChanged and repaints on DisplayChanged. A left
 * press on the frame starts a drag, motion scrolls the view, a release without motion zooms in,
 * and a right press zooms out.
 */
#include "editor/boardminimap.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "editor/boardview.h"
#include "geometry/rounding.h"
#include "render/qtconvert.h"

namespace lumvek {

namespace {

// SH_Zoom: the frame's outline; the map underneath handles the mouse.
class TZoomFrame : public QWidget {
 public:
  TZoomFrame(const TBoardView& view, QWidget* parent) : QWidget(parent), view_(view) {
    setObjectName(QStringLiteral("SH_Zoom"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(ToQColor(HighlightColour(view_.ColourScheme())));
    // The rectangle is shrunk by one pixel so the one-pixel pen's right and bottom edges stay
    // inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  // Held by reference, so the view must outlive this frame.
  const TBoardView& view_;
};

}  // namespace

double MiniMapScale(const TViewState& v) {
  // The max with 1.0 keeps the divisor positive for a zero-sized or negative board, so
  // MiniMapBoard and MiniMapFrame never divide by zero; a 40000 by 20000 board gives 40000 /
  // MiniMapSide units per map pixel.
  return std::max(1.0, double(std::max(v.BoardWidth, v.BoardHeight))) / MiniMapSide;
}

TMapRect MiniMapBoard(const TViewState& v) {
  const double scale = MiniMapScale(v);
  return {0, 0, std::max(v.BoardWidth, 0) / scale, std::max(v.BoardHeight, 0) / scale};
}

TMapRect MiniMapFrame(const TViewState& v) {
  // Example: Zoom 0.01 and scale 500 give perPixel 5, so ScrollX 250 becomes map x 50 and a
  // 400-pixel client width becomes an 80-pixel frame.
  const double perPixel = v.Zoom * MiniMapScale(v);  // screen pixels per map pixel
  return {v.ScrollX / perPixel, v.ScrollY / perPixel, v.ClientWidth / perPixel, v.ClientHeight / perPixel};
}

TMapRect MiniMapFrameMovedTo(const TViewState& v, double left, double top) {
  const TMapRect board = MiniMapBoard(v);
  TMapRect frame = MiniMapFrame(v);
  // The upper bound is raised to 0 when the frame is wider than the board, so std::clamp keeps its
  // low <= high precondition and the frame pins to the left edge.
  frame.Left = std::clamp(left, 0.0, std::max(0.0, board.Width - frame.Width));
  frame.Top = std::clamp(top, 0.0, std::max(0.0, board.Height - frame.Height));
  return frame;
}

QPoint MiniMapScrollFor(const TViewState& v, double left, double top) {
  const double perPixel = v.Zoom * MiniMapScale(v);
  // Inverts MiniMapFrame: map x 50 with perPixel 5 gives scroll 250, rounded half to even to whole
  // pixels.
  return {RoundHalfEven(left * perPixel), RoundHalfEven(top * perPixel)};
}

TBoardMiniMap::TBoardMiniMap(TBoardView& view, QWidget* parent) : QWidget(parent), view_(view) {
  setObjectName(QStringLiteral("SH_Platine"));
  setFixedSize(MiniMapSide + 2 * MiniMapMargin, MiniMapSide + 2 * MiniMapMargin);
  frame_ = new TZoomFrame(view_, this);
  // The frame follows every zoom or scroll change of the view, whatever caused it.
  connect(&view_, &TBoardView::ViewChanged, this, [this] { PlaceFrame(); });
  connect(&view_, &TBoardView::DisplayChanged, this, [this] { update(); frame_->update(); });
  PlaceFrame();
}

QRect TBoardMiniMap::FrameGeometry() const { return frame_->geometry(); }

void TBoardMiniMap::PlaceFrame() {
  frame_->setVisible(view_.Board() != nullptr);
  const TMapRect f = MiniMapFrame(view_.View());
  // Map coordinates are offset by the margin; a minimum of 2 pixels keeps the frame visible when
  // the whole board is in view at tiny zoom.
  frame_->setGeometry(MiniMapMargin + RoundHalfEven(f.Left), MiniMapMargin + RoundHalfEven(f.Top),
                      std::max(2, RoundHalfEven(f.Width)), std::max(2, RoundHalfEven(f.Height)));
  update();
}

void TBoardMiniMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (!view_.Board()) return;
  const TMapRect b = MiniMapBoard(view_.View());
  const QRectF board(MiniMapMargin, MiniMapMargin, b.Width, b.Height);
  painter.fillRect(board, ToQColor(view_.ColourScheme()[ColourBackground]));
  painter.setPen(ToQColor(view_.ColourScheme()[ColourOutline]));
  painter.drawRect(board.adjusted(0, 0, -0.5, -0.5));
}

void TBoardMiniMap::mousePressEvent(QMouseEvent* event) {
  if (!view_.Board()) return;
  if (event->button() == Qt::RightButton) {
    view_.ZoomOutCentre();
    return;
  }
  // Only a left press inside the frame starts a drag; presses elsewhere on the map are ignored.
  if (event->button() != Qt::LeftButton || !frame_->geometry().contains(event->position().toPoint())) return;
  const TMapRect f = MiniMapFrame(view_.View());
  dragging_ = true;
  moved_ = false;
  pressedAt_ = event->position().toPoint();
  // grab_ is the pointer's offset from the frame's top-left, so during the drag the same point of
  // the frame stays under the pointer.
  grab_ = event->position() - QPointF(MiniMapMargin + f.Left, MiniMapMargin + f.Top);
}

void TBoardMiniMap::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !view_.Board()) return;
  // Move events still at the press point do not count as motion, so a plain click still ends in
  // the zoom-in on release.
  if (event->position().toPoint() == pressedAt_ && !moved_) return;
  moved_ = true;
  const QPointF topLeft = event->position() - grab_ - QPointF(MiniMapMargin, MiniMapMargin);
  const TMapRect f = MiniMapFrameMovedTo(view_.View(), topLeft.x(), topLeft.y());
  const QPoint scroll = MiniMapScrollFor(view_.View(), f.Left, f.Top);
  view_.ScrollTo(scroll.x(), scroll.y());
}

void TBoardMiniMap::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  // A click without motion zooms in ×1.4 around the current view centre.
  if (!moved_ && view_.Board()) view_.ZoomInAt(ViewCentre(view_.View()));
}

}  // namespace lumvek
