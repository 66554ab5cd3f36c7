#pragma once
// An anti-aliased coverage mask of filled contours, for the ground plane (the
// board view paints it, the connectivity index tells its regions apart).
//
// Every edge adds its signed area to the pixels it passes (the accumulation
// method of font rasterisers); a running sum along each row then gives the
// winding number of each pixel, anti-aliased. The coverage is its magnitude
// clamped to 1, so contours of the same orientation fill their union; AddContour
// gives every contour the same orientation first. Compared with one QPainter
// fill per element this costs little per contour, which matters when tens of
// thousands of knock-outs are in view.
#include <cstdint>
#include <memory>
#include <vector>

namespace lumvek {

struct MaskPoint {
  double x = 0, y = 0;  // pixels; (0, 0) is the top-left corner of the first pixel
};

class CoverageMask {
 public:
  // An empty mask of the given size.
  void Reset(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // A closed contour (the closing edge is implied), filled whatever its orientation.
  void AddContour(const std::vector<MaskPoint>& contour);

  // Coverage of one row, 0..255 per pixel, written to `out` (Width() bytes).
  // Taking a row clears it; once every row is taken the mask is empty again.
  void TakeRow(int y, uint8_t* out);

  // The pixels of row y that TakeRow would give 128 or more (at least half
  // covered), as spans of pixels first..last, left to right, appended to
  // `spans`. Between edges nothing changes, so this costs little per pixel.
  // Taking a row clears it, as TakeRow does.
  struct Span {
    int First = 0, Last = 0;
  };
  void TakeCoveredSpans(int y, std::vector<Span>& spans);

 private:
  void AddLine(MaskPoint p, MaskPoint q, double sign);
  void AddLineInside(double x0, double y0, double x1, double y1, double sign);

  // The cells a row has touched since it was last taken: only those are
  // summed, and a row's cells are cleared only when it is first touched.
  struct RowSpan {
    int First = 0, Last = -1;
    bool Clean = false;  // the row's cells are all zero
  };

  int width_ = 0, height_ = 0;
  int stride_ = 0;  // width + 2: the cells right of the last pixel collect what lies beyond it
  std::unique_ptr<int32_t[]> cells_;  // cover in 1/65536 of a pixel; a row is cleared when first touched
  std::vector<RowSpan> rows_;
};

}  // namespace lumvek
