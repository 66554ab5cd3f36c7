#include "edit/coordinatedisplay.h"

#include <gtest/gtest.h>

namespace lumvek {
namespace {

TEST(CoordinateDisplay, MeasuredFromTheZeroPointWithYNeverNegative) {
  const PointI lowerLeft{0, -1000000};  // zero point at the lower left corner of a 100 mm high board
  const struct {
    PointF point;
    PointI zero;
    bool mil;
    const char *x, *y;
  } cases[] = {
      {{254000, -746000}, lowerLeft, false, "25.400 mm", "25.400 mm"},
      {{254000, -746000}, lowerLeft, true, "1000.0 mil", "1000.0 mil"},
      // Above the zero point and below it read the same distance.
      {{0, -1010000}, lowerLeft, false, "0.000 mm", "1.000 mm"},
      {{0, -990000}, lowerLeft, false, "0.000 mm", "1.000 mm"},
      // Left of the zero point x is negative.
      {{-25400, 0}, {0, 0}, true, "-100.0 mil", "0.0 mil"},
      {{-2, 0}, {0, 0}, false, "0.000 mm", "0.000 mm"},  // not "-0.000 mm"
      // Units are rounded half to even before formatting.
      {{0.5f, -1.5f}, {0, 0}, false, "0.000 mm", "0.000 mm"},
      {{15000.5f, -12345.5f}, {1000, 1000}, false, "1.400 mm", "1.335 mm"},
  };
  for (const auto& c : cases) {
    const CoordinateReadout texts = CoordinateTexts(c.point, c.zero, c.mil);
    EXPECT_EQ(texts.X, c.x) << c.point.x << " " << c.point.y;
    EXPECT_EQ(texts.Y, c.y) << c.point.x << " " << c.point.y;
    EXPECT_EQ(texts.Y.find('-'), std::string::npos);
  }
}

}  // namespace
}  // namespace lumvek
