/*
 * Tests the measuring tool and the crosshair helpers through the fake host. A press starts a
 * measurement, and a move with the button held switches the crosshair to measuring and fills the
 * extra coordinate lines. A release hides those lines again and leaves the board and undo history
 * unchanged. The crosshair checks drive the free functions directly and look at the host's
 * crosshair state.
 */
#include "editor/tools/measuretool.h"

#include <gtest/gtest.h>

#include "editor/tools/fakehost.h"

namespace lumvek {
namespace {

using namespace lumvek::testing;

// Returns "(none)" for a missing label, so a line that is not shown fails the comparison with a
// readable value.
std::string Line(const std::vector<BoxLine>& lines, const std::string& label) {
  for (const BoxLine& l : lines)
    if (l.Label == label) return l.Value;
  return "(none)";
}

TEST(MeasureTool, DistanceAndAngleWhileTheButtonIsHeld) {
  const struct {
    PointF End;
    std::string Dx, Dy, Distance, Angle;
  } cases[] = {
      {Mm(13, -6), "3.000 mm", "4.000 mm", "5.000 mm", "53.1°"},  // 3 mm right, 4 mm up
      {Mm(10, -6), "0.000 mm", "4.000 mm", "4.000 mm", "90°"},    // straight up
      {Mm(6, -10), "-4.000 mm", "0.000 mm", "4.000 mm", "0°"},    // straight left
  };
  for (const auto& c : cases) {
    FakeHost host;
    host.SetToolMode(ModeMeasure);
    host.Move(Mm(10, -10));
    host.Press(Mm(10, -10));
    EXPECT_TRUE(host.status.Drawing);
    host.Move(c.End, Qt::LeftButton);
    EXPECT_EQ(host.crosshair.Mode, CrosshairMode::Measuring);
    EXPECT_EQ(Line(host.extraLines, "dX:"), c.Dx);
    EXPECT_EQ(Line(host.extraLines, "dY:"), c.Dy);
    EXPECT_EQ(Line(host.extraLines, "Dist:"), c.Distance);
    EXPECT_EQ(Line(host.extraLines, "Angle:"), c.Angle);
    host.Release(c.End);
    EXPECT_EQ(host.crosshair.Mode, CrosshairMode::Plain);
    EXPECT_TRUE(host.extraLines.empty()) << "the panel is hidden again";
    EXPECT_TRUE(host.List().empty());
    EXPECT_EQ(host.UndoCount(), 0u);
  }
}

TEST(MeasureTool, TheStartStaysOnTheBoard) {
  FakeHost host;
  host.SetToolMode(ModeMeasure);
  // The press lies 5 mm outside the board's upper left corner, so the measuring start is held at
  // the board's origin.
  host.Press(Mm(-5, 5), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(host.crosshair.Reference, Mm(0, 0));
}

}  // namespace
}  // namespace lumvek

namespace lumvek {
namespace {

TEST(Crosshair, MoveEraseAndCaptureMark) {
  testing::FakeHost host;
  MoveCrosshair(host, testing::Mm(10, -10));
  EXPECT_TRUE(host.Crosshair().Drawn);
  EXPECT_EQ(host.Crosshair().Position, testing::Mm(10, -10));
  // The capture mark must survive a move, and changing it must not redraw a crosshair that was
  // erased.
  SetCaptureMark(host, true);
  EXPECT_TRUE(host.Crosshair().Caught);
  MoveCrosshair(host, testing::Mm(12, -10));
  EXPECT_TRUE(host.Crosshair().Caught) << "the mark stays until it is changed";
  EraseCrosshair(host);
  EXPECT_FALSE(host.Crosshair().Drawn);
  SetCaptureMark(host, false);
  EXPECT_FALSE(host.Crosshair().Drawn) << "changing the mark does not draw an erased crosshair";
}

}  // namespace
}  // namespace lumvek
