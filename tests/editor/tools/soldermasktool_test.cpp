/*
 * Checks that clicks in solder-mask mode flip the SolderMask value of copper on C1 and C2 but not
 * of silkscreen, with one undo step per flip. The selection set before the mode is entered is gone
 * by the end. Each table row is a move, a press and a release, after which the hovered index, both
 * values and the undo count are checked.
 */
#include "editor/tools/soldermasktool.h"

#include <gtest/gtest.h>

#include "editor/tools/fakehost.h"
#include "geometry/padshapes.h"

namespace lumvek {
namespace {

using namespace lumvek::testing;

TEST(SolderMaskTool, ClicksToggleTheMaskOfOuterCopper) {
  FakeHost host;
  host.List().push_back(NewPad(Mm(10, -10), 8000, 3000, FormRound, LayerC1));  // in the mask by default
  host.List().push_back(NewTrack(8000, LayerC2));
  host.List().back()->Points = {Mm(20, -10), Mm(40, -10)};
  host.List().push_back(NewTrack(8000, LayerS1));
  host.List().back()->Points = {Mm(20, -30), Mm(40, -30)};
  host.List()[0]->Selected = 1;
  host.SetToolMode(ModeSolderMask);
  auto* tool = static_cast<SolderMaskTool*>(host.CurrentTool());

  // Hovered is the list index under the pointer, and -1 over the silkscreen track.
  const struct {
    PointF At;
    int Hovered;
    uint8_t PadMask, TrackMask;
    size_t Steps;
  } clicks[] = {
      {Mm(10, -10), 0, 0, 0, 1},
      {Mm(30, -10), 1, 0, 1, 2},
      {Mm(30, -30), -1, 0, 1, 2},  // silkscreen: not in the mask
      {Mm(10, -10), 0, 1, 1, 3},
  };
  for (const auto& c : clicks) {
    host.Move(c.At);
    EXPECT_EQ(tool->Hovered(), c.Hovered);
    host.Press(c.At);
    host.Release(c.At);
    EXPECT_EQ(host.List()[0]->SolderMask, c.PadMask);
    EXPECT_EQ(host.List()[1]->SolderMask, c.TrackMask);
    EXPECT_EQ(host.UndoCount(), c.Steps);
  }
  for (const auto& e : host.List()) EXPECT_FALSE(e->Selected);
}

}  // namespace
}  // namespace lumvek
