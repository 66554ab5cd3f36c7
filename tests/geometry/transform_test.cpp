/*
 * Checks single-element geometry edits: mirroring and rotating spoke masks, Rotate and the two
 * mirrors on tracks, circles, texts and pads, Grow paired with Shrink, and Move. Rotate takes
 * degrees, while stored circle and text angles are in thousandths of a degree. Sizes prints only
 * what growing may change for each kind, so a grow followed by a shrink can be compared as text.
 */
#include <gtest/gtest.h>
#include <iomanip>
#include <sstream>
#include <string>

#include "geometry/padshapes.h"
#include "geometry/spokes.h"
#include "geometry/transform.h"
#include "geometry/units.h"
#include "model/rounding.h"

namespace lumvek {
namespace {

// Compares point lists within 0.01 units, because rotation goes through floating trigonometry. The
// sizes must match before any point is compared.
void ExpectPointsNear(const std::vector<PointF>& actual, const std::vector<PointF>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 0.01) << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 0.01) << i;
  }
}

// An 8-bit mask mirrors to the listed values, with a separate mapping for vertical ovals. 0x55 and
// 0x00 map to themselves.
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
  // A pad's SpokeMasks holds four such bytes and each is mirrored: 0x06 → 0x0C in every byte.
  EXPECT_EQ(static_cast<uint32_t>(pad->SpokeMasks()), 0x0C0C0C0Cu);
  auto oval = NewPad({0, 0}, 8000, 4000, FormOvalV, LayerC1);
  oval->SetSpokeMasks(0x06);
  MirrorVertical(*oval, 0);
  // A vertical oval mirrored vertically gives 0xC0, the same as the vertical-oval mapping above.
  EXPECT_EQ(oval->SpokeMasks() & 0xFF, 0xC0);
  auto smd = NewSmdPad({0, 0}, 10, 10, LayerC1);
  smd->SetSpokeMasks(0x106);
  MirrorHorizontal(*smd, 0);
  // For an SMD pad only the low byte is mirrored, and the 0x100 bit stays.
  EXPECT_EQ(smd->SpokeMasks(), 0x10C);
}

// Masks rotate as 8 bits by whole steps. 0x81 moved one step gives 0x102, and its bit 8 wraps to
// bit 0, giving 0x03. Eight steps come back to the start, and negative steps turn the other way.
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
  // Circle angles turn with the points: the start goes 10° − 90° = −80° → 280°, and the end 100° −
  // 90° = 10°.
  EXPECT_EQ(arc->StartAngle(), 280000);
  EXPECT_EQ(arc->EndAngle(), 10000);

  auto text = NewText({10, 0}, "T", 1000, 1, 1, false, false, 300000, LayerS1);
  Rotate(*text, {0, 0}, 90);
  // A text's rotation instead grows by 90° modulo 360°: 300° + 90° = 390° → 30°.
  EXPECT_EQ(text->TextRotation(), 30000);

  auto pad = NewPad({0, 0}, 8000, 4000, FormRectH, LayerC1);
  Rotate(*pad, {0, 0}, 30);
  EXPECT_DOUBLE_EQ(PadAngle(*pad), 30);
}

TEST(Transform, MirrorFlipsCircleAnglesAndTextFlags) {
  auto arc = NewCircle({10, 20}, 5, 4, LayerS1);
  arc->SetStartAngle(10000);  // start 10°
  arc->SetEndAngle(100000);   // stop 100°
  // Mirroring about x 0 negates X and maps each angle a to 180 − a, which swaps start and end.
  MirrorHorizontal(*arc, 0);
  EXPECT_EQ(arc->X, -10);
  EXPECT_EQ(arc->StartAngle(), 80000);  // 180 − 100
  EXPECT_EQ(arc->EndAngle(), 170000);   // 180 − 10
  MirrorVertical(*arc, 0);
  EXPECT_EQ(arc->Y, -20);
  EXPECT_EQ(arc->StartAngle(), 190000);  // 360 − 170
  EXPECT_EQ(arc->EndAngle(), 280000);    // 360 − 80

  auto text = NewText({10, 0}, "T", 1000, 1, 1, false, false, 30000, LayerS1);
  // A horizontal mirror sets its flag and turns the rotation to 360 − 30 = 330°. A vertical mirror
  // sets its own flag and leaves 330° as it is.
  MirrorHorizontal(*text, 0);
  EXPECT_TRUE(text->MirroredHorizontally());
  EXPECT_EQ(text->TextRotation(), 330000);
  MirrorVertical(*text, 0);
  EXPECT_TRUE(text->MirroredVertically());
  EXPECT_EQ(text->TextRotation(), 330000);
}

