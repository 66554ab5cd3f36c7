#include "render/hairlines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace lumvek {

namespace {

// Cuts the line to the rectangle (Liang–Barsky); false when nothing is left.
bool ClipLine(double& x1, double& y1, double& x2, double& y2, double minX, double minY, double maxX, double maxY) {
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - minX, maxX - x1, y1 - minY, maxY - y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 += t0 * dx;
  y1 += t0 * dy;
  return true;
}

// x·a / 255 for the two channels of x in bits 0–7 and 16–23.
inline uint32_t MultiplyPair(uint32_t x, uint32_t a) {
  x *= a;
  return ((x + ((x >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
}

// x·a/255 + y·b/255 for every channel of two pixels.
inline QRgb Interpolate(QRgb x, uint32_t a, QRgb y, uint32_t b) {
  const uint32_t low = MultiplyPair(x & 0x00FF00FFu, a) + MultiplyPair(y & 0x00FF00FFu, b);
  const uint32_t high = MultiplyPair((x >> 8) & 0x00FF00FFu, a) + MultiplyPair((y >> 8) & 0x00FF00FFu, b);
  return QRgb((low & 0x00FF00FFu) | ((high & 0x00FF00FFu) << 8));
}

// The pixels of the image rows a hairline band may paint: mixes the line's
// colour into each pixel by the share of it the line covers.
class HairlinePixels {
 public:
  HairlinePixels(QImage& image, QRgb colour, int firstRow, int endRow)
      : bits_(image.bits()),
        stride_(image.bytesPerLine()),
        width_(image.width()),
        firstRow_(firstRow),
        rows_(endRow - firstRow),
        colour_(colour | 0xFF000000u) {}

  // Blends the colour over pixel (x, y) by coverage 0..255; outside the image nothing.
  void Plot(int x, int y, uint32_t coverage) {
    if (unsigned(x) >= unsigned(width_) || unsigned(y - firstRow_) >= unsigned(rows_) || coverage == 0) return;
    QRgb& pixel = reinterpret_cast<QRgb*>(bits_ + size_t(y) * stride_)[x];
    // Premultiplied: every channel, alpha included, is src·a + dst·(1 − a);
    // two channels at a time, as QPainter's own blending does.
    pixel = coverage >= 255 ? colour_ : Interpolate(colour_, coverage, pixel, 255 - coverage);
  }
  void Plot(int x, int y, double coverage) {
    if (coverage > 0) Plot(x, y, uint32_t(std::min(coverage, 1.0) * 255 + 0.5));
  }

 private:
  uchar* bits_;
  qsizetype stride_;
  int width_, firstRow_, rows_;
  QRgb colour_;
};

double Fraction(double v) { return v - std::floor(v); }

// Xiaolin Wu's line between pixel centres (x1, y1) and (x2, y2), which lie at
// most a few pixels outside the image. Steep lines are drawn with x and y
// swapped, so that the main loop steps one pixel along the longer axis.
template <bool Steep>
void DrawLine(HairlinePixels& out, double x1, double y1, double x2, double y2) {
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  auto plot = [&](int x, int y, auto coverage) {
    if constexpr (Steep)
      out.Plot(y, x, coverage);
    else
      out.Plot(x, y, coverage);
  };
  const double dx = x2 - x1;
  if (dx < 1) {
    // Shorter than a pixel: one dot, weighted by the length.
    const double x = 0.5 * (x1 + x2), y = 0.5 * (y1 + y2);
    const int column = int(std::floor(x + 0.5)), row = int(std::floor(y));
    const double weight = std::max(dx, 0.0);
    plot(column, row, (1 - Fraction(y)) * weight);
    plot(column, row + 1, Fraction(y) * weight);
    return;
  }
  const double gradient = (y2 - y1) / dx;
  // The two end pixels, each weighted by how much of its column the line reaches.
  const int first = int(std::floor(x1 + 0.5)), last = int(std::floor(x2 + 0.5));
  const double firstY = y1 + gradient * (first - x1), lastY = y2 + gradient * (last - x2);
  const double firstGap = 1 - Fraction(x1 + 0.5), lastGap = Fraction(x2 + 0.5);
  plot(first, int(std::floor(firstY)), (1 - Fraction(firstY)) * firstGap);
  plot(first, int(std::floor(firstY)) + 1, Fraction(firstY) * firstGap);
  if (last != first) {
    plot(last, int(std::floor(lastY)), (1 - Fraction(lastY)) * lastGap);
    plot(last, int(std::floor(lastY)) + 1, Fraction(lastY) * lastGap);
  }
  // Between them y in fixed point with 16 bits of fraction (|gradient| ≤ 1).
  int64_t y = std::llround((firstY + gradient) * 65536);
  const int64_t step = std::llround(gradient * 65536);
  for (int x = first + 1; x < last; ++x, y += step) {
    const int row = int(y >> 16);
    const uint32_t below = uint32_t(y >> 8) & 0xFF;
    plot(x, row, 255 - below);
    plot(x, row + 1, below);
  }
}

}  // namespace

void DrawHairlines(QImage& image, std::span<const Hairline> lines, QRgb colour, int firstRow, int endRow) {
  if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32) return;
  firstRow = std::max(firstRow, 0);
  endRow = std::min(endRow, image.height());
  if (image.isNull() || firstRow >= endRow) return;
  HairlinePixels out(image, colour, firstRow, endRow);
  // Lines are cut a pixel beyond the rows, so that the ends stay where they were.
  const double minY = firstRow - 1.0, maxX = image.width() + 1.0, maxY = endRow + 1.0;
  for (const Hairline& line : lines) {
    double x1 = line.X1, y1 = line.Y1, x2 = line.X2, y2 = line.Y2;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) continue;
    if (!ClipLine(x1, y1, x2, y2, -1.0, minY, maxX, maxY)) continue;
    // Wu's method works on pixel centres.
    x1 -= 0.5, y1 -= 0.5, x2 -= 0.5, y2 -= 0.5;
    if (std::abs(y2 - y1) > std::abs(x2 - x1))
      DrawLine<true>(out, y1, x1, y2, x2);
    else
      DrawLine<false>(out, x1, y1, x2, y2);
  }
}

}  // namespace lumvek
