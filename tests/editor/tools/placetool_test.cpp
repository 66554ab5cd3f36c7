#include "editor/tools/placetool.h"

#include <gtest/gtest.h>
#include <set>

#include "edit/editcommands.h"
#include "editor/tools/fakehost.h"
#include "geometry/padshapes.h"

namespace lumvek {
namespace {

using namespace lumvek::testing;

// Two grouped pads 4 mm apart, copied to the clipboard.
void CopyGroupOfTwoPads(FakeHost& host) {
  for (PointF p : {Mm(20, -20), Mm(24, -20)}) {
    host.List().push_back(NewPad(p, 8000, 3000, FormRound, LayerC1));
    AddGroup(*host.List().back(), 1);
    host.List().back()->Selected = 1;
  }
  CopySelection(host.List(), host.clipboard);
}

TEST(PlaceTool, PastingTwiceGivesTwoIndependentGroups) {
  FakeHost host;
  CopyGroupOfTwoPads(host);
  for (PointF at : {Mm(50.2, -30.1), Mm(70, -40)}) {
    host.SetToolMode(ModePlace);
    host.Click(at);
    EXPECT_EQ(host.mode, ModeEdit);
  }
  ASSERT_EQ(host.List().size(), 6u);
  // The centre of the set lands on the pointer, in whole grid steps.
  EXPECT_EQ((PointF{host.List()[2]->X, host.List()[2]->Y}), Mm(48, -30));
  EXPECT_EQ((PointF{host.List()[3]->X, host.List()[3]->Y}), Mm(52, -30));
  EXPECT_EQ((PointF{host.List()[4]->X, host.List()[4]->Y}), Mm(68, -40));
  std::set<int32_t> groups;
  for (const auto& e : host.List()) groups.insert(e->Groups.back());
  EXPECT_EQ(groups, (std::set<int32_t>{1, 2, 3}));
  EXPECT_EQ(host.UndoCount(), 2u);
  EXPECT_TRUE(host.List()[4]->Selected) << "the last copies stay selected";
  EXPECT_TRUE(host.List()[5]->Selected) << "the last copies stay selected";
  EXPECT_FALSE(host.List()[2]->Selected);
}

TEST(PlaceTool, FollowsThePointerInsideTheBoardAndCancels) {
  FakeHost host;
  CopyGroupOfTwoPads(host);
  host.SetToolMode(ModePlace);
  auto* tool = static_cast<PlaceTool*>(host.CurrentTool());
  host.Move(Mm(50, -30));
  host.Move(Mm(53.4, -30.2));
  EXPECT_EQ(tool->Offset(), Mm(31, -10)) << "whole grid steps from the start";
  host.Move(Mm(200, 50));
  const PointF offset = tool->Offset();
  EXPECT_LE(24 * 10000 + offset.x + 8000, 1000000) << "the set stays on the board";
  EXPECT_LE(-20 * 10000 + offset.y + 8000, 0);
  host.Click(Mm(60, -30), Qt::RightButton);
  EXPECT_EQ(host.mode, ModeEdit);
  EXPECT_EQ(host.List().size(), 2u);
  EXPECT_EQ(host.UndoCount(), 0u);
}

TEST(PlaceTool, TheReadoutShowsTheOffsetTheSetReallyHas) {
  FakeHost host;
  const CrosshairState& c = host.Crosshair();
  // A set as large as the board cannot move at all: it stays where it was,
  // and the crosshair's line and deltas say so wherever the pointer goes.
  {
    const float w = float(host.B().Settings.Width), h = float(host.B().Settings.Height);
    for (PointF corner : {PointF{8000, -8000}, PointF{w - 8000, -8000}, PointF{8000, 8000 - h}}) {
      host.List().push_back(NewPad(corner, 8000, 3000, FormRound, LayerC1));
      host.List().back()->Selected = 1;
    }
    CopySelection(host.List(), host.clipboard);
    host.List().clear();
  }
  host.SetToolMode(ModePlace);
  auto* tool = static_cast<PlaceTool*>(host.CurrentTool());
  for (PointF at : {Mm(88.5, -57.8), Mm(10, -5), Mm(60, -30)}) {
    host.Move(at);
    EXPECT_EQ(tool->Offset(), (PointF{0, 0}));
    EXPECT_EQ(c.Position, c.Reference) << "dX = dY = 0";
  }
  host.Key(Qt::Key_Escape);

  // A small set starts under the pointer; the readout measures from there.
  host.clipboard.clear();
  CopyGroupOfTwoPads(host);
  host.SetToolMode(ModePlace);
  host.Move(Mm(50, -30));
  EXPECT_EQ(c.Position, c.Reference);
  host.Move(Mm(53.4, -30.2));
  EXPECT_EQ(c.Position.x - c.Reference.x, 30000.0f);
  EXPECT_EQ(c.Position.y - c.Reference.y, 0.0f);
}

}  // namespace
}  // namespace lumvek
