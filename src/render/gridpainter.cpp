#include "render/gridpainter.h"

#include <algorithm>
#include <cmath>

#include "model/rounding.h"
#include "render/qtconvert.h"

namespace lumvek {

namespace {

// The grid lines along one axis that fall on the client pixels [low, high).
// Positions are worked out in paint-area pixels and the (whole) scroll offset
// taken off afterwards, so that a band of the frame, scrolled further, puts
// every line on the same pixel as the whole frame does.
struct GridAxis {
  double Origin, Grid, Zoom;
  int Sign;        // −1 for the y axis: pixels grow downwards, world y upwards
  int32_t Scroll;
  int64_t KFirst, KLast;

  int Pixel(int64_t k) const {
    return int(std::floor(Sign * (Origin + double(k) * Grid) * Zoom)) - Scroll;
  }
};

GridAxis Axis(double origin, double grid, double zoom, int32_t scroll, int low, int high, int sign) {
  GridAxis a{origin, grid, zoom, sign, scroll, 0, -1};
  // pixel(k) ≈ sign · (origin + k·grid) · zoom − scroll; one line more on each side, then trimmed.
  const double k1 = (sign * (low + scroll) / zoom - origin) / grid, k2 = (sign * (high + scroll) / zoom - origin) / grid;
  a.KFirst = int64_t(std::floor(std::min(k1, k2))) - 1;
  a.KLast = int64_t(std::ceil(std::max(k1, k2))) + 1;
  while (a.KFirst <= a.KLast && (a.Pixel(a.KFirst) < low || a.Pixel(a.KFirst) >= high)) ++a.KFirst;
  while (a.KLast >= a.KFirst && (a.Pixel(a.KLast) < low || a.Pixel(a.KLast) >= high)) --a.KLast;
  return a;
}

bool Marked(int64_t k, int marking) { return marking > 0 && k % marking == 0; }

}  // namespace

bool GridIsDrawn(const ViewState& view) { return view.Grid * view.Zoom > 6; }

void PaintGrid(QImage& frame, const ViewState& v, const ColourScheme& colours) {
  if (!GridIsDrawn(v) || frame.isNull() || frame.depth() != 32) return;
  // The board area within the frame.
  const int left = std::max(0, int(std::floor(-double(v.ScrollX))));
  const int top = std::max(0, int(std::floor(-double(v.ScrollY))));
  const int right = std::min(frame.width(), int(std::ceil(v.BoardWidth * v.Zoom - v.ScrollX)) + 1);
  const int bottom = std::min(frame.height(), int(std::ceil(v.BoardHeight * v.Zoom - v.ScrollY)) + 1);
  if (left >= right || top >= bottom) return;

  // Lines just outside reach in with their width or their crosses.
  const GridAxis xs = Axis(v.GridOrigin.x, v.Grid, v.Zoom, v.ScrollX, left - 3, right + 3, 1);
  const GridAxis ys = Axis(v.GridOrigin.y, v.Grid, v.Zoom, v.ScrollY, top - 3, bottom + 3, -1);
  auto pixel = [](const GridAxis& a, int64_t k) { return a.Pixel(k); };
  const int marking = v.GridMarking;

  if (!v.DotGrid) {
    const QRgb colour = ToQColor(colours[ColourLineGrid]).rgb();  // opaque, so the same premultiplied
    const double markedWidth = (RoundHalfEven(2 / v.Zoom) + 1) * v.Zoom;
    const int half = std::max(0, RoundHalfEven((markedWidth - 1) / 2));
    for (int64_t k = xs.KFirst; k <= xs.KLast; ++k) {
      const int x = pixel(xs, k), h = Marked(k, marking) ? half : 0;
      const int x0 = std::max(left, x - h), x1 = std::min(right - 1, x + h);
      for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int xx = x0; xx <= x1; ++xx) line[xx] = colour;
      }
    }
    for (int64_t k = ys.KFirst; k <= ys.KLast; ++k) {
      const int y = pixel(ys, k), h = Marked(k, marking) ? half : 0;
      for (int yy = std::max(top, y - h); yy <= std::min(bottom - 1, y + h); ++yy) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(yy));
        std::fill(line + left, line + right, colour);
      }
    }
    return;
  }

  const QRgb dot = ToQColor(colours[ColourDotGrid]).rgb();
  auto put = [&](int x, int y) {
    if (x >= left && x < right && y >= top && y < bottom) reinterpret_cast<QRgb*>(frame.scanLine(y))[x] = dot;
  };
  for (int64_t j = ys.KFirst; j <= ys.KLast; ++j) {
    const int y = pixel(ys, j);
    for (int64_t k = xs.KFirst; k <= xs.KLast; ++k) {
      const int x = pixel(xs, k);
      if (Marked(k, marking) && Marked(j, marking)) {
        for (int d = -2; d <= 3; ++d) put(x + d, y);  // left 2, right 3
        for (int d = -3; d <= 2; ++d) put(x, y + d);  // up 3, down 2
      } else {
        put(x, y);
      }
    }
  }
}

}  // namespace lumvek
