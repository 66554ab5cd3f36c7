#include "geometry/polygon.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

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

}  // namespace
}  // namespace lumvek
