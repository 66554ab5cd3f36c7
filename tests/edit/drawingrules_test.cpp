/*
 * Tests the geometry behind drawing: the bend between two clicked points, auto-capture of nearby
 * pads and nodes with radii measured on screen, the cursor point from grid and capture, removal of
 * redundant track nodes, measurement, and solder-mask reset. The last test compares capture with
 * and without an ExtentIndex on a board built from a seeded sequence.
 */
#include "edit/drawingrules.h"

#include <gtest/gtest.h>

#include "geometry/extentindex.h"
#include "geometry/padshapes.h"

namespace lumvek {
namespace {

// From (0,0) to (10,4), mode 0 runs 6 horizontally and then 45 degrees, and mode 1 runs 45 degrees
// for 4 and then horizontally. Mode 2 goes vertical then horizontal, mode 3 horizontal then
// vertical, and mode 4 gives no bend. The opposite direction gives the mirrored bend.
TEST(BendPoint, FiveModes) {
  const PointF l{0, 0}, c{10, 4};
  EXPECT_EQ(BendPoint(l, c, 0), (PointF{6, 0}));
  EXPECT_EQ(BendPoint(l, c, 1), (PointF{4, 4}));
  EXPECT_EQ(BendPoint(l, c, 2), (PointF{0, 4}));
  EXPECT_EQ(BendPoint(l, c, 3), (PointF{10, 0}));
  EXPECT_EQ(BendPoint(l, c, 4), std::nullopt);
  EXPECT_EQ(BendPoint(l, {10, 0}, 0), std::nullopt) << "a straight run needs no bend";
  EXPECT_EQ(BendPoint(l, {-10, -4}, 0), (PointF{-6, 0}));
}

// Only the zoom is set, so Index stays unset.
CaptureRequest Request(double zoom) {
  CaptureRequest request;
  request.Zoom = zoom;
  return request;
}

// A 1000000 square board with its zero point at (0,0), so board and display coordinates match.
Board MakeBoard() {
  Board board;
  board.Settings = NewBoardSettings(1000000, 1000000, false);
  board.Settings.ZeroX = 0;
  board.Settings.ZeroY = 0;
  return board;
}

// At zoom 0.001, a point 30000 from the large pad's centre is 30 px away and is caught, while
// 55000 is not. For the tiny pad, 7000 is caught and 9000 is not, which matches a radius raised to
// 8 px.
TEST(AutoCapture, RadiiAreClampedOnScreen) {
  Board board = MakeBoard();
  board.Objects.push_back(NewPad({100000, -100000}, 60000, 10000, FormRound, LayerC2));  // 60 px at zoom 0.001
  board.Objects.push_back(NewPad({500000, -500000}, 1000, 300, FormRound, LayerC2));     // 1 px: clamped to 8
  const double zoom = 0.001;
  EXPECT_TRUE(AutoCapture(board, {130000, -100000}, Request(zoom)).Caught) << "30 px inside the clamped 50 px";
  EXPECT_FALSE(AutoCapture(board, {155000, -100000}, Request(zoom)).Caught) << "55 px is beyond 50 px";
  EXPECT_FALSE(AutoCapture(board, {509000, -500000}, Request(zoom)).Caught) << "9 px from a tiny pad";
  EXPECT_TRUE(AutoCapture(board, {507000, -500000}, Request(zoom)).Caught);
}

// The cursor at 105000 is 5000 from the track's first node and 15000 from the pad, yet the pad's
// centre is returned.
TEST(AutoCapture, PadsWinOverNearerNodes) {
  Board board = MakeBoard();
  auto track = NewTrack(20000, LayerC2);
  AddPoint(*track, {100000, -100000});
  AddPoint(*track, {200000, -100000});
  board.Objects.push_back(std::move(track));
  board.Objects.push_back(NewPad({120000, -100000}, 20000, 5000, FormRound, LayerC2));
  const Capture c = AutoCapture(board, {105000, -100000}, Request(0.001));
  EXPECT_TRUE(c.Caught);
  EXPECT_EQ(c.Point, (PointF{120000, -100000}));
}

// With grid 25400, a point near the pad snaps to the pad. A free point at 300000 goes to 12 ×
// 25400 = 304800. Ctrl keeps the free point as it is but still captures the pad, and Ctrl with
// Shift returns the raw point.
TEST(CursorPoint, CtrlDropsTheGridAndCtrlShiftTheCaptureToo) {
  Board board = MakeBoard();
  board.Objects.push_back(NewPad({100000, -100000}, 20000, 5000, FormRound, LayerC2));
  PlacementRule rule;
  rule.Grid = 25400;
  EXPECT_EQ(CursorPoint(board, {110000, -100000}, rule).Point, (PointF{100000, -100000}));
  EXPECT_EQ(CursorPoint(board, {300000, -300000}, rule).Point, (PointF{304800, -304800}));
  rule.Ctrl = true;
  EXPECT_EQ(CursorPoint(board, {300000, -300000}, rule).Point, (PointF{300000, -300000}));
  EXPECT_EQ(CursorPoint(board, {110000, -100000}, rule).Point, (PointF{100000, -100000}));
  rule.Shift = true;
  EXPECT_EQ(CursorPoint(board, {110000, -100000}, rule).Point, (PointF{110000, -100000}));
}

// The first track loses (0,0), which lies 5 from (5,0), and the collinear node at 50000. The
// second track keeps its middle node while a pad in the list lies 2000 from it. After the list is
// cleared it keeps the node again, because the last argument turns optimising off.
TEST(CleanTrack, DropsCloseAndStraightNodesButKeepsThoseAtPads) {
  ElementList list;
  auto track = NewTrack(5000, LayerC1);
  for (PointF p : {PointF{0, 0}, PointF{5, 0}, PointF{50000, 0}, PointF{100000, 0}, PointF{100000, 50000}})
    AddPoint(*track, p);
  CleanTrackNodes(*track, list, true);
  EXPECT_EQ(track->Points, (std::vector<PointF>{{5, 0}, {100000, 0}, {100000, 50000}}))
      << "the near-duplicate first node goes, then the straight middle node";

  auto second = NewTrack(5000, LayerC1);
  for (PointF p : {PointF{0, 0}, PointF{50000, 0}, PointF{100000, 0}}) AddPoint(*second, p);
  list.push_back(NewPad({50000, 2000}, 9000, 4000, FormRound, LayerC1));
  CleanTrackNodes(*second, list, true);
  EXPECT_EQ(second->Points.size(), 3u) << "a pad sits at the middle node";
  list.clear();
  CleanTrackNodes(*second, list, false);
  EXPECT_EQ(second->Points.size(), 3u) << "optimising is off";
}

// A 30000 by 40000 offset gives 50000 and atan(40000/30000) ≈ 53.13°. The angle is folded to the
// acute one, so straight up gives 90 and straight left gives 0 rather than 180.
TEST(Measure, DistanceAndAcuteAngle) {
  const Measurement m = Measure({0, 0}, {30000, 40000});
  EXPECT_DOUBLE_EQ(m.Distance, 50000);
  EXPECT_NEAR(m.AngleDegrees, 53.13, 0.01);
  EXPECT_DOUBLE_EQ(Measure({0, 0}, {0, 40000}).AngleDegrees, 90);
  EXPECT_DOUBLE_EQ(Measure({0, 0}, {-40000, 0}).AngleDegrees, 0);
}

// After the reset both pad kinds have SolderMask 1, whatever they had before, and the track has 0.
TEST(SolderMask, ResetGivesPadsTheirOpenings) {
  ElementList list;
  list.push_back(NewPad({0, 0}, 9000, 4000, FormRound, LayerC1));
  list.push_back(NewSmdPad({0, 0}, 9000, 4000, LayerC2));
  list.push_back(NewTrack(5000, LayerC1));
  list[0]->SolderMask = 0;
  list[2]->SolderMask = 1;
  ResetSolderMask(list);
  EXPECT_EQ(list[0]->SolderMask, 1);
  EXPECT_EQ(list[1]->SolderMask, 1);
  EXPECT_EQ(list[2]->SolderMask, 0);
}

}  // namespace
}  // namespace lumvek

