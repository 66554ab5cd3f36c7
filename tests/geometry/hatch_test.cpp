#include <algorithm>
#include <gtest/gtest.h>

#include "geometry/hatch.h"

namespace lumvek {
namespace {

ElementPtr Zone(std::initializer_list<PointF> points, int32_t width) {
  auto z = NewZone(width, LayerC1);
  for (PointF p : points) AddPoint(*z, p);
  z->Clearance = 0;
  return z;
}

TEST(Hatch, PitchFromTheZone) {
  auto z = Zone({{0, 0}, {1, 0}, {0, 1}}, 4000);
  z->SetAutomaticHatchWidth(true);  // automatic: twice the drawn border
  EXPECT_EQ(HatchPitch(*z, 4000), 8000);
  EXPECT_EQ(HatchPitch(*z, 1000), 5000);  // never below 0.5 mm
  z->SetAutomaticHatchWidth(false);
  z->SetHatchWidth(12000);
  EXPECT_EQ(HatchPitch(*z, 4000), 12000);
}

TEST(Hatch, LinesAcrossASquareWithVerticesOnTheGrid) {
  // Every vertex lies on a multiple of the pitch and is moved by 2 units across
  // the lines first: the lines at x = 0 and y = −20000 then miss the square,
  // those at x = 20000 and y = 0 cut it.
  auto z = Zone({{0, 0}, {20000, 0}, {20000, -20000}, {0, -20000}}, 200);
  const auto segments = HatchSegments(*z, 5000);
  ASSERT_EQ(segments.size(), 8u);
  std::vector<double> xs, ys;
  for (const auto& s : segments) {
    if (s.X1 == s.X2) {
      xs.push_back(s.X1);
      EXPECT_EQ(std::min(s.Y1, s.Y2), -20000);
      EXPECT_EQ(std::max(s.Y1, s.Y2), 0);
    } else {
      ASSERT_EQ(s.Y1, s.Y2);
      ys.push_back(s.Y1);
      EXPECT_EQ(std::min(s.X1, s.X2), 0);
      EXPECT_EQ(std::max(s.X1, s.X2), 20000);
    }
  }
  EXPECT_EQ(xs, (std::vector<double>{5000, 10000, 15000, 20000}));
  EXPECT_EQ(ys, (std::vector<double>{-15000, -10000, -5000, 0}));
}

TEST(Hatch, CrossingsAreJoinedInPairs) {
  // A U shape: the horizontal line through both arms gives two segments.
  auto z = Zone({{1000, 1000}, {9000, 1000}, {9000, 19000}, {6000, 19000}, {6000, 6000}, {4000, 6000},
                 {4000, 19000}, {1000, 19000}},
                100);
  const auto segments = HatchSegments(*z, 10000);
  int atTen = 0;
  for (const auto& s : segments)
    if (s.Y1 == 10000 && s.Y2 == 10000) {
      ++atTen;
      EXPECT_TRUE((s.X1 == 1000 && s.X2 == 4000) || (s.X1 == 6000 && s.X2 == 9000)) << s.X1 << " " << s.X2;
    }
  EXPECT_EQ(atTen, 2);
}

}  // namespace
}  // namespace lumvek
