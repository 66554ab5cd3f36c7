/*
 * Checks the functions that map between board units and screen pixels for a ViewState. They cover
 * conversion both ways, zoom rounding and limits, the paint area and scroll increments, and
 * zooming around a point, to a rectangle, to a selection or to a dragged frame. They also cover
 * clamping of points and scroll positions, and auto-scroll at the edges. Functions that change the
 * view return the new ViewState, so each case builds a view with the View helper and compares
 * results directly.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "render/viewstate.h"

namespace lumvek {
namespace {

// An 800 × 600 client over a 1000000 × 800000 unit board; at zoom 0.01 one millimetre, 10000
// units, is 100 pixels.
ViewState View(double zoom, int scrollX, int scrollY) {
  ViewState v;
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
  const ViewState v = View(0.01, 300, 200);
  // y grows upwards on the board and downwards on the screen.
  EXPECT_EQ(WorldToScreen(v, 50000, -30000), (ScreenPoint{500 - 300, 300 - 200}));
  // At (50000, −30000) with zoom 0.01, x gives 500 − 300 = 200 and the negated y gives 300 − 200 =
  // 100; the board origin lands at minus the scroll.
  EXPECT_EQ(WorldToScreen(v, 0, 0), (ScreenPoint{-300, -200}));
  const PointF back = ScreenToWorld(v, 200, 100);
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
  // The zoom is rounded to five decimal places and held between 0.0001 and 2.0. For example,
  // 0.0012345678 becomes 0.00123, 0.000015 and −1 rise to 0.0001, and 1.999996 rounds to 2.0.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LimitedZoom(c.requested), c.used) << c.requested;
  // Zooming in by 1.3 again and again stops at the limit.
  double zoom = 0.001;
  for (int i = 0; i < 40; ++i) zoom = LimitedZoom(zoom * 1.3);
  EXPECT_EQ(zoom, MaxZoom);
}

TEST(ViewState, PaintAreaAndScrollIncrement) {
  const ViewState v = View(0.001, 0, 0);
  // At zoom 0.001 the board is 1000 × 800 pixels, and the paint area is one pixel more each way,
  // 1001 × 801.
  EXPECT_EQ(PaintAreaSize(v), (PixelSize{1001, 801}));
  EXPECT_EQ(ScrollIncrement(v), (PixelSize{50, 37}));
}

TEST(ViewState, SetZoomCentresThePointAndClampsTheScroll) {
  ViewState v = View(0.001, 0, 0);
  v = SetZoom(v, 0.01, PointF{500000, -400000});  // the board centre
  EXPECT_EQ(v.Zoom, 0.01);
  // Centring 500000 at zoom 0.01 puts it at pixel 5000, so the scroll is 5000 minus half the 800
  // pixel client.
  EXPECT_EQ(v.ScrollX, 5000 - 400);
  EXPECT_EQ(v.ScrollY, 4000 - 300);
  const PointF centre = ViewCentre(v);
  EXPECT_FLOAT_EQ(centre.x, 500000);
  EXPECT_FLOAT_EQ(centre.y, -400000);
  // Without a centre the point in the middle of the view stays there.
  const ViewState in = SetZoom(v, 0.02);
  EXPECT_FLOAT_EQ(ViewCentre(in).x, 500000);
  EXPECT_FLOAT_EQ(ViewCentre(in).y, -400000);
  // Near the corner the scroll bars stop at their ends.
  const ViewState corner = SetZoom(v, 0.01, PointF{0, 0});
  EXPECT_EQ(corner.ScrollX, 0);
  EXPECT_EQ(corner.ScrollY, 0);
  const ViewState far = SetZoom(v, 0.01, PointF{1000000, -800000});
  // The scroll stops at the paint area minus the client: 10001 − 800 and 8001 − 600.
  EXPECT_EQ(far.ScrollX, 10001 - 800);
  EXPECT_EQ(far.ScrollY, 8001 - 600);
  // A paint area smaller than the client is not scrolled.
  const ViewState small = SetZoom(v, 0.0001, PointF{900000, -700000});
  EXPECT_EQ(small.ScrollX, 0);
  EXPECT_EQ(small.ScrollY, 0);
}

TEST(ViewState, BoardFitAndVisibleRectangle) {
  const ViewState v = View(0.001, 0, 0);
  // The fit leaves 10 pixels of the client spare in each direction.
  EXPECT_DOUBLE_EQ(BoardFitZoom(v), std::min(790.0 / 1000000, 590.0 / 800000));
  // Scroll 1000 at 0.01 starts at x 100000, and 800 pixels add 80000. Scroll 500 puts the top at y
  // −50000, and 600 pixels reach −110000.
  const RectI r = VisibleWorldRect(View(0.01, 1000, 500));
  EXPECT_EQ(r.MinX, 100000);
  EXPECT_EQ(r.MaxX, 180000);
  EXPECT_EQ(r.MaxY, -50000);
  EXPECT_EQ(r.MinY, -110000);
}

TEST(ViewState, ScreenRectangleOfAnExtent) {
  const ViewState v = View(0.01, 300, 200);
  // x 1.0..2.05 mm, y −3.0..−2.0 mm: pixels 100..205 − 300 across, 200..300 − 200 down.
  EXPECT_EQ(ScreenRectOf(RectI{10000, -30000, 20500, -20000}, v, 5), (PixelRect{-205, -5, -90, 105}));
  // The margin of 5 widens each side: −200 − 5, 0 − 5, −95 + 5 and 100 + 5. An empty extent gives
  // an empty rectangle.
  EXPECT_EQ(ScreenRectOf(RectI{}, v, 5), PixelRect{});
}


TEST(ViewState, PointsAreClampedIntoTheBoard) {
  const ViewState v = View(0.01, 0, 0);  // 100 × 80 mm
  const struct {
    PointF in, out;
  } cases[] = {
      {{500, -600}, {500, -600}},          {{-20, 10}, {0, 0}},
      {{1200000, -900000}, {1000000, -800000}}, {{300000, 5}, {300000, 0}},
  };
  // Each axis is clamped on its own, to 0..1000000 across and −800000..0 down.
  for (const auto& c : cases) EXPECT_EQ(ClampedIntoBoard(v, c.in), c.out) << c.in.x << " " << c.in.y;
}

TEST(ViewState, ZoomKeepingPointHoldsTheBoardPointUnderThePixel) {
  const ViewState v = View(0.01, 2000, 1500);
  const struct {
    double zoom;
    PointF point;
    ScreenPoint at;
  } cases[] = {
      {0.013, {250000, -200000}, {100, 50}},
      {0.02, {400000, -350000}, {700, 550}},
      {0.005, {300000, -300000}, {400, 300}},
  };
  for (const auto& c : cases) {
    const ViewState z = ZoomKeepingPoint(v, c.zoom, c.point, c.at);
    EXPECT_EQ(z.Zoom, LimitedZoom(c.zoom));
    const ScreenPoint s = WorldToScreen(z, c.point);
    // Half a pixel covers the rounding to an integer scroll.
    EXPECT_NEAR(s.x, c.at.x, 0.5) << c.zoom;
    EXPECT_NEAR(s.y, c.at.y, 0.5) << c.zoom;
  }
  // Where the point cannot stay (the board's corner at the far side of the
  // view), the scroll bars stop at their ends.
  const ViewState corner = ZoomKeepingPoint(v, 0.02, PointF{0, 0}, ScreenPoint{400, 300});
  EXPECT_EQ(corner.ScrollX, 0);
  EXPECT_EQ(corner.ScrollY, 0);
}

TEST(ViewState, ZoomToObjectsNeedsAnExtentOfFiftyUnits) {
  const ViewState v = View(0.001, 0, 0);
  for (const RectI& degenerate :
       {RectI{}, RectI{100000, -200000, 100049, -100000}, RectI{100000, -200000, 300000, -199951}})
    EXPECT_FALSE(ZoomedToObjects(v, degenerate).has_value());
  const RectI r{100000, -300000, 300000, -100000};  // 20 × 20 mm
  const auto z = ZoomedToObjects(v, r);
  ASSERT_TRUE(z.has_value());
  // Fitting leaves 20 pixels of the client spare in each direction.
  EXPECT_EQ(z->Zoom, LimitedZoom(std::min(780.0 / 200000, 580.0 / 200000)));
  EXPECT_NEAR(ViewCentre(*z).x, 200000, 1 / z->Zoom);
  EXPECT_NEAR(ViewCentre(*z).y, -200000, 1 / z->Zoom);
}

TEST(ViewState, ZoomToSelectionFillsEightyPercentWithinAllElements) {
  const ViewState v = View(0.001, 0, 0);
  const RectI all{0, -800000, 1000000, 0};
  const struct {
    RectI selection;
    RectI all;
    double width, height;  // world extent that is fitted; 0: nothing happens
  } cases[] = {
      {{100000, -300000, 140000, -260000}, all, 50000, 50000},                                 // 4 mm scaled by 100/80
      {{100000, -300000, 140000, -260000}, {100000, -300000, 145000, -260000}, 45000, 40000},  // clamped
      {{100000, -300000, 100009, -200000}, all, 0, 0},                                         // 9 units wide
      {{100000, -300000, 200000, -299991}, all, 0, 0},                                         // 9 units high
      {RectI{}, all, 0, 0},
  };
  // In the first case the 40000 unit selection is to fill 80 percent, so 40000 × 100 / 80 = 50000
  // units are fitted. In the second case the extent of all elements, 45000 × 40000, caps that.
  for (const auto& c : cases) {
    const auto z = ZoomedToSelection(v, c.selection, c.all, 80);
    if (c.width == 0) {
      EXPECT_FALSE(z.has_value()) << c.selection.MinX << " " << c.selection.MaxX;
      continue;
    }
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->Zoom, LimitedZoom(std::min(780 / c.width, 580 / c.height)));
    EXPECT_NEAR(ViewCentre(*z).x, (c.selection.MinX + c.selection.MaxX) / 2.0, 1 / z->Zoom);
    EXPECT_NEAR(ViewCentre(*z).y, (c.selection.MinY + c.selection.MaxY) / 2.0, 1 / z->Zoom);
  }
}

TEST(ViewState, ZoomToFrameNeedsMoreThanEightPixels) {
  const ViewState v = View(0.01, 1000, 800);
  const struct {
    ScreenPoint a, b;
    bool zooms;
  } cases[] = {
      {{100, 100}, {108, 200}, false}, {{100, 100}, {200, 108}, false}, {{100, 100}, {109, 109}, true},
      {{300, 300}, {100, 200}, true},  // drawn towards the upper left
  };
  for (const auto& c : cases) {
    // A frame must be over 8 pixels in both directions: 8 is rejected and 9 accepted, whichever
    // way it is dragged.
    const auto z = ZoomedToFrame(v, c.a, c.b);
    ASSERT_EQ(z.has_value(), c.zooms) << c.b.x << " " << c.b.y;
    if (!z) continue;
    const double w = std::fabs(c.b.x - c.a.x), h = std::fabs(c.b.y - c.a.y);
    // The zoom grows by the ratio of client to frame size on the tighter axis.
    EXPECT_EQ(z->Zoom, LimitedZoom(0.01 * std::min(800 / w, 600 / h)));
    const PointF centre = ScreenToWorld(v, (c.a.x + c.b.x) / 2, (c.a.y + c.b.y) / 2);
    EXPECT_NEAR(ViewCentre(*z).x, centre.x, 1 / z->Zoom);
    EXPECT_NEAR(ViewCentre(*z).y, centre.y, 1 / z->Zoom);
  }
}

TEST(ViewState, AutoScrollStepsOneIncrementTowardsTheEdge) {
  // Paint area 10001 × 8001 pixels; increments 50 × 37; scroll range 0..9201 × 0..7401.
  const struct {
    int scrollX, scrollY;
    double px, py;
    ScrollStep step;
  } cases[] = {
      {1000, 1000, 400, 300, {0, 0}},      // in the middle
      {1000, 1000, 792, 300, {50, 0}},     // within 8 pixels of the right edge
      {1000, 1000, 791, 300, {0, 0}},
      {1000, 1000, 900, 650, {50, 37}},    // beyond the lower right corner
      {1000, 1000, 7, 0, {-50, -37}},      // upper left
      {1000, 1000, 8, 8, {0, 0}},
      {30, 10, 0, 0, {-30, -10}},          // only as far as zero
      {0, 0, 0, 0, {0, 0}},
      {9180, 7400, 799, 599, {21, 1}},     // only as far as the end of the range
      {9201, 7401, 799, 599, {0, 0}},
  };
  // A step of one increment happens within 8 pixels of an edge: column 792 steps and 791 does not,
  // 7 steps and 8 does not. The step is cut to stay inside 0..9201 and 0..7401, as 9180 + 21 and
  // 7400 + 1 show.
  for (const auto& c : cases)
    EXPECT_EQ(AutoScrollStep(View(0.01, c.scrollX, c.scrollY), c.px, c.py), c.step)
        << c.scrollX << " " << c.px << " " << c.py;
  // ScrolledBy clamps in the same way: 30 − 50 stops at 0, and 10 + 9999 stops at 7401.
  EXPECT_EQ(ScrolledBy(View(0.01, 30, 10), -50, 9999).ScrollX, 0);
  EXPECT_EQ(ScrolledBy(View(0.01, 30, 10), -50, 9999).ScrollY, 7401);
}

}  // namespace
}  // namespace lumvek
