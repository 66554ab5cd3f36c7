/*
 * Checks thermal spoke polygons for round, oval, square and SMD pads, and the plane shapes
 * GroundPlaneShapes builds for one layer. Spoke polygons have four points: Width measures from the
 * first to the last, and Reach from the pad centre to the midpoint of the middle two, which is the
 * spoke's far end. The plane tests use a 1000000 × 1000000 board with a plane on C1 and probe
 * PlaneCovers just inside and just outside each knock-out, spoke and cut-out.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "geometry/groundplane.h"
#include "geometry/padshapes.h"
#include "geometry/spokes.h"
#include "geometry/units.h"

namespace lumvek {
namespace {

double Width(const std::array<PointF, 4>& s) { return Distance(s[0], s[3]); }
double Reach(const std::array<PointF, 4>& s, PointF centre) {
  return Distance(centre, {(s[1].x + s[2].x) / 2, (s[1].y + s[2].y) / 2});
}

TEST(Spokes, RoundPadSpokesAreAThirdOfTheDiameterWide) {
  auto pad = NewPad({0, 0}, 8000, 4000, FormRound, LayerC1);
  pad->Clearance = 4000;
  for (int k = 1; k <= 8; ++k) {
    const auto s = SpokePolygon(*pad, k);
    // Radius 8000: a third of the 16000 diameter is 5333.33, and the reach is 8000 + clearance
    // 4000 + 500 = 12500.
    EXPECT_NEAR(Width(s), 5333.33, 0.01) << k;
    EXPECT_NEAR(Reach(s, {0, 0}), 12500, 0.01) << k;
  }
  // Spoke 1 points up, 3 right, 5 down, 7 left.
  EXPECT_NEAR(SpokePolygon(*pad, 1)[1].y, 12500, 0.01);
  EXPECT_NEAR(SpokePolygon(*pad, 3)[1].x, 12500, 0.01);
  EXPECT_NEAR(SpokePolygon(*pad, 5)[1].y, -12500, 0.01);
  EXPECT_NEAR(SpokePolygon(*pad, 7)[1].x, -12500, 0.01);
  pad->SetSpokeWidthPercent(50);
  EXPECT_NEAR(Width(SpokePolygon(*pad, 1)), 2666.67, 0.01);
  // With a scale of 2.0 only the extra 500 doubles: 8000 + 4000 + 1000 = 13000.
  EXPECT_NEAR(Reach(SpokePolygon(*pad, 1, 2.0), {0, 0}), 13000, 0.01);  // the 500 scales for print
}

TEST(Spokes, OvalPadSpokesReachTheLongSide) {
  auto pad = NewPad({0, 0}, 5000, 2000, FormOvalH, LayerC1);
  pad->Clearance = 1000;
  // On a horizontal oval, spokes 3 and 7 run along the long axis, which reaches 2 × 5000, before
  // clearance 1000 and the 500 are added. The upward spoke reaches only 5000.
  EXPECT_NEAR(Reach(SpokePolygon(*pad, 3), {0, 0}), 2 * 5000 + 1000 + 500, 0.01);
  EXPECT_NEAR(Reach(SpokePolygon(*pad, 7), {0, 0}), 2 * 5000 + 1000 + 500, 0.01);
  EXPECT_NEAR(Reach(SpokePolygon(*pad, 1), {0, 0}), 5000 + 1000 + 500, 0.01);
  // Square pads: diagonals aim at the grown corner.
  auto square = NewPad({0, 0}, 5000, 2000, FormSquare, LayerC1);
  square->Clearance = 1000;
  EXPECT_NEAR(Reach(SpokePolygon(*square, 2), {0, 0}), std::hypot(6000, 6000) + 500, 0.01);
}

TEST(Spokes, SmdSpokes) {
  auto smd = NewSmdPad({0, 0}, 6000, 3000, LayerC1);
  smd->Clearance = 1000;
  // The 6000 × 3000 pad has half sizes 3000 and 1500. Grown by the 1000 clearance they become 4000
  // and 2500, the corner that spokes 2 and 4 aim at.
  EXPECT_NEAR(Width(SmdSpokePolygon(*smd, 1)), 1000, 0.01);
  EXPECT_NEAR(Reach(SmdSpokePolygon(*smd, 1), {0, 0}), 1500 + 1000 + 500, 0.01);
  EXPECT_NEAR(Reach(SmdSpokePolygon(*smd, 3), {0, 0}), 3000 + 1000 + 500, 0.01);
  EXPECT_NEAR(Reach(SmdSpokePolygon(*smd, 4), {0, 0}), std::hypot(2500, 4000) + 500, 0.01);
  // The diagonal aims at the corner of the grown rectangle.
  const auto d = SmdSpokePolygon(*smd, 2);
  const PointF tip{(d[1].x + d[2].x) / 2, (d[1].y + d[2].y) / 2};
  EXPECT_NEAR(std::atan2(tip.y, tip.x), std::atan2(2500, 4000), 1e-6);
}

Board PlaneBoard() {
  Board board;
  board.Settings = NewBoardSettings(1000000, 1000000, false);
  board.Settings.GroundPlane[LayerC1 - 1] = 1;
  board.Settings.Visible = {1, 1, 1, 1, 0, 0, 1};
  return board;
}

TEST(GroundPlane, KnockOutsAndSpokes) {
  Board board = PlaneBoard();
  auto pad = NewPad({200000, -200000}, 8000, 4000, FormRound, LayerC1);
  pad->Clearance = 4000;
  pad->SetThermal(true);
  pad->SetSpokeMasks(0x01);  // one spoke, up
  board.Objects.push_back(std::move(pad));
  auto track = NewTrack(2000, LayerC1);
  track->Clearance = 0;
  AddPoint(*track, {500000, -500000});
  AddPoint(*track, {600000, -500000});
  board.Objects.push_back(std::move(track));
  auto cut = NewZone(100, LayerC1);
  cut->Cutout = 1;
  for (PointF p : {PointF{700000, -700000}, PointF{800000, -700000}, PointF{800000, -800000}}) AddPoint(*cut, p);
  board.Objects.push_back(std::move(cut));
  auto smd = NewSmdPad({300000, -300000}, 10000, 10000, LayerC1);
  smd->Clearance = 0;
  board.Objects.push_back(std::move(smd));

  const PlaneShapes plane = GroundPlaneShapes(board, LayerC1);
  EXPECT_EQ(plane.KnockOuts.size(), 3u);  // the SMD pad without clearance sits in the plane
  EXPECT_EQ(plane.Spokes.size(), 1u);
  EXPECT_TRUE(PlaneCovers(plane, {100000, -100000}));
  // A radius of 8000 plus a clearance of 4000 knocks out a circle of 12000: a point 10000 from the
  // centre lies inside it, and one 13000 away lies outside.
  EXPECT_FALSE(PlaneCovers(plane, {200000 + 10000, -200000}));  // inside the clearance ring
  EXPECT_TRUE(PlaneCovers(plane, {200000 + 13000, -200000}));   // beyond it
  EXPECT_TRUE(PlaneCovers(plane, {200000, -200000 + 10000}));   // on the spoke
  // The track is 2000 wide, so its copper ends 1000 from the centre line: 900 lies on it and 1100
  // just beyond.
  EXPECT_FALSE(PlaneCovers(plane, {550000, -500000 + 900}));    // under the track itself
  EXPECT_TRUE(PlaneCovers(plane, {550000, -500000 + 1100}));    // clearance 0: plane right beside it
  // The cut-out triangle's long side runs from (700000, −700000) to (800000, −800000). The point
  // (780000, −720000) lies above it, inside the triangle, and (720000, −780000) lies below it.
  EXPECT_FALSE(PlaneCovers(plane, {780000, -720000}));          // the cut-out removes its polygon
  EXPECT_TRUE(PlaneCovers(plane, {720000, -780000}));           // and nothing more
  EXPECT_TRUE(PlaneCovers(plane, {300000, -300000}));
  EXPECT_FALSE(PlaneCovers(plane, {-10, -10}));                 // off the board

  EXPECT_TRUE(GroundPlaneShapes(board, LayerC2).BoardRect.IsEmpty());
}

TEST(GroundPlane, SelectedCutoutsAndMaskZones) {
  auto cutTrack = NewTrack(1000, LayerC1);
  cutTrack->Cutout = 1;
  AddPoint(*cutTrack, {0, 0});
  AddPoint(*cutTrack, {1000, 0});
  // A cut-out track gives a knock-out area only while unselected. A selected cut-out zone still
  // gives one, and a zone marked only as a mask cut-out gives none.
  EXPECT_FALSE(KnockOutArea(*cutTrack).empty());
  cutTrack->Selected = 1;
  EXPECT_TRUE(KnockOutArea(*cutTrack).empty());
  auto cutZone = NewZone(100, LayerC1);
  cutZone->Cutout = 1;
  cutZone->Selected = 1;
  for (PointF p : {PointF{0, 0}, PointF{1000, 0}, PointF{0, 1000}}) AddPoint(*cutZone, p);
  EXPECT_FALSE(KnockOutArea(*cutZone).empty());
  auto mask = NewZone(100, LayerC1);
  mask->MaskCutout = 1;
  mask->Points = cutZone->Points;
  EXPECT_TRUE(KnockOutArea(*mask).empty());
}

TEST(GroundPlane, ThroughPlatedPadsKnockOutOnVisibleCopperLayers) {
  Board board = PlaneBoard();
  board.Settings.GroundPlane[LayerC2 - 1] = 1;
  auto via = NewPad({100000, -100000}, 5000, 2000, FormRound, LayerC1);
  via->ThroughPlated = 1;
  via->Clearance = 1000;
  board.Objects.push_back(std::move(via));
  // The via lies on C1 but is through-plated, so it also knocks out the C2 plane, until C2 is
  // hidden.
  EXPECT_EQ(GroundPlaneShapes(board, LayerC2).KnockOuts.size(), 1u);
  board.Settings.Visible[LayerC2 - 1] = 0;
  EXPECT_EQ(GroundPlaneShapes(board, LayerC2).KnockOuts.size(), 0u);
}

}  // namespace
}  // namespace lumvek
