/*
 * Tests the rules used while drafting: clicks that add track and zone nodes, width changes by key,
 * circles and rectangles dragged out with the mouse, and pad and SMD sizes changed by key. Each
 * function is run on a fresh element, and the cases cover both accepted input and refused input.
 */
#include "edit/draftrules.h"

#include <gtest/gtest.h>

namespace lumvek {
namespace {

// With bend mode 0, the click at (10,4) after (0,0) inserts the bend (6,0) before the clicked
// point. A click on the last node returns false. Mode 4 adds only the clicked point, giving four
// nodes, and RemoveLastDraftNode takes the last one off again.
TEST(DraftRules, ClicksAddBendAndCursorOnce) {
  auto track = NewTrack(5000, LayerC1);
  EXPECT_TRUE(AddDraftClick(*track, {0, 0}, 0));
  EXPECT_TRUE(AddDraftClick(*track, {10, 4}, 0));
  EXPECT_EQ(track->Points, (std::vector<PointF>{{0, 0}, {6, 0}, {10, 4}}));
  EXPECT_FALSE(AddDraftClick(*track, {10, 4}, 0)) << "a click on the last node adds nothing";
  EXPECT_TRUE(AddDraftClick(*track, {20, 14}, 4));
  EXPECT_EQ(track->Points.size(), 4u);
  EXPECT_TRUE(RemoveLastDraftNode(*track));
  EXPECT_EQ(track->Points.back(), (PointF{10, 4}));
}

// A zone closes only on an exact click on its first node, and only once it has at least three
// nodes.
TEST(DraftRules, ZonesCloseOnTheirFirstNode) {
  auto zone = NewZone(0, LayerC1);
  for (PointF p : {PointF{0, 0}, PointF{100, 0}}) AddDraftClick(*zone, p, 4);
  EXPECT_FALSE(ClosesZone(*zone, {0, 0})) << "two nodes make no area";
  AddDraftClick(*zone, {100, 100}, 4);
  EXPECT_TRUE(ClosesZone(*zone, {0, 0}));
  EXPECT_FALSE(ClosesZone(*zone, {1, 0}));
}

TEST(DraftRules, ZoneClicksCloseWithTheBendPointButNoDuplicate) {
  struct Case {
    std::vector<PointF> Nodes;
    PointF Click;
    int BendMode;
    ZoneClick Result;
    std::vector<PointF> After;
  };
  const Case cases[] = {
      // Three nodes, straight back to the first: closed without a fourth node.
      {{{0, 0}, {100, 0}, {100, 100}}, {0, 0}, 4, ZoneClick::Closed, {{0, 0}, {100, 0}, {100, 100}}},
      // Two nodes and a bend point on the way back make a triangle.
      {{{0, 0}, {100, 40}}, {0, 0}, 3, ZoneClick::Closed, {{0, 0}, {100, 40}, {0, 40}}},
      // Two nodes straight back would be a line: the click is ignored.
      {{{0, 0}, {100, 0}}, {0, 0}, 4, ZoneClick::Ignored, {{0, 0}, {100, 0}}},
      // The last node again adds nothing; another point adds as for tracks.
      {{{0, 0}, {100, 0}}, {100, 0}, 0, ZoneClick::Ignored, {{0, 0}, {100, 0}}},
      {{{0, 0}, {100, 0}}, {100, 50}, 4, ZoneClick::Added, {{0, 0}, {100, 0}, {100, 50}}},
  };
  for (const Case& c : cases) {
    auto zone = NewZone(0, LayerC1);
    zone->Points = c.Nodes;
    // Each case starts from a fresh zone whose nodes are set directly, so no bend from earlier
    // clicks is involved.
    EXPECT_EQ(AddZoneClick(*zone, c.Click, c.BendMode), c.Result) << c.Nodes.size() << " nodes, mode " << c.BendMode;
    EXPECT_EQ(zone->Points, c.After);
  }
}

// 8000 becomes 8100 with the first flag set and 7000 with the second. A width of 50 with neither
// flag and 999000 with both give nullopt, so the caller keeps the old width.
TEST(DraftRules, WidthKeysStayInRange) {
  EXPECT_EQ(ChangedDraftWidth(8000, true, false), 8100);
  EXPECT_EQ(ChangedDraftWidth(8000, false, true), 7000);
  EXPECT_EQ(ChangedDraftWidth(50, false, false), std::nullopt);
  EXPECT_EQ(ChangedDraftWidth(999000, true, true), std::nullopt);
}

// The drag to (3000,-5000) gives a ring with radii 6000 and 4000, the 2000 of the width apart, and
// equal start and end angles. A drag to (999,500) returns nullptr. Rectangle corner 1 shares the
// first point's y and corner 3 its x. A drag of (600,800) is refused.
TEST(DraftRules, CirclesAndRectanglesNeedSomeSize) {
  auto circle = CircleFromDrag({0, 0}, {3000, -5000}, 2000, LayerS1);
  ASSERT_NE(circle, nullptr);
  EXPECT_FLOAT_EQ(circle->OuterRadius(), 6000);
  EXPECT_FLOAT_EQ(circle->InnerRadius(), 4000);
  EXPECT_EQ(circle->EndAngle(), circle->StartAngle()) << "a full ring";
  EXPECT_EQ(CircleFromDrag({0, 0}, {999, 500}, 2000, LayerS1), nullptr);

  const auto corners = RectangleCorners({0, 0}, {3000, -2000});
  ASSERT_TRUE(corners.has_value());
  EXPECT_EQ((*corners)[1], (PointF{3000, 0}));
  EXPECT_EQ((*corners)[3], (PointF{0, -2000}));
  EXPECT_FALSE(RectangleCorners({0, 0}, {600, 800}).has_value()) << "exactly 1000 units apart";
}

// With outer 10000 and drill 9950, growing the drill alone is refused. After the outer grows by
// 1000 to 11000, the drill can grow by 100 to 10050. An SMD width of 50 cannot change with the
// first flag set, while the height drops by 1000 to 8000.
TEST(DraftRules, PadAndSmdKeys) {
  int32_t outer = 10000, drill = 9950;
  EXPECT_FALSE(ChangePadSizeByKey(outer, drill, false, true, false)) << "the drill may not pass the outer diameter";
  EXPECT_TRUE(ChangePadSizeByKey(outer, drill, true, true, true));
  EXPECT_EQ(outer, 11000);
  EXPECT_TRUE(ChangePadSizeByKey(outer, drill, false, true, false));
  EXPECT_EQ(drill, 10050);
  int32_t w = 50, h = 9000;
  EXPECT_FALSE(ChangeSmdSizeByKey(w, h, true, false, false));
  EXPECT_TRUE(ChangeSmdSizeByKey(w, h, false, false, true));
  EXPECT_EQ(h, 8000);
}

}  // namespace
}  // namespace lumvek
