/*
 * Checks the unit literals, length formatting and the circle angle helpers.
 */
#include <gtest/gtest.h>

#include "geometry/units.h"

namespace lumvek {
namespace {

TEST(Units, LiteralsAndLengthDisplay) {
  // There are 10000 world units per mm, so 1.6 mm = 16000 and 10 mil = 0.254 mm = 2540.
  EXPECT_EQ(1.6_mm, 16000);
  EXPECT_EQ(10_mil, 2540);
  const struct {
    double units;
    bool mil;
    int decimals;
    const char* text;
  } cases[] = {
      {16000, false, -1, "1.600 mm"},   {2540, true, -1, "10.0 mil"},    {-5000, false, -1, "-0.500 mm"},
      {12345678, false, -1, "1234.57 mm"}, {16000, false, 1, "1.6 mm"},   {0, false, -1, "0.000 mm"},
      {2540000, true, -1, "10000.0 mil"},  {25400000, true, -1, "100000 mil"},
  };
  // Decimals −1 picks a default: three for mm and one for mil here, but fewer for large values, as
  // in 1234.57 mm and 100000 mil.
  for (const auto& c : cases) EXPECT_EQ(FormatLength(c.units, c.mil, c.decimals), c.text) << c.units;
}

TEST(Units, CircleAngles) {
  auto circle = NewCircle({100, 100}, 50, 40, LayerS1);
  EXPECT_EQ(CircleAngleOf(*circle, {100, 200}), 90);
  EXPECT_EQ(CircleAngleOf(*circle, {100, 0}), 270);
  EXPECT_EQ(CircleAngleOf(*circle, {200, 100}), 0);
  EXPECT_EQ(CircleAngleOf(*circle, {0, 100}), 180);
  // Angles are in degrees, counterclockwise from +x with y up. atan(50 / 100) is 26.565°, and the
  // 1e-9 tolerance means the result is rounded to 26.57.
  EXPECT_NEAR(CircleAngleOf(*circle, {200, 150}), 26.57, 1e-9);
  const PointF p = PointOnCircle(*circle, 50, 90);
  EXPECT_NEAR(p.x, 100, 1e-4);
  EXPECT_NEAR(p.y, 150, 1e-4);
}

}  // namespace
}  // namespace lumvek
