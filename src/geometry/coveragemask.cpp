#include "geometry/coveragemask.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/rounding.h"

namespace lumvek {

namespace {
// Cells hold cover in fixed point: a whole pixel is 1 << 16.
constexpr double kOne = 65536.0;
inline int32_t Fixed(double cover) { return RoundHalfEven(cover * kOne); }
// Whether eight cells from `cells` on hold nothing (read as four 64-bit words).
inline bool EightCellsUntouched(const int32_t* cells) {
  uint64_t words[4];
  std::memcpy(words, cells, sizeof words);
  return (words[0] | words[1] | words[2] | words[3]) == 0;
}
}  // namespace

void CoverageMask::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  stride_ = width_ + 2;
  // Left uninitialised: a row is cleared when first touched.
  cells_.reset(new int32_t[size_t(stride_) * height_]);
  rows_.assign(height_, RowSpan());
}

void CoverageMask::AddContour(const std::vector<MaskPoint>& c) {
  const size_t n = c.size();
  if (n < 3) return;
  double area = 0, minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    area += c[j].x * c[i].y - c[i].x * c[j].y;
    minX = std::min(minX, c[i].x);
    maxX = std::max(maxX, c[i].x);
    minY = std::min(minY, c[i].y);
    maxY = std::max(maxY, c[i].y);
  }
  // Wholly left of the mask a contour adds and takes away the same cover in
  // every row; right of it or above or below it touches no pixel.
  if (area == 0 || !(maxX > 0) || !(minX < width_) || !(maxY > 0) || !(minY < height_)) return;
  const double sign = area > 0 ? 1 : -1;
  for (size_t i = 0, j = n - 1; i < n; j = i++) AddLine(c[j], c[i], sign);
}

void CoverageMask::AddLine(MaskPoint p, MaskPoint q, double sign) {
  if (p.y == q.y || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) || !std::isfinite(q.y)) return;
  if (p.y > q.y) {
    std::swap(p, q);
    sign = -sign;
  }
  if (q.y <= 0 || p.y >= height_) return;
  const double dxdy = (q.x - p.x) / (q.y - p.y);
  auto xAt = [&](double y) { return p.x + (y - p.y) * dxdy; };
  const double top = std::max(p.y, 0.0), bottom = std::min(q.y, double(height_));
  // Split where the edge crosses the left and right borders: a piece beyond a
  // border runs along it, which gives the pixels inside the same cover.
  double cuts[4] = {top, 0, 0, 0};
  int count = 1;
  if (dxdy != 0) {
    for (double border : {0.0, double(width_)}) {
      const double y = p.y + (border - p.x) / dxdy;
      if (y > top && y < bottom) cuts[count++] = y;
    }
  }
  if (count == 3 && cuts[2] < cuts[1]) std::swap(cuts[1], cuts[2]);
  cuts[count++] = bottom;
  for (int k = 0; k + 1 < count; ++k) {
    const double y0 = cuts[k], y1 = cuts[k + 1];
    if (!(y1 > y0)) continue;
    const double x0 = std::clamp(xAt(y0), 0.0, double(width_)), x1 = std::clamp(xAt(y1), 0.0, double(width_));
    AddLineInside(x0, y0, x1, y1, sign);
  }
}

