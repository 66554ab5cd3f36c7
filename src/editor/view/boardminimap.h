#pragma once
// BoardMiniMap: the board mini map of the tool panel with the frame of the
// visible area. The larger board side is 80 pixels;
// dragging the frame scrolls the view, a click on the frame zooms in by 1.4,
// a right click zooms out by 1.4 (both push the zoom history).
#include <QPoint>
#include <QWidget>

#include "render/viewstate.h"

namespace lumvek {

class BoardView;

constexpr int MiniMapSide = 80;   // pixels of the larger board side
constexpr int MiniMapMargin = 1;  // around the board, for its outline

// A rectangle in map pixels (the board's top left corner is 0, 0).
struct MapRect {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const MapRect&) const = default;
};

// World units per map pixel: the larger of board width and height / 80.
double MiniMapScale(const ViewState& view);
MapRect MiniMapBoard(const ViewState& view);
// The visible area: client size / zoom / scale at scroll / zoom / scale.
MapRect MiniMapFrame(const ViewState& view);
// Where a frame dragged to (left, top) ends up: kept inside the map.
MapRect MiniMapFrameMovedTo(const ViewState& view, double left, double top);
// The scroll position that shows a frame at (left, top): position × scale × zoom.
QPoint MiniMapScrollFor(const ViewState& view, double left, double top);

class BoardMiniMap : public QWidget {
 public:
  explicit BoardMiniMap(BoardView& view, QWidget* parent = nullptr);  // follows ViewChanged

  // The frame of the visible area in widget pixels, as last placed.
  QRect FrameGeometry() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void PlaceFrame();

  BoardView& view_;
  QWidget* frame_ = nullptr;  // the frame of the visible area
  bool dragging_ = false;
  bool moved_ = false;
  QPoint pressedAt_;
  QPointF grab_;  // pointer minus the frame's top left corner, map pixels
};

}  // namespace lumvek
