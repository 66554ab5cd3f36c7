/*
 * Tests the rubber-band hit helpers. One gives a pixel tolerance that depends on the zoom. Another
 * tests whether a point lies near a segment. A third searches an element list's connections and
 * returns the first connected pair whose band passes near a point, mapping world points to pixels
 * through a function the caller gives. The segment cases use a fixed tolerance of 3 pixels,
 * separate from the zoom rule.
 */
#include "edit/rubberbandhit.h"

#include <gtest/gtest.h>

#include "geometry/padshapes.h"
#include "model/connections.h"

namespace lumvek {
namespace {

// The tolerance stays between 3 and 10 pixels. The zooms 0.108 and 0.109 pin exactly where it
// steps from 6 to 7.
TEST(RubberBandHit, ToleranceFollowsTheZoomWithinThreeToTenPixels) {
  EXPECT_EQ(RubberBandTolerance(0.002), 3);
  EXPECT_EQ(RubberBandTolerance(0.1), 6);
  EXPECT_EQ(RubberBandTolerance(0.108), 6);
  EXPECT_EQ(RubberBandTolerance(0.109), 7);
  EXPECT_EQ(RubberBandTolerance(1.0), 10);
}

// Each point must be within the tolerance of the line and inside the A–B box grown by it. For
// example, (103,103) lies 3 px past the end (100,100) on both axes and still hits, while (104,104)
// does not.
TEST(RubberBandHit, Segments) {
  const struct {
    const char* What;
    PixelPoint P, A, B;
    bool Hit;
  } cases[] = {
      {"on a diagonal", {50, 50}, {0, 0}, {100, 100}, true},
      {"3 px above a diagonal", {50, 47}, {0, 0}, {100, 100}, true},
      {"4 px beside a diagonal", {54, 50}, {0, 0}, {100, 100}, false},
      {"steep line: near horizontally", {12, 50}, {0, 0}, {20, 100}, true},
      {"steep line: far", {16, 50}, {0, 0}, {20, 100}, false},
      {"beyond the end within the grown box", {103, 103}, {0, 0}, {100, 100}, true},
      {"beyond the grown box", {104, 104}, {0, 0}, {100, 100}, false},
      {"horizontal: the grown box", {50, 3}, {0, 0}, {100, 0}, true},
      {"horizontal: outside", {50, -4}, {0, 0}, {100, 0}, false},
      {"vertical", {-3, 60}, {0, 0}, {0, 100}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(HitsRubberBandSegment(c.P, c.A, c.B, 3), c.Hit) << c.What;
}

// The pads are linked 0–1 and 1–2. Because y is negated, the bands run from (0,0) to (100,0) and
// from (100,0) to (0,-100) in pixels. The track has no connection, and (20,-60) lies about 14 px
// from the second band.
TEST(RubberBandHit, TheFirstBandInElementOrderWins) {
  ElementList list;
  list.push_back(NewPad({0, 0}, 8000, 3000, FormRound, LayerC1));
  list.push_back(NewPad({100, 0}, 8000, 3000, FormRound, LayerC1));
  list.push_back(NewSmdPad({0, 100}, 9000, 9000, LayerC2));
  list.push_back(NewTrack(8000, LayerC1));
  AddConnection(*list[0], *list[1]);
  AddConnection(*list[1], *list[2]);
  const auto pixels = [](PointF p) { return PixelPoint{p.x, -p.y}; };  // one pixel per unit
  const auto hit = HitRubberBand(list, pixels, {50, 1}, 0.001);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->First, list[0].get());
  EXPECT_EQ(hit->Second, list[1].get());
  // Where both bands meet (near pad 1), pad 0's band comes first.
  const auto both = HitRubberBand(list, pixels, {98, 0}, 0.001);
  ASSERT_TRUE(both);
  EXPECT_EQ(both->First, list[0].get());
  const auto second = HitRubberBand(list, pixels, {50, -50}, 0.001);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->First, list[1].get());
  EXPECT_EQ(second->Second, list[2].get());
  EXPECT_FALSE(HitRubberBand(list, pixels, {20, -60}, 0.001));
}

}  // namespace
}  // namespace lumvek
