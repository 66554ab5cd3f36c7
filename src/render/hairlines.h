#pragma once
// Anti-aliased lines one pixel wide, written straight into an image. QPainter
// sets up every line on its own, which costs about a microsecond a line: tens
// of thousands of rubber bands in a fitted view would double the frame. These
// cost a few nanoseconds per pixel they cover.
#include <QImage>
#include <climits>
#include <span>

namespace lumvek {

struct Hairline {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // pixels; pixel (i, j) covers [i, i + 1) × [j, j + 1)
};

// Blends the lines in the colour (opaque) over the image, each pixel by the
// share of it the line covers (Xiaolin Wu's method), as QPainter draws an
// anti-aliased cosmetic pen. The image must be Format_ARGB32_Premultiplied or
// Format_RGB32; other formats and lines with non-finite ends are left alone.
// Only rows firstRow..endRow − 1 are touched, so that several threads can draw
// the same lines into stripes of one image.
void DrawHairlines(QImage& image, std::span<const Hairline> lines, QRgb colour, int firstRow = 0, int endRow = INT_MAX);

}  // namespace lumvek