void CoverageMask::AddLineInside(double x0, double y0, double x1, double y1, double sign) {
  const double dxdy = (x1 - x0) / (y1 - y0);
  const int rowStart = int(std::floor(y0)), rowEnd = std::min(int(std::ceil(y1)), height_);
  const int firstCell = int(std::floor(std::min(x0, x1))), lastCell = int(std::ceil(std::max(x0, x1))) + 1;
  double x = x0;
  for (int row = rowStart; row < rowEnd; ++row) {
    int32_t* line = &cells_[size_t(row) * stride_];
    RowSpan& span = rows_[row];
    if (!span.Clean) {
      std::fill(line, line + stride_, 0);
      span.Clean = true;
    }
    if (span.First > span.Last) {
      span.First = firstCell;
      span.Last = lastCell;
    } else {
      span.First = std::min(span.First, firstCell);
      span.Last = std::max(span.Last, lastCell);
    }
    const double dy = std::min(double(row + 1), y1) - std::max(double(row), y0);
    const double xNext = x + dxdy * dy;
    const double d = dy * sign;
    // The deposits of one row add up to exactly the row's cover, so that
    // rounding leaves nothing behind once a contour is closed.
    const int32_t whole = Fixed(d);
    const double left = std::min(x, xNext), right = std::max(x, xNext);
    const double leftFloor = std::floor(left);
    const int leftCell = int(leftFloor);
    const double rightCeil = std::ceil(right);
    if (rightCeil <= leftFloor + 1) {
      // Within one cell: the pixel keeps the part right of the edge's middle.
      const double middle = 0.5 * (x + xNext) - leftFloor;
      const int32_t next = Fixed(d * middle);
      line[leftCell] += whole - next;
      line[leftCell + 1] += next;
    } else {
      const int rightCell = int(rightCeil);
      const double s = 1 / (right - left);
      const double leftFraction = left - leftFloor;
      const double first = 0.5 * s * (1 - leftFraction) * (1 - leftFraction);
      const double rightFraction = right - rightCeil + 1;
      const double last = 0.5 * s * rightFraction * rightFraction;
      int32_t given = Fixed(d * first);
      line[leftCell] += given;
      if (rightCell > leftCell + 2) {
        const double second = s * (1.5 - leftFraction);
        const int32_t secondCell = Fixed(d * (second - first));
        line[leftCell + 1] += secondCell;
        given += secondCell;
        const int32_t step = Fixed(d * s);
        for (int cell = leftCell + 2; cell < rightCell - 1; ++cell) line[cell] += step;
        given += step * (rightCell - leftCell - 3);
      }
      const int32_t lastCell = Fixed(d * last);
      line[rightCell - 1] += whole - given - lastCell;
      line[rightCell] += lastCell;
    }
    x = xNext;
  }
}

void CoverageMask::TakeRow(int y, uint8_t* out) {
  RowSpan& span = rows_[y];
  if (span.First > span.Last) {
    std::memset(out, 0, size_t(width_));
    return;
  }
  int32_t* line = &cells_[size_t(y) * stride_];
  // Left of the first touched cell nothing is covered; right of the last the
  // contours have closed again.
  const int first = std::max(span.First, 0), last = std::min(span.Last, width_ - 1);
  std::memset(out, 0, size_t(first));
  int64_t sum = 0;
  uint8_t value = 0;
  for (int x = first; x <= last;) {
    // Between edges the sum does not change: eight untouched cells at a time.
    if (x + 8 <= last + 1 && EightCellsUntouched(line + x)) {
      std::memset(out + x, value, 8);
      x += 8;
      continue;
    }
    sum += line[x];
    line[x] = 0;
    const int64_t magnitude = std::min<int64_t>(sum < 0 ? -sum : sum, 1 << 16);
    value = uint8_t((magnitude * 255 + (1 << 15)) >> 16);
    out[x] = value;
    ++x;
  }
  if (last + 1 < width_) std::memset(out + last + 1, 0, size_t(width_ - last - 1));
  for (int x = last + 1; x <= span.Last; ++x) line[x] = 0;  // cover beyond the right border
  span.First = 0;
  span.Last = -1;
}

void CoverageMask::TakeCoveredSpans(int y, std::vector<Span>& spans) {
  RowSpan& span = rows_[y];
  if (span.First > span.Last) return;
  int32_t* line = &cells_[size_t(y) * stride_];
  const int first = std::max(span.First, 0), last = std::min(span.Last, width_ - 1);
  int64_t sum = 0;
  bool covered = false;
  int start = 0;
  for (int x = first; x <= last;) {
    if (x + 8 <= last + 1 && EightCellsUntouched(line + x)) {
      x += 8;
      continue;
    }
    sum += line[x];
    line[x] = 0;
    const int64_t magnitude = std::min<int64_t>(sum < 0 ? -sum : sum, 1 << 16);
    const bool now = ((magnitude * 255 + (1 << 15)) >> 16) >= 128;  // TakeRow's byte, at least 128
    if (now != covered) {
      if (now)
        start = x;
      else
        spans.push_back({start, x - 1});
      covered = now;
    }
    ++x;
  }
  // Right of the last touched cell the contours have closed again.
  if (covered) spans.push_back({start, last});
  for (int x = last + 1; x <= span.Last; ++x) line[x] = 0;
  span.First = 0;
  span.Last = -1;
}

}  // namespace lumvek
