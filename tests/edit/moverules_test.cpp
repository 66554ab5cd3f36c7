/*
 * Checks MoveOffset, which turns a drag from Press to Pointer into the offset applied to a
 * selection. The offset is counted in grid steps from the start, kept inside the board, and can
 * jump when unselected objects capture the moved reference point. Also checks the Alt angle guides
 * used while drawing, and the arc handles of circles, which step by fifteen degrees unless the
 * last flag is set.
 */
#include "edit/moverules.h"

#include <gtest/gtest.h>

#include "geometry/padshapes.h"

namespace lumvek {
namespace {

Board MakeBoard() {
  Board board;
  board.Settings = NewBoardSettings(1000000, 1000000, false);
  return board;
}

MoveRequest Request(PointF press, PointF pointer) {
  MoveRequest r;
  // The selection box reaches 10000 units around the reference at (100000, −100000), so its left
  // edge lies at x = 90000.
  r.SelectionBounds = {90000, -110000, 110000, -90000};
  r.Reference = {100000, -100000};
  r.Press = press;
  r.Pointer = pointer;
  r.Grid = 25400;
  return r;
}

TEST(MoveRules, GridStepsFromTheStartAndTheBoardEdge) {
  const Board board = MakeBoard();
  MoveResult m = MoveOffset(board, Request({100000, -100000}, {130000, -100000}));
  // A 30000-unit drag becomes one whole step of 25400.
  EXPECT_DOUBLE_EQ(m.Dx, 25400) << "whole grid steps relative to the start";
  EXPECT_DOUBLE_EQ(m.Dy, 0);
  m = MoveOffset(board, Request({100000, -100000}, {0, -100000}));
  // The board edge at x = 0 allows at most −90000; three steps, −76200, is the farthest whole-step
  // offset inside that.
  EXPECT_DOUBLE_EQ(m.Dx, -76200) << "stopped at the edge, on a grid step inside the board";
  MoveRequest ctrl = Request({100000, -100000}, {0, -100000});
  ctrl.Ctrl = true;
  EXPECT_DOUBLE_EQ(MoveOffset(board, ctrl).Dx, -90000) << "Ctrl: exactly at the edge";
}

TEST(MoveRules, TheMovedReferenceIsCapturedBySomethingElse) {
  Board board = MakeBoard();
  board.Objects.push_back(NewPad({205000, -100000}, 20000, 5000, FormRound, LayerC2));
  const MoveResult m = MoveOffset(board, Request({100000, -100000}, {198000, -100000}));
  // The pad at x = 205000 captures the reference dragged to 198000, so the offset jumps to 105000
  // and lands on the pad's centre.
  EXPECT_TRUE(m.Caught);
  EXPECT_DOUBLE_EQ(m.Dx, 105000);
  board.Objects.back()->Selected = 1;
  EXPECT_FALSE(MoveOffset(board, Request({100000, -100000}, {198000, -100000})).Caught)
      << "the selection does not capture itself";
}

TEST(MoveRules, AltGuidesMakeStraightAndDiagonalSegments) {
  const auto q = AngleGuidePoint({10500, 200}, PointF{0, 0}, PointF{20000, 10000});
  ASSERT_TRUE(q.has_value());
  EXPECT_NEAR(q->x, 10000, 1);
  EXPECT_NEAR(q->y, 0, 1) << "horizontal from the previous, 45° into the next";
  EXPECT_FALSE(AngleGuidePoint({50000, 50000}, PointF{0, 0}, PointF{20000, 10000}).has_value());
  const auto ray = AngleRayPoint({10000, 9000}, {0, 0});
  ASSERT_TRUE(ray.has_value());
  EXPECT_NEAR(ray->x, ray->y, 1);
}

TEST(MoveRules, ArcHandlesStepByFifteenDegrees) {
  auto circle = NewCircle({0, 0}, 11000, 9000, LayerS1);
  // The pointer at about 11.3° snaps to 15000 without the flag; with it the result is 11000.
  EXPECT_EQ(ArcHandleAngle(*circle, {10000, 2000}, false), 15000);
  EXPECT_EQ(ArcHandleAngle(*circle, {10000, 2000}, true), 11000);
  EXPECT_EQ(ArcHandleAngle(*circle, {10000, -100}, false), 0);
  // Without the flag the radius is 10000 plus whole grid steps of 2540, two steps for a pointer
  // 14000 away; with the flag it is the pointer's distance.
  EXPECT_DOUBLE_EQ(ArcHandleRadius(*circle, {0, 14000}, 2540, false), 10000 + 2 * 2540);
  EXPECT_DOUBLE_EQ(ArcHandleRadius(*circle, {0, 14000}, 2540, true), 14000);
}

}  // namespace
}  // namespace lumvek
