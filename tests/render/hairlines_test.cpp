/*
 * Checks DrawHairlines, which draws one-pixel antialiased lines in a colour straight into an
 * ARGB32 premultiplied image. The tests cover exact coverage for lines on pixel centres and ink in
 * proportion to length for sloped ones. They also check that row stripes add up to one full call,
 * that broken coordinates are skipped and far lines clipped, that other formats are left
 * untouched, and that partial cover blends over what is already there. Blank makes a black canvas
 * and Ink measures how much was drawn.
 */
#include "render/hairlines.h"

#include <QColor>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace lumvek {
namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kYellow = 0xFFFFFF00u;

QImage Blank(int width = 40, int height = 30) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(kBlack);
  return image;
}

// How much of the colour the image holds in all: a line's length in pixels.
double Ink(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) sum += qRed(image.pixel(x, y)) / 255.0;
  return sum;
}

TEST(Hairlines, AxisLinesOnPixelCentresFillOneRowOrColumnExactly) {
  QImage image = Blank();
  // Pixel centres sit at .5, so the horizontal line from x 2.5 to 10.5 fills pixels 3 to 9 fully
  // and leaves rows 4 and 6 black.
  const Hairline lines[] = {{2.5, 5.5, 10.5, 5.5}, {20.5, 3.5, 20.5, 12.5}};
  DrawHairlines(image, lines, kYellow);
  for (int x = 3; x <= 9; ++x) EXPECT_EQ(image.pixel(x, 5), kYellow) << x;
  for (int y = 4; y <= 11; ++y) EXPECT_EQ(image.pixel(20, y), kYellow) << y;
  for (int x = 0; x < 15; ++x) {
    EXPECT_EQ(image.pixel(x, 4), kBlack) << x;
    EXPECT_EQ(image.pixel(x, 6), kBlack) << x;
  }
  EXPECT_EQ(image.pixel(19, 8), kBlack);
  EXPECT_EQ(image.pixel(21, 8), kBlack);
}

TEST(Hairlines, ASlopedLineCarriesInkForItsLengthInEveryDirection) {
  struct Case {
    Hairline Line;
  } cases[] = {{{3, 4, 33, 19}}, {{33, 19, 3, 4}}, {{5, 2, 14, 27}}, {{14, 27, 5, 2}}, {{4, 25, 36, 3}}};
  for (const auto& c : cases) {
    QImage image = Blank();
    DrawHairlines(image, {&c.Line, 1}, kYellow);
    const double length = std::hypot(c.Line.X2 - c.Line.X1, c.Line.Y2 - c.Line.Y1);
    // Wu's method spreads a pixel of ink per step along the longer axis.
    const double steps = std::max(std::abs(c.Line.X2 - c.Line.X1), std::abs(c.Line.Y2 - c.Line.Y1));
    // The 1.5 tolerance allows for the partial end pixels.
    EXPECT_NEAR(Ink(image), steps, 1.5) << c.Line.X1 << "," << c.Line.Y1 << " length " << length;
    // Only the pixels along the line are touched.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == kBlack) continue;
        const double dx = c.Line.X2 - c.Line.X1, dy = c.Line.Y2 - c.Line.Y1;
        // Perpendicular distance from the pixel centre to the line through both ends: the cross
        // product divided by the length.
        const double distance = std::abs(dy * (x + 0.5 - c.Line.X1) - dx * (y + 0.5 - c.Line.Y1)) / length;
        EXPECT_LT(distance, 1.5) << x << "," << y;
      }
  }
}

TEST(Hairlines, StripesTogetherDrawWhatOneCallDraws) {
  const Hairline lines[] = {{-50, -20, 90, 70}, {3.2, 28.7, 37.9, 0.4}, {10, 14.9, 30, 15.2}, {7, 1, 8, 29}};
  QImage whole = Blank(), striped = Blank();
  DrawHairlines(whole, lines, kYellow);
  // Each stripe covers the rows from top up to but not including bottom. The four stripes cover
  // rows 0 to 29 once each, one of them a single row.
  for (const auto& [top, bottom] : {std::pair{0, 7}, {7, 15}, {15, 16}, {16, 30}})
    DrawHairlines(striped, lines, kYellow, top, bottom);
  int differing = 0;
  for (int y = 0; y < whole.height(); ++y)
    for (int x = 0; x < whole.width(); ++x)
      if (std::abs(qRed(whole.pixel(x, y)) - qRed(striped.pixel(x, y))) > 1) ++differing;
  EXPECT_EQ(differing, 0);
  QImage one = Blank();
  DrawHairlines(one, lines, kYellow, 7, 15);
  // Bottom is exclusive: the stripe 7..15 leaves rows 6 and 15 black.
  for (int x = 0; x < 40; ++x) {
    EXPECT_EQ(one.pixel(x, 6), kBlack);
    EXPECT_EQ(one.pixel(x, 15), kBlack);
  }
}

TEST(Hairlines, FarAndBrokenLinesAreCutOrSkipped) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // A NaN, an infinity, a line far off the image and one wholly outside the 40 × 30 image each
  // draw nothing.
  const Hairline broken[] = {{nan, 1, 5, 5}, {1, 1, inf, 5}, {-1e9, -1e9, -2e9, 5}, {100, 100, 200, 300}};
  QImage image = Blank();
  DrawHairlines(image, broken, kYellow);
  EXPECT_EQ(Ink(image), 0);
  // A line from a billion pixels away draws only its part in the image, at once.
  const Hairline far[] = {{-1e9, 10.5, 1e9, 10.5}};
  DrawHairlines(image, far, kYellow);
  EXPECT_NEAR(Ink(image), 40, 0.01);
  // Other formats are left alone.
  QImage indexed(10, 10, QImage::Format_Grayscale8);
  indexed.fill(0);
  DrawHairlines(indexed, far, kYellow);
  EXPECT_EQ(indexed.pixel(5, 5), QColor(Qt::black).rgb());
}

TEST(Hairlines, PartialCoverBlendsPremultipliedOverWhatIsThere) {
  QImage image = Blank();
  image.fill(0xFF0000FFu);                          // blue
  // Row centres are 4.5 and 5.5, so y = 5.0 lies half a pixel from each and gives both half cover:
  // red 255 × 0.5 ≈ 128, blue 255 × 0.5 ≈ 127.
  const Hairline half[] = {{2.5, 5.0, 12.5, 5.0}};  // between rows 4 and 5: half of each
  DrawHairlines(image, half, kYellow);
  for (int row : {4, 5}) {
    const QRgb mixed = image.pixel(6, row);
    EXPECT_NEAR(qRed(mixed), 128, 1) << row;
    EXPECT_NEAR(qBlue(mixed), 127, 1) << row;
    EXPECT_EQ(qAlpha(mixed), 255) << row;
  }
}

}  // namespace
}  // namespace lumvek
