/*
 * Checks node commands on tracks and zones. A node can be removed only while the minimum count of
 * nodes remains. Snapping moves every node to the grid through an origin. Splitting leaves two
 * tracks that keep the original's properties. Joining links a track end to the end of another
 * track on the same layer within a distance limit.
 */
#include "edit/nodecommands.h"

#include <gtest/gtest.h>

#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

TEST(NodeCommands, RemoveKeepsTheMinimum) {
  auto track = MakeTrack(LayerC1, 4000, {{0, 0}, {10000, 0}, {20000, 5000}});
  EXPECT_TRUE(RemoveNode(*track, 1));
  // After one removal the track is down to two nodes, so no further node can go.
  EXPECT_FALSE(RemoveNode(*track, 0)) << "two nodes stay";
  auto zone = NewZone(0, LayerC1);
  for (PointF p : {PointF{0, 0}, PointF{1, 0}, PointF{1, 1}}) AddPoint(*zone, p);
  // A zone with three points cannot lose any of them.
  EXPECT_FALSE(CanRemoveNode(*zone));
}

TEST(NodeCommands, SnapThroughTheOrigin) {
  auto track = MakeTrack(LayerC1, 4000, {{1000, -1000}, {27000, -26000}});
  SnapAllNodesToGrid(*track, 25400, {1000, -1000});
  // Offsets from (1000, −1000) are rounded to 25400 steps, so (26000, −25000) becomes one step
  // each way.
  EXPECT_EQ(track->Points, (std::vector<PointF>{{1000, -1000}, {26400, -26400}}));
}

TEST(NodeCommands, SplitLeavesTwoTracks) {
  ElementList list;
  list.push_back(MakeTrack(LayerC1, 4000, {{0, 0}, {10000, 0}, {20000, 0}, {30000, 0}}));
  list[0]->Cutout = 1;
  // Node 0 is an end, so the track cannot be split there.
  EXPECT_FALSE(CanSplitTrack(*list[0], 0));
  Element* second = SplitTrack(list, *list[0], 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(list[0]->Points, (std::vector<PointF>{{0, 0}, {10000, 0}}));
  // The new track runs backwards from the old end to the split node, which both tracks keep.
  EXPECT_EQ(second->Points, (std::vector<PointF>{{30000, 0}, {20000, 0}, {10000, 0}}));
  EXPECT_EQ(second->Cutout, 1);
  EXPECT_EQ(second->LineWidth(), 4000);
}

TEST(NodeCommands, JoinWithinTwoTenthsOfAMillimetre) {
  struct Case {
    float gap;
    bool joins;
  } cases[] = {{1900, true}, {2000, false}};
  for (const Case& c : cases) {
    ElementList list;
    list.push_back(MakeTrack(LayerC1, 4000, {{0, 0}, {10000, 0}}));
    list.push_back(MakeTrack(LayerC1, 4000, {{10000 + c.gap, 30000}, {10000 + c.gap, 0}}));
    // This track lies on C2, so it is never a join partner, even though it is within reach.
    list.push_back(MakeTrack(LayerC2, 4000, {{10000, 500}, {0, 500}}));  // other layer
    EXPECT_EQ(JoinTracks(list, *list[0], 1, false), c.joins) << c.gap;
    if (!c.joins) continue;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Points, (std::vector<PointF>{{0, 0}, {10000 + c.gap, 0}, {10000 + c.gap, 30000}}));
  }
}

TEST(NodeCommands, JoinAtTheFirstNodePrependsThePartner) {
  ElementList list;
  list.push_back(MakeTrack(LayerC1, 4000, {{0, 0}, {10000, 0}}));
  list.push_back(MakeTrack(LayerC1, 4000, {{-20000, 0}, {-20000, 10000}, {0, 0}}));
  ASSERT_TRUE(JoinTracks(list, *list[0], 0, false));
  // The partner's nodes come first, and its end at (0, 0) stands in for the joined node.
  EXPECT_EQ(list[0]->Points, (std::vector<PointF>{{-20000, 0}, {-20000, 10000}, {0, 0}, {10000, 0}}));
}

}  // namespace
}  // namespace lumvek
