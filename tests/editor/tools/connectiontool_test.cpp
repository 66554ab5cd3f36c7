#include "editor/tools/connectiontool.h"

#include <gtest/gtest.h>

#include "editor/tools/fakehost.h"
#include "geometry/padshapes.h"
#include "model/connections.h"

namespace lumvek {
namespace {

using namespace lumvek::testing;

// Pads A (10, −10), B (40, −10) and an SMD pad C (40, −40) on C1, and a track.
struct ConnectionScene {
  ConnectionScene() {
    host.List().push_back(NewPad(Mm(10, -10), 8000, 3000, FormRound, LayerC1));
    host.List().push_back(NewPad(Mm(40, -10), 8000, 3000, FormRound, LayerC1));
    host.List().push_back(NewSmdPad(Mm(40, -40), 9000, 18000, LayerC1));
    host.List().push_back(NewTrack(8000, LayerC1));
    host.List().back()->Points = {Mm(60, -10), Mm(80, -10)};
    host.SetToolMode(ModeConnect);
    tool = static_cast<ConnectionTool*>(host.CurrentTool());
  }
  Element& A() { return *host.List()[0]; }
  Element& B() { return *host.List()[1]; }
  Element& C() { return *host.List()[2]; }
  FakeHost host;
  ConnectionTool* tool = nullptr;
};

TEST(ConnectionTool, TwoClicksToggleABandWithOneUndoStepAndNoChaining) {
  ConnectionScene s;
  s.host.Click(Mm(10, -10));
  EXPECT_EQ(s.tool->StartPad(), 0);
  EXPECT_EQ(s.host.status.StartPad, 0);
  EXPECT_TRUE(s.host.status.Drawing) << "undo cancels the band being drawn";
  s.host.Click(Mm(40, -10));
  EXPECT_TRUE(HasConnection(s.A(), s.B()));
  EXPECT_EQ(s.B().Connections, std::vector<Element*>{&s.A()});
  EXPECT_EQ(s.host.UndoCount(), 1u);
  EXPECT_EQ(s.tool->StartPad(), -1) << "each band takes two clicks";
  s.host.Click(Mm(40, -40));
  EXPECT_EQ(s.tool->StartPad(), 2);
  EXPECT_TRUE(s.C().Connections.empty());
  // Clicking the start pad again, or empty space, changes nothing.
  s.host.Click(Mm(40, -40));
  s.host.Click(Mm(25, -30));
  EXPECT_EQ(s.tool->StartPad(), 2);
  EXPECT_EQ(s.host.UndoCount(), 1u);
  // A right click drops the band being drawn and stays in the mode; a second one leaves.
  s.host.Click(Mm(25, -30), Qt::RightButton);
  EXPECT_EQ(s.tool->StartPad(), -1);
  EXPECT_EQ(s.host.mode, ModeConnect);
  // A and B again: the band goes.
  s.host.Click(Mm(40, -10));
  s.host.Click(Mm(10, -10));
  EXPECT_FALSE(HasConnection(s.A(), s.B()));
  EXPECT_TRUE(s.A().Connections.empty());
  EXPECT_EQ(s.host.UndoCount(), 2u);
  s.host.Click(Mm(25, -30), Qt::RightButton);
  EXPECT_EQ(s.host.mode, ModeEdit);
}

TEST(ConnectionTool, OnlyCopperPadsAreConnectable) {
  ConnectionScene s;
  s.host.Click(Mm(70, -10));  // the track
  EXPECT_EQ(s.tool->StartPad(), -1);
  s.host.List().push_back(NewPad(Mm(70, -40), 8000, 3000, FormRound, LayerS1));
  s.host.Click(Mm(70, -40));
  EXPECT_EQ(s.tool->StartPad(), -1);
  s.host.Move(Mm(40, -40));
  EXPECT_EQ(s.tool->HoveredPad(), 2);
}

TEST(ConnectionTool, ABandUnderThePointerIsCutWithTheCutCursor) {
  ConnectionScene s;
  AddConnection(s.A(), s.B());
  AddConnection(s.B(), s.C());
  s.host.Move(Mm(25, -10.02));  // on the band A–B, away from the pads
  ASSERT_TRUE(s.tool->HoveredBand());
  EXPECT_EQ(*s.tool->HoveredBand(), std::make_pair(0, 1));
  EXPECT_TRUE(s.host.status.OverRubberBand);
  s.host.Move(Mm(25, -25));
  EXPECT_FALSE(s.tool->HoveredBand());
  EXPECT_FALSE(s.host.status.OverRubberBand);
  s.host.Click(Mm(40, -25));  // on the band B–C
  EXPECT_FALSE(HasConnection(s.B(), s.C()));
  EXPECT_TRUE(HasConnection(s.A(), s.B()));
  EXPECT_EQ(s.host.UndoCount(), 1u);
  // With a start pad set the bands are not offered: the click is a pad click.
  s.host.Click(Mm(40, -40));
  s.host.Move(Mm(25, -10));
  EXPECT_FALSE(s.tool->HoveredBand());
  // Leaving the mode forgets start, hovered pad and band.
  s.host.SetToolMode(ModeEdit);
  s.host.SetToolMode(ModeConnect);
  EXPECT_EQ(s.tool->StartPad(), -1);
  EXPECT_EQ(s.tool->HoveredPad(), -1);
}

}  // namespace
}  // namespace lumvek
