#include <gtest/gtest.h>

#include "geometry/padshapes.h"
#include "geometry/spokes.h"
#include "geometry/transform.h"

namespace lumvek {
namespace {

void ExpectPointsNear(const std::vector<PointF>& actual, const std::vector<PointF>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 0.01) << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 0.01) << i;
  }
}

TEST(Transform, MirroredSpokeMasks) {
  const struct {
    uint8_t mask;
    bool verticalOval;
    uint8_t mirrored;
  } cases[] = {{0x06, false, 0x0C}, {0x06, true, 0xC0}, {0x55, false, 0x55}, {0x01, false, 0x10},
               {0x01, true, 0x01},  {0x22, false, 0x88}, {0x22, true, 0x88}, {0x00, false, 0x00}};
  for (const auto& c : cases)
    EXPECT_EQ(MirroredSpokeMask(c.mask, c.verticalOval), c.mirrored) << int(c.mask) << " " << c.verticalOval;

  auto pad = NewPad({0, 0}, 8000, 4000, FormRectH, LayerC1);
  pad->SetSpokeMasks(0x06060606);
  MirrorHorizontal(*pad, 0);
  EXPECT_EQ(static_cast<uint32_t>(pad->SpokeMasks()), 0x0C0C0C0Cu);
  auto oval = NewPad({0, 0}, 8000, 4000, FormOvalV, LayerC1);
  oval->SetSpokeMasks(0x06);
  MirrorVertical(*oval, 0);
  EXPECT_EQ(oval->SpokeMasks() & 0xFF, 0xC0);
  auto smd = NewSmdPad({0, 0}, 10, 10, LayerC1);
  smd->SetSpokeMasks(0x106);
  MirrorHorizontal(*smd, 0);
  EXPECT_EQ(smd->SpokeMasks(), 0x10C);
}

TEST(Transform, SpokeMaskRotationWrapsBit7) {
  EXPECT_EQ(RotateSpokeMask(0x81, 1), 0x03);
  EXPECT_EQ(RotateSpokeMask(0x55, 1), 0xAA);
  EXPECT_EQ(RotateSpokeMask(0x01, 8), 0x01);
  EXPECT_EQ(RotateSpokeMask(0x02, -1), 0x01);
}

TEST(Transform, RotateTurnsPointsAnglesAndTexts) {
  auto track = NewTrack(100, LayerC1);
  AddPoint(*track, {10, 0});
  AddPoint(*track, {10, 5});
  Rotate(*track, {0, 0}, 90);  // clockwise on screen: +x goes to −y
  ExpectPointsNear(track->Points, {{0, -10}, {5, -10}});

  auto arc = NewCircle({10, 0}, 5, 4, LayerS1);
  arc->SetStartAngle(10000);
  arc->SetEndAngle(100000);
  Rotate(*arc, {0, 0}, 90);
  EXPECT_NEAR(arc->X, 0, 1e-3);
  EXPECT_NEAR(arc->Y, -10, 1e-3);
  EXPECT_EQ(arc->StartAngle(), 280000);
  EXPECT_EQ(arc->EndAngle(), 10000);

  auto text = NewText({10, 0}, "T", 1000, 1, 1, false, false, 300000, LayerS1);
  Rotate(*text, {0, 0}, 90);
  EXPECT_EQ(text->TextRotation(), 30000);

  auto pad = NewPad({0, 0}, 8000, 4000, FormRectH, LayerC1);
  Rotate(*pad, {0, 0}, 30);
  EXPECT_DOUBLE_EQ(PadAngle(*pad), 30);
}

TEST(Transform, MirrorFlipsCircleAnglesAndTextFlags) {
  auto arc = NewCircle({10, 20}, 5, 4, LayerS1);
  arc->SetStartAngle(10000);  // start 10°
  arc->SetEndAngle(100000);   // stop 100°
  MirrorHorizontal(*arc, 0);
  EXPECT_EQ(arc->X, -10);
  EXPECT_EQ(arc->StartAngle(), 80000);  // 180 − 100
  EXPECT_EQ(arc->EndAngle(), 170000);   // 180 − 10
  MirrorVertical(*arc, 0);
  EXPECT_EQ(arc->Y, -20);
  EXPECT_EQ(arc->StartAngle(), 190000);  // 360 − 170
  EXPECT_EQ(arc->EndAngle(), 280000);    // 360 − 80

  auto text = NewText({10, 0}, "T", 1000, 1, 1, false, false, 30000, LayerS1);
  MirrorHorizontal(*text, 0);
  EXPECT_TRUE(text->MirroredHorizontally());
  EXPECT_EQ(text->TextRotation(), 330000);
  MirrorVertical(*text, 0);
  EXPECT_TRUE(text->MirroredVertically());
  EXPECT_EQ(text->TextRotation(), 330000);
}

TEST(Transform, GrowAndShrinkAreExactInverses) {
  auto pad = NewPad({100, 100}, 8000, 4000, FormOctagonH, LayerC1);
  Rotate(*pad, {100, 100}, 30);
  const auto padPoints = pad->Points;
  Grow(*pad, 1000);
  EXPECT_EQ(pad->PadMargin, 500);
  Shrink(*pad, 1000);
  ExpectPointsNear(pad->Points, padPoints);

  auto smd = NewSmdPad({0, 0}, 4000, 2000, LayerC1);
  Grow(*smd, 1000);
  ExpectPointsNear(smd->Points, {{-2500, 1500}, {2500, 1500}, {2500, -1500}, {-2500, -1500}});
  Shrink(*smd, 1000);
  ExpectPointsNear(smd->Points, {{-2000, 1000}, {2000, 1000}, {2000, -1000}, {-2000, -1000}});

  auto circle = NewCircle({0, 0}, 1000, 800, LayerS1);
  Grow(*circle, 100);
  EXPECT_EQ(circle->OuterRadius(), 1050);
  EXPECT_EQ(circle->InnerRadius(), 750);
  Shrink(*circle, 100);
  EXPECT_EQ(circle->OuterRadius(), 1000);
  EXPECT_EQ(circle->InnerRadius(), 800);

  auto track = NewTrack(1000, LayerC1);
  Grow(*track, 300);
  EXPECT_EQ(track->LineWidth(), 1300);
  Shrink(*track, 300);
  EXPECT_EQ(track->LineWidth(), 1000);
}

TEST(Transform, MoveShiftsEverything) {
  auto text = NewText({1, 2}, "T", 1000, 1, 1, false, false, 0, LayerS1);
  auto stroke = NewTrack(10, LayerS1);
  AddPoint(*stroke, {1, 2});
  text->Strokes.push_back(std::move(stroke));
  Move(*text, 10, -20);
  EXPECT_EQ(text->X, 11);
  EXPECT_EQ(text->Strokes[0]->Points[0], (PointF{11, -18}));
}

}  // namespace
}  // namespace lumvek
