#include "render/gridpainter.h"

#include <algorithm>
#include <cmath>

#include "geometry/rounding.h"
#include "render/qtconvert.h"

namespace lumvek {

namespace {

// Grid line k (counted from the origin) in client pixels along one axis.
struct TGridAxis {
  double First;  // pixel position of line kFirst
  int64_t KFirst;
  int64_t KLast;
  double Step;  // pixels between lines
};

// Lines whose pixel position lies in [low, high); `sign` −1 for the y axis,
// whose pixels grow downwards while world y grows upwards.
TGridAxis Axis(double origin, double grid, double zoom, double scroll, double low, double high, int sign) {
  // pixel(k) = sign · (origin + k·grid) · zoom − scroll
  const double p0 = sign * origin * zoom - scroll, step = sign * grid * zoom;
  double k1 = (low - p0) / step, k2 = (high - p0) / step;
  if (k1 > k2) std::swap(k1, k2);
  TGridAxis a;
  a.KFirst = int64_t(std::ceil(k1));
  a.KLast = int64_t(std::floor(k2));
  a.First = p0 + double(a.KFirst) * step;
  a.Step = step;
  return a;
}

bool Marked(int64_t k, int marking) { return marking > 0 && k % marking == 0; }

}  // namespace

bool GridIsDrawn(const TViewState& view) { return view.Grid * view.Zoom > 6; }

void PaintGrid(QImage& frame, const TViewState& v, const TColourScheme& colours) {
  if (!GridIsDrawn(v) || frame.isNull() || frame.depth() != 32) return;
  // The board area within the frame.
  const int left = std::max(0, int(std::floor(-double(v.ScrollX))));
  const int top = std::max(0, int(std::floor(-double(v.ScrollY))));
  const int right = std::min(frame.width(), int(std::ceil(v.BoardWidth * v.Zoom - v.ScrollX)) + 1);
  const int bottom = std::min(frame.height(), int(std::ceil(v.BoardHeight * v.Zoom - v.ScrollY)) + 1);
  if (left >= right || top >= bottom) return;

  const TGridAxis xs = Axis(v.GridOrigin.x, v.Grid, v.Zoom, v.ScrollX, left, right, 1);
  const TGridAxis ys = Axis(v.GridOrigin.y, v.Grid, v.Zoom, v.ScrollY, top, bottom, -1);
  // With y pixels growing downwards, ys runs from its last k to its first.
  auto pixel = [](const TGridAxis& a, int64_t k) { return int(std::floor(a.First + double(k - a.KFirst) * a.Step)); };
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
