/*
 * Checks the point lists PadShapePoints gives for each form number and how PadAngle reads a pad's
 * rotation. It also covers how RebuildPad keeps a rotated pad's angle, SMD centre and angle, and
 * the defaults that NewPad and NewSmdPad set. Rotations are made by turning the pad points with
 * RotatePoints and reading the angle back.
 */
#include <gtest/gtest.h>

#include "geometry/padshapes.h"

namespace lumvek {
namespace {

TEST(PadShapes, PointCountsAndCornerCuts) {
  const struct {
    int form;
    size_t points;
  } counts[] = {{1, 2}, {2, 8}, {3, 4}, {4, 2}, {5, 8}, {6, 4}, {7, 2}, {8, 8}, {9, 4}, {0, 0}, {10, 0}};
  // Form numbers 0 and 10 fall outside the shapes and yield no points.
  for (const auto& c : counts) EXPECT_EQ(PadShapePoints({0, 0}, 10000, c.form, 0).size(), c.points) << c.form;

  // An octagon of radius 10000 has a corner cut of round(0.585 × 10000) = 5850.
  const auto octagon = PadShapePoints({0, 0}, 10000, FormOctagon, 0);
  // Point 0 lies on the left side below the cut and point 1 on the top edge to its right, each
  // 5850 from the square's corner.
  EXPECT_EQ(octagon[0], (PointF{-10000, 10000 - 5850}));
  EXPECT_EQ(octagon[1], (PointF{-10000 + 5850, 10000}));
  // The elongated octagon keeps the cut of the short side at both ends of the long one.
  const auto wide = PadShapePoints({0, 0}, 10000, FormOctagonH, 0);
  EXPECT_EQ(wide[0], (PointF{-20000, 10000 - 5850}));
  EXPECT_EQ(wide[3], (PointF{20000, 10000 - 5850}));
  // Margins widen everything but the oval spines.
  EXPECT_EQ(PadShapePoints({0, 0}, 10000, FormSquare, 500)[0], (PointF{-10500, 10500}));
  // The margin moves the square's corner out by 500 but leaves the oval's spine end at (−10000,
  // 0).
  EXPECT_EQ(PadShapePoints({0, 0}, 10000, FormOvalH, 500)[0], (PointF{-10000, 0}));
  EXPECT_EQ(PadShapePoints({0, 0}, 10000, FormOvalV, 0)[0], (PointF{0, 10000}));
}

TEST(PadShapes, AngleFollowsTheOutlineClockwise) {
  auto pad = NewPad({0, 0}, 8000, 4000, FormRectH, LayerC1);
  EXPECT_DOUBLE_EQ(PadAngle(*pad), 0);
  RotatePoints(pad->Points, {0, 0}, -30);  // clockwise by 30°
  // A clockwise turn of 30° reads back as +30, so the angle is measured clockwise.
  EXPECT_DOUBLE_EQ(PadAngle(*pad), 30);
  auto vertical = NewPad({0, 0}, 8000, 4000, FormOvalV, LayerC1);
  EXPECT_DOUBLE_EQ(PadAngle(*vertical), 0);
  auto octagon = NewPad({5, 5}, 8000, 4000, FormOctagonV, LayerC1);
  EXPECT_DOUBLE_EQ(PadAngle(*octagon), 0);
}

TEST(PadShapes, RebuildingAtNinetyDegreesSwapsElongatedForms) {
  auto pad = NewPad({1000, 2000}, 8000, 4000, FormRound, LayerC1);
  RotatePoints(pad->Points, {1000, 2000}, -90);
  ASSERT_DOUBLE_EQ(PadAngle(*pad), 90);
  // At 90° a horizontal oval would lie vertically, so the form is stored as FormOvalV and the
  // angle stays 90.
  RebuildPad(*pad, FormOvalH, 0);
  EXPECT_EQ(pad->Shape(), FormOvalV);
  EXPECT_DOUBLE_EQ(PadAngle(*pad), 90);
  RebuildPad(*pad, FormSquare, 0);
  EXPECT_EQ(pad->Shape(), FormSquare);
  EXPECT_EQ(pad->Points.size(), 4u);
  EXPECT_DOUBLE_EQ(PadAngle(*pad), 90);
}

TEST(PadShapes, SmdCornersCentreAndAngle) {
  auto smd = NewSmdPad({100, 200}, 40, 20, LayerC1);
  EXPECT_EQ(SmdCentre(*smd), (PointF{100, 200}));
  EXPECT_DOUBLE_EQ(SmdAngle(*smd), 0);
  RotatePoints(smd->Points, {100, 200}, -90);
  EXPECT_NEAR(SmdAngle(*smd), 90, 1e-9);
}

TEST(PadShapes, NewPadsGetTheirOutlineAndDefaults) {
  auto pad = NewPad({10, 20}, 8000, 4000, FormOctagon, LayerC1);
  EXPECT_EQ(pad->Kind, KindPad);
  EXPECT_EQ(pad->Points.size(), 8u);
  EXPECT_EQ(pad->SolderMask, 1);
  EXPECT_EQ(pad->SpokeMasks(), 0x55555555);
  EXPECT_EQ(pad->SpokeWidthPercent(), 100);
  EXPECT_EQ(pad->ThermalMarker, ThermalMarkerValid);
  EXPECT_EQ(pad->Drawn, 1);

  auto smd = NewSmdPad({0, 0}, 20, 10, LayerC1);
  ASSERT_EQ(smd->Points.size(), 4u);
  // Width and height are full sizes: 20 × 10 puts the corners at ±10 and ±5, the first at the top
  // left and the third at the bottom right.
  EXPECT_EQ(smd->Points[0], (PointF{-10, 5}));
  EXPECT_EQ(smd->Points[2], (PointF{10, -5}));
  EXPECT_EQ(smd->SpokeMasks(), 0x55);
}

}  // namespace
}  // namespace lumvek
