#include <cmath>
#include <gtest/gtest.h>
#include <random>

#include "geometry/coveragemask.h"

namespace lumvek {
namespace {

std::vector<std::vector<uint8_t>> Rows(CoverageMask& mask) {
  std::vector<std::vector<uint8_t>> rows(mask.Height(), std::vector<uint8_t>(mask.Width()));
  for (int y = 0; y < mask.Height(); ++y) mask.TakeRow(y, rows[y].data());
  return rows;
}

std::vector<MaskPoint> Rect(double x0, double y0, double x1, double y1, bool clockwise = false) {
  if (clockwise) return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(CoverageMask, PixelsGetTheCoveredArea) {
  CoverageMask mask;
  mask.Reset(8, 4);
  mask.AddContour(Rect(1, 1, 3, 2));      // two whole pixels
  mask.AddContour(Rect(4.5, 1, 5, 2));    // half of pixel 4
  mask.AddContour(Rect(6, 2.75, 7, 3));   // a quarter of pixel (6, 2)
  const auto rows = Rows(mask);
  EXPECT_EQ(rows[1], (std::vector<uint8_t>{0, 255, 255, 0, 128, 0, 0, 0}));
  EXPECT_EQ(rows[2][6], 64);
  EXPECT_EQ(rows[0], std::vector<uint8_t>(8, 0));
  // A diagonal edge: the triangle below the diagonal of a 4 × 4 square.
  mask.AddContour({{0, 0}, {4, 4}, {0, 4}});
  const auto triangle = Rows(mask);
  EXPECT_EQ(triangle[0][0], 128);
  EXPECT_EQ(triangle[3][0], 255);
  EXPECT_EQ(triangle[0][1], 0);
  EXPECT_EQ(triangle[2][2], 128);
}

TEST(CoverageMask, OverlappingContoursFillTheirUnionWhateverTheirOrientation) {
  CoverageMask mask;
  mask.Reset(6, 3);
  mask.AddContour(Rect(0, 0, 4, 3));
  mask.AddContour(Rect(2, 0, 6, 3, true));
  mask.AddContour(Rect(1, 1, 3, 2, true));
  for (const auto& row : Rows(mask)) EXPECT_EQ(row, std::vector<uint8_t>(6, 255));
  // Taking the rows left the mask empty.
  for (const auto& row : Rows(mask)) EXPECT_EQ(row, std::vector<uint8_t>(6, 0));
}

TEST(CoverageMask, ContoursReachingBeyondTheBorders) {
  CoverageMask mask;
  mask.Reset(4, 4);
  mask.AddContour(Rect(-10, -10, 2, 2));     // only its lower right quarter is inside
  mask.AddContour({{-5, 3}, {9, 3}, {2, 8}});  // a triangle cut by three borders
  mask.AddContour(Rect(-9, 0, -1, 4));       // wholly left: nothing
  const auto rows = Rows(mask);
  EXPECT_EQ(rows[0], (std::vector<uint8_t>{255, 255, 0, 0}));
  EXPECT_EQ(rows[1], (std::vector<uint8_t>{255, 255, 0, 0}));
  EXPECT_EQ(rows[2], (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(rows[3], (std::vector<uint8_t>{255, 255, 255, 255}));
}

// The covered spans are the pixels of 128 or more, on random polygons that
// overlap, cross the borders and leave pixels half covered.
TEST(CoverageMask, CoveredSpansAreThePixelsAtLeastHalfCovered) {
  std::mt19937 random(7);
  auto coordinate = [&](double low, double high) { return low + (high - low) * random() / double(random.max()); };
  for (int round = 0; round < 50; ++round) {
    std::vector<std::vector<MaskPoint>> contours;
    for (int k = 0; k < 6; ++k) {
      std::vector<MaskPoint> contour;
      for (int v = 0; v < 3 + int(random() % 5); ++v) contour.push_back({coordinate(-5, 45), coordinate(-5, 25)});
      contours.push_back(contour);
    }
    CoverageMask bytes, spans;
    bytes.Reset(40, 20);
    spans.Reset(40, 20);
    for (const auto& c : contours) {
      bytes.AddContour(c);
      spans.AddContour(c);
    }
    for (int y = 0; y < 20; ++y) {
      std::vector<uint8_t> row(40);
      bytes.TakeRow(y, row.data());
      std::vector<uint8_t> fromSpans(40, 0);
      std::vector<CoverageMask::Span> taken;
      spans.TakeCoveredSpans(y, taken);
      for (const auto& span : taken)
        for (int x = span.First; x <= span.Last; ++x) fromSpans[x] = 1;
      for (int x = 0; x < 40; ++x)
        ASSERT_EQ(fromSpans[x], row[x] >= 128) << "round " << round << " at " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace lumvek
