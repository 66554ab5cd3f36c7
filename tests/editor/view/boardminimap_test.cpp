#include "editor/view/boardminimap.h"

#include <QTest>
#include <gtest/gtest.h>

#include "editor/view/boardview.h"
#include "editor/view/viewtesting.h"

namespace lumvek {
namespace {

using namespace lumvek::testing;

ViewState MapView(int32_t width, int32_t height, double zoom, int scrollX, int scrollY) {
  ViewState v;
  v.BoardWidth = width;
  v.BoardHeight = height;
  v.Zoom = zoom;
  v.ScrollX = scrollX;
  v.ScrollY = scrollY;
  v.ClientWidth = 600;
  v.ClientHeight = 450;
  return v;
}

TEST(MiniMapGeometry, TheLargerSideIsEightyPixelsAndTheFrameShowsTheVisibleArea) {
  const struct {
    ViewState view;
    MapRect board, frame;
  } cases[] = {
      // 12500 units per map pixel; 0.004 × 12500 = 50 screen pixels per map pixel.
      {MapView(1000000, 800000, 0.004, 1000, 400), {0, 0, 80, 64}, {20, 8, 12, 9}},
      {MapView(500000, 1000000, 0.004, 0, 2000), {0, 0, 40, 80}, {0, 40, 12, 9}},
      // Zoomed out: the frame is larger than the board.
      {MapView(1000000, 800000, 0.0004, 0, 0), {0, 0, 80, 64}, {0, 0, 120, 90}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MiniMapBoard(c.view), c.board) << c.view.BoardWidth;
    EXPECT_EQ(MiniMapFrame(c.view), c.frame) << c.view.BoardWidth << " " << c.view.Zoom;
  }
  const ViewState v = MapView(1000000, 800000, 0.004, 1000, 400);
  EXPECT_EQ(MiniMapScrollFor(v, 20, 8), QPoint(1000, 400));
  EXPECT_EQ(MiniMapScrollFor(v, 30.5, 0.25), QPoint(1525, 12));
  // A dragged frame stays inside the map.
  const struct {
    double left, top, keptLeft, keptTop;
  } drags[] = {{30, 20, 30, 20}, {-5, -1, 0, 0}, {100, 100, 68, 55}};
  for (const auto& d : drags) {
    const MapRect f = MiniMapFrameMovedTo(v, d.left, d.top);
    EXPECT_EQ(f.Left, d.keptLeft) << d.left;
    EXPECT_EQ(f.Top, d.keptTop) << d.top;
  }
  EXPECT_EQ(MiniMapFrameMovedTo(MapView(1000000, 800000, 0.0004, 0, 0), 10, 10).Left, 0);
}

class MiniMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_.resize(600, 450);
    view_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
    board_ = BoardWithPads(1000000, 800000, {});
    view_.SetBoard(board_.get());
    view_.SetZoom(0.004);
    view_.ScrollTo(1000, 400);
    map_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&map_));
  }

  QPoint FrameCentre() const { return map_.FrameGeometry().center(); }

  BoardView view_;
  std::unique_ptr<Board> board_;
  BoardMiniMap map_{view_};
};

TEST_F(MiniMapTest, TheFrameFollowsTheView) {
  // The 100 × 80 mm board is 80 × 64 map pixels, 12500 units or 50 screen
  // pixels (at zoom 0.004) each. The canvas (584 × 434 pixels inside the
  // rulers) scrolled to 1000, 400 spans 11.68 × 8.68 map pixels from 20, 8;
  // the map's margin is one pixel.
  ASSERT_EQ(view_.Canvas()->size(), QSize(584, 434));
  EXPECT_EQ(map_.FrameGeometry(), QRect(21, 9, 12, 9));
  view_.ScrollTo(2000, 1000);
  EXPECT_EQ(map_.FrameGeometry().topLeft(), QPoint(41, 21));
  EXPECT_EQ(map_.size(), QSize(82, 82));
}

TEST_F(MiniMapTest, DraggingTheFrameScrollsTheView) {
  const QPoint grab = FrameCentre();
  Press(&map_, grab, Qt::LeftButton);
  Move(&map_, grab + QPoint(4, 2), Qt::LeftButton);
  Move(&map_, grab + QPoint(10, 5), Qt::LeftButton);
  // Ten map pixels right and five down are 500 and 250 screen pixels.
  EXPECT_EQ(QPoint(view_.View().ScrollX, view_.View().ScrollY), QPoint(1500, 650));
  // Far beyond the map the frame stops at the board's lower right corner.
  Move(&map_, grab + QPoint(300, 300), Qt::LeftButton);
  Release(&map_, grab + QPoint(300, 300), Qt::LeftButton);
  // The frame's left edge stops at 80 − 11.68 = 68.32 map pixels, its top at
  // 64 − 8.68 = 55.32: 3416 and 2766 screen pixels.
  EXPECT_EQ(QPoint(view_.View().ScrollX, view_.View().ScrollY), QPoint(3416, 2766));
  EXPECT_EQ(view_.View().Zoom, 0.004);  // a drag does not zoom
  EXPECT_TRUE(board_->ZoomHistory.empty());
}

TEST_F(MiniMapTest, ClicksZoomInOnTheFrameAndOut) {
  const struct {
    const char* what;
    QPoint at;
    Qt::MouseButton button;
    double zoom;
    size_t history;
  } cases[] = {
      {"left click on the frame", {}, Qt::LeftButton, 0.0056, 1},
      {"right click", {}, Qt::RightButton, 0.004, 2},
      {"left click beside the frame", {75, 60}, Qt::LeftButton, 0.004, 2},
  };
  for (const auto& c : cases) {
    const PointF centre = ViewCentre(view_.View());
    Click(&map_, c.at.isNull() ? FrameCentre() : c.at, c.button);
    EXPECT_EQ(view_.View().Zoom, c.zoom) << c.what;
    EXPECT_EQ(board_->ZoomHistory.size(), c.history) << c.what;
    EXPECT_NEAR(ViewCentre(view_.View()).x, centre.x, 1 / view_.View().Zoom) << c.what;
  }
}

}  // namespace
}  // namespace lumvek
