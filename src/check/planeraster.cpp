/*
 * Rasterises the ground plane of one copper layer and groups its copper pixels into connected
 * regions. PlaneRasterOf picks a scale so that the longer board side spans PlaneRasterSide pixels.
 * DrawPlaneRows draws knock-outs and added copper into two coverage masks and passes each row of
 * on/off pixels to a callback. PlaneRegions::Build feeds those rows, in order, to AddRow. AddRow
 * splits each row into runs of set pixels and unions every run with the runs above that share a
 * column, so a union-find forest over the runs results. RegionAround maps a board point to the
 * root run of the region around it.
 */
#include "check/planeraster.h"

#include <algorithm>
#include <cmath>

#include "check/copperrules.h"
#include "geometry/coveragemask.h"
#include "geometry/groundplane.h"
#include "geometry/queries.h"
#include "model/rounding.h"

namespace lumvek {

namespace {
// A pixel counts as covered when at least half of it is.
constexpr uint8_t kHalf = 128;

void AddOutline(CoverageMask& mask, const Outline& outline, double scale) {
  std::vector<MaskPoint> points;
  for (const Contour& contour : outline) {
    points.clear();
    // The y axis is negated, so the board's upward y becomes a downward row. For example, with
    // Scale 0.01 the point y = -1000 lands on row 10.
    for (const PointI& p : contour) points.push_back({p.x * scale, -double(p.y) * scale});
    mask.AddContour(points);
  }
}
}  // namespace

// Points far off the board give the pixel just outside it.
int PlaneRaster::Column(PointI p) const { return int(std::clamp(std::floor(p.x * Scale), -1.0, double(Width))); }
// Row negates y the same way AddOutline does, so a point falls in the row where the masks drew it.
int PlaneRaster::Row(PointI p) const { return int(std::clamp(std::floor(-double(p.y) * Scale), -1.0, double(Height))); }

PlaneRaster PlaneRasterOf(const BoardSettings& settings) {
  PlaneRaster raster;
  // A board without a positive size leaves the raster default-constructed.
  if (settings.Width <= 0 || settings.Height <= 0) return raster;
  // For example, a board 40000 wide and 20000 high gets Scale PlaneRasterSide/40000. Width then
  // rounds to PlaneRasterSide and Height to about half of it.
  raster.Scale = double(PlaneRasterSide) / std::max(settings.Width, settings.Height);
  // The max with 1 keeps a very thin side at least one pixel wide.
  raster.Width = std::max(1, RoundHalfEven(settings.Width * raster.Scale));
  raster.Height = std::max(1, RoundHalfEven(settings.Height * raster.Scale));
  return raster;
}

void DrawPlaneRows(const Board& board, int layer, const PlaneRaster& raster,
                   const std::function<void(int y, const uint8_t* pixels)>& row) {
  if (raster.IsEmpty()) return;
  const PlaneShapes shapes = GroundPlaneShapes(board, layer, 1.0, true);
  // Without a board rectangle the callback is never called; Build notices the missing rows.
  if (shapes.BoardRect.IsEmpty()) return;
  CoverageMask removed, added;
  removed.Reset(raster.Width, raster.Height);
  added.Reset(raster.Width, raster.Height);
  for (const Outline& area : shapes.KnockOuts) AddOutline(removed, area, raster.Scale);
  AddOutline(added, shapes.Spokes, raster.Scale);
  const LayerView view = LayerView::Of(board.Settings);
  // The layer selects one bit of the byte-wide copper layer mask.
  const uint8_t bit = uint8_t(1 << layer);
  for (const auto& e : board.Objects)
    if ((CopperLayersOf(*e, view.Multilayer) & bit) && JoinsGroundPlane(*e))
      AddOutline(added, CopperPolygon(*e, layer, view), raster.Scale);
  std::vector<uint8_t> cut(raster.Width), copper(raster.Width), pixels(raster.Width);
  for (int y = 0; y < raster.Height; ++y) {
    removed.TakeRow(y, cut.data());
    added.TakeRow(y, copper.data());
    // Examples: cut 200 and copper 0 give 0, so the knock-out wins. Cut 200 and copper 130 give 1,
    // so added copper wins. Cut 100 gives 1, because less than half the pixel is knocked out.
    for (int x = 0; x < raster.Width; ++x) pixels[x] = cut[x] < kHalf || copper[x] >= kHalf;
    row(y, pixels.data());
  }
}

void PlaneRegions::Build(const Board& board, int layer) {
  raster_ = PlaneRasterOf(board.Settings);
  runs_.clear();
  parent_.clear();
  // The leading 0 lets rowStart_[y] and rowStart_[y + 1] bound the runs of row y.
  rowStart_.assign(1, 0);
  DrawPlaneRows(board, layer, raster_, [this](int y, const uint8_t* pixels) { AddRow(y, pixels); });
  // Empty ranges for every row keep RunCovering's indexing valid when DrawPlaneRows returned
  // early.
  if (int(rowStart_.size()) != raster_.Height + 1) rowStart_.assign(raster_.Height + 1, 0);  // nothing drawn
}

// Rows must arrive as 0, 1, 2, and so on, because rowStart_ grows by push_back but is read by y.
void PlaneRegions::AddRow(int y, const uint8_t* pixels) {
  const int begin = int(runs_.size());
  for (int x = 0; x < raster_.Width;) {
    if (!pixels[x]) {
      ++x;
      continue;
    }
    const int first = x;
    while (x < raster_.Width && pixels[x]) ++x;
    runs_.push_back({first, x - 1});
    // Each new run starts as its own root.
    parent_.push_back(int(parent_.size()));
  }
  const int end = int(runs_.size());
  rowStart_.push_back(end);
  if (y == 0) return;
  // Runs of neighbouring rows that share a column are 4-connected.
  int above = rowStart_[y - 1];
  const int aboveEnd = rowStart_[y];
  // This walks both sorted run lists in step, linear in their lengths.
  for (int r = begin; r < end && above < aboveEnd;) {
    if (runs_[above].Last < runs_[r].First) {
      ++above;
    } else if (runs_[r].Last < runs_[above].First) {
      ++r;
    } else {
      Join(r, above);
      // Advance the run that ends first, since the other may still overlap the next run. For
      // example, with above [0,10] and this row [2,4] [6,8], the walk joins [2,4], advances r
      // because 4 < 10, then joins [6,8] too.
      if (runs_[above].Last < runs_[r].Last)
        ++above;
      else
        ++r;
    }
  }
}

int PlaneRegions::Find(int run) const {
  while (parent_[run] != run) {
    // Path halving: each step points a run at its grandparent, which shortens later searches.
    parent_[run] = parent_[parent_[run]];
    run = parent_[run];
  }
  return run;
}

void PlaneRegions::Join(int a, int b) {
  a = Find(a);
  b = Find(b);
  // The smaller index becomes the root, so a region's root is always its lowest run index,
  // whatever the join order.
  if (a != b) parent_[std::max(a, b)] = std::min(a, b);
}

// Returns the run of row y that spans columns x0..x1, or -1. upper_bound finds the first run
// starting after x0, so only the run before it can cover x0.
int PlaneRegions::RunCovering(int y, int x0, int x1) const {
  // Column and Row give -1, Width or Height for points off the board, so such points fail here.
  if (y < 0 || y >= raster_.Height || x0 < 0 || x1 >= raster_.Width) return -1;
  const auto first = runs_.begin() + rowStart_[y], last = runs_.begin() + rowStart_[y + 1];
  const auto it = std::upper_bound(first, last, x0, [](int x, const Run& run) { return x < run.First; });
  if (it == first) return -1;
  const auto run = std::prev(it);
  return run->Last >= x1 ? int(run - runs_.begin()) : -1;
}

// Returns a region only when the point's pixel and its eight neighbours are all plane copper.
// Those three rows then all overlap the centre run, and the root of that run is returned.
int PlaneRegions::RegionAround(PointI p) const {
  if (raster_.IsEmpty() || runs_.empty()) return -1;
  const int x = raster_.Column(p), y = raster_.Row(p);
  int centre = -1;
  for (int dy = -1; dy <= 1; ++dy) {
    const int run = RunCovering(y + dy, x - 1, x + 1);
    if (run < 0) return -1;
    if (dy == 0) centre = run;
  }
  return Find(centre);
}

}  // namespace lumvek
