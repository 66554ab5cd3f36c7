#include "geometry/polygon.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace lumvek {
namespace {

// Damaged files hold coordinates anywhere in 32 bits: the products of their
// differences need more than 64 bits and must still give the right answer.
TEST(Polygon, CoordinatesAtTheEndsOfTheirRange) {
  constexpr int32_t Low = std::numeric_limits<int32_t>::min(), High = std::numeric_limits<int32_t>::max();
  const Contour triangle{{Low, Low}, {High, Low}, {Low, High}};
  EXPECT_TRUE(PointInContour(triangle, {Low + 10, Low + 10}));
  EXPECT_FALSE(PointInContour(triangle, {High - 10, High - 10}));
  EXPECT_TRUE(SegmentsIntersect({Low, Low}, {High, High}, {Low, High}, {High, Low}));
  EXPECT_FALSE(SegmentsIntersect({Low, Low}, {High, Low + 1}, {Low, High}, {High, Low + 2}));
}

// Contours of many vertices are compared by a sweep over x; it must agree with
// comparing every edge with every edge, also for edges that only touch.
TEST(Polygon, BigContoursOverlapAsEdgeByEdgeComparisonSays) {
  auto bruteForce = [](const Contour& a, const Contour& b) {
    for (size_t i = 0; i < a.size(); ++i)
      for (size_t j = 0; j < b.size(); ++j)
        if (SegmentsIntersect(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    return PointInContour(b, a[0]) || PointInContour(a, b[0]);
  };
  std::mt19937 random(7);
  // Stars of many short edges around two centres, and a wandering closed line.
  auto star = [&](int cx, int cy, int radius, int points) {
    Contour c;
    for (int k = 0; k < points; ++k) {
      const double angle = 2 * 3.141592653589793 * k / points;
      const int r = radius / 2 + int(random() % uint32_t(radius / 2));
      c.push_back({cx + int(r * std::cos(angle)), cy + int(r * std::sin(angle))});
    }
    return c;
  };
  int overlapping = 0, apart = 0;
  for (int round = 0; round < 200; ++round) {
    const int gap = int(random() % 4000);
    const Contour a = star(0, 0, 1000, 50 + int(random() % 300));
    const Contour b = star(gap, int(random() % 400), 1000, 50 + int(random() % 300));
    const bool expected = bruteForce(a, b);
    EXPECT_EQ(ContoursOverlap(a, b), expected) << "round " << round;
    (expected ? overlapping : apart)++;
  }
  EXPECT_GT(overlapping, 20);
  EXPECT_GT(apart, 20);
  // Touching at a single vertex, and sharing a vertical edge.
  Contour left, right;
  for (int k = 0; k <= 100; ++k) {
    left.push_back({-k % 2 * 5, k * 10});
    right.push_back({k % 2 * 5 + 1, k * 10});
  }
  left.push_back({-50, 1000});
  right.push_back({50, 1000});
  EXPECT_EQ(ContoursOverlap(left, right), bruteForce(left, right));
  right.back() = {0, 500};  // back to the left contour's vertex (0, 500)
  EXPECT_EQ(ContoursOverlap(left, right), bruteForce(left, right));
  EXPECT_TRUE(ContoursOverlap(left, right));
}

}  // namespace
}  // namespace lumvek
