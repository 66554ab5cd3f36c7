#include <gtest/gtest.h>

#include "render/viewstate.h"

namespace lumvek {
namespace {

TViewState View(double zoom, int scrollX, int scrollY) {
  TViewState v;
  v.Zoom = zoom;
  v.ScrollX = scrollX;
  v.ScrollY = scrollY;
  v.ClientWidth = 800;
  v.ClientHeight = 600;
  v.BoardWidth = 1000000;  // 100 × 80 mm
  v.BoardHeight = 800000;
  return v;
}

TEST(ViewState, WorldToScreenAndBack) {
  const TViewState v = View(0.01, 300, 200);
  // y grows upwards on the board and downwards on the screen.
  EXPECT_EQ(WorldToScreen(v, 50000, -30000), (TScreenPoint{500 - 300, 300 - 200}));
  EXPECT_EQ(WorldToScreen(v, 0, 0), (TScreenPoint{-300, -200}));
  const TPointF back = ScreenToWorld(v, 200, 100);
  EXPECT_FLOAT_EQ(back.x, 50000);
  EXPECT_FLOAT_EQ(back.y, -30000);
}

TEST(ViewState, ZoomIsRoundedAndLimited) {
  const struct {
    double requested, used;
  } cases[] = {
      {0.001, 0.001},       {0.0012345678, 0.00123}, {0.000015, 0.0001}, {-1, 0.0001},
      {2.6, 2.0},           {1.999996, 2.0},         {0.0009876543, 0.00099},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LimitedZoom(c.requested), c.used) << c.requested;
  // Zooming in by 1.3 again and again stops at the limit.
  double zoom = 0.001;
  for (int i = 0; i < 40; ++i) zoom = LimitedZoom(zoom * 1.3);
  EXPECT_EQ(zoom, MaxZoom);
}

TEST(ViewState, PaintAreaAndScrollIncrement) {
  const TViewState v = View(0.001, 0, 0);
  EXPECT_EQ(PaintAreaSize(v), (TPixelSize{1001, 801}));
  EXPECT_EQ(ScrollIncrement(v), (TPixelSize{50, 37}));
}

TEST(ViewState, SetZoomCentresThePointAndClampsTheScroll) {
  TViewState v = View(0.001, 0, 0);
  v = SetZoom(v, 0.01, TPointF{500000, -400000});  // the board centre
  EXPECT_EQ(v.Zoom, 0.01);
  EXPECT_EQ(v.ScrollX, 5000 - 400);
  EXPECT_EQ(v.ScrollY, 4000 - 300);
  const TPointF centre = ViewCentre(v);
  EXPECT_FLOAT_EQ(centre.x, 500000);
  EXPECT_FLOAT_EQ(centre.y, -400000);
  // Without a centre the point in the middle of the view stays there.
  const TViewState in = SetZoom(v, 0.02);
  EXPECT_FLOAT_EQ(ViewCentre(in).x, 500000);
  EXPECT_FLOAT_EQ(ViewCentre(in).y, -400000);
  // Near the corner the scroll bars stop at their ends.
  const TViewState corner = SetZoom(v, 0.01, TPointF{0, 0});
  EXPECT_EQ(corner.ScrollX, 0);
  EXPECT_EQ(corner.ScrollY, 0);
  const TViewState far = SetZoom(v, 0.01, TPointF{1000000, -800000});
  EXPECT_EQ(far.ScrollX, 10001 - 800);
  EXPECT_EQ(far.ScrollY, 8001 - 600);
  // A paint area smaller than the client is not scrolled.
  const TViewState small = SetZoom(v, 0.0001, TPointF{900000, -700000});
  EXPECT_EQ(small.ScrollX, 0);
  EXPECT_EQ(small.ScrollY, 0);
}

TEST(ViewState, BoardFitAndVisibleRectangle) {
  const TViewState v = View(0.001, 0, 0);
  EXPECT_DOUBLE_EQ(BoardFitZoom(v), std::min(790.0 / 1000000, 590.0 / 800000));
  const TRectI r = VisibleWorldRect(View(0.01, 1000, 500));
  EXPECT_EQ(r.MinX, 100000);
  EXPECT_EQ(r.MaxX, 180000);
  EXPECT_EQ(r.MaxY, -50000);
  EXPECT_EQ(r.MinY, -110000);
}

TEST(ViewState, ScreenRectangleOfAnExtent) {
  const TViewState v = View(0.01, 300, 200);
  // x 1.0..2.05 mm, y −3.0..−2.0 mm: pixels 100..205 − 300 across, 200..300 − 200 down.
  EXPECT_EQ(ScreenRectOf(TRectI{10000, -30000, 20500, -20000}, v, 5), (TPixelRect{-205, -5, -90, 105}));
  EXPECT_EQ(ScreenRectOf(TRectI{}, v, 5), TPixelRect{});
}

}  // namespace
}  // namespace lumvek