// What growing changes, per kind: a pad's margin, an SMD pad's size, centre
// and direction, a circle's radii, a track's or zone's line width.
std::string Sizes(const Element& e) {
  std::ostringstream out;
  out << std::setprecision(9);
  switch (e.Kind) {
    case KindPad: out << "margin " << e.PadMargin; break;
    case KindSmdPad: {
      const PointF centre = SmdCentre(e);
      // Side lengths come from the first three corners, and every value is rounded half to even,
      // so float noise from turning does not reach the comparison.
      out << RoundHalfEven(Distance(e.Points[0], e.Points[1])) << " x "
          << RoundHalfEven(Distance(e.Points[1], e.Points[2])) << " at " << RoundHalfEven(centre.x) << "/"
          << RoundHalfEven(centre.y) << ", " << RoundHalfEven(SmdAngle(e)) << " deg";
      break;
    }
    case KindCircle: out << "outer " << e.OuterRadius() << " inner " << e.InnerRadius(); break;
    default: out << "width " << e.LineWidth(); break;
  }
  return out.str();
}

// Turns the element in place and hands it back, so a turned element can be written inside a case
// initializer.
ElementPtr Turned(ElementPtr e, PointF centre, double degrees) {
  Rotate(*e, centre, degrees);
  return e;
}

TEST(Transform, GrowAndShrinkAreExactInverses) {
  struct {
    const char* what;
    ElementPtr element;
    double amount;
    const char* before;
    const char* grown;
  } cases[] = {
      // A pad keeps half the amount as the margin around its outline, rounded
      // half to even: 1000 / 2 = 500, 1001 / 2 = 500.5 → 500, 1003 / 2 = 501.5 → 502.
      {"turned octagon pad", Turned(NewPad({100, 100}, 8000, 4000, FormOctagonH, LayerC1), {100, 100}, 30), 1000,
       "margin 0", "margin 500"},
      {"pad, a half rounds down to even", NewPad({0, 0}, 8000, 4000, FormSquare, LayerC1), 1001, "margin 0",
       "margin 500"},
      {"pad, a half rounds up to even", NewPad({0, 0}, 8000, 4000, FormSquare, LayerC1), 1003, "margin 0",
       "margin 502"},
      // An SMD pad grows by the amount in both directions about its centre:
      // 4000 + 1000 = 5000 by 2000 + 1000 = 3000.
      {"SMD pad", NewSmdPad({0, 0}, 4000, 2000, LayerC1), 1000, "4000 x 2000 at 0/0, 0 deg",
       "5000 x 3000 at 0/0, 0 deg"},
      {"turned SMD pad", Turned(NewSmdPad({10000, -5000}, 4000, 2000, LayerC1), {10000, -5000}, 90), 1000,
       "4000 x 2000 at 10000/-5000, 90 deg", "5000 x 3000 at 10000/-5000, 90 deg"},
      // A circle's ring widens by half the amount on each side: 1000 + 50, 800 − 50.
      {"circle", NewCircle({0, 0}, 1000, 800, LayerS1), 100, "outer 1000 inner 800", "outer 1050 inner 750"},
      // Line widths add the amount: 1000 + 300 = 1300; with a half unit
      // 1000 + 300.5 = 1300.5 → 1300 and back 1300 − 300.5 = 999.5 → 1000.
      {"track", NewTrack(1000, LayerC1), 300, "width 1000", "width 1300"},
      {"track, a half unit", NewTrack(1000, LayerC1), 300.5, "width 1000", "width 1300"},
      {"zone", NewZone(500, LayerC1), 200, "width 500", "width 700"},
  };
  for (auto& c : cases) {
    Element& e = *c.element;
    // The corners are saved before growing, so the check covers Shrink putting them back as well
    // as restoring the sizes.
    const auto points = e.Points;
    EXPECT_EQ(Sizes(e), c.before) << c.what;
    Grow(e, c.amount);
    EXPECT_EQ(Sizes(e), c.grown) << c.what;
    Shrink(e, c.amount);
    EXPECT_EQ(Sizes(e), c.before) << c.what;
    ExpectPointsNear(e.Points, points);
  }
  // The grown SMD pad's corners, as the size above says.
  auto smd = NewSmdPad({0, 0}, 4000, 2000, LayerC1);
  Grow(*smd, 1000);
  // 4000 + 1000 and 2000 + 1000 give half sizes of 2500 and 1500 about the centre 0/0.
  ExpectPointsNear(smd->Points, {{-2500, 1500}, {2500, 1500}, {2500, -1500}, {-2500, -1500}});
}

TEST(Transform, MoveShiftsEverything) {
  auto text = NewText({1, 2}, "T", 1000, 1, 1, false, false, 0, LayerS1);
  auto stroke = NewTrack(10, LayerS1);
  AddPoint(*stroke, {1, 2});
  text->Strokes.push_back(std::move(stroke));
  // Move shifts the text's position and its stroke points alike: (1, 2) + (10, −20) = (11, −18).
  Move(*text, 10, -20);
  EXPECT_EQ(text->X, 11);
  EXPECT_EQ(text->Strokes[0]->Points[0], (PointF{11, -18}));
}

}  // namespace
}  // namespace lumvek