namespace lumvek {
namespace {

// 400 elements of four kinds are placed from a fixed seed, so the board is the same on every run.
// For each zoom, 500 points must give identical capture results with and without the index. At
// least one point must be caught, so the comparison is not made only of misses.
TEST(AutoCapture, TheElementIndexGivesTheSameResults) {
  Board board;
  board.Settings = NewBoardSettings(1000000, 1000000, false);
  uint32_t seed = 7;
  auto next = [&](int range) {
    // A fixed seed and multiplier make the sequence repeat from run to run; the low 8 bits are
    // dropped before the modulo.
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 8) % uint32_t(range));
  };
  for (int i = 0; i < 400; ++i) {
    const PointF at{float(next(1000000)), float(-next(1000000))};
    switch (i % 4) {
      case 0: board.Objects.push_back(NewPad(at, 5000 + next(20000), 2000, FormRound, LayerC2)); break;
      case 1: board.Objects.push_back(NewSmdPad(at, 4000 + next(10000), 4000 + next(10000), LayerC2)); break;
      case 2: {
        auto track = NewTrack(2000 + next(8000), LayerC2);
        AddPoint(*track, at);
        AddPoint(*track, {at.x + next(50000), at.y - next(50000)});
        board.Objects.push_back(std::move(track));
        break;
      }
      default: {
        auto arc = NewCircle(at, 20000, 16000, LayerC2);
        arc->SetStartAngle(30000);
        arc->SetEndAngle(200000);
        board.Objects.push_back(std::move(arc));
      }
    }
  }
  ExtentIndex index;
  index.Build(board.Objects);
  for (double zoom : {0.0002, 0.001, 0.01}) {
    CaptureRequest plain;
    plain.Zoom = zoom;
    CaptureRequest indexed = plain;
    indexed.Index = &index;
    int caught = 0;
    for (int i = 0; i < 500; ++i) {
      const PointF p{float(next(1000000)), float(-next(1000000))};
      const Capture a = AutoCapture(board, p, plain);
      const Capture b = AutoCapture(board, p, indexed);
      ASSERT_EQ(a.Caught, b.Caught) << zoom << " at " << p.x << "," << p.y;
      ASSERT_EQ(a.Point, b.Point) << zoom << " at " << p.x << "," << p.y;
      caught += a.Caught;
    }
    EXPECT_GT(caught, 0) << zoom;
  }
}

}  // namespace
}  // namespace lumvek
