#include "editor/tools/testtool.h"

#include <gtest/gtest.h>

#include "edit/selectionrules.h"
#include "editor/tools/fakehost.h"
#include "geometry/padshapes.h"
#include "model/connections.h"

namespace lumvek {
namespace {

using namespace lumvek::testing;

// A pad A joined by a track to pad B on C1; pad C alone with a rubber band to
// A; a track on C2 over pad D (not a via) on C1.
struct TestScene {
  TestScene() {
    Add(NewPad(Mm(10, -10), 8000, 3000, FormRound, LayerC1)).Name = "A";
    Add(NewPad(Mm(40, -10), 8000, 3000, FormRound, LayerC1));
    Element& track = Add(NewTrack(8000, LayerC1));
    track.Points = {Mm(10, -10), Mm(40, -10)};
    Add(NewPad(Mm(10, -40), 8000, 3000, FormRound, LayerC1));
    AddConnection(*host.List()[0], *host.List()[3]);
    Add(NewPad(Mm(70, -40), 8000, 3000, FormRound, LayerC1));
    Element& bottom = Add(NewTrack(8000, LayerC2));
    bottom.Points = {Mm(70, -40), Mm(90, -40)};
    host.SetToolMode(ModeTest);
    tool = static_cast<TestTool*>(host.CurrentTool());
  }
  Element& Add(ElementPtr e) {
    host.List().push_back(std::move(e));
    return *host.List().back();
  }
  std::vector<int> Selected() { return SelectedIndices(host.List()); }
  FakeHost host;
  TestTool* tool = nullptr;
};

TEST(TestTool, AClickHighlightsWhatIsConnected) {
  TestScene s;
  s.host.Click(Mm(25, -10));  // the track
  EXPECT_EQ(s.Selected(), (std::vector<int>{0, 1, 2}));
  s.host.Click(Mm(10, -40));  // pad C alone: the earlier highlight goes
  EXPECT_EQ(s.Selected(), (std::vector<int>{3}));
  s.host.Click(Mm(40, -10), Qt::LeftButton, Qt::ShiftModifier);  // Shift adds a net
  EXPECT_EQ(s.Selected(), (std::vector<int>{0, 1, 2, 3}));
  // A track on C2 over a pad on C1 that is not a via is not connected to it.
  s.host.Click(Mm(80, -40));
  EXPECT_EQ(s.Selected(), (std::vector<int>{5}));
  s.host.List()[4]->ThroughPlated = true;
  s.host.Click(Mm(80, -40));
  EXPECT_EQ(s.Selected(), (std::vector<int>{4, 5})) << "the same track over a via is";
  // Empty space only clears the highlight.
  s.host.Click(Mm(55, -25));
  EXPECT_TRUE(s.Selected().empty());
  EXPECT_EQ(s.host.UndoCount(), 0u) << "a test changes nothing";
}

TEST(TestTool, RubberBandsAreFollowedWhenTheSettingSaysSo) {
  TestScene s;
  s.host.followRubberBands = true;
  s.host.Click(Mm(40, -10));
  EXPECT_EQ(s.Selected(), (std::vector<int>{0, 1, 2, 3})) << "pad C through its band to A";
  s.host.Click(Mm(10, -40));
  EXPECT_EQ(s.Selected(), (std::vector<int>{0, 1, 2, 3})) << "and back from C";
}

TEST(TestTool, TheClickTakesExactOutlinesAndTheNameFollowsThePointer) {
  TestScene s;
  // 0.02 mm outside the track's edge (its half width is 0.4 mm): a pick takes
  // it (its outline grows by 3 pixels, 0.06 mm here, in width), a test click does not.
  const PointF beside = Mm(25, -10.42);
  s.host.List()[2]->Clearance = 2000;  // a pick looks only within the clearance
  EXPECT_EQ(Pick(s.host.B(), Rounded(beside), 0.005, true), 2);
  s.host.Click(beside);
  EXPECT_TRUE(s.Selected().empty());
  s.host.Move(Mm(10, -10));
  EXPECT_EQ(s.tool->HoveredName(), "A");
  s.host.Move(Mm(25, -25));
  EXPECT_EQ(s.tool->HoveredName(), "");
  s.host.Click(Mm(25, -25), Qt::RightButton);
  EXPECT_EQ(s.host.mode, ModeEdit);
}

}  // namespace
}  // namespace lumvek
